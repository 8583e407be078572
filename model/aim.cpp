#include "model/aim.h"

#include <algorithm>

#include "model/bet_layout.h"
#include "model/table_geometry.h"

namespace tandora {
namespace {

RectF Shifted(int originX, int left, int top, int right, int bottom) {
    return RectF{float(originX + left), float(top), float(originX + right), float(bottom)};
}

bool Holds(const RectF& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }

// The grid columns and rows of the block's chip places: streets and
// six-lines on its left edge, then the numbers with their lines.
constexpr int kFirstBlockColumn = 4, kLastBlockColumn = 9;
constexpr int kFirstBlockRow = 3, kLastBlockRow = 25;

}  // namespace

std::array<PrintedBox, kOutsideBoxCount> OutsideBoxes(int player) {
    const int ox = LayoutOriginX(player);
    std::array<PrintedBox, kOutsideBoxCount> boxes{};
    std::size_t next = 0;
    boxes[next++] = {ZeroSpot,
                     Shifted(ox, kPrintedBlockLeft, kPrintedZeroTop, kPrintedBlockRight, kPrintedBlockTop)};
    constexpr std::array<int, 6> kEvenMoney = {LowSpot, EvenSpot, RedSpot, BlackSpot, OddSpot, HighSpot};
    for (std::size_t i = 0; i < kEvenMoney.size(); ++i) {
        const int top = kPrintedBlockTop + int(i) * kPrintedEvenMoneyBox;
        boxes[next++] = {kEvenMoney[i],
                         Shifted(ox, kPrintedOutsideLeft, top, kPrintedDozenLeft, top + kPrintedEvenMoneyBox)};
    }
    for (std::size_t i = 0; i < DozenSpots.size(); ++i) {
        const int top = kPrintedBlockTop + int(i) * kPrintedDozenBox;
        boxes[next++] = {DozenSpots[i],
                         Shifted(ox, kPrintedDozenLeft, top, kPrintedBlockLeft, top + kPrintedDozenBox)};
    }
    for (std::size_t i = 0; i < ColumnSpots.size(); ++i) {
        const int left = kPrintedBlockLeft + int(i) * kPrintedNumberBox;
        boxes[next++] = {ColumnSpots[i],
                         Shifted(ox, left, kPrintedBlockBottom, left + kPrintedNumberBox, kPrintedColumnBottom)};
    }
    return boxes;
}

RectF NumberBlock(int player) {
    return Shifted(LayoutOriginX(player), kPrintedBlockLeft, kPrintedBlockTop, kPrintedBlockRight,
                   kPrintedBlockBottom);
}

int AimedSpot(int player, int x, int y) {
    if (player != 1 && player != 2) return 0;
    for (const PrintedBox& box : OutsideBoxes(player))
        if (Holds(box.rect, x, y)) return box.spot;
    if (!Holds(NumberBlock(player), x, y)) return 0;
    // Inside the block x and y are positive, so the division floors.
    const int column = std::clamp((x - LayoutOriginX(player)) / kCellSize, kFirstBlockColumn, kLastBlockColumn);
    const int row = std::clamp(y / kCellSize, kFirstBlockRow, kLastBlockRow);
    return SpotAt(row, column);
}

PicturePoint AimPointOf(int player, int spot) {
    const RectF place = SpotRect(player, spot);
    return {int(place.left + place.right) / 2, int(place.top + place.bottom) / 2};
}

Aim AimAt(int x, int y) {
    for (int player : {1, 2})
        if (const int spot = AimedSpot(player, x, y)) return {player, spot};
    return {};
}

}  // namespace tandora
