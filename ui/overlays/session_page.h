// The session page: how the game went since NEW GAME. Spins played, each
// player's net and biggest win, who leads, a chart of both nets over the kept
// spins with the rebuys marked, and what the wheel gave in the latest spins:
// hot and cold numbers with how often each came and its share of the spins,
// red, black and zero, dozens and columns.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "model/session_tallies.h"
#include "ui/overlays/table_page.h"

namespace tandora {

class SessionPage : public TablePage {
public:
    // How many hot and cold numbers the page names.
    static constexpr std::size_t kHotCount = 5;

    explicit SessionPage(QWidget& tableView);

    struct Player {
        QString name;
        std::int64_t net = 0;     // as Net() counts it, now
        std::int64_t rebuys = 0;  // taken so far
        friend bool operator==(const Player&, const Player&) = default;
    };
    // What the page shows; redrawn when open.
    void ShowSession(const SessionTallies& tallies, std::array<Player, 2> players);

    // The page's text lines as drawn, top to bottom, the chart left out.
    QStringList Lines() const;

protected:
    void PaintPage(QPainter& painter, const QRect& board) override;

private:
    void PaintChart(QPainter& painter, const QRect& area) const;
    // A row of hot or cold numbers: its caption, then each number in its
    // colour with its count and share.
    void PaintNumbers(QPainter& painter, const QRect& row, const QString& caption,
                      const std::vector<std::int32_t>& numbers, const NumberTally& tally) const;

    SessionTallies tallies_;
    std::array<Player, 2> players_;
};

}  // namespace tandora
