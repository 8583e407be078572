#include "ui/overlays/spot_light.h"

#include <QImage>

#include <cmath>

#include "model/bet_catalog.h"
#include "model/spot_coverage.h"
#include "ui/look/palette.h"

namespace tandora {
namespace {

// The ring round a chip place reaches this far beyond its cell.
constexpr int kRingReach = 3;

// A frame `width` pixels wide just inside the rectangle.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), colour);
}

// The ring round a chip's place: smooth, dark outside so it shows on the
// light print as on the felt. Stroking it costs more than the rest of the
// light, so it is drawn once for each scale it is shown at, at the pixels
// it takes on the device: sharp at any scale.
void DrawRing(QPainter& painter, QPointF centre) {
    constexpr int kSize = 2 * (10 + kRingReach);
    static QImage ring;
    const qreal ratio = std::abs(painter.deviceTransform().m11());
    if (ring.isNull() || ring.devicePixelRatio() != ratio) {
        const int pixels = int(std::ceil(kSize * ratio));
        ring = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        ring.fill(Qt::transparent);
        ring.setDevicePixelRatio(ratio);
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        const QPointF middle(kSize / 2.0, kSize / 2.0);
        p.setPen(QPen(palette::kRingShadow, 1.5));
        p.drawEllipse(middle, 11.8, 11.8);
        p.setPen(QPen(palette::kPreviewRing, 2));
        p.drawEllipse(middle, 10.4, 10.4);
    }
    painter.drawImage(centre - QPointF(kSize / 2.0, kSize / 2.0), ring);
}

}  // namespace

QRect PixelsOf(RectF r) {
    return QRect(QPoint(int(std::lround(r.left)), int(std::lround(r.top))),
                 QPoint(int(std::lround(r.right)) - 1, int(std::lround(r.bottom)) - 1));
}

QRegion SpotLightRegion(int player, int spot) {
    QRegion region;
    if (spot <= 0) return region;
    region += PixelsOf(SpotRect(player, spot)).adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
    const NumberSet lit = NumbersCovered(spot);
    for (int n = 0; n <= 36; ++n)
        if (lit.test(std::size_t(n))) region += PixelsOf(NumberBox(player, n));
    return region;
}

void PaintSpotLight(QPainter& painter, const QRegion& area, int player, int spot) {
    if (spot <= 0) return;
    const NumberSet lit = NumbersCovered(spot);
    for (int n = 0; n <= 36; ++n) {
        if (!lit.test(std::size_t(n))) continue;
        const QRect box = PixelsOf(NumberBox(player, n));
        if (!area.intersects(box)) continue;
        // A light wash and a bright frame: the tile keeps its colour. Plain
        // rectangles, the painter's cheapest shapes.
        painter.fillRect(box.adjusted(4, 4, -4, -4), palette::kLitWash);
        FillFrame(painter, box.adjusted(1, 1, -1, -1), 3, palette::kLitEdge);
        FillFrame(painter, box.adjusted(4, 4, -4, -4), 1, palette::kLitInner);
    }
    // The chip's place: a ring round the cell.
    DrawRing(painter, QRectF(PixelsOf(SpotRect(player, spot))).center());
}

}  // namespace tandora
