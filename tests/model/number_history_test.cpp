/*
 * Checks the history of results both as it grows spin by spin and as it is rebuilt from kept
 * numbers. It has two parts with different reach: a strip of at most twelve results, newest first,
 * and colour counts that run over the whole session. The counts therefore can't be worked out from
 * the strip, and Restored takes them as separate arguments. The last test closes the circle by
 * restoring from what a running history reports.
 */
#include "model/number_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/wheel.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

// A session of n results walking the wheel in steps of 5 pockets from pocket 3.
std::vector<PastResult> Session(int n) {
    std::vector<PastResult> results;
    for (int i = 0; i < n; ++i) {
        // The remainder brings the index back onto the wheel once 3 + 5 * i passes the last
        // pocket.
        const int pocket = (3 + 5 * i) % kPocketCount;
        results.push_back({WheelOrder[pocket], PocketColour(pocket)});
    }
    return results;
}

TEST(NumberHistory, KeepsTheLatestTwelveNewestFirstAndCountsTheWholeSession) {
    // The lengths include none at all and 11, 12 and 13, on both sides of the strip's limit.
    for (int spins : {0, 1, 2, 11, 12, 13, 25, 40}) {
        SCOPED_TRACE(spins);
        const std::vector<PastResult> session = Session(spins);
        NumberHistory history;
        for (const PastResult& r : session) history.Add(r.number, r.colour);

        // The session runs oldest first, so it is reversed before the cut, which then drops the
        // oldest results.
        std::vector<PastResult> expected(session.rbegin(), session.rend());
        if (expected.size() > 12) expected.resize(12);
        EXPECT_EQ(history.Latest(), expected);

        auto count = [&](auto pred) { return std::count_if(session.begin(), session.end(), pred); };
        // Colours are worked out from the number here, not read from r.colour, so a wrong colour
        // in the wheel's table makes the counts differ.
        EXPECT_EQ(history.Reds(), count([](const PastResult& r) { return testing::EuropeanColour(r.number) == kRed; }));
        EXPECT_EQ(history.Blacks(),
                  count([](const PastResult& r) { return testing::EuropeanColour(r.number) == kBlack; }));
        EXPECT_EQ(history.Zeros(), count([](const PastResult& r) { return r.number == 0; }));
        EXPECT_EQ(history.Reds() + history.Blacks() + history.Zeros(), spins);
        EXPECT_EQ(history.Spins(), spins);
    }
}

TEST(NumberHistory, ClearStartsAfresh) {
    NumberHistory history;
    for (const PastResult& r : Session(20)) history.Add(r.number, r.colour);
    history.Clear();
    EXPECT_TRUE(history.Latest().empty());
    EXPECT_EQ(history.Reds() + history.Blacks() + history.Zeros(), 0);
    // One result after Clear must give a count of 1, not add to what the twenty before it left.
    history.Add(0, kGreen);
    EXPECT_EQ(history.Latest(), (std::vector<PastResult>{{0, kGreen}}));
    EXPECT_EQ(history.Zeros(), 1);
}

TEST(NumberHistory, RestoredAsKeptShowsTheSameStripAndCounts) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> kept;
        std::vector<PastResult> shown;
    };
    const std::vector<Case> cases = {
        {"nothing kept", {}, {}},
        {"one of each colour, newest first", {5, 0, 26}, {{5, kRed}, {0, kGreen}, {26, kBlack}}},
        {"a number off the wheel is skipped", {37, 32, -1}, {{32, kRed}}},
        {"more than twelve: the newest twelve",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {{1, kRed}, {2, kBlack}, {3, kRed}, {4, kBlack}, {5, kRed}, {6, kBlack}, {7, kRed}, {8, kBlack},
          {9, kRed}, {10, kBlack}, {11, kBlack}, {12, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts 7, 5 and 2 don't match the kept numbers in any case, which shows that they
        // are taken as given and not recounted.
        NumberHistory history = NumberHistory::Restored(c.kept, 7, 5, 2);
        EXPECT_EQ(history.Latest(), c.shown);
        EXPECT_EQ(history.Reds(), 7);
        EXPECT_EQ(history.Blacks(), 5);
        EXPECT_EQ(history.Zeros(), 2);
        EXPECT_EQ(history.Spins(), 14);
        // The next result goes in front, as in a session that never stopped.
        history.Add(0, kGreen);
        ASSERT_FALSE(history.Latest().empty());
        EXPECT_EQ(history.Latest().front(), (PastResult{0, kGreen}));
        // A full strip stays at twelve and loses its oldest entry. A skipped number takes no
        // place: {37, 32, -1} shows one result, then two.
        EXPECT_EQ(history.Latest().size(), std::min<std::size_t>(c.shown.size() + 1, 12));
        EXPECT_EQ(history.Zeros(), 3);
    }
}

TEST(NumberHistory, RestoringWhatASessionShowedGivesTheSameHistory) {
    NumberHistory session;
    // Seventeen results are five more than the strip holds, so the restored counts must cover
    // results that are not in kept.
    for (const PastResult& r : Session(17)) session.Add(r.number, r.colour);
    std::vector<std::int64_t> kept;
    for (const PastResult& r : session.Latest()) kept.push_back(r.number);
    const NumberHistory restored = NumberHistory::Restored(kept, session.Reds(), session.Blacks(), session.Zeros());
    EXPECT_EQ(restored.Latest(), session.Latest());
    EXPECT_EQ(restored.Spins(), session.Spins());
}

}  // namespace
}  // namespace tandora
