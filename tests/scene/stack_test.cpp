// A stake that is no one chip's value is shown as a stack: the largest chip
// on top at the spot's place, the next ones beneath it each a little lower,
// and the amount written across the top chip in glyphs that fall on whole
// pixels at every scale of the picture sets.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <set>

#include "model/bet_layout.h"
#include "model/table_geometry.h"
#include "pix_fixture.h"
#include "tests/support/table_probe.h"
#include "ui/table/stack_picture.h"
#include "ui/table/table_view.h"

namespace tandora::testing {
namespace {

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Player 1's straight up on 17, a spot with room below it on the layout.
const int kLayer = LayerOfSpot(1, StraightSpot[17]);

struct StackedView : ::testing::Test {
    StackedView() { view.BuildScene(pix.ExeFolder()); }
    QRect Place() const { return view.Layer(kLayer)->pixels; }
    PixFolder pix;
    ProbedTableView view;
};

TEST_F(StackedView, TheTopChipLiesAtTheSpotAndTheChipsBeneathShowTheirEdgesBelowIt) {
    // 1250: 500 on top of 500 and 200.
    view.SetLayerStack(kLayer, 1250);
    const QRect place = Place();
    const QImage& frame = view.Frame();
    ASSERT_EQ(view.Layer(kLayer)->stack, 1250);
    EXPECT_EQ(view.Layer(kLayer)->sprite, 9) << "the top chip is the largest";
    const QRect extent = view.Layer(kLayer)->extent;
    EXPECT_EQ(extent.topLeft(), place.topLeft());
    EXPECT_GT(extent.height(), place.height()) << "the stack reaches below the spot";

    // Along the top chip's upper rows, above where anything is written, the chip itself.
    for (int x = 0; x < place.width(); ++x)
        for (int y = 0; y < 3; ++y) ASSERT_EQ(At(frame, place.left() + x, place.top() + y), SpriteColour(9, x, y)) << x << "," << y;
    // Below it the lower rows of the chips beneath: another 500, then the 200 lowest.
    const int step = (extent.height() - place.height()) / 2;
    ASSERT_GT(step, 0);
    for (int x = 0; x < place.width(); ++x) {
        const int h = place.height();
        EXPECT_EQ(At(frame, place.left() + x, place.bottom() + 1), SpriteColour(9, x, h - step)) << x;
        EXPECT_EQ(At(frame, place.left() + x, extent.bottom()), SpriteColour(8, x, h - 1)) << x;
    }
    EXPECT_EQ(frame, ComposedAfresh(view));
}

TEST_F(StackedView, TheAmountIsWrittenOnTheTopChipAndTellsAmountsOfTheSameChipsApart) {
    view.SetLayerStack(kLayer, 1250);
    const QImage a = view.Frame().copy(view.Layer(kLayer)->extent);
    view.SetLayerStack(kLayer, 1260);  // the same three chips, another amount
    const QImage b = view.Frame().copy(view.Layer(kLayer)->extent);
    ASSERT_EQ(a.size(), b.size());
    QRect differs;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differs |= QRect(x, y, 1, 1);
    ASSERT_FALSE(differs.isEmpty()) << "the amount is written";
    EXPECT_TRUE(QRect(QPoint(0, 0), Place().size()).contains(differs)) << "on the top chip";
    // Light writing on a dark plate: few colours that are none of the chip's.
    std::set<QRgb> colours;
    for (int y = differs.top(); y <= differs.bottom(); ++y)
        for (int x = differs.left(); x <= differs.right(); ++x) colours.insert(a.pixel(x, y) | 0xFF000000u);
    EXPECT_LE(colours.size(), 3u);
}

TEST_F(StackedView, AStackChangesAndRepaintsItsWholeReachAndLeavesNothingBehind) {
    const QImage before = view.Frame();
    view.SetLayerStack(kLayer, 15);
    const QRect extent = view.Layer(kLayer)->extent;
    EXPECT_TRUE(view.LastRepaintRegion().contains(extent));
    // The pointer still finds the spot by its own rectangle, not the stack's reach.
    EXPECT_NE(view.LayerAt(extent.left() + 10, extent.bottom()), std::optional<int>(kLayer));
    view.SetLayerVisible(kLayer, false);
    EXPECT_TRUE(view.LastRepaintRegion().contains(extent));
    EXPECT_EQ(view.Frame(), before);
    // A chip after a stack: the chip alone, its place only.
    view.SetLayerStack(kLayer, 3000);
    view.SetLayerSprite(kLayer, 4);
    EXPECT_EQ(view.Layer(kLayer)->stack, 0);
    EXPECT_EQ(view.Layer(kLayer)->extent, Place());
    EXPECT_EQ(view.Frame(), ComposedAfresh(view));
}

TEST_F(StackedView, OneChipsValueIsThatChipPixelForPixel) {
    view.SetLayerSprite(kLayer, 6);
    const QImage chip = view.Frame();
    view.SetLayerVisible(kLayer, false);
    view.SetLayerStack(kLayer, 50);
    EXPECT_EQ(view.Layer(kLayer)->stack, 0);
    EXPECT_EQ(view.Frame(), chip);
}

// Sprites of one flat colour each, the size of a chip at the scale.
std::array<QImage, kChipCount + 1> FlatSprites(int scale) {
    std::array<QImage, kChipCount + 1> sprites;
    for (int k = 0; k <= kChipCount; ++k) {
        sprites[std::size_t(k)] = QImage(kChipSize * scale, kChipSize * scale, QImage::Format_ARGB32_Premultiplied);
        sprites[std::size_t(k)].fill(qRgb(20 * k, 100, 200 - 10 * k));
    }
    return sprites;
}

TEST(StackPicture, TheWritingFallsOnWholePixelsAtEveryScaleAndReadsTheSameAtEach) {
    const QSize chip(kChipSize, kChipSize);
    for (std::int32_t amount : {15, 1250, 12500, 999999}) {
        const QImage one = StackPicture(amount, chip, 1, FlatSprites(1));
        ASSERT_EQ(one.size(), QSize(kChipSize, kChipSize + StackReach(amount, kChipSize)));
        for (int scale : {2, 3}) {
            SCOPED_TRACE(std::to_string(amount) + " at " + std::to_string(scale) + "x");
            const QImage fine = StackPicture(amount, chip, scale, FlatSprites(scale));
            ASSERT_EQ(fine.size(), one.size() * scale);
            // Each pixel of the 1x picture is a block of one colour, the same colour.
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x)
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            ASSERT_EQ(fine.pixel(x * scale + dx, y * scale + dy), one.pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tandora::testing
