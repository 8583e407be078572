// Where everything lies on the table picture: its size, the wheel and the
// ball's path, the layouts' grid, the chip tray, the pointer's zones and the
// layer of each thing the scene shows. The rules, the view, the paint tool and
// the tests all read these; none of them writes a number of its own.
#pragma once

#include "model/ports.h"

namespace tandora {

// The table picture, in pixels; every rectangle and point below is in it.
inline constexpr int kTableWidth = 640;
inline constexpr int kTableHeight = 600;

// The ball is a square sprite whose top-left corner runs round a circle; the
// wheel is centred on the path of the ball's centre, so that the ball sits in
// the pockets.
inline constexpr double kBallSize = 16.0;
inline constexpr double kBallPathLeft = 314.0;  // centre of the corner's circle
inline constexpr double kBallPathTop = 118.0;
inline constexpr double kBallPathRadius = 70.0;
inline constexpr double kWheelCentreX = kBallPathLeft + kBallSize / 2;
inline constexpr double kWheelCentreY = kBallPathTop + kBallSize / 2;

// The betting layouts: a grid of cells, player 1's from x = 0, player 2's from
// kPlayer2OriginX, both from y = 0.
inline constexpr int kGridRows = 29;
inline constexpr int kGridColumns = 11;
inline constexpr int kCellSize = 20;
inline constexpr int kPlayer2OriginX = 420;
// The spots of the grid (model/bet_layout.h), 1..151, then the bets on the
// line between the zero and the first row of numbers, 152..157, which lie in
// the empty grid row between them: a layout's spots.
inline constexpr int kSpotCount = 151;
inline constexpr int kZeroLineSpotCount = 6;
inline constexpr int kLayoutSpotCount = kSpotCount + kZeroLineSpotCount;

// A player's number (1 or 2) and a spot's (1..kLayoutSpotCount).
constexpr bool IsPlayer(int player) { return player == 1 || player == 2; }
constexpr bool IsSpot(int spot) { return spot >= 1 && spot <= kLayoutSpotCount; }

// Picture x of a player's grid origin: player 2's layout, player 1's for any other number.
constexpr int LayoutOriginX(int player) { return player == 2 ? kPlayer2OriginX : 0; }

// The chip tray: chip k (1..9) in row (k - 1) / 3, column (k - 1) % 3.
inline constexpr int kChipCount = 9;
inline constexpr int kChipSize = 20;
inline constexpr int kTrayLeft = 270;
inline constexpr int kTrayTop = 300;
inline constexpr int kTrayPitch = 40;
inline constexpr int kTrayColumns = 3;

constexpr RectF TrayChipRect(int chip) {
    const int row = (chip - 1) / kTrayColumns, column = (chip - 1) % kTrayColumns;
    const float left = float(kTrayLeft + kTrayPitch * column), top = float(kTrayTop + kTrayPitch * row);
    return RectF{left, top, left + kChipSize, top + kChipSize};
}

// Where the spare and the cursor chip lie until something moves them.
inline constexpr RectF kParkedChipRect{300, 300, 320, 320};

// The scene's layers, bottom to top: the ball, player 1's spots of the grid,
// the nine chip selectors of the tray, a spare, player 2's spots of the grid,
// player 1's and then player 2's spots of the zero line, the cursor chip. The
// zero line's come after the grid's so that every layer the grid had keeps
// its number.
inline constexpr int kLayerCount = 326;
inline constexpr int BallLayer = 0;
inline constexpr int FirstSelectorLayer = kSpotCount + 1;  // chip k's selector is 151 + k
inline constexpr int LastSelectorLayer = FirstSelectorLayer + kChipCount - 1;
inline constexpr int SpareLayer = LastSelectorLayer + 1;
inline constexpr int Player2LayerOffset = SpareLayer;  // player 2's spot k of the grid is layer k + 161
inline constexpr int FirstZeroLineLayer = Player2LayerOffset + kSpotCount + 1;  // player 1's spot 152
inline constexpr int CursorLayer = FirstZeroLineLayer + 2 * kZeroLineSpotCount;
static_assert(CursorLayer == kLayerCount - 1, "the cursor chip is the top layer");

constexpr int SelectorLayer(int chip) { return FirstSelectorLayer + chip - 1; }

// The layout as it is printed, in layout pixels (add LayoutOriginX for a
// player): a column of six even-money boxes, a column of three dozens, the
// block of numbers in boxes of two cells by two, each centred on its
// straight-up cell, the zero over the block and the three column bets under
// it. Each box holds its spot's cell, and a number box its straight-up cell
// in the middle with the splits and corners on its lines.
inline constexpr int kPrintedOutsideLeft = 10;   // the even-money column
inline constexpr int kPrintedDozenLeft = 50;     // the dozens' column
inline constexpr int kPrintedBlockLeft = 90;     // the numbers, the zero and the column bets
inline constexpr int kPrintedBlockRight = 210;
inline constexpr int kPrintedZeroTop = 10;
inline constexpr int kPrintedBlockTop = 50;
inline constexpr int kPrintedBlockBottom = 530;
inline constexpr int kPrintedColumnBottom = 570;
inline constexpr int kPrintedNumberBox = 2 * kCellSize;
inline constexpr int kPrintedEvenMoneyBox = 2 * kPrintedNumberBox;  // two rows of numbers high
inline constexpr int kPrintedDozenBox = 4 * kPrintedNumberBox;      // four rows of numbers high
static_assert(kPrintedBlockBottom - kPrintedBlockTop == 12 * kPrintedNumberBox, "twelve rows of numbers");
static_assert(kPrintedBlockBottom - kPrintedBlockTop == 6 * kPrintedEvenMoneyBox, "six even-money boxes");
static_assert(kPrintedBlockRight - kPrintedBlockLeft == 3 * kPrintedNumberBox, "three columns of numbers");

// Where the pointer acts; every bound is strict.
struct Zone {
    int left, top, right, bottom;  // left < x < right and top < y < bottom
    constexpr bool Holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};
// A release acts only inside the printed layout; its zone is the layout's
// bounding box (where it prints nothing, a release takes no spot).
constexpr Zone ReleaseZoneAt(int originX) {
    return Zone{originX + kPrintedOutsideLeft - 1, kPrintedZeroTop - 1, originX + kPrintedBlockRight,
                kPrintedColumnBottom};
}
// The chip in hand shows wherever it touches a layout's bounding box.
constexpr Zone CursorZoneAt(int originX) {
    const Zone release = ReleaseZoneAt(originX);
    constexpr int kReach = kChipSize / 2;
    return Zone{release.left - kReach, release.top - kReach, release.right + kReach, release.bottom + kReach};
}
inline constexpr Zone kPlayer1ReleaseZone = ReleaseZoneAt(0);
inline constexpr Zone kPlayer2ReleaseZone = ReleaseZoneAt(kPlayer2OriginX);
inline constexpr Zone kPlayer1CursorZone = CursorZoneAt(0);
inline constexpr Zone kPlayer2CursorZone = CursorZoneAt(kPlayer2OriginX);
// A player's release zone: player 2's, player 1's for any other number.
constexpr const Zone& ReleaseZone(int player) { return player == 2 ? kPlayer2ReleaseZone : kPlayer1ReleaseZone; }
inline constexpr int kTrayStripLeft = 250;  // 250 < x < 380, any y
inline constexpr int kTrayStripRight = 380;
static_assert(kPlayer1CursorZone.right <= kTrayStripLeft && kTrayStripRight <= kPlayer2CursorZone.left,
              "the chip in hand never shows over the tray");

// The chip in hand is centred on the pointer's tip: a release lands where
// the chip is seen.
constexpr RectF CursorChipRect(int x, int y) {
    constexpr int kHalf = kChipSize / 2;
    return RectF{float(x - kHalf), float(y - kHalf), float(x + kHalf), float(y + kHalf)};
}

}  // namespace tandora
