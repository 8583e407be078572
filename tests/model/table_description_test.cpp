/*
 * Checks how betting spots and spin results are turned first into data and then into English.
 * DescribeSpot and DescribeResult read a GameState and fill a plain description, and SayInEnglish
 * makes the sentence from that alone, so a description can also be built by hand. The expected
 * kinds and numbers are worked out a second time from the layout's geometry, so that a slip in the
 * layout tables does not confirm itself.
 */
#include "model/table_description.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "model/bet_layout.h"
#include "model/english_words.h"
#include "tests/model/rules.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::StopOn;

// The kind of a spot read off its place on the grid: number rows are the odd
// rows 3 to 25, the street column is 4, the number columns 5, 7 and 9; on
// the line under the zero (row 2) a number column is a split with the zero,
// a line between two a trio and the street column the first four.
BetKind KindFromPlace(int spot) {
    // Looked up first, because the parity rules below hold only for the number grid and the line
    // under the zero.
    const std::map<int, BetKind> outside = {
        {LowSpot, BetKind::Low},   {HighSpot, BetKind::High}, {EvenSpot, BetKind::Even},
        {OddSpot, BetKind::Odd},   {RedSpot, BetKind::Red},   {BlackSpot, BetKind::Black},
        {21, BetKind::Dozen},      {72, BetKind::Dozen},      {123, BetKind::Dozen},
        {149, BetKind::Column},    {150, BetKind::Column},    {151, BetKind::Column},
    };
    if (const auto found = outside.find(spot); found != outside.end()) return found->second;
    const GridCell cell = CellOfSpot(spot);
    const bool numberRow = cell.row % 2 == 1;  // the zero's row 1 included
    const bool numberColumn = cell.column % 2 == 1;
    // Comes before the test for column 4: the first four lies on an even row in that column and
    // would otherwise be taken for a six-line. Columns 5, 7 and 9 give the three splits with the
    // zero, 6 and 8 the two trios.
    if (cell.row == 2) return cell.column == 4 ? BetKind::FirstFour : numberColumn ? BetKind::Split : BetKind::Trio;
    // Comes before the parity tests, since column 4 is even and would otherwise count as a line
    // between two number columns.
    if (cell.column == 4) return numberRow ? BetKind::Street : BetKind::SixLine;
    if (numberRow) return numberColumn ? BetKind::Straight : BetKind::Split;
    // Between two number rows an odd column touches one number above and one below, an even column
    // two of each.
    return numberColumn ? BetKind::Split : BetKind::Corner;
}

TEST(TableDescription, EverySpotsKindIsTheKindItsPlaceOnTheLayoutMakesIt) {
    std::map<BetKind, int> counts;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        EXPECT_EQ(KindOfSpot(spot), KindFromPlace(spot)) << "spot " << spot;
        ++counts[KindOfSpot(spot)];
    }
    const std::map<BetKind, int> expected = {
        {BetKind::Straight, 37}, {BetKind::Split, 60}, {BetKind::Street, 12}, {BetKind::Corner, 22},
        {BetKind::SixLine, 11},  {BetKind::Dozen, 3},  {BetKind::Column, 3},  {BetKind::Low, 1},
        {BetKind::High, 1},      {BetKind::Even, 1},   {BetKind::Odd, 1},     {BetKind::Red, 1},
        {BetKind::Black, 1},     {BetKind::Trio, 2},   {BetKind::FirstFour, 1},
    };
    EXPECT_EQ(counts, expected);
}

struct Chip {
    int player, spot, chip;
};

// A game just set up, with the chips put down as a player would.
void SetTable(Game& game, std::initializer_list<Chip> chips) {
    game.SetupTable();
    for (const Chip& c : chips) {
        // Has to come before the placing, because PlaceChip takes whatever chip is selected at
        // that moment.
        game.SelectChip(c.chip);
        game.PlaceChip(c.player, c.spot);
    }
}

TEST(TableDescription, ASpotWithTheChipOnItAsDataAndInEnglish) {
    FakePorts ports;
    Game game(ports.Ports());
    // Player 1: a 5 on the split 17/20 and a 500 on the 3rd column; player 2:
    // a 1 on RED and a 10 on the trio 0/2/3.
    SetTable(game, {{1, SplitBelow[17], 3}, {1, ColumnSpots[2], 9}, {2, RedSpot, 1}, {2, 156, 4}});
    const GameState& state = game.State();

    struct Case {
        int player, spot;
        const char* said;
    };
    // The tables are indexed in two ways: SplitBelow, SplitRight, CornerDownRight and StraightSpot
    // by the number itself, and StreetSpot, SixLineSpot, DozenSpots and ColumnSpots from 0. So
    // SixLineSpot[10] begins at 3 x 10 + 1 = 31. Where a spot appears for both players, the chip
    // is said only for the one who put it there.
    const Case cases[] = {
        {1, SplitBelow[17], "split 17 and 20, chip 5 on it"},
        {2, SplitBelow[17], "split 17 and 20"},
        {1, ZeroSpot, "straight 0"},
        {2, StraightSpot[36], "straight 36"},
        {1, StreetSpot[0], "street 1, 2 and 3"},
        {1, CornerDownRight[1], "corner 1, 2, 4 and 5"},
        {2, SplitRight[35], "split 35 and 36"},
        {1, SixLineSpot[10], "six-line 31 to 36"},
        {1, DozenSpots[1], "2nd dozen, 13 to 24"},
        {1, ColumnSpots[2], "3rd column, every third number from 3 to 36, chip 500 on it"},
        {2, ColumnSpots[0], "1st column, every third number from 1 to 34"},
        {1, LowSpot, "low, 1 to 18"},
        {1, HighSpot, "high, 19 to 36"},
        {1, EvenSpot, "even numbers"},
        {1, OddSpot, "odd numbers"},
        {2, RedSpot, "red numbers, chip 1 on it"},
        {1, RedSpot, "red numbers"},
        {1, BlackSpot, "black numbers"},
        {1, 152, "split 0 and 1"},
        {2, 154, "split 0 and 3"},
        {1, 155, "trio 0, 1 and 2"},
        {2, 156, "trio 0, 2 and 3, chip 10 on it"},
        {1, 156, "trio 0, 2 and 3"},
        {2, 157, "first four 0, 1, 2 and 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(SayInEnglish(DescribeSpot(state, c.player, c.spot)), c.said);

    const SpotDescription split = DescribeSpot(state, 1, SplitBelow[17]);
    EXPECT_EQ(split.spot, SplitBelow[17]);
    EXPECT_EQ(split.kind, BetKind::Split);
    // 0 stands for a kind that is not numbered. Dozens and columns count from 1, so index 2 of
    // ColumnSpots has ordinal 3.
    EXPECT_EQ(split.ordinal, 0);
    EXPECT_EQ(split.numbers, NumberSet().set(17).set(20));
    // The chip is its place in the row of chips, the stake its worth: chip 3 is a 5.
    EXPECT_EQ(split.chip, 3);
    EXPECT_EQ(split.stake, 5);
    const SpotDescription column = DescribeSpot(state, 1, ColumnSpots[2]);
    EXPECT_EQ(column.kind, BetKind::Column);
    EXPECT_EQ(column.ordinal, 3);
    EXPECT_EQ(column.numbers.count(), 12u);
    EXPECT_EQ(column.chip, 9);
    EXPECT_EQ(DescribeSpot(state, 2, ColumnSpots[2]).chip, 0);

    // A player or spot just outside the valid range gives an empty description and not an error,
    // and an empty description is said as an empty string.
    for (auto [player, spot] : {std::pair{0, 5}, {3, 5}, {1, 0}, {2, kLayoutSpotCount + 1}}) {
        // Empty: no spot, no name, no numbers, nothing on it. (Its words are
        // pointers to text, which a build need not merge.)
        const SpotDescription none = DescribeSpot(state, player, spot);
        EXPECT_EQ(none.spot, 0) << player << ", " << spot;
        EXPECT_EQ(none.name, nullptr) << player << ", " << spot;
        EXPECT_TRUE(none.numbers.none()) << player << ", " << spot;
        EXPECT_EQ(none.chip, 0) << player << ", " << spot;
        EXPECT_EQ(none.stake, 0) << player << ", " << spot;
        EXPECT_EQ(SayInEnglish(DescribeSpot(state, player, spot)), "");
    }
}

// A state without chips, so the sentences can differ only by the spot. One player is enough, as
// both have the same layout.
TEST(TableDescription, NoTwoSpotsOfALayoutAreSaidAlikeAndEachCoversWhatItPays) {
    const GameState state;
    std::set<std::string> said;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        const SpotDescription description = DescribeSpot(state, 1, spot);
        std::set<int> numbers;
        for (int n = 0; n <= 36; ++n)
            if (description.numbers.test(std::size_t(n))) numbers.insert(n);
        // The covered numbers are compared with a set derived separately from the place of the
        // spot, which catches a description that reads well but names the wrong numbers.
        EXPECT_EQ(numbers, testing::CoverageFromGeometry(spot)) << "spot " << spot;
        // The insertion reports false when the sentence is already in the set, which means that
        // two spots are said alike.
        EXPECT_TRUE(said.insert(SayInEnglish(description)).second) << SayInEnglish(description);
    }
}

TEST(TableDescription, TheResultOfASpinAndWhatItDidToEachPlayer) {
    struct Case {
        int number;
        std::string name1, name2;
        const char* said;
    };
    // Player 1 has a 1 on straight 14; player 2 a 50 on BLACK.
    const Case cases[] = {
        // 1000 - 1 + 36 - 1 = 1034 (the chip left on the table is charged
        // again); 1000 - 50 - 50 = 900.
        {14, "Ann", "Bob", "14 red; Ann wins 36, balance 1034; Bob wins nothing, balance 900"},
        {0, "", "", "0 green; Player 1 wins nothing, balance 998; Player 2 wins nothing, balance 900"},
        {15, "Ann", "", "15 black; Ann wins nothing, balance 998; Player 2 wins 100, balance 1000"},
    };
    for (const Case& c : cases) {
        FakePorts ports;
        Game game(ports.Ports());
        SetTable(game, {{1, StraightSpot[14], 1}, {2, BlackSpot, 6}});
        StopOn(game, ports, c.number);

        const ResultDescription result = DescribeResult(game.State(), c.name1, c.name2);
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(result.colour, testing::EuropeanColour(c.number));
        for (int player : {1, 2}) {
            // The outcomes are stored from index 0, while the arrays of the fake ports are indexed
            // by player number.
            const PlayerOutcome& outcome = result.players[std::size_t(player - 1)];
            // The description keeps an empty name empty; "Player 1" is put in only when the
            // sentence is made.
            EXPECT_EQ(outcome.name, player == 1 ? c.name1 : c.name2);
            EXPECT_EQ(outcome.win, ports.shownWin[std::size_t(player)]);
            EXPECT_EQ(outcome.balance, ports.shownBalance[std::size_t(player)]);
        }
        EXPECT_EQ(SayInEnglish(result), c.said);
    }
}

TEST(TableDescription, ANegativeBalanceAndAColourWithoutAName) {
    // Filled by hand, since SayInEnglish needs no game behind it.
    ResultDescription result;
    result.number = 7;
    // Not one of the three wheel colours, so the sentence leaves the word out and goes straight
    // from the number to the semicolon.
    result.colour = 0x1C293E;
    // A win of 0 is said as "nothing", a negative balance keeps its sign, and 2147483647, the
    // largest 32-bit signed value, comes out in full.
    result.players = {PlayerOutcome{"Ann", 0, -20}, PlayerOutcome{"Bob", 2000000000, 2147483647}};
    EXPECT_EQ(SayInEnglish(result), "7; Ann wins nothing, balance -20; Bob wins 2000000000, balance 2147483647");
}

}  // namespace
}  // namespace tandora
