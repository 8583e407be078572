// The winning number marked on both layouts: a bright frame round its printed
// box, the zero's wide box included. Drawn over the scene; shown when the
// ball stops, gone at the next chip change or PLAY.
#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

#include "ui/table/table_view.h"

namespace tandora {

class ResultMarker : public Overlay {
public:
    explicit ResultMarker(TableView& view) : view_(view) {}

    void Show(std::int32_t number);
    void Hide();
    std::optional<std::int32_t> Number() const { return number_; }
    // What the mark covers on a player's layout; empty while hidden.
    QRect Area(int player) const;

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    void Repaint();

    TableView& view_;
    std::optional<std::int32_t> number_;
};

}  // namespace tandora
