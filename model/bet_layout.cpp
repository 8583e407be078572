#include "model/bet_layout.h"

namespace tandora {

namespace {

// Inverse of BetGrid, derived once at compile time.
constexpr std::array<GridCell, kSpotCount + 1> MakeSpotCells() {
    std::array<GridCell, kSpotCount + 1> cells{};
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (const int spot = SpotAt(row, column); spot > 0) cells[spot] = {row, column};
    return cells;
}

constexpr std::array<GridCell, kSpotCount + 1> kSpotCells = MakeSpotCells();

}  // namespace

GridCell CellOfSpot(int spot) {
    if (spot < 1 || spot > kSpotCount) return {};
    return kSpotCells[spot];
}

}  // namespace tandora
