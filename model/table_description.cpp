#include "model/table_description.h"

#include <cstddef>

#include "model/bet_layout.h"
#include "model/kept_game.h"

namespace tandora {
namespace {

// 1..3 for the place of spot in the three, 0 when it is not one of them.
int OrdinalIn(const std::array<int, 3>& spots, int spot) {
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i] == spot) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

BetKind KindOfSpot(int spot) {
    switch (spot) {
        case LowSpot: return BetKind::Low;
        case HighSpot: return BetKind::High;
        case EvenSpot: return BetKind::Even;
        case OddSpot: return BetKind::Odd;
        case RedSpot: return BetKind::Red;
        case BlackSpot: return BetKind::Black;
        default: break;
    }
    if (OrdinalIn(DozenSpots, spot) != 0) return BetKind::Dozen;
    if (OrdinalIn(ColumnSpots, spot) != 0) return BetKind::Column;
    // An inside bet is told by how many numbers it covers.
    switch (NumbersCovered(spot).count()) {
        case 2: return BetKind::Split;
        case 3: return BetKind::Street;
        case 4: return BetKind::Corner;
        case 6: return BetKind::SixLine;
        default: return BetKind::Straight;
    }
}

SpotDescription DescribeSpot(const GameState& state, int player, int spot) {
    if ((player != 1 && player != 2) || spot < 1 || spot > kSpotCount) return {};
    SpotDescription description;
    description.spot = spot;
    description.kind = KindOfSpot(spot);
    if (description.kind == BetKind::Dozen) description.ordinal = OrdinalIn(DozenSpots, spot);
    if (description.kind == BetKind::Column) description.ordinal = OrdinalIn(ColumnSpots, spot);
    description.numbers = NumbersCovered(spot);
    description.stake = state.Stakes[static_cast<std::size_t>(LayerOfSpot(player, spot))];
    description.chip = ChipOfValue(description.stake);
    return description;
}

ResultDescription DescribeResult(const GameState& state, const std::string& name1, const std::string& name2) {
    ResultDescription description;
    description.number = state.ResultNumber;
    description.colour = state.ResultColor;
    for (int player : {1, 2}) {
        PlayerOutcome& outcome = description.players[static_cast<std::size_t>(player - 1)];
        outcome.name = player == 1 ? name1 : name2;
        outcome.win = state.Account(player).Win;
        outcome.balance = state.Account(player).Balance;
    }
    return description;
}

}  // namespace tandora
