#include "ui/overlays/chip_in_hand.h"

#include <QPainter>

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

void ChipInHand::Paint(QPainter& painter, const QRegion& area) const {
    const QRect ring = Ring();
    if (ring.isEmpty() || !area.intersects(ring)) return;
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

}  // namespace tandora
