// The game's rules restated the way a player would state them, so that tests
// can check the model's hand-written tables and arithmetic against them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/ports.h"
#include "model/wheel.h"

namespace tandora::testing {

// European wheel colours: from 1 to 10 and 19 to 28 the odd numbers are red,
// from 11 to 18 and 29 to 36 the even ones.
inline Rgb EuropeanColour(int n) {
    if (n == 0) return kGreen;
    const bool oddIsRed = (n <= 10) || (n >= 19 && n <= 28);
    return (n % 2 == 1) == oddIsRed ? kRed : kBlack;
}

// Pocket index of a number on the wheel.
inline int PocketOf(int n) {
    return static_cast<int>(std::find(WheelOrder.begin(), WheelOrder.end(), n) - WheelOrder.begin());
}

// Grid cell of a number: zero alone above the block, then twelve rows of
// three with a free cell between neighbours.
struct Cell {
    int row, column;
};
inline Cell NumberCell(int n) {
    if (n == 0) return {1, 7};
    return {3 + 2 * ((n - 1) / 3), 5 + 2 * ((n - 1) % 3)};
}
inline std::optional<int> NumberAtCell(int row, int column) {
    for (int n = 0; n <= 36; ++n)
        if (NumberCell(n).row == row && NumberCell(n).column == column) return n;
    return std::nullopt;
}

}  // namespace tandora::testing
