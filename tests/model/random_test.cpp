/*
 * Checks the range, coverage and repeatability of the numbers MtRandom draws, and what it gives
 * for an empty range.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandora {
namespace {

TEST(MtRandom, DrawsEveryValueOfTheRangeAndNothingElse) {
    MtRandom random(7);
    for (const std::int32_t n : {1, 20, 55}) {
        std::vector<int> seen(n, 0);
        // With 200 draws per value a miss by chance is negligible.
        for (int i = 0; i < 200 * n; ++i) {
            const std::int32_t v = random.Draw(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++seen[v];
        }
        for (int v = 0; v < n; ++v) EXPECT_GT(seen[v], 0) << "value " << v << " of " << n << " never drawn";
    }
}

TEST(MtRandom, SameSeedGivesTheSameDraws) {
    // The two start from different seeds, so equal draws must come from Seed.
    MtRandom a(1), b(2);
    a.Seed(40271000);
    b.Seed(40271000);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Draw(55), b.Draw(55)) << i;
}

TEST(MtRandom, AnEmptyRangeGivesZero) {
    MtRandom random;
    EXPECT_EQ(random.Draw(0), 0);
    EXPECT_EQ(random.Draw(-3), 0);
}

}  // namespace
}  // namespace tandora
