// DOUBLE through the real window: each player's button and key double that
// player's stakes in one step, the table shows the new amounts as stacks,
// the read-outs follow and a screen reader hears it; a DOUBLE the balance
// does not cover is refused whole with the balance blinking, and none is
// taken during a spin.
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include "model/bet_layout.h"
#include "model/table_geometry.h"
#include "tests/support/window_clicks.h"
#include "tests/support/window_rig.h"
#include "ui/look/object_names.h"
#include "ui/table/table_speech.h"

namespace tandora {
namespace {

using testing::ClickTable;
using testing::OnSpot;
using testing::SelectChip;
using testing::WindowRig;

void Put(WindowRig& rig, int player, int spot, int chip) {
    ASSERT_TRUE(SelectChip(rig, chip));
    const QPoint at = OnSpot(player, spot);
    ClickTable(rig.View(), at.x(), at.y());
    ASSERT_EQ(rig.State().Stake(player, spot), ChipValues[std::size_t(chip)]);
}

QAbstractButton* DoubleButton(WindowRig& rig, int player) {
    return rig.Find<QAbstractButton>(names::Player(player).doubleButton);
}

TEST(Double, EachPlayersButtonAndKeyDoubleTheirStakesAsStacksInOneUndoStepAndAreSpoken) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    Put(rig, 1, StraightSpot[17], 3);  // 5
    Put(rig, 1, RedSpot, 5);           // 20
    Put(rig, 2, StraightSpot[17], 4);  // 10

    QTest::mouseClick(DoubleButton(rig, 1), Qt::LeftButton);
    EXPECT_EQ(rig.State().Stake(1, StraightSpot[17]), 10);
    EXPECT_EQ(rig.State().Stake(1, RedSpot), 40);
    EXPECT_EQ(rig.State().Stake(2, StraightSpot[17]), 10) << "player 2's stake stays";
    EXPECT_EQ(rig.bet[1]->FullValue(), 50);
    EXPECT_EQ(rig.balance[1]->FullValue(), 950);
    // 10 is one chip; 40 is a stack of two 20s with its amount written on it.
    EXPECT_EQ(rig.View().Layer(LayerOfSpot(1, StraightSpot[17]))->stack, 0);
    EXPECT_EQ(rig.View().Layer(LayerOfSpot(1, StraightSpot[17]))->sprite, 4);
    EXPECT_EQ(rig.View().Layer(LayerOfSpot(1, RedSpot))->stack, 40);
    const TableSpeech* speech = TableSpeech::Of(&rig.View());
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(speech->Name(TableSpeech::Doubled), QStringLiteral("Player 1 doubles every stake: bet 50, balance 950"));

    // The keys: player 1's F and player 2's End.
    QTest::keyClick(&rig.window, Qt::Key_F);
    EXPECT_EQ(rig.State().Stake(1, RedSpot), 80);
    QTest::keyClick(&rig.window, Qt::Key_H);
    EXPECT_EQ(rig.State().Stake(2, StraightSpot[17]), 20);
    EXPECT_EQ(rig.View().Layer(LayerOfSpot(2, StraightSpot[17]))->sprite, 5);
    EXPECT_TRUE(speech->Name(TableSpeech::Doubled).startsWith(QStringLiteral("Player 2 doubles")));

    // Each DOUBLE is one undo step.
    QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.State().Stake(2, StraightSpot[17]), 10);
    EXPECT_EQ(rig.State().Stake(1, RedSpot), 80);
    QTest::keyClick(&rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.State().Stake(1, RedSpot), 40);
    EXPECT_EQ(rig.State().Account(1).Balance, 950);
    EXPECT_EQ(rig.View().Layer(LayerOfSpot(1, RedSpot))->stack, 40);
    EXPECT_TRUE(rig.messages.empty());
}

TEST(Double, IsRefusedWholeWithTheBalanceBlinkingAndNotTakenDuringASpin) {
    WindowRig rig{{.clock = true, .click = true}};
    ASSERT_TRUE(rig.StartActive());
    Put(rig, 1, RedSpot, 9);     // 500
    Put(rig, 1, BlackSpot, 8);   // 200: 300 left, 700 needed
    const GameState before = rig.State();
    QTest::mouseClick(DoubleButton(rig, 1), Qt::LeftButton);
    EXPECT_EQ(rig.State(), before);
    EXPECT_TRUE(rig.balance[1]->BlinkedOff()) << "the balance blinks for the refusal";

    rig.random.Force(10, 25);
    rig.window.Input().Play();
    ASSERT_TRUE(rig.State().Spinning);
    for (int player : {1, 2}) EXPECT_FALSE(DoubleButton(rig, player)->isEnabled()) << player;
    QTest::keyClick(&rig.window, Qt::Key_F);
    EXPECT_EQ(rig.State().Stake(1, RedSpot), 500);
    rig.window.Input().FinishSpin();
    ASSERT_FALSE(rig.State().Spinning);
    for (int player : {1, 2}) EXPECT_TRUE(DoubleButton(rig, player)->isEnabled()) << player;
}

}  // namespace
}  // namespace tandora
