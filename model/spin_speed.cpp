/*
 * Maps speeds to names and waits, and paces the spin's timer. PacedSpinTimer keeps the full
 * interval for the game to read back and hands its clock only the shortened one, so the game never
 * grows an already paced value. FinishSpin leaves the clock out and ticks the game in a loop.
 */
#include "model/spin_speed.h"

#include <algorithm>

namespace tandora {

namespace {

// Same order as kSpinSpeeds, since both name lookups share one index.
constexpr std::array<std::string_view, 3> kNames = {"normal", "fast", "fastest"};

// Each speed divides the interval by this.
constexpr std::uint64_t Divisor(SpinSpeed speed) {
    switch (speed) {
        case SpinSpeed::Fast: return 2;
        case SpinSpeed::Fastest: return 4;
        case SpinSpeed::Normal: break;
    }
    return 1;
}

}  // namespace

std::uint32_t PacedInterval(std::uint32_t interval, SpinSpeed speed) {
    const std::uint64_t d = Divisor(speed);
    if (d == 1) return interval;
    // Adding half the divisor rounds halves up: 10 ms at Fastest gives (10 + 2) / 4 = 3, while 1
    // ms gives 0, which the next line lifts to 1.
    const std::uint64_t paced = (interval + d / 2) / d;
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(paced, 1));
}

SpinSpeed NextSpinSpeed(SpinSpeed speed) {
    const auto at = std::find(kSpinSpeeds.begin(), kSpinSpeeds.end(), speed);
    if (at == kSpinSpeeds.end() || at + 1 == kSpinSpeeds.end()) return kSpinSpeeds.front();
    return *(at + 1);
}

std::string_view SpinSpeedName(SpinSpeed speed) {
    const auto at = std::find(kSpinSpeeds.begin(), kSpinSpeeds.end(), speed);
    return at == kSpinSpeeds.end() ? kNames.front() : kNames[static_cast<std::size_t>(at - kSpinSpeeds.begin())];
}

std::optional<SpinSpeed> SpinSpeedNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return kSpinSpeeds[i];
    return std::nullopt;
}

void PacedSpinTimer::SetSpeed(SpinSpeed speed) {
    speed_ = speed;
    // Paced from the full interval_, so repeated speed changes do not compound.
    clock_.SetInterval(PacedInterval(interval_, speed_));
}

void PacedSpinTimer::SetInterval(std::uint32_t ms) {
    interval_ = ms;
    clock_.SetInterval(PacedInterval(ms, speed_));
}

int FinishSpin(Game& game) {
    int ticks = 0;
    while (game.State().Spinning && ticks < kMaxSpinTicks) {
        game.SpinTick();
        ++ticks;
    }
    return ticks;
}

}  // namespace tandora
