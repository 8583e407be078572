/*
 * Checks a cursor that walks the betting layout by single moves and places chips where it stands.
 * Hand-written tables of printed boxes give the spot expected at each grid cell; hand-picked
 * walks, and a search over the places moves can reach, then check that moves can be undone, stop
 * at the edges and leave no spot out. The betting tests prepare two equal tables, click on one,
 * use a cursor on the other, and demand equal logs and states. A cursor holds its spot, the cell
 * it travels from and its own chip, so a test copies it freely to try a move.
 */
#include "model/keyboard_cursor.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/bet_history.h"
#include "model/bet_layout.h"
#include "tests/support/fake_ports.h"
#include "tests/support/layer_stakes.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::StartScriptedSpin;

constexpr CursorMove U = CursorMove::Up, D = CursorMove::Down, L = CursorMove::Left, R = CursorMove::Right;
constexpr std::array<CursorMove, 4> kMoves = {U, D, L, R};

const char* Name(CursorMove move) {
    switch (move) {
        case CursorMove::Up: return "up";
        case CursorMove::Down: return "down";
        case CursorMove::Left: return "left";
        case CursorMove::Right: return "right";
    }
    // With no default in the switch, a compiler can warn about an enumerator left out; this line
    // is for values outside the four.
    return "?";
}

// --- the printed layout's boxes over the grid ------------------------------

// An outside box as printed, in grid cells (inclusive): the cells whose
// centres lie inside it on the picture, a centre on a printed line counting
// for the box below or right of the line.
struct Box {
    // Both ends count, so a box of a single cell has top equal to bottom and left equal to right.
    int spot, top, bottom, left, right;
};
// Written out by hand so that the lookup is checked against the picture and not against itself.
// Number rows are two cells apart, with the line between them on its own row: the 10 is on row 9
// and the 13 on row 11, so row 10 is the line between them and already belongs to the 2nd dozen.
// Likewise column 6, between the 1s and the 2s, falls to the 2nd column's box.
const Box kOutsideBoxes[] = {
    {ZeroSpot, 1, 1, 4, 9},
    {LowSpot, 3, 5, 1, 1},      {EvenSpot, 6, 9, 1, 1},     {RedSpot, 10, 13, 1, 1},
    {BlackSpot, 14, 17, 1, 1},  {OddSpot, 18, 21, 1, 1},    {HighSpot, 22, 25, 1, 1},
    {DozenSpots[0], 3, 9, 3, 3}, {DozenSpots[1], 10, 17, 3, 3}, {DozenSpots[2], 18, 25, 3, 3},
    {ColumnSpots[0], 27, 27, 4, 5}, {ColumnSpots[1], 27, 27, 6, 7}, {ColumnSpots[2], 27, 27, 8, 9},
};

// The bets of the zero line, each in its cell of grid row 2: the first four
// at the block's left edge, then the splits with 1, 2 and 3 under their
// numbers and the trios on the lines between.
const Box kZeroLine[] = {
    {157, 2, 2, 4, 4}, {152, 2, 2, 5, 5}, {155, 2, 2, 6, 6}, {153, 2, 2, 7, 7}, {156, 2, 2, 8, 8}, {154, 2, 2, 9, 9},
};

TEST(SpotOfCell, EverySpotsOwnCellAndTheOutsideBoxesPrintedBesideTheBlock) {
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // Three layers make the expected spot: SpotAt first, then the zero line, which
            // overrides it, and last the outside boxes, which fill just the cells still at 0. A
            // box therefore never hides a bet that has a cell of its own.
            int expected = SpotAt(row, column);
            for (const Box& line : kZeroLine)
                if (line.top == row && line.left == column) expected = line.spot;
            if (expected == 0) {
                for (const Box& box : kOutsideBoxes)
                    if (box.top <= row && row <= box.bottom && box.left <= column && column <= box.right)
                        expected = box.spot;
            }
            EXPECT_EQ(SpotOfCell(row, column), expected) << "row " << row << ", column " << column;
        }
    }
    // Cells beyond each side of the grid, and beyond two sides at once, must answer 0, the same as
    // an empty cell.
    for (auto [row, column] : {std::pair{-1, 7}, {29, 5}, {3, -1}, {3, 11}, {-1, -1}})
        EXPECT_EQ(SpotOfCell(row, column), 0) << row << ", " << column;
}

// --- moves ------------------------------------------------------------------

TEST(KeyboardCursor, StartsOnStraightOneWithChipOne) {
    // Nothing is set up here: a cursor must be usable as constructed, and later tests lean on this
    // start.
    const KeyboardCursor cursor;
    EXPECT_EQ(cursor.Spot(), StraightSpot[1]);
    EXPECT_EQ(cursor.Lane(), (GridCell{3, 5}));
    EXPECT_EQ(cursor.Chip(), 1);
}

TEST(KeyboardCursor, HandPickedMovesOnThePrintedLayout) {
    struct Case {
        const char* what;
        int from;
        std::vector<CursorMove> moves;
        int to;
    };
    // The cell a box was entered from matters. Going up twice from the 1 stays in column 5, so
    // down leads back to 152, while GoTo puts the cursor on the zero's own cell, from which down
    // leads to 153. In the same way EVEN entered from row 9 leads back to the street on row 9.
    const Case cases[] = {
        {"up from 1 is the split 0/1 on the zero line", StraightSpot[1], {U}, 152},
        {"then the zero", StraightSpot[1], {U, U}, ZeroSpot},
        {"and back down to the split 0/1 it came from", StraightSpot[1], {U, U, D}, 152},
        {"down from the zero is the split 0/2 below its cell", ZeroSpot, {D}, 153},
        {"then the 2", ZeroSpot, {D, D}, StraightSpot[2]},
        {"up from the street 1-2-3 is the first four", StreetSpot[0], {U}, 157},
        {"the zero spans the street column too", StreetSpot[0], {U, U}, ZeroSpot},
        {"up from the split 1/2 is the trio 0/1/2", SplitRight[1], {U}, 155},
        {"up from the split 2/3 is the trio 0/2/3", SplitRight[2], {U}, 156},
        {"up from 3 is the split 0/3", StraightSpot[3], {U}, 154},
        {"along the zero line to the left: the first four", 152, {L}, 157},
        {"the zero line ends at the first four", 152, {L, L}, 157},
        {"along the zero line to the right: trio 0/1/2", 152, {R}, 155},
        {"then the split 0/2", 152, {R, R}, 153},
        {"then the trio 0/2/3", 152, {R, R, R}, 156},
        {"then the split 0/3", 152, {R, R, R, R}, 154},
        {"the zero line ends at the split 0/3", 152, {R, R, R, R, R}, 154},
        {"down from the trio 0/2/3 is the split 2/3", 156, {D}, SplitRight[2]},
        {"down from the first four is the street 1-2-3", 157, {D}, StreetSpot[0]},
        {"up from the first four is the zero", 157, {U}, ZeroSpot},
        {"right of 1 is the split with 2", StraightSpot[1], {R}, SplitRight[1]},
        {"then the 2", StraightSpot[1], {R, R}, StraightSpot[2]},
        {"down from 1: the split with 4, then the 4", StraightSpot[1], {D, D}, StraightSpot[4]},
        {"down and right from 1 is the corner 1-2-4-5", StraightSpot[1], {D, R}, CornerDownRight[1]},
        {"left of 1 is the street 1-2-3", StraightSpot[1], {L}, StreetSpot[0]},
        {"then the 1st dozen", StraightSpot[1], {L, L}, DozenSpots[0]},
        {"then LOW, printed beside the first rows", StraightSpot[1], {L, L, L}, LowSpot},
        {"left of LOW is the edge", StraightSpot[1], {L, L, L, L}, LowSpot},
        {"left of the street 10-11-12 is the 1st dozen", StreetSpot[3], {L}, DozenSpots[0]},
        {"then EVEN, beside that row", StreetSpot[3], {L, L}, EvenSpot},
        {"and back the same way", StreetSpot[3], {L, L, R, R}, StreetSpot[3]},
        {"right of a dozen from its own cell: the six-line at that row", DozenSpots[0], {R}, SixLineSpot[1]},
        {"down the dozens", DozenSpots[0], {D, D}, DozenSpots[2]},
        {"down the even-money boxes", LowSpot, {D, D, D, D, D}, HighSpot},
        {"the boxes end at HIGH", LowSpot, {D, D, D, D, D, D}, HighSpot},
        {"HIGH to the 3rd dozen to the six-line 31-36", HighSpot, {R, R}, SixLineSpot[10]},
        {"down from 34 is the 1st column", StraightSpot[34], {D}, ColumnSpots[0]},
        {"down from the street 34-35-36 too", StreetSpot[11], {D}, ColumnSpots[0]},
        {"the split 34/35 lies over the 2nd column's box", SplitRight[34], {D}, ColumnSpots[1]},
        {"down from 36 is the 3rd column", StraightSpot[36], {D}, ColumnSpots[2]},
        {"along the column bets", ColumnSpots[0], {R, R}, ColumnSpots[2]},
        {"up from the 3rd column come along the row is the 36", ColumnSpots[0], {R, R, U}, StraightSpot[36]},
        {"up from the 1st column goes back to the street it came from", StreetSpot[11], {D, U}, StreetSpot[11]},
        {"right of 3 is the edge", StraightSpot[3], {R}, StraightSpot[3]},
        {"nothing above the zero or beside it", ZeroSpot, {U, L, R}, ZeroSpot},
        {"nothing below the column bets", ColumnSpots[1], {D}, ColumnSpots[1]},
        {"nothing above the dozens", DozenSpots[0], {U}, DozenSpots[0]},
        {"nothing left of the 1st column", ColumnSpots[0], {L}, ColumnSpots[0]},
    };
    for (const Case& c : cases) {
        KeyboardCursor cursor;
        ASSERT_TRUE(cursor.GoTo(c.from));
        // The result of Move is left aside, since several cases push on against an edge on
        // purpose: from 152, left twice reaches 157 and then stays there.
        for (CursorMove move : c.moves) cursor.Move(move);
        EXPECT_EQ(cursor.Spot(), c.to) << c.what;
    }
}

// Where a cursor stands and travels from; its chip plays no part in moves.
using Place = std::tuple<int, int, int>;
// The lane belongs in the key because one spot can lead to different neighbours. Keyed by spot
// alone, the search would keep the zero in the first column it was entered by and never try the
// others.
Place PlaceOf(const KeyboardCursor& cursor) { return {cursor.Spot(), cursor.Lane().row, cursor.Lane().column}; }

// Every place the cursor can reach from `start` by moves.
std::vector<KeyboardCursor> Reachable(const KeyboardCursor& start) {
    // A breadth-first search: seen keeps a place from being queued twice, found collects one
    // cursor for each place, and queue holds those whose moves are still to be tried.
    std::set<Place> seen = {PlaceOf(start)};
    std::vector<KeyboardCursor> found = {start};
    std::deque<KeyboardCursor> queue = {start};
    while (!queue.empty()) {
        // Copied, not referenced, because pop_front destroys the front element.
        const KeyboardCursor here = queue.front();
        queue.pop_front();
        for (CursorMove move : kMoves) {
            KeyboardCursor next = here;
            next.Move(move);
            // insert reports true just the first time a place turns up, so each place is queued
            // once and the search ends when no new ones appear.
            if (seen.insert(PlaceOf(next)).second) {
                found.push_back(next);
                queue.push_back(next);
            }
        }
    }
    return found;
}

TEST(KeyboardCursor, EverySpotIsReachableFromEverySpot) {
    for (int from = 1; from <= kLayoutSpotCount; ++from) {
        KeyboardCursor start;
        ASSERT_TRUE(start.GoTo(from));
        // Several places can share one spot, so the spots are gathered in a set before they are
        // counted.
        std::set<int> spots;
        for (const KeyboardCursor& cursor : Reachable(start)) spots.insert(cursor.Spot());
        EXPECT_EQ(spots.size(), std::size_t(kLayoutSpotCount)) << "from spot " << from;
    }
}

TEST(KeyboardCursor, EveryMoveThatMovesIsUndoneByTheOppositeMoveAndAnEdgeStops) {
    int moved = 0, stopped = 0;
    for (const KeyboardCursor& cursor : Reachable(KeyboardCursor{})) {
        // The cursor always travels from a cell of its own spot.
        EXPECT_EQ(SpotOfCell(cursor.Lane().row, cursor.Lane().column), cursor.Spot());
        for (CursorMove move : kMoves) {
            // Each direction is tried on a fresh copy, so one move cannot influence the next.
            KeyboardCursor next = cursor;
            if (!next.Move(move)) {
                // A refused move must leave the whole cursor equal to what it was, not just its
                // spot; a lane that shifted silently would change where later moves lead.
                EXPECT_EQ(next, cursor) << "an edge moved spot " << cursor.Spot() << " " << Name(move);
                ++stopped;
                continue;
            }
            ++moved;
            // A move that succeeds has to leave the spot. Stepping from one cell to another within
            // a wide box would look like a dead key to the player.
            EXPECT_NE(next.Spot(), cursor.Spot());
            KeyboardCursor back = next;
            EXPECT_TRUE(back.Move(Opposite(move)));
            // Spots are compared here, not lanes: the way back has to end on the same bet,
            // whichever of its cells that is.
            EXPECT_EQ(back.Spot(), cursor.Spot())
                << "spot " << cursor.Spot() << " " << Name(move) << " to " << next.Spot() << " and back";
        }
    }
    // Guards against a search that finds next to nothing, in which case the loop above would pass
    // without testing much. The bound comes to two successful moves for each of kSpotCount spots.
    EXPECT_GT(moved, 4 * kSpotCount / 2);
    EXPECT_GT(stopped, 0);
}

TEST(KeyboardCursor, TheEdgesOfTheLayout) {
    // From each spot's own cell, the moves that find nothing that way.
    std::set<std::pair<int, std::string>> edges;
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        for (CursorMove move : kMoves) {
            KeyboardCursor cursor;
            cursor.GoTo(spot);
            // Move returns false when nothing lies that way, and that answer alone defines an edge
            // here.
            if (!cursor.Move(move)) edges.insert({spot, Name(move)});
        }
    }
    // LOW is listed here with both of its edges, which is why the loop below leaves it out; HIGH
    // gets its left edge from that loop.
    std::set<std::pair<int, std::string>> expected = {
        {ZeroSpot, "up"}, {ZeroSpot, "left"}, {ZeroSpot, "right"},
        {LowSpot, "up"}, {LowSpot, "left"}, {HighSpot, "down"},
        {DozenSpots[0], "up"}, {DozenSpots[2], "down"},
        {ColumnSpots[0], "left"}, {ColumnSpots[2], "right"},
        {157, "left"}, {154, "right"},  // the ends of the zero line
    };
    for (int even : {EvenSpot, RedSpot, BlackSpot, OddSpot, HighSpot}) expected.insert({even, "left"});
    for (int column : ColumnSpots) expected.insert({column, "down"});
    // The right-hand edge of the block: the 3s column of numbers and what lies between them.
    for (int row = 3; row <= 25; ++row) expected.insert({SpotAt(row, 9), "right"});
    // The sets are compared whole, so an edge too many fails just as one too few does.
    EXPECT_EQ(edges, expected);
}

TEST(KeyboardCursor, GoToTakesOnlyASpot) {
    KeyboardCursor cursor;
    // The cursor first leaves its starting place, so that a refused GoTo which reset it to the
    // start would show. The box of the 3rd column covers columns 8 and 9, and its own cell is the
    // one in column 9.
    ASSERT_TRUE(cursor.GoTo(ColumnSpots[2]));
    EXPECT_EQ(cursor.Lane(), (GridCell{27, 9}));
    // The values just outside the range on both sides, and a negative one; each must be refused
    // with spot and lane kept.
    for (int notASpot : {0, -1, kLayoutSpotCount + 1}) {
        EXPECT_FALSE(cursor.GoTo(notASpot));
        EXPECT_EQ(cursor.Spot(), ColumnSpots[2]);
        EXPECT_EQ(cursor.Lane(), (GridCell{27, 9}));
    }
}

// --- the chip each cursor carries -------------------------------------------

TEST(KeyboardCursor, EachCursorCarriesItsOwnChip) {
    KeyboardCursor first, second;
    for (int chip = 1; chip <= kChipCount; ++chip) {
        EXPECT_TRUE(first.ChooseChip(chip));
        EXPECT_EQ(first.Chip(), chip);
        EXPECT_EQ(second.Chip(), 1);
    }
    // The loop above leaves the first cursor on chip 9, so a refusal that clamped or reset the
    // chip would show in the next check.
    for (int notAChip : {0, -1, 10})
        EXPECT_FALSE(first.ChooseChip(notAChip)) << notAChip;
    EXPECT_EQ(first.Chip(), 9);
    // Moving keeps the chip.
    first.Move(CursorMove::Down);
    EXPECT_EQ(first.Chip(), 9);
}

// A chip put down or taken off at a cursor goes the way of a click: the same
// refusals, the same calls to the window in one batch, the same money. The
// click is what the pointer handler does: the selected chip, one batch, PlaceChip.
enum class Through { Game, History };

// One situation at the table and the outcome expected for both the click and the key.
struct PlaceCase {
    const char* what;
    int player;
    std::int32_t balance;   // set before anything is put down
    int chipBefore;         // already on the spot, 0 for none
    int chip;               // the one put down
    bool spinning;
    // When false, the spot must keep the stake of chipBefore, or stay empty if that is 0.
    bool lands;
};
// Affordability is measured against the balance alone. With 100 left, a chip of 100 goes down and
// leaves 0. With 50 left, a second 100 is refused although the 100 already on the spot would cover
// it.
const PlaceCase kPlaceCases[] = {
    {"an empty spot", 1, 1000, 0, 7, false, true},
    {"player 2's layout", 2, 1000, 0, 4, false, true},
    {"a balance exactly the chip's value", 1, 100, 0, 7, false, true},
    {"the same chip again when the balance is below it", 2, 50, 7, 7, false, false},
    {"a smaller chip in place of a bigger", 1, 200, 7, 3, false, true},
    {"a chip worth more than the balance", 2, 40, 0, 6, false, false},
    {"a negative balance", 1, -5, 0, 1, false, false},
    {"during a spin", 1, 1000, 0, 2, true, false},
};

class CursorBets : public ::testing::Test {
protected:
    // Members are built in the order declared, and each needs the one before it: the game takes
    // its ports from the fake, and the history works on the game. Reordering them would hand out
    // references to objects not yet built.
    struct Table {
        FakePorts ports;
        Game game{ports.Ports()};
        BetHistory history{game};
    };

    static constexpr int kSpot = 69;  // straight 17
    // Differs from the chip of every case, so a bet that used the mouse's chip by mistake would
    // give a different stake.
    static constexpr int kSelected = 9;

    // The order matters. The earlier chip goes down while the start balance can pay for it, and
    // the balance is overwritten afterwards, so the case starts from exactly its own figure. The
    // spin starts last because no chip lands during one, and the log is cleared at the end so that
    // it holds nothing but the action under test.
    static void Prepare(Table& table, const PlaceCase& c) {
        table.game.SetupTable();
        if (c.chipBefore != 0) {
            table.game.SelectChip(c.chipBefore);
            table.game.PlaceChip(c.player, kSpot);
        }
        table.game.State().Account(c.player).Balance = c.balance;
        table.game.SelectChip(kSelected);
        if (c.spinning) StartScriptedSpin(table.game, table.ports, 0, 0);
        table.ports.ClearLog();
    }
};

TEST_F(CursorBets, PlacingAtACursorIsAClickWithTheCursorsChip) {
    for (Through through : {Through::Game, Through::History}) {
        for (const PlaceCase& c : kPlaceCases) {
            SCOPED_TRACE(std::string(c.what) + (through == Through::Game ? " through the game" : " through the history"));
            // Fresh twins for each case and each way in, so the state and log of one case cannot
            // leak into another.
            Table clicked, keyed;
            Prepare(clicked, c);
            Prepare(keyed, c);

            // The click: the mouse's chip selected, then the release. (The
            // pointer handler ignores a release during a spin; here the rules
            // are asked anyway, to see that they refuse.)
            clicked.game.State().SelectedChip = c.chip;
            {
                // The braces end the batch before the logs are compared further down; the key's
                // side does the same.
                SceneBatch batch(clicked.ports);
                if (through == Through::Game)
                    clicked.game.PlaceChip(c.player, kSpot);
                else
                    clicked.history.PlaceChip(c.player, kSpot);
            }

            // The key: the cursor's own chip; the mouse's stays selected.
            KeyboardCursor cursor;
            cursor.GoTo(kSpot);
            cursor.ChooseChip(c.chip);
            {
                SceneBatch batch(keyed.ports);
                // Both calls take the chip as an argument, so the mouse's selection does not have
                // to be changed and restored around them.
                if (through == Through::Game)
                    keyed.game.PutChip(c.player, cursor.Spot(), cursor.Chip(), Game::Charge::IfAffordable);
                else
                    keyed.history.PlaceChip(c.player, cursor.Spot(), cursor.Chip());
            }

            // Comparing the logs whole covers the order of the calls as well as their content, and
            // for refusals too.
            EXPECT_EQ(keyed.ports.log, clicked.ports.log);
            EXPECT_EQ(keyed.game.State().SelectedChip, kSelected);
            // The selected chip is the one intended difference between the two tables, so it is
            // levelled out in a copy before everything else is compared.
            GameState expected = clicked.game.State();
            expected.SelectedChip = kSelected;
            EXPECT_EQ(keyed.game.State(), expected);
            const std::int32_t stake = keyed.game.State().Stake(c.player, kSpot);
            // Index 0 is the entry for no chip, used when a chip is refused on an empty spot.
            // Where the same chip is put down again, the stake is the same either way, and the
            // undo check below tells the refusal apart.
            EXPECT_EQ(stake, ChipValues[std::size_t(c.lands ? c.chip : c.chipBefore)]);
            if (through == Through::History) {
                // Prepare bets through the game directly, so the history starts empty. A refused
                // chip must not leave a step in it, or the next undo would appear to do nothing.
                EXPECT_EQ(keyed.history.CanUndo(), c.lands);
            }
        }
    }
}

TEST_F(CursorBets, AChipPutDownAtACursorIsUndoneAndRedoneWithItsOwnValue) {
    Table table;
    table.game.SetupTable();
    table.game.SelectChip(2);
    KeyboardCursor cursor;
    cursor.ChooseChip(8);  // 200
    // Taken after the mouse's chip is chosen, so undo is compared with a state in which chip 2 is
    // already selected.
    const GameState before = table.game.State();

    table.history.PlaceChip(2, cursor.Spot(), cursor.Chip());
    EXPECT_EQ(table.game.State().Stake(2, cursor.Spot()), 200);
    EXPECT_EQ(table.game.State().Balance2, 800);
    ASSERT_TRUE(table.history.Undo());
    EXPECT_EQ(table.game.State(), before);
    ASSERT_TRUE(table.history.Redo());
    // Redo has to remember chip 8 from the bet itself. Using the chip selected at that moment
    // would put down a 2 instead of a 200.
    EXPECT_EQ(table.game.State().Stake(2, cursor.Spot()), 200);
    EXPECT_EQ(table.ports.layerSprite[std::size_t(LayerOfSpot(2, cursor.Spot()))], 8);
    EXPECT_EQ(table.game.State().SelectedChip, 2);
}

TEST_F(CursorBets, TwoPlayersBettingAtOnceKeepTheirOwnCursorsChipsAndTotals) {
    Table table;
    table.game.SetupTable();
    table.game.SelectChip(4);  // the mouse's chip, which neither key touches
    // Indexed directly by player number, so element 0 stays unused.
    std::array<KeyboardCursor, 3> cursors;  // 1 and 2 are the players'
    struct Key {
        int player;
        char what;  // m: move, c: choose a chip, p: place, r: take off
        int arg = 0;
    };
    // The players' keys are interleaved on purpose: a chip or position shared between the cursors
    // would put a bet on the wrong spot or at the wrong value.
    const Key keys[] = {
        {1, 'c', 2}, {2, 'c', 7}, {1, 'm', int(R)}, {2, 'm', int(D)}, {1, 'p'}, {2, 'p'},
        {1, 'c', 5}, {1, 'm', int(D)}, {2, 'm', int(L)}, {1, 'p'}, {2, 'p'}, {1, 'm', int(U)}, {1, 'r'},
    };
    for (const Key& key : keys) {
        KeyboardCursor& cursor = cursors[std::size_t(key.player)];
        // Made inside the loop, so each key press gets a batch of its own, as a click does.
        SceneBatch batch(table.ports);
        switch (key.what) {
            case 'm': cursor.Move(CursorMove(key.arg)); break;
            case 'c': cursor.ChooseChip(key.arg); break;
            case 'p': table.history.PlaceChip(key.player, cursor.Spot(), cursor.Chip()); break;
            case 'r': table.history.RemoveChip(key.player, cursor.Spot()); break;
        }
    }
    // Player 1: a 2 on the split 1/2, moved down to the corner 1-2-4-5 with
    // a 20, back up and the 2 taken off. Player 2: a 100 on the split 1/4 and
    // one on the six-line 1-6 left of it.
    const GameState& state = table.game.State();
    // Starts at zero for every layer, so the comparison also proves that no chip lies anywhere
    // beyond the two spots that are filled in.
    testing::LayerStakes stakes{};
    stakes[std::size_t(LayerOfSpot(1, CornerDownRight[1]))] = 20;
    stakes[std::size_t(LayerOfSpot(2, SplitBelow[1]))] = 100;
    stakes[std::size_t(LayerOfSpot(2, SixLineSpot[0]))] = 100;
    EXPECT_EQ(testing::StakesByLayer(state), stakes);
    // Player 1: 1000 - 2 - 20 + 2 = 980, as the chip taken off is paid back in full. Player 2:
    // 1000 - 100 - 100 = 800.
    EXPECT_EQ(state.TotalStake1, 20);
    EXPECT_EQ(state.Balance1, 980);
    EXPECT_EQ(state.TotalStake2, 200);
    EXPECT_EQ(state.Balance2, 800);
    EXPECT_EQ(table.ports.shownTotal[1], 20);
    EXPECT_EQ(table.ports.shownTotal[2], 200);
    EXPECT_EQ(state.SelectedChip, 4);
    EXPECT_EQ(cursors[1].Chip(), 5);
    EXPECT_EQ(cursors[2].Chip(), 7);
    // Undo takes back the last key that changed a chip: player 1's take-off.
    ASSERT_TRUE(table.history.Undo());
    // Both players share one history, which goes back in the order the keys were pressed. The
    // reference taken above still shows the live game, so it sees the 2 return.
    EXPECT_EQ(state.Stake(1, SplitRight[1]), 2);
}

}  // namespace
}  // namespace tandora
