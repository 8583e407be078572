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
        const int pocket = (3 + 5 * i) % kPocketCount;
        results.push_back({WheelOrder[pocket], PocketColour(pocket)});
    }
    return results;
}

TEST(NumberHistory, KeepsTheLatestTwelveNewestFirstAndCountsTheWholeSession) {
    for (int spins : {0, 1, 2, 11, 12, 13, 25, 40}) {
        SCOPED_TRACE(spins);
        const std::vector<PastResult> session = Session(spins);
        NumberHistory history;
        for (const PastResult& r : session) history.Add(r.number, r.colour);

        std::vector<PastResult> expected(session.rbegin(), session.rend());
        if (expected.size() > 12) expected.resize(12);
        EXPECT_EQ(history.Latest(), expected);

        auto count = [&](auto pred) { return std::count_if(session.begin(), session.end(), pred); };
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
    history.Add(0, kGreen);
    EXPECT_EQ(history.Latest(), (std::vector<PastResult>{{0, kGreen}}));
    EXPECT_EQ(history.Zeros(), 1);
}

}  // namespace
}  // namespace tandora
