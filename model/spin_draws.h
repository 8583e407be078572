// What PLAY draws from the random source: the spin's first tick interval and
// the divisor that slows it. With the ball's pocket at PLAY they decide every
// tick, the pocket the ball stops in and the settlement, so a spin kept with
// them can be finished later to the very result it was going to have.
#pragma once

#include <cstdint>

namespace tandora {

struct SpinDraws {
    std::int64_t startInterval = 0;  // ms
    std::int64_t decayDivisor = 0;
    friend bool operator==(const SpinDraws&, const SpinDraws&) = default;
};

// PLAY draws the start interval from kFirstStartInterval on, one of
// kStartIntervals values, and the divisor likewise.
inline constexpr std::int32_t kFirstStartInterval = 10;
inline constexpr std::int32_t kStartIntervals = 20;
inline constexpr std::int32_t kFirstDecayDivisor = 25;
inline constexpr std::int32_t kDecayDivisors = 55;

// Whether PLAY could have drawn these.
constexpr bool CouldBeDrawn(const SpinDraws& draws) {
    return draws.startInterval >= kFirstStartInterval &&
           draws.startInterval < kFirstStartInterval + kStartIntervals &&
           draws.decayDivisor >= kFirstDecayDivisor && draws.decayDivisor < kFirstDecayDivisor + kDecayDivisors;
}

}  // namespace tandora
