// The table picture: felt, the two betting layouts, the wheel and the chip tray.
#pragma once

#include <QImage>

namespace tandora::art {

inline constexpr int kTableWidth = 640;
inline constexpr int kTableHeight = 600;

// Centre of the ball's path, which is the wheel's centre.
inline constexpr double kWheelCentreX = 322.0;
inline constexpr double kWheelCentreY = 126.0;

QImage PaintTable();

}  // namespace tandora::art
