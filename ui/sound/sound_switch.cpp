#include "ui/sound/sound_switch.h"

#include "ui/look/settings_file.h"

namespace tandora {

SoundSwitch::SoundSwitch(Click& click, Click& drop, QString settingsFile)
    : click_(click), drop_(drop), settingsFile_(std::move(settingsFile)) {
    muted_ = OpenSettings(settingsFile_)->value(settings_key::kMuted, false).toBool();
}

void SoundSwitch::PlayClick() {
    if (!muted_) click_.PlayClick();
}

void SoundSwitch::PlayDrop() {
    if (!muted_) drop_.PlayClick();
}

void SoundSwitch::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    // QSettings writes the file when it goes out of scope.
    OpenSettings(settingsFile_)->setValue(settings_key::kMuted, muted_);
}

}  // namespace tandora
