// What a left release would do, shown before it happens: over a player's
// release zone the spot the release would take is ringed and every number it
// covers is lit on that player's layout; over a cell that takes no chip the
// cursor chip is drawn faded instead. Drawn over the scene, never a layer.
#pragma once

#include <QRect>
#include <QRegion>

#include "model/spot_coverage.h"
#include "ui/table_view.h"

namespace tandora {

class LandingPreview final : public Overlay {
public:
    // Paints over the view from now on.
    explicit LandingPreview(TableView& view);

    // Follows a pointer move, after the move's own handler has placed the
    // cursor chip. Shows nothing during a spin.
    void Follow(int x, int y, bool spinning);
    void Hide();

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
};

}  // namespace tandora
