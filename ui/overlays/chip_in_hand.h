// The chip in hand: a glowing ring round the tray selector of the selected
// chip, drawn over the scene, never a layer.
#pragma once

#include <QImage>
#include <QRect>

#include <array>

#include "ui/table/table_view.h"

namespace tandora {

class ChipInHand final : public Overlay {
public:
    // Paints over the view from now on; no chip is marked until Show.
    explicit ChipInHand(TableView& view);

    // Marks chip 1..9 on the tray (any other value marks none).
    void Show(int chip);
    int Chip() const { return chip_; }
    // Where the ring is drawn; empty while no chip is marked.
    QRect Ring() const;

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    // The glow and the ring, at the painter's scale.
    static void DrawRing(QPainter& painter, const QRect& ring);

    TableView& view_;
    int chip_ = 0;
    // Two antialiased ellipses cost more than the rest of a full repaint of
    // the view: they are drawn once into a picture of the device pixels they
    // cover, kept for the size and the fraction of a pixel they are drawn at.
    // The pictures of the two latest sizes are kept, the latest first.
    struct Picture {
        QImage image;
        QSizeF size;
        QPointF offset;
    };
    mutable std::array<Picture, 2> pictures_;
};

}  // namespace tandora
