#include "model/bet_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/clear_bets.h"
#include "tests/support/fake_ports.h"
#include "tests/support/shown.h"
#include "tests/support/layer_stakes.h"

namespace tandora {
namespace {

using testing::ExpectShown;
using testing::FakePorts;
using testing::RunSpin;
using testing::StartScriptedSpin;

// The table's money and chips: what an undo must give back exactly.
void ExpectSameTable(const GameState& actual, const GameState& expected) {
    EXPECT_EQ(actual.Stakes1, expected.Stakes1);
    EXPECT_EQ(actual.Stakes2, expected.Stakes2);
    for (int player : {1, 2}) {
        EXPECT_EQ(actual.Account(player).TotalStake, expected.Account(player).TotalStake) << "player " << player;
        EXPECT_EQ(actual.Account(player).Balance, expected.Account(player).Balance) << "player " << player;
        EXPECT_EQ(actual.Account(player).Win, expected.Account(player).Win) << "player " << player;
    }
}

enum class Kind { Place, Replace, Remove, Clear };

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Place: return "place";
        case Kind::Replace: return "replace";
        case Kind::Remove: return "remove";
        case Kind::Clear: return "clear";
    }
    return "?";
}

class History : public ::testing::Test {
protected:
    FakePorts ports;
    Game game{ports.Ports()};
    BetHistory history{game};

    void SetUp() override { game.SetupTable(); }

    // Chips on both layouts before any step: a 500 on RED and a 20 on LOW for
    // each player, put down through the game itself.
    void SetTable() {
        for (int player : {1, 2}) {
            game.SelectChip(9);
            game.PlaceChip(player, 59);
            game.SelectChip(5);
            game.PlaceChip(player, 8);
        }
    }

    void Do(Kind kind, int player) {
        switch (kind) {
            case Kind::Place:
                game.SelectChip(7);
                history.PlaceChip(player, 18);
                break;
            case Kind::Replace:
                game.SelectChip(3);
                history.PlaceChip(player, 59);
                break;
            case Kind::Remove: history.RemoveChip(player, 8); break;
            case Kind::Clear: history.ClearBets(player); break;
        }
    }

    // Neither call changes anything nor reaches the window.
    void ExpectRefused(bool (BetHistory::*call)(), const char* what) {
        SCOPED_TRACE(what);
        const GameState before = game.State();
        ports.ClearLog();
        EXPECT_FALSE((history.*call)());
        EXPECT_EQ(game.State(), before);
        EXPECT_TRUE(ports.log.empty());
    }
};

// Every order of the four kinds of change, by one player and by both in
// turn: undo walks back through every table there was to the start, redo
// walks forward to the end, and both stop cleanly there.
TEST_F(History, EveryOrderUndoesAndRedoesToBothEnds) {
    std::array<Kind, 4> kinds = {Kind::Place, Kind::Replace, Kind::Remove, Kind::Clear};
    int cases = 0;
    do {
        for (const std::array<int, 4>& players : {std::array{1, 1, 1, 1}, std::array{2, 2, 2, 2}, std::array{1, 2, 2, 1},
                                                  std::array{2, 1, 1, 2}}) {
            std::string name;
            for (std::size_t i = 0; i < kinds.size(); ++i) name += std::string(Name(kinds[i])) + std::to_string(players[i]) + " ";
            SCOPED_TRACE(name);
            ++cases;
            game.NewGame();
            SetTable();

            // The tables the steps went through; a change that changed nothing is no step.
            std::vector<GameState> tables = {game.State()};
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                Do(kinds[i], players[i]);
                if (!testing::SameStakes(game.State(), tables.back())) tables.push_back(game.State());
            }
            ASSERT_GE(tables.size(), 3u) << "the case changes the table";

            for (std::size_t back = tables.size() - 1; back-- > 0;) {
                ASSERT_TRUE(history.CanUndo());
                ASSERT_TRUE(history.Undo());
                ExpectSameTable(game.State(), tables[back]);
                ExpectShown(ports, game.State());
            }
            EXPECT_FALSE(history.CanUndo());
            ExpectRefused(&BetHistory::Undo, "undo at the start");

            for (std::size_t forward = 1; forward < tables.size(); ++forward) {
                ASSERT_TRUE(history.CanRedo());
                ASSERT_TRUE(history.Redo());
                ExpectSameTable(game.State(), tables[forward]);
                ExpectShown(ports, game.State());
            }
            EXPECT_FALSE(history.CanRedo());
            ExpectRefused(&BetHistory::Redo, "redo at the end");

            // Back half way and forward again: the same tables.
            const std::size_t half = tables.size() / 2;
            for (std::size_t i = tables.size() - 1; i > half; --i) ASSERT_TRUE(history.Undo());
            ExpectSameTable(game.State(), tables[half]);
            ASSERT_TRUE(history.Redo());
            ExpectSameTable(game.State(), tables[half + 1]);
        }
    } while (std::next_permutation(kinds.begin(), kinds.end(), [](Kind a, Kind b) { return a < b; }));
    EXPECT_EQ(cases, 24 * 4);
}

TEST_F(History, TheReplacedChipComesBackWithItsOwnPicture) {
    game.SelectChip(9);
    history.PlaceChip(1, 40);
    game.SelectChip(2);
    history.PlaceChip(1, 40);
    EXPECT_EQ(game.State().Stake(1, 40), 2);
    EXPECT_EQ(game.State().Balance1, 998);

    ports.ClearLog();
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(game.State().Stake(1, 40), 500);
    EXPECT_EQ(game.State().Balance1, 500);
    EXPECT_EQ(testing::AnyOrder(ports.log),
              testing::AnyOrder({"SetLayerSprite 40 9", "ShowTotalStake 1 500", "ShowBalance 1 500"}));
    EXPECT_EQ(game.State().SelectedChip, 2) << "the chip in hand stays";
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(game.State().Stake(1, 40), 0);
    EXPECT_FALSE(ports.layerShown[40]);
    EXPECT_EQ(game.State().Balance1, 1000);
}

TEST_F(History, AClearIsOneStep) {
    for (int spot : {1, 8, 59, 100, 151}) {
        game.SelectChip(spot % 9 + 1);
        history.PlaceChip(2, spot);
    }
    const GameState laid = game.State();
    EXPECT_EQ(history.ClearBets(2), 5);
    EXPECT_EQ(game.State().TotalStake2, 0);
    ASSERT_TRUE(history.Undo());
    ExpectSameTable(game.State(), laid);
    ExpectShown(ports, game.State());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(game.State().TotalStake2, 0);
    EXPECT_EQ(game.State().Balance2, 1000);
    ExpectShown(ports, game.State());
}

// An undo gives back the table as it was even where PlaceChip would refuse
// the chip: a balance below 0 after a lost spin, a chip taken off, then undone.
TEST_F(History, UndoIsExactWhereTheBalanceIsBelowZero) {
    game.SelectChip(9);
    game.PlaceChip(1, 85);   // BLACK
    game.PlaceChip(1, 136);  // HIGH
    StartScriptedSpin(game, ports, 19, 0);  // start 29, divisor 25: number 5, red and low
    ASSERT_GT(RunSpin(game, ports), 0);
    ASSERT_EQ(game.State().ResultNumber, 5);
    ASSERT_EQ(game.State().Balance1, -1000);

    history.RemoveChip(1, 85);
    EXPECT_EQ(game.State().Balance1, -500);
    game.SelectChip(9);
    EXPECT_FALSE(game.CanPlaceChip(1, 85));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(game.State().Stake(1, 85), 500);
    EXPECT_EQ(game.State().Balance1, -1000);
    EXPECT_EQ(game.State().TotalStake1, 1000);
    ExpectShown(ports, game.State());
}

TEST_F(History, RefusesWithNothingToTakeBackOrMakeAgain) {
    ExpectRefused(&BetHistory::Undo, "undo of nothing");
    ExpectRefused(&BetHistory::Redo, "redo of nothing");
    history.RemoveChip(1, 30);  // no chip there: no step
    game.SelectChip(9);
    history.PlaceChip(1, 30);
    history.PlaceChip(1, 30);  // the same chip again: no step
    ASSERT_TRUE(history.Undo());
    ExpectRefused(&BetHistory::Undo, "undo past the first step");
}

TEST_F(History, RefusesDuringASpinAndASpinEndsTheHistory) {
    game.SelectChip(4);
    history.PlaceChip(1, 59);
    history.PlaceChip(2, 59);
    ASSERT_TRUE(history.Undo());
    StartScriptedSpin(game, ports, 0, 0);
    ASSERT_TRUE(game.State().Spinning);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    ExpectRefused(&BetHistory::Undo, "undo in a spin");
    ExpectRefused(&BetHistory::Redo, "redo in a spin");
    const GameState spinning = game.State();
    history.PlaceChip(1, 60);
    history.ClearBets(1);
    EXPECT_EQ(game.State(), spinning) << "no chip changes in a spin";

    ASSERT_GT(RunSpin(game, ports), 0);
    EXPECT_FALSE(history.CanUndo());
    ExpectRefused(&BetHistory::Undo, "undo of a step before the spin");
    ExpectRefused(&BetHistory::Redo, "redo of a step before the spin");
    EXPECT_EQ(game.State().Stake(1, 59), 10) << "the chip stays for the next spin";

    history.PlaceChip(2, 3);
    ASSERT_TRUE(history.Undo());
    ExpectRefused(&BetHistory::Undo, "the new round has one step");
}

TEST_F(History, NewGameAndAResumedGameEndTheHistory) {
    game.SelectChip(6);
    history.PlaceChip(1, 5);
    game.NewGame();
    ExpectRefused(&BetHistory::Undo, "after NEW GAME");
    history.PlaceChip(1, 5);
    game.Resume(KeptGame{});
    ExpectRefused(&BetHistory::Undo, "after a resumed game");
}

TEST_F(History, RedoRefusesAChipTheBalanceNoLongerAllows) {
    game.SelectChip(9);
    history.PlaceChip(1, 72);
    ASSERT_TRUE(history.Undo());
    // Money gone from the balance since (as it would be by any change outside the history).
    game.State().Balance1 = 499;
    ExpectRefused(&BetHistory::Redo, "500 on a balance of 499");
    EXPECT_TRUE(history.CanRedo()) << "kept for when the money is there";
    game.State().Balance1 = 500;
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(game.State().Stake(1, 72), 500);
    EXPECT_EQ(game.State().Balance1, 0);
}

// A chip put over another costs the difference, and so does its redo: 500
// over 100 needs 400 of the balance, not 500.
TEST_F(History, RedoOfAReplacedChipCostsOnlyTheDifference) {
    game.SelectChip(7);
    history.PlaceChip(1, 72);
    game.SelectChip(9);
    history.PlaceChip(1, 72);
    ASSERT_EQ(game.State().Stake(1, 72), 500);
    ASSERT_TRUE(history.Undo());
    ASSERT_EQ(game.State().Stake(1, 72), 100);
    game.State().Balance1 = 399;
    ExpectRefused(&BetHistory::Redo, "400 more on a balance of 399");
    game.State().Balance1 = 450;
    ASSERT_TRUE(history.Redo()) << "450 pays the 400 the replacement costs";
    EXPECT_EQ(game.State().Stake(1, 72), 500);
    EXPECT_EQ(game.State().Balance1, 50);
    EXPECT_EQ(game.State().Account(1).TotalStake, 500);
}

TEST_F(History, ANewChangeEndsWhatCouldBeRedoneAndANonChangeDoesNot) {
    game.SelectChip(9);
    history.PlaceChip(1, 10);
    history.PlaceChip(1, 11);
    ASSERT_TRUE(history.Undo());
    history.PlaceChip(1, 10);  // already there: nothing changes
    history.RemoveChip(1, 12);  // nothing there
    EXPECT_TRUE(history.CanRedo());
    // The other player's change ends nothing of player 1's.
    history.PlaceChip(2, 11);
    EXPECT_TRUE(history.CanRedo(1));
    EXPECT_FALSE(history.CanRedo(2));
    history.PlaceChip(1, 12);
    EXPECT_FALSE(history.CanRedo());
    ExpectRefused(&BetHistory::Redo, "after a new change");
}

// A player's own undo reaches past the other player's later steps, and a
// player's own redo makes again what the other player's steps left alone.
TEST_F(History, APlayersOwnUndoAndRedoPassTheOtherPlayersSteps) {
    game.SelectChip(9);
    history.PlaceChip(1, 10);
    game.SelectChip(4);
    history.PlaceChip(2, 10);
    history.PlaceChip(2, 11);
    const GameState laid = game.State();
    ASSERT_TRUE(history.Undo(1));
    EXPECT_EQ(game.State().Stake(1, 10), 0);
    EXPECT_EQ(game.State().Balance1, 1000);
    EXPECT_EQ(game.State().Stakes2, laid.Stakes2) << "player 2's chips stay";
    EXPECT_FALSE(history.CanUndo(1));
    EXPECT_FALSE(history.Undo(1));
    ASSERT_TRUE(history.Undo(2));
    EXPECT_EQ(game.State().Stake(2, 11), 0);
    // The shared redo makes again the step undone last: player 2's.
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(game.State().Stake(2, 11), 10);
    EXPECT_EQ(game.State().Stake(1, 10), 0);
    ASSERT_TRUE(history.Redo(1));
    ExpectSameTable(game.State(), laid);
    ExpectShown(ports, game.State());
    EXPECT_FALSE(history.CanRedo());
    // The shared undo now takes player 1's redone step first: it is the latest.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(game.State().Stake(1, 10), 0);
    EXPECT_EQ(game.State().Stake(2, 11), 10);
}

TEST_F(History, AChipChangedPastTheHistoryEndsIt) {
    game.SelectChip(9);
    history.PlaceChip(1, 10);
    game.SelectChip(1);
    game.PlaceChip(1, 10);  // straight through the game
    ExpectRefused(&BetHistory::Undo, "a spot that no longer holds what the step left");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(game.State().Stake(1, 10), 1);
}

TEST_F(History, KeepsTheLatestStepsOnly) {
    const int steps = static_cast<int>(BetHistory::kMaxSteps) + 7;
    for (int i = 0; i < steps; ++i) {
        game.SelectChip(i % 2 == 0 ? 1 : 2);
        history.PlaceChip(1, 100);
    }
    int undone = 0;
    while (history.Undo()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(BetHistory::kMaxSteps));
    // The first seven steps are beyond reach: the seventh's chip (step 6, a 1) is on the spot.
    EXPECT_EQ(game.State().Stake(1, 100), 1);
    EXPECT_EQ(game.State().Balance1, 1000 - game.State().Stake(1, 100));
}

}  // namespace
}  // namespace tandora
