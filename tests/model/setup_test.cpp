/*
 * Checks what SetupTable does to a game already in use: it resets the state first and builds the
 * scene after, so a failed build still leaves a complete start state. A spin begun right after
 * setup then shows that the ball leaves from the first pocket. The last test covers the Account
 * view, through which a player's totals are read and written.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::AnyOrder;
using testing::FakePorts;
using testing::Only;
using Log = std::vector<std::string>;

// A game that has been played a while: nothing at its start value.
void Dirty(GameState& s) {
    s.ExeFolder = "stale/";
    s.BallPosition = 17;
    s.ResultNumber = 24;
    s.ResultColor = kRed;
    s.SelectedChip = 6;
    s.Stakes1.fill(50);
    s.Stakes2.fill(50);
    s.TotalStake1 = 7550;
    s.Win1 = 36;
    s.Balance1 = -20;
    s.TotalStake2 = 7550;
    s.Win2 = 18;
    s.Balance2 = 4321;
    s.Spinning = true;
}

// ExeFolder is not part of this check, because its value comes from the ports; the tests compare
// it themselves.
void ExpectStartValues(const GameState& s) {
    EXPECT_EQ(s.ResultNumber, 0);
    // The start colour is black even though the number is 0, whereas a spin settled on 0 turns the
    // colour green.
    EXPECT_EQ(s.ResultColor, kBlack);
    EXPECT_EQ(s.SelectedChip, 1);
    EXPECT_FALSE(s.Spinning);
    EXPECT_EQ(s.TotalStake1, 0);
    EXPECT_EQ(s.Win1, 0);
    EXPECT_EQ(s.Balance1, 1000);
    EXPECT_EQ(s.TotalStake2, 0);
    EXPECT_EQ(s.Win2, 0);
    EXPECT_EQ(s.Balance2, 1000);
    for (std::size_t i = 0; i < s.Stakes1.size(); ++i) {
        EXPECT_EQ(s.Stakes1[i], 0) << i;
        EXPECT_EQ(s.Stakes2[i], 0) << i;
    }
    EXPECT_EQ(s.BallPosition, 0.0);
}

TEST(SetupTable, PutsTheStartStateThenBuildsTheSceneFromTheExecutableFolder) {
    FakePorts ports;
    Game game(ports.Ports());
    Dirty(game.State());
    game.SetupTable();
    ExpectStartValues(game.State());
    // The stale folder must be replaced before the build, which is given this path.
    EXPECT_EQ(game.State().ExeFolder, "/opt/tandora/bin/");
    // The read-outs keep what the window was created with: the only call is the build.
    EXPECT_EQ(ports.log, (Log{"BuildScene /opt/tandora/bin/"}));
}

TEST(SetupTable, AFailedBuildPropagatesWithTheStateAlreadySet) {
    FakePorts ports;
    // Makes the fake's build fail with this text, which must reach the caller unchanged.
    ports.buildError = "Cannot open /opt/tandora/bin/pix/chip4.bmp";
    Game game(ports.Ports());
    Dirty(game.State());
    try {
        game.SetupTable();
        // Reached only when nothing was thrown. FAIL returns from the test, so the checks below
        // are skipped in that case.
        FAIL() << "the build error was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open /opt/tandora/bin/pix/chip4.bmp");
    }
    ExpectStartValues(game.State());
    EXPECT_EQ(game.State().ExeFolder, "/opt/tandora/bin/");
}

TEST(SetupTable, TheFirstSpinAfterStartLeavesPocketZero) {
    FakePorts ports;
    Game game(ports.Ports());
    game.SetupTable();
    testing::StartScriptedSpin(game, ports, 0, 0);
    ASSERT_TRUE(game.State().Spinning);
    // Drops the calls made by setup and the start of the spin, so that the log holds one tick
    // only.
    ports.ClearLog();
    game.SpinTick();
    // One tick moves the ball one pocket, from 0 to 1, where the wheel has 26. The same tick
    // lengthens the wait from 10 to 11.
    EXPECT_EQ(game.State().BallPosition, 1.0);
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetInterval 11", "ShowResult 26 black", "PlayClick"}));
}

// Each player's account reaches that player's three fields and no others,
// for reading and for writing.
TEST(GameStateAccount, ReachesOnlyThePlayersOwnFields) {
    // Pointers to members name the fields each player's account should reach, so one loop body can
    // test both players.
    struct Case {
        int player;
        Money GameState::*total;
        Money GameState::*win;
        Money GameState::*balance;
    };
    const Case cases[] = {
        {1, &GameState::TotalStake1, &GameState::Win1, &GameState::Balance1},
        {2, &GameState::TotalStake2, &GameState::Win2, &GameState::Balance2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        GameState s;
        // Six different values, so that an account tied to the wrong player or the wrong field
        // can't match by chance.
        s.TotalStake1 = 11, s.Win1 = 12, s.Balance1 = 13;
        s.TotalStake2 = 21, s.Win2 = 22, s.Balance2 = 23;
        // Reading through a const reference picks the const form of Account; the writes further
        // down use the other one.
        const GameState& read = s;
        EXPECT_EQ(read.Account(c.player).TotalStake, s.*c.total);
        EXPECT_EQ(read.Account(c.player).Win, s.*c.win);
        EXPECT_EQ(read.Account(c.player).Balance, s.*c.balance);

        // A copy with just the three fields changed. Comparing whole states also reveals a write
        // that landed anywhere else.
        GameState expected = s;
        expected.*c.total = -1;
        expected.*c.win = -2;
        expected.*c.balance = -3;
        // The account is const, yet its members can be assigned, because they refer to the fields
        // in `s` and the constness doesn't reach through them.
        const PlayerAccount account = s.Account(c.player);
        account.TotalStake = -1;
        account.Win = -2;
        account.Balance = -3;
        EXPECT_EQ(s, expected);
    }
}

}  // namespace
}  // namespace tandora
