#include "model/bet_layout.h"

namespace tandora {

namespace {

// Inverse of BetGrid with the zero line's cells, derived once at compile time.
constexpr std::array<GridCell, kLayoutSpotCount + 1> MakeSpotCells() {
    std::array<GridCell, kLayoutSpotCount + 1> cells{};
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (const int spot = SpotAt(row, column); spot > 0) cells[spot] = {row, column};
    for (const ZeroLineSpot& line : ZeroLineSpots) cells[line.spot] = {kZeroLineRow, line.column};
    return cells;
}

// The zero line numbers its spots on from the grid's, into cells the grid leaves empty.
constexpr bool ZeroLineFollowsTheGrid() {
    for (std::size_t i = 0; i < ZeroLineSpots.size(); ++i) {
        const ZeroLineSpot& line = ZeroLineSpots[i];
        if (line.spot != kSpotCount + 1 + static_cast<int>(i) || SpotAt(kZeroLineRow, line.column) != 0) return false;
    }
    return true;
}
static_assert(ZeroLineFollowsTheGrid(), "the zero line's spots follow the grid's, in its empty row");

constexpr std::array<GridCell, kLayoutSpotCount + 1> kSpotCells = MakeSpotCells();

}  // namespace

GridCell CellOfSpot(int spot) {
    if (!IsSpot(spot)) return {};
    return kSpotCells[spot];
}

}  // namespace tandora
