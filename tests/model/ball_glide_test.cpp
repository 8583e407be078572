#include "model/ball_glide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/wheel.h"

namespace tandora {
namespace {

// The ball's centre on the screen, and its angle clockwise from the top in
// pocket steps (0 to 37).
struct Polar {
    double radius, position;
};
Polar PolarOf(RectF r) {
    const double x = (r.left + r.right) / 2 - 322.0, y = (r.top + r.bottom) / 2 - 126.0;
    double angle = std::atan2(x, -y);  // clockwise from the top
    if (angle < 0) angle += 2 * std::numbers::pi;
    return {std::hypot(x, y), angle / (2 * std::numbers::pi) * kPocketCount};
}

TEST(GlideFraction, TimeSinceTheTickOverTheInterval) {
    struct Case {
        double elapsed, interval, fraction;
    };
    const Case cases[] = {{0, 10, 0},  {5, 10, 0.5}, {10, 10, 1},   {15, 10, 1}, {-3, 10, 0},
                          {3, 0, 1},   {0, 0, 1},    {55, 220, 0.25}, {1, 226, 1.0 / 226}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GlideFraction(c.elapsed, c.interval), c.fraction) << c.elapsed << " of " << c.interval;
}

TEST(GlideRect, EndsExactlyOnThePocketsOfTheTwoTicks) {
    for (int p = 0; p < kPocketCount; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(GlideRect(p, 0), BallRect(p));
        EXPECT_EQ(GlideRect(p, 1), BallRect((p + 1) % kPocketCount));
        // Past either end it waits there.
        EXPECT_EQ(GlideRect(p, -0.5), BallRect(p));
        EXPECT_EQ(GlideRect(p, 1.5), BallRect((p + 1) % kPocketCount));
    }
}

TEST(GlideRect, RunsClockwiseOnTheRingInBetween) {
    for (int p : {0, 1, 17, 35, 36}) {
        for (double f : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            SCOPED_TRACE(::testing::Message() << "pocket " << p << " fraction " << f);
            const RectF r = GlideRect(p, f);
            EXPECT_NEAR(r.right - r.left, 16, 1e-4);
            EXPECT_NEAR(r.bottom - r.top, 16, 1e-4);
            const Polar polar = PolarOf(r);
            EXPECT_NEAR(polar.radius, 70, 1e-3);
            // From 36 the ball goes on past the top to pocket 0.
            EXPECT_NEAR(polar.position, p + f, 1e-4);
        }
    }
}

}  // namespace
}  // namespace tandora
