/*
 * Hands a chosen speed to the timer, which holds the only copy of it, and shows the matching
 * caption; stepping to the next speed also writes it to the settings.
 */
#include "ui/spin/speed_choice.h"

#include <QCoreApplication>

#include "ui/look/settings_file.h"

namespace tandora {

SpeedChoice::SpeedChoice(PacedSpinTimer& timer, SpinSpeed speed, QString settingsFile,
                         std::function<void(const QString&)> show, std::function<void(const QString&)> problem)
    : timer_(timer), settingsFile_(std::move(settingsFile)), show_(std::move(show)), problem_(std::move(problem)) {
    Set(speed);
}

void SpeedChoice::Set(SpinSpeed speed) {
    timer_.SetSpeed(speed);
    // Indexed by the value of SpinSpeed, so the order must match the enum. The texts are only
    // marked here and translated at each call, which lets ShowTexts follow a language change.
    static const char* const kCaptions[] = {QT_TRANSLATE_NOOP("TableControls", "NORMAL"),
                                            QT_TRANSLATE_NOOP("TableControls", "FAST"),
                                            QT_TRANSLATE_NOOP("TableControls", "FASTEST")};
    show_(QCoreApplication::translate("TableControls", kCaptions[static_cast<int>(speed)]));
}

void SpeedChoice::Next() {
    Set(NextSpinSpeed(Speed()));
    problem_(SettingsFile(settingsFile_).Write(
        {{settings_key::kSpinSpeed, QString::fromUtf8(SpinSpeedName(Speed()).data())}}));
}

}  // namespace tandora
