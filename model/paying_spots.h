// Which spots a result pays, and what each pays per unit staked. The
// settlement adds these up; the table shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/ports.h"

namespace tandora {

struct PayingSpot {
    int spot = 0;
    std::int32_t multiplier = 0;  // the whole return per unit, stake included
    friend bool operator==(const PayingSpot&, const PayingSpot&) = default;
};

// In the order the settlement adds them up: colour, low/high, even/odd, dozen,
// column, street, the two six-lines, straight up, splits, corners. The even
// money spots are chosen through the colour and the texts, as the settlement
// chooses them; a number outside 0..36 pays nothing.
std::vector<PayingSpot> PayingSpots(std::int32_t number, Rgb colour, const std::string& highLow,
                                    const std::string& oddEven, const std::string& dozen, const std::string& column);
// The same for the result held in the state.
std::vector<PayingSpot> PayingSpots(const GameState& state);

// The player's spots that hold a chip and pay for the state's result, in the
// order above, each with what it returned.
struct WinningChip {
    int spot = 0;
    std::int64_t returned = 0;
    friend bool operator==(const WinningChip&, const WinningChip&) = default;
};
std::vector<WinningChip> WinningChips(const GameState& state, int player);

}  // namespace tandora
