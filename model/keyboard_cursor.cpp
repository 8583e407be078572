#include "model/keyboard_cursor.h"

#include <array>

namespace tandora {
namespace {

constexpr bool InGrid(int row, int column) { return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns; }

// The number block: the rows and columns (inclusive) of the straight-up,
// split, corner, street and six-line cells.
struct Block {
    int top = kGridRows, bottom = -1, left = kGridColumns, right = -1;
    constexpr bool HoldsRow(int row) const { return top <= row && row <= bottom; }
    constexpr bool HoldsColumn(int column) const { return left <= column && column <= right; }
};

constexpr bool IsInsideSpot(int spot) {
    for (int n = 1; n <= 36; ++n)
        if (StraightSpot[n] == spot) return true;
    for (int street : StreetSpot)
        if (street == spot) return true;
    for (int sixLine : SixLineSpot)
        if (sixLine == spot) return true;
    return false;
}

constexpr Block NumberBlock() {
    Block block;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (!IsInsideSpot(SpotAt(row, column))) continue;
            block.top = row < block.top ? row : block.top;
            block.bottom = row > block.bottom ? row : block.bottom;
            block.left = column < block.left ? column : block.left;
            block.right = column > block.right ? column : block.right;
        }
    }
    return block;
}

// Of the spots in the cell's grid column (alongColumn) or grid row, the one
// nearest to the cell; on a tie the lower or right-hand one.
constexpr int NearestOnLine(int row, int column, bool alongColumn) {
    const int length = alongColumn ? kGridRows : kGridColumns;
    const int here = alongColumn ? row : column;
    int nearest = 0, nearestDistance = length;
    for (int i = 0; i < length; ++i) {
        const int spot = alongColumn ? SpotAt(i, column) : SpotAt(row, i);
        const int distance = i > here ? i - here : here - i;
        if (spot != 0 && distance <= nearestDistance) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

constexpr std::array<int, kGridRows * kGridColumns> MakeCellSpots() {
    const Block block = NumberBlock();
    std::array<int, kGridRows * kGridColumns> spots{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            int spot = SpotAt(row, column);
            // Beside the block: the outside spots of the cell's grid column
            // (left or right of it) or grid row (above or below it).
            if (spot == 0 && block.HoldsRow(row) && !block.HoldsColumn(column)) spot = NearestOnLine(row, column, true);
            if (spot == 0 && block.HoldsColumn(column) && !block.HoldsRow(row)) spot = NearestOnLine(row, column, false);
            spots[row * kGridColumns + column] = spot;
        }
    }
    return spots;
}

constexpr std::array<int, kGridRows * kGridColumns> kCellSpots = MakeCellSpots();

}  // namespace

int SpotOfCell(int row, int column) { return InGrid(row, column) ? kCellSpots[row * kGridColumns + column] : 0; }

KeyboardCursor::KeyboardCursor() : spot_(kStartSpot), lane_(CellOfSpot(kStartSpot)) {}

bool KeyboardCursor::Move(CursorMove move) {
    const int dRow = move == CursorMove::Up ? -1 : move == CursorMove::Down ? 1 : 0;
    const int dColumn = move == CursorMove::Left ? -1 : move == CursorMove::Right ? 1 : 0;
    for (int row = lane_.row + dRow, column = lane_.column + dColumn; InGrid(row, column);
         row += dRow, column += dColumn) {
        const int spot = SpotOfCell(row, column);
        if (spot == 0 || spot == spot_) continue;
        // The cursor stands on the new spot's own cell where that lies on
        // the line: come along row 27 into the 3rd column bet, it stands
        // under the 36, not under the split of 35 and 36 where the line first
        // met the box.
        const GridCell own = CellOfSpot(spot);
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
    if (spot < 1 || spot > kSpotCount) return false;
    spot_ = spot;
    lane_ = CellOfSpot(spot);
    return true;
}

bool KeyboardCursor::ChooseChip(int chip) {
    if (chip < 1 || chip > kChipCount) return false;
    chip_ = chip;
    return true;
}

}  // namespace tandora
