// Where the game keeps its settings (sound, window): an INI file a test
// names, or the user's own settings of the game, in the format and place
// QSettings has always kept them. The file is read and written only through
// the file gate: it is never opened when it is not a regular file, read only
// up to a bound, and written through a new file renamed over it (through a
// link, to the file the link leads to). A file that cannot be used leaves
// the game on its defaults and is never written.
//
// The file is kept as the bytes it holds: only the lines of the game's own
// keys are read as text, and every other line (whatever its bytes, its
// comments, its line end) is written back exactly as it was read. The lines
// the game adds end as the file's own lines do (LF, CRLF or CR).
#pragma once

#include <QByteArray>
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
    // The most the file may hold once the game has written every one of its
    // keys at its longest. A file is read only when that is so, so whatever
    // the game reads it can write back, and whatever it writes it reads again
    // (far above what the game writes, a few lines: a larger file is not ours).
    static constexpr qint64 kMaxBytes = 64 * 1024;
    // The longest value the game writes for one of its keys: a size of two
    // ten-digit numbers, "@Size(-2147483648 -2147483648)", is 30 bytes.
    static constexpr qsizetype kLongestValue = 32;

    // Reads the file now; an empty path is the user's own settings.
    explicit SettingsFile(const QString& path = {});

    // $XDG_CONFIG_HOME/Tandora/tandora.conf, where QSettings kept them.
    static QString UserPath();
    const QString& Path() const { return path_; }

    // One line for the player when the file is there but cannot be used, or
    // when it holds values of the game's keys the game cannot use (each
    // named, in one line); empty when it was read whole (or there is none yet).
    const QString& Problem() const { return problem_; }
    // "group/key=value" for each of the game's keys whose value is not one the
    // game can use ("sound/muted=maybe"); the game goes on as if it were absent.
    const QStringList& WrongValues() const { return wrong_; }

    // The value of "group/key" as written, if the file holds it.
    std::optional<QString> Value(const QString& key) const;
    // true or false as written; anything else (or nothing) is the fallback.
    bool Flag(const QString& key, bool fallback) const;
    // A size as QSettings writes one; invalid when absent or malformed.
    QSize Size(const QString& key) const;

    static QString FlagText(bool flag);
    static QString SizeText(QSize size);

    // Reads the file again, sets the values ("group/key", text of at most
    // kLongestValue bytes on one line) and writes it whole, keeping every
    // other line. Empty when written (or when nothing changed), otherwise one
    // line saying why not; an unusable or read-only file is left as it is.
    QString Write(const std::vector<std::pair<QString, QString>>& values);

private:
    // One line as its bytes, and the bytes that ended it: "\n", "\r\n", "\r",
    // or nothing for a last line without an end.
    struct Line {
        QByteArray text;
        QByteArray end;
    };
    using Lines = std::vector<Line>;

    bool Read();
    // The index of the key's line, or -1.
    static int LineOf(const Lines& lines, const QString& key);
    // Sets the key's value in its line, or adds the line (and its section);
    // false when the line already held it.
    static bool Set(Lines& lines, const QString& key, const QByteArray& value, const QByteArray& lineEnd);
    QByteArray Bytes(const Lines& lines) const;

    QString path_;
    QString problem_;
    QStringList wrong_;
    // A byte order mark before the first line, kept as it was.
    QByteArray mark_;
    // How the file's lines end, for the lines the game adds.
    QByteArray lineEnd_;
    Lines lines_;
};

}  // namespace tandora
