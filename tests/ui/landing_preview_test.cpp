// What the table shows before a click, through the real window: the spot a
// release would take and the numbers it covers, the faded chip over a cell
// that takes none, the chip in hand on the tray, and leaving the table.
#include "ui/overlays/landing_preview.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/bet_catalog.h"
#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/spot_coverage.h"
#include "tests/support/window_rig.h"
#include "ui/overlays/chip_in_hand.h"

namespace tandora {
namespace {

using testing::WindowRig;
using Numbers = std::set<int>;

void MovePointer(TableView& view, int x, int y) {
    const QPointF local(x + 0.5, y + 0.5);
    QMouseEvent move(QEvent::MouseMove, local, view.mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
}

QRect Pixels(RectF r) { return QRect(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)); }

// What the player sees, read off the screen: the view as painted against the
// scene's own frame. A number is lit when its box shows changed pixels all
// over, apart from where the chip in hand and the ring round its place lie.
struct Seen {
    Numbers lit;
    Numbers unclear;      // boxes partly changed: neither lit nor dark
    bool chipFaded = false;  // the chip in hand shows something other than itself
};

Seen Look(TableView& view, int player, std::optional<int> spot) {
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage& frame = view.Frame();
    const auto cursor = view.Layer(CursorLayer);
    QRegion skip;
    if (cursor && cursor->shown) skip += cursor->pixels;
    if (spot && *spot > 0) skip += Pixels(SpotRect(player, *spot)).adjusted(-4, -4, 4, 4);
    Seen seen;
    for (int n = 0; n <= 36; ++n) {
        const QRect box = Pixels(NumberBox(player, n));
        int changed = 0, looked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (skip.contains(QPoint(x, y))) continue;
                ++looked;
                changed += shown.pixel(x, y) != frame.pixel(x, y);
            }
        if (changed * 2 > looked) {
            seen.lit.insert(n);
        } else if (changed > 0) {
            seen.unclear.insert(n);
        }
    }
    if (cursor && cursor->shown) {
        const QPoint centre = cursor->pixels.center();
        seen.chipFaded = shown.pixel(centre) != frame.pixel(centre);
    }
    return seen;
}

Numbers Range(int from, int to, int step = 1) {
    Numbers numbers;
    for (int n = from; n <= to; n += step) numbers.insert(n);
    return numbers;
}

struct PointerCase {
    const char* what;
    int x, y;  // on player 1's layout; player 2's case is 420 pixels to the right
    Numbers lit;
    bool chipFaded;
};

const Numbers kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// The spot under the pointer's tip, where the chip in hand is centred.
const PointerCase kPointerCases[] = {
    {"straight 17, the middle of its box", 150, 270, {17}, false},
    {"straight 17, off its middle", 145, 265, {17}, false},
    {"zero", 150, 30, {0}, false},
    {"zero, its box's corner", 90, 10, {0}, false},
    {"split across 1-2", 130, 70, {1, 2}, false},
    {"split down 2-5", 150, 90, {2, 5}, false},
    {"street 34-36", 92, 510, {34, 35, 36}, false},
    {"corner 1-2-4-5", 130, 90, {1, 2, 4, 5}, false},
    {"six-line 1-6", 92, 90, Range(1, 6), false},
    {"2nd dozen, by its edge", 52, 300, Range(13, 24), false},
    {"1st dozen, where the street's chip place reaches into it", 85, 70, Range(1, 12), false},
    {"1st column, on its bottom edge", 110, 569, Range(1, 34, 3), false},
    {"LOW, its top", 30, 52, Range(1, 18), false},
    {"RED, anywhere in its box", 14, 250, kRed, false},
    {"split down 3-6, on the block's right edge", 208, 90, {3, 6}, false},
    {"beside the zero: the chip shows, a click does nothing", 50, 30, {}, true},
    {"just right of the layout", 212, 100, {}, true},
    {"just left of the layout", 3, 100, {}, true},
    {"just below the layout", 115, 575, {}, true},
    {"below the chip's zone", 115, 580, {}, false},
};

class PreviewBothPlayers : public ::testing::TestWithParam<int> {};

TEST_P(PreviewBothPlayers, ThePointerLightsWhatALeftReleaseThereWouldCover) {
    const int player = GetParam();
    const int shift = player == 2 ? kPlayer2OriginX : 0;
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    ASSERT_TRUE(rig.View().SceneBuilt());
    for (const PointerCase& c : kPointerCases) {
        SCOPED_TRACE(c.what);
        MovePointer(rig.View(), c.x + shift, c.y);
        const int spot = AimedSpot(player, c.x + shift, c.y);
        const Seen seen = Look(rig.View(), player, spot);
        EXPECT_EQ(seen.lit, c.lit);
        EXPECT_TRUE(seen.unclear.empty());
        EXPECT_EQ(seen.chipFaded, c.chipFaded);
        // Nothing lights up on the other player's layout.
        EXPECT_TRUE(Look(rig.View(), 3 - player, std::nullopt).lit.empty());
    }
}

TEST_P(PreviewBothPlayers, EverySpotLightsExactlyTheNumbersItCovers) {
    const int player = GetParam();
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    ASSERT_TRUE(rig.View().SceneBuilt());
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        SCOPED_TRACE(::testing::Message() << "spot " << spot);
        // The middle of the spot's chip place.
        const RectF cell = SpotRect(player, spot);
        const int x = int(cell.left) + 10;
        const int y = int(cell.top) + 10;
        ASSERT_EQ(AimedSpot(player, x, y), spot);
        MovePointer(rig.View(), x, y);
        const NumberSet covered = NumbersCovered(spot);
        Numbers expected;
        for (int n = 0; n <= 36; ++n)
            if (covered.test(std::size_t(n))) expected.insert(n);
        const Seen seen = Look(rig.View(), player, spot);
        EXPECT_EQ(seen.lit, expected);
        EXPECT_TRUE(seen.unclear.empty());
        EXPECT_FALSE(seen.chipFaded);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, PreviewBothPlayers, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "Player" + std::to_string(info.param); });

TEST(Preview, IsNoLayerAndChangesNothingTheHitTestOrAReleaseSees) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    TableView& view = rig.View();
    MovePointer(view, 92, 90);
    ASSERT_EQ(rig.window.Screen().Preview().Spot(), 9);
    EXPECT_EQ(view.LayerCount(), kLayerCount);
    EXPECT_EQ(view.Frame(), testing::ComposedAfresh(view)) << "the frame holds the scene's layers only";
    // The hit test finds the scene's layers under the lit boxes and the ring.
    EXPECT_EQ(view.LayerAt(81, 85), std::optional<int>(9));
    EXPECT_EQ(view.LayerAt(110, 70), std::optional<int>(3));
    EXPECT_EQ(view.LayerAt(150, 30), std::optional<int>(1));
    EXPECT_EQ(view.LayerAt(280, 310), std::optional<int>(FirstSelectorLayer));
    EXPECT_EQ(view.Layer(CursorLayer)->rect, CursorChipRect(92, 90));
}

TEST(Preview, HiddenDuringASpinAndBackWhenTheBallStops) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    MovePointer(rig.View(), 150, 270);
    ASSERT_EQ(rig.window.Screen().Preview().Spot(), StraightSpot[17]);
    rig.play->click();
    ASSERT_TRUE(rig.State().Spinning);
    EXPECT_EQ(rig.window.Screen().Preview().Spot(), 0);
    MovePointer(rig.View(), 150, 271);
    EXPECT_EQ(rig.window.Screen().Preview().Spot(), 0);
    EXPECT_TRUE(Look(rig.View(), 1, std::nullopt).lit.empty());
    EXPECT_FALSE(Look(rig.View(), 1, std::nullopt).chipFaded) << "no fade during a spin either";
    EXPECT_TRUE(rig.View().Layer(CursorLayer)->shown) << "the chip still follows the pointer";
    // Let the ball stop, tick by tick.
    rig.window.Timer().SetEnabled(false);
    while (rig.State().Spinning) rig.window.Input().Tick();
    EXPECT_EQ(rig.window.Screen().Preview().Spot(), StraightSpot[17]);
    // The result's own mark lies on its box until the next chip change; it is no part of the preview.
    const int result = rig.State().ResultNumber;
    Numbers lit = Look(rig.View(), 1, StraightSpot[17]).lit;
    if (result != 17) lit.erase(result);
    EXPECT_EQ(lit, Numbers{17}) << "result " << result;
}

TEST(Preview, LeavingTheTableHidesTheChipAndThePreview) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    TableView& view = rig.View();
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        const int x = player == 2 ? 512 : 92;
        MovePointer(view, x, 90);
        ASSERT_TRUE(view.Layer(CursorLayer)->shown);
        ASSERT_FALSE(Look(view, player, 9).lit.empty());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &leave);
        EXPECT_FALSE(view.Layer(CursorLayer)->shown);
        EXPECT_EQ(rig.window.Screen().Preview().Spot(), 0);
        const QRect layout(player == 2 ? kPlayer2OriginX : 0, 0, 220, TableView::kHeight);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.copy(layout), view.Frame().copy(layout)) << "nothing drawn over the layout";
        EXPECT_EQ(view.Layer(CursorLayer)->rect, CursorChipRect(x, 90)) << "the chip keeps its place";
        // Coming back shows both again.
        MovePointer(view, x, 90);
        EXPECT_TRUE(view.Layer(CursorLayer)->shown);
        EXPECT_EQ(Look(view, player, 9).lit, Range(1, 6));
    }
}

// Which selector the tray shows ringed: the one whose surroundings changed.
std::optional<int> RingedChip(TableView& view) {
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::optional<int> ringed;
    for (int chip = 1; chip <= 9; ++chip) {
        const QRect selector = view.Layer(FirstSelectorLayer + chip - 1)->pixels;
        // Just outside the selector's corners and sides, inside the gap to its neighbours.
        int changed = 0;
        for (QPoint p : {QPoint(selector.center().x(), selector.top() - 3), QPoint(selector.center().x(), selector.bottom() + 3),
                         QPoint(selector.left() - 3, selector.center().y()), QPoint(selector.right() + 3, selector.center().y())})
            changed += shown.pixel(p) != view.Frame().pixel(p);
        if (changed == 4) {
            EXPECT_FALSE(ringed.has_value()) << "two chips ringed";
            ringed = chip;
        }
    }
    return ringed;
}

TEST(ChipInHand, TheSelectedChipIsRingedFromTheStartAndAfterEverySelection) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    TableView& view = rig.View();
    EXPECT_EQ(RingedChip(view), std::optional<int>(1));
    for (int chip : {5, 9, 2, 7, 1}) {
        const QRect selector = view.Layer(FirstSelectorLayer + chip - 1)->pixels;
        // A right click selects as well as a left one.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(&view, button, Qt::NoModifier, selector.center() + QPoint(3, 0));
            ASSERT_EQ(rig.State().SelectedChip, chip);
            EXPECT_EQ(RingedChip(view), std::optional<int>(chip)) << "chip " << chip;
        }
    }
}

}  // namespace
}  // namespace tandora
