// The spin speed the players chose: taken from the settings at the start,
// shown on the speed button, and kept again at every change.
#pragma once

#include <QString>

#include <functional>

#include "model/spin_speed.h"

namespace tandora {

class SpeedChoice {
public:
    // speed: the one to start at; settingsFile: where a change is kept;
    // show: the speed button's caption; problem: a line when the settings
    // cannot be kept.
    SpeedChoice(PacedSpinTimer& timer, SpinSpeed speed, QString settingsFile, std::function<void(const QString&)> show,
                std::function<void(const QString&)> problem);

    SpinSpeed Speed() const { return timer_.Speed(); }
    void Set(SpinSpeed speed);
    // T and the speed button: the next speed, kept in the settings.
    void Next();
    // The caption again, in the language of the moment.
    void ShowTexts() { Set(Speed()); }

private:
    PacedSpinTimer& timer_;
    QString settingsFile_;
    std::function<void(const QString&)> show_;
    std::function<void(const QString&)> problem_;
};

}  // namespace tandora
