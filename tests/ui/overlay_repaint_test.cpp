// What a screen shows after a change: the old picture with only the repainted
// region painted afresh. It must equal a fresh picture of the whole view, or
// something drawn over the table is left behind or cut off.
#include <QMouseEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "tests/support/window_rig.h"
#include "ui/overlays/chip_in_hand.h"
#include "ui/overlays/landing_preview.h"

namespace tandora {
namespace {

using testing::DeliverRepaint;
using testing::WindowRig;

// Gathers the regions of the paint events the view gets while recording.
class PaintedRegion final : public QObject {
public:
    // The widget is both the QObject parent and the watched object. Since Screen holds this as a
    // member, it must be destroyed before the view; its destructor then takes it off the parent's
    // child list, so the view does not try to delete it.
    explicit PaintedRegion(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    bool recording = false;
    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (recording && event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

struct Screen {
    explicit Screen(WindowRig& rig) : rig(rig), painted(rig.View()) {
        DeliverRepaint();
        shown = Fresh();
    }

    // One fixed pixel format lets two pictures be compared, and pixels copied between them, by
    // their raw values.
    QImage Fresh() { return rig.View().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    // Makes the change, lets the view repaint what it asks for, and lays the
    // repainted region over what the screen showed before.
    void After(const std::string& what, const std::function<void()>& change) {
        SCOPED_TRACE(what);
        painted.region = QRegion();
        painted.recording = true;
        change();
        DeliverRepaint();
        QCoreApplication::processEvents();
        // Recording must end before Fresh(): grab() paints the whole view through paint events of
        // its own, which would put every pixel in the region and hide anything stale.
        painted.recording = false;
        const QImage fresh = Fresh();
        // The loops below index both pictures with the same coordinates, so a size change ends
        // this step here.
        ASSERT_EQ(fresh.size(), shown.size());
        for (const QRect& r : painted.region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (shown.rect().contains(x, y)) shown.setPixel(x, y, fresh.pixel(x, y));
        long stale = 0;
        // Grows to the bounding box of the stale pixels, so one failure tells where they are:
        // pixels at 10,10 and 14,12 give 10,10 5x3.
        QRect where;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                    ++stale;
                    where |= QRect(x, y, 1, 1);
                }
        EXPECT_EQ(stale, 0) << "pixels left stale within " << where.x() << "," << where.y() << " "
                            << where.width() << "x" << where.height();
        // The next step starts from a correct picture, so one step's stale pixels are not reported
        // again by later ones.
        shown = fresh;
    }

    WindowRig& rig;
    PaintedRegion painted;
    QImage shown;
};

void Send(TableView& view, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    // The half puts the point in the middle of the pixel. Qt's buttons() holds the state after the
    // event, so a press lists its button as held, while a release or a move lists none.
    const QPointF at(x + 0.5, y + 0.5);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}
void Click(TableView& view, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Send(view, QEvent::MouseButtonPress, button, x, y);
    Send(view, QEvent::MouseButtonRelease, button, x, y);
}
void Move(TableView& view, int x, int y) { Send(view, QEvent::MouseMove, Qt::NoButton, x, y); }

class OverlayRepaint : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.Start()); }
    WindowRig rig{{.clock = true, .click = true}};
};

TEST_F(OverlayRepaint, TheTrayRingMovesWithTheChipInHandAndLeavesNothingBehind) {
    Screen screen(rig);
    TableView& view = rig.View();
    // Neighbours in this list differ, so the ring has to move at each step after the first.
    for (int chip : {6, 1, 2, 5, 9, 7, 3, 8, 4, 1}) {
        const QRect selector = view.Layer(SelectorLayer(chip))->pixels;
        screen.After("chip " + std::to_string(chip), [&] { Click(view, selector.center().x(), selector.center().y()); });
        // Without this a click that missed would change nothing, and the picture check would pass
        // for no reason.
        ASSERT_EQ(rig.window.Screen().HeldChip().Chip(), chip);
    }
}

TEST_F(OverlayRepaint, ThePreviewFollowsThePointerAndLeavesNothingBehind) {
    Screen screen(rig);
    TableView& view = rig.View();
    struct Step {
        const char* what;
        int x, y;
    };
    const Step steps[] = {{"straight 1", 110, 70},     {"split 1-2", 130, 70},   {"corner", 130, 90},
                          {"RED", 30, 250},            {"beside the zero", 50, 30}, {"zero", 150, 30},
                          {"3rd column", 190, 550},    {"player 2's LOW", 450, 90},  {"off the layouts", 240, 500},
                          {"player 2's 36", 610, 510}, {"just off player 2's layout", 632, 300}};
    // Steps build on one another: the preview drawn at one point must be gone once the pointer
    // reaches the next.
    for (const Step& step : steps) screen.After(step.what, [&] { Move(view, step.x, step.y); });
    screen.After("leaving", [&] {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &leave);
    });
}

TEST_F(OverlayRepaint, TheResultAndTheWinsComeAndGoLeavingNothingBehind) {
    Screen screen(rig);
    TableView& view = rig.View();
    for (int spot : {RedSpot, BlackSpot, ZeroSpot, StraightSpot[17]}) {
        const PicturePoint p = AimPointOf(1, spot);
        screen.After("a chip", [&] { Click(view, p.x, p.y); });
    }
    rig.random.Force(10, 25);
    auto spin = [&] {
        rig.window.Input().Play();
        // The ticks are driven by hand within one change, and the limit of 1000 turns a first spin
        // that never stops into a failed check below instead of a hang.
        for (int ticks = 0; rig.State().Spinning && ticks < 1000; ++ticks) rig.window.Input().Tick();
    };
    screen.After("the spin", spin);
    ASSERT_FALSE(rig.State().Spinning);
    const PicturePoint p = AimPointOf(2, StraightSpot[5]);
    screen.After("a chip after the spin", [&] { Click(view, p.x, p.y); });
    screen.After("another spin", spin);
    screen.After("PLAY", [&] { rig.window.Input().Play(); });
}

}  // namespace
}  // namespace tandora
