#include "ui/table/pointer_input.h"

#include "model/aim.h"
#include "model/bet_layout.h"

namespace tandora {

int RefusedPlacement(const Game& game, Qt::MouseButton button, int x, int y) {
    if (game.State().Spinning || button != Qt::LeftButton) return 0;
    const Aim aim = AimAt(x, y);
    if (aim.spot > 0 && !game.CanPlaceChip(aim.player, aim.spot)) return aim.player;
    return 0;
}

void HideCursorChip(Scene& scene) {
    SceneBatch batch(scene);
    scene.SetLayerVisible(CursorLayer, false);
}

void ClearPlayerBets(const Game& game, BetHistory& bets, Scene& scene, int player) {
    if (game.State().Spinning) return;
    SceneBatch batch(scene);
    bets.ClearBets(player);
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

void PointerReleased(Game& game, BetHistory& bets, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    if (game.State().Spinning) return;

    if (const Aim aim = AimAt(x, y); aim.spot > 0) {
        SceneBatch batch(scene);
        if (button == Qt::LeftButton) {
            bets.PlaceChip(aim.player, aim.spot);
        } else if (button == Qt::RightButton) {
            bets.RemoveChip(aim.player, aim.spot);
        }
    }

    if (kTrayStripLeft < x && x < kTrayStripRight && layer && *layer >= FirstSelectorLayer &&
        *layer <= LastSelectorLayer) {
        SceneBatch batch(scene);
        game.SelectChip(*layer - (FirstSelectorLayer - 1));
    }
}

}  // namespace tandora
