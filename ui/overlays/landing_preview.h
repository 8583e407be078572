// What a left release would do, shown before it happens: over a player's
// release zone the spot the release would take is ringed and every number it
// covers is lit on that player's layout; over a cell that takes no chip the
// cursor chip is drawn faded instead. Drawn over the scene, never a layer.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>

#include "model/spot_coverage.h"
#include "ui/table/table_view.h"

namespace tandora {

class LandingPreview final : public Overlay {
public:
    // Paints over the view from now on.
    explicit LandingPreview(TableView& view);

    // Follows a pointer move, after the move's own handler has placed the
    // cursor chip. Shows nothing during a spin.
    void Follow(int x, int y, bool spinning);
    // Shows nothing until the next move (a spin starts).
    void Hide();
    // Shows nothing and forgets the pointer (it left the table).
    void Leave();
    // Shows again for the pointer's last place, if it is still over the table.
    void Refresh(bool spinning);

    // What is shown now: the player whose layout is lit (0: nothing), the
    // spot ringed (0: none), the numbers lit, and where the chip is faded.
    int Player() const { return shown_.player; }
    int Spot() const { return shown_.spot; }
    NumberSet Lit() const { return NumbersCovered(shown_.spot); }
    QRect FadedChip() const { return shown_.fade; }

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    struct Shown {
        int player = 0;
        int spot = 0;
        QRect fade;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static QRegion SpotRegion(const Shown& shown);
    void Show(const Shown& next);

    TableView& view_;
    Shown shown_;
    std::optional<QPoint> pointer_;
};

}  // namespace tandora
