// Where the game keeps its settings (sound, window): an INI file a test
// names, or the user's own settings of the game.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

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
}  // namespace settings_key

inline std::unique_ptr<QSettings> OpenSettings(const QString& file) {
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Tandora"), QStringLiteral("tandora"));
}

}  // namespace tandora
