// How the game counts money: whole units in 64 bits, with a bound on what a
// player may hold that leaves every sum the rules make far from overflowing.
#pragma once

#include <cstdint>

namespace tandora {

using Money = std::int64_t;

// The most a player may own, balance and stakes on the layout together, and
// the lowest balance a kept game may hold. 2^53 is the largest bound at which
// every value is also exact as a double, which is all some readers of a JSON
// save have. From it, a refund (the layout holds at most 151 x 500), a
// settlement (a spin returns well under 2^31) or a rebuy stay more than 2^62
// away from the 64-bit limits, so no sum of the rules can wrap or saturate.
inline constexpr Money kMoneyLimit = Money{1} << 53;

}  // namespace tandora
