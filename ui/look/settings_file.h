// Where the game keeps its settings (sound, window): an INI file a test
// names, or the user's own settings of the game, in the format and place
// QSettings has always kept them. The file is read and written only through
// the file gate: it is never opened when it is not a regular file, read only
// up to a bound, and written through a new file renamed over it (through a
// link, to the file the link leads to). A file that cannot be used leaves
// the game on its defaults and is never written.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tandora {

// Every key the game keeps in its settings.
namespace settings_key {
// The sound switch: true while the sounds are off.
inline const QString kMuted = QStringLiteral("sound/muted");
// The window's shape: its size when neither maximised nor fullscreen, and
// whether it is fullscreen or maximised.
inline const QString kWindowSize = QStringLiteral("window/size");
inline const QString kFullScreen = QStringLiteral("window/fullScreen");
inline const QString kMaximized = QStringLiteral("window/maximized");
// How fast a spin runs: "normal", "fast" or "fastest".
inline const QString kSpinSpeed = QStringLiteral("spin/speed");
// The language the player chose ("en", "fr", ...); absent, the system's.
inline const QString kLanguage = QStringLiteral("language/name");
}  // namespace settings_key

class SettingsFile {
public:
    // Far above what the game writes (a few lines); a larger file is not ours.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // Reads the file now; an empty path is the user's own settings.
    explicit SettingsFile(const QString& path = {});

    // $XDG_CONFIG_HOME/Tandora/tandora.conf, where QSettings kept them.
    static QString UserPath();
    const QString& Path() const { return path_; }

    // One line for the player when the file is there but cannot be used;
    // empty when it was read (or there is none yet).
    const QString& Problem() const { return problem_; }

    // The value of "group/key" as written, if the file holds it.
    std::optional<QString> Value(const QString& key) const;
    // true or false as written; anything else (or nothing) is the fallback.
    bool Flag(const QString& key, bool fallback) const;
    // A size as QSettings writes one; invalid when absent or malformed.
    QSize Size(const QString& key) const;

    static QString FlagText(bool flag);
    static QString SizeText(QSize size);

    // Reads the file again, sets the values ("group/key", text) and writes it
    // whole, keeping every other line. Empty when written (or when nothing
    // changed), otherwise one line saying why not; an unusable file is left
    // as it is.
    QString Write(const std::vector<std::pair<QString, QString>>& values);

private:
    bool Read();
    // The index of the key's line, or -1.
    int LineOf(const QString& key) const;

    QString path_;
    QString problem_;
    QStringList lines_;
};

}  // namespace tandora
