// The game's rules restated the way a player would state them, so that tests
// can check the model's hand-written tables and arithmetic against them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <set>

#include "model/bet_layout.h"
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

// The numbers a spot covers, read off the grid: an inside spot covers the
// numbers in its own or a touching cell; a spot left of the block (column 4)
// covers the whole number rows it touches; a spot on the line under the
// zero's box (row 2), which spans the row above, covers the zero and what it
// would cover in the block; the outside spots cover what their printed names
// say.
inline std::set<int> CoverageFromGeometry(int spot) {
    const GridCell cell = CellOfSpot(spot);
    std::set<int> covered;
    auto addWhere = [&](auto&& predicate) {
        for (int n = 0; n <= 36; ++n)
            if (predicate(n)) covered.insert(n);
    };
    if (cell.row == 2) covered.insert(0);
    if (cell.column >= 5 && cell.column <= 9 && cell.row <= 25) {
        addWhere([&](int n) {
            return std::abs(NumberCell(n).row - cell.row) <= 1 && std::abs(NumberCell(n).column - cell.column) <= 1;
        });
    } else if (cell.column == 4) {
        addWhere([&](int n) { return n > 0 && std::abs(NumberCell(n).row - cell.row) <= 1; });
    } else if (cell.row == 27) {  // the column bets, under their number columns
        addWhere([&](int n) { return n > 0 && NumberCell(n).column == cell.column; });
    } else if (cell.column == 3) {  // the dozens, beside the four number rows they span
        addWhere([&](int n) { return n > 0 && std::abs(NumberCell(n).row - cell.row) <= 3; });
    } else if (cell.column == 1) {
        switch (cell.row) {
            case 4: addWhere([](int n) { return n >= 1 && n <= 18; }); break;
            case 8: addWhere([](int n) { return n > 0 && n % 2 == 0; }); break;
            case 12: addWhere([](int n) { return EuropeanColour(n) == kRed; }); break;
            case 16: addWhere([](int n) { return EuropeanColour(n) == kBlack; }); break;
            case 20: addWhere([](int n) { return n % 2 == 1; }); break;
            case 24: addWhere([](int n) { return n >= 19 && n <= 36; }); break;
        }
    }
    return covered;
}

}  // namespace tandora::testing
