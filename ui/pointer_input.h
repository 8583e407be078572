// The two pointer handlers of the table view: the cursor chip follows the
// pointer over the layouts, and a release puts a chip down, takes one off or
// picks a chip from the tray. They keep no state of their own.
#pragma once

#include <Qt>

#include <optional>

#include "model/game.h"
#include "model/ports.h"
#include "model/table_geometry.h"

namespace tandora {

// The spot a release at (x, y) falls on for a player, or 0 when it falls on
// no spot or outside that player's release zone.
int ReleaseSpot(int player, int x, int y);

void Image321MouseMove(Game& game, Scene& scene, int x, int y);
void Image321MouseUp(Game& game, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer);

}  // namespace tandora
