// What the view shows: the background, then every shown layer in index order,
// each sprite drawn into its layer's rounded rectangle by nearest neighbour
// and blended by its alpha; and what a batch asks to repaint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPixmap>

#include <cmath>
#include <cstdlib>
#include <random>

#include "model/bet_layout.h"
#include "pix_fixture.h"
#include "ui/table/sprite_loader.h"
#include "ui/table/table_view.h"
#include "tests/support/table_probe.h"

namespace tandora::testing {
namespace {

// Nearest source pixel for target pixel i when t target pixels show s source
// pixels: the one under the target pixel's centre.
int NearestSource(int i, int t, int s) { return static_cast<int>(std::floor((i + 0.5) * s / t)); }

// Forces the alpha byte to opaque, so a comparison covers red, green and blue alone and the
// expected colour must itself be opaque.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Compares pixel by pixel, so it suits an opaque sprite with nothing drawn above it. QRect's
// bottom() and right() are inclusive, hence the <= loops. A failed ASSERT leaves just this helper;
// the calling test carries on.
void ExpectSpriteIn(const QImage& frame, int sprite, QSize spriteSize, const QRect& target) {
    for (int y = target.top(); y <= target.bottom(); ++y)
        for (int x = target.left(); x <= target.right(); ++x) {
            // Shrinking 30 source pixels into 20 target pixels reads columns 0, 2, 3, 5 and so on:
            // target 1 gives floor(1.5 * 30 / 20) = 2, so source column 1 is skipped.
            const int sx = NearestSource(x - target.left(), target.width(), spriteSize.width());
            const int sy = NearestSource(y - target.top(), target.height(), spriteSize.height());
            ASSERT_EQ(At(frame, x, y), SpriteColour(sprite, sx, sy))
                << "sprite " << sprite << " at " << x << "," << y;
        }
}

void ExpectBackgroundAt(const QImage& frame, int x, int y) {
    EXPECT_EQ(At(frame, x, y), BackgroundColour(x, y)) << x << "," << y;
}

// Chips count from 1, three to a row, with 40 pixels from one selector to the next. Chip 5 has
// column 4 % 3 = 1 and row 4 / 3 = 1, so it lands at 310,340.
QRect SelectorRect(int chip) { return QRect(270 + 40 * ((chip - 1) % 3), 300 + 40 * ((chip - 1) / 3), 20, 20); }

TEST(Composition, AfterTheBuildShowsBackgroundBallAndTray) {
    PixFolder pix;
    testing::ProbedTableView view;
    view.BuildScene(pix.ExeFolder());
    const QImage& frame = view.Frame();
    ASSERT_EQ(frame.size(), QSize(640, 600));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 640; ++x) {
            // The ball and tray rectangles don't overlap, so the order of these overrides doesn't
            // matter. Going over the whole picture also catches a layer that is shown when it
            // should still be hidden.
            QRgb expected = BackgroundColour(x, y);
            if (QRect(314, 48, 16, 16).contains(x, y)) expected = SpriteColour(0, x - 314, y - 48);
            for (int chip = 1; chip <= 9; ++chip)
                if (SelectorRect(chip).contains(x, y))
                    expected = SpriteColour(chip, x - SelectorRect(chip).left(), y - SelectorRect(chip).top());
            // ASSERT stops at the first wrong pixel; EXPECT could report up to 384,000 of them.
            ASSERT_EQ(At(frame, x, y), expected) << x << "," << y;
        }
    // The widget paints exactly that picture.
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), frame);
}

struct SizeCase {
    QSize ball, chip;
};

class ScaledSprites : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScaledSprites, AreDrawnIntoTheirRectangleByNearestNeighbour) {
    PixOptions options;
    options.ball = GetParam().ball;
    options.chip = GetParam().chip;
    PixFolder pix(options);
    testing::ProbedTableView view;
    view.BuildScene(pix.ExeFolder());
    ExpectSpriteIn(view.Frame(), 0, options.ball, QRect(314, 48, 16, 16));
    for (int chip = 1; chip <= 9; ++chip) ExpectSpriteIn(view.Frame(), chip, options.chip, SelectorRect(chip));
    // A layer stretched to another size samples the same way.
    view.BeginSceneUpdate();
    // Layer 9 isn't on the screen after the build; giving it a sprite is expected to show it
    // without a SetLayerVisible call.
    view.SetLayerSprite(9, 4);
    // RectF takes left, top, right, bottom, so this is 37 wide and 13 high: the two axes scale by
    // different factors.
    view.SetLayerRect(9, RectF{30, 100, 67, 113});
    view.EndSceneUpdate();
    ExpectSpriteIn(view.Frame(), 4, options.chip, QRect(30, 100, 37, 13));
    // The frame is updated batch by batch; comparing it with a composition from scratch shows up
    // leftovers of the layer's earlier state outside the rectangle just checked.
    EXPECT_EQ(view.Frame(), testing::ComposedAfresh(view));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledSprites,
                         ::testing::Values(SizeCase{{16, 16}, {20, 20}},  // pixel for pixel
                                           SizeCase{{8, 8}, {30, 30}}, SizeCase{{33, 17}, {13, 13}},
                                           SizeCase{{16, 40}, {47, 21}}));

TEST(Composition, MaskIntensityBecomesAlphaAndBlendsOverWhatLiesBelow) {
    // The mask ignores y, so the rows sampled below (7, 5 and 0) all see the same five alpha
    // values.
    PixOptions options;
    // Column 0 red, column 1 mid grey, column 2 black, column 3 dark blue, the rest white.
    options.mask = [](int x, int) {
        switch (x) {
            case 0: return qRgb(255, 0, 0);
            case 1: return qRgb(128, 128, 128);
            case 2: return qRgb(0, 0, 0);
            case 3: return qRgb(0, 0, 100);
            default: return qRgb(255, 255, 255);
        }
    };
    PixFolder pix(options);
    testing::ProbedTableView view;
    view.BuildScene(pix.ExeFolder());

    const int expectedAlpha[] = {60, 128, 0, 8, 255};
    for (int sprite = 0; sprite < 10; ++sprite) {
        const QImage plain = view.Sprite(sprite).convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < 5; ++x) EXPECT_EQ(qAlpha(plain.pixel(x, 7)), expectedAlpha[x]) << sprite << "," << x;
        // Colours of an opaque pixel come from the picture.
        EXPECT_EQ(plain.pixel(4, 7), SpriteColour(sprite, 4, 7));
    }

    // On the screen, chip 1's selector at 270,300: what lies below shows
    // through by 255 - alpha.
    const QRect selector = SelectorRect(1);
    // Row 5 of the 20 by 20 selector shows row 5 of the 20 by 20 chip, so no scaling enters the
    // sum. With alpha 60, a chip channel of 200 over a background of 100 gives about 123.5; the
    // tolerance of 1 allows for rounding to whole channel values.
    for (int x = 0; x < 5; ++x) {
        const int y = 5;
        const int px = selector.left() + x, py = selector.top() + y;
        const QRgb below = BackgroundColour(px, py), chip = SpriteColour(1, x, y);
        const QRgb shown = At(view.Frame(), px, py);
        const double a = expectedAlpha[x] / 255.0;
        auto mix = [a](int c, int b) { return c * a + b * (1 - a); };
        EXPECT_NEAR(qRed(shown), mix(qRed(chip), qRed(below)), 1.0) << x;
        EXPECT_NEAR(qGreen(shown), mix(qGreen(chip), qGreen(below)), 1.0) << x;
        EXPECT_NEAR(qBlue(shown), mix(qBlue(chip), qBlue(below)), 1.0) << x;
    }
    // Alpha 0 and 255 must be exact, without the tolerance used for the mixed columns.
    EXPECT_EQ(At(view.Frame(), selector.left() + 2, selector.top()), BackgroundColour(selector.left() + 2, selector.top()));
    EXPECT_EQ(At(view.Frame(), selector.left() + 4, selector.top()), SpriteColour(1, 4, 0));
}

TEST(Composition, MaskIntensityFormula) {
    EXPECT_EQ(MaskIntensity(255, 0, 0), 60);
    EXPECT_EQ(MaskIntensity(128, 128, 128), 128);
    EXPECT_EQ(MaskIntensity(255, 255, 255), 255);
    EXPECT_EQ(MaskIntensity(0, 0, 0), 0);
    // Red, green and blue alone give 60, 173 and 20, which add up to 253, yet white must give 255.
    // The channels therefore have to be summed before the result is cut to an integer.
    EXPECT_EQ(MaskIntensity(0, 255, 0), 173);
    EXPECT_EQ(MaskIntensity(0, 0, 255), 20);
}

// pix is declared before view, so the picture folder is created first and outlives the view.
class BuiltView : public ::testing::Test {
protected:
    PixFolder pix;
    testing::ProbedTableView view;
    void SetUp() override { view.BuildScene(pix.ExeFolder()); }
    void Batch(const std::function<void()>& changes) {
        view.BeginSceneUpdate();
        changes();
        view.EndSceneUpdate();
    }
};

TEST_F(BuiltView, APlacedChipShowsItsSpriteOnItsSpotsCell) {
    // Spot 9 lies in grid row 4, column 4: cell 80,80..100,100 for player 1
    // and 500,80..520,100 for player 2.
    Batch([&] {
        view.SetLayerSprite(9, 4);
        view.SetLayerSprite(9 + Player2LayerOffset, 8);
    });
    ExpectSpriteIn(view.Frame(), 4, {20, 20}, QRect(80, 80, 20, 20));
    ExpectSpriteIn(view.Frame(), 8, {20, 20}, QRect(500, 80, 20, 20));
    // Right and bottom edges are exclusive: the cell covers 80 to 99. These three points lie just
    // left of, right of and below it.
    ExpectBackgroundAt(view.Frame(), 79, 80);
    ExpectBackgroundAt(view.Frame(), 100, 99);
    ExpectBackgroundAt(view.Frame(), 80, 100);

    // Hiding the layer must bring the background back over the whole cell, not merely stop later
    // drawing.
    Batch([&] { view.SetLayerVisible(9, false); });
    for (int y = 80; y < 100; ++y)
        for (int x = 80; x < 100; ++x) ExpectBackgroundAt(view.Frame(), x, y);
}

TEST_F(BuiltView, TheHigherLayerLiesOnTopWhateverWasChangedLast) {
    Batch([&] {
        // The cursor covers 85 to 104 and the chip on layer 9 covers 80 to 99 both ways. Point
        // 90,90 lies in both and must show the cursor's pixel 5,5; 84,90 lies in the chip alone.
        view.SetLayerRect(CursorLayer, RectF{85, 85, 105, 105});
        view.SetLayerSprite(CursorLayer, 7);
    });
    Batch([&] { view.SetLayerSprite(9, 3); });  // the lower layer, changed after
    EXPECT_EQ(At(view.Frame(), 90, 90), SpriteColour(7, 5, 5));
    EXPECT_EQ(At(view.Frame(), 84, 90), SpriteColour(3, 4, 10));
    // The ball (layer 0) moved onto chip 1's selector stays below it.
    Batch([&] { view.SetLayerRect(BallLayer, RectF{260, 290, 276, 306}); });
    // The moved ball overlaps the selector from 270,300 to 275,305. Here the chip must win; at
    // 262,292 the ball is alone.
    EXPECT_EQ(At(view.Frame(), 272, 302), SpriteColour(1, 2, 2));
    EXPECT_EQ(At(view.Frame(), 262, 292), SpriteColour(0, 2, 2));
    EXPECT_EQ(At(view.Frame(), 320, 52), BackgroundColour(320, 52));  // where the ball was
}

TEST_F(BuiltView, RectanglesRoundHalfToEven) {
    struct Case {
        float edge;
        int pixel;
    };
    // The .5 values are exact in a float, so they are true ties, and plain rounding up would fail
    // on 0.5, 2.5 and 100.5. The values 2.49 and 2.51 check that other fractions go to the nearest
    // integer.
    const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},     {3.5f, 4},      {-0.5f, 0},
                          {-1.5f, -2}, {2.49f, 2}, {2.51f, 3},    {100.5f, 100},  {101.5f, 102}};
    for (const Case& c : cases) {
        Batch([&] { view.SetLayerRect(20, RectF{c.edge, c.edge, c.edge + 30, c.edge + 30}); });
        const QRect pixels = view.Layer(20)->pixels;
        EXPECT_EQ(pixels.left(), c.pixel) << c.edge;
        EXPECT_EQ(pixels.top(), c.pixel) << c.edge;
    }
    // On the screen: 0.5 .. 20.5 covers columns 0 to 19, 1.5 .. 21.5 rows 2 to 21.
    Batch([&] {
        view.SetLayerRect(20, RectF{0.5f, 1.5f, 20.5f, 21.5f});
        view.SetLayerSprite(20, 5);
    });
    ExpectSpriteIn(view.Frame(), 5, {20, 20}, QRect(0, 2, 20, 20));
    ExpectBackgroundAt(view.Frame(), 0, 1);
    ExpectBackgroundAt(view.Frame(), 20, 2);
    ExpectBackgroundAt(view.Frame(), 5, 22);
}

TEST_F(BuiltView, OneBatchAsksForOneRepaintOfWhatChanged) {
    // Counts are taken relative to this value, so requests made while building the scene don't
    // matter.
    const int before = view.RepaintRequests();
    Batch([&] {
        view.SetLayerSprite(30, 2);
        view.SetLayerSprite(40, 3);
        view.SetLayerRect(BallLayer, RectF{100, 100, 116, 116});
        view.SetLayerVisible(CursorLayer, false);
    });
    EXPECT_EQ(view.RepaintRequests(), before + 1);

    // A batch opened inside another repaints once, when the outer one closes.
    view.BeginSceneUpdate();
    view.BeginSceneUpdate();
    view.SetLayerSprite(50, 2);
    view.EndSceneUpdate();
    EXPECT_EQ(view.RepaintRequests(), before + 1);
    // The layer already has its new sprite, but the frame keeps the old picture until the outer
    // batch closes.
    EXPECT_NE(view.Frame(), testing::ComposedAfresh(view));  // not drawn yet
    view.EndSceneUpdate();
    EXPECT_EQ(view.RepaintRequests(), before + 2);
    EXPECT_EQ(view.Frame(), testing::ComposedAfresh(view));

    // A cursor move repaints its old and its new place, nothing else.
    Batch([&] {
        view.SetLayerRect(CursorLayer, RectF{88, 78, 108, 98});
        view.SetLayerVisible(CursorLayer, true);
    });
    Batch([&] { view.SetLayerRect(CursorLayer, RectF{90, 79, 110, 99}); });
    // The two squares overlap, and the region must be their exact union, not the 22 by 21 box
    // around both.
    EXPECT_EQ(view.LastRepaintRegion(), QRegion(88, 78, 20, 20) + QRegion(90, 79, 20, 20));
    // Hiding a hidden layer changes nothing on the screen but still asks once.
    Batch([&] { view.SetLayerVisible(60, false); });
    // Five outer batches have closed by now: the first, the nested pair counted as one, the
    // cursor's placing, its move, and this one.
    EXPECT_EQ(view.RepaintRequests(), before + 5);
    EXPECT_TRUE(view.LastRepaintRegion().isEmpty());
}

TEST_F(BuiltView, IncrementalFrameEqualsAFullRecomposition) {
    // The fixed seed repeats the same sequence from run to run with a given standard library, so a
    // failing batch number can be reproduced.
    std::mt19937 random(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Picks whole quarters and divides by 4, which a float holds exactly, so ties at .5 come up
    // often and exercise the rounding.
    auto coordinate = [&](int lo, int hi) { return float(pick(lo * 4, hi * 4)) / 4.0f; };  // halves and quarters too
    long shownLayers = 0;
    for (int batch = 0; batch < 400; ++batch) {
        // Batches 0, 17, 34 and so on run without brackets; their changes must reach the frame at
        // once, since no closing call follows before the comparison.
        const bool bracketed = batch % 17 != 0;  // a few changes outside any batch
        if (bracketed) view.BeginSceneUpdate();
        const int changes = pick(1, 6);
        for (int i = 0; i < changes; ++i) {
            const int layer = pick(0, kLayerCount - 1);
            switch (pick(0, 2)) {
                case 0: view.SetLayerSprite(layer, pick(0, 9)); break;
                case 1: view.SetLayerVisible(layer, pick(0, 1) == 1); break;
                default: {
                    const float left = coordinate(-40, 660), top = coordinate(-40, 620);
                    // The range goes past the 640 by 600 picture on all sides, and a size may be
                    // zero or negative, so clipping and empty or inverted rectangles are covered
                    // too.
                    view.SetLayerRect(layer, RectF{left, top, left + coordinate(-5, 60), top + coordinate(-5, 60)});
                }
            }
        }
        if (bracketed) view.EndSceneUpdate();
        ASSERT_EQ(view.Frame(), testing::ComposedAfresh(view)) << "after batch " << batch;
    }
    for (int i = 0; i < kLayerCount; ++i) shownLayers += view.Layer(i)->shown;
    EXPECT_GT(shownLayers, 50);  // the sequence really drew things
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), view.Frame());
}

// Records what the widget is asked to paint.
class WatchedView : public TableView {
public:
    std::vector<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Records the region first, then lets the base class paint as usual.
        painted.push_back(event->region());
        TableView::paintEvent(event);
    }
};

TEST(Painting, TheScreenRepaintsOnlyWhatTheBatchesChanged) {
    PixFolder pix;
    WatchedView view;
    view.BuildScene(pix.ExeFolder());
    view.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.painted.empty());
    // Drops the paints caused by showing the widget, so the count below belongs to the two
    // batches.
    view.painted.clear();

    // Two batches before the event loop runs: one paint covering both.
    view.BeginSceneUpdate();
    view.SetLayerSprite(9, 2);
    view.EndSceneUpdate();
    view.BeginSceneUpdate();
    view.SetLayerRect(BallLayer, RectF{400, 400, 416, 416});
    view.EndSceneUpdate();
    QCoreApplication::processEvents();
    ASSERT_EQ(view.painted.size(), 1u);
    const QRegion changed = QRegion(80, 80, 20, 20) + QRegion(314, 48, 16, 16) + QRegion(400, 400, 16, 16);
    // Subtracting what was painted from what changed must leave nothing: Qt may paint more than
    // asked, but not less. The changed parts are spot 9's cell and the ball's old and new places.
    EXPECT_TRUE((changed - view.painted[0]).isEmpty());
    // The box around all three changes is 336 by 368, well under the full picture, so a repaint of
    // the whole widget fails here.
    EXPECT_LT(view.painted[0].boundingRect().width() * view.painted[0].boundingRect().height(), 640 * 600);
    // grab() paints through paintEvent and adds to the record, so it has to come after the checks
    // on painted.
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), view.Frame());
}

}  // namespace
}  // namespace tandora::testing
