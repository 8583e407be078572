/*
 * Takes chips off through the game's own RemoveChip, so money, layers and read-outs follow each
 * one.
 */
#include "model/clear_bets.h"

namespace tandora {

int ClearBets(Game& game, int player) {
    if (game.State().Spinning || (player != 1 && player != 2)) return 0;
    int cleared = 0;
    for (int spot = 1; spot <= game.Bets().Count(); ++spot) {
        // Empty spots are not counted.
        if (game.State().Stake(player, spot) == 0) continue;
        game.RemoveChip(player, spot);
        ++cleared;
    }
    return cleared;
}

}  // namespace tandora
