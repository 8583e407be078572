#include "ui/table/pointer_input.h"

#include "model/bet_layout.h"
#include "model/clear_bets.h"

namespace tandora {

int ReleaseSpot(int player, int x, int y) {
    const Zone& zone = ReleaseZone(player);
    if (!zone.Holds(x, y)) return 0;
    // The cell under (x - 6, y - 12), a point inside the cursor chip.
    const int column = (x - zone.left) / kCellSize;
    const int row = (y - zone.top) / kCellSize;
    return SpotAt(row, column);
}

int RefusedPlacement(const Game& game, Qt::MouseButton button, int x, int y) {
    if (game.State().Spinning || button != Qt::LeftButton) return 0;
    for (int player : {1, 2})
        if (ReleaseSpot(player, x, y) > 0 && !game.CanAffordSelectedChip(player)) return player;
    return 0;
}

void HideCursorChip(Scene& scene) {
    SceneBatch batch(scene);
    scene.SetLayerVisible(CursorLayer, false);
}

void ClearPlayerBets(Game& game, Scene& scene, int player) {
    if (game.State().Spinning) return;
    SceneBatch batch(scene);
    ClearBets(game, player);
}

void PointerMoved(Game& /*game*/, Scene& scene, int x, int y) {
    SceneBatch batch(scene);
    if (kPlayer1CursorZone.Holds(x, y) || kPlayer2CursorZone.Holds(x, y)) {
        scene.SetLayerRect(CursorLayer, CursorChipRect(x, y));
        scene.SetLayerVisible(CursorLayer, true);
    } else {
        scene.SetLayerVisible(CursorLayer, false);
    }
}

void PointerReleased(Game& game, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer) {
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
        game.SelectChip(*layer - (FirstSelectorLayer - 1));
    }
}

}  // namespace tandora
