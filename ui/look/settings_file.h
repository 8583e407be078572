// Where the game keeps its settings (sound, window): an INI file a test
// names, or the user's own settings of the game.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tandora {

inline std::unique_ptr<QSettings> OpenSettings(const QString& file) {
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Tandora"), QStringLiteral("tandora"));
}

}  // namespace tandora
