/*
 * Checks that clearing a player's bets equals removing that player's chips one at a time. Each
 * case is laid on two separate games; one is cleared with ClearBets, the other by hand with
 * RemoveChip, and their states and port logs must match. A second test checks that a clear during
 * a spin changes nothing.
 */
#include "model/clear_bets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/bet_layout.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;

// Chips put down before the clear: player, spot, chip.
struct Chip {
    int player, spot, chip;
};

struct ClearCase {
    const char* name;
    std::vector<Chip> chips;
    int player;  // whose bets are cleared
};

// The first two cases leave the cleared player without chips, so the clear must return 0 and log
// nothing.
const ClearCase kCases[] = {
    {"nothing on the table", {}, 1},
    {"one chip of the other player only", {{2, 40, 9}}, 1},
    {"player 1 with chips on both layouts",
     {{1, 1, 1}, {1, 8, 7}, {1, 59, 9}, {1, 151, 2}, {2, 1, 5}, {2, 151, 6}},
     1},
    {"player 2 with chips on both layouts",
     {{2, 3, 4}, {2, 72, 8}, {2, 137, 3}, {1, 3, 9}, {1, 72, 1}},
     2},
    {"chips on the zero line of both layouts",
     {{1, 152, 3}, {1, 157, 9}, {1, 40, 2}, {2, 155, 4}, {2, 157, 1}},
     1},
    {"a replaced chip counts once", {{1, 20, 9}, {1, 20, 3}, {2, 20, 9}}, 1},
};

void PutDown(Game& game, const std::vector<Chip>& chips) {
    for (const Chip& c : chips) {
        game.SelectChip(c.chip);
        game.PlaceChip(c.player, c.spot);
    }
}

TEST(ClearBets, TakesOffExactlyThePlayersChipsAndGivesBackTheirStakes) {
    for (const ClearCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FakePorts ports;
        Game game(ports.Ports());
        PutDown(game, c.chips);
        GameState& s = game.State();
        // A copy, while s is a reference into the live game and shows the table after the clear.
        const GameState before = s;
        // Maps player 1 to 2 and 2 to 1.
        const int other = 3 - c.player;
        std::int32_t staked = 0;
        int holding = 0;
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            staked += before.Stake(c.player, spot);
            // Counts spots, not chips put down: in the replaced chip case spot 20 was used twice
            // but counts as 1, with only the later chip's stake to give back.
            holding += before.Stake(c.player, spot) != 0;
        }

        // The same table taken off chip by chip with RemoveChip, for comparison.
        FakePorts byHandPorts;
        Game byHand(byHandPorts.Ports());
        PutDown(byHand, c.chips);
        // Both logs are emptied after the chips are laid, so only the calls made by the removal
        // are compared.
        byHandPorts.ClearLog();
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            if (byHand.State().Stake(c.player, spot) != 0) byHand.RemoveChip(c.player, spot);

        ports.ClearLog();
        EXPECT_EQ(ClearBets(game, c.player), holding);

        // The logs are compared in order, so ClearBets has to take the spots from the lowest to
        // the highest, as the loop above does.
        EXPECT_EQ(ports.log, byHandPorts.log) << "exactly what RemoveChip does, spot by spot";
        EXPECT_EQ(s, byHand.State());
        EXPECT_EQ(s.Account(c.player).TotalStake, 0);
        EXPECT_EQ(s.Account(c.player).Balance, before.Account(c.player).Balance + staked)
            << "every stake back, nothing more";
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            EXPECT_EQ(s.Stake(c.player, spot), 0) << spot;
            EXPECT_FALSE(ports.layerShown[std::size_t(LayerOfSpot(c.player, spot))]) << spot;
            EXPECT_EQ(s.Stake(other, spot), before.Stake(other, spot))
                << "the other player's spot " << spot;
        }
        EXPECT_EQ(s.Account(other).Balance, before.Account(other).Balance);
        EXPECT_EQ(s.Account(other).TotalStake, before.Account(other).TotalStake);
    }
}

TEST(ClearBets, DoesNothingDuringASpin) {
    FakePorts ports;
    Game game(ports.Ports());
    PutDown(game, {{1, 10, 9}, {2, 10, 9}});
    // Setting the flag alone is enough here; no spin is run. Both players hold a chip, so the 0
    // returned below comes from the refusal and not from an empty table.
    game.State().Spinning = true;
    const GameState before = game.State();
    ports.ClearLog();
    for (int player : {1, 2}) EXPECT_EQ(ClearBets(game, player), 0);
    EXPECT_TRUE(ports.log.empty());
    EXPECT_EQ(game.State(), before);
}

}  // namespace
}  // namespace tandora
