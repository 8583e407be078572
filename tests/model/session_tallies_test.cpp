#include "model/session_tallies.h"

#include <gtest/gtest.h>

#include <array>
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

SessionTallies Played(const std::vector<std::int32_t>& numbers) {
    SessionTallies tallies;
    GameState settled;
    for (std::int32_t n : numbers) {
        settled.ResultNumber = n;
        tallies.AddSpin(settled);
    }
    return tallies;
}

std::vector<std::int32_t> Repeated(std::int32_t number, int times) { return std::vector<std::int32_t>(times, number); }

std::vector<std::int32_t> Joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::int32_t> EveryNumberThen(std::vector<std::int32_t> after) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n <= 36; ++n) numbers.push_back(n);
    return Joined(numbers, after);
}

struct TallyCase {
    const char* name;
    std::vector<std::int32_t> numbers;  // oldest first
    std::size_t window;
    int spins, reds, blacks, zeros;
    std::array<int, 3> dozens, columns;
    std::vector<std::int32_t> hot3, cold3;
};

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
        EXPECT_EQ(tally.reds + tally.blacks + tally.zeros, tally.spins);
        EXPECT_EQ(tally.dozens, c.dozens);
        EXPECT_EQ(tally.columns, c.columns);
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
    EXPECT_EQ(hot, (std::vector<std::int32_t>{5, 12, 36, 0}));
    const std::vector<std::int32_t> cold = ColdNumbers(tally, 37);
    ASSERT_EQ(cold.size(), 37u);
    // Rarest first: the 33 that never came, then 0 and 36 (0 absent longer), then 12, then 5.
    EXPECT_EQ(std::vector<std::int32_t>(cold.end() - 4, cold.end()), (std::vector<std::int32_t>{0, 36, 12, 5}));
    EXPECT_EQ(cold.front(), 1);
    EXPECT_EQ(tally.spinsAgo[5], 0);
    EXPECT_EQ(tally.spinsAgo[12], 1);
    EXPECT_EQ(tally.spinsAgo[0], 3);
    EXPECT_EQ(tally.spinsAgo[7], NumberTally::kNotSeen);
}

TEST(SessionTally, KeepsTheLast1000SpinsAndCountsThemAll) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 1003; ++i) numbers.push_back(i % 37);
    const SessionTallies tallies = Played(numbers);
    EXPECT_EQ(tallies.Spins(), 1003);
    ASSERT_EQ(tallies.Records().size(), SessionTallies::kKeptSpins);
    EXPECT_EQ(tallies.Records().front().number, 3 % 37);
    EXPECT_EQ(tallies.Records().back().number, 1002 % 37);
}

struct RestoreCase {
    const char* name;
    std::int64_t spins;
    std::size_t records;
    std::int64_t expectSpins;
    std::size_t expectRecords;
};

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
        for (std::size_t i = 0; i < c.records; ++i)
            records.push_back({static_cast<std::int32_t>(i % 37), static_cast<std::int32_t>(i), -static_cast<std::int32_t>(i)});
        const SessionTallies tallies = SessionTallies::Restored(c.spins, {360, -4}, records);
        EXPECT_EQ(tallies.Spins(), c.expectSpins);
        ASSERT_EQ(tallies.Records().size(), c.expectRecords);
        EXPECT_EQ(tallies.Records().back(), records.back());
        EXPECT_EQ(tallies.Records().front(), records[c.records - c.expectRecords]);
        EXPECT_EQ(tallies.BiggestWin(1), 360);
        EXPECT_EQ(tallies.BiggestWin(2), 0) << "no return is below 0";
    }
}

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
        StartScriptedSpin(game, ports, (spin * 7) % 20, (spin * 13) % 55);
        ASSERT_TRUE(game.State().Spinning);
        ASSERT_GT(RunSpin(game, ports), 0);
        const GameState& s = game.State();
        seen.push_back({s.ResultNumber, s.Balance1, s.Balance2});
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
    EXPECT_EQ(game.Tallies(), SessionTallies());
}

struct NetCase {
    std::int64_t balance1, rebuys1, balance2, rebuys2;
    std::int64_t net1, net2;
    Lead lead;
};

TEST(WhoLeads, NetsAndTheLeadBetweenThem) {
    const NetCase cases[] = {
        {1000, 0, 1000, 0, 0, 0, {0, 0}},
        {1240, 0, 1000, 0, 240, 0, {1, 240}},
        {400, 0, 1500, 0, -600, 500, {2, 1100}},
        {1500, 1, 400, 0, -500, -600, {1, 100}},
        {2000, 1, 1000, 0, 0, 0, {0, 0}},
        {-200, 0, 0, 2, -1200, -3000, {1, 1800}},
        {2147483647, 0, -2147483648LL, 2147483647, 2147482647, -2147483648LL - 1000LL * 2147483648LL,
         {1, 2147482647 + 2147483648LL + 1000LL * 2147483648LL}},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance1) + "/" + std::to_string(c.rebuys1) + " against " +
                     std::to_string(c.balance2) + "/" + std::to_string(c.rebuys2));
        const std::int64_t net1 = Net(c.balance1, c.rebuys1);
        const std::int64_t net2 = Net(c.balance2, c.rebuys2);
        EXPECT_EQ(net1, c.net1);
        EXPECT_EQ(net2, c.net2);
        EXPECT_EQ(WhoLeads(net1, net2), c.lead);
        const Lead mirrored = WhoLeads(net2, net1);
        EXPECT_EQ(mirrored.gap, c.lead.gap);
        EXPECT_EQ(mirrored.player, c.lead.player == 0 ? 0 : 3 - c.lead.player);
    }
}

}  // namespace
}  // namespace tandora
