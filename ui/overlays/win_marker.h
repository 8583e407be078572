// What the spin did to each player's money: beside each layout the change of
// BALANCE over the spin ("+32", "-4", "+0"), green for a gain, red for a loss,
// grey for none, with a line saying that the stakes stay on for the next spin
// and what they come to ("stakes stay: 48"); and a ring round each chip of
// theirs that won. Drawn over the scene; shown when the ball stops for each
// player who had chips on the table, gone at the next chip change or PLAY.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/table/table_view.h"

namespace tandora {

class WinMarker : public Overlay {
public:
    explicit WinMarker(TableView& view) : view_(view) {}

    // A player without stakes on the table is shown nothing.
    void Show(int player, std::int32_t change, std::int32_t stakes, std::vector<int> winningSpots);
    void Hide();
    // The change shown for the player, if any, the stakes it says stay, and the spots ringed.
    std::optional<std::int32_t> Change(int player) const;
    std::int32_t Stakes(int player) const;
    const std::vector<int>& Spots(int player) const;
    // Where the change is written for a player.
    static QRect LabelRect(int player);
    // The two lines of a player's label and the colour of the change; empty while none is shown.
    QStringList Lines(int player) const;
    QColor ChangeColour(int player) const;

    void Paint(QPainter& painter, const QRegion& area) const override;

private:
    struct Outcome {
        std::optional<std::int32_t> change;
        std::int32_t stakes = 0;
        std::vector<int> spots;
    };
    void Repaint(const Outcome& outcome, int player);
    static QRect RingRect(int player, int spot);

    TableView& view_;
    std::array<Outcome, 2> outcomes_;
};

}  // namespace tandora
