// The single-zero wheel: pocket order, pocket colours, the ball's path and
// the arithmetic of a spin.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ports.h"

namespace tandora {

inline constexpr int kPocketCount = 37;

// Number of the pocket with index i; index 0 is at the top, growing clockwise.
inline constexpr std::array<std::int32_t, kPocketCount> WheelOrder = {
    0,  26, 3,  35, 12, 28, 7,  29, 18, 22,  //
    9,  31, 14, 20, 1,  33, 16, 24, 5,  10,  //
    23, 8,  30, 11, 36, 13, 27, 6,  34, 17,  //
    25, 2,  21, 4,  19, 15, 32,
};

inline constexpr std::uint32_t kStopThreshold = 220;

// Odd pockets are black, even ones red, the zero green.
Rgb PocketColour(int pocket);
// The colour of the pocket that holds the number; green for one not on the wheel.
Rgb NumberColour(std::int32_t number);

// Where the ball is drawn for a pocket (kBallSize square, on the path of
// table_geometry.h).
RectF BallRect(int pocket);
// The same for a place on the ring between pockets: position 2.5 is half way
// from pocket 2 to pocket 3. BallRect(p) is BallRectAt(p).
RectF BallRectAt(double position);

// interval / divisor, an exact half to the even neighbour, at least 1.
std::uint32_t SpinStep(std::uint32_t interval, std::int32_t divisor);

struct ResultTexts {
    std::string HighLow, OddEven, Dozen, Column;
};
ResultTexts ResultTextsOf(std::int32_t number);

}  // namespace tandora
