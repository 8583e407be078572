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
    void SetMuted(bool muted);

private:
    Click& click_;
    Click& drop_;
    QString settingsFile_;
    bool muted_ = false;
};

}  // namespace tandora
