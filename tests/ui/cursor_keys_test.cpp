// The two keyboard cursors through the real window: both players moving and
// betting with their own keys at once, each cursor with its own chip, the
// chips put down and taken off as a click does, nothing during a spin, and a
// name box keeping the keys typed into it.
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/table_description.h"
#include "tests/support/window_rig.h"
#include "ui/app/cursor_keys.h"
#include "ui/app/window_keys.h"
#include "ui/overlays/cursor_mark.h"

namespace tandora {
namespace {

using testing::WindowRig;

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The key pressed and let go on the widget, as the keyboard sends it.
void Press(QWidget* target, Key key, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &release);
}

void PressAll(QWidget* target, const std::vector<Key>& keys) {
    for (const Key& key : keys) Press(target, key);
}

constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

int ChipOn(WindowRig& rig, int player, int spot) { return DescribeSpot(rig.State(), player, spot).chip; }

// The spot a cursor on straight-up 1 reaches with these moves, asked of the
// model's own cursor: the window's must agree.
int SpotAfter(std::initializer_list<CursorMove> moves) {
    KeyboardCursor cursor;
    for (CursorMove move : moves) cursor.Move(move);
    return cursor.Spot();
}

TEST(CursorKeys, BothPlayersBetAtOnceWithInterleavedKeys) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    const int mouseChip = rig.State().SelectedChip;
    // Player 1 takes chip 3 (5), player 2 chip 6 (50) from the keypad; each
    // walks right and puts a chip down, then one step down and another.
    PressAll(rig.play, {{Qt::Key_3}, {Qt::Key_6, kKeypad}, {Qt::Key_D}, {Qt::Key_Right}, {Qt::Key_E},
                        {Qt::Key_Insert}, {Qt::Key_S}, {Qt::Key_Down}, {Qt::Key_E}, {Qt::Key_0, kKeypad}});
    const int first = SpotAfter({CursorMove::Right});
    const int second = SpotAfter({CursorMove::Right, CursorMove::Down});
    ASSERT_NE(first, second);
    EXPECT_EQ(rig.window.Screen().Cursor(1).Spot(), second);
    EXPECT_EQ(rig.window.Screen().Cursor(2).Spot(), second);
    for (int spot : {first, second}) {
        EXPECT_EQ(ChipOn(rig, 1, spot), 3) << "player 1 on spot " << spot;
        EXPECT_EQ(ChipOn(rig, 2, spot), 6) << "player 2 on spot " << spot;
    }
    EXPECT_EQ(rig.bet[1]->Value(), 10);
    EXPECT_EQ(rig.bet[2]->Value(), 100);
    EXPECT_EQ(rig.balance[1]->Value(), 990);
    EXPECT_EQ(rig.balance[2]->Value(), 900);
    EXPECT_EQ(rig.State().SelectedChip, mouseChip) << "the mouse keeps its chip";

    // Player 2 takes one chip off with Delete, player 1 the other with R.
    PressAll(rig.play, {{Qt::Key_Delete}, {Qt::Key_W}, {Qt::Key_R}});
    EXPECT_EQ(ChipOn(rig, 2, second), 0);
    EXPECT_EQ(ChipOn(rig, 1, first), 0);
    EXPECT_EQ(rig.bet[1]->Value(), 5);
    EXPECT_EQ(rig.bet[2]->Value(), 50);
}

TEST(CursorKeys, EachCursorKeepsItsOwnChip) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    rig.State().SelectedChip = 4;
    // Each player's first key shows their cursor's mark.
    PressAll(rig.play, {{Qt::Key_1}, {Qt::Key_1, kKeypad}});
    struct Step {
        Key key;
        int chip1, chip2;
    };
    const Step steps[] = {
        {{Qt::Key_7}, 7, 1},
        {{Qt::Key_2, kKeypad}, 7, 2},
        {{Qt::Key_PageUp}, 7, 3},
        {{Qt::Key_9}, 9, 3},
        {{Qt::Key_PageDown}, 9, 2},
        {{Qt::Key_PageDown}, 9, 1},
        {{Qt::Key_PageDown}, 9, 1},  // no chip below the first
        {{Qt::Key_9, kKeypad}, 9, 9},
        {{Qt::Key_PageUp}, 9, 9},  // none above the last
        {{Qt::Key_1}, 1, 9},
    };
    for (const Step& step : steps) {
        Press(rig.play, step.key);
        EXPECT_EQ(rig.window.Screen().Cursor(1).Chip(), step.chip1);
        EXPECT_EQ(rig.window.Screen().Cursor(2).Chip(), step.chip2);
        EXPECT_EQ(rig.window.Screen().Mark(1).Chip(), step.chip1) << "the chip drawn beside player 1's cursor";
        EXPECT_EQ(rig.window.Screen().Mark(2).Chip(), step.chip2);
        EXPECT_EQ(rig.State().SelectedChip, 4) << "the mouse's chip";
    }
}

TEST(CursorKeys, AKeyPlacesAsAClickDoesAndIsUndoneAsOne) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    const int spot = KeyboardCursor::kStartSpot;
    // Chip 9 (500) twice on 1000 is two chips; a third on 0 is refused. A
    // chip put down or taken off is one scene batch, as a click's; a move or
    // a chip chosen is none (the mark is drawn over the scene).
    struct Step {
        int key;
        int batches;
    };
    const Step steps[] = {{Qt::Key_9, 0}, {Qt::Key_E, 1}, {Qt::Key_D, 0}, {Qt::Key_E, 1}, {Qt::Key_D, 0}};
    for (const Step& step : steps) {
        const int before = rig.View().RepaintRequests();
        Press(rig.play, {step.key});
        EXPECT_EQ(rig.View().RepaintRequests() - before, step.batches) << "key " << step.key;
    }
    EXPECT_EQ(rig.balance[1]->Value(), 0);
    Press(rig.play, {Qt::Key_E});
    EXPECT_EQ(rig.bet[1]->Value(), 1000) << "the chip worth more than the balance is refused";
    EXPECT_EQ(ChipOn(rig, 1, SpotAfter({CursorMove::Right, CursorMove::Right})), 0);

    // Each chip the keys put down is one step of the history.
    ASSERT_TRUE(rig.window.Session().Undo());
    EXPECT_EQ(rig.bet[1]->Value(), 500);
    EXPECT_EQ(ChipOn(rig, 1, spot), 9);
    ASSERT_TRUE(rig.window.Session().Undo());
    EXPECT_EQ(rig.bet[1]->Value(), 0);
    EXPECT_EQ(rig.balance[1]->Value(), 1000);
    EXPECT_FALSE(rig.window.Session().CanUndo());
}

TEST(CursorKeys, DuringASpinTheKeysMoveButPutNothingDown) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    PressAll(rig.play, {{Qt::Key_E}, {Qt::Key_Insert}});
    ASSERT_EQ(rig.bet[1]->Value(), 1);
    ASSERT_EQ(rig.bet[2]->Value(), 1);
    rig.window.Input().Play();
    ASSERT_TRUE(rig.State().Spinning);
    EXPECT_EQ(rig.window.Screen().Mark(1).Spot(), 0) << "no mark while the ball runs";
    PressAll(rig.play, {{Qt::Key_R}, {Qt::Key_Delete}, {Qt::Key_D}, {Qt::Key_E}, {Qt::Key_Right}, {Qt::Key_Insert}});
    EXPECT_EQ(rig.bet[1]->Value(), 1);
    EXPECT_EQ(rig.bet[2]->Value(), 1);
    EXPECT_EQ(rig.window.Screen().Cursor(1).Spot(), SpotAfter({CursorMove::Right}));
    rig.window.Timer().SetEnabled(false);
    rig.State().Spinning = false;
}

TEST(CursorKeys, ANameBoxKeepsItsKeys) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.edit[1]->setFocus();
    rig.edit[1]->clear();
    QTest::keyClicks(rig.edit[1], QStringLiteral("dew"));
    QTest::keyClick(rig.edit[1], Qt::Key_Left);
    EXPECT_EQ(rig.edit[1]->text(), QStringLiteral("dew"));
    EXPECT_EQ(rig.edit[1]->cursorPosition(), 2) << "the arrow moves in the text";
    EXPECT_EQ(rig.bet[1]->Value(), 0);
    EXPECT_EQ(rig.window.Screen().Cursor(1).Spot(), KeyboardCursor::kStartSpot);
    EXPECT_EQ(rig.window.Screen().Cursor(2).Spot(), KeyboardCursor::kStartSpot);
}

TEST(CursorKeys, TheMarkShowsFromThePlayersFirstKeyOn) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    EXPECT_EQ(rig.window.Screen().Mark(1).Spot(), 0);
    EXPECT_EQ(rig.window.Screen().Mark(2).Spot(), 0);
    Press(rig.play, {Qt::Key_Down});
    EXPECT_EQ(rig.window.Screen().Mark(1).Spot(), 0) << "player 1 has pressed nothing";
    EXPECT_EQ(rig.window.Screen().Mark(2).Spot(), SpotAfter({CursorMove::Down}));
    EXPECT_EQ(rig.window.Screen().Mark(2).Chip(), 1);
    EXPECT_FALSE(rig.window.Screen().Mark(2).ChipRect().isEmpty());
}

struct FindCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    int player;  // 0: no cursor's key
    CursorAction action;
    int chip;
};

TEST(CursorKeys, FindCursorKeyTellsTheKeypadFromTheRow) {
    const FindCase cases[] = {
        {"row 5", Qt::Key_5, Qt::NoModifier, 1, CursorAction::Chip, 5},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 2, CursorAction::Chip, 5},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 2, CursorAction::Place, 0},
        {"row 0", Qt::Key_0, Qt::NoModifier, 0, CursorAction::Up, 0},
        {"keypad arrow", Qt::Key_Up, Qt::KeypadModifier, 2, CursorAction::Up, 0},
        {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, 2, CursorAction::TakeOff, 0},
        {"W", Qt::Key_W, Qt::NoModifier, 1, CursorAction::Up, 0},
        {"Ctrl+D is not D", Qt::Key_D, Qt::ControlModifier, 0, CursorAction::Up, 0},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, 0, CursorAction::Up, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 0, CursorAction::Up, 0},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CursorKey* row = FindCursorKey(c.key, c.modifiers);
        if (c.player == 0) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->player, c.player);
        EXPECT_EQ(row->action, c.action);
        EXPECT_EQ(row->chip, c.chip);
    }
}

// No cursor key is a key of the window's commands (read from their one
// table), a Qt standard shortcut pressed alone, or another row's key.
TEST(CursorKeys, NoKeyIsTheWindowsAQtStandardOneOrTwice) {
    std::vector<QKeySequence> taken;
    for (const WindowKeys::CommandKeys& command : WindowKeys::Commands())
        for (const QKeySequence& keys : command.keys) taken.push_back(keys);
    // Enter spins as Return does; it has no row of its own in the table.
    taken.emplace_back(Qt::Key_Enter);
    for (int standard = QKeySequence::UnknownKey + 1; standard <= QKeySequence::Cancel; ++standard)
        for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::StandardKey(standard)))
            taken.push_back(keys);
    ASSERT_GT(taken.size(), 40u) << "the standard shortcuts were read";
    for (std::size_t i = 0; i < kCursorKeys.size(); ++i) {
        const CursorKey& a = kCursorKeys[i];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + QKeySequence(a.key).toString().toStdString());
        // The keys Qt binds to text editing (arrows, Page Up, Insert, Delete)
        // were the cursor's before this list and act only outside a name box.
        const bool editing = a.key == Qt::Key_Up || a.key == Qt::Key_Down || a.key == Qt::Key_Left ||
                             a.key == Qt::Key_Right || a.key == Qt::Key_PageUp || a.key == Qt::Key_PageDown ||
                             a.key == Qt::Key_Insert || a.key == Qt::Key_Delete;
        if (!editing) {
            for (const QKeySequence& keys : taken) EXPECT_NE(keys, QKeySequence(a.key)) << keys.toString().toStdString();
        }
        for (std::size_t j = i + 1; j < kCursorKeys.size(); ++j) {
            const CursorKey& b = kCursorKeys[j];
            EXPECT_FALSE(a.key == b.key && a.keypad == b.keypad) << "row " << i << " and " << j;
        }
    }
}

// Both players on the main block of a laptop's keyboard alone: player 1 on
// the left-hand letters and the row's digits, player 2 on the arrows and the
// right-hand letters, with no keypad, Insert or Delete.
TEST(CursorKeys, BothPlayersBetOnALaptopsKeys) {
    WindowRig rig{{.clock = true, .click = true}};
    rig.Activate();
    rig.play->setFocus();
    // Player 2 takes chip 4 (10) with O three times from chip 1, and goes
    // back one with I to chip 3 (5) and up again to 4; player 1 takes chip 6 (50).
    PressAll(rig.play, {{Qt::Key_O}, {Qt::Key_O}, {Qt::Key_O}, {Qt::Key_O}, {Qt::Key_I}, {Qt::Key_6}});
    EXPECT_EQ(rig.window.Screen().Cursor(2).Chip(), 4);
    EXPECT_EQ(rig.window.Screen().Cursor(1).Chip(), 6);
    // Both walk right, put a chip down, walk down and put another.
    PressAll(rig.play, {{Qt::Key_Right}, {Qt::Key_D}, {Qt::Key_K}, {Qt::Key_E}, {Qt::Key_Down}, {Qt::Key_S},
                        {Qt::Key_K}, {Qt::Key_E}});
    const int first = SpotAfter({CursorMove::Right});
    const int second = SpotAfter({CursorMove::Right, CursorMove::Down});
    for (int spot : {first, second}) {
        EXPECT_EQ(ChipOn(rig, 1, spot), 6) << "player 1 on spot " << spot;
        EXPECT_EQ(ChipOn(rig, 2, spot), 4) << "player 2 on spot " << spot;
    }
    EXPECT_EQ(rig.bet[1]->Value(), 100);
    EXPECT_EQ(rig.balance[1]->Value(), 900);
    EXPECT_EQ(rig.bet[2]->Value(), 20);
    EXPECT_EQ(rig.balance[2]->Value(), 980);

    // Player 2 takes the chip under the cursor off with L, goes up and puts
    // chip 5 (20) over the 10 there, which comes back.
    PressAll(rig.play, {{Qt::Key_L}, {Qt::Key_Up}, {Qt::Key_O}, {Qt::Key_K}});
    EXPECT_EQ(ChipOn(rig, 2, second), 0);
    EXPECT_EQ(ChipOn(rig, 2, first), 5);
    EXPECT_EQ(rig.bet[2]->Value(), 20);
    EXPECT_EQ(rig.balance[2]->Value(), 980);
    EXPECT_EQ(rig.State().Account(2).TotalStake, 20);
    EXPECT_EQ(rig.State().Account(2).Balance, 980);
    // The chip is no bigger than 500, and no smaller than 1, however often it is pressed.
    PressAll(rig.play, std::vector<Key>(12, Key{Qt::Key_O}));
    EXPECT_EQ(rig.window.Screen().Cursor(2).Chip(), 9);
    PressAll(rig.play, std::vector<Key>(12, Key{Qt::Key_I}));
    EXPECT_EQ(rig.window.Screen().Cursor(2).Chip(), 1);
    // Player 1's money did not move with player 2's keys.
    EXPECT_EQ(rig.bet[1]->Value(), 100);
    EXPECT_EQ(rig.balance[1]->Value(), 900);
}

// The help page names every key of the list on its player's line of what it does.
TEST(CursorKeys, TheHelpPageNamesEveryKeyOnItsPlayersLine) {
    const std::vector<std::pair<QString, QString>> uses = CursorKeyUses();
    for (const CursorKey& row : kCursorKeys) {
        const QString name = QKeySequence(row.key).toString(QKeySequence::NativeText);
        const QString player = QStringLiteral("Player %1").arg(row.player);
        bool listed = false;
        for (const auto& [keys, use] : uses) {
            if (!use.startsWith(player)) continue;
            // A keypad row is named "Keypad ..."; the chips read as a range.
            for (const QString& key : keys.split(QStringLiteral(", "))) {
                if (row.action == CursorAction::Chip)
                    listed = listed || (key.endsWith(QStringLiteral("1-9")) &&
                                        key.startsWith(QStringLiteral("Keypad ")) == row.keypad);
                else
                    listed = listed || key == (row.keypad ? QStringLiteral("Keypad ") + name : name);
            }
        }
        EXPECT_TRUE(listed) << "player " << row.player << " key " << name.toStdString();
    }
}

}  // namespace
}  // namespace tandora
