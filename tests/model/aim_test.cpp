// The aim against the printed layout: every pixel of every printed box, for
// both players, lands on a bet of that box, and nothing off the print does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/bet_catalog.h"
#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/spot_coverage.h"
#include "model/table_geometry.h"

namespace tandora {
namespace {

bool Holds(const RectF& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }
bool Inside(const RectF& inner, const RectF& outer) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}
std::string At(int player, int x, int y) {
    return "player " + std::to_string(player) + " at " + std::to_string(x) + "," + std::to_string(y);
}

// What is printed at a pixel: an outside box's spot, a number, or nothing.
struct Printed {
    int outsideSpot = 0;
    int number = -1;
    int boxes = 0;  // how many printed boxes hold the pixel
};
Printed PrintedAt(int player, int x, int y) {
    Printed printed;
    for (const PrintedBox& box : OutsideBoxes(player))
        if (Holds(box.rect, x, y)) {
            printed.outsideSpot = box.spot;
            ++printed.boxes;
        }
    for (int n = 1; n <= 36; ++n)
        if (Holds(NumberBox(player, n), x, y)) {
            printed.number = n;
            ++printed.boxes;
        }
    return printed;
}

TEST(PrintedLayout, EachOutsideBoxIsCentredOnItsSpotsChipPlace) {
    for (int player : {1, 2}) {
        std::vector<int> spots;
        for (const PrintedBox& box : OutsideBoxes(player)) {
            SCOPED_TRACE("player " + std::to_string(player) + ", spot " + std::to_string(box.spot));
            const RectF place = SpotRect(player, box.spot);
            EXPECT_TRUE(Inside(place, box.rect));
            EXPECT_EQ(box.rect.left + box.rect.right, place.left + place.right);
            EXPECT_EQ(box.rect.top + box.rect.bottom, place.top + place.bottom);
            spots.push_back(box.spot);
        }
        const std::vector<int> outside = {ZeroSpot, LowSpot, EvenSpot, RedSpot, BlackSpot, OddSpot, HighSpot,
                                          DozenSpots[0], DozenSpots[1], DozenSpots[2],
                                          ColumnSpots[0], ColumnSpots[1], ColumnSpots[2]};
        EXPECT_EQ(spots, outside);
        // Player 2's print is player 1's, 420 pixels to the right.
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const RectF one = OutsideBoxes(1)[i].rect, two = OutsideBoxes(2)[i].rect;
            EXPECT_EQ(two.left - one.left, float(kPlayer2OriginX));
            EXPECT_EQ(two.right - one.right, float(kPlayer2OriginX));
        }
    }
}

TEST(PrintedLayout, TheNumberBoxesTileTheBlockAndNoBoxesOverlap) {
    for (int player : {1, 2}) {
        const RectF block = NumberBlock(player);
        long blockPixels = 0;
        for (int y = 0; y < kTableHeight; ++y)
            for (int x = 0; x < kTableWidth; ++x) {
                const Printed printed = PrintedAt(player, x, y);
                ASSERT_LE(printed.boxes, 1) << At(player, x, y);
                ASSERT_EQ(printed.number > 0, Holds(block, x, y)) << At(player, x, y);
                blockPixels += printed.number > 0;
            }
        EXPECT_EQ(blockPixels, 36L * 40 * 40);
    }
}

// The band along the line between the zero's box and the numbers 1, 2 and 3,
// as high as a chip: the bets of the zero line.
RectF ZeroLineBand(int player) {
    const auto left = float(LayoutOriginX(player) + 90);
    return RectF{left, 40, left + 120, 60};
}

// The whole picture, pixel by pixel, for both players: on the zero line a bet
// on the zero and on the number printed there, if any; inside an outside box
// its bet; inside a number box a bet on that number; the one whose chip place
// holds the point where there is one; off the print nothing.
TEST(Aim, EveryPixelOfThePictureForBothPlayers) {
    for (int player : {1, 2}) {
        const int other = 3 - player;
        long linePixels = 0, outsidePixels = 0, numberPixels = 0, placed = 0;
        for (int y = -3; y < kTableHeight + 3; ++y)
            for (int x = -3; x < kTableWidth + 3; ++x) {
                const Printed printed = PrintedAt(player, x, y);
                const int spot = AimedSpot(player, x, y);
                if (Holds(ZeroLineBand(player), x, y)) {
                    ++linePixels;
                    ASSERT_GT(spot, kSpotCount) << At(player, x, y) << ": a bet of the grid, " << spot;
                    ASSERT_TRUE(NumbersCovered(spot).test(0)) << At(player, x, y);
                    if (printed.number > 0) {
                        ASSERT_TRUE(NumbersCovered(spot).test(std::size_t(printed.number)))
                            << At(player, x, y) << ": spot " << spot << " is no bet on " << printed.number;
                    } else {
                        ASSERT_EQ(printed.outsideSpot, ZeroSpot) << At(player, x, y);
                    }
                    for (int s = 1; s <= kLayoutSpotCount; ++s)
                        if (Holds(SpotRect(player, s), x, y)) {
                            ++placed;
                            ASSERT_EQ(spot, s) << At(player, x, y);
                        }
                } else if (printed.outsideSpot) {
                    ++outsidePixels;
                    ASSERT_EQ(spot, printed.outsideSpot) << At(player, x, y);
                } else if (printed.number > 0) {
                    ++numberPixels;
                    ASSERT_TRUE(NumbersCovered(spot).test(std::size_t(printed.number)))
                        << At(player, x, y) << ": spot " << spot << " is no bet on " << printed.number;
                    // Where a chip place holds the point, that is the spot.
                    for (int s = 1; s <= kLayoutSpotCount; ++s)
                        if (Holds(SpotRect(player, s), x, y)) {
                            ++placed;
                            ASSERT_EQ(spot, s) << At(player, x, y);
                        }
                } else {
                    ASSERT_EQ(spot, 0) << At(player, x, y);
                }
                if (spot != 0) {
                    ASSERT_EQ(AimAt(x, y), (Aim{player, spot})) << At(player, x, y);
                    ASSERT_EQ(AimedSpot(other, x, y), 0) << At(player, x, y);
                    ASSERT_TRUE(ReleaseZone(player).Holds(x, y)) << At(player, x, y);
                }
            }
        // The zero line takes 10 pixels of the zero's box and of the first
        // row of numbers, all along.
        EXPECT_EQ(linePixels, 120L * 20);
        // 13 outside boxes: the zero (120 x 40), six of 40 x 80, three dozens
        // of 40 x 160, three column bets of 40 x 40.
        EXPECT_EQ(outsidePixels, 120L * 30 + 6 * 40 * 80 + 3 * 40 * 160 + 3 * 40 * 40);
        EXPECT_EQ(numberPixels, 36L * 40 * 40 - 120 * 10);
        // The chip places that the print holds: all 138 inside bets, less the
        // outer half of the streets and six-lines; the six of the zero line,
        // less the outer half of the first four's.
        EXPECT_EQ(placed, 138L * 400 - 23 * 200 + 6 * 400 - 200);
    }
    EXPECT_EQ(AimedSpot(0, 110, 70), 0);
    EXPECT_EQ(AimedSpot(3, 110, 70), 0);
}

// Where a player would aim: the middles of the boxes and the lines between.
TEST(Aim, MiddlesLinesAndCorners) {
    struct Case {
        const char* what;
        int x, y, spot;  // player 1's layout
    };
    const Case cases[] = {
        {"middle of 1", 110, 70, StraightSpot[1]},
        {"middle of 5", 150, 110, StraightSpot[5]},
        {"middle of 15", 190, 230, StraightSpot[15]},
        {"middle of 36", 190, 510, StraightSpot[36]},
        {"top edge of 2, under the zero line", 150, 60, StraightSpot[2]},
        {"top of 2's print: the zero line's split 0 / 2", 150, 50, 153},
        {"line 0 / 1", 110, 50, 152},
        {"line 0 / 3, to the block's right edge", 209, 59, 154},
        {"crossing 0 1 2", 130, 50, 155},
        {"crossing 0 2 3", 170, 41, 156},
        {"top-left corner of the block: first four", 90, 50, 157},
        {"foot of the zero's box, over the 1", 100, 40, 152},
        {"above the zero line, in the zero's box", 150, 39, ZeroSpot},
        {"right edge of 3", 209, 70, StraightSpot[3]},
        {"bottom edge of 35", 150, 529, StraightSpot[35]},
        {"line 1 | 2", 130, 70, SplitRight[1]},
        {"line 2 / 5", 150, 90, SplitBelow[2]},
        {"crossing 1 2 4 5", 130, 90, CornerDownRight[1]},
        {"crossing 5 6 8 9", 170, 130, CornerDownRight[5]},
        {"left edge of 1", 92, 70, StreetSpot[0]},
        {"left edge between 1 and 4", 92, 90, SixLineSpot[0]},
        {"middle of the zero", 150, 30, ZeroSpot},
        {"corner of the zero", 90, 10, ZeroSpot},
        {"middle of 1-18", 30, 90, LowSpot},
        {"corner of EVEN", 49, 209, EvenSpot},
        {"red", 30, 250, RedSpot},
        {"black", 12, 300, BlackSpot},
        {"ODD", 30, 410, OddSpot},
        {"19-36", 30, 490, HighSpot},
        {"1st dozen, by the street's place", 85, 70, DozenSpots[0]},
        {"2nd dozen", 70, 290, DozenSpots[1]},
        {"3rd dozen", 50, 529, DozenSpots[2]},
        {"1st column", 110, 550, ColumnSpots[0]},
        {"2nd column", 131, 569, ColumnSpots[1]},
        {"3rd column", 209, 530, ColumnSpots[2]},
        {"beside the zero", 60, 30, 0},
        {"right of the block", 210, 70, 0},
        {"below the column bets", 110, 570, 0},
        {"left of the layout", 9, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AimedSpot(1, c.x, c.y), c.spot) << c.what;
        EXPECT_EQ(AimedSpot(2, c.x + kPlayer2OriginX, c.y), c.spot) << c.what << " (player 2)";
    }
}

TEST(Aim, EveryChipPlacesMiddleTakesItsSpot) {
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            const RectF r = SpotRect(player, spot);
            const PicturePoint p = AimPointOf(player, spot);
            EXPECT_EQ(p, (PicturePoint{int(r.left) + 10, int(r.top) + 10}));
            EXPECT_EQ(AimAt(p.x, p.y), (Aim{player, spot})) << "player " << player << ", spot " << spot;
        }
}

TEST(Aim, TheChipInHandIsCentredOnThePointer) {
    EXPECT_EQ(CursorChipRect(100, 100), (RectF{90, 90, 110, 110}));
    const std::pair<Zone, Zone> zones[] = {{kPlayer1CursorZone, kPlayer1ReleaseZone},
                                           {kPlayer2CursorZone, kPlayer2ReleaseZone}};
    for (const auto& [zone, release] : zones) {
        // The chip shows over the whole layout and half a chip round it.
        EXPECT_EQ(release.left - zone.left, kChipSize / 2);
        EXPECT_EQ(zone.right - release.right, kChipSize / 2);
        EXPECT_EQ(release.top - zone.top, kChipSize / 2);
        EXPECT_EQ(zone.bottom - release.bottom, kChipSize / 2);
    }
    EXPECT_LE(kPlayer1CursorZone.right, kTrayStripLeft);
    EXPECT_GE(kPlayer2CursorZone.left, kTrayStripRight);
}

}  // namespace
}  // namespace tandora
