// Out of chips and the rebuy: who is out, what a rebuy gives, and that it is
// counted and kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/game.h"
#include "model/kept_game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using Log = std::vector<std::string>;

struct OutCase {
    const char* name;
    std::int32_t balance;
    int chip;  // a chip of this kind on the table first (before the balance is set); 0 none
    bool spinning;
    std::int32_t rebuys;
    bool out;
    // After Rebuy: balance and count; unchanged when nothing happens.
    std::int32_t balanceAfter, rebuysAfter;
};

// A player is out with a balance below 1 and no chips on the table. A rebuy adds 1000 and doesn't
// set the balance to it, so -40 becomes 960. In the last two rows the player is out and still gets
// nothing, because of the spin or the full count.
const OutCase kOutCases[] = {
    {"nothing left and no chips", 0, 0, false, 0, true, 1000, 1},
    {"below zero and no chips", -40, 0, false, 0, true, 960, 1},
    {"a second rebuy is counted", 0, 0, false, 3, true, 1000, 4},
    {"enough for the smallest chip", 1, 0, false, 0, false, 1, 0},
    {"chips still on the table", 0, 1, false, 0, false, 0, 0},
    {"below zero with chips on the table", -5, 4, false, 0, false, -5, 0},
    {"during a spin nothing is bought", 0, 0, true, 0, true, 0, 0},
    {"no more than the count can hold", 0, 0, false, kMaxRebuys, true, 0, kMaxRebuys},
};

// The parameter is the number of the player who may be out.
class Rebuys : public ::testing::TestWithParam<int> {};

TEST_P(Rebuys, CaseTable) {
    const int player = GetParam();
    // Turns 1 into 2 and 2 into 1.
    const int other = 3 - player;
    for (const OutCase& c : kOutCases) {
        SCOPED_TRACE(c.name);
        FakePorts ports;
        Game game(ports.Ports());
        GameState& s = game.State();
        if (c.chip) {
            game.SelectChip(c.chip);
            game.PlaceChip(player, 40);
        }
        // The balance is set after the chip is placed; the other way round, a player with nothing
        // couldn't have paid for the chip.
        s.Account(player).Balance = c.balance;
        s.Account(player).Rebuys = c.rebuys;
        s.Spinning = c.spinning;
        EXPECT_EQ(game.IsOut(player), c.out);
        EXPECT_FALSE(game.IsOut(other));
        const GameState before = s;
        ports.ClearLog();

        game.Rebuy(player);
        game.Rebuy(other);  // not out: nothing

        EXPECT_EQ(s.Account(player).Balance, c.balanceAfter);
        EXPECT_EQ(s.Account(player).Rebuys, c.rebuysAfter);
        // An unchanged count marks a row where the rebuy is refused, so the whole state must be
        // equal and no port called.
        if (c.rebuysAfter == c.rebuys) {
            EXPECT_EQ(s, before);
            EXPECT_TRUE(ports.log.empty());
        } else {
            EXPECT_EQ(ports.log, (Log{"ShowBalance " + std::to_string(player) + " " + std::to_string(c.balanceAfter)}));
            EXPECT_FALSE(game.IsOut(player));
        }
        EXPECT_EQ(s.Account(other).Balance, 1000);
        EXPECT_EQ(s.Account(other).Rebuys, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, Rebuys, ::testing::Values(1, 2),
                         [](const auto& info) { return "Player" + std::to_string(info.param); });

TEST(Rebuys, AreKeptCheckedRestoredAndGoneWithANewGame) {
    FakePorts ports;
    Game game(ports.Ports());
    GameState& s = game.State();
    s.Balance2 = 0;
    game.Rebuy(2);
    // The first rebuy left 1000, with which the player is no longer out, so the balance is emptied
    // again or the second call would do nothing.
    s.Balance2 = 0;
    game.Rebuy(2);
    EXPECT_EQ(s.Rebuys2, 2);

    KeptGame kept = KeepGame(s, "Ann", "Bob");
    EXPECT_EQ(kept.players[0].rebuys, 0);
    // The kept players are indexed from 0, so player 2 is entry 1.
    EXPECT_EQ(kept.players[1].rebuys, 2);
    EXPECT_EQ(CheckKeptGame(kept), "");

    FakePorts otherPorts;
    Game other(otherPorts.Ports());
    other.Resume(kept);
    EXPECT_EQ(other.State().Rebuys2, 2);
    EXPECT_EQ(other.State().Rebuys1, 0);

    // The values lie just outside the two ends of the range. Each is put into a copy, so kept
    // stays valid for the check of the maximum below.
    for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{kMaxRebuys} + 1}) {
        KeptGame broken = kept;
        broken.players[1].rebuys = bad;
        EXPECT_EQ(CheckKeptGame(broken), "player 2's rebuy count " + std::to_string(bad) + " is out of range");
    }
    kept.players[1].rebuys = kMaxRebuys;
    EXPECT_EQ(CheckKeptGame(kept), "");

    // The resumed game holds two rebuys at this point, so the zero must come from NewGame.
    other.NewGame();
    EXPECT_EQ(other.State().Rebuys2, 0);
}

}  // namespace
}  // namespace tandora
