// The click played at every pocket the ball passes.
#pragma once

#include <QByteArray>

namespace tandora::art {

inline constexpr int kClickSampleRate = 44100;

// A complete RIFF/WAVE file: 16-bit PCM, mono.
QByteArray ClickWave();

}  // namespace tandora::art
