/*
 * Passes each sound on to its own Click unless muted, with a second flag that holds back the
 * clicks alone, and writes the mute switch to the settings when it changes.
 */
#include "ui/sound/sound_switch.h"

#include "ui/look/settings_file.h"

namespace tandora {

SoundSwitch::SoundSwitch(Click& click, Click& drop, bool muted, QString settingsFile)
    : click_(click), drop_(drop), settingsFile_(std::move(settingsFile)), muted_(muted) {}

void SoundSwitch::PlayClick() {
    if (!muted_ && !hushed_) click_.PlayClick();
}

void SoundSwitch::PlayDrop() {
    if (!muted_) drop_.PlayClick();
}

QString SoundSwitch::SetMuted(bool muted) {
    // No change means no write.
    if (muted == muted_) return {};
    muted_ = muted;
    return SettingsFile(settingsFile_).Write({{settings_key::kMuted, SettingsFile::FlagText(muted_)}});
}

}  // namespace tandora
