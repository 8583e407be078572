// The game's sounds behind one mute switch: the click, which the game model
// plays at every tick, and the drop when the ball stops. Either call returns
// at once; muted, neither sounds. The switch is kept between runs.
#pragma once

#include <QString>

#include "model/ports.h"

namespace tandora {

class SoundSwitch : public Click {
public:
    // muted: how the switch starts; settingsFile: where it is kept (an INI
    // file), empty for the user's own settings of the game.
    SoundSwitch(Click& click, Click& drop, bool muted, QString settingsFile);

    void PlayClick() override;
    void PlayDrop();

    bool Muted() const { return muted_; }
    // While hushed the clicks are not played (a spin finished at once); the
    // switch and the drop are left as they are.
    void Hush(bool hushed) { hushed_ = hushed; }
    // Empty when the switch was kept, otherwise why not; the switch is
    // turned either way.
    QString SetMuted(bool muted);

private:
    Click& click_;
    Click& drop_;
    QString settingsFile_;
    bool muted_ = false;
    bool hushed_ = false;
};

}  // namespace tandora
