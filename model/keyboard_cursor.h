// A keyboard cursor over one player's layout: the spot it stands on, moves up,
// down, left and right over the printed layout, and the chip it carries, which
// is its own and not the selected chip of the mouse.
//
// The moves follow the grid of the layout, on which each bet of the catalog
// stands in the cell of its chip place. Every cell of the number block is
// a spot; an outside box printed beside the block (an even-money box, a dozen,
// a column bet, the zero) stands for the empty cells it is printed over, so
// that it is one stop however many cells it spans. A move goes from the
// cursor's cell in a straight line to the first cell of another spot; where
// there is none the cursor stays (the edges stop, they do not wrap). The
// cursor keeps the line it travels along, so a move up from a column bet goes
// back to the spot it came down from, and every move that moves is undone by
// the opposite move.
#pragma once

#include "model/bet_catalog.h"
#include "model/bet_layout.h"

namespace tandora {

enum class CursorMove { Up, Down, Left, Right };

constexpr CursorMove Opposite(CursorMove move) {
    switch (move) {
        case CursorMove::Up: return CursorMove::Down;
        case CursorMove::Down: return CursorMove::Up;
        case CursorMove::Left: return CursorMove::Right;
        case CursorMove::Right: return CursorMove::Left;
    }
    return move;
}

// The spot a cell of the grid stands for on the printed layout: the cell's
// own spot, or for an empty cell beside the number block the outside box
// printed over it. The outside spots of one grid line (the even-money boxes
// in column 1, the dozens in column 3, the column bets in row 27, the zero in
// row 1) share the block's rows or columns: a cell goes to the nearest of
// them, a cell halfway between two to the lower or right-hand one, as a line
// printed between two boxes belongs to the box below or right of it. 0 for a
// cell that stands for no spot, or a row or column outside the grid.
int SpotOfCell(int row, int column, const BetCatalog& bets = StandardBets());

class KeyboardCursor {
public:
    // Straight-up 1, near the zero at the head of the layout.
    static constexpr int kStartSpot = StraightSpot[1];

    // On the start spot, carrying chip 1, over the bets of the catalog (which
    // outlives the cursor).
    explicit KeyboardCursor(const BetCatalog& bets = StandardBets());

    int Spot() const { return spot_; }
    // The chip the cursor carries, 1..9.
    int Chip() const { return chip_; }
    // The cell the cursor travels from: one of its spot's cells, on the line
    // it came along.
    GridCell Lane() const { return lane_; }

    // One step to the nearest other spot that way; false, with the cursor
    // where it was, at the edge of the layout.
    bool Move(CursorMove move);

    // Puts the cursor on a spot of the catalog, on the spot's own cell; false,
    // with nothing changed, for a value that is no spot.
    bool GoTo(int spot);

    // Takes chip 1..9 in hand; false, with nothing changed, for another value.
    bool ChooseChip(int chip);

    friend bool operator==(const KeyboardCursor&, const KeyboardCursor&) = default;

private:
    const BetCatalog* bets_;
    int spot_;
    GridCell lane_;
    int chip_ = 1;
};

}  // namespace tandora
