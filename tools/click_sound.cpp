#include "tools/click_sound.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tandora::art {
namespace {

void PutU16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void PutU32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

QByteArray ClickWave() {
    // About 4.5 ms: short enough to stay separate at ten clicks in 100 ms.
    constexpr int kSamples = 200;
    constexpr double kAttack = 0.00025;  // seconds
    constexpr double kDecay = 0.0009;    // time constant of the ring-out
    std::vector<double> wave(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kClickSampleRate;
        const double attack = t < kAttack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack) : 1.0;
        // A raised-cosine tail takes the last millisecond smoothly to silence.
        const double left = static_cast<double>(kSamples - 1 - i) / kClickSampleRate;
        const double tail = left < 0.001 ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / 0.001) : 1.0;
        const double envelope = attack * tail * std::exp(-t / kDecay);
        // A woody knock: a low body and two brighter partials that die faster.
        const double tone = 0.55 * std::sin(2 * std::numbers::pi * 1650 * t) +
                            0.30 * std::sin(2 * std::numbers::pi * 3300 * t + 0.7) * std::exp(-t / 0.0006) +
                            0.15 * std::sin(2 * std::numbers::pi * 5200 * t + 1.3) * std::exp(-t / 0.0003);
        wave[static_cast<std::size_t>(i)] = envelope * tone;
    }
    // Half of full scale at the peak: clear over the game, never harsh.
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples;
    for (double v : wave) samples.push_back(static_cast<std::int16_t>(std::lround(v / peak * 0.5 * 32767)));

    const std::uint32_t dataBytes = kSamples * 2;
    QByteArray out;
    out.append("RIFF", 4);
    PutU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kClickSampleRate);
    PutU32(out, kClickSampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.append("data", 4);
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace tandora::art
