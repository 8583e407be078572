// Who won: beside each winning player's layout the return ("+180") and a ring
// round each chip of theirs that won. Drawn over the scene; shown when the
// ball stops, gone at the next chip change or PLAY.
#pragma once

#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/table/table_view.h"

namespace tandora {

class WinMarker : public Overlay {
public:
    explicit WinMarker(TableView& view) : view_(view) {}

    // A return of 0 or less shows nothing for that player.
    void Show(int player, std::int32_t amount, std::vector<int> winningSpots);
    void Hide();
    // The return shown for the player, if any, and the spots ringed.
    std::optional<std::int32_t> Amount(int player) const;
    const std::vector<int>& Spots(int player) const;
    // Where the return is written for a player.
    static QRect LabelRect(int player);

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    struct Win {
        std::optional<std::int32_t> amount;
        std::vector<int> spots;
    };
    void Repaint(const Win& win, int player);
    static QRect RingRect(int player, int spot);

    TableView& view_;
    std::array<Win, 2> wins_;
};

}  // namespace tandora
