#include "ui/overlays/cursor_mark.h"

#include <QPainter>

#include "model/bet_catalog.h"
#include "ui/overlays/spot_light.h"

namespace tandora {
namespace {

// The chip sits below and right of the ring's centre, overlapping the ring's
// edge, so it is seen to belong to it without hiding the spot.
constexpr int kChipOffset = 9;

}  // namespace

CursorMark::CursorMark(TableView& view, int player) : view_(view), player_(player) { view_.AddOverlay(this); }

QRect CursorMark::ChipRect() const {
    if (spot_ <= 0 || chip_ < 1 || chip_ > kChipCount) return {};
    const QPoint centre = PixelsOf(SpotRect(player_, spot_)).center();
    return QRect(centre + QPoint(kChipOffset - kChipSize / 2, kChipOffset - kChipSize / 2),
                 QSize(kChipSize, kChipSize));
}

QRegion CursorMark::Region() const { return SpotLightRegion(player_, spot_) + QRegion(ChipRect()); }

void CursorMark::Show(int spot, int chip) {
    if (spot <= 0) chip = 0;
    if (spot == spot_ && chip == chip_) return;
    QRegion dirty = Region();
    spot_ = spot;
    chip_ = chip;
    dirty += Region();
    view_.RepaintOverlay(dirty & TableView::PictureRect());
}

void CursorMark::Paint(QPainter& painter, const QRegion& area) const {
    if (spot_ <= 0) return;
    PaintSpotLight(painter, area, player_, spot_);
    const QRect chip = ChipRect();
    if (!chip.isEmpty() && area.intersects(chip)) painter.drawImage(chip, view_.ShownSprite(chip_));
}

}  // namespace tandora
