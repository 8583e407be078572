// The two pointer handlers of the table view: the cursor chip follows the
// pointer over the layouts, and a release puts a chip down, takes one off or
// picks a chip from the tray. They keep no state of their own.
#pragma once

#include <Qt>

#include <optional>

#include "model/bet_history.h"
#include "model/game.h"
#include "model/ports.h"
#include "model/table_geometry.h"

namespace tandora {

// The player whose chip a release would put down and PlaceChip refuse as worth
// more than their balance; 0 when the release would place nothing or be taken.
int RefusedPlacement(const Game& game, Qt::MouseButton button, int x, int y);

// The pointer left the table: the cursor chip goes with it (one batch).
void HideCursorChip(Scene& scene);

// All of a player's chips off the table in one batch, one step of the
// history; nothing during a spin.
void ClearPlayerBets(const Game& game, BetHistory& bets, Scene& scene, int player);

void PointerMoved(Game& game, Scene& scene, int x, int y);
// A chip put down or taken off is a step of the history.
void PointerReleased(Game& game, BetHistory& bets, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer);

}  // namespace tandora
