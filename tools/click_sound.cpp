#include "tools/click_sound.h"

#include "tools/wave_file.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tandora::art {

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
    return WaveFile(wave, kClickSampleRate, 0.5);
}

}  // namespace tandora::art
