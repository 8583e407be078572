#include "model/wheel.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>
#include <set>

#include "tests/model/rules.h"

namespace tandora {
namespace {

using testing::EuropeanColour;

TEST(Wheel, HoldsEveryNumberOnce) {
    std::set<int> numbers(WheelOrder.begin(), WheelOrder.end());
    EXPECT_EQ(numbers.size(), 37u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 36);
    EXPECT_EQ(WheelOrder[0], 0) << "zero sits at the top";
}

TEST(Wheel, PocketColoursAreTheEuropeanColoursOfTheirNumbers) {
    for (int pocket = 0; pocket < kPocketCount; ++pocket)
        EXPECT_EQ(PocketColour(pocket), EuropeanColour(WheelOrder[pocket]))
            << "pocket " << pocket << " number " << WheelOrder[pocket];
    // Neighbouring pockets alternate between red and black away from the zero.
    for (int pocket = 1; pocket + 1 < kPocketCount; ++pocket)
        EXPECT_NE(PocketColour(pocket), PocketColour(pocket + 1)) << pocket;
}

TEST(Wheel, BallRectStartsAtTheTopAndRunsClockwiseOnItsCircle) {
    EXPECT_EQ(BallRect(0), (RectF{314, 48, 330, 64}));
    const double step = 2 * std::numbers::pi / kPocketCount;
    for (int pocket = 0; pocket < kPocketCount; ++pocket) {
        const RectF r = BallRect(pocket);
        // Worked out in double, stored as float: each edge is rounded on its own.
        EXPECT_NEAR(r.right - r.left, 16, 1e-4) << pocket;
        EXPECT_NEAR(r.bottom - r.top, 16, 1e-4) << pocket;
        // The ball's centre runs round (322, 126) at radius 70.
        const double dx = (r.left + 8.0) - 322.0, dy = (r.top + 8.0) - 126.0;
        EXPECT_NEAR(std::hypot(dx, dy), 70.0, 1e-4) << pocket;
        // Angle measured clockwise from the top on a screen whose y grows downwards.
        double angle = std::atan2(dx, -dy);
        if (angle < -1e-9) angle += 2 * std::numbers::pi;
        EXPECT_NEAR(angle, pocket * step, 1e-5) << pocket;
    }
    // A quarter of the way round the ball is on the right-hand side.
    EXPECT_GT(BallRect(9).left, 314 + 69);
}

TEST(Wheel, SpinStepRoundsHalvesToEvenAndIsAtLeastOne) {
    struct Case {
        std::uint32_t interval;
        std::int32_t divisor;
        std::uint32_t step;
    };
    for (const Case c : {Case{13, 26, 1}, {39, 26, 2}, {65, 26, 2}, {91, 26, 4}, {10, 25, 1}, {38, 25, 2},
                         {37, 25, 1}, {220, 25, 9}, {220, 79, 3}, {0, 25, 1}, {12, 25, 1}}) {
        EXPECT_EQ(SpinStep(c.interval, c.divisor), c.step) << c.interval << " / " << c.divisor;
    }
    // Over the whole range a spin can meet, it agrees with the floating-point
    // division rounded in the default round-to-nearest-even mode.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (std::int32_t divisor = 25; divisor <= 79; ++divisor)
        for (std::uint32_t interval = 1; interval <= 400; ++interval) {
            const auto expected =
                std::max(1.0, std::nearbyint(static_cast<double>(interval) / static_cast<double>(divisor)));
            ASSERT_EQ(SpinStep(interval, divisor), static_cast<std::uint32_t>(expected))
                << interval << " / " << divisor;
        }
}

TEST(Wheel, SpinStepSurvivesAnUnsetDivisor) {
    EXPECT_EQ(SpinStep(100, 0), 1u);
    EXPECT_EQ(SpinStep(100, -4), 1u);
}

TEST(Wheel, ResultTextsFollowTheOutsideBets) {
    const ResultTexts zero = ResultTextsOf(0);
    EXPECT_EQ(zero.HighLow, "---");
    EXPECT_EQ(zero.OddEven, "---");
    EXPECT_EQ(zero.Dozen, "---");
    EXPECT_EQ(zero.Column, "---");

    const char* const dozens[] = {"1st dozen", "2nd dozen", "3rd dozen"};
    const char* const columns[] = {"1st column", "2nd column", "3rd column"};
    for (int dozen = 0; dozen < 3; ++dozen)
        for (int n = 12 * dozen + 1; n <= 12 * dozen + 12; ++n) EXPECT_EQ(ResultTextsOf(n).Dozen, dozens[dozen]) << n;
    for (int column = 0; column < 3; ++column)
        for (int n = column + 1; n <= 36; n += 3) EXPECT_EQ(ResultTextsOf(n).Column, columns[column]) << n;
    for (int n = 1; n <= 36; ++n) {
        EXPECT_EQ(ResultTextsOf(n).HighLow, n <= 18 ? "LOW" : "HIGH") << n;
        EXPECT_EQ(ResultTextsOf(n).OddEven, n % 2 == 0 ? "EVEN" : "ODD") << n;
    }
}

}  // namespace
}  // namespace tandora
