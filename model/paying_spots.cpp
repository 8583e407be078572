#include "model/paying_spots.h"

#include "model/bet_layout.h"
#include "model/wheel.h"

namespace tandora {

PayingSpotList PayingSpots(std::int32_t n, Rgb colour, const std::string& highLow, const std::string& oddEven,
                           const std::string& dozen, const std::string& column) {
    PayingSpotList paying;
    if (n < 0 || n >= kPocketCount) return paying;
    auto pay = [&](int spot, std::int32_t multiplier) { paying.push_back({spot, multiplier}); };

    if (n > 0) pay(colour == kRed ? RedSpot : BlackSpot, 2);
    if (n > 0) pay(highLow == "LOW" ? LowSpot : HighSpot, 2);
    if (n > 0) pay(oddEven == "EVEN" ? EvenSpot : OddSpot, 2);

    if (dozen == "1st dozen") pay(DozenSpots[0], 3);
    if (dozen == "2nd dozen") pay(DozenSpots[1], 3);
    if (dozen == "3rd dozen") pay(DozenSpots[2], 3);

    if (column == "1st column") pay(ColumnSpots[0], 3);
    if (column == "2nd column") pay(ColumnSpots[1], 3);
    if (column == "3rd column") pay(ColumnSpots[2], 3);

    const int numberRow = (n - 1) / 3;
    if (n > 0) pay(StreetSpot[numberRow], 12);
    if (n > 0 && n < 34) pay(SixLineSpot[numberRow], 6);
    if (n > 3) pay(SixLineSpot[numberRow - 1], 6);

    pay(StraightSpot[n], 36);

    if (n > 0) {
        for (const auto* table : {&SplitBelow, &SplitAbove, &SplitLeft, &SplitRight})
            if ((*table)[n] > 0) pay((*table)[n], 18);
        for (const auto* table : {&CornerUpLeft, &CornerUpRight, &CornerDownLeft, &CornerDownRight})
            if ((*table)[n] > 0) pay((*table)[n], 9);
    }
    return paying;
}

PayingSpotList PayingSpots(const GameState& state) {
    return PayingSpots(state.ResultNumber, state.ResultColor, state.HighLowText, state.OddEvenText, state.DozenText,
                       state.ColumnText);
}

std::vector<WinningChip> WinningChips(const GameState& state, int player) {
    std::vector<WinningChip> chips;
    if (player != 1 && player != 2) return chips;
    for (const PayingSpot& paid : PayingSpots(state)) {
        const std::int32_t stake = state.Stakes[LayerOfSpot(player, paid.spot)];
        if (stake > 0) chips.push_back({paid.spot, std::int64_t{paid.multiplier} * stake});
    }
    return chips;
}

}  // namespace tandora
