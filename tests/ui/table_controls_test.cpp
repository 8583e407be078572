// The controls beside the table, through the real window: the keys that spin
// and clear, the name boxes handing the focus back to PLAY, the clear-bets
// buttons and the BALANCE read-out that blinks when a chip is refused.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "segment_reader.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_rig.h"
#include "ui/look/object_names.h"

namespace tandora {
namespace {

using testing::ClickTable;
using testing::OnSpot;
using testing::SelectChip;
using testing::WindowRig;

// Ends a spin by force: the timer goes off and the flag is cleared directly, so the rest of the
// spin never runs. It does no harm when no spin is on, which the key tests rely on, as they call
// it after every case.
void StopSpin(WindowRig& rig) {
    rig.window.Timer().SetEnabled(false);
    rig.State().Spinning = false;
}

// --- the blink of a refused chip ----------------------------------------------

struct BlinkCase {
    const char* what;
    int player;
    std::int32_t balance;  // set before the click
    // An index into ChipValues, not an amount: chip 9 is worth 500, chip 7 is worth 100 and chip 1
    // is worth 1.
    int chip;
    bool refused;
};

// The cases sit on both sides of the limit: a chip of 100 is refused on a balance of 99 but
// accepted on exactly 100, which leaves 0.
TEST(RefusedChip, ThePlayersBalanceBlinksAndNothingElse) {
    const BlinkCase cases[] = {
        {"player 1, 500 on 400", 1, 400, 9, true},
        {"player 2, 100 on 99", 2, 99, 7, true},
        {"player 1, below zero, chip of 1", 1, -5, 1, true},
        {"player 1, 100 on exactly 100", 1, 100, 7, false},
        {"player 2, 1 on 1000", 2, 1000, 1, false},
    };
    for (const BlinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRig rig{{.clock = true, .click = true}};
        rig.Activate();
        ASSERT_TRUE(SelectChip(rig, c.chip));
        // The read-out and the account are set separately and must agree, because the last text
        // check compares the display with the account.
        rig.window.Readouts().ShowBalance(c.player, c.balance);
        rig.State().Account(c.player).Balance = c.balance;
        // Taken after the balance is changed, so any difference found later comes from the click
        // alone.
        const GameState before = rig.State();
        const QPoint at = OnSpot(c.player, 40);
        ClickTable(rig.View(), at.x(), at.y());
        // This works in both directions: a refused chip must leave the state equal, and an
        // accepted one must make it differ.
        EXPECT_EQ(rig.State() == before, c.refused) << "a refused chip changes nothing";
        // Swaps the players: 3 - 1 is 2 and 3 - 2 is 1.
        const int other = 3 - c.player;
        EXPECT_FALSE(rig.balance[other]->BlinkedOff());
        // Watches for 1300 ms, longer than the 1200 ms by which the digits must be lit again, so a
        // blink that runs on too long is still seen.
        const test::BlinkSeen seen = test::WatchBlink(*rig.balance[c.player], 1300);
        if (c.refused) {
            EXPECT_GE(seen.darkPhases, 2);
            EXPECT_LE(seen.darkPhases, 3);
            EXPECT_GE(seen.lastLitAgainMs, 0);
            EXPECT_LE(seen.lastLitAgainMs, 1200) << "blinks within about a second";
        } else {
            EXPECT_EQ(seen.darkPhases, 0);
        }
        // Whether it blinked or not, the read-out must end on the account's balance: 400 after the
        // refused 500, 999 after a chip of 1 on 1000.
        EXPECT_EQ(seen.end.text, test::ExpectedText(rig.State().Account(c.player).Balance, 6, -999999, 999999));
        EXPECT_TRUE(rig.messages.empty()) << "no box";
    }
}

// --- clear my bets -----------------------------------------------------------

struct Placed {
    int player, spot, chip;
};
// Both players have a chip on spot 1, so a clear that went by spot and forgot the player would
// show. No player uses a spot twice, so each stake is the value of one chip.
const std::vector<Placed> kTable = {
    {1, 1, 9}, {1, 59, 7}, {1, 149, 2}, {1, 17, 1}, {2, 1, 8}, {2, 85, 6}, {2, 151, 3},
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, and
// the calling test carries on.
void PutDown(WindowRig& rig) {
    for (const Placed& p : kTable) {
        ASSERT_TRUE(SelectChip(rig, p.chip));
        const QPoint at = OnSpot(p.player, p.spot);
        ClickTable(rig.View(), at.x(), at.y());
        // Proves the chip was really accepted; the clearing tests would mean little with bets that
        // never reached the table.
        ASSERT_EQ(rig.State().Stake(p.player, p.spot), ChipValues[std::size_t(p.chip)]);
    }
}

enum class Way { Button, Key };

// Runs all four pairs of way and player, each in a new window with the full set of bets, so no
// pair sees what another cleared.
TEST(ClearBetsControls, ButtonOrKeyReturnsExactlyThePlayersStakesInOneRepaint) {
    for (Way way : {Way::Button, Way::Key})
        for (int player : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << (way == Way::Button ? "button" : "key") << ", player " << player);
            WindowRig rig{{.clock = true, .click = true}};
            rig.Activate();
            PutDown(rig);
            const GameState before = rig.State();
            const int repaints = rig.View().RepaintRequests();
            if (way == Way::Button) {
                auto* button = rig.window.findChild<QPushButton*>(QLatin1String(names::Player(player).clearButton));
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Q clears for player 1 and P for player 2. The key goes to PLAY because a focused
                // name box would take it as text.
                QTest::keyClick(rig.play, player == 1 ? Qt::Key_Q : Qt::Key_P);
            }
            const int other = 3 - player;
            const auto mine = rig.State().Account(player);
            const auto mineBefore = before.Account(player);
            EXPECT_EQ(mine.TotalStake, 0);
            // The balance already has the stakes taken off, so the two add up to what the player
            // had before betting: 990 left and 10 staked gives 1000.
            EXPECT_EQ(mine.Balance, mineBefore.Balance + mineBefore.TotalStake) << "every stake back";
            EXPECT_EQ(rig.State().Account(other).Balance, before.Account(other).Balance);
            EXPECT_EQ(rig.State().Account(other).TotalStake, before.Account(other).TotalStake);
            // Goes through every spot, not just those with bets, so a chip shown or removed in the
            // wrong place is found too.
            for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
                // Each player has a separate layer for the same spot. On spot 1 the clearing
                // player's layer must hide while the other's stays shown.
                const auto layer = std::size_t(LayerOfSpot(player, spot));
                const auto otherLayer = std::size_t(LayerOfSpot(other, spot));
                EXPECT_EQ(rig.State().Stake(player, spot), 0) << spot;
                EXPECT_FALSE(rig.View().Layer(int(layer))->shown) << spot;
                EXPECT_EQ(rig.State().Stake(other, spot), before.Stake(other, spot)) << spot;
                EXPECT_EQ(rig.View().Layer(int(otherLayer))->shown, before.Stake(other, spot) != 0) << spot;
            }
            // Player 1 clears four stakes and player 2 three, yet the view may be asked to repaint
            // only once, so the changes have to be gathered first.
            EXPECT_EQ(rig.View().RepaintRequests() - repaints, 1) << "one scene batch";
            EXPECT_EQ(test::ReadSegments(*rig.bet[player]).text, test::ExpectedText(0, 5, 0, 99999));
            EXPECT_EQ(test::ReadSegments(*rig.balance[player]).text,
                      test::ExpectedText(mine.Balance, 6, -999999, 999999));
        }
}

TEST(ClearBetsControls, NothingHappensDuringASpin) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    PutDown(rig);
    rig.play->click();
    ASSERT_TRUE(rig.State().Spinning);
    // Stops the ticks but leaves Spinning set: the controls still see a spin, while the state
    // stands still for the comparison below.
    rig.window.Timer().SetEnabled(false);
    const GameState before = rig.State();
    const int repaints = rig.View().RepaintRequests();
    for (int player : {1, 2}) {
        auto* button = rig.window.findChild<QPushButton*>(QLatin1String(names::Player(player).clearButton));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled()) << "the button says so";
        // A disabled button passes on no clicks, so the call behind it is made directly, to show
        // that it refuses by itself as well.
        rig.window.Input().ClearBets(player);
        QTest::keyClick(rig.play, player == 1 ? Qt::Key_Q : Qt::Key_P);
    }
    // Compared once after both players have tried, so a change made by either of them fails here.
    EXPECT_EQ(rig.State(), before);
    EXPECT_EQ(rig.View().RepaintRequests(), repaints);
    StopSpin(rig);
}

// --- keys --------------------------------------------------------------------

enum class Target { Play, NameBox1, NameBox2, Window };

struct KeyCase {
    const char* what;
    Target target;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool spins;
    // Checked only when true; a false here does not claim that the focus stayed where it was.
    bool playGetsFocus;  // the focus moves to PLAY
};

// A held Return in a name box still hands the focus to PLAY but must not spin, so the two flags
// are independent.
const KeyCase kKeyCases[] = {
    {"Space on PLAY", Target::Play, Qt::Key_Space, Qt::NoModifier, false, true, false},
    {"Return on PLAY", Target::Play, Qt::Key_Return, Qt::NoModifier, false, true, false},
    {"keypad Enter on PLAY", Target::Play, Qt::Key_Enter, Qt::KeypadModifier, false, true, false},
    {"Space with nothing focused", Target::Window, Qt::Key_Space, Qt::NoModifier, false, true, false},
    {"Return with nothing focused", Target::Window, Qt::Key_Return, Qt::NoModifier, false, true, false},
    {"Space held on PLAY", Target::Play, Qt::Key_Space, Qt::NoModifier, true, false, false},
    {"Return held with nothing focused", Target::Window, Qt::Key_Return, Qt::NoModifier, true, false, false},
    {"Space typed into a name", Target::NameBox1, Qt::Key_Space, Qt::NoModifier, false, false, false},
    {"Return ends a name", Target::NameBox1, Qt::Key_Return, Qt::NoModifier, false, false, true},
    {"keypad Enter ends a name", Target::NameBox2, Qt::Key_Enter, Qt::KeypadModifier, false, false, true},
    {"Escape ends a name", Target::NameBox2, Qt::Key_Escape, Qt::NoModifier, false, false, true},
    {"Return held in a name", Target::NameBox1, Qt::Key_Return, Qt::NoModifier, true, false, true},
};

// A key event built by hand carries only the text it is given, and a line edit inserts that text,
// so without this a typed space would be lost.
QString TextOf(int key) {
    switch (key) {
        case Qt::Key_Space: return QStringLiteral(" ");
        case Qt::Key_Return: return QStringLiteral("\r");
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Escape: return QString(QChar(0x1B));
        default: return QString();
    }
}

TEST(Keys, SpinFromAnywhereButAnEditedNameAndNeverOnARepeat) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        WindowRig rig{{.clock = true, .click = true}};
        rig.Activate();
        QWidget* target = &rig.window;
        if (c.target == Target::Play) target = rig.play;
        if (c.target == Target::NameBox1) target = rig.edit[1];
        if (c.target == Target::NameBox2) target = rig.edit[2];
        // Takes the focus to the window first, so the cases with nothing focused don't start with
        // it on a child widget.
        rig.window.setFocus();
        target->setFocus();
        const QString nameBefore = rig.edit[1]->text();

        // sendEvent delivers at once, so no event loop has to run before the checks. Both press
        // and release are sent first, so it doesn't matter which of them starts the spin.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, TextOf(c.key), c.autoRepeat);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, TextOf(c.key), c.autoRepeat);
        QCoreApplication::sendEvent(target, &release);

        EXPECT_EQ(rig.State().Spinning, c.spins);
        if (c.playGetsFocus) {
            EXPECT_EQ(rig.window.focusWidget(), rig.play);
        }
        // Only this case may change the first name; in all others, Return and Escape included, it
        // must stay as it was.
        if (c.target == Target::NameBox1 && c.key == Qt::Key_Space) {
            EXPECT_EQ(rig.edit[1]->text(), nameBefore + QStringLiteral(" ")) << "the space is typed";
        } else {
            EXPECT_EQ(rig.edit[1]->text(), nameBefore);
        }
        StopSpin(rig);
    }
}

void SendKey(QWidget* target, QEvent::Type type, int key, bool autoRepeat) {
    QKeyEvent event(type, key, Qt::NoModifier, TextOf(key), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

// The flag is sampled before each of the five repeats and once after the final release, and
// exactly one of these six samples may find a spin.
TEST(Keys, OneFreshPressSpinsOnceHoweverLongTheKeyIsHeld) {
    for (const bool onPlay : {true, false}) {
        SCOPED_TRACE(onPlay ? "PLAY focused" : "nothing focused");
        WindowRig rig{{.clock = true, .click = true}};
        rig.Activate();
        QWidget* target = onPlay ? static_cast<QWidget*>(rig.play) : &rig.window;
        target->setFocus();
        int spins = 0;
        // Held: a fresh press, then the repeats the keyboard sends, then the release.
        SendKey(target, QEvent::KeyPress, Qt::Key_Space, false);
        if (onPlay) {
            EXPECT_TRUE(rig.play->isDown()) << "PLAY looks pressed while Space is held";
        }
        for (int i = 0; i < 5; ++i) {
            // Adds 1 if the previous events started a spin. The flag is then cleared, so the same
            // spin is not counted twice.
            spins += rig.State().Spinning;
            rig.window.Timer().SetEnabled(false);
            rig.State().Spinning = false;  // whatever started, stopped: a second start would show
            // Qt reports a held key as pairs of release and press, both marked as repeats, so a
            // button acting on any release would spin again here.
            SendKey(target, QEvent::KeyRelease, Qt::Key_Space, true);
            SendKey(target, QEvent::KeyPress, Qt::Key_Space, true);
        }
        SendKey(target, QEvent::KeyRelease, Qt::Key_Space, false);
        // Catches a spin started by the last repeat or by the real release, which the loop has no
        // further turn to count.
        spins += rig.State().Spinning;
        EXPECT_EQ(spins, 1) << "one spin for the one fresh press";
        StopSpin(rig);
    }
}

// Both clear keys go into one box with bets on the table; had either acted as a shortcut, the
// stakes would be gone and the states would differ.
TEST(Keys, ClearKeysTypeIntoANameBox) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    PutDown(rig);
    const GameState before = rig.State();
    rig.edit[2]->setFocus();
    rig.edit[2]->clear();
    QTest::keyClicks(rig.edit[2], QStringLiteral("qp"));
    EXPECT_EQ(rig.edit[2]->text(), QStringLiteral("qp"));
    EXPECT_EQ(rig.State(), before);
}

// --- one release, one handling -------------------------------------------------

// However a release reaches the window (the mouse over the view, the view's
// signal, a direct call), the pointer rules run once: one chip down, one
// repaint asked for, the read-outs and the chip in hand as one release leaves them.
TEST(OneRelease, ReachesThePointerRulesOnceWhateverWayItCame) {
    // Plain function pointers are enough, as the lambdas capture nothing and get the rig and the
    // point as arguments.
    const struct {
        const char* way;
        void (*release)(WindowRig& rig, QPoint at);
    } ways[] = {
        {"the mouse", [](WindowRig& rig, QPoint at) { ClickTable(rig.View(), at.x(), at.y()); }},
        {"the view's signal",
         [](WindowRig& rig, QPoint at) {
             // The layer under the pointer is looked up here because the signal carries it along
             // with the position.
             emit rig.View().MouseReleased(Qt::LeftButton, at.x(), at.y(), rig.View().PointerLayerAt(at.x(), at.y()));
         }},
        {"a direct call",
         [](WindowRig& rig, QPoint at) {
             rig.window.Input().MouseReleased(Qt::LeftButton, at.x(), at.y(), rig.View().PointerLayerAt(at.x(), at.y()));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        WindowRig rig{{.clock = true, .click = true}};
        rig.Activate();
        ASSERT_TRUE(SelectChip(rig, 4));
        const int spot = StraightSpot[17];
        const int repaintsBefore = rig.View().RepaintRequests();
        way.release(rig, OnSpot(2, spot));
        EXPECT_EQ(rig.View().RepaintRequests() - repaintsBefore, 1);
        // Chip 4 is worth 10 and the balance starts at 1000. A release handled twice would leave a
        // stake of 20 and a balance of 980 instead of 10 and 990.
        EXPECT_EQ(rig.State().Stake(2, spot), 10);
        EXPECT_EQ(rig.bet[2]->Value(), 10);
        EXPECT_EQ(rig.balance[2]->Value(), 990);
        EXPECT_EQ(rig.balance[1]->Value(), 1000);
    }
}

}  // namespace
}  // namespace tandora
