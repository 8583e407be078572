#include "model/number_box.h"

#include "model/bet_layout.h"

namespace tandora {

namespace {
// Layout pixels of player 1's number block; player 2's lies kPlayer2OriginX further right.
constexpr float kBlockLeft = 90, kBlockRight = 210, kZeroTop = 10, kBlockTop = 50, kNumberBox = 40;
}  // namespace

RectF NumberBoxRect(int player, std::int32_t number) {
    if ((player != 1 && player != 2) || number < 0 || number > 36) return {};
    if (number == 0) {
        const float origin = player == 2 ? kPlayer2OriginX : 0;
        return {origin + kBlockLeft, kZeroTop, origin + kBlockRight, kBlockTop};
    }
    const RectF cell = SpotRect(player, StraightSpot[number]);
    const float cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
    return {cx - kNumberBox / 2, cy - kNumberBox / 2, cx + kNumberBox / 2, cy + kNumberBox / 2};
}

}  // namespace tandora
