// DOUBLE through the session: every stake of one player made twice what it
// was in one step, paid from the balance as a whole or refused as a whole,
// undone and redone as one step, the money exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/table_session.h"
#include "tests/support/fake_ports.h"
#include "tests/support/session_probe.h"
#include "tests/support/shown.h"

namespace tandora::testing {
namespace {

// Turns each notification into one short line, in order of arrival, so a single vector comparison
// checks which events came, for which player and in what sequence.
struct Heard : SessionListener {
    std::vector<std::string> said;
    void ChipsChanged(int player) override { said.push_back("chips " + std::to_string(player)); }
    void ChipRefused(int player) override { said.push_back("refused " + std::to_string(player)); }
    void StakesDoubled(int player) override { said.push_back("doubled " + std::to_string(player)); }
    void HistoryChanged() override { said.push_back("history"); }
};

// The session is built from ports.Ports(), and members are constructed in declaration order, so
// ports has to stay declared above session. The listener is attached before SetUp, so heard also
// collects whatever the set-up tells; tests that compare the whole list call Fresh first.
struct Doubling : ::testing::Test {
    Doubling() {
        session.Listen(heard);
        session.SetUp();
    }
    int Batches() const {
        int batches = 0;
        for (const std::string& call : ports.log) batches += call == "BeginSceneUpdate";
        return batches;
    }
    // Forgets what was logged and heard so far.
    void Fresh() {
        ports.log.clear();
        heard.said.clear();
    }
    // Doubling moves money from the balance to the layout and creates none, so this sum has to
    // stay the same across it.
    Money Owned(int player) const {
        return session.State().Account(player).Balance + session.State().Account(player).TotalStake;
    }
    FakePorts ports;
    TableSession session{ports.Ports()};
    Heard heard;
};

TEST_F(Doubling, DoublesEveryStakeOfThePlayerInOneBatchAndShowsStacksWhereNoChipIsWorthTheAmount) {
    ASSERT_TRUE(session.PutChip(1, StraightSpot[17], 3));  // 5
    ASSERT_TRUE(session.PutChip(1, RedSpot, 5));           // 20
    ASSERT_TRUE(session.PutChip(1, BlackSpot, 1));         // 1
    ASSERT_TRUE(session.PutChip(2, RedSpot, 4));           // 10, player 2's
    Fresh();

    // Stakes of 5, 20 and 1 make 26, which the 974 left of 1000 covers; the step takes 26 more,
    // giving 52 on the layout and 948 in the balance.
    EXPECT_TRUE(session.Double(1));

    const GameState& s = session.State();
    EXPECT_EQ(s.Stake(1, StraightSpot[17]), 10);
    EXPECT_EQ(s.Stake(1, RedSpot), 40);
    EXPECT_EQ(s.Stake(1, BlackSpot), 2);
    EXPECT_EQ(s.Stake(2, RedSpot), 10) << "the other player's stakes stay";
    EXPECT_EQ(s.Account(1).TotalStake, 52);
    EXPECT_EQ(s.Account(1).Balance, 1000 - 52);
    EXPECT_EQ(Batches(), 1);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"chips 1", "doubled 1", "history"}));
    // 10 and 2 are chips; 40 is two chips of 20, a stack.
    EXPECT_EQ(ports.layerSprite[std::size_t(LayerOfSpot(1, StraightSpot[17]))], 4);
    EXPECT_EQ(ports.layerStack[std::size_t(LayerOfSpot(1, StraightSpot[17]))], 0);
    EXPECT_EQ(ports.layerStack[std::size_t(LayerOfSpot(1, RedSpot))], 40);
    ExpectShown(ports, s);
}

TEST_F(Doubling, IsRefusedAsAWholeWhenTheBalanceDoesNotCoverTheStakesAgain) {
    ASSERT_TRUE(session.PutChip(1, RedSpot, 9));    // 500
    ASSERT_TRUE(session.PutChip(1, BlackSpot, 7));  // 100: 400 left, 600 needed
    const GameState before = session.State();
    Fresh();

    EXPECT_FALSE(session.Double(1));

    EXPECT_EQ(session.State(), before);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"refused 1"}));
    EXPECT_EQ(Batches(), 0);
    EXPECT_TRUE(Only(ports.log, {"SetLayer", "Show"}).empty());

    // Exactly covered: doubled, down to a balance of 0.
    session.TakeChip(1, BlackSpot);
    // Taking the 100 back leaves 500 in the balance against the 500 on red, so a cost equal to the
    // balance must still pass.
    EXPECT_TRUE(session.Double(1));
    EXPECT_EQ(session.State().Stake(1, RedSpot), 1000);
    EXPECT_EQ(session.State().Account(1).Balance, 0);
    ExpectShown(ports, session.State());
}

TEST_F(Doubling, DoesNothingWithNoStakeOrDuringASpinAndNothingIsTold) {
    Fresh();
    EXPECT_FALSE(session.Double(1));
    EXPECT_FALSE(session.Double(3));
    ASSERT_TRUE(session.PutChip(2, RedSpot, 3));
    ports.script = {0, 0};
    ASSERT_TRUE(session.Spin());
    const GameState before = session.State();
    Fresh();
    EXPECT_FALSE(session.Double(2));
    EXPECT_EQ(session.State(), before);
    // Unlike a balance that falls short, a call during a spin produces no "refused" line.
    EXPECT_TRUE(heard.said.empty());
    EXPECT_TRUE(ports.log.empty());
}

TEST_F(Doubling, IsOneUndoStepAndRedoneAsOne) {
    ASSERT_TRUE(session.PutChip(2, StraightSpot[0], 3));  // 5
    ASSERT_TRUE(session.PutChip(2, DozenSpots[1], 6));     // 50
    const GameState before = session.State();
    // The stakes total 55, then 110, then 220. The two undos have to pass back through 110, which
    // they would not if one history step held more or less than one doubling.
    ASSERT_TRUE(session.Double(2));
    ASSERT_TRUE(session.Double(2));  // 20 and 200
    const GameState twice = session.State();
    EXPECT_EQ(twice.Stake(2, StraightSpot[0]), 20);
    EXPECT_EQ(twice.Account(2).Balance, 1000 - 220);

    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.State().Stake(2, StraightSpot[0]), 10);
    EXPECT_EQ(session.State().Stake(2, DozenSpots[1]), 100);
    EXPECT_EQ(session.State().Account(2).Balance, 1000 - 110);
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.State(), before);
    ExpectShown(ports, session.State());

    EXPECT_TRUE(session.Redo());
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(session.State(), twice);
    ExpectShown(ports, session.State());
}

TEST_F(Doubling, KeepsTheMoneyExactUntilTheBalanceRunsOut) {
    ASSERT_TRUE(session.PutChip(1, StraightSpot[36], 1));  // 1
    ASSERT_TRUE(session.PutChip(1, OddSpot, 2));           // 2
    int doubled = 0;
    // The refused call ends the loop, so doubled counts successes alone and that refusal is the
    // last thing heard.
    while (session.Double(1)) {
        ++doubled;
        ASSERT_EQ(Owned(1), 1000);
        ASSERT_EQ(session.State().Stake(1, OddSpot), 2 * session.State().Stake(1, StraightSpot[36]));
    }
    // 3 x 2^k on the layout is doubled while the 1000 - 3 x 2^k left covers
    // it: for k from 0 to 7, which leaves 768 on and 232 in the balance.
    EXPECT_EQ(doubled, 8);
    EXPECT_EQ(session.State().Account(1).TotalStake, 768);
    EXPECT_EQ(heard.said.back(), "refused 1");
}

TEST_F(Doubling, IsRefusedWhereAStakeWouldPassWhatASpotHolds) {
    // The probe reaches the live game, so s is the very state the session works on. Amounts of
    // this size are written straight in, with the total matched by hand, because placing chips
    // from the starting 1000 cannot reach them.
    Game& game = SessionProbe::GameOf(session);
    GameState& s = game.State();
    s.Stake(1, RedSpot) = kMaxStake / 2 + 1;
    s.Account(1).TotalStake = kMaxStake / 2 + 1;
    // Four times the limit covers the doubling easily, so the size of the stake is the only reason
    // left to refuse it.
    s.Account(1).Balance = Money{kMaxStake} * 4;
    EXPECT_FALSE(game.CanDouble(1));
    EXPECT_FALSE(session.Double(1));
    EXPECT_EQ(s.Stake(1, RedSpot), kMaxStake / 2 + 1);

    // Halving drops a remainder, as the expected kMaxStake - 1 below shows: twice this half still
    // fits, while twice one more would come to kMaxStake + 1.
    s.Stake(1, RedSpot) = kMaxStake / 2;
    s.Account(1).TotalStake = kMaxStake / 2;
    EXPECT_TRUE(session.Double(1));
    EXPECT_EQ(s.Stake(1, RedSpot), kMaxStake - 1);
}

}  // namespace
}  // namespace tandora::testing
