/*
 * Checks the betting layout from three sides that must agree: the spot tables and grid functions,
 * the numbers a spot covers, and what the game's settlement really pays. The expected values come
 * from the helpers in tests/model/rules.h, which work from where the numbers lie, and from lists
 * written out by hand. Payouts are gathered once by playing the game through fake ports, and the
 * coverage tests share that table. The last tests check the pixel rectangles of number boxes and
 * spots on both players' layouts.
 */
#include "model/bet_catalog.h"
#include "model/bet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "model/game.h"
#include "model/spot_coverage.h"
#include "tests/support/fake_ports.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

using testing::CoverageFromGeometry;
using testing::EuropeanColour;
using testing::NumberAtCell;
using testing::NumberCell;
using Numbers = std::set<int>;

// What the settlement pays on each spot of a layout (the grid's and the zero
// line's) for each number, per unit staked. Every spot in turn holds a chip
// of 1 for player 1 and of 2 for player 2.
using Payouts = std::array<std::array<std::int32_t, kLayoutSpotCount + 1>, 37>;
// The table is a function-local static, so the first test that asks for it pays for the spins and
// later ones reuse it. An expectation that fails while it is being built is reported in that first
// test.
const Payouts& PayoutsFromSettlement() {
    static const Payouts payouts = [] {
        Payouts table{};
        testing::FakePorts ports;
        ports.recording = false;
        Game game(ports.Ports());
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            game.SelectChip(1);
            game.PlaceChip(1, spot);
            game.SelectChip(2);
            game.PlaceChip(2, spot);
            // The two chips stay down through all 37 results and come off only before the next
            // spot. So a win in the table belongs to one spot alone.
            for (int n = 0; n <= 36; ++n) {
                testing::StopOn(game, ports, n);
                // Player 2 stakes 2 where player 1 stakes 1, so the wins must be in the same
                // ratio. This shows that a win grows with the stake and that both layouts settle
                // alike, so storing Win1 is enough.
                EXPECT_EQ(game.State().Win2, 2 * game.State().Win1) << "spot " << spot << " number " << n;
                table[n][spot] = game.State().Win1;
            }
            game.RemoveChip(1, spot);
            game.RemoveChip(2, spot);
        }
        return table;
    }();
    return payouts;
}

// Reads one number's row of the payout table; a spot counts as paid when its win is above 0.
Numbers PaidSpots(int n) {
    Numbers spots;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
        if (PayoutsFromSettlement()[n][spot] > 0) spots.insert(spot);
    return spots;
}

TEST(BetGrid, SpotsAreNumberedInRowMajorOrder) {
    int rank = 0;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (const int spot = SpotAt(row, column); spot != 0) {
                // Since each spot must equal its running rank, a gap, a duplicate or a swapped
                // pair fails at the first cell where it shows. The final count then proves that
                // the walk reached the last spot.
                ++rank;
                EXPECT_EQ(spot, rank) << "row " << row << " column " << column;
                EXPECT_EQ(CellOfSpot(spot).row, row);
                EXPECT_EQ(CellOfSpot(spot).column, column);
            }
    EXPECT_EQ(rank, kSpotCount);
    // These rows and columns hold no spot, so a lookup there must give 0, which is never a valid
    // spot.
    for (int column = 0; column < kGridColumns; ++column)
        for (int row : {0, 2, 26, 28}) EXPECT_EQ(SpotAt(row, column), 0) << row << "," << column;
    for (int row = 0; row < kGridRows; ++row)
        for (int column : {0, 2, 10}) EXPECT_EQ(SpotAt(row, column), 0) << row << "," << column;
}

TEST(BetGrid, StraightSplitAndCornerTablesMatchTheGrid) {
    for (int n = 0; n <= 36; ++n) EXPECT_EQ(StraightSpot[n], SpotAt(NumberCell(n).row, NumberCell(n).column)) << n;
    EXPECT_EQ(StraightSpot[0], ZeroSpot);

    // The spot between a number's cell and a neighbour's, or 0 without that neighbour.
    auto between = [](int n, int dRow, int dColumn, std::vector<std::pair<int, int>> neighbours) {
        const auto [row, column] = NumberCell(n);
        // Neighbouring numbers lie two cells apart with the shared spot between them, hence
        // offsets of 2 here and of 1 for the result. A neighbour that is the zero counts as
        // missing, so number 2 has no SplitAbove; its split with the zero is spot 153, on the zero
        // line.
        for (auto [r, c] : neighbours)
            if (!NumberAtCell(row + r, column + c) || *NumberAtCell(row + r, column + c) == 0) return 0;
        return SpotAt(row + dRow, column + dColumn);
    };
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(SplitAbove[n], between(n, -1, 0, {{-2, 0}}));
        EXPECT_EQ(SplitBelow[n], between(n, 1, 0, {{2, 0}}));
        EXPECT_EQ(SplitLeft[n], between(n, 0, -1, {{0, -2}}));
        EXPECT_EQ(SplitRight[n], between(n, 0, 1, {{0, 2}}));
        // A corner needs all three other numbers to exist. For 5 the four corners are spots 11,
        // 13, 24 and 26, and the last of them covers 5, 6, 8 and 9.
        EXPECT_EQ(CornerUpLeft[n], between(n, -1, -1, {{-2, 0}, {0, -2}, {-2, -2}}));
        EXPECT_EQ(CornerUpRight[n], between(n, -1, 1, {{-2, 0}, {0, 2}, {-2, 2}}));
        EXPECT_EQ(CornerDownLeft[n], between(n, 1, -1, {{2, 0}, {0, -2}, {2, -2}}));
        EXPECT_EQ(CornerDownRight[n], between(n, 1, 1, {{2, 0}, {0, 2}, {2, 2}}));
    }
    // Entry 0 (the zero) has no neighbours in any of them.
    for (const auto* table : {&SplitAbove, &SplitBelow, &SplitLeft, &SplitRight, &CornerUpLeft, &CornerUpRight,
                              &CornerDownLeft, &CornerDownRight})
        EXPECT_EQ((*table)[0], 0);
}

TEST(BetGrid, StreetsAndSixLinesStartTheirRows) {
    for (int j = 0; j < 12; ++j) {
        const int row = NumberCell(3 * j + 1).row;
        EXPECT_EQ(StreetSpot[j], SpotAt(row, 4)) << j;
        // Columns 4 to 9 of a number row are filled without a gap, so one street spot fixes the
        // whole row. The first street is spot 2, which puts the split 1-2, in column 6, at 2 + 6 -
        // 4 = 4.
        for (int column = 4; column <= 9; ++column) EXPECT_EQ(SpotAt(row, column), StreetSpot[j] + column - 4);
    }
    // A six-line joins two rows of numbers, so twelve rows give only eleven. Each sits one grid
    // row below the street of its upper row; the last, for j = 10, covers 31 to 36.
    for (int j = 0; j < 11; ++j) {
        const int row = NumberCell(3 * j + 1).row + 1;
        EXPECT_EQ(SixLineSpot[j], SpotAt(row, 4)) << j;
        for (int column = 4; column <= 9; ++column) EXPECT_EQ(SpotAt(row, column), SixLineSpot[j] + column - 4);
    }
}

TEST(BetGrid, OutsideSpotsLieWhereTheTableShowsThem) {
    EXPECT_EQ(LowSpot, SpotAt(4, 1));
    EXPECT_EQ(EvenSpot, SpotAt(8, 1));
    EXPECT_EQ(RedSpot, SpotAt(12, 1));
    EXPECT_EQ(BlackSpot, SpotAt(16, 1));
    EXPECT_EQ(OddSpot, SpotAt(20, 1));
    EXPECT_EQ(HighSpot, SpotAt(24, 1));
    // Dozens lie eight grid rows apart because each spans four rows of numbers, two grid rows
    // each. The column bets share row 27, under the columns 5, 7 and 9 that hold the numbers.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(DozenSpots[k], SpotAt(6 + 8 * k, 3));
        EXPECT_EQ(ColumnSpots[k], SpotAt(27, 5 + 2 * k));
    }
}

TEST(Coverage, SettlementPaysEverySpotForExactlyTheNumbersItCovers) {
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        const Numbers covered = CoverageFromGeometry(spot);
        // This must stop the test when it fails, because the size is the divisor in the lines
        // below.
        ASSERT_FALSE(covered.empty()) << "spot " << spot << " covers nothing";
        // Fair odds on 36 numbers, stake included: what covers k numbers pays 36 / k.
        ASSERT_EQ(36 % covered.size(), 0u) << "spot " << spot;
        // A split covers 2 numbers and pays 18, the first four pays 9 and RED pays 2. The
        // remainder check above keeps this division exact.
        const auto multiplier = static_cast<std::int32_t>(36 / covered.size());
        for (int n = 0; n <= 36; ++n)
            EXPECT_EQ(PayoutsFromSettlement()[n][spot], covered.count(n) ? multiplier : 0)
                << "spot " << spot << " number " << n;
    }
}

TEST(Coverage, SpotsPerNumber) {
    // Turns the coverage round, from the numbers of a spot to the spots of a number, so that it
    // can be compared with PaidSpots.
    std::map<int, Numbers> spotsOf;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
        for (int n : CoverageFromGeometry(spot)) spotsOf[n].insert(spot);

    // The zero and the six bets of the line under it.
    const Numbers onZero = {ZeroSpot, 152, 153, 154, 155, 156, 157};
    EXPECT_EQ(spotsOf[0], onZero);
    for (int n = 1; n <= 36; ++n) {
        const bool corner = n == 1 || n == 3 || n == 34 || n == 36;
        const bool middleColumn = n % 3 == 2;
        const bool endRow = n <= 3 || n >= 34;
        // The number itself, its street, dozen, column and three even-money bets make 7. A corner
        // number adds 2 splits, 1 corner and 1 six-line, so 11; an inner one adds 4, 4 and 2, so
        // 17. End rows are tested before the middle column because 2 and 35 are in both and have
        // only 13.
        std::size_t expected = corner ? 11 : endRow ? 13 : middleColumn ? 17 : 14;
        // The first row is on the zero line too: its split with the zero,
        // the trio or trios beside it and the first four.
        if (n <= 3) expected += n == 2 ? 4 : 3;
        EXPECT_EQ(spotsOf[n].size(), expected) << n;
        EXPECT_EQ(PaidSpots(n), spotsOf[n]) << n;
    }
    EXPECT_EQ(PaidSpots(0), onZero);
}

TEST(Coverage, WorkedNumbers) {
    EXPECT_EQ(PaidSpots(1), (Numbers{3, 4, 10, 11, 2, 9, 21, 149, 8, 110, 59, 152, 155, 157}));
    EXPECT_EQ(PaidSpots(2), (Numbers{5, 4, 6, 12, 11, 13, 2, 9, 21, 150, 8, 34, 85, 153, 155, 156, 157}));
    EXPECT_EQ(PaidSpots(5), (Numbers{18, 12, 25, 17, 19, 11, 13, 24, 26, 15, 9, 22, 21, 150, 8, 110, 59}));
    EXPECT_EQ(PaidSpots(36), (Numbers{148, 142, 147, 141, 143, 137, 123, 151, 136, 34, 59}));
    std::int32_t onFive = 0;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) onFive += PayoutsFromSettlement()[5][spot];
    // One unit on each spot when 5 comes up: 36 for the straight, 4 splits at 18, 4 corners at 9,
    // the street at 12, 2 six-lines at 6, dozen and column at 3, and three even-money bets at 2.
    // That is 36 + 72 + 36 + 12 + 12 + 6 + 6 = 180.
    EXPECT_EQ(onFive, 180);
}

Numbers AsNumbers(const NumberSet& set) {
    Numbers numbers;
    for (int n = 0; n <= 36; ++n)
        if (set.test(static_cast<std::size_t>(n))) numbers.insert(n);
    return numbers;
}

// Compares NumbersCovered with the geometry and with the settlement separately, so a failure tells
// which of the two it disagrees with.
TEST(Coverage, EverySpotCoversWhatItsPlaceOnTheGridAndTheSettlementSay) {
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        const Numbers covered = AsNumbers(NumbersCovered(spot));
        EXPECT_EQ(covered, CoverageFromGeometry(spot)) << "spot " << spot;
        Numbers paid;
        for (int n = 0; n <= 36; ++n)
            if (PayoutsFromSettlement()[n][spot] > 0) paid.insert(n);
        EXPECT_EQ(covered, paid) << "spot " << spot;
    }
}

struct CoverageCase {
    const char* kind;
    int spot;
    Numbers numbers;
};

TEST(Coverage, OneSpotOfEachKind) {
    // Both ends are included: range(3, 36, 3) gives the twelve numbers 3, 6, up to 36.
    auto range = [](int from, int to, int step = 1) {
        Numbers numbers;
        for (int n = from; n <= to; n += step) numbers.insert(n);
        return numbers;
    };
    const std::vector<CoverageCase> cases = {
        {"zero", 1, {0}},
        {"straight 17", 69, {17}},
        {"split across 1-2", 4, {1, 2}},
        {"split down 2-5", 12, {2, 5}},
        {"street 34-36", 143, {34, 35, 36}},
        {"corner 5-6-8-9", 26, {5, 6, 8, 9}},
        {"six-line 31-36", 137, range(31, 36)},
        {"2nd dozen", 72, range(13, 24)},
        {"3rd column", 151, range(3, 36, 3)},
        {"LOW", 8, range(1, 18)},
        {"HIGH", 136, range(19, 36)},
        {"EVEN", 34, range(2, 36, 2)},
        {"ODD", 110, range(1, 35, 2)},
        {"RED", 59, {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
        {"BLACK", 85, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
        {"no spot: 0", 0, {}},
        {"split 0-2", 153, {0, 2}},
        {"trio 0-2-3", 156, {0, 2, 3}},
        {"first four", 157, {0, 1, 2, 3}},
        {"no spot: 158", 158, {}},
        {"no spot: -1", -1, {}},
    };
    // Spots just outside the layout, 0, 158 and -1, must give an empty set.
    for (const CoverageCase& c : cases) EXPECT_EQ(AsNumbers(NumbersCovered(c.spot)), c.numbers) << c.kind;
}

TEST(NumberBox, BoxesSitOnTheirCellsAndTileTheBlock) {
    EXPECT_EQ(NumberBox(1, 0), (RectF{90, 10, 210, 50}));
    EXPECT_EQ(NumberBox(1, 1), (RectF{90, 50, 130, 90}));
    EXPECT_EQ(NumberBox(2, 36), (RectF{590, 490, 630, 530}));
    for (int player : {1, 2}) {
        const float shift = player == 2 ? 420.0f : 0.0f;
        double area = 0;
        for (int n = 0; n <= 36; ++n) {
            SCOPED_TRACE(::testing::Message() << "player " << player << " number " << n);
            const RectF box = NumberBox(player, n);
            const RectF cell = SpotRect(player, StraightSpot[n]);
            EXPECT_TRUE(box.left <= cell.left && cell.right <= box.right && box.top <= cell.top &&
                        cell.bottom <= box.bottom)
                << "the box holds the number's own cell";
            EXPECT_TRUE(box.left >= 90 + shift && box.right <= 210 + shift && box.top >= 10 && box.bottom <= 530);
            area += double(box.right - box.left) * double(box.bottom - box.top);
            // Each pair of boxes is compared once. The strict comparisons let neighbours share an
            // edge without counting as an overlap.
            for (int m = 0; m < n; ++m) {
                const RectF other = NumberBox(player, m);
                EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom &&
                             other.top < box.bottom)
                    << "overlaps the box of " << m;
            }
        }
        // Boxes that stay inside the block, do not overlap and add up to its area must tile it.
        // The zero gives 120 x 40 = 4800 and the others 36 x 1600 = 57600, together 62400 = 120 x
        // 520.
        EXPECT_EQ(area, 120.0 * 520.0) << "the boxes fill the block without gaps";
    }
    EXPECT_EQ(NumberBox(1, 37), RectF{});
    EXPECT_EQ(NumberBox(1, -1), RectF{});
}

TEST(SpotRect, EachSpotSitsOnItsCellInBothLayouts) {
    EXPECT_EQ(SpotRect(2, 1), (RectF{560, 20, 580, 40}));
    EXPECT_EQ(SpotRect(1, 151), (RectF{180, 540, 200, 560}));
    for (int spot = 1; spot <= kSpotCount; ++spot) {
        const RectF a = SpotRect(1, spot), b = SpotRect(2, spot);
        EXPECT_EQ(a.right - a.left, 20);
        EXPECT_EQ(a.bottom - a.top, 20);
        EXPECT_EQ(b, (RectF{a.left + 420, a.top, a.right + 420, a.bottom}));
        EXPECT_GE(a.left, 20);
        EXPECT_LE(a.right, 200);
        EXPECT_GE(a.top, 20);
        EXPECT_LE(a.bottom, 560);
        // Dividing by the cell size of 20 leads back from the rectangle to the grid cell: spot 151
        // at left 180, top 540 is column 9, row 27.
        EXPECT_EQ(SpotAt(static_cast<int>(a.top) / 20, static_cast<int>(a.left) / 20), spot);
    }
}

TEST(SpotRect, SpotsOutsideTheLayoutHaveNoCell) {
    for (int spot : {0, -1, 158, 1000}) {
        // Row 0, column 0 can stand for "no cell" because no spot lies there.
        EXPECT_EQ(CellOfSpot(spot).row, 0);
        EXPECT_EQ(CellOfSpot(spot).column, 0);
    }
}

}  // namespace
}  // namespace tandora
