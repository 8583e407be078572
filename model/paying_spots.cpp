/*
 * Works out which bets a number pays and, from that, what a player's own stakes return. The list
 * is built kind by kind in a fixed order, and WinningChips filters that same list, so its chips
 * keep the order.
 */
#include "model/paying_spots.h"

#include "model/table_geometry.h"

namespace tandora {
namespace {

// The standard kinds in the order the settlement adds them up.
constexpr std::array<BetKind, kStandardBetKinds> kSettlementOrder = {
    BetKind::Red,      BetKind::Black, BetKind::Low,    BetKind::High, BetKind::Even,
    BetKind::Odd,      BetKind::Dozen, BetKind::Column, BetKind::Street, BetKind::SixLine,
    BetKind::Straight, BetKind::Split, BetKind::Corner, BetKind::Trio, BetKind::FirstFour,
};

}  // namespace

PayingSpotList PayingSpots(std::int32_t number, const BetCatalog& bets) {
    PayingSpotList paying;
    if (number < 0 || number > 36) return paying;
    auto payKind = [&](BetKind kind) {
        // One pass over the catalog per kind leaves the bets of a kind in rising number.
        for (int bet = 1; bet <= bets.Count(); ++bet)
            if (bets[bet].kind == kind && bets[bet].Covers(number)) paying.push_back({bet, bets[bet].returns});
    };
    for (BetKind kind : kSettlementOrder) payKind(kind);
    // Kinds a catalog adds are not in kSettlementOrder; without this loop their bets would never
    // pay.
    for (int kind = kStandardBetKinds; kind < bets.KindCount(); ++kind) payKind(static_cast<BetKind>(kind));
    return paying;
}

PayingSpotList PayingSpots(const GameState& state, const BetCatalog& bets) {
    return PayingSpots(state.ResultNumber, bets);
}

std::vector<WinningChip> WinningChips(const GameState& state, int player, const BetCatalog& bets) {
    std::vector<WinningChip> chips;
    if (!IsPlayer(player)) return chips;
    for (const PayingSpot& paid : PayingSpots(state, bets)) {
        const std::int32_t stake = state.Stake(player, paid.spot);
        // Widened to 64 bits before the multiplication, so that the product cannot overflow 32
        // bits.
        if (stake > 0) chips.push_back({paid.spot, std::int64_t{paid.multiplier} * stake});
    }
    return chips;
}

}  // namespace tandora
