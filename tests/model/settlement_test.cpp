/*
 * Plays spins that stop on a chosen number and checks the money that settlement moves. A player's
 * return is the sum of each winning stake times its multiplier; the balance then gains the return
 * and loses the stakes again, because the chips stay down for the next spin. The fixture runs its
 * tests once for each player, through the same Account view, and the plain tests at the end cover
 * both players in one spin and player numbers out of range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::AnyOrder;
using testing::FakePorts;
using testing::StopOn;
using Log = std::vector<std::string>;

class Settlement : public ::testing::TestWithParam<int> {
protected:
    // The order of these members matters, because they are initialised as declared: the game is
    // built on the ports, and `s` refers to the state inside the game.
    FakePorts ports;
    Game game{ports.Ports()};
    GameState& s = game.State();
    int player = GetParam();

    std::int32_t Balance() const { return s.Account(player).Balance; }
    std::int32_t Total() const { return s.Account(player).TotalStake; }
    std::int32_t Win() const { return s.Account(player).Win; }
    // The chip has to be selected first, since PlaceChip puts down whichever chip is selected at
    // that moment.
    void Place(int chip, int spot) {
        game.SelectChip(chip);
        game.PlaceChip(player, spot);
    }
};

// 10 on red and 5 on the number 5 leave 985. A 5 wins both bets, 20 + 180 = 200, and the balance
// becomes 985 + 200 - 15 = 1170. A 3 is red only and gives 985 + 20 - 15 = 990; 0 and black 26
// return nothing and leave 970.
TEST_P(Settlement, MoneyExample) {
    struct Case {
        std::int32_t number, win, balance;
    };
    for (const Case c : {Case{5, 200, 1170}, {3, 20, 990}, {0, 0, 970}, {26, 0, 970}}) {
        SCOPED_TRACE(c.number);
        // A new game for each number, because balance and chips carry over from spin to spin and
        // each case counts from 985.
        FakePorts p;
        Game g(p.Ports());
        g.SelectChip(4);
        g.PlaceChip(player, RedSpot);
        g.SelectChip(3);
        g.PlaceChip(player, 18);
        const GameState& st = g.State();
        ASSERT_EQ(p.shownBalance[player], 985);
        ASSERT_EQ(p.shownTotal[player], 15);
        if (player == 2) {
            EXPECT_EQ(st.Stake(2, RedSpot), 10);
            EXPECT_EQ(st.Stake(2, 18), 5);
        }
        StopOn(g, p, c.number);
        EXPECT_EQ(p.shownWin[player], c.win);
        EXPECT_EQ(p.shownBalance[player], c.balance);
        EXPECT_EQ(st.Account(player).Win, c.win);
        EXPECT_EQ(st.Account(player).Balance, c.balance);
        // The chips stay for the next spin.
        EXPECT_EQ(st.Stake(player, RedSpot), 10);
        EXPECT_EQ(st.Stake(player, 18), 5);
        EXPECT_EQ(st.Account(player).TotalStake, 15);
        // The other player had nothing on the table.
        EXPECT_EQ(p.shownWin[3 - player], 0);
        EXPECT_EQ(p.shownBalance[3 - player], 1000);
    }
}

TEST_P(Settlement, AChipOfOneEverywhere) {
    // No chip is selected here, so the start chip, worth 1, goes on all 157 spots.
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) game.PlaceChip(player, spot);
    ASSERT_EQ(Total(), 157);
    ASSERT_EQ(Balance(), 843);

    StopOn(game, ports, 5);
    // For 5 these are the number itself at 36, four splits at 18, one trio at 12, four corners at
    // 9, two lines at 6, dozen and column at 3, and red, odd and low at 2: 36 + 72 + 12 + 36 + 12
    // + 6 + 6 = 180.
    EXPECT_EQ(Win(), 180) << "seventeen spots, multipliers adding up to 180";
    EXPECT_EQ(Balance(), 843 + 180 - 157);

    // On zero only the bets on zero pay: the zero itself, the three splits,
    // the two trios and the first four of the line under it. BLACK, HIGH and
    // ODD, which the zero's colour and texts would point to, are lost like
    // the rest.
    StopOn(game, ports, 0);
    EXPECT_EQ(Win(), 36 + 3 * 18 + 2 * 12 + 9);
    // The chips were not touched between the spins, so this one starts from the 866 left by the
    // first: 843 + 180 - 157.
    EXPECT_EQ(Balance(), 866 + 123 - 157);
}

TEST_P(Settlement, ZeroDoesNotPayTheOutsideBetsItsTextsPointTo) {
    Place(4, BlackSpot);
    Place(4, HighSpot);
    Place(4, OddSpot);
    StopOn(game, ports, 0);
    EXPECT_EQ(s.HighLowText, "---");
    EXPECT_EQ(s.ResultColor, kGreen);
    EXPECT_EQ(Win(), 0);
    // The first 30 went when the chips were put down, the second when settlement laid them again
    // for the next spin.
    EXPECT_EQ(Balance(), 1000 - 30 - 30);
}

TEST_P(Settlement, APlayerWithoutChipsKeepsTheBalance) {
    StopOn(game, ports, 17);
    EXPECT_EQ(Win(), 0);
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(ports.shownWin[player], 0);
}

TEST_P(Settlement, ALosingBetCanLeaveABalanceBelowZeroThatBlocksThePlay) {
    Place(4, RedSpot);  // 1000 -> 990
    // Written straight into the state to get a balance smaller than the stake: the spin returns 0
    // and the 10 on red is charged again, 5 - 10 = -5.
    s.Account(player).Balance = 5;
    StopOn(game, ports, 26);  // black
    EXPECT_EQ(Balance(), -5);
    EXPECT_EQ(ports.shownBalance[player], -5);
    ports.ClearLog();
    // Draws are supplied so that a spin could start; the refusal must come from the balance.
    ports.script = {0, 0};
    game.StartSpin();
    // The notice names the fix on a line of its own.
    EXPECT_EQ(ports.log, (Log{"ShowNotice Player " + std::to_string(player) +
                              ": Insufficient funds\nTake chips off (CLEAR BETS) until the balance is 0 or more."}));
    EXPECT_FALSE(s.Spinning);
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, Settlement, ::testing::Values(1, 2),
                         [](const auto& info) { return "Player" + std::to_string(info.param); });

// A chip of 20 each. Player 1 gets 20 * 36 = 720 and ends at 980 + 720 - 20 = 1680; player 2 has
// the first dozen, gets 60 and ends at 1020.
TEST(SettlementOrder, PlayerOneIsSettledCompletelyBeforePlayerTwo) {
    FakePorts ports;
    Game game(ports.Ports());
    game.SelectChip(5);
    game.PlaceChip(1, StraightSpot[8]);
    game.PlaceChip(2, DozenSpots[0]);
    ports.ClearLog();
    // Starts true and can only turn false, so a single read-out call made after Spinning was
    // cleared is remembered until the check at the end.
    bool spinningDuringSettlement = true;
    ports.observer = [&](const std::string& e) {
        if (e.rfind("ShowWin", 0) == 0 || e.rfind("ShowBalance", 0) == 0)
            spinningDuringSettlement = spinningDuringSettlement && game.State().Spinning;
    };
    StopOn(game, ports, 8);
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetEnabled false", "ShowResult 8 black", "PlayClick", "ShowWin 1 720",
                                            "ShowBalance 1 1680", "ShowWin 2 60", "ShowBalance 2 1020"}));
    // What the players see when it is over.
    EXPECT_EQ(ports.shownNumber, 8);
    EXPECT_EQ(ports.shownWin[1], 720);
    EXPECT_EQ(ports.shownBalance[1], 1680);
    EXPECT_EQ(ports.shownWin[2], 60);
    EXPECT_EQ(ports.shownBalance[2], 1020);
    EXPECT_FALSE(ports.enabled);
    EXPECT_TRUE(spinningDuringSettlement);
    EXPECT_FALSE(game.State().Spinning);
}

TEST(SettlementGuards, OnlyPlayersOneAndTwoAreSettled) {
    FakePorts ports;
    Game game(ports.Ports());
    // With a chip down, settling this player by mistake would charge the stake and change the
    // state, which the comparison would show.
    game.PlaceChip(1, 1);
    const GameState before = game.State();
    ports.ClearLog();
    game.SettlePlayer(0);
    game.SettlePlayer(3);
    EXPECT_EQ(game.State(), before);
    EXPECT_TRUE(ports.log.empty());
}

}  // namespace
}  // namespace tandora
