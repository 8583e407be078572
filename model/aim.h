// The aim: which spot a point of the table picture lands on. The release,
// the landing preview and anything else that turns a point into a bet ask
// here, so a chip lands where it is seen.
#pragma once

#include <array>

#include "model/bet_catalog.h"
#include "model/ports.h"

namespace tandora {

// A box printed on a player's layout that takes one bet wherever it is hit.
struct PrintedBox {
    int spot = 0;
    RectF rect;  // picture pixels, right and bottom exclusive
    friend bool operator==(const PrintedBox&, const PrintedBox&) = default;
};

// The zero, the six even-money boxes (LOW, EVEN, red, black, ODD, HIGH), the
// three dozens and the three column bets of a player's layout, as printed:
// the aim zones of those bets of the standard catalog.
inline constexpr int kOutsideBoxCount = 13;
std::array<PrintedBox, kOutsideBoxCount> OutsideBoxes(int player);

// The printed block of the numbers 1 to 36 on a player's layout.
RectF NumberBlock(int player);

// The spot a point lands on for a player: the bet whose aim zone holds it, 0
// where no zone does. On the standard layout, inside an outside box that
// box's spot; inside the block of numbers the spot whose chip place
// (SpotRect) holds the point, so a number's middle is its straight-up, its
// lines are splits, its crossings corners and its left edge the street or
// six-line; the block's edges that no chip place reaches take the nearest one.
// Along the line between the zero and the block, in a band as high as a chip
// place (y 40 to 60), the bets of the zero line: the splits of the zero with
// 1, 2 and 3, the trios where the lines between those numbers cross it, and
// the first four at the block's top-left corner.
int AimedSpot(int player, int x, int y, const BetCatalog& bets = StandardBets());

// A pixel of the table picture.
struct PicturePoint {
    int x = 0, y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};
// The middle of a spot's chip place: a release there lands on the spot.
PicturePoint AimPointOf(int player, int spot, const BetCatalog& bets = StandardBets());

// The player whose layout a point lands on, with the spot; player 0 and
// spot 0 off both layouts.
struct Aim {
    int player = 0;
    int spot = 0;
    friend bool operator==(const Aim&, const Aim&) = default;
};
Aim AimAt(int x, int y, const BetCatalog& bets = StandardBets());

}  // namespace tandora
