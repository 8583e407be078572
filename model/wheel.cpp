/*
 * Maps the fixed wheel to colours, ball positions and result words, and does the rounding division
 * of the spin timer. Nothing here keeps state: callers pass a pocket index or a number.
 */
#include "model/wheel.h"

#include <cmath>
#include <numbers>

#include "model/table_geometry.h"

namespace tandora {

Rgb PocketColour(int pocket) {
    // The colour goes by place on the ring, not by number: pocket 1 holds 26 and is black.
    if (pocket < 0 || pocket >= kPocketCount || WheelOrder[pocket] == 0) return kGreen;
    return pocket % 2 == 1 ? kBlack : kRed;
}

Rgb NumberColour(std::int32_t number) {
    for (int pocket = 0; pocket < kPocketCount; ++pocket)
        if (WheelOrder[pocket] == number) return PocketColour(pocket);
    return kGreen;
}

RectF BallRect(int pocket) { return BallRectAt(pocket); }

RectF BallRectAt(double position) {
    // Angle zero is the top; sine for x and minus cosine for y turn it clockwise, as y grows
    // downward.
    const double theta = position * (360.0 / kPocketCount) * (std::numbers::pi / 180.0);
    const double left = kBallPathLeft + kBallPathRadius * std::sin(theta);
    const double top = kBallPathTop - kBallPathRadius * std::cos(theta);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + kBallSize),
            static_cast<float>(top + kBallSize)};
}

std::uint32_t SpinStep(std::uint32_t interval, std::int32_t divisor) {
    if (divisor <= 0) return 1;
    const auto d = static_cast<std::uint64_t>(divisor);
    std::uint64_t q = interval / d;
    const std::uint64_t twiceRest = 2 * (interval % d);
    // Comparing twice the rest avoids fractions: 100 / 40 is 2 rest 20 and stays 2, 140 / 40 is 3
    // rest 20 and becomes 4.
    if (twiceRest > d || (twiceRest == d && q % 2 == 1)) ++q;
    return q < 1 ? 1 : static_cast<std::uint32_t>(q);
}

ResultTexts ResultTextsOf(std::int32_t n) {
    if (n == 0) return {"---", "---", "---", "---"};
    ResultTexts t;
    t.HighLow = n < 19 ? "LOW" : "HIGH";
    t.OddEven = n % 2 == 0 ? "EVEN" : "ODD";
    t.Dozen = (n - 1) / 12 == 0 ? "1st dozen" : "2nd dozen";
    if ((n - 1) / 12 == 2) t.Dozen = "3rd dozen";
    t.Column = n % 3 == 1 ? "1st column" : "2nd column";
    if (n % 3 == 0) t.Column = "3rd column";
    return t;
}

}  // namespace tandora
