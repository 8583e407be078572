// The game's sounds behind one mute switch: the click, which the game model
// plays at every tick, and the drop when the ball stops. Either call returns
// at once; muted, neither sounds. The switch is kept between runs.
#pragma once

#include <QString>

#include "model/ports.h"

namespace tandora {

class SoundSwitch : public Click {
public:
    // settingsFile: where the switch is kept (an INI file); empty for the
    // user's own settings of the game.
    SoundSwitch(Click& click, Click& drop, QString settingsFile = {});

    void PlayClick() override;
    void PlayDrop();

    bool Muted() const { return muted_; }
    // While hushed the clicks are not played (a spin finished at once); the
    // switch and the drop are left as they are.
    void Hush(bool hushed) { hushed_ = hushed; }
    // Empty when the switch was kept, otherwise why not; the switch is
    // turned either way.
    QString SetMuted(bool muted);
    // What is wrong with the settings file: it cannot be used (the switch
    // starts on then), or it holds values the game cannot use; empty when
    // it was read whole (or there was none).
    const QString& Problem() const { return problem_; }

private:
    Click& click_;
    Click& drop_;
    QString settingsFile_;
    QString problem_;
    bool muted_ = false;
    bool hushed_ = false;
};

}  // namespace tandora
