/*
 * Checks the PLAY button as a live widget: simulated key and mouse events go in, and the clicked
 * signal, the down state and the grabbed pixels are read back. The fixture first gives the button
 * the focus in a shown, active window, which the focus picture relies on. Pictures are compared
 * with one another, at rest against held and focused against unfocused, so the picture tests take
 * their reference before they change the button.
 */
#include "ui/widgets/play_button.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tandora {
namespace {

// A shown, active window holding the button, so that it can take the focus.
class PlayButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 60);
        button = new PlayButton(QStringLiteral("PLAY"), &window);
        button->setGeometry(5, 5, 70, 33);
        window.show();
        window.activateWindow();
        // Activation comes from the window system some time after the request, and a widget has
        // the focus only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
    }

    QImage Picture() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Brightness of the bevel's outer top-left and bottom-right pixels.
    std::pair<int, int> BevelEdges() {
        const QImage image = Picture();
        // For the 70 by 33 button these are pixels 1,1 and 68,31, one in from the corners.
        return {qGray(image.pixel(1, 1)), qGray(image.pixel(image.width() - 2, image.height() - 2))};
    }

    QWidget window;
    PlayButton* button = nullptr;
};

TEST_F(PlayButtonTest, SpaceEnterReturnAndAMouseClickEachClickOnce) {
    const std::pair<const char*, std::function<void()>> inputs[] = {
        {"Space", [&] { QTest::keyClick(button, Qt::Key_Space); }},
        {"Enter", [&] { QTest::keyClick(button, Qt::Key_Enter); }},
        {"Return", [&] { QTest::keyClick(button, Qt::Key_Return); }},
        {"mouse", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    for (const auto& [name, press] : inputs) {
        // A new spy for each input starts counting at 0, so one input's click cannot make up for
        // another's.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        press();
        EXPECT_EQ(clicked.count(), 1) << name;
    }
}

TEST_F(PlayButtonTest, AMouseReleaseAwayFromTheButtonDoesNotClick) {
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // 200,200 is outside the 70 by 33 button, but the release still goes to it, as it would after
    // a press that grabbed the mouse.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(PlayButtonTest, BevelIsRaisedAtRestAndSunkWhileHeld) {
    const QImage rest = Picture();
    const auto [restTopLeft, restBottomRight] = BevelEdges();
    EXPECT_GT(restTopLeft, restBottomRight) << "raised: lit from the top left";

    const std::pair<const char*, std::pair<std::function<void()>, std::function<void()>>> holds[] = {
        {"Space", {[&] { QTest::keyPress(button, Qt::Key_Space); }, [&] { QTest::keyRelease(button, Qt::Key_Space); }}},
        {"mouse",
         {[&] { QTest::mousePress(button, Qt::LeftButton); }, [&] { QTest::mouseRelease(button, Qt::LeftButton); }}},
    };
    for (const auto& [name, hold] : holds) {
        hold.first();
        EXPECT_TRUE(button->isDown()) << name;
        EXPECT_NE(Picture(), rest) << name;
        const auto [heldTopLeft, heldBottomRight] = BevelEdges();
        EXPECT_LT(heldTopLeft, heldBottomRight) << name << ": sunk";
        hold.second();
        EXPECT_FALSE(button->isDown()) << name;
        EXPECT_EQ(Picture(), rest) << name;
    }
}

TEST_F(PlayButtonTest, FocusShowsARectangleAndTabReachesIt) {
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
    const QImage focused = Picture();
    button->clearFocus();
    ASSERT_FALSE(button->hasFocus());
    const QImage unfocused = Picture();
    EXPECT_NE(focused, unfocused);

    // The mark lies inside the bevel, on the face just within it.
    const QRgb face = QColor(0x27, 0x39, 0x58).rgb();
    const int row = PlayButton::kBevel + 1;
    int marked = 0;
    for (int x = PlayButton::kBevel; x < button->width() - PlayButton::kBevel; ++x) {
        EXPECT_EQ(unfocused.pixel(x, row), face) << x;
        if (focused.pixel(x, row) != face) ++marked;
    }
    // Counting marked pixels instead of asking for a full line lets the mark have gaps; more than
    // 10 is enough.
    EXPECT_GT(marked, 10);
    for (int x = 0; x < button->width(); ++x) EXPECT_EQ(focused.pixel(x, 0), unfocused.pixel(x, 0)) << x;
}

}  // namespace
}  // namespace tandora
