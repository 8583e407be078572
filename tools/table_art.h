// The table picture: felt, the two betting layouts, the wheel and the chip tray.
#pragma once

#include <QImage>

namespace tandora::art {

// kTableWidth x kTableHeight, the wheel at kWheelCentreX, kWheelCentreY and
// the tray's wells under the selectors (model/table_geometry.h).
QImage PaintTable();

}  // namespace tandora::art
