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

TEST(StandardBets, EverySpotOfTheGridCoversWhatItsPlaceCoversAndReturns36Shared) {
    const BetCatalog& bets = StandardBets();
    ASSERT_EQ(bets.Count(), 151);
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
    EXPECT_EQ(bets.PlaceOf(1, 152), RectF{});
}

TEST(StandardBets, ThePayoutCardSaysEachReturnOnceFromTheLargest) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Straight (one number)", 36}, {"Split (two numbers)", 18}, {"Street (three numbers)", 12},
        {"Corner (four numbers)", 9},  {"Six numbers", 6},         {"Dozen, column", 3},
        {"Red/black, odd/even, 1-18/19-36", 2},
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
    const BetKind trio = bets.AddKind({"trio %1", NumberWords::Listed, "Trio (zero and two numbers)"});
    Bet bet;
    bet.kind = trio;
    bet.numbers = (1U << 0) | (1U << 1) | (1U << 2);
    bet.returns = 12;
    // Where the zero's box meets the line between the 1 and the 2.
    bet.place = RectF{120, 40, 140, 60};
    bet.zone = RectF{126, 46, 134, 54};
    const int added = bets.Add(bet);
    ASSERT_EQ(added, 152);
    EXPECT_EQ(StandardBets().Count(), 151) << "the standard catalog stays as it was";

    // Settled: a 5 on it, with a 10 on black to be sure the rest is paid as before.
    struct Case {
        int number;
        std::int32_t win;
    };
    for (const Case c : {Case{0, 60}, {1, 60}, {2, 80}, {3, 0}, {4, 20}}) {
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
            c.number <= 2 ? std::vector<WinningChip>{{added, 60}} : std::vector<WinningChip>{};
        std::vector<WinningChip> trios;
        for (const WinningChip& chip : WinningChips(game.State(), 1, bets))
            if (chip.spot == added) trios.push_back(chip);
        EXPECT_EQ(trios, expected);
        // Kept and taken back like any other chip.
        const KeptGame kept = game.Kept("Ann", "Bob");
        EXPECT_EQ(CheckKeptGame(kept, bets), "");
        EXPECT_NE(CheckKeptGame(kept), "") << "the standard layout has no bet 152";
    }

    // Aimed at: inside its zone on either layout, over the zero's box and
    // the straights it lies on; just outside, what lay there before.
    EXPECT_EQ(AimAt(130, 50, bets), (Aim{1, added}));
    EXPECT_EQ(AimAt(420 + 126, 46, bets), (Aim{2, added}));
    EXPECT_EQ(AimAt(130, 50), AimAt(130, 50, StandardBets()));
    EXPECT_NE(AimAt(130, 50).spot, added);
    EXPECT_EQ(AimAt(130, 45, bets), (Aim{1, ZeroSpot}));
    EXPECT_EQ(AimAt(134, 50, bets), AimAt(134, 50));
    EXPECT_EQ(AimPointOf(1, added, bets), (PicturePoint{130, 50}));

    // Spoken, lit and reached by the keyboard cursor.
    FakePorts ports;
    Game game(ports.Ports(), bets);
    game.State().Stake(2, added) = 20;
    EXPECT_EQ(SayInEnglish(DescribeSpot(game.State(), 2, added, bets)), "trio 0, 1 and 2, chip 20 on it");
    EXPECT_EQ(SayInEnglish(DescribeSpot(game.State(), 2, added)), "") << "no such spot on the standard layout";
    EXPECT_EQ(KindOfSpot(added, bets), trio);
    EXPECT_EQ(NumbersCovered(added, bets), NumberSet(0b111));
    EXPECT_EQ(SpotOfCell(2, 6, bets), added);
    KeyboardCursor cursor(bets);
    EXPECT_TRUE(cursor.GoTo(added));
    EXPECT_EQ(cursor.Lane(), (GridCell{2, 6}));

    // On the payout card, after the standard lines.
    const std::vector<PayoutLine> card = bets.PayoutCard();
    ASSERT_EQ(card.size(), StandardBets().PayoutCard().size() + 1);
    EXPECT_STREQ(card.back().card, "Trio (zero and two numbers)");
    EXPECT_EQ(card.back().returns, 12);
}

}  // namespace
}  // namespace tandora
