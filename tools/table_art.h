// The table picture: felt, the two betting layouts, the wheel and the chip tray.
#pragma once

#include <QImage>

namespace tandora::art {

// kTableWidth x kTableHeight, the wheel at kWheelCentreX, kWheelCentreY and
// the tray's wells under the selectors (model/table_geometry.h). At a scale k
// above 1 the same table is painted k times as wide and as high, at that
// resolution: every coordinate of it is then in pixels of the 1x picture.
QImage PaintTable(int scale = 1);

}  // namespace tandora::art
