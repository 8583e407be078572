// Each player's own undo and redo beside the shared ones, through the
// session: both players' chips, undos and redos in interleaved orders, the
// table checked after every command against a replay of the changes that
// stand, made afresh on a game of its own.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/clear_bets.h"
#include "model/table_session.h"
#include "tests/support/fake_ports.h"
#include "tests/support/shown.h"

namespace tandora::testing {
namespace {

enum class Act { Put, PutKeyed, TakeOff, Clear, UndoOwn, RedoOwn, UndoAny, RedoAny };

const char* Name(Act act) {
    switch (act) {
        case Act::Put: return "put";
        case Act::PutKeyed: return "key-put";
        case Act::TakeOff: return "take-off";
        case Act::Clear: return "clear";
        case Act::UndoOwn: return "undo-own";
        case Act::RedoOwn: return "redo-own";
        case Act::UndoAny: return "undo";
        case Act::RedoAny: return "redo";
    }
    return "?";
}

struct Command {
    Act act;
    int player;
    int spot = 0;
    int chip = 0;
};

std::string Describe(const Command& c) {
    return std::string(Name(c.act)) + " p" + std::to_string(c.player) + " spot " + std::to_string(c.spot) + " chip " +
           std::to_string(c.chip);
}

// The plain account of what undo and redo mean: the chip changes that stand,
// in the order they stand, and for each player the changes taken back, the
// one taken back last on top. The table is those changes made again, in
// order, on a new game.
class Replay {
public:
    // The table the standing changes make, from a new game.
    GameState Table() const {
        FakePorts ports;
        Game game{ports.Ports()};
        game.SetupTable();
        for (const Command& change : standing_) Make(game, change);
        return game.State();
    }

    // A new chip change: a step only when it changes the table, and then it
    // ends what its player could redo.
    void Change(const Command& change) {
        const GameState before = Table();
        standing_.push_back(change);
        if (SameTable(Table(), before)) {
            standing_.pop_back();
            return;
        }
        undone_[Index(change.player)].clear();
    }

    // Player 0: either player's latest.
    bool Undo(int player) {
        for (auto change = standing_.rbegin(); change != standing_.rend(); ++change) {
            if (player != 0 && change->player != player) continue;
            undone_[Index(change->player)].push_back({*change, ++order_});
            standing_.erase(std::prev(change.base()));
            return true;
        }
        return false;
    }

    bool Redo(int player) {
        int whose = player;
        if (player == 0) {
            const auto& first = undone_[0];
            const auto& second = undone_[1];
            if (first.empty() && second.empty()) return false;
            whose = second.empty() || (!first.empty() && first.back().second > second.back().second) ? 1 : 2;
        }
        auto& undone = undone_[Index(whose)];
        if (undone.empty()) return false;
        standing_.push_back(undone.back().first);
        undone.pop_back();
        return true;
    }

    bool CanUndo(int player) const {
        for (const Command& change : standing_)
            if (player == 0 || change.player == player) return true;
        return false;
    }
    // Whose change stands last; 0 for none.
    int LatestPlayer() const { return standing_.empty() ? 0 : standing_.back().player; }
    bool CanRedo(int player) const {
        return player == 0 ? !undone_[0].empty() || !undone_[1].empty() : !undone_[Index(player)].empty();
    }

    static bool SameTable(const GameState& a, const GameState& b) {
        return a.Stakes1 == b.Stakes1 && a.Stakes2 == b.Stakes2 && a.Balance1 == b.Balance1 &&
               a.Balance2 == b.Balance2 && a.TotalStake1 == b.TotalStake1 && a.TotalStake2 == b.TotalStake2;
    }

private:
    static std::size_t Index(int player) { return player == 2 ? 1 : 0; }

    static void Make(Game& game, const Command& change) {
        switch (change.act) {
            case Act::Put:
            case Act::PutKeyed: game.PutChip(change.player, change.spot, change.chip, Game::Charge::IfAffordable); break;
            case Act::TakeOff: game.RemoveChip(change.player, change.spot); break;
            case Act::Clear: ClearBets(game, change.player); break;
            default: break;
        }
    }

    std::vector<Command> standing_;
    std::array<std::vector<std::pair<Command, int>>, 2> undone_;
    int order_ = 0;
};

struct UndoPerPlayer : ::testing::Test {
    UndoPerPlayer() { session.SetUp(); }

    // Sends the command; for an undo or a redo, whether it did something.
    bool Send(const Command& c) {
        switch (c.act) {
            case Act::Put:
                session.ChooseChip(c.chip);
                return session.PutChip(c.player, c.spot);
            case Act::PutKeyed: return session.PutChip(c.player, c.spot, c.chip);
            case Act::TakeOff: session.TakeChip(c.player, c.spot); return true;
            case Act::Clear: session.ClearBets(c.player); return true;
            case Act::UndoOwn: return session.Undo(c.player);
            case Act::RedoOwn: return session.Redo(c.player);
            case Act::UndoAny: return session.Undo();
            case Act::RedoAny: return session.Redo();
        }
        return false;
    }

    void ExpectTable(const GameState& expected) {
        const GameState& actual = session.State();
        EXPECT_EQ(actual.Stakes1, expected.Stakes1);
        EXPECT_EQ(actual.Stakes2, expected.Stakes2);
        for (int player : {1, 2}) {
            SCOPED_TRACE("player " + std::to_string(player));
            EXPECT_EQ(actual.Account(player).Balance, expected.Account(player).Balance);
            EXPECT_EQ(actual.Account(player).TotalStake, expected.Account(player).TotalStake);
        }
        ExpectShown(ports, actual);
    }

    void ExpectHistory(const Replay& replay) {
        for (int player : {0, 1, 2}) {
            SCOPED_TRACE("history of " + std::to_string(player));
            EXPECT_EQ(player == 0 ? session.CanUndo() : session.CanUndo(player), replay.CanUndo(player));
            EXPECT_EQ(player == 0 ? session.CanRedo() : session.CanRedo(player), replay.CanRedo(player));
        }
    }

    FakePorts ports;
    TableSession session{ports.Ports()};
};

// Random interleavings of both players' chips (by the mouse's chip and by a
// cursor's own), take-offs and clears with each player's own and the shared
// undo and redo: after every command the money and the chips are exactly
// the replay's, and so is what each can undo and redo.
TEST_F(UndoPerPlayer, InterleavedOrdersKeepTheMoneyExactAgainstAReplay) {
    const std::array<int, 4> spots = {RedSpot, BlackSpot, StraightSpot[17], StraightSpot[5]};
    std::mt19937 random(20261215);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    int undone = 0;
    int redone = 0;
    int crossed = 0;  // a player's own undo past the other player's later change
    for (int run = 0; run < 120; ++run) {
        session.NewGame();
        Replay replay;
        std::vector<std::string> trail;
        for (int step = 0; step < 30; ++step) {
            // Chip changes twice as often as each kind of undo and redo.
            const Act acts[] = {Act::Put,     Act::Put,     Act::PutKeyed, Act::PutKeyed, Act::TakeOff,
                                Act::Clear,   Act::UndoOwn, Act::UndoOwn, Act::RedoOwn,   Act::RedoOwn,
                                Act::UndoAny, Act::RedoAny};
            Command c{acts[pick(std::size(acts))], 1 + pick(2)};
            c.spot = spots[std::size_t(pick(int(spots.size())))];
            // Mostly small chips, so that the balance allows most of them.
            c.chip = pick(4) == 0 ? 7 + pick(3) : 1 + pick(6);
            trail.push_back(Describe(c));
            SCOPED_TRACE(::testing::PrintToString(trail));

            bool expected = true;
            switch (c.act) {
                case Act::UndoOwn:
                    crossed += replay.CanUndo(c.player) && replay.LatestPlayer() != c.player;
                    expected = replay.Undo(c.player);
                    break;
                case Act::RedoOwn: expected = replay.Redo(c.player); break;
                case Act::UndoAny: expected = replay.Undo(0); break;
                case Act::RedoAny: expected = replay.Redo(0); break;
                // A chip worth more than the balance is refused, as the replay's game refuses it.
                default: replay.Change(c); break;
            }
            const bool did = Send(c);
            if (c.act == Act::UndoOwn || c.act == Act::RedoOwn || c.act == Act::UndoAny || c.act == Act::RedoAny) {
                EXPECT_EQ(did, expected);
                undone += did && (c.act == Act::UndoOwn || c.act == Act::UndoAny);
                redone += did && (c.act == Act::RedoOwn || c.act == Act::RedoAny);
            }
            ExpectTable(replay.Table());
            ExpectHistory(replay);
            if (HasFailure()) return;
        }
    }
    // The runs did reach what they are about.
    EXPECT_GT(undone, 300);
    EXPECT_GT(redone, 150);
    EXPECT_GT(crossed, 100);
}

// The issue's own orders, spelled out.
TEST_F(UndoPerPlayer, APlayersUndoTakesBackTheirOwnChipAndCtrlZTheLatest) {
    ASSERT_TRUE(session.PutChip(1, RedSpot, 9));    // player 1: 500 on red
    ASSERT_TRUE(session.PutChip(2, BlackSpot, 7));  // then player 2: 100 on black
    ASSERT_TRUE(session.Undo(1)) << "player 1's own undo";
    EXPECT_EQ(session.State().Stake(1, RedSpot), 0);
    EXPECT_EQ(session.State().Stake(2, BlackSpot), 100) << "player 2's later chip stays";
    EXPECT_EQ(session.State().Account(1).Balance, 1000);
    EXPECT_FALSE(session.CanUndo(1));
    EXPECT_TRUE(session.CanRedo(1));
    EXPECT_FALSE(session.CanRedo(2));

    // Player 2's new chip ends nothing of player 1's.
    ASSERT_TRUE(session.PutChip(2, StraightSpot[17], 3));
    EXPECT_TRUE(session.CanRedo(1));
    // Player 1's new chip, from a cursor, ends player 1's redo.
    ASSERT_TRUE(session.PutChip(1, StraightSpot[5], 2));
    EXPECT_FALSE(session.CanRedo(1));
    EXPECT_FALSE(session.Redo(1));
    EXPECT_FALSE(session.Redo()) << "nothing of either to redo";

    // The shared undo takes the latest of either: player 1's 2, then player 2's 5.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.State().Stake(1, StraightSpot[5]), 0);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.State().Stake(2, StraightSpot[17]), 0);
    // The shared redo makes again the one undone last, then the one before.
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(session.State().Stake(2, StraightSpot[17]), 5);
    EXPECT_EQ(session.State().Stake(1, StraightSpot[5]), 0);
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(session.State().Stake(1, StraightSpot[5]), 2);
    EXPECT_EQ(session.State().Account(1).Balance, 998);
    EXPECT_EQ(session.State().Account(2).Balance, 895);
    EXPECT_EQ(session.State().Account(2).TotalStake, 105);
}

// Whatever the undo, redo or change, the listeners hear that the history
// changed, so that every UNDO and REDO shows what it can do at once.
TEST_F(UndoPerPlayer, EveryChangeToEitherHistoryIsTold) {
    struct Heard : SessionListener {
        int history = 0;
        void HistoryChanged() override { ++history; }
    } heard;
    session.Listen(heard);
    ASSERT_TRUE(session.PutChip(1, RedSpot, 4));
    ASSERT_TRUE(session.Undo(1));
    EXPECT_EQ(heard.history, 2);
    ASSERT_TRUE(session.PutChip(1, RedSpot, 5));
    EXPECT_EQ(heard.history, 3) << "the chip that ends the redo is told";
    EXPECT_FALSE(session.CanRedo(1));
    EXPECT_FALSE(session.Undo(2));
    EXPECT_FALSE(session.Undo(3)) << "no such player";
    EXPECT_FALSE(session.Redo(0)) << "no such player for a player's own";
    EXPECT_EQ(session.State().Stake(1, RedSpot), 20);
}

// A spin ends both players' histories.
TEST_F(UndoPerPlayer, ASpinEndsBothPlayersUndoAndRedo) {
    ASSERT_TRUE(session.PutChip(1, RedSpot, 4));
    ASSERT_TRUE(session.PutChip(2, RedSpot, 4));
    ASSERT_TRUE(session.PutChip(2, BlackSpot, 4));
    ASSERT_TRUE(session.Undo(2));
    ports.script = {0, 0};
    ASSERT_TRUE(session.Spin());
    for (int player : {1, 2}) {
        EXPECT_FALSE(session.CanUndo(player));
        EXPECT_FALSE(session.CanRedo(player));
        EXPECT_FALSE(session.Undo(player));
    }
    session.FinishSpin();
    ASSERT_FALSE(session.Spinning());
    for (int player : {1, 2}) {
        EXPECT_FALSE(session.CanUndo(player));
        EXPECT_FALSE(session.Redo(player));
    }
}

}  // namespace
}  // namespace tandora::testing
