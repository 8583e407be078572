#include "model/spot_coverage.h"

#include <array>

#include "model/bet_layout.h"
#include "model/wheel.h"

namespace tandora {
namespace {

bool IsRed(int number) {
    for (int pocket = 0; pocket < kPocketCount; ++pocket)
        if (WheelOrder[pocket] == number) return PocketColour(pocket) == kRed;
    return false;
}

// For every number, the spots that win on it, turned round into the numbers
// of every spot.
std::array<NumberSet, kSpotCount + 1> CoverageOfEverySpot() {
    std::array<NumberSet, kSpotCount + 1> covered{};
    auto add = [&](int spot, int n) {
        if (spot > 0 && spot <= kSpotCount) covered[static_cast<std::size_t>(spot)].set(static_cast<std::size_t>(n));
    };
    add(StraightSpot[0], 0);
    for (int n = 1; n <= 36; ++n) {
        add(StraightSpot[n], n);
        for (const auto* table : {&SplitAbove, &SplitBelow, &SplitLeft, &SplitRight, &CornerUpLeft, &CornerUpRight,
                                  &CornerDownLeft, &CornerDownRight})
            add((*table)[n], n);
        const int numberRow = (n - 1) / 3;
        add(StreetSpot[numberRow], n);
        if (numberRow < static_cast<int>(SixLineSpot.size())) add(SixLineSpot[numberRow], n);
        if (numberRow > 0) add(SixLineSpot[numberRow - 1], n);
        add(DozenSpots[(n - 1) / 12], n);
        add(ColumnSpots[(n - 1) % 3], n);
        add(n <= 18 ? LowSpot : HighSpot, n);
        add(n % 2 == 0 ? EvenSpot : OddSpot, n);
        add(IsRed(n) ? RedSpot : BlackSpot, n);
    }
    return covered;
}

}  // namespace

NumberSet NumbersCovered(int spot) {
    static const std::array<NumberSet, kSpotCount + 1> coverage = CoverageOfEverySpot();
    if (spot < 1 || spot > kSpotCount) return {};
    return coverage[static_cast<std::size_t>(spot)];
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
