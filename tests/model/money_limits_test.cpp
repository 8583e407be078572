// Money at the edges of what a kept game may hold: every chip change, undo,
// redo, settlement and rebuy moves it exactly, never held at a limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/bet_history.h"
#include "model/bet_layout.h"
#include "model/game.h"
#include "model/kept_game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::StartScriptedSpin;
using testing::StopOn;

constexpr Money kInt32Top = std::numeric_limits<std::int32_t>::max();
constexpr Money kInt32Bottom = std::numeric_limits<std::int32_t>::min();
const int kStraight17 = StraightSpot[17];

// Player 1 as a save may hold them; player 2 keeps the start balance.
struct Edge {
    const char* name;
    Money balance;
    std::vector<KeptStake> stakes;
};

const Edge kEdges[] = {
    // The save of the report: CLEAR BETS used to stop the balance at 2^31 - 1.
    {"32-bit top, 500 on red", kInt32Top - 100, {{RedSpot, 500}}},
    {"32-bit bottom, 500 on red", kInt32Bottom, {{RedSpot, 500}}},
    {"top a save holds, 500 on red", kMoneyLimit - 500, {{RedSpot, 500}}},
    {"top a save holds, chips on two spots", kMoneyLimit - 600, {{RedSpot, 500}, {kStraight17, 100}}},
    {"top a red win may reach, 500 on red", kMoneyLimit - 1000, {{RedSpot, 500}}},
    {"bottom a save holds, 500 on red", -kMoneyLimit, {{RedSpot, 500}}},
    {"bottom a save holds, no chips", -kMoneyLimit, {}},
    {"nothing left, no chips", 0, {}},
};

KeptGame GameAt(const Edge& edge) {
    KeptGame kept;
    KeptPlayer& player = kept.players[0];
    player.balance = edge.balance;
    player.stakes = edge.stakes;
    player.totalStake = 0;
    for (const KeptStake& stake : edge.stakes) player.totalStake += stake.value;
    return kept;
}

struct Table {
    FakePorts ports;
    Game game{ports.Ports()};
    BetHistory history{game};

    explicit Table(const Edge& edge) {
        game.Resume(GameAt(edge));
        history.Forget();
    }
    const GameState& State() const { return game.State(); }
    // What player 1 owns: the balance and the chips on the layout.
    Money Owned() const { return State().Balance1 + State().TotalStake1; }
};

struct Operation {
    const char* name;
    std::function<void(Table&)> act;
};

const Operation kOperations[] = {
    {"place a 500", [](Table& t) { t.history.PlaceChip(1, BlackSpot, 9); }},
    {"replace the red chip by a 100", [](Table& t) { t.history.PlaceChip(1, RedSpot, 7); }},
    {"take the red chip off", [](Table& t) { t.history.RemoveChip(1, RedSpot); }},
    {"take the red chip off and put it back",
     [](Table& t) {
         t.history.RemoveChip(1, RedSpot);
         t.history.PlaceChip(1, RedSpot, 9);
     }},
    {"clear", [](Table& t) { t.history.ClearBets(1); }},
    {"clear and undo",
     [](Table& t) {
         t.history.ClearBets(1);
         t.history.Undo();
     }},
    {"clear, undo and redo",
     [](Table& t) {
         t.history.ClearBets(1);
         t.history.Undo();
         t.history.Redo();
     }},
    {"replace, undo and redo",
     [](Table& t) {
         t.history.PlaceChip(1, RedSpot, 3);
         t.history.Undo();
         t.history.Redo();
     }},
};

// Chip changes move money between the balance and the layout and nowhere
// else, and the read-outs are given the true balance and total.
TEST(MoneyAtTheLimits, ChipChangesKeepBalancePlusStakesExactly) {
    for (const Edge& edge : kEdges) {
        ASSERT_EQ(CheckKeptGame(GameAt(edge)), "") << edge.name;
        for (const Operation& op : kOperations) {
            SCOPED_TRACE(std::string(edge.name) + ": " + op.name);
            Table t(edge);
            const Money owned = t.Owned();
            ASSERT_EQ(t.State().Balance1, edge.balance);
            op.act(t);
            EXPECT_EQ(t.Owned(), owned);
            EXPECT_EQ(t.ports.shownBalance[1], t.State().Balance1);
            EXPECT_EQ(t.ports.shownTotal[1], t.State().TotalStake1);
            EXPECT_EQ(t.State().Balance2 + t.State().TotalStake2, kStartBalance) << "player 2 untouched";
        }
    }
}

// Undo brings the table back as it was, to the unit; redo makes the change again.
TEST(MoneyAtTheLimits, UndoAndRedoOfAClearAreExact) {
    for (const Edge& edge : kEdges) {
        SCOPED_TRACE(edge.name);
        Table t(edge);
        const GameState before = t.State();
        const int cleared = t.history.ClearBets(1);
        EXPECT_EQ(cleared, static_cast<int>(edge.stakes.size()));
        const GameState afterClear = t.State();
        EXPECT_EQ(afterClear.Balance1, before.Balance1 + before.TotalStake1);
        EXPECT_EQ(afterClear.TotalStake1, 0);
        if (cleared == 0) continue;
        ASSERT_TRUE(t.history.Undo());
        EXPECT_EQ(t.State(), before);
        ASSERT_TRUE(t.history.Redo());
        EXPECT_EQ(t.State(), afterClear);
    }
}

// The case by its numbers.
TEST(MoneyAtTheLimits, ClearingAt32BitsLosesNothing) {
    Table t(kEdges[0]);
    t.history.ClearBets(1);
    EXPECT_EQ(t.State().Balance1, Money{2147483547} + 500);
    ASSERT_TRUE(t.history.Undo());
    EXPECT_EQ(t.State().Balance1, 2147483547);
    EXPECT_EQ(t.State().TotalStake1, 500);
}

// A settled spin adds exactly the return and charges exactly the stakes; a
// spin whose return could carry what the player owns past kMoneyLimit is
// not started, and nothing moves.
TEST(MoneyAtTheLimits, SettlementIsExactAndNeverPassesTheLimit) {
    struct Expected {
        bool plays;
        Money win;  // the return of a stop on 1 (red)
    };
    const Expected expected[] = {
        {true, 1000},   // 32-bit top
        {false, 0},     // 32-bit bottom: below zero
        {false, 0},     // top of a save: a red win would pass the limit
        {false, 0},     // the same with the straight of 17
        {true, 1000},   // exactly the limit with the win
        {false, 0},     // bottom: below zero
        {false, 0},     // bottom, no chips: below zero
        {true, 0},      // nothing on the layout, nothing to win
    };
    static_assert(std::size(expected) == std::size(kEdges));
    for (std::size_t i = 0; i < std::size(kEdges); ++i) {
        const Edge& edge = kEdges[i];
        SCOPED_TRACE(edge.name);
        Table t(edge);
        const GameState before = t.State();
        StartScriptedSpin(t.game, t.ports, 0, 0);
        ASSERT_EQ(t.State().Spinning, expected[i].plays);
        if (!expected[i].plays) {
            EXPECT_EQ(t.State(), before);
            EXPECT_EQ(t.ports.count.notices, 1);
            continue;
        }
        StopOn(t.game, t.ports, 1);
        ASSERT_FALSE(t.State().Spinning);
        EXPECT_EQ(t.State().Win1, expected[i].win);
        EXPECT_EQ(t.State().Balance1, before.Balance1 + expected[i].win - before.TotalStake1);
        EXPECT_EQ(t.ports.shownBalance[1], t.State().Balance1);
        EXPECT_LE(t.Owned(), kMoneyLimit);
        // What play reaches, a save takes back.
        EXPECT_EQ(CheckKeptGame(t.game.Kept("Ann", "Bo")), "");
    }
}

TEST(MoneyAtTheLimits, TheLimitNoticeNamesThePlayerAndTheWayOn) {
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        FakePorts ports;
        Game game(ports.Ports());
        game.PlaceChip(player, RedSpot);  // a 1
        game.State().Account(player).Balance = kMoneyLimit - 1;
        StartScriptedSpin(game, ports, 0, 0);
        EXPECT_FALSE(game.State().Spinning) << "a red win of 2 would end 1 past the limit";
        EXPECT_NE(ports.lastNotice.find("Player " + std::to_string(player)), std::string::npos) << ports.lastNotice;
        EXPECT_NE(ports.lastNotice.find("CLEAR BETS"), std::string::npos) << ports.lastNotice;
        game.State().Account(player).Balance = kMoneyLimit - 2;
        StartScriptedSpin(game, ports, 0, 0);
        EXPECT_TRUE(game.State().Spinning) << "one less, and the win ends on the limit";
    }
}

// A rebuy gives exactly kRebuyAmount to a player who is out, whatever the
// balance; a player who is not out gets nothing.
TEST(MoneyAtTheLimits, ARebuyAddsExactlyItsAmount) {
    for (const Edge& edge : kEdges) {
        SCOPED_TRACE(edge.name);
        Table t(edge);
        const bool out = t.game.IsOut(1);
        const Money owned = t.Owned();
        t.game.Rebuy(1);
        EXPECT_EQ(t.Owned(), owned + (out ? kRebuyAmount : 0));
        EXPECT_EQ(t.State().Rebuys1, out ? 1 : 0);
        EXPECT_EQ(CheckKeptGame(t.game.Kept("Ann", "Bo")), "");
    }
    // At the last rebuy a save may count, 1000 x rebuys still sums exactly.
    Table t(kEdges[6]);
    t.game.State().Rebuys1 = kMaxRebuys - 1;
    t.game.Rebuy(1);
    EXPECT_EQ(t.State().Balance1, -kMoneyLimit + kRebuyAmount);
    EXPECT_EQ(t.State().Rebuys1, kMaxRebuys);
    t.game.State().Balance1 = -kMoneyLimit;
    t.game.Rebuy(1);
    EXPECT_EQ(t.State().Balance1, -kMoneyLimit) << "no rebuy past the count";
}

// The loader's bounds: what a player owns at most, the lowest balance.
TEST(MoneyAtTheLimits, TheLoaderTakesTheEdgesAndNothingPast) {
    struct Case {
        const char* name;
        Money balance;
        std::vector<KeptStake> stakes;
        bool taken;
    };
    const Case cases[] = {
        {"balance at the limit", kMoneyLimit, {}, true},
        {"balance one past", kMoneyLimit + 1, {}, false},
        {"balance and stakes at the limit", kMoneyLimit - 505, {{RedSpot, 500}, {1, 5}}, true},
        {"balance and stakes one past", kMoneyLimit - 504, {{RedSpot, 500}, {1, 5}}, false},
        {"balance at the bottom", -kMoneyLimit, {{RedSpot, 500}}, true},
        {"balance one below", -kMoneyLimit - 1, {}, false},
        {"a balance far past 64-bit sums", std::numeric_limits<Money>::max(), {}, false},
        {"the lowest 64-bit balance", std::numeric_limits<Money>::min(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptGame kept = GameAt({c.name, c.balance, c.stakes});
        EXPECT_EQ(CheckKeptGame(kept).empty(), c.taken) << CheckKeptGame(kept);
        // Keeping brings nothing a running game holds past the loader's bounds.
        EXPECT_EQ(CheckKeptGame(BoundedForKeeping(kept)), "");
        if (c.taken) {
            EXPECT_EQ(BoundedForKeeping(kept), kept);
        }
    }
}

}  // namespace
}  // namespace tandora
