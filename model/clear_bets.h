// Taking all of a player's chips off at once.
#pragma once

#include "model/game.h"

namespace tandora {

// RemoveChip for every spot of the player's layout that holds a chip, in
// spot order; nothing during a spin. Called with the scene's update bracket
// open. Returns how many chips came off.
int ClearBets(Game& game, int player);

}  // namespace tandora
