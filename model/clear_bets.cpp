#include "model/clear_bets.h"

#include "model/bet_layout.h"

namespace tandora {

int ClearBets(Game& game, int player) {
    if (game.State().Spinning || (player != 1 && player != 2)) return 0;
    int cleared = 0;
    for (int spot = 1; spot <= kSpotCount; ++spot) {
        if (game.State().Stakes[static_cast<std::size_t>(LayerOfSpot(player, spot))] == 0) continue;
        game.RemoveChip(player, spot);
        ++cleared;
    }
    return cleared;
}

}  // namespace tandora
