/*
 * Frames the winning number's box on both players' layouts and keeps the table repainted to match.
 * Everything turns on number_: while it is empty, Area() is empty too, and Repaint() and Paint()
 * do nothing.
 */
#include "ui/overlays/result_marker.h"

#include <QPainter>

#include "model/spot_coverage.h"
#include "ui/look/palette.h"

namespace tandora {

namespace {

// The frame reaches this far outside the box.
constexpr int kReach = 3;

QRectF BoxOf(int player, std::int32_t number) {
    const RectF r = NumberBox(player, number);
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

}  // namespace

void ResultMarker::Show(std::int32_t number) {
    // The first call covers the place of the old frame, the second that of the new one, because
    // Area() follows number_.
    Repaint();
    number_ = number;
    Repaint();
}

void ResultMarker::Hide() {
    if (!number_) return;
    Repaint();
    number_.reset();
}

QRect ResultMarker::Area(int player) const {
    if (!number_) return {};
    return BoxOf(player, *number_).toAlignedRect().adjusted(-kReach, -kReach, kReach, kReach);
}

void ResultMarker::Repaint() {
    for (int player : {1, 2})
        if (const QRect a = Area(player); !a.isEmpty()) view_.RepaintOverlay(a);
}

void ResultMarker::Paint(QPainter& p, const QRegion& area) const {
    if (!number_) return;
    p.setRenderHint(QPainter::Antialiasing);
    for (int player : {1, 2}) {
        if (!area.intersects(Area(player))) continue;
        const QRectF box = BoxOf(player, *number_);
        p.setBrush(Qt::NoBrush);
        // A 6 wide pen centred on the box's edge reaches 3 outside it, which is what kReach allows
        // for.
        p.setPen(QPen(palette::kMarkGlow, 6));
        p.drawRoundedRect(box.adjusted(0, 0, 0, 0), 6, 6);
        p.setBrush(palette::kMarkLight);
        p.setPen(QPen(palette::kGold, 3));
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    }
}

}  // namespace tandora
