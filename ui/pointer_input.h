// The two pointer handlers of the table view: the cursor chip follows the
// pointer over the layouts, and a release puts a chip down, takes one off or
// picks a chip from the tray. They keep no state of their own.
#pragma once

#include <Qt>

#include <functional>
#include <optional>

#include "model/game.h"
#include "model/ports.h"
#include "model/table_geometry.h"

class QObject;

namespace tandora {

// The player whose chip a release would put down and PlaceChip refuse as worth
// more than their balance; 0 when the release would place nothing or be taken.
int RefusedPlacement(const Game& game, Qt::MouseButton button, int x, int y);

// The pointer left the table: the cursor chip goes with it (one batch).
void HideCursorChip(Scene& scene);

// All of a player's chips off the table in one batch; nothing during a spin.
void ClearPlayerBets(Game& game, Scene& scene, int player);

void Image321MouseMove(Game& game, Scene& scene, int x, int y);
void Image321MouseUp(Game& game, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer);

class TableView;

// Binds the view's pointer signals to the two handlers over the game, for as
// long as context lives. Each handler call runs inside `run` (the window
// reports an error escaping it in its error box); an empty run calls it plainly.
using HandlerRun = std::function<void(const std::function<void()>& handler)>;
void WirePointer(TableView& view, Game& game, QObject* context, HandlerRun run = {});

}  // namespace tandora
