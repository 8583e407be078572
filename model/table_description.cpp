/*
 * Gathers what is known of a spot or a result into plain values that can be put into words later.
 * A spot's description joins the catalog's fixed facts about the bet with the player's current
 * stake; a result's joins the state's last number and colour with both accounts and the names
 * passed in.
 */
#include "model/table_description.h"

#include <cstddef>

#include "model/kept_game.h"
#include "model/table_geometry.h"

namespace tandora {

BetKind KindOfSpot(int spot, const BetCatalog& bets) { return bets.Holds(spot) ? bets[spot].kind : BetKind::Straight; }

SpotDescription DescribeSpot(const GameState& state, int player, int spot, const BetCatalog& bets) {
    // Both are checked before either is used as an index, so bad input yields the default
    // description.
    if (!IsPlayer(player) || !bets.Holds(spot)) return {};
    const Bet& bet = bets[spot];
    SpotDescription description;
    description.spot = spot;
    description.kind = bet.kind;
    description.ordinal = bet.ordinal;
    description.words = bets.Words(bet.kind);
    // Only the pointer is copied, so the name's text must outlive the description.
    description.name = bet.name;
    description.numbers = bet.Numbers();
    description.stake = state.Stake(player, spot);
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
