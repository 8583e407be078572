#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/game.h"
#include "tests/model/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using Log = std::vector<std::string>;

// A game that has been played a while: nothing at its start value.
void Dirty(GameState& s) {
    s.ExeFolder = "stale/";
    s.BallPosition = 17;
    s.ResultNumber = 24;
    s.ResultColor = kRed;
    s.SelectedChip = 6;
    s.Stakes.fill(50);
    s.TotalStake1 = 7550;
    s.Win1 = 36;
    s.Balance1 = -20;
    s.TotalStake2 = 7550;
    s.Win2 = 18;
    s.Balance2 = 4321;
    s.Spinning = true;
}

void ExpectStartValues(const GameState& s) {
    EXPECT_EQ(s.ResultNumber, 0);
    EXPECT_EQ(s.ResultColor, kBlack);
    EXPECT_EQ(s.SelectedChip, 1);
    EXPECT_FALSE(s.Spinning);
    EXPECT_EQ(s.TotalStake1, 0);
    EXPECT_EQ(s.Win1, 0);
    EXPECT_EQ(s.Balance1, 1000);
    EXPECT_EQ(s.TotalStake2, 0);
    EXPECT_EQ(s.Win2, 0);
    EXPECT_EQ(s.Balance2, 1000);
    for (std::size_t i = 0; i < s.Stakes.size(); ++i) EXPECT_EQ(s.Stakes[i], 0) << i;
    EXPECT_EQ(s.BallPosition, 0.0);
}

TEST(SetupTable, PutsTheStartStateThenBuildsTheSceneFromTheExecutableFolder) {
    FakePorts ports;
    Game game(ports.Ports());
    Dirty(game.State());
    game.SetupTable();
    ExpectStartValues(game.State());
    EXPECT_EQ(game.State().ExeFolder, "/opt/tandora/bin/");
    // The read-outs keep what the window was created with: the only call is the build.
    EXPECT_EQ(ports.log, (Log{"BuildScene /opt/tandora/bin/"}));
}

TEST(SetupTable, AFailedBuildPropagatesWithTheStateAlreadySet) {
    FakePorts ports;
    ports.buildError = "Cannot open /opt/tandora/bin/pix/chip4.bmp";
    Game game(ports.Ports());
    Dirty(game.State());
    try {
        game.SetupTable();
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
    ports.ClearLog();
    game.SpinTick();
    EXPECT_EQ(game.State().BallPosition, 1.0);
    EXPECT_EQ(ports.log, (Log{"SetInterval 11", "ShowResult 26 black", "PlayClick"}));
}

}  // namespace
}  // namespace tandora
