// How fast a spin runs. A faster spin is the same spin on a quicker clock:
// the game reads and grows the spin's own intervals as always, and only the
// timer that times the ticks waits a half or a quarter of each. So the ticks,
// the pocket, the result and the settlement are those of the normal spin.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/game.h"
#include "model/ports.h"

namespace tandora {

enum class SpinSpeed { Normal, Fast, Fastest };

inline constexpr std::array<SpinSpeed, 3> kSpinSpeeds = {SpinSpeed::Normal, SpinSpeed::Fast, SpinSpeed::Fastest};

// The wait before a tick at this speed: the interval itself, or a half or a
// quarter of it rounded to the nearest millisecond (halves up) and at least 1.
std::uint32_t PacedInterval(std::uint32_t interval, SpinSpeed speed);

// The speed after this one, round again after the fastest.
SpinSpeed NextSpinSpeed(SpinSpeed speed);

// "normal", "fast", "fastest": the speed's name where it is kept.
std::string_view SpinSpeedName(SpinSpeed speed);
std::optional<SpinSpeed> SpinSpeedNamed(std::string_view name);

// The spin timer the game is given: it keeps the spin's interval and tag for
// the game and has the clock beneath it wait the paced interval.
class PacedSpinTimer final : public SpinTimer {
public:
    explicit PacedSpinTimer(SpinTimer& clock) : clock_(clock), interval_(clock.Interval()) {}

    SpinSpeed Speed() const { return speed_; }
    // Takes effect at once: a running countdown starts afresh with the new wait.
    void SetSpeed(SpinSpeed speed);

    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t ms) override;
    std::int32_t Tag() const override { return clock_.Tag(); }
    void SetTag(std::int32_t tag) override { clock_.SetTag(tag); }
    bool Enabled() const override { return clock_.Enabled(); }
    void SetEnabled(bool enabled) override { clock_.SetEnabled(enabled); }

private:
    SpinTimer& clock_;
    SpinSpeed speed_ = SpinSpeed::Normal;
    std::uint32_t interval_;
};

// Most ticks a spin can still have: every ordinary tick grows the interval
// by at least 1 ms, and a tick that finds it above kStopThreshold stops.
inline constexpr int kMaxSpinTicks = static_cast<int>(kStopThreshold) + 2;

// "Finish now": runs the remaining ticks of the running spin at once, each as
// the timer would have run it, to the same pocket and settlement. Called with
// the scene's update bracket open. Returns how many ticks ran (0 when no spin runs).
int FinishSpin(Game& game);

}  // namespace tandora
