#include "ui/overlays/landing_preview.h"

#include <QPainter>

#include "model/aim.h"
#include "ui/overlays/spot_light.h"

namespace tandora {
namespace {

// How much of the cursor chip still shows over a cell that takes no chip.
constexpr qreal kFadedChip = 0.4;

}  // namespace

LandingPreview::LandingPreview(TableView& view) : view_(view) { view_.AddOverlay(this); }

QRegion LandingPreview::SpotRegion(const Shown& shown) { return SpotLightRegion(shown.player, shown.spot); }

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

    PaintSpotLight(painter, area, shown_.player, shown_.spot);

    // The chip in hand stays in front of what is lit below it.
    const auto cursor = view_.Layer(CursorLayer);
    if (cursor && cursor->shown && area.intersects(cursor->pixels))
        painter.drawImage(cursor->pixels, view_.ShownSprite(cursor->sprite));
}

}  // namespace tandora
