/*
 * Checks the rectangles that NumberBoxRect returns against the straight cells of the betting
 * layout and against one another. The first test ties a number's box to its cell, the second shows
 * that boxes 1 to 36 fill the block exactly with the zero on top, and the last passes players and
 * numbers that don't exist. Player 2's boxes are expected 420 to the right of player 1's.
 */
#include "model/number_box.h"

#include <gtest/gtest.h>

#include "model/bet_layout.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

// Edges may coincide, so a box flush with the border of the block still counts as inside.
bool Contains(const RectF& outer, const RectF& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}
// The comparisons are strict: boxes that merely share an edge, as neighbouring tiles do, don't
// overlap.
bool Overlap(const RectF& a, const RectF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(NumberBox, EachNumberHasAFortyPixelBoxRoundItsStraightCell) {
    for (int player : {1, 2}) {
        for (int n = 1; n <= 36; ++n) {
            SCOPED_TRACE(::testing::Message() << "player " << player << " number " << n);
            const RectF box = NumberBoxRect(player, n);
            EXPECT_EQ(box.right - box.left, 40);
            EXPECT_EQ(box.bottom - box.top, 40);
            const RectF cell = SpotRect(player, StraightSpot[n]);
            EXPECT_EQ(box.left + 10, cell.left);
            EXPECT_EQ(box.top + 10, cell.top);
            const RectF left = NumberBoxRect(1, n);
            EXPECT_EQ(box.left, left.left + (player == 2 ? 420 : 0));
        }
    }
}

TEST(NumberBox, TheBoxesTileTheBlockUnderTheZero) {
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        const float origin = player == 2 ? 420.0f : 0.0f;
        const RectF block{origin + 90, 50, origin + 210, 530};
        float area = 0;
        for (int n = 1; n <= 36; ++n) {
            const RectF box = NumberBoxRect(player, n);
            EXPECT_TRUE(Contains(block, box)) << n;
            area += (box.right - box.left) * (box.bottom - box.top);
            for (int m = n + 1; m <= 36; ++m) EXPECT_FALSE(Overlap(box, NumberBoxRect(player, m))) << n << " " << m;
            // Neighbours on the table are neighbours in the grid.
            const auto cell = testing::NumberCell(n);
            // Number columns are 5, 7 and 9, so number 2 in column 7 gives (7 - 5) / 2 = 1 and a
            // left edge of origin + 130.
            EXPECT_EQ(box.left, origin + 90 + 40 * ((cell.column - 5) / 2)) << n;
        }
        // Boxes inside the block, without overlap and with the same total area (36 * 1600 = 120 *
        // 480) can leave no gap.
        EXPECT_EQ(area, (block.right - block.left) * (block.bottom - block.top));

        const RectF zero = NumberBoxRect(player, 0);
        EXPECT_EQ(zero, (RectF{origin + 90, 10, origin + 210, 50}));
        EXPECT_TRUE(Contains(zero, SpotRect(player, ZeroSpot)));
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(NumberBoxRect(player, n).top, zero.bottom) << n;
    }
}

TEST(NumberBox, NoBoxForWhatIsNoNumberOrNoPlayer) {
    struct Case {
        int player, number;
    };
    // In each case just one argument is out of range, so a missing check on either shows up.
    for (const Case c : {Case{1, -1}, {1, 37}, {2, 100}, {0, 5}, {3, 0}})
        EXPECT_EQ(NumberBoxRect(c.player, c.number), RectF{}) << c.player << " " << c.number;
}

}  // namespace
}  // namespace tandora
