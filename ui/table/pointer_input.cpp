/*
 * Shows the cursor chip or hides it according to where the pointer is, and turns a button release
 * into session commands, testing the layouts first and the tray separately after them.
 */
#include "ui/table/pointer_input.h"

#include "model/aim.h"
#include "model/table_geometry.h"

namespace tandora {

void HideCursorChip(Scene& scene) {
    SceneBatch batch(scene);
    scene.SetLayerVisible(CursorLayer, false);
}

void PointerMoved(Scene& scene, int x, int y) {
    SceneBatch batch(scene);
    if (kPlayer1CursorZone.Holds(x, y) || kPlayer2CursorZone.Holds(x, y)) {
        // Placed before it is shown, so it does not appear at its old position.
        scene.SetLayerRect(CursorLayer, CursorChipRect(x, y));
        scene.SetLayerVisible(CursorLayer, true);
    } else {
        scene.SetLayerVisible(CursorLayer, false);
    }
}

void PointerReleased(TableSession& session, Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    if (session.Spinning()) return;

    if (const Aim aim = AimAt(x, y); aim.spot > 0) {
        if (button == Qt::LeftButton)
            session.PutChip(aim.player, aim.spot);
        else if (button == Qt::RightButton)
            session.TakeChip(aim.player, aim.spot);
    }

    // The button does not matter here; FirstSelectorLayer gives chip 1.
    if (kTrayStripLeft < x && x < kTrayStripRight && layer && *layer >= FirstSelectorLayer &&
        *layer <= LastSelectorLayer)
        session.ChooseChip(*layer - (FirstSelectorLayer - 1));
}

}  // namespace tandora
