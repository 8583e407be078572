/*
 * Checks the session statistics on two levels. Tables of cases feed hand-made results through
 * AddSpin and compare the counts, the hot and cold lists and the kept records with worked values;
 * other tests play whole spins through Game on fake ports and check that the tallies follow the
 * settled state. The second half does the same for each player's net, the lead between the nets
 * and the curve drawn from the spin records. A record copies the state as it stands when the spin
 * is added, so a test sets the state first and calls AddSpin after.
 */
#include "model/session_tallies.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/game.h"
#include "model/who_leads.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::RunSpin;
using testing::StartScriptedSpin;
using testing::StopOn;

// One GameState is reused for the whole run and only its ResultNumber changes, so balances, stakes
// and rebuys keep their start values in every record. The order of the list is the order of play,
// with the last element as the latest spin.
SessionTallies Played(const std::vector<std::int32_t>& numbers) {
    SessionTallies tallies;
    GameState settled;
    for (std::int32_t n : numbers) {
        settled.ResultNumber = n;
        tallies.AddSpin(settled);
    }
    return tallies;
}

// Round brackets matter here: they make `times` copies of `number`, while braces would make a
// vector of just the two values.
std::vector<std::int32_t> Repeated(std::int32_t number, int times) { return std::vector<std::int32_t>(times, number); }

std::vector<std::int32_t> Joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The 37 numbers come in ascending order, so before `after` is played 36 is the most recent and 0
// the longest absent. Ties in the hot and cold lists are decided by that order.
std::vector<std::int32_t> EveryNumberThen(std::vector<std::int32_t> after) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n <= 36; ++n) numbers.push_back(n);
    return Joined(numbers, after);
}

// Expected counts for the last `window` spins of `numbers`. hot3 lists numbers that came, most
// frequent first and the latest first among equals, so it may hold fewer than three. cold3 starts
// with the rarest: numbers absent from the window in ascending order, then those longest absent.
// After 0, 0, 32, 5, 32 both 32 and 0 have two hits, and 32 leads because it came last.
struct TallyCase {
    const char* name;
    std::vector<std::int32_t> numbers;  // oldest first
    std::size_t window;
    int spins, reds, blacks, zeros;
    std::array<int, 3> dozens, columns;
    std::vector<std::int32_t> hot3, cold3;
};

// Built once, at the first call, and handed out by reference. The two cases with 0 followed by a
// hundred 17s differ only in the window: with 100 the zero drops out and heads the cold list, with
// 101 it is counted and becomes the second hot number.
const std::vector<TallyCase>& TallyCases() {
    static const std::vector<TallyCase> cases = {
        {"no spin", {}, 100, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {}, {}},
        {"one red 5", {5}, 100, 1, 1, 0, 0, {1, 0, 0}, {0, 1, 0}, {5}, {0, 1, 2}},
        {"zeros count in no dozen or column", {0, 0, 32, 5, 32}, 100, 5, 3, 0, 2, {1, 0, 2}, {0, 3, 0}, {32, 0, 5}, {1, 2, 3}},
        {"black 26 and 35, 3rd column 36", {26, 35, 36}, 100, 3, 1, 2, 0, {0, 0, 3}, {0, 2, 1}, {36, 35, 26}, {0, 1, 2}},
        {"every number, then 7 twice", EveryNumberThen({7, 7}), 100, 39, 20, 18, 1, {14, 12, 12}, {14, 12, 12},
         {7, 36, 35}, {0, 1, 2}},
        {"cold among numbers that came: longest absent first", EveryNumberThen({0, 1, 2}), 100, 40, 19, 19, 2,
         {14, 12, 12}, {13, 13, 12}, {2, 1, 0}, {3, 4, 5}},
        {"only the last 100 count", Joined({0}, Repeated(17, 100)), 100, 100, 0, 100, 0, {0, 100, 0}, {0, 100, 0}, {17},
         {0, 1, 2}},
        {"a window of 101 reaches the zero", Joined({0}, Repeated(17, 100)), 101, 101, 0, 100, 1, {0, 100, 0},
         {0, 100, 0}, {17, 0}, {1, 2, 3}},
        {"a short window", {1, 2, 3, 4}, 2, 2, 1, 1, 0, {2, 0, 0}, {1, 0, 1}, {4, 3}, {0, 1, 2}},
    };
    return cases;
}

TEST(SessionTally, CountsTheLatestSpinsByNumberColourDozenAndColumn) {
    for (const TallyCase& c : TallyCases()) {
        SCOPED_TRACE(c.name);
        const NumberTally tally = TallyRecent(Played(c.numbers), c.window);
        EXPECT_EQ(tally.spins, c.spins);
        EXPECT_EQ(tally.reds, c.reds);
        EXPECT_EQ(tally.blacks, c.blacks);
        EXPECT_EQ(tally.zeros, c.zeros);
        // Zero has no colour of its own among reds and blacks, so the three counts must split the
        // spins without overlap or gap. Dozens and columns don't add up this way, because a zero
        // is in none of them.
        EXPECT_EQ(tally.reds + tally.blacks + tally.zeros, tally.spins);
        EXPECT_EQ(tally.dozens, c.dozens);
        EXPECT_EQ(tally.columns, c.columns);
        // The hits over all numbers must add up to the spins in the window, which shows a spin
        // that was counted twice or missed.
        int hits = 0;
        for (int h : tally.hits) hits += h;
        EXPECT_EQ(hits, tally.spins);
        EXPECT_EQ(HotNumbers(tally, 3), c.hot3);
        EXPECT_EQ(ColdNumbers(tally, 3), c.cold3);
    }
}

TEST(SessionTally, HotAndColdTogetherCoverTheWheelOnceAskedForAll) {
    const NumberTally tally = TallyRecent(Played({5, 5, 12, 0, 36, 12, 5}));
    const std::vector<std::int32_t> hot = HotNumbers(tally, 37);
    // Asking for 37 still gives four, because only numbers that came can be hot. 5 has three hits
    // and 12 two; 36 and 0 have one each, and 36 came later.
    EXPECT_EQ(hot, (std::vector<std::int32_t>{5, 12, 36, 0}));
    const std::vector<std::int32_t> cold = ColdNumbers(tally, 37);
    // An ASSERT, because the iterator arithmetic and front() below need the elements to be there.
    ASSERT_EQ(cold.size(), 37u);
    // Rarest first: the 33 that never came, then 0 and 36 (0 absent longer), then 12, then 5.
    EXPECT_EQ(std::vector<std::int32_t>(cold.end() - 4, cold.end()), (std::vector<std::int32_t>{0, 36, 12, 5}));
    // 0 came once, so the lowest number that never came is 1.
    EXPECT_EQ(cold.front(), 1);
    // spinsAgo counts back from the latest spin, which is 0, to the last time the number came. 5
    // also opened the session, but only its final appearance counts.
    EXPECT_EQ(tally.spinsAgo[5], 0);
    EXPECT_EQ(tally.spinsAgo[12], 1);
    EXPECT_EQ(tally.spinsAgo[0], 3);
    EXPECT_EQ(tally.spinsAgo[7], NumberTally::kNotSeen);
}

// The count runs on while the records are limited. Of 1003 spins the first three, with i from 0 to
// 2, are dropped, so the front is the spin with i = 3. 1002 is 27 * 37 + 3, so the back shows a 3
// as well.
TEST(SessionTally, KeepsTheLast1000SpinsAndCountsThemAll) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 1003; ++i) numbers.push_back(i % 37);
    const SessionTallies tallies = Played(numbers);
    EXPECT_EQ(tallies.Spins(), 1003);
    ASSERT_EQ(tallies.Records().size(), SessionTallies::kKeptSpins);
    EXPECT_EQ(tallies.Records().front().number, 3 % 37);
    EXPECT_EQ(tallies.Records().back().number, 1002 % 37);
}

// What is handed to Restored, then what must come out: a spin count and a number of records that
// need not agree with each other.
struct RestoreCase {
    const char* name;
    std::int64_t spins;
    std::size_t records;
    std::int64_t expectSpins;
    std::size_t expectRecords;
};

// Restored keeps the newest records up to the limit and brings the count into range: at least the
// number of records, at most kMaxSpins. A count of 3 with 10 records becomes 10, while 5000 with
// 1000 records stays, since older spins are normally gone.
TEST(SessionTally, RestoredTakesTheLastRecordsAndASoundCount) {
    const RestoreCase cases[] = {
        {"as kept", 40, 40, 40, 40},
        {"more played than kept", 5000, 1000, 5000, 1000},
        {"more records than are kept", 1200, 1200, 1200, 1000},
        {"a count below the records", 3, 10, 10, 10},
        {"a count past the limit", SessionTallies::kMaxSpins + 5, 1000, SessionTallies::kMaxSpins, 1000},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpinRecord> records;
        // The numbers repeat after 37 records, so the balances carry i and -i to make every record
        // different. The comparisons of front and back can then tell exactly which ones were kept.
        for (std::size_t i = 0; i < c.records; ++i)
            records.push_back({static_cast<std::int32_t>(i % 37), static_cast<std::int32_t>(i), -static_cast<std::int32_t>(i)});
        const SessionTallies tallies = SessionTallies::Restored(c.spins, {360, -4}, records);
        EXPECT_EQ(tallies.Spins(), c.expectSpins);
        ASSERT_EQ(tallies.Records().size(), c.expectRecords);
        EXPECT_EQ(tallies.Records().back(), records.back());
        // Records are dropped from the old end: with 1200 given and 1000 kept, the new front is
        // the one at index 200.
        EXPECT_EQ(tallies.Records().front(), records[c.records - c.expectRecords]);
        EXPECT_EQ(tallies.BiggestWin(1), 360);
        EXPECT_EQ(tallies.BiggestWin(2), 0) << "no return is below 0";
    }
}

// At the limit a further spin leaves the count alone but is still handled as a spin: the record
// list was full and must stay at its size.
TEST(SessionTally, TheCountStopsAtItsLimit) {
    SessionTallies tallies = SessionTallies::Restored(SessionTallies::kMaxSpins, {}, std::vector<SpinRecord>(1000));
    tallies.AddSpin(GameState{});
    EXPECT_EQ(tallies.Spins(), SessionTallies::kMaxSpins);
    EXPECT_EQ(tallies.Records().size(), SessionTallies::kKeptSpins);
}

// Played through the rules: every stop tick adds the settled spin, the
// biggest returns are the largest WIN each player saw, NEW GAME clears.
TEST(SessionTally, TheGameTalliesEverySettledSpin) {
    FakePorts ports;
    ports.recording = false;
    Game game(ports.Ports());
    game.SetupTable();
    game.SelectChip(4);  // 10s
    for (int spot : {59, 18, 21}) game.PlaceChip(1, spot);
    game.SelectChip(2);  // 2s
    for (int spot : {85, 1, 150}) game.PlaceChip(2, spot);

    std::vector<SpinRecord> seen;
    std::array<Money, 2> biggest{};
    for (int spin = 0; spin < 40; ++spin) {
        // The first draw runs within 0 to 19 and the second within 0 to 54. The pair repeats only
        // after 220 spins, the least common multiple of 20 and 55, so all 40 spins here start from
        // different draws.
        StartScriptedSpin(game, ports, (spin * 7) % 20, (spin * 13) % 55);
        ASSERT_TRUE(game.State().Spinning);
        ASSERT_GT(RunSpin(game, ports), 0);
        const GameState& s = game.State();
        // Built in the field order of SpinRecord from the state after settlement, when the stakes
        // for the next spin are already off the balance and back in TotalStake.
        seen.push_back({s.ResultNumber, s.Balance1, s.Balance2, s.TotalStake1, s.TotalStake2, s.Rebuys1, s.Rebuys2});
        // Win1 and Win2 hold the return of one spin only, so the maximum has to be taken after
        // each spin, before the next one overwrites them.
        biggest = {std::max(biggest[0], s.Win1), std::max(biggest[1], s.Win2)};
        ASSERT_EQ(game.Tallies().Spins(), spin + 1);
    }
    EXPECT_EQ(std::vector<SpinRecord>(game.Tallies().Records().begin(), game.Tallies().Records().end()), seen);
    EXPECT_EQ(game.Tallies().BiggestWin(1), biggest[0]);
    EXPECT_EQ(game.Tallies().BiggestWin(2), biggest[1]);
    EXPECT_GT(biggest[0] + biggest[1], 0) << "the case has wins to find";

    // A refused PLAY and chip changes add no spin.
    game.State().Balance1 = -1;
    game.StartSpin();
    game.State().Balance1 = 0;
    game.RemoveChip(1, 59);
    EXPECT_EQ(game.Tallies().Spins(), 40);

    game.NewGame();
    // Equality with a fresh object covers the count, the records and both biggest returns at once.
    EXPECT_EQ(game.Tallies(), SessionTallies());
}

// A net is balance plus stakes on the table minus 1000 for the start and for each rebuy. For -200
// with 300 on the table that is -200 + 300 - 1000 = -900; for 0 after two rebuys it is -3000, so
// player 1 leads by 2100. A lead of player 0 with gap 0 means level.
struct NetCase {
    const char* what;
    std::int64_t balance1, stakes1, rebuys1, balance2, stakes2, rebuys2;
    std::int64_t net1, net2;
    Lead lead;
};

TEST(WhoLeads, NetsAndTheLeadBetweenThem) {
    // Typed as 64 bits so that sums such as 2 * kMax in the last row are worked out in that width.
    constexpr std::int64_t kMax = kMoneyLimit;
    const NetCase cases[] = {
        {"the start", 1000, 0, 0, 1000, 0, 0, 0, 0, {0, 0}},
        {"chips on the table are the player's own", 400, 600, 0, 1000, 0, 0, 0, 0, {0, 0}},
        {"a win", 1240, 0, 0, 1000, 0, 0, 240, 0, {1, 240}},
        {"a loss with chips left on", 400, 100, 0, 1500, 0, 0, -500, 500, {2, 1000}},
        {"a rebuy is not money made", 1500, 0, 1, 400, 0, 0, -500, -600, {1, 100}},
        {"equal nets by different ways", 2000, 0, 1, 700, 300, 0, 0, 0, {0, 0}},
        {"in debt with chips on", -200, 300, 0, 0, 0, 2, -900, -3000, {1, 2100}},
        {"the money limit", kMax - 500, 500, 0, -kMax, 0, kMaxRebuys, kMax - 1000,
         -kMax - 1000 * (1 + kMaxRebuys), {1, 2 * kMax + 1000 * kMaxRebuys}},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.Balance1 = c.balance1, state.TotalStake1 = c.stakes1, state.Rebuys1 = c.rebuys1;
        state.Balance2 = c.balance2, state.TotalStake2 = c.stakes2, state.Rebuys2 = c.rebuys2;
        EXPECT_EQ(Net(state, 1), c.net1);
        EXPECT_EQ(Net(state, 2), c.net2);
        EXPECT_EQ(WhoLeads(state), c.lead);
        // Swapping the nets must keep the gap and turn the leader round: 3 - player maps 1 to 2
        // and 2 to 1, while 0 for a level game has to stay 0.
        const Lead mirrored = WhoLeads(c.net2, c.net1);
        EXPECT_EQ(mirrored.gap, c.lead.gap);
        EXPECT_EQ(mirrored.player, c.lead.player == 0 ? 0 : 3 - c.lead.player);
    }
}

// Played through the rules: putting chips down, taking them off and a rebuy
// leave each net as it was; a spin moves it by the return less the stakes,
// and the spin's record holds the same net.
struct PlayCase {
    const char* what;
    // Runs on a table just set up, with 1000 for each player and no chips down.
    std::function<void(Game&, FakePorts&)> play;
    std::int64_t net1, net2;
    Lead lead;
};

TEST(WhoLeads, OnlyASpinMovesTheNet) {
    // An ASSERT needs a function that returns void, and on failure it leaves only this lambda, not
    // the test. It catches a chip that was refused, which would otherwise make the expected net
    // meaningless.
    const auto put = [](Game& g, int player, int spot, int chip) { ASSERT_TRUE(g.PutChip(player, spot, chip, Game::Charge::IfAffordable)); };
    const PlayCase cases[] = {
        {"chips put down", [&](Game& g, FakePorts&) { put(g, 1, RedSpot, 7); put(g, 1, 18, 9); }, 0, 0, {0, 0}},
        {"a chip replaced and one taken off",
         [&](Game& g, FakePorts&) {
             put(g, 2, RedSpot, 7);
             put(g, 2, RedSpot, 3);
             put(g, 2, 18, 9);
             g.RemoveChip(2, 18);
         },
         0, 0, {0, 0}},
        // 10 on red and 5 on 5 return 200 on 5: +185; 100 on red returns 200: +100.
        {"a spin both win",
         [&](Game& g, FakePorts& ports) {
             put(g, 1, RedSpot, 4);
             put(g, 1, 18, 3);
             put(g, 2, RedSpot, 7);
             StopOn(g, ports, 5);
         },
         185, 100, {1, 85}},
        {"a spin both lose, the chips still on",
         [&](Game& g, FakePorts& ports) {
             // Each player has 990 and 10 on red or black. Zero loses both bets and the next
             // stakes are taken at once, leaving 980 + 10 - 1000 = -10.
             put(g, 1, RedSpot, 4);
             put(g, 2, BlackSpot, 4);
             StopOn(g, ports, 0);
         },
         -10, -10, {0, 0}},
        {"everything lost, cleared and rebought",
         [&](Game& g, FakePorts& ports) {
             // Two chips of 500 use up the whole 1000. After the loss the stakes are charged
             // again, so the balance is -1000 with 1000 on the table; taking both chips off brings
             // it to 0, and only then is the player out and able to show a rebuy. The rebuy gives
             // 1000 + 0 - 2000 = -1000.
             put(g, 1, RedSpot, 9);
             put(g, 1, 18, 9);
             StopOn(g, ports, 26);
             g.RemoveChip(1, RedSpot);
             g.RemoveChip(1, 18);
             ASSERT_TRUE(g.IsOut(1));
             g.Rebuy(1);
             ASSERT_EQ(g.State().Rebuys1, 1);
         },
         -1000, 0, {2, 1000}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakePorts ports;
        ports.recording = false;
        Game game(ports.Ports());
        game.SetupTable();
        c.play(game, ports);
        EXPECT_EQ(Net(game.State(), 1), c.net1);
        EXPECT_EQ(Net(game.State(), 2), c.net2);
        EXPECT_EQ(WhoLeads(game.State()), c.lead);
        // The chart's last point is the net the leader mark shows, until a rebuy
        // changes what the balance holds and not the net.
        if (!game.Tallies().Records().empty())
            for (int player : {1, 2}) EXPECT_EQ(Net(game.Tallies().Records().back(), player), Net(game.State(), player));
    }
}

TEST(WhoLeads, TheChartDrawsEachNetAfterEverySpinWithTheRebuysMarked) {
    GameState state;
    SessionTallies tallies;
    EXPECT_EQ(NetsOver(tallies, 1, 0), NetCurve{}) << "nothing to draw before a spin";
    // Player 1 wins 300 with 100 left on, loses it all, rebuys and wins 50;
    // player 2 stays out of play and rebuys after the last spin.
    const auto spin = [&](Money balance1, Money stake1, Money rebuys1) {
        // Only player 1's fields change, so each record shows player 2 with the untouched 1000 and
        // a net of 0.
        state.Balance1 = balance1, state.TotalStake1 = stake1, state.Rebuys1 = rebuys1;
        tallies.AddSpin(state);
    };
    spin(1200, 100, 0);
    spin(0, 0, 0);
    spin(1050, 0, 1);
    // The curve has one point for the start and one per spin: 0, then 1200 + 100 - 1000 = 300,
    // then -1000, then 1050 - 2000 = -950. The rebuy is first seen in the third record and is
    // marked at point 2, the last point before it.
    EXPECT_EQ(NetsOver(tallies, 1, 1), (NetCurve{{0, 300, -1000, -950}, {2}}));
    EXPECT_EQ(NetsOver(tallies, 1, 2), (NetCurve{{0, 300, -1000, -950}, {2, 3}})) << "a rebuy since the last spin";
    EXPECT_EQ(NetsOver(tallies, 2, 0), (NetCurve{{0, 0, 0, 0}, {}}));
    // The third argument is the number of rebuys now. No record holds this one yet, so its mark
    // goes on the last point, 3.
    EXPECT_EQ(NetsOver(tallies, 2, 1), (NetCurve{{0, 0, 0, 0}, {3}}));

    // Older spins not kept: the curve starts level with the first kept one,
    // whose rebuys came before anything drawn.
    const SessionTallies restored = SessionTallies::Restored(
        10, {}, {{4, 3000, 1000, 0, 0, 2, 0}, {7, 0, 1000, 0, 0, 2, 0}, {9, 1500, 1000, 0, 0, 3, 0}});
    // Ten spins were played but three are kept. Their nets are 3000 - 3000 = 0, 0 - 3000 and 1500
    // - 4000, and the opening point repeats the first of them. Only the step from two to three
    // rebuys lies within the curve, so it alone is marked.
    EXPECT_EQ(NetsOver(restored, 1, 3), (NetCurve{{0, 0, -3000, -2500}, {2}}));
}

}  // namespace
}  // namespace tandora
