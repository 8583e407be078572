// The roulette wheel: painted on the table between the layouts and, simplified,
// as the program's icon.
#pragma once

#include <QImage>
#include <QPointF>

#include "model/table_geometry.h"

class QPainter;

namespace tandora::art {

// Radii of the table's wheel, in pixels of the table picture. The pocket ring
// is centred on the ball's path (kBallPathRadius) so that the ball sits in the
// pockets.
inline constexpr double kPocketInner = 58.0;
inline constexpr double kPocketOuter = 82.0;
inline constexpr double kNumberOuter = 94.0;
inline constexpr double kRimOuter = 104.0;  // keeps clear of both layouts (x 210 and 430)

struct WheelStyle {
    double scale = 1.0;    // 1 paints the table's wheel
    bool numbers = true;   // pocket numbers on the outer ring
    bool detail = true;    // frets, wood grain, turret arms; off for tiny icons
    bool shadow = true;    // the wheel's shadow on the felt
};

void PaintWheel(QPainter& painter, QPointF centre, const WheelStyle& style);

// The program's icon: the wheel with the ball in a pocket, on transparent ground.
QImage PaintIcon(int size);

}  // namespace tandora::art
