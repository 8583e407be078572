// The bets of the zero line: the splits 0/1, 0/2 and 0/3, the trios 0/1/2
// and 0/2/3 and the first four, checked against tables written here, not read
// from the catalog: what each covers and returns, where it is aimed at, the
// layer its chip shows on and how it is kept.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/aim.h"
#include "model/bet_catalog.h"
#include "model/game.h"
#include "model/kept_game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::StopOn;

struct LineBet {
    int spot;
    std::set<int> numbers;
    std::int32_t returns;  // stake included
    float left, right;     // the band's pixels it takes on player 1's layout, y 40 to 60
    float placeLeft;       // its chip's place, 20 wide, y 40 to 60
    int layer1, layer2;    // the layers its chip shows on, player 1's and player 2's
};
const LineBet kZeroLine[] = {
    {152, {0, 1}, 18, 100, 120, 100, 313, 319},
    {153, {0, 2}, 18, 140, 160, 140, 314, 320},
    {154, {0, 3}, 18, 180, 210, 180, 315, 321},  // to the block's right edge
    {155, {0, 1, 2}, 12, 120, 140, 120, 316, 322},
    {156, {0, 2, 3}, 12, 160, 180, 160, 317, 323},
    {157, {0, 1, 2, 3}, 9, 90, 100, 80, 318, 324},  // from the block's left edge
};

TEST(ZeroLine, EachBetPaysOnExactlyItsNumbersForBothPlayers) {
    for (const LineBet& bet : kZeroLine) {
        for (int number = 0; number <= 36; ++number) {
            SCOPED_TRACE("spot " + std::to_string(bet.spot) + ", number " + std::to_string(number));
            FakePorts ports;
            ports.recording = false;
            Game game(ports.Ports());
            game.SelectChip(3);  // 5
            game.PlaceChip(1, bet.spot);
            game.SelectChip(7);  // 100
            game.PlaceChip(2, bet.spot);
            StopOn(game, ports, number);
            const std::int64_t paid = bet.numbers.count(number) ? bet.returns : 0;
            const GameState& s = game.State();
            EXPECT_EQ(s.Account(1).Win, 5 * paid);
            EXPECT_EQ(s.Account(2).Win, 100 * paid);
            // The chips stay on and are charged again for the next spin.
            EXPECT_EQ(s.Account(1).Balance, 1000 - 2 * 5 + 5 * paid);
            EXPECT_EQ(s.Account(2).Balance, 1000 - 2 * 100 + 100 * paid);
            EXPECT_EQ(s.Account(1).TotalStake, 5);
            EXPECT_EQ(s.Account(2).TotalStake, 100);
        }
    }
}

TEST(ZeroLine, AllSixTogetherWithTheZero) {
    // Player 2: 1, 2 and 5 on the splits 0/1, 0/2, 0/3, 10 and 20 on the
    // trios 0/1/2 and 0/2/3, 50 on the first four, 100 on the zero.
    struct Case {
        int number;
        std::int64_t win;
    };
    const Case cases[] = {
        {0, 18 * (1 + 2 + 5) + 12 * (10 + 20) + 9 * 50 + 36 * 100},
        {1, 18 * 1 + 12 * 10 + 9 * 50},
        {2, 18 * 2 + 12 * (10 + 20) + 9 * 50},
        {3, 18 * 5 + 12 * 20 + 9 * 50},
        {4, 0},
        {26, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FakePorts ports;
        ports.recording = false;
        Game game(ports.Ports());
        const std::pair<int, int> chips[] = {{152, 1}, {153, 2}, {154, 3}, {155, 4}, {156, 5}, {157, 6}, {ZeroSpot, 7}};
        for (auto [spot, chip] : chips) {
            game.SelectChip(chip);
            game.PlaceChip(2, spot);
        }
        ASSERT_EQ(game.State().Account(2).TotalStake, 188);
        StopOn(game, ports, c.number);
        EXPECT_EQ(game.State().Account(2).Win, c.win);
        EXPECT_EQ(game.State().Account(2).Balance, 1000 - 2 * 188 + c.win);
        EXPECT_EQ(game.State().Account(1).Balance, 1000) << "player 1 had nothing on the table";
    }
}

// The standard catalog as it was before the zero line: its first 151 bets.
BetCatalog GridBets() {
    const BetCatalog& standard = StandardBets();
    BetCatalog grid;
    for (int kind = 0; kind < standard.KindCount(); ++kind) grid.AddKind(standard.Words(static_cast<BetKind>(kind)));
    for (int bet = 1; bet <= 151; ++bet) grid.Add(standard[bet]);
    return grid;
}

// Every pixel of the picture: in the band along the zero line the bet of the
// table above; anywhere else the bet the grid's catalog aims at, or none.
TEST(ZeroLine, TheBandGoesToItsBetsAndEveryOtherPixelAimsAsBefore) {
    const BetCatalog grid = GridBets();
    ASSERT_EQ(grid.Count(), 151);
    long band = 0;
    for (int y = -3; y < kTableHeight + 3; ++y)
        for (int x = -3; x < kTableWidth + 3; ++x) {
            Aim expected = AimAt(x, y, grid);
            for (int player : {1, 2})
                for (const LineBet& bet : kZeroLine) {
                    const float left = bet.left + float(LayoutOriginX(player));
                    const float right = bet.right + float(LayoutOriginX(player));
                    if (left <= float(x) && float(x) < right && 40 <= y && y < 60) {
                        expected = {player, bet.spot};
                        ++band;
                    }
                }
            ASSERT_EQ(AimAt(x, y), expected) << x << ", " << y;
        }
    EXPECT_EQ(band, 2L * 120 * 20);
}

TEST(ZeroLine, ChipsLieOnTheLineOnLayersOfTheirOwn) {
    for (const LineBet& bet : kZeroLine) {
        SCOPED_TRACE(bet.spot);
        // The chip place: the cell of grid row 2 centred on the line or crossing.
        EXPECT_EQ(SpotRect(1, bet.spot), (RectF{bet.placeLeft, 40, bet.placeLeft + 20, 60}));
        EXPECT_EQ(SpotRect(2, bet.spot), (RectF{bet.placeLeft + 420, 40, bet.placeLeft + 440, 60}));
        EXPECT_EQ(AimPointOf(1, bet.spot), (PicturePoint{int(bet.placeLeft) + 10, 50}));
        EXPECT_EQ(LayerOfSpot(1, bet.spot), bet.layer1);
        EXPECT_EQ(LayerOfSpot(2, bet.spot), bet.layer2);

        FakePorts ports;
        Game game(ports.Ports());
        game.SelectChip(4);
        ports.ClearLog();
        game.PlaceChip(2, bet.spot);
        EXPECT_EQ(ports.log, (std::vector<std::string>{"SetLayerSprite " + std::to_string(bet.layer2) + " 4",
                                                       "ShowTotalStake 2 10", "ShowBalance 2 990"}));
        ports.ClearLog();
        game.RemoveChip(2, bet.spot);
        EXPECT_EQ(ports.log, (std::vector<std::string>{"SetLayerVisible " + std::to_string(bet.layer2) + " false",
                                                       "ShowTotalStake 2 0", "ShowBalance 2 1000"}));
    }
    // The grid's layers keep their numbers; the cursor chip stays on top.
    EXPECT_EQ(LayerOfSpot(1, 151), 151);
    EXPECT_EQ(LayerOfSpot(2, 1), 162);
    EXPECT_EQ(LayerOfSpot(2, 151), 312);
    EXPECT_EQ(CursorLayer, 325);
    EXPECT_EQ(kLayerCount, 326);
}

TEST(ZeroLine, StakesOnItAreKeptAndTakenBackAndAGameKeptBeforeItLoads) {
    FakePorts ports;
    ports.recording = false;
    Game game(ports.Ports());
    const std::pair<int, int> chips[] = {{152, 1}, {155, 4}, {157, 9}, {40, 2}};
    for (auto [spot, chip] : chips) {
        game.SelectChip(chip);
        game.PlaceChip(1, spot);
    }
    game.SelectChip(5);
    game.PlaceChip(2, 154);
    const KeptGame kept = game.Kept("Ann", "Bob");
    EXPECT_EQ(kept.players[0].stakes, (std::vector<KeptStake>{{40, 2}, {152, 1}, {155, 10}, {157, 500}}));
    EXPECT_EQ(kept.players[1].stakes, (std::vector<KeptStake>{{154, 20}}));
    ASSERT_EQ(CheckKeptGame(kept), "");
    GameState restored;
    RestoreKeptGame(restored, kept);
    EXPECT_EQ(restored.Stakes1, game.State().Stakes1);
    EXPECT_EQ(restored.Stakes2, game.State().Stakes2);
    EXPECT_EQ(restored.Account(1).TotalStake, 513);

    // A game kept with the 151 bets of the grid only.
    KeptGame before;
    before.players[0] = {"Ann", 870, 130, 36, {{1, 10}, {59, 20}, {151, 100}}};
    before.players[1] = {"Bob", 995, 5, 0, {{3, 5}}};
    ASSERT_EQ(CheckKeptGame(before), "");
    RestoreKeptGame(restored, before);
    for (const LineBet& bet : kZeroLine)
        for (int player : {1, 2}) EXPECT_EQ(restored.Stake(player, bet.spot), 0);
    EXPECT_EQ(restored.Stake(1, 151), 100);

    // Past the zero line there is no bet.
    KeptGame past = kept;
    past.players[1].stakes = {{158, 20}};
    EXPECT_NE(CheckKeptGame(past).find("not on the layout"), std::string::npos);
}

}  // namespace
}  // namespace tandora
