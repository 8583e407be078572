// A RIFF/WAVE file around 16-bit PCM samples, mono.
#pragma once

#include <QByteArray>

#include <vector>

namespace tandora::art {

// The wave is scaled so that its loudest sample is `peak` of full scale.
QByteArray WaveFile(const std::vector<double>& wave, int sampleRate, double peak);

}  // namespace tandora::art
