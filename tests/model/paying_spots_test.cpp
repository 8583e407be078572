/*
 * Checks which spots pay for a number, at what multiplier and in what order, and what each
 * player's chips on them return. PayingSpots is tested with empty tables, against the geometry in
 * rules.h and against lists written out by hand. WinningChips is tested with real bets: chips are
 * placed, the wheel is stopped on a chosen number, and the result is read from the game's state.
 * Its sum must agree with the win the game showed through its ports.
 */
#include "model/paying_spots.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/bet_layout.h"
#include "model/game.h"
#include "tests/support/fake_ports.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

using testing::CoverageFromGeometry;
using testing::FakePorts;
using testing::StopOn;

// The state a real stop on the number leaves behind.
GameState StoppedOn(std::int32_t number) {
    FakePorts ports;
    ports.recording = false;
    Game game(ports.Ports());
    StopOn(game, ports, number);
    // The state is returned by value, because the game and its ports end with this function.
    return game.State();
}

TEST(PayingSpots, ExactlyTheSpotsCoveringTheNumberAtFairOdds) {
    for (int n = 0; n <= 36; ++n) {
        SCOPED_TRACE(n);
        std::set<int> expected;
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            if (CoverageFromGeometry(spot).count(n)) expected.insert(spot);

        std::set<int> paid;
        for (const PayingSpot& p : PayingSpots(StoppedOn(n))) {
            // The set alone would swallow a repeated spot; the flag from insert reveals it.
            EXPECT_TRUE(paid.insert(p.spot).second) << "spot " << p.spot << " listed twice";
            // The multiplier includes the stake: one number covered gives 36, two give 18, twelve
            // give 3 and eighteen give 2.
            EXPECT_EQ(p.multiplier, static_cast<std::int32_t>(36 / CoverageFromGeometry(p.spot).size()))
                << "spot " << p.spot;
        }
        EXPECT_EQ(paid, expected);
    }
}

TEST(PayingSpots, InTheOrderOfTheBetKinds) {
    struct Case {
        std::int32_t number;
        std::vector<PayingSpot> spots;
    };
    // The order is colour, half, parity, dozen, column, row, double rows, the number itself,
    // pairs, fours, and last the threes and the four that take in the zero. Within a kind the spot
    // numbers rise.
    const Case cases[] = {
        {0, {{1, 36}, {152, 18}, {153, 18}, {154, 18}, {155, 12}, {156, 12}, {157, 9}}},
        {2,
         {{85, 2}, {8, 2}, {34, 2}, {21, 3}, {150, 3}, {2, 12}, {9, 6}, {5, 36}, {4, 18}, {6, 18}, {12, 18},
          {153, 18}, {11, 9}, {13, 9}, {155, 12}, {156, 12}, {157, 9}}},
        {5,
         {{59, 2}, {8, 2}, {110, 2}, {21, 3}, {150, 3}, {15, 12}, {9, 6}, {22, 6}, {18, 36},
          {12, 18}, {17, 18}, {19, 18}, {25, 18}, {11, 9}, {13, 9}, {24, 9}, {26, 9}}},
        {36, {{59, 2}, {136, 2}, {34, 2}, {123, 3}, {151, 3}, {143, 12}, {137, 6}, {148, 36},
              {142, 18}, {147, 18}, {141, 9}}},
        {26, {{85, 2}, {136, 2}, {34, 2}, {123, 3}, {150, 3}, {104, 12}, {98, 6}, {111, 6}, {107, 36},
              {101, 18}, {106, 18}, {108, 18}, {114, 18}, {100, 9}, {102, 9}, {113, 9}, {115, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PayingSpots(StoppedOn(c.number)), c.spots);
    }
}

TEST(PayingSpots, NothingForANumberOffTheWheel) {
    for (std::int32_t n : {-1, 37, 1000}) EXPECT_TRUE(PayingSpots(n).empty()) << n;
}

TEST(WinningChips, TheStakedPayingSpotsOfEachPlayerAddUpToTheReturn) {
    struct Bet {
        int player, chip, spot;
    };
    struct Case {
        std::int32_t number;
        std::vector<Bet> bets;
        std::vector<WinningChip> player1, player2;
    };
    // Chips: 3 is worth 5, 4 is worth 10, 7 is worth 100.
    const Case cases[] = {
        {5, {{1, 4, RedSpot}, {1, 3, 18}, {1, 4, BlackSpot}}, {{RedSpot, 20}, {18, 180}}, {}},
        {5, {{2, 4, RedSpot}, {2, 3, 18}, {1, 3, 20}}, {}, {{RedSpot, 20}, {18, 180}}},
        {0, {{1, 7, ZeroSpot}, {2, 4, BlackSpot}, {2, 4, HighSpot}, {2, 4, OddSpot}}, {{ZeroSpot, 3600}}, {}},
        {36, {{1, 3, 141}, {2, 3, 141}, {2, 4, 123}, {1, 4, 21}}, {{141, 45}}, {{123, 30}, {141, 45}}},
        {17, {{1, 3, 2}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FakePorts ports;
        Game game(ports.Ports());
        for (const Bet& bet : c.bets) {
            // The selected chip belongs to the game and not to a player, so it is set before each
            // placement.
            game.SelectChip(bet.chip);
            game.PlaceChip(bet.player, bet.spot);
        }
        StopOn(game, ports, c.number);
        const GameState& state = game.State();
        EXPECT_EQ(WinningChips(state, 1), c.player1);
        EXPECT_EQ(WinningChips(state, 2), c.player2);
        for (int player : {1, 2}) {
            std::int64_t sum = 0;
            for (const WinningChip& chip : WinningChips(state, player)) sum += chip.returned;
            EXPECT_EQ(sum, ports.shownWin[player]) << "player " << player;
        }
    }
}

}  // namespace
}  // namespace tandora
