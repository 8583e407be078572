#include "model/spot_coverage.h"

#include "model/bet_layout.h"

namespace tandora {

NumberSet NumbersCovered(int spot, const BetCatalog& bets) {
    return bets.Holds(spot) ? bets[spot].Numbers() : NumberSet{};
}

RectF NumberBox(int player, int number) {
    if (number < 0 || number > 36) return {};
    const RectF cell = SpotRect(player, StraightSpot[number]);
    const float midX = (cell.left + cell.right) / 2, midY = (cell.top + cell.bottom) / 2;
    constexpr float kHalf = kCellSize;  // a box spans two cells each way
    if (number == 0) {
        // As wide as the three number columns, down to the top of the 1, 2, 3 row.
        const RectF one = SpotRect(player, StraightSpot[1]);
        const RectF three = SpotRect(player, StraightSpot[3]);
        const float blockLeft = (one.left + one.right) / 2 - kHalf, blockRight = (three.left + three.right) / 2 + kHalf;
        return {blockLeft, midY - kHalf, blockRight, (one.top + one.bottom) / 2 - kHalf};
    }
    return {midX - kHalf, midY - kHalf, midX + kHalf, midY + kHalf};
}

}  // namespace tandora
