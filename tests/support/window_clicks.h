// The mouse on the real window's table: a click on a table pixel, a chip
// picked from the tray, the point over a player's spot.
#pragma once

#include <QPoint>
#include <QTest>

#include "model/aim.h"
#include "tests/support/window_rig.h"

namespace tandora::testing {

// A click on a table pixel, as the mouse gives it.
inline void ClickTable(TableView& view, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&view, button, Qt::NoModifier, QPoint(x, y));
}

// Picks the chip (1..9) from the tray with the mouse; whether it is now the selected one.
[[nodiscard]] inline bool SelectChip(WindowRig& rig, int chip) {
    const QRect selector = rig.View().Layer(FirstSelectorLayer + chip - 1)->pixels;
    ClickTable(rig.View(), selector.center().x() + 3, selector.center().y());
    return rig.State().SelectedChip == chip;
}

// A release point over a player's spot.
inline QPoint OnSpot(int player, int spot) {
    const PicturePoint p = AimPointOf(player, spot);
    return QPoint(p.x, p.y);
}

}  // namespace tandora::testing
