#include "ui/overlays/chip_in_hand.h"

#include <QPainter>

#include <cmath>

#include "model/bet_layout.h"
#include "ui/look/palette.h"

namespace tandora {
namespace {

// The ring lies in the gap between neighbouring selectors (20 pixels).
constexpr int kRingReach = 6;

}  // namespace

ChipInHand::ChipInHand(TableView& view) : view_(view) { view_.AddOverlay(this); }

QRect ChipInHand::Ring() const {
    if (chip_ < 1 || chip_ > 9) return {};
    const auto selector = view_.Layer(FirstSelectorLayer + chip_ - 1);
    if (!selector) return {};
    return selector->pixels.adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
}

void ChipInHand::Show(int chip) {
    if (chip == chip_) return;
    const QRect before = Ring();
    chip_ = chip;
    view_.RepaintOverlay(QRegion(before) + QRegion(Ring()));
}

void ChipInHand::DrawRing(QPainter& painter, const QRect& ring) {
    // Centred on the selector; the glow's outer edge stays inside the ring's
    // pixels, which are all its repaint covers.
    const QRectF r(ring);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kChipGlow, 4));
    painter.drawEllipse(r.center(), r.width() / 2 - 2.2, r.height() / 2 - 2.2);
    painter.setPen(QPen(palette::kChipRing, 1.6));
    painter.drawEllipse(r.center(), r.width() / 2 - 2.6, r.height() / 2 - 2.6);
}

void ChipInHand::Paint(QPainter& painter, const QRegion& area) const {
    const QRect ring = Ring();
    if (ring.isEmpty() || !area.intersects(ring)) return;
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxScale) {
        DrawRing(painter, ring);
        return;
    }
    // Where the ring falls in device pixels: the picture starts at the whole
    // pixel before it and carries the fraction, so that it is drawn as the
    // ellipses would be drawn there.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRectF logical = world.mapRect(QRectF(ring));
    const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
    const QPoint at(int(std::floor(device.left())), int(std::floor(device.top())));
    const QPointF offset = device.topLeft() - QPointF(at);
    const auto fits = [&](const Picture& p) {
        return !p.image.isNull() && p.size == device.size() && p.offset == offset;
    };
    if (!fits(pictures_[0])) {
        std::swap(pictures_[0], pictures_[1]);
        if (!fits(pictures_[0])) {
            QImage image(int(std::ceil(device.right())) - at.x(), int(std::ceil(device.bottom())) - at.y(),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.translate(offset);
            p.scale(world.m11() * ratio, world.m22() * ratio);
            p.translate(-QPointF(ring.topLeft()));
            DrawRing(p, ring);
            p.end();
            image.setDevicePixelRatio(ratio);
            pictures_[0] = {std::move(image), device.size(), offset};
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(at) / ratio, pictures_[0].image);
    painter.restore();
}

}  // namespace tandora
