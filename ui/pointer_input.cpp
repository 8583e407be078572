/*
 * Turns pointer positions into chip changes: a release is mapped to a spot by ReleaseSpot for each
 * player's zone in turn and then tested against the chip tray, while a move only shows or hides
 * the cursor layer. Nothing a release does gets through during a spin.
 */
#include "ui/pointer_input.h"

#include "model/bet_layout.h"

namespace tandora {

// Gives 0 for a point outside the player's zone, which the release handler skips as no spot. Any
// player other than 2 is measured against player 1's zone.
int ReleaseSpot(int player, int x, int y) {
    const Zone& zone = player == 2 ? kPlayer2ReleaseZone : kPlayer1ReleaseZone;
    if (!zone.Holds(x, y)) return 0;
    // The cell under (x - 6, y - 12), a point inside the cursor chip.
    const int column = (x - zone.left) / kCellSize;
    const int row = (y - zone.top) / kCellSize;
    return SpotAt(row, column);
}

void Image321MouseMove(Game& /*game*/, Scene& scene, int x, int y) {
    SceneBatch batch(scene);
    if (kPlayer1CursorZone.Holds(x, y) || kPlayer2CursorZone.Holds(x, y)) {
        scene.SetLayerRect(CursorLayer, CursorChipRect(x, y));
        scene.SetLayerVisible(CursorLayer, true);
    } else {
        scene.SetLayerVisible(CursorLayer, false);
    }
}

void Image321MouseUp(Game& game, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    if (game.State().Spinning) return;

    for (int player : {1, 2}) {
        const int spot = ReleaseSpot(player, x, y);
        if (spot <= 0) continue;
        SceneBatch batch(scene);
        if (button == Qt::LeftButton) {
            game.PlaceChip(player, spot);
        } else if (button == Qt::RightButton) {
            game.RemoveChip(player, spot);
        }
    }

    if (kTrayStripLeft < x && x < kTrayStripRight && layer && *layer >= FirstSelectorLayer &&
        *layer <= LastSelectorLayer) {
        SceneBatch batch(scene);
        // Selector layers count from chip 1: FirstSelectorLayer gives 1, the layer after it 2.
        game.SelectChip(*layer - (FirstSelectorLayer - 1));
    }
}

}  // namespace tandora
