#include "model/aim.h"

#include "model/table_geometry.h"

namespace tandora {

namespace {

// Where a bet's box comes among the printed outside boxes: the zero, the
// even-money boxes, the dozens, the column bets; -1 for a bet of the block.
int OutsideGroup(const Bet& bet) {
    switch (bet.kind) {
        case BetKind::Straight: return bet.Covers(0) ? 0 : -1;
        case BetKind::Low:
        case BetKind::High:
        case BetKind::Even:
        case BetKind::Odd:
        case BetKind::Red:
        case BetKind::Black: return 1;
        case BetKind::Dozen: return 2;
        case BetKind::Column: return 3;
        default: return -1;
    }
}

}  // namespace

std::array<PrintedBox, kOutsideBoxCount> OutsideBoxes(int player) {
    // Each group top to bottom and left to right, as the bets are numbered.
    const BetCatalog& bets = StandardBets();
    std::array<PrintedBox, kOutsideBoxCount> boxes{};
    std::size_t next = 0;
    for (int group = 0; group < 4; ++group)
        for (int bet = 1; bet <= bets.Count() && next < boxes.size(); ++bet)
            if (OutsideGroup(bets[bet]) == group) boxes[next++] = {bet, bets.ZoneOf(player, bet)};
    return boxes;
}

RectF NumberBlock(int player) {
    const auto left = float(LayoutOriginX(player) + kPrintedBlockLeft);
    const auto right = float(LayoutOriginX(player) + kPrintedBlockRight);
    return RectF{left, float(kPrintedBlockTop), right, float(kPrintedBlockBottom)};
}

int AimedSpot(int player, int x, int y, const BetCatalog& bets) {
    if (!IsPlayer(player)) return 0;
    return bets.BetAt(player, x, y);
}

PicturePoint AimPointOf(int player, int spot, const BetCatalog& bets) {
    const RectF place = bets.PlaceOf(player, spot);
    return {int(place.left + place.right) / 2, int(place.top + place.bottom) / 2};
}

Aim AimAt(int x, int y, const BetCatalog& bets) {
    for (int player : {1, 2})
        if (const int spot = AimedSpot(player, x, y, bets)) return {player, spot};
    return {};
}

}  // namespace tandora
