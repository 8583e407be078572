// The session between the inputs and the rules: each command runs in one
// batch of the scene and its listeners hear what changed, the stop of a spin
// exactly once however the spin ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/table_session.h"
#include "tests/support/fake_ports.h"

namespace tandora::testing {
namespace {

// Writes down every change it hears of, in order.
struct Heard : SessionListener {
    std::vector<std::string> said;
    void ChipsChanged(int player) override { said.push_back("chips " + std::to_string(player)); }
    void MoneyChanged(int player) override { said.push_back("money " + std::to_string(player)); }
    void ChipChosen(int chip) override { said.push_back("chosen " + std::to_string(chip)); }
    void ChipRefused(int player) override { said.push_back("refused " + std::to_string(player)); }
    void HistoryChanged() override { said.push_back("history"); }
    void SpinStarting() override { said.push_back("starting"); }
    void SpinStarted(const GameState& state) override {
        // Adds a visible mark if the listener is told before the Spinning flag is set, so a wrong
        // order fails the comparison of the lists.
        said.push_back(std::string("started") + (state.Spinning ? "" : " not spinning"));
    }
    // Counted and not written down, because dozens of ticks would bury the other messages.
    void SpinTicked(const GameState&, std::uint32_t) override { ++ticks; }
    void SpinStopped(const GameState& state) override {
        said.push_back("stopped " + std::to_string(state.ResultNumber));
    }
    void GameReplaced(bool resumed) override { said.push_back(resumed ? "resumed" : "new game"); }
    int ticks = 0;
};

struct Session : ::testing::Test {
    Session() {
        ports.recording = true;
        session.Listen(heard);
        session.SetUp();
        // Drops the port calls of SetUp, so that Batches counts only what the test does.
        // heard.said is not cleared, and the first test compares it whole, so SetUp has to tell
        // the listener nothing that is written there.
        ports.log.clear();
    }
    int Batches() const {
        int batches = 0;
        // Adds 1 for each opening of a batch, as the comparison yields 0 or 1.
        for (const std::string& call : ports.log) batches += call == "BeginSceneUpdate";
        return batches;
    }
    // Members are built in this order, so ports exists when session is made from it, and heard
    // exists when the constructor body registers it.
    FakePorts ports;
    // One fake plays all six port roles, which puts their calls into one log in the order they
    // were made.
    TableSession session{GamePorts{ports, ports, ports, ports, ports, ports}};
    Heard heard;
};

TEST_F(Session, ChipCommandsRunInOneBatchAndTellTheChipsAndTheHistory) {
    EXPECT_TRUE(session.PutChip(1, StraightSpot[17]));
    // The third argument names the chip for this call; without it the chosen chip is used. Chip 9
    // is worth 500.
    EXPECT_TRUE(session.PutChip(2, RedSpot, 9));
    session.TakeChip(1, StraightSpot[17]);
    EXPECT_EQ(Batches(), 3);
    // The chips are told before the history, once per command and for the player concerned.
    EXPECT_EQ(heard.said, (std::vector<std::string>{"chips 1", "history", "chips 2", "history", "chips 1", "history"}));
    EXPECT_EQ(session.State().Account(2).TotalStake, 500);
    EXPECT_EQ(session.State().Account(1).TotalStake, 0);
    EXPECT_TRUE(session.CanUndo());
}

TEST_F(Session, ARefusedChipChangesNothingAndIsTold) {
    ASSERT_TRUE(session.PutChip(1, RedSpot, 9));
    ASSERT_TRUE(session.PutChip(1, BlackSpot, 9));
    heard.said.clear();
    // Asking in advance is silent: the list below holds only the message of the refused PutChip.
    // Two chips of 500 have used up the 1000, so a third costs more than the 0 that is left.
    EXPECT_TRUE(session.WouldRefuse(1, EvenSpot, 9));
    EXPECT_FALSE(session.PutChip(1, EvenSpot, 9));
    EXPECT_EQ(heard.said, (std::vector<std::string>{"refused 1"}));
    EXPECT_EQ(session.State().Account(1).Balance, 0);
    // Replacing a chip costs only the difference: 500 again on red costs nothing.
    EXPECT_TRUE(session.PutChip(1, RedSpot, 9));
}

TEST_F(Session, UndoRedoClearAndRebuyGoThroughTheHistoryAndAreTold) {
    session.ChooseChip(9);
    session.PutChip(1, RedSpot);
    session.PutChip(1, BlackSpot);
    // Returns the number of chips taken off. Clearing is one step in the history, so the single
    // Undo below brings both chips back, 500 + 500.
    EXPECT_EQ(session.ClearBets(1), 2);
    EXPECT_EQ(session.State().Account(1).Balance, kStartBalance);
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.State().Account(1).TotalStake, 1000);
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(session.State().Account(1).TotalStake, 0);
    EXPECT_EQ(heard.said.front(), "chosen 9");
    EXPECT_EQ(heard.said.back(), "history");
    // Not out of chips: no rebuy, and nothing said.
    heard.said.clear();
    // The balance is 1000 again after the redo, so this refused rebuy must not count in Rebuys
    // either.
    session.Rebuy(1);
    EXPECT_TRUE(heard.said.empty());
    EXPECT_EQ(session.State().Account(1).Rebuys, 0);
}

TEST_F(Session, ASpinIsToldStartingStartedEachTickAndStoppedOnce) {
    session.PutChip(1, RedSpot);
    heard.said.clear();
    // The smallest draws: first interval 10 and divisor 25.
    ports.script = {0, 0};
    ASSERT_TRUE(session.Spin());
    EXPECT_TRUE(session.Spinning());
    // Nothing moves during the spin, and a second spin does not start.
    EXPECT_FALSE(session.PutChip(1, BlackSpot));
    EXPECT_FALSE(session.Undo());
    EXPECT_FALSE(session.Spin());
    int ticks = 0;
    // The cap ends the loop if the session never reports a stop.
    while (session.Spinning() && ticks < 10000) {
        session.Tick();
        ++ticks;
    }
    ASSERT_FALSE(session.Spinning());
    // The stop tick counts as well: the listener hears SpinTicked for it in addition to
    // SpinStopped.
    EXPECT_EQ(heard.ticks, ticks);
    // A tick after the stop has nothing to tell.
    session.Tick();
    EXPECT_EQ(heard.ticks, ticks);
    // The history is told twice, after the start and after the stop, because the spin changes what
    // can be undone. The chip put down before it can no longer be taken back that way.
    const std::vector<std::string> expected = {"starting", "started", "history",
                                               "stopped " + std::to_string(session.State().ResultNumber), "history"};
    EXPECT_EQ(heard.said, expected);
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(Session, AFinishedSpinStopsInOneBatchWhereTheTicksWouldHaveStoppedIt) {
    // The same spin twice, once tick by tick and once finished at once.
    auto resultOf = [](bool finish) {
        FakePorts ports;
        TableSession session{GamePorts{ports, ports, ports, ports, ports, ports}};
        Heard heard;
        session.Listen(heard);
        session.SetUp();
        session.PutChip(1, RedSpot, 5);
        // Both runs use the same draws, interval 10 + 7 = 17 and divisor 25 + 30 = 55, so a
        // difference in the result could come only from the way the spin ends.
        ports.script = {7, 30};
        session.Spin();
        session.Tick();
        // Clears away the batches of the start and the first tick; the one counted below is that
        // of FinishSpin.
        ports.log.clear();
        ports.recording = true;
        if (finish) {
            session.FinishSpin();
            int batches = 0;
            for (const std::string& call : ports.log) batches += call == "BeginSceneUpdate";
            EXPECT_EQ(batches, 1);
        }
        while (session.Spinning()) session.Tick();
        int stops = 0;
        // rfind with position 0 matches only at the beginning, so this counts the messages that
        // start with "stopped".
        for (const std::string& said : heard.said) stops += said.rfind("stopped", 0) == 0;
        EXPECT_EQ(stops, 1);
        return std::pair(session.State().ResultNumber, session.State().Account(1).Balance);
    };
    EXPECT_EQ(resultOf(true), resultOf(false));
}

TEST_F(Session, AKeptSpinIsSettledOnceToTheResultItWasDrawnToHave) {
    ports.recording = false;
    session.PutChip(1, RedSpot, 5);
    session.PutChip(2, StraightSpot[17], 3);
    ports.script = {4, 17};
    ASSERT_TRUE(session.Spin());
    for (int tick = 0; tick < 5; ++tick) session.Tick();
    // Taken in the middle of the spin, so it carries the draws in kept.spin. The original session
    // then finishes its own spin, and its state and tallies are the measure for the second one.
    const KeptGame kept = session.Kept("Ann", "Bo");
    ASSERT_TRUE(kept.spin);
    session.FinishSpin();
    const GameState settled = session.State();

    FakePorts otherPorts;
    TableSession other{GamePorts{otherPorts, otherPorts, otherPorts, otherPorts, otherPorts, otherPorts}};
    Heard otherHeard;
    other.Listen(otherHeard);
    other.SetUp();
    other.Resume(kept);
    EXPECT_FALSE(other.Spinning()) << "resuming alone settles nothing";
    otherHeard.said.clear();
    // Plays the kept draws to the end at once. The listener hears of the start and the stop, but
    // not "starting", which belongs to a press of PLAY.
    EXPECT_TRUE(other.SettleKeptSpin(*kept.spin));
    EXPECT_FALSE(other.Spinning());
    // Compares the whole state, so the ball, the result and the money all have to agree after only
    // five ticks had been played when the game was kept.
    EXPECT_EQ(other.State(), settled);
    EXPECT_EQ(other.Tallies(), session.Tallies());
    EXPECT_EQ(otherHeard.said, (std::vector<std::string>{"started", "history",
                                                          "stopped " + std::to_string(settled.ResultNumber), "history"}));
    // Draws PLAY never makes start nothing, and a running spin is not replaced.
    otherHeard.said.clear();
    // The values are the first interval and the divisor themselves: 9 is below the lowest interval
    // of 10, while 40 lies within 25 to 79.
    EXPECT_FALSE(other.SettleKeptSpin({9, 40}));
    EXPECT_TRUE(otherHeard.said.empty());
    otherPorts.script = {0, 0};
    ASSERT_TRUE(other.Spin());
    EXPECT_FALSE(other.SettleKeptSpin(*kept.spin));
    // Neither the refused calls nor the spin still running has been tallied; a spin counts once it
    // has stopped.
    EXPECT_EQ(other.Tallies().Spins(), session.Tallies().Spins());
}

TEST_F(Session, ARefusedSpinIsNotToldAsStarted) {
    ports.recording = false;
    // A balance below zero: PLAY says why and no spin starts.
    session.PutChip(1, RedSpot, 9);
    session.PutChip(1, BlackSpot, 9);
    KeptGame kept = session.Kept("Ann", "Bob");
    // Play alone leaves the balance at 1000 - 500 - 500 = 0, which still allows a spin, so the
    // kept game is edited to go below zero. Index 0 is player 1.
    kept.players[0].balance = -5;
    heard.said.clear();
    session.Resume(kept);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"resumed", "history"}));
    heard.said.clear();
    EXPECT_FALSE(session.Spin());
    // SpinStarting is told before the balances are checked, so a listener can hear it without a
    // SpinStarted to follow and must not take it as proof of a spin.
    EXPECT_EQ(heard.said, (std::vector<std::string>{"starting"}));
    EXPECT_FALSE(session.Spinning());
}

}  // namespace
}  // namespace tandora::testing
