// Undo and redo of the chip changes and the spin speed, through the real
// window: the keys and buttons, the money and read-outs after each step, a
// spin ending the history, the speed kept in the settings, and a spin
// finished at once ending where the timer would have ended it.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/bet_layout.h"
#include "model/game_state.h"
#include "model/spin_speed.h"
#include "segment_reader.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_rig.h"
#include "ui/app/window_keys.h"
#include "ui/look/object_names.h"
#include "ui/look/settings_file.h"
#include "ui/panels/table_controls.h"
#include "tests/support/layer_stakes.h"

namespace tandora {
namespace {

using testing::ClickTable;
using testing::OnSpot;
using testing::SelectChip;
using testing::WindowRig;

// What a chip change moves: the stakes and each player's money.
struct Money {
    std::vector<std::int32_t> stakes;
    std::int64_t balance1, balance2, total1, total2;
    bool operator==(const Money&) const = default;
};

Money MoneyOf(const GameState& state) {
    const testing::LayerStakes stakes = testing::StakesByLayer(state);
    return {std::vector<std::int32_t>(stakes.begin(), stakes.end()), state.Account(1).Balance,
            state.Account(2).Balance, state.Account(1).TotalStake, state.Account(2).TotalStake};
}

enum class Way { CtrlZ, UndoButton, CtrlShiftZ, CtrlY, RedoButton };

void Step(WindowRig& rig, Way way) {
    TableControls& controls = rig.window.Controls();
    switch (way) {
        case Way::CtrlZ: QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier); break;
        case Way::UndoButton: QTest::mouseClick(&controls.Undo(), Qt::LeftButton); break;
        case Way::CtrlShiftZ: QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
        case Way::CtrlY: QTest::keyClick(&rig.window, Qt::Key_Y, Qt::ControlModifier); break;
        case Way::RedoButton: QTest::mouseClick(&controls.Redo(), Qt::LeftButton); break;
    }
}

TEST(UndoRedo, BothPlayersChipsComeOffAndBackWithExactMoneyOneBatchEach) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    TableControls& controls = rig.window.Controls();
    EXPECT_FALSE(controls.Undo().isEnabled());
    EXPECT_FALSE(controls.Redo().isEnabled());

    // Each change from the mouse or a clear key, and the money after it.
    std::vector<Money> after{MoneyOf(rig.State())};
    const auto put = [&](int player, int spot, int chip, Qt::MouseButton button) {
        ASSERT_TRUE(SelectChip(rig, chip));
        const QPoint at = OnSpot(player, spot);
        ClickTable(rig.View(), at.x(), at.y(), button);
        after.push_back(MoneyOf(rig.State()));
    };
    put(1, 1, 9, Qt::LeftButton);    // 500 on player 1's spot 1
    put(2, 85, 6, Qt::LeftButton);   // 50 for player 2
    put(1, 1, 7, Qt::LeftButton);    // replaced by a 100
    put(2, 85, 1, Qt::RightButton);  // taken off
    put(2, 40, 8, Qt::LeftButton);   // 200 for player 2
    QTest::keyClick(&rig.window, Qt::Key_Q);  // player 1 clears
    after.push_back(MoneyOf(rig.State()));
    ASSERT_EQ(after.size(), 7u);
    for (std::size_t i = 1; i < after.size(); ++i) ASSERT_NE(after[i], after[i - 1]) << i;
    EXPECT_TRUE(controls.Undo().isEnabled());

    const Way undos[] = {Way::CtrlZ, Way::UndoButton};
    for (std::size_t i = after.size() - 1; i > 0; --i) {
        const int repaints = rig.View().RepaintRequests();
        Step(rig, undos[i % 2]);
        EXPECT_EQ(MoneyOf(rig.State()), after[i - 1]) << "undo to " << i - 1;
        EXPECT_EQ(rig.View().RepaintRequests() - repaints, 1) << "one scene batch";
        for (int player : {1, 2})
            EXPECT_EQ(test::ReadSegments(*rig.balance[player]).text,
                      test::ExpectedText(rig.State().Account(player).Balance, 6, -999999, 999999));
    }
    EXPECT_FALSE(controls.Undo().isEnabled());
    EXPECT_TRUE(controls.Redo().isEnabled());
    Step(rig, Way::CtrlZ);
    EXPECT_EQ(MoneyOf(rig.State()), after[0]) << "nothing more to undo";

    const Way redos[] = {Way::CtrlShiftZ, Way::CtrlY, Way::RedoButton};
    for (std::size_t i = 1; i < after.size(); ++i) {
        Step(rig, redos[i % 3]);
        EXPECT_EQ(MoneyOf(rig.State()), after[i]) << "redo to " << i;
    }
    EXPECT_FALSE(controls.Redo().isEnabled());
    // The replaced chip's layer shows the chip of the spot again.
    for (int layer = 1; layer < testing::kSpotLayerEnd; ++layer) {
        if (layer < FirstSelectorLayer || layer > LastSelectorLayer + 1) {
            EXPECT_EQ(rig.View().Layer(layer).has_value() && rig.View().Layer(layer)->shown,
                      testing::StakeOnLayer(rig.State(), layer) != 0)
                << layer;
        }
    }
}

TEST(UndoRedo, ASpinEndsTheHistoryAndNothingIsUndoneDuringIt) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    ASSERT_TRUE(SelectChip(rig, 7));
    const QPoint at = OnSpot(1, 20);
    ClickTable(rig.View(), at.x(), at.y());
    const Money placed = MoneyOf(rig.State());
    rig.window.Input().Play();
    ASSERT_TRUE(rig.State().Spinning);
    EXPECT_FALSE(rig.window.Controls().Undo().isEnabled());
    rig.window.Input().Undo();
    EXPECT_EQ(MoneyOf(rig.State()).stakes, placed.stakes) << "no undo during the spin";
    rig.window.Input().FinishSpin();
    ASSERT_FALSE(rig.State().Spinning);
    const Money settled = MoneyOf(rig.State());
    EXPECT_FALSE(rig.window.Controls().Undo().isEnabled());
    Step(rig, Way::CtrlZ);
    EXPECT_EQ(MoneyOf(rig.State()), settled) << "the chip of before the spin stays";
}

// Each player's own UNDO and REDO (buttons and keys) beside the shared pair:
// after every step, every one of the six buttons is lit exactly when it can
// do something, and a chip put from a key after an undo puts its player's
// REDO and the shared one out at once.
struct Lit {
    bool undo, redo, undo1, redo1, undo2, redo2;
    bool operator==(const Lit&) const = default;
};

Lit LitOf(WindowRig& rig) {
    const auto on = [&](const char* name) { return rig.window.findChild<QPushButton*>(QLatin1String(name))->isEnabled(); };
    TableControls& controls = rig.window.Controls();
    return {controls.Undo().isEnabled(), controls.Redo().isEnabled(), on(names::PlayerUndo(1)),
            on(names::PlayerRedo(1)),    on(names::PlayerUndo(2)),    on(names::PlayerRedo(2))};
}

void PressKey(WindowRig& rig, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(rig.play, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(rig.play, &release);
}

TEST(UndoRedo, EachPlayersOwnUndoAndRedoWithTheButtonsLitAtOnce) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    rig.play->setFocus();
    const auto button = [&](const char* name) { return rig.window.findChild<QPushButton*>(QLatin1String(name)); };
    for (const char* name : {names::PlayerUndo(1), names::PlayerRedo(1), names::PlayerUndo(2), names::PlayerRedo(2)})
        ASSERT_NE(button(name), nullptr) << name;
    EXPECT_EQ(LitOf(rig), (Lit{false, false, false, false, false, false}));
    // Each button's tip names its player's key, read from the cursors' table.
    EXPECT_TRUE(button(names::PlayerUndo(1))->toolTip().endsWith(QStringLiteral("(key Z)")));
    EXPECT_TRUE(button(names::PlayerRedo(1))->toolTip().endsWith(QStringLiteral("(key X)")));
    EXPECT_TRUE(button(names::PlayerUndo(2))->toolTip().endsWith(QStringLiteral("(key U)")));
    EXPECT_TRUE(button(names::PlayerRedo(2))->toolTip().endsWith(QStringLiteral("(key J)")));

    // Player 1 puts a 1 from the keyboard, player 2 a 1 with the laptop's K.
    PressKey(rig, Qt::Key_E);
    PressKey(rig, Qt::Key_K);
    EXPECT_EQ(LitOf(rig), (Lit{true, false, true, false, true, false}));

    // Player 1's Z takes back player 1's chip, though player 2's is later.
    PressKey(rig, Qt::Key_Z);
    EXPECT_EQ(rig.State().Account(1).TotalStake, 0);
    EXPECT_EQ(rig.State().Account(1).Balance, 1000);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 1);
    EXPECT_EQ(LitOf(rig), (Lit{true, true, false, true, true, false}));

    // The bug: a chip from the keyboard after an undo left REDO lit, and
    // REDO then did nothing. Now the player's and the shared REDO go out.
    PressKey(rig, Qt::Key_D);
    PressKey(rig, Qt::Key_E);
    EXPECT_EQ(LitOf(rig), (Lit{true, false, true, false, true, false}));
    const Money keyed = MoneyOf(rig.State());
    QTest::keyClick(&rig.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(MoneyOf(rig.State()), keyed) << "nothing to redo";

    // Player 2's own button and key: U and UNDO take back player 2's chip
    // only (player 1's is later), J makes it again.
    QTest::mouseClick(button(names::PlayerUndo(2)), Qt::LeftButton);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 0);
    EXPECT_EQ(rig.State().Account(1).TotalStake, 1);
    EXPECT_EQ(LitOf(rig), (Lit{true, true, true, false, false, true}));
    PressKey(rig, Qt::Key_J);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 1);
    EXPECT_EQ(LitOf(rig), (Lit{true, false, true, false, true, false}));
    PressKey(rig, Qt::Key_U);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 0);

    // A mouse chip of player 1 leaves player 2's redo; X (player 1's redo) has nothing.
    ASSERT_TRUE(SelectChip(rig, 5));
    const QPoint at = OnSpot(1, 40);
    ClickTable(rig.View(), at.x(), at.y());
    EXPECT_EQ(LitOf(rig), (Lit{true, true, true, false, false, true}));
    PressKey(rig, Qt::Key_X);
    EXPECT_EQ(rig.State().Account(1).TotalStake, 21);
    QTest::mouseClick(button(names::PlayerRedo(2)), Qt::LeftButton);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 1);

    // Ctrl+Z takes the latest of either: player 2's redone chip, then player 1's 20.
    QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 0);
    QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.State().Account(1).TotalStake, 1);
    // The player's own redo of player 1 and the shared one bring back both.
    QTest::mouseClick(button(names::PlayerRedo(1)), Qt::LeftButton);
    QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rig.State().Account(1).TotalStake, 21);
    EXPECT_EQ(rig.State().Account(1).Balance, 979);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 1);
    EXPECT_EQ(rig.State().Account(2).Balance, 999);
    for (int player : {1, 2})
        EXPECT_EQ(test::ReadSegments(*rig.balance[player]).text,
                  test::ExpectedText(rig.State().Account(player).Balance, 6, -999999, 999999));
}

// --- spin speed -----------------------------------------------------------------

TEST(SpinSpeedControl, KeyAndButtonGoRoundAndTheSpeedIsKept) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        WindowRig rig{{.clock = true, .click = true, .settingsFile = file}};
        ASSERT_TRUE(rig.StartActive());
        QPushButton& button = rig.window.Controls().Speed();
        EXPECT_EQ(rig.window.PacedTimer().Speed(), SpinSpeed::Normal) << "normal by default";
        EXPECT_EQ(button.text(), QStringLiteral("NORMAL"));
        QTest::keyClick(&rig.window, WindowKeys::kSpeedKey);
        EXPECT_EQ(rig.window.PacedTimer().Speed(), SpinSpeed::Fast);
        EXPECT_EQ(button.text(), QStringLiteral("FAST"));
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(rig.window.PacedTimer().Speed(), SpinSpeed::Fastest);
        EXPECT_EQ(button.text(), QStringLiteral("FASTEST"));
        EXPECT_EQ(SettingsFile(file).Value(settings_key::kSpinSpeed), QStringLiteral("fastest"));
        // Typed into a name box, T is a letter.
        rig.edit[1]->setFocus();
        QTest::keyClick(rig.edit[1], WindowKeys::kSpeedKey);
        EXPECT_EQ(rig.window.PacedTimer().Speed(), SpinSpeed::Fastest);
    }
    WindowRig again{{.clock = true, .click = true, .settingsFile = file}};
    EXPECT_EQ(again.window.PacedTimer().Speed(), SpinSpeed::Fastest);
    EXPECT_EQ(again.window.Controls().Speed().text(), QStringLiteral("FASTEST"));
}

// How a spin is run to its end.
enum class Pace { Normal, Fast, Fastest, FinishedAtOnce };

struct SpinEnd {
    int ball;
    std::int32_t number;
    std::int64_t balance1, balance2, win1, win2;
    long clicks;
    bool operator==(const SpinEnd&) const = default;
};

SpinEnd SpinWith(Pace run) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    rig.random.Force(10, 25);
    rig.Activate();
    for (auto [player, spot, chip] : {std::tuple{1, 20, 7}, std::tuple{1, 150, 6}, std::tuple{2, 3, 9}}) {
        EXPECT_TRUE(SelectChip(rig, chip));
        const QPoint at = OnSpot(player, spot);
        ClickTable(rig.View(), at.x(), at.y());
    }
    const SpinSpeed speeds[] = {SpinSpeed::Normal, SpinSpeed::Fast, SpinSpeed::Fastest, SpinSpeed::Normal};
    rig.window.Speed().Set(speeds[int(run)]);
    rig.window.Input().Play();
    EXPECT_TRUE(rig.State().Spinning);
    if (run == Pace::FinishedAtOnce) {
        // A few ticks on the timer, then the second press.
        while (rig.click.clicks < 5) QTest::qWait(5);
        const int repaints = rig.View().RepaintRequests();
        const long clicks = rig.click.clicks;
        QTest::keyClick(&rig.window, Qt::Key_Space);
        EXPECT_FALSE(rig.State().Spinning) << "finished at once";
        EXPECT_EQ(rig.click.clicks, clicks) << "silently";
        EXPECT_EQ(rig.View().RepaintRequests() - repaints, 1) << "one scene batch";
    } else {
        QElapsedTimer waited;
        waited.start();
        while (rig.State().Spinning && !waited.hasExpired(60000)) QTest::qWait(5);
    }
    const GameState& s = rig.State();
    return {int(std::lround(s.BallPosition)), s.ResultNumber, s.Account(1).Balance, s.Account(2).Balance,
            s.Account(1).Win, s.Account(2).Win, rig.click.clicks};
}

TEST(SpinSpeedControl, EverySpeedAndAFinishedSpinEndOnTheSamePocketAndMoney) {
    const SpinEnd normal = SpinWith(Pace::Normal);
    EXPECT_GT(normal.clicks, 50);
    for (Pace run : {Pace::Fast, Pace::Fastest}) {
        SCOPED_TRACE(int(run));
        EXPECT_EQ(SpinWith(run), normal);
    }
    SpinEnd finished = SpinWith(Pace::FinishedAtOnce);
    EXPECT_LT(finished.clicks, normal.clicks);
    finished.clicks = normal.clicks;
    EXPECT_EQ(finished, normal);
}

TEST(SpinSpeedControl, TheTimerWaitsThePacedIntervalAndTheGameKeepsItsOwn) {
    WindowRig rig{{.random = true, .clock = true, .click = true}};
    rig.random.Force(29, 25);
    rig.Activate();
    for (SpinSpeed speed : kSpinSpeeds) {
        rig.window.Speed().Set(speed);
        rig.window.Input().Play();
        ASSERT_TRUE(rig.State().Spinning);
        EXPECT_EQ(rig.window.PacedTimer().Interval(), 29u) << "the game's interval";
        EXPECT_EQ(rig.window.Timer().Interval(), PacedInterval(29, speed)) << "the clock's wait";
        rig.window.Input().FinishSpin();
        ASSERT_FALSE(rig.State().Spinning);
    }
}

}  // namespace
}  // namespace tandora
