#include "tools/drop_sound.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/wave_file.h"

namespace tandora::art {

QByteArray DropWave() {
    constexpr double kLength = 0.32;  // seconds
    const int samples = static_cast<int>(kLength * kDropSampleRate);
    // The ball bounces a few times in the pocket, each bounce softer and
    // sooner than the last, then settles with a low knock against the fret.
    struct Bounce {
        double at, loudness;
    };
    constexpr Bounce kBounces[] = {{0.000, 1.00}, {0.070, 0.60}, {0.120, 0.38}, {0.155, 0.22}, {0.178, 0.12}};
    constexpr double kSettle = 0.19;
    constexpr double kTwoPi = 2 * std::numbers::pi;

    std::vector<double> wave(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kDropSampleRate;
        double v = 0;
        for (const Bounce& b : kBounces) {
            const double s = t - b.at;
            if (s < 0) continue;
            const double attack = s < 0.0004 ? 0.5 - 0.5 * std::cos(std::numbers::pi * s / 0.0004) : 1.0;
            // Lower and rounder than the click: the ball on the pocket's floor.
            v += b.loudness * attack *
                 (0.6 * std::sin(kTwoPi * 880 * s) * std::exp(-s / 0.006) +
                  0.3 * std::sin(kTwoPi * 2350 * s + 0.4) * std::exp(-s / 0.0025) +
                  0.25 * std::sin(kTwoPi * 210 * s) * std::exp(-s / 0.012));
        }
        if (t >= kSettle) {
            const double s = t - kSettle;
            const double attack = s < 0.002 ? 0.5 - 0.5 * std::cos(std::numbers::pi * s / 0.002) : 1.0;
            v += 0.35 * attack * std::sin(kTwoPi * 150 * s) * std::exp(-s / 0.03);
        }
        // The last 20 ms fade to silence.
        const double left = kLength - t;
        if (left < 0.02) v *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / 0.02);
        wave[static_cast<std::size_t>(i)] = v;
    }
    // A little louder than the click: it marks the end of the spin.
    return WaveFile(wave, kDropSampleRate, 0.6);
}

}  // namespace tandora::art
