/*
 * Checks the money rules for putting down and taking off chips, by calling Game directly and
 * comparing its state and the logged port calls. SelectChip sets one chip for both players,
 * PlaceChip puts it on a player's spot and RemoveChip gives the stake back. A placed chip costs
 * its value less what already lies on the spot, and is refused when that is more than the balance.
 * Balance plus total stake therefore stays the same through all these operations. Calls with bad
 * arguments or during a spin change nothing and reach no port.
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
using testing::Only;
using Log = std::vector<std::string>;

// A template so that it serves the live state and the const copy taken before the operation; auto&
// then keeps the constness of the account.
template <class State>
auto& BalanceOf(State& s, int player) { return s.Account(player).Balance; }
template <class State>
auto& TotalOf(State& s, int player) { return s.Account(player).TotalStake; }

// One case: a starting balance, chips put down beforehand, then one operation.
struct StakeCase {
    const char* name;
    std::int32_t balance;
    // Paid out of balance, so the operation itself may start with less: 150 with chip 6 (50) down
    // leaves 100.
    std::vector<int> chipsBefore;  // chips placed on the spot, in turn, before the operation
    bool remove;                   // the operation: RemoveChip, else PlaceChip with `chip`
    int chip;
    // Expected afterwards.
    bool refused;  // no call at all, nothing changed
    // The amounts after the operation, with the chips of chipsBefore already paid. For a refused
    // case they are not compared; the whole state is checked against its copy instead.
    std::int32_t stake, total, balanceAfter;
};

// Chips 1 to 9 are worth 1, 2, 5, 10, 20, 50, 100, 200 and 500. In the refused replacement 150 -
// 100 leaves 50, and going from 100 to 200 would cost 100. Replacing 100 by 5 gives 95 back: 300 -
// 100 + 95 = 295.
const StakeCase kStakeCases[] = {
    {"chip 7 on an empty spot", 1000, {}, false, 7, false, 100, 100, 900},
    {"balance equal to the chip", 100, {}, false, 7, false, 100, 100, 0},
    // A chip put where one lies costs the difference: refused only when that
    // is more than the balance.
    {"the same chip again costs nothing", 150, {7}, false, 7, false, 100, 100, 50},
    {"a dearer chip costs the difference", 150, {6}, false, 7, false, 100, 100, 50},
    {"the difference equal to the balance", 100, {6}, false, 7, false, 100, 100, 0},
    {"the difference more than the balance", 150, {7}, false, 8, true, 100, 100, 50},
    {"100 replaced by 5", 300, {7}, false, 3, false, 5, 5, 295},
    {"same chip twice", 1000, {4}, false, 4, false, 10, 10, 990},
    {"chip 9 on an empty spot", 500, {}, false, 9, false, 500, 500, 0},
    {"chip 1 with nothing left", 0, {}, false, 1, true, 0, 0, 0},
    {"remove a chip", 300, {8}, true, 0, false, 0, 0, 300},
    {"remove from an empty spot", 300, {}, true, 0, false, 0, 0, 300},
};

class Stakes : public ::testing::TestWithParam<int> {};

TEST_P(Stakes, CaseTable) {
    const int player = GetParam();
    // Maps 1 to 2 and 2 to 1.
    const int other = 3 - player;
    const int spot = 40;
    const int layer = LayerOfSpot(player, spot);
    for (const StakeCase& c : kStakeCases) {
        SCOPED_TRACE(c.name);
        FakePorts ports;
        Game game(ports.Ports());
        GameState& s = game.State();
        // An unrelated chip elsewhere, so totals are not just the spot's stake.
        game.SelectChip(2);
        // Placed before the balance is overwritten, so its cost of 2 shows in the total, hence the
        // + 2 below, but not in the case's balance.
        game.PlaceChip(player, 151);
        BalanceOf(s, player) = c.balance;
        for (int chip : c.chipsBefore) {
            game.SelectChip(chip);
            game.PlaceChip(player, spot);
        }
        // Selecting also draws the chosen chip, so it comes before the copy and the clearing of
        // the log; what is left in the log belongs to the operation alone.
        if (!c.remove) game.SelectChip(c.chip);
        const GameState before = s;
        ports.ClearLog();

        if (c.remove)
            game.RemoveChip(player, spot);
        else
            game.PlaceChip(player, spot);

        if (c.refused) {
            EXPECT_TRUE(ports.log.empty());
            EXPECT_EQ(s, before);
            continue;
        }
        EXPECT_EQ(s.Stake(player, spot), c.stake);
        EXPECT_EQ(TotalOf(s, player), c.total + 2);
        // Holds for placing, replacing and removing alike: for chip 7 on an empty spot, 1000 + 2
        // before and 900 + 102 after.
        EXPECT_EQ(BalanceOf(s, player) + TotalOf(s, player), BalanceOf(before, player) + TotalOf(before, player))
            << "money moved off the table";
        EXPECT_EQ(BalanceOf(s, player), c.balanceAfter);
        const std::string readOuts[] = {"ShowTotalStake " + std::to_string(player) + " " + std::to_string(TotalOf(s, player)),
                                        "ShowBalance " + std::to_string(player) + " " + std::to_string(BalanceOf(s, player))};
        if (c.remove) {
            EXPECT_EQ(AnyOrder(ports.log),
                      AnyOrder({"SetLayerVisible " + std::to_string(layer) + " false", readOuts[0], readOuts[1]}));
            EXPECT_FALSE(ports.layerShown[layer]);
        } else {
            EXPECT_EQ(AnyOrder(ports.log),
                      AnyOrder({"SetLayerSprite " + std::to_string(layer) + " " + std::to_string(c.chip), readOuts[0],
                                readOuts[1]}));
            EXPECT_TRUE(ports.layerShown[layer]);
            EXPECT_EQ(ports.layerSprite[layer], c.chip);
        }
        // The other player's money and spots are untouched.
        EXPECT_EQ(BalanceOf(s, other), 1000);
        EXPECT_EQ(TotalOf(s, other), 0);
        EXPECT_EQ(s.Stake(other, spot), 0);
    }
}

// Runs the whole table once per player; the lambda gives the runs the readable names Player1 and
// Player2.
INSTANTIATE_TEST_SUITE_P(BothPlayers, Stakes, ::testing::Values(1, 2),
                         [](const auto& info) { return "Player" + std::to_string(info.param); });

// Below zero no chip can be put on an empty spot, but a cheaper chip in the
// place of a dearer one gives money back and is taken.
TEST(StakesBelowZero, OnlyACheaperReplacementIsTaken) {
    struct Case {
        int chip;
        bool taken;
        std::int32_t balanceAfter;
    };
    const Case cases[] = {{6, true, 0}, {5, true, 30}, {7, false, -50}, {8, false, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        FakePorts ports;
        Game game(ports.Ports());
        GameState& s = game.State();
        game.SelectChip(7);
        game.PlaceChip(1, 40);
        // Set after the chip is down, because at this balance it could not have been placed. From
        // here on balance plus stake is -50 + 100 = 50.
        s.Balance1 = -50;
        game.SelectChip(c.chip);
        EXPECT_EQ(game.CanPlaceChip(1, 40), c.taken);
        EXPECT_FALSE(game.CanPlaceChip(1, 41)) << "an empty spot costs the whole chip";
        game.PlaceChip(1, 40);
        EXPECT_EQ(s.Balance1, c.balanceAfter);
        EXPECT_EQ(s.Stake(1, 40), c.taken ? ChipValues[c.chip] : 100);
        EXPECT_EQ(s.Balance1 + s.TotalStake1, 50);
    }
}

TEST(StakesOfTwoPlayers, SameSpotNumberIsTwoIndependentSpots) {
    FakePorts ports;
    Game game(ports.Ports());
    GameState& s = game.State();
    game.SelectChip(5);
    game.PlaceChip(1, 10);
    game.SelectChip(8);
    game.PlaceChip(2, 10);
    EXPECT_EQ(s.Stake(1, 10), 20);
    EXPECT_EQ(s.Stake(2, 10), 200);
    EXPECT_EQ(ports.layerSprite[10], 5);
    // Player 2's layers lie 161 above those of player 1: spot 10 is layer 171, and spot 59 is
    // layer 220.
    EXPECT_EQ(ports.layerSprite[171], 8);
    game.RemoveChip(1, 10);
    EXPECT_EQ(s.Stake(1, 10), 0);
    EXPECT_EQ(s.Stake(2, 10), 200);
    EXPECT_FALSE(ports.layerShown[10]);
    EXPECT_TRUE(ports.layerShown[171]);
    EXPECT_EQ(s.Balance1, 1000);
    EXPECT_EQ(s.Balance2, 800);
    EXPECT_EQ(s.TotalStake2, 200);
}

TEST(StakesOfTwoPlayers, SelectedChipIsSharedAndEarlierChipsKeepTheirs) {
    FakePorts ports;
    Game game(ports.Ports());
    GameState& s = game.State();
    game.SelectChip(2);
    game.PlaceChip(1, 3);
    ports.ClearLog();
    game.SelectChip(9);
    // Layer 325 shows the chosen chip. It is the one layer redrawn, so chips already on the table
    // keep their sprites.
    EXPECT_EQ(ports.log, (Log{"SetLayerSprite 325 9"}));
    EXPECT_EQ(s.SelectedChip, 9);
    game.PlaceChip(1, 4);
    game.PlaceChip(2, 4);
    EXPECT_EQ(s.Stake(1, 4), 500);
    EXPECT_EQ(s.Stake(2, 4), 500);
    EXPECT_EQ(s.Stake(1, 3), 2);
    EXPECT_EQ(ports.layerSprite[3], 2);
    // 2 from the chip put down before the selection changed and 500 from the one after.
    EXPECT_EQ(s.TotalStake1, 502);
}

TEST(StakesOfTwoPlayers, ANegativeBalanceCannotBetButCanTakeChipsOff) {
    FakePorts ports;
    Game game(ports.Ports());
    GameState& s = game.State();
    game.SelectChip(4);
    game.PlaceChip(2, 59);
    s.Balance2 = -5;
    game.SelectChip(1);
    ports.ClearLog();
    // Even the smallest chip costs 1, which is more than -5. Taking the 10 off asks for no money,
    // so it works below zero and brings the balance to 5.
    game.PlaceChip(2, 60);
    EXPECT_TRUE(ports.log.empty());
    game.RemoveChip(2, 59);
    EXPECT_EQ(s.Balance2, 5);
    EXPECT_EQ(s.TotalStake2, 0);
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetLayerVisible 220 false", "ShowTotalStake 2 0", "ShowBalance 2 5"}));
}

// Players are 1 and 2, spots 1 to 157 and chips 1 to 9; the calls try values just outside these
// ranges and some far from them. The chip placed first gives a removal something it could wrongly
// take.
TEST(StakesGuards, CallsOutsideTheGameChangeNothing) {
    FakePorts ports;
    Game game(ports.Ports());
    game.PlaceChip(1, 59);
    const GameState before = game.State();
    ports.ClearLog();
    game.PlaceChip(0, 5);
    game.PlaceChip(3, 5);
    game.PlaceChip(1, 0);
    game.PlaceChip(1, 158);
    game.PlaceChip(2, -1);
    game.RemoveChip(0, 59);
    game.RemoveChip(1, 158);
    game.RemoveChip(2, 1000);
    game.SelectChip(0);
    game.SelectChip(10);
    EXPECT_EQ(game.State(), before);
    EXPECT_TRUE(ports.log.empty());
}

// The stakes on the table are settled in the stop tick, so they have to stay as they were when the
// spin started. Even the choice of chip is held.
TEST(StakesGuards, NothingChangesWhileTheWheelTurns) {
    FakePorts ports;
    Game game(ports.Ports());
    game.PlaceChip(1, 59);
    testing::StartScriptedSpin(game, ports, 0, 0);
    // One tick brings the game into the middle of a spin, and the copy is taken after it because
    // the tick itself changes the ball and the result.
    game.SpinTick();
    const GameState before = game.State();
    ports.ClearLog();
    game.PlaceChip(1, 60);
    game.RemoveChip(1, 59);
    game.SelectChip(9);
    EXPECT_EQ(game.State(), before);
    EXPECT_TRUE(ports.log.empty());
}

}  // namespace
}  // namespace tandora
