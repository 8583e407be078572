// Where a player's keyboard cursor stands: the spot lit and ringed as the
// pointer's landing preview lights it, and the cursor's own chip drawn beside
// the ring. Drawn over the scene, never a layer; one for each player.
#pragma once

#include <QRect>
#include <QRegion>

#include "ui/table/table_view.h"

namespace tandora {

class CursorMark final : public Overlay {
public:
    // Paints over the view from now on for the player's layout; nothing is
    // shown until Show.
    CursorMark(TableView& view, int player);

    // Lights the spot (1..157) and draws chip 1..9 beside it; spot 0 hides the mark.
    void Show(int spot, int chip);
    void Hide() { Show(0, 0); }

    int Player() const { return player_; }
    // The spot lit now (0: none) and the chip drawn beside it.
    int Spot() const { return spot_; }
    int Chip() const { return chip_; }
    // Where the chip is drawn; empty while nothing is shown.
    QRect ChipRect() const;

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    QRegion Region() const;

    TableView& view_;
    int player_;
    int spot_ = 0;
    int chip_ = 0;
};

}  // namespace tandora
