// The two pointer handlers of the table view: the cursor chip follows the
// pointer over the layouts, and a release sends the session the command it
// stands for: put a chip down, take one off, or pick a chip from the tray.
// They keep no state of their own.
#pragma once

#include <Qt>

#include <optional>

#include "model/ports.h"
#include "model/table_session.h"

namespace tandora {

// The pointer left the table: the cursor chip goes with it (one batch).
void HideCursorChip(Scene& scene);

void PointerMoved(Scene& scene, int x, int y);
void PointerReleased(TableSession& session, Qt::MouseButton button, int x, int y, std::optional<int> layer);

}  // namespace tandora
