/*
 * Gathers the kept settings into one plain object from a single SettingsFile, with a default for
 * each value that is absent.
 */
#include "ui/look/game_settings.h"

#include <optional>

#include "ui/look/settings_file.h"

namespace tandora {

GameSettings GameSettings::Read(const QString& path) {
    const SettingsFile file(path);
    GameSettings settings;
    settings.path = path;
    settings.problem = file.Problem();
    settings.muted = file.Flag(settings_key::kMuted, false);
    // No speed may be kept, or SpinSpeedNamed may not know its name; either way the speed stays
    // Normal.
    if (const std::optional<QString> speed = file.Value(settings_key::kSpinSpeed))
        if (const std::optional<SpinSpeed> named = SpinSpeedNamed(speed->toStdString())) settings.speed = *named;
    settings.language = file.Value(settings_key::kLanguage).value_or(QString());
    settings.windowSize = file.Size(settings_key::kWindowSize);
    settings.fullScreen = file.Flag(settings_key::kFullScreen, false);
    settings.maximized = file.Flag(settings_key::kMaximized, false);
    return settings;
}

}  // namespace tandora
