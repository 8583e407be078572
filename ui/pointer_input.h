// The two pointer handlers of the table view: the cursor chip follows the
// pointer over the layouts, and a release puts a chip down, takes one off or
// picks a chip from the tray. They keep no state of their own.
#pragma once

#include <Qt>

#include <optional>

#include "model/game.h"
#include "model/ports.h"

namespace tandora {

// Where the releases and the cursor chip act; every bound is strict.
struct Zone {
    int left, top, right, bottom;  // left < x < right and top < y < bottom
    constexpr bool Holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};
inline constexpr Zone kPlayer1ReleaseZone{6, 12, 206, 570};
inline constexpr Zone kPlayer2ReleaseZone{426, 12, 626, 570};
inline constexpr Zone kPlayer1CursorZone{12, 22, 235, 572};
inline constexpr Zone kPlayer2CursorZone{432, 22, 630, 572};
inline constexpr int kTrayStripLeft = 250;  // 250 < x < 380, any y
inline constexpr int kTrayStripRight = 380;

// The cursor chip sits above and left of the pointer, clear of its pixel.
constexpr RectF CursorChipRect(int x, int y) {
    return RectF{float(x - 12), float(y - 22), float(x + 8), float(y - 2)};
}

// The spot a release at (x, y) falls on for a player, or 0 when it falls on
// no spot or outside that player's release zone.
int ReleaseSpot(int player, int x, int y);

void Image321MouseMove(Game& game, Scene& scene, int x, int y);
void Image321MouseUp(Game& game, Scene& scene, Qt::MouseButton button, int x, int y, std::optional<int> layer);

}  // namespace tandora
