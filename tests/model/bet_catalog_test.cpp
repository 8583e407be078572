#include "model/bet_catalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/aim.h"
#include "model/english_words.h"
#include "model/game.h"
#include "model/keyboard_cursor.h"
#include "model/paying_spots.h"
#include "model/spot_coverage.h"
#include "model/table_description.h"
#include "tests/model/rules.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::CoverageFromGeometry;
using testing::FakePorts;
using testing::StopOn;

std::set<int> NumbersOf(const Bet& bet) {
    std::set<int> numbers;
    for (int n = 0; n <= 36; ++n)
        if (bet.Covers(n)) numbers.insert(n);
    return numbers;
}

std::vector<std::pair<std::string, int>> Lines(const std::vector<PayoutLine>& card) {
    std::vector<std::pair<std::string, int>> lines;
    for (const PayoutLine& line : card) lines.emplace_back(line.card, line.returns);
    return lines;
}

TEST(StandardBets, EverySpotCoversWhatItsPlaceCoversAndReturns36Shared) {
    const BetCatalog& bets = StandardBets();
    ASSERT_EQ(bets.Count(), 157);
    for (int spot = 1; spot <= bets.Count(); ++spot) {
        SCOPED_TRACE(spot);
        const std::set<int> covered = CoverageFromGeometry(spot);
        EXPECT_EQ(NumbersOf(bets[spot]), covered);
        ASSERT_FALSE(covered.empty());
        EXPECT_EQ(bets[spot].returns, 36 / static_cast<int>(covered.size()));
        // The chip is drawn in the spot's cell of the grid, on both layouts.
        const GridCell cell = CellOfSpot(spot);
        for (int player : {1, 2}) {
            const float left = float(LayoutOriginX(player) + 20 * cell.column), top = float(20 * cell.row);
            EXPECT_EQ(bets.PlaceOf(player, spot), (RectF{left, top, left + 20, top + 20})) << "player " << player;
        }
    }
    EXPECT_EQ(bets.PlaceOf(1, 0), RectF{});
    EXPECT_EQ(bets.PlaceOf(1, 158), RectF{});
}

TEST(StandardBets, ThePayoutCardSaysEachReturnOnceFromTheLargest) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Straight (one number)", 36},       {"Split (two numbers)", 18},     {"Street (three numbers)", 12},
        {"Trio (zero and two numbers)", 12}, {"Corner (four numbers)", 9},    {"First four (0, 1, 2, 3)", 9},
        {"Six numbers", 6},                  {"Dozen, column", 3},            {"Red/black, odd/even, 1-18/19-36", 2},
    };
    EXPECT_EQ(Lines(StandardBets().PayoutCard()), expected);
}

TEST(StandardBets, AFullCatalogTakesNoMoreBetsOrKinds) {
    BetCatalog bets = StandardBets();
    Bet straight = bets[1];
    while (bets.Count() < kMaxBets) {
        const int added = bets.Add(straight);
        ASSERT_EQ(added, bets.Count());
    }
    EXPECT_EQ(bets.Add(straight), 0);
    EXPECT_EQ(bets.Count(), kMaxBets);

    Bet unknown = straight;
    unknown.kind = static_cast<BetKind>(kStandardBetKinds);
    EXPECT_EQ(BetCatalog(StandardBets()).Add(unknown), 0) << "a bet of a kind the catalog does not hold";
}

// The catalog is the one place a bet is written: a copy given a bet of a new
// kind pays it, aims at it, says it, lights its numbers, lets the keyboard
// cursor stand on it and lists it on the payout card, with no other change.
TEST(BetCatalog, ABetAddedToACopyIsSettledAimedAtSpokenAndOnThePayoutCard) {
    BetCatalog bets = StandardBets();
    const BetKind snake = bets.AddKind({"snake %1", NumberWords::Listed, "Snake (twelve numbers)"});
    Bet bet;
    bet.kind = snake;
    for (int n : {1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32, 34}) bet.numbers |= std::uint64_t{1} << n;
    bet.returns = 3;
    // On the block's bottom-left corner, in a cell of the grid no bet stands in.
    bet.place = RectF{80, 520, 100, 540};
    bet.zone = RectF{86, 526, 94, 534};
    const int added = bets.Add(bet);
    ASSERT_EQ(added, 158);
    EXPECT_EQ(StandardBets().Count(), 157) << "the standard catalog stays as it was";

    // Settled: a 5 on it, with a 10 on black to be sure the rest is paid as before.
    struct Case {
        int number;
        std::int32_t win;
    };
    for (const Case c : {Case{0, 0}, {1, 15}, {2, 20}, {5, 15}, {17, 20}, {34, 15}}) {
        SCOPED_TRACE(c.number);
        FakePorts ports;
        Game game(ports.Ports(), bets);
        for (int player : {1, 2}) {
            game.SelectChip(4);
            game.PlaceChip(player, BlackSpot);
            game.SelectChip(3);
            ports.ClearLog();
            game.PlaceChip(player, added);
            ASSERT_EQ(game.State().Stake(player, added), 5);
            // It has no picture yet, and draws on no other spot's layer.
            for (const std::string& call : ports.log) EXPECT_EQ(call.rfind("SetLayer", 0), std::string::npos) << call;
        }
        StopOn(game, ports, c.number);
        for (int player : {1, 2}) {
            EXPECT_EQ(game.State().Account(player).Win, c.win) << "player " << player;
            // The settlement charges the stakes left on the table again.
            EXPECT_EQ(game.State().Account(player).Balance, 1000 - 2 * 15 + c.win) << "player " << player;
        }
        const std::vector<WinningChip> expected =
            c.win == 15 ? std::vector<WinningChip>{{added, 15}} : std::vector<WinningChip>{};
        std::vector<WinningChip> snakes;
        for (const WinningChip& chip : WinningChips(game.State(), 1, bets))
            if (chip.spot == added) snakes.push_back(chip);
        EXPECT_EQ(snakes, expected);
        // Kept and taken back like any other chip.
        const KeptGame kept = game.Kept("Ann", "Bob");
        EXPECT_EQ(CheckKeptGame(kept, bets), "");
        EXPECT_NE(CheckKeptGame(kept), "") << "the standard layout has no bet 158";
    }

    // Aimed at: inside its zone on either layout, over the boxes it lies on;
    // just outside, what lay there before.
    EXPECT_EQ(AimAt(90, 530, bets), (Aim{1, added}));
    EXPECT_EQ(AimAt(420 + 86, 526, bets), (Aim{2, added}));
    EXPECT_EQ(AimAt(90, 530), (Aim{1, ColumnSpots[0]}));
    EXPECT_EQ(AimAt(90, 525, bets), (Aim{1, StreetSpot[11]}));
    EXPECT_EQ(AimAt(94, 530, bets), AimAt(94, 530));
    EXPECT_EQ(AimPointOf(1, added, bets), (PicturePoint{90, 530}));

    // Spoken, lit and reached by the keyboard cursor.
    FakePorts ports;
    Game game(ports.Ports(), bets);
    game.State().Stake(2, added) = 20;
    EXPECT_EQ(SayInEnglish(DescribeSpot(game.State(), 2, added, bets)),
              "snake 1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32 and 34, chip 20 on it");
    EXPECT_EQ(SayInEnglish(DescribeSpot(game.State(), 2, added)), "") << "no such spot on the standard layout";
    EXPECT_EQ(KindOfSpot(added, bets), snake);
    EXPECT_EQ(NumbersCovered(added, bets), NumberSet(bet.numbers));
    EXPECT_EQ(SpotOfCell(26, 4), 0);
    EXPECT_EQ(SpotOfCell(26, 4, bets), added);
    KeyboardCursor cursor(bets);
    EXPECT_TRUE(cursor.GoTo(added));
    EXPECT_EQ(cursor.Lane(), (GridCell{26, 4}));

    // On the payout card among the lines of its return, after the standard ones.
    const std::vector<std::pair<std::string, int>> standard = Lines(StandardBets().PayoutCard());
    std::vector<std::pair<std::string, int>> expected = standard;
    expected.insert(expected.end() - 1, {"Snake (twelve numbers)", 3});
    EXPECT_EQ(Lines(bets.PayoutCard()), expected);
}

}  // namespace
}  // namespace tandora
