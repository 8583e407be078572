// What a screen reader is told of the window, in process: every control's
// name, the read-outs' values, the table's spoken parts (the spot under each
// keyboard cursor, the chip in hand, the result). The offscreen platform has
// no accessibility bridge, so Qt hands the events to no one here; the AT-SPI
// test (tests/accessibility) hears them.
#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/money.h"

#include "tests/support/window_rig.h"
#include "ui/look/object_names.h"
#include "ui/table/table_speech.h"

namespace tandora {
namespace {

using testing::WindowRig;

// Fixture that builds a fresh window for each test and reads it through the accessibility
// interfaces Qt keeps for its widgets. Qt owns those interfaces, so a test holds the pointers but
// must not delete them.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Activate();
        rig.play->setFocus();
    }

    // Gives null when the window has no widget of that name, so callers assert on the result
    // before using it.
    QAccessibleInterface* Of(const char* objectName) {
        QWidget* widget = rig.Find<QWidget>(objectName);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    QString NameOf(const char* objectName) {
        QAccessibleInterface* a = Of(objectName);
        return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    // The part's enumerator is passed straight to child() as an index, so the order of
    // TableSpeech::Part has to match the order of the table's accessible children.
    QAccessibleInterface* TablePart(TableSpeech::Part part) {
        QAccessibleInterface* table = Of(names::kTableView);
        return table ? table->child(part) : nullptr;
    }
    // sendEvent delivers before it returns and does not take ownership, so the events can live on
    // the stack and a test can check the outcome on its next line. With no modifier, a digit
    // counts as the row's key, which is player 1's, not the keypad's.
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.play, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.play, &release);
    }

    WindowRig rig{{.random = true, .clock = true, .click = true}};
};

struct NameCase {
    const char* objectName;
    const char* name;
    const char* value;  // null: no value
};

// Expects the state of a new window: nothing staked and 1000 on each balance. A row with a value
// is checked twice, as spoken text and as a number, so "1000" must also be 1000 in the value
// interface.
TEST_F(Accessibility, EveryControlHasANameAndTheReadOutsTheirValues) {
    const NameCase cases[] = {
        {names::kPlayButton, "PLAY", nullptr},
        {names::kNewGameButton, "NEW GAME", nullptr},
        {names::kSpeakerButton, "Sounds", nullptr},
        {names::kResultNumber, "Result", "0"},
        {names::kTableView, "Table", nullptr},
        {names::kNumberStrip, "Last numbers", nullptr},
        {names::kPlayer1.nameEdit, "Name of player 1", nullptr},
        {names::kPlayer1.stakeReadout, "BET of Player 1", "0"},
        {names::kPlayer1.winReadout, "WIN of Player 1", "0"},
        {names::kPlayer1.balanceReadout, "BALANCE of Player 1", "1000"},
        {names::kPlayer1.clearButton, "CLEAR BETS of Player 1", nullptr},
        {names::kPlayer2.nameEdit, "Name of player 2", nullptr},
        {names::kPlayer2.stakeReadout, "BET of Player 2", "0"},
        {names::kPlayer2.balanceReadout, "BALANCE of Player 2", "1000"},
        {names::kPlayer2.clearButton, "CLEAR BETS of Player 2", nullptr},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.objectName);
        QAccessibleInterface* a = Of(c.objectName);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        if (c.value) {
            EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(c.value));
            ASSERT_NE(a->valueInterface(), nullptr);
            EXPECT_EQ(a->valueInterface()->currentValue().toInt(), QString::fromUtf8(c.value).toInt());
        }
    }
}

// BALANCE shows six digits; a screen reader hears the balance whole, and a
// value within the range it is told.
TEST_F(Accessibility, ABalancePastTheReadOutIsToldWhole) {
    // The values straddle the six-digit edge on both sides and go past 32 bits: Money{2147483647}
    // + 500 is 2147484147, added as Money because the first operand already is one.
    const Money values[] = {999999, 1000000, Money{2147483647} + 500, kMoneyLimit, -999999, -1000000, -kMoneyLimit};
    QAccessibleInterface* a = Of(names::kPlayer1.balanceReadout);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->valueInterface(), nullptr);
    for (const Money value : values) {
        SCOPED_TRACE(value);
        // The balance is set on the read-out directly, so no bets are needed to reach such
        // amounts.
        rig.window.Readouts().ShowBalance(1, value);
        EXPECT_EQ(a->text(QAccessible::Value), QString::number(value));
        QAccessibleValueInterface* v = a->valueInterface();
        EXPECT_EQ(v->currentValue().toLongLong(), value);
        EXPECT_LE(v->minimumValue().toLongLong(), value);
        EXPECT_GE(v->maximumValue().toLongLong(), value);
        // The drawn cells stop at the edge while the spoken value does not: 1000000 is told as
        // 1000000 but shown as 999999.
        EXPECT_EQ(rig.balance[1]->Value(), std::clamp<Money>(value, -999999, 999999)) << "the cells show the end";
    }
}

// setText and clear emit no editingFinished, so the names have to follow the text itself. Only the
// renamed player's controls change, and an emptied box brings back "Player 2" rather than an empty
// name.
TEST_F(Accessibility, APlayersControlsAreCalledByTheNameTyped) {
    rig.edit[2]->setText(QStringLiteral("Bob"));
    EXPECT_EQ(NameOf(names::kPlayer2.balanceReadout), QStringLiteral("BALANCE of Bob"));
    EXPECT_EQ(NameOf(names::kPlayer2.stakeReadout), QStringLiteral("BET of Bob"));
    EXPECT_EQ(NameOf(names::kPlayer1.balanceReadout), QStringLiteral("BALANCE of Player 1"));
    rig.edit[2]->clear();
    EXPECT_EQ(NameOf(names::kPlayer2.balanceReadout), QStringLiteral("BALANCE of Player 2"));
}

TEST_F(Accessibility, TheSoundSwitchSaysWhetherTheSoundsAreOn) {
    auto* speaker = rig.Find<QAbstractButton>(names::kSpeakerButton);
    ASSERT_NE(speaker, nullptr);
    // Both values are read before the loop starts, so the first pass flips the switch and the
    // second puts it back. Each pass is therefore a real change, whichever way the switch stood.
    // Checked means muted.
    for (bool muted : {!speaker->isChecked(), speaker->isChecked()}) {
        speaker->setChecked(muted);
        QAccessibleInterface* a = Of(names::kSpeakerButton);
        EXPECT_EQ(a->text(QAccessible::Description),
                  muted ? QStringLiteral("Sounds are off") : QStringLiteral("Sounds are on"));
        EXPECT_EQ(bool(a->state().checked), muted);
    }
}

TEST_F(Accessibility, TheSpotUnderEachCursorIsSaidAsItChanges) {
    QAccessibleInterface* cursor1 = TablePart(TableSpeech::Cursor1);
    QAccessibleInterface* cursor2 = TablePart(TableSpeech::Cursor2);
    ASSERT_NE(cursor1, nullptr);
    ASSERT_NE(cursor2, nullptr);
    EXPECT_EQ(cursor1->text(QAccessible::Name), QStringLiteral("straight 1"));
    EXPECT_EQ(cursor1->parent(), Of(names::kTableView));

    // Player 1 takes chip 3 (5), steps right onto a split and puts it down.
    Key(Qt::Key_3);
    Key(Qt::Key_D);
    Key(Qt::Key_E);
    // The interface fetched before the keys is asked again, so the part must work out its name
    // from the table's present state, not from when it was created.
    EXPECT_EQ(cursor1->text(QAccessible::Name), QStringLiteral("split 1 and 2, chip 5 on it"));
    ASSERT_NE(cursor1->valueInterface(), nullptr);
    EXPECT_EQ(cursor1->valueInterface()->currentValue().toInt(), 5) << "the cursor's chip";
    EXPECT_EQ(cursor2->text(QAccessible::Name), QStringLiteral("straight 1")) << "player 2's cursor stays";

    QAccessibleInterface* bet = Of(names::kPlayer1.stakeReadout);
    EXPECT_EQ(bet->text(QAccessible::Value), QStringLiteral("5"));
}

TEST_F(Accessibility, TheChipInHandIsSaidWithItsWorth) {
    QAccessibleInterface* chip = TablePart(TableSpeech::ChipInHand);
    ASSERT_NE(chip, nullptr);
    // Chips count from 1 and selector layers from FirstSelectorLayer, so an offset of 6 is chip 7,
    // worth 100.
    const QRect selector = rig.View().Layer(FirstSelectorLayer + 6)->pixels;
    QTest::mouseClick(&rig.View(), Qt::LeftButton, Qt::NoModifier, selector.center() + QPoint(3, 0));
    // Makes sure the click reached the selector before the spoken chip is judged.
    ASSERT_EQ(rig.State().SelectedChip, 7);
    ASSERT_NE(chip->valueInterface(), nullptr);
    EXPECT_EQ(chip->valueInterface()->currentValue().toInt(), 100);
    EXPECT_EQ(chip->text(QAccessible::Value), QStringLiteral("100"));
}

TEST_F(Accessibility, TheResultOfASpinIsSaidOnceTheBallStops) {
    rig.edit[1]->setText(QStringLiteral("Ann"));
    Key(Qt::Key_9);  // 500 on straight 1
    Key(Qt::Key_E);
    rig.window.Input().Play();
    ASSERT_TRUE(rig.State().Spinning);
    QAccessibleInterface* result = TablePart(TableSpeech::Result);
    ASSERT_NE(result, nullptr);
    const QString before = result->text(QAccessible::Name);
    // The bound makes a spin that never ends fail at the assertion below instead of hanging. The
    // name is compared before each tick, so the tick that stops the ball may change it.
    for (int ticks = 0; rig.State().Spinning && ticks < 1000; ++ticks) {
        EXPECT_EQ(result->text(QAccessible::Name), before) << "nothing is told while the ball runs";
        rig.window.Input().Tick();
    }
    ASSERT_FALSE(rig.State().Spinning);
    // Said as the read-outs stand: the number, then each player's return and balance.
    const QString said = result->text(QAccessible::Name);
    const std::int32_t win = rig.win[1]->Value();
    // The winning number is not forced here, so the expected words are built from the read-outs
    // and cover both a win and a loss.
    const QString ann = win > 0 ? QStringLiteral("Ann wins %1").arg(win) : QStringLiteral("Ann wins nothing");
    // The space after the number keeps a result of 1 from matching a text that begins with 17.
    EXPECT_TRUE(said.startsWith(QString::number(rig.result->Value()) + QLatin1Char(' '))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("; %1, balance %2; Player 2 wins nothing, balance 1000")
                                  .arg(ann)
                                  .arg(rig.balance[1]->Value())))
        << said.toStdString();
    // The table itself carries the same sentence as its description, so it can also be heard
    // without going to the result part.
    EXPECT_EQ(Of(names::kTableView)->text(QAccessible::Description), said);
}

}  // namespace
}  // namespace tandora
