#include "ui/overlays/landing_preview.h"

#include <QPainter>

#include <cmath>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "ui/look/palette.h"

namespace tandora {
namespace {

// How much of the cursor chip still shows over a cell that takes no chip.
constexpr qreal kFadedChip = 0.4;
// The ring round a chip place reaches this far beyond its cell.
constexpr int kRingReach = 3;

QRect PixelsOf(RectF r) {
    return QRect(QPoint(int(std::lround(r.left)), int(std::lround(r.top))),
                 QPoint(int(std::lround(r.right)) - 1, int(std::lround(r.bottom)) - 1));
}

// A frame `width` pixels wide just inside the rectangle.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), colour);
}

// The ring round a chip's place: smooth, dark outside so it shows on the
// light print as on the felt. Stroking it costs more than the rest of the
// preview, so it is drawn once for each scale it is shown at, at the pixels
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

LandingPreview::LandingPreview(TableView& view) : view_(view) { view_.AddOverlay(this); }

QRegion LandingPreview::SpotRegion(const Shown& shown) {
    QRegion region;
    if (shown.spot <= 0) return region;
    region += PixelsOf(SpotRect(shown.player, shown.spot)).adjusted(-kRingReach, -kRingReach, kRingReach, kRingReach);
    const NumberSet lit = NumbersCovered(shown.spot);
    for (int n = 0; n <= 36; ++n)
        if (lit.test(std::size_t(n))) region += PixelsOf(NumberBox(shown.player, n));
    return region;
}

void LandingPreview::Follow(int x, int y, bool spinning) {
    pointer_ = QPoint(x, y);
    Shown next;
    if (!spinning) {
        const Aim aim = AimAt(x, y);
        next.player = aim.player;
        next.spot = aim.spot;
        // Wherever the chip shows and a release would take no spot, a click
        // there does nothing: the chip says so by fading.
        const auto cursor = view_.Layer(CursorLayer);
        if (next.spot == 0 && cursor && cursor->shown) next.fade = cursor->pixels & TableView::PictureRect();
    }
    Show(next);
}

void LandingPreview::Hide() { Show(Shown{}); }

void LandingPreview::Leave() {
    pointer_.reset();
    Show(Shown{});
}

void LandingPreview::Refresh(bool spinning) {
    if (pointer_) Follow(pointer_->x(), pointer_->y(), spinning);
}

void LandingPreview::Show(const Shown& next) {
    if (next == shown_) return;
    QRegion dirty = QRegion(shown_.fade) + QRegion(next.fade);
    // Along a cell the lit numbers stay: only the faded chip is redrawn.
    if (next.player != shown_.player || next.spot != shown_.spot) dirty += SpotRegion(shown_) + SpotRegion(next);
    shown_ = next;
    view_.RepaintOverlay(dirty);
}

void LandingPreview::Paint(QPainter& painter, const QRegion& area) const {
    if (!shown_.fade.isEmpty() && area.intersects(shown_.fade)) {
        // What lies below the chip, laid over it: the chip shows through faintly.
        painter.setOpacity(1.0 - kFadedChip);
        painter.drawImage(shown_.fade.topLeft(), view_.ComposeWithout(CursorLayer, shown_.fade));
        painter.setOpacity(1.0);
    }
    if (shown_.spot <= 0) return;

    const NumberSet lit = NumbersCovered(shown_.spot);
    for (int n = 0; n <= 36; ++n) {
        if (!lit.test(std::size_t(n))) continue;
        const QRect box = PixelsOf(NumberBox(shown_.player, n));
        if (!area.intersects(box)) continue;
        // A light wash and a bright frame: the tile keeps its colour. Plain
        // rectangles, the painter's cheapest shapes.
        painter.fillRect(box.adjusted(4, 4, -4, -4), palette::kLitWash);
        FillFrame(painter, box.adjusted(1, 1, -1, -1), 3, palette::kLitEdge);
        FillFrame(painter, box.adjusted(4, 4, -4, -4), 1, palette::kLitInner);
    }

    // The chip's place: a ring round the cell.
    const QRect cell = PixelsOf(SpotRect(shown_.player, shown_.spot));
    DrawRing(painter, QRectF(cell).center());

    // The chip in hand stays in front of what is lit below it.
    const auto cursor = view_.Layer(CursorLayer);
    if (cursor && cursor->shown && area.intersects(cursor->pixels))
        painter.drawImage(cursor->pixels, view_.ShownSprite(cursor->sprite));
}

}  // namespace tandora
