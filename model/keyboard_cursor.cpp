#include "model/keyboard_cursor.h"

#include <algorithm>
#include <array>

namespace tandora {
namespace {

constexpr bool InGrid(int row, int column) { return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns; }

// The grid cell a bet stands in: the one of its chip place.
GridCell CellOfBet(const BetCatalog& bets, int bet) {
    const RectF place = bets[bet].place;
    return {static_cast<int>(place.top) / kCellSize, static_cast<int>(place.left) / kCellSize};
}

// The bets of the number block other than the zero: its straight-ups with
// the splits and corners between them, its streets and six-lines.
bool IsInsideBet(const Bet& bet) {
    switch (bet.kind) {
        case BetKind::Straight:
        case BetKind::Split:
        case BetKind::Street:
        case BetKind::Corner:
        case BetKind::SixLine: return !bet.Covers(0);
        default: return false;
    }
}

// The number block: the rows and columns (inclusive) of the inside bets' cells.
struct Block {
    int top = kGridRows, bottom = -1, left = kGridColumns, right = -1;
    bool HoldsRow(int row) const { return top <= row && row <= bottom; }
    bool HoldsColumn(int column) const { return left <= column && column <= right; }
};

using CellSpots = std::array<int, kGridRows * kGridColumns>;

// Of the spots in the cell's grid column (alongColumn) or grid row, the one
// nearest to the cell; on a tie the lower or right-hand one.
int NearestOnLine(const CellSpots& own, int row, int column, bool alongColumn) {
    const int length = alongColumn ? kGridRows : kGridColumns;
    const int here = alongColumn ? row : column;
    int nearest = 0, nearestDistance = length;
    for (int i = 0; i < length; ++i) {
        const int spot = alongColumn ? own[i * kGridColumns + column] : own[row * kGridColumns + i];
        const int distance = i > here ? i - here : here - i;
        if (spot != 0 && distance <= nearestDistance) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

CellSpots MakeCellSpots(const BetCatalog& bets) {
    CellSpots own{};
    Block block;
    for (int bet = 1; bet <= bets.Count(); ++bet) {
        const GridCell cell = CellOfBet(bets, bet);
        if (!InGrid(cell.row, cell.column)) continue;
        own[cell.row * kGridColumns + cell.column] = bet;
        if (!IsInsideBet(bets[bet])) continue;
        block.top = std::min(block.top, cell.row);
        block.bottom = std::max(block.bottom, cell.row);
        block.left = std::min(block.left, cell.column);
        block.right = std::max(block.right, cell.column);
    }
    CellSpots spots{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            int spot = own[row * kGridColumns + column];
            // Beside the block: the outside spots of the cell's grid column
            // (left or right of it) or grid row (above or below it).
            if (spot == 0 && block.HoldsRow(row) && !block.HoldsColumn(column))
                spot = NearestOnLine(own, row, column, true);
            if (spot == 0 && block.HoldsColumn(column) && !block.HoldsRow(row))
                spot = NearestOnLine(own, row, column, false);
            spots[row * kGridColumns + column] = spot;
        }
    }
    return spots;
}

// The cells of the standard layout are worked out once; another catalog's
// each time they are asked for, into `scratch`.
const CellSpots& CellSpotsOf(const BetCatalog& bets, CellSpots& scratch) {
    if (&bets == &StandardBets()) {
        static const CellSpots standard = MakeCellSpots(bets);
        return standard;
    }
    scratch = MakeCellSpots(bets);
    return scratch;
}

}  // namespace

int SpotOfCell(int row, int column, const BetCatalog& bets) {
    if (!InGrid(row, column)) return 0;
    CellSpots scratch;
    return CellSpotsOf(bets, scratch)[row * kGridColumns + column];
}

KeyboardCursor::KeyboardCursor(const BetCatalog& bets)
    : bets_(&bets), spot_(kStartSpot), lane_(CellOfBet(bets, kStartSpot)) {}

bool KeyboardCursor::Move(CursorMove move) {
    CellSpots scratch;
    const CellSpots& cells = CellSpotsOf(*bets_, scratch);
    const int dRow = move == CursorMove::Up ? -1 : move == CursorMove::Down ? 1 : 0;
    const int dColumn = move == CursorMove::Left ? -1 : move == CursorMove::Right ? 1 : 0;
    for (int row = lane_.row + dRow, column = lane_.column + dColumn; InGrid(row, column);
         row += dRow, column += dColumn) {
        const int spot = cells[row * kGridColumns + column];
        if (spot == 0 || spot == spot_) continue;
        // The cursor stands on the new spot's own cell where that lies on
        // the line: come along row 27 into the 3rd column bet, it stands
        // under the 36, not under the split of 35 and 36 where the line first
        // met the box.
        const GridCell own = CellOfBet(*bets_, spot);
        spot_ = spot;
        if (dRow != 0)
            lane_.row = own.row;
        else
            lane_.column = own.column;
        return true;
    }
    return false;
}

bool KeyboardCursor::GoTo(int spot) {
    if (!bets_->Holds(spot)) return false;
    spot_ = spot;
    lane_ = CellOfBet(*bets_, spot);
    return true;
}

bool KeyboardCursor::ChooseChip(int chip) {
    if (chip < 1 || chip > kChipCount) return false;
    chip_ = chip;
    return true;
}

}  // namespace tandora
