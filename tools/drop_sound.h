// The ball dropping into its pocket when the wheel stops.
#pragma once

#include <QByteArray>

namespace tandora::art {

inline constexpr int kDropSampleRate = 44100;

// A complete RIFF/WAVE file: 16-bit PCM, mono, about a third of a second.
QByteArray DropWave();

}  // namespace tandora::art
