#include "ui/overlays/win_marker.h"

#include <QFont>
#include <QPainter>

#include "model/bet_layout.h"
#include "ui/look/palette.h"

namespace tandora {

namespace {

QFont Bold(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

bool IsPlayer(int player) { return player == 1 || player == 2; }

}  // namespace

QRect WinMarker::LabelRect(int player) {
    // Under "PLAYER 1" and "PLAYER 2" of the table, each beside its layout.
    return player == 2 ? QRect(324, 458, 104, 34) : QRect(212, 458, 104, 34);
}

QRect WinMarker::RingRect(int player, int spot) {
    const RectF r = SpotRect(player, spot);
    return QRect(int(r.left) - 3, int(r.top) - 3, int(r.right - r.left) + 6, int(r.bottom - r.top) + 6);
}

void WinMarker::Show(int player, std::int32_t amount, std::vector<int> winningSpots) {
    if (!IsPlayer(player)) return;
    Win& win = wins_[std::size_t(player - 1)];
    Repaint(win, player);
    win = amount > 0 ? Win{amount, std::move(winningSpots)} : Win{};
    Repaint(win, player);
}

void WinMarker::Hide() {
    for (int player : {1, 2}) {
        Win& win = wins_[std::size_t(player - 1)];
        Repaint(win, player);
        win = Win{};
    }
}

std::optional<std::int32_t> WinMarker::Amount(int player) const {
    if (!IsPlayer(player)) return std::nullopt;
    return wins_[std::size_t(player - 1)].amount;
}

const std::vector<int>& WinMarker::Spots(int player) const {
    static const std::vector<int> none;
    return IsPlayer(player) ? wins_[std::size_t(player - 1)].spots : none;
}

void WinMarker::Repaint(const Win& win, int player) {
    if (!win.amount) return;
    view_.RepaintOverlay(LabelRect(player));
    for (int spot : win.spots) view_.RepaintOverlay(RingRect(player, spot));
}

void WinMarker::Paint(QPainter& p, const QRegion& area) const {
    p.setRenderHint(QPainter::Antialiasing);
    for (int player : {1, 2}) {
        const Win& win = wins_[std::size_t(player - 1)];
        if (!win.amount) continue;
        p.setBrush(Qt::NoBrush);
        for (int spot : win.spots) {
            const QRect ring = RingRect(player, spot);
            if (!area.intersects(ring)) continue;
            p.setPen(QPen(palette::Gold(120), 4));
            p.drawEllipse(QRectF(ring).adjusted(2, 2, -2, -2));
            p.setPen(QPen(palette::kGold, 2));
            p.drawEllipse(QRectF(ring).adjusted(2, 2, -2, -2));
        }
        const QRect label = LabelRect(player);
        if (!area.intersects(label)) continue;
        p.setPen(QPen(palette::kGold, 1.5));
        p.setBrush(palette::NightBand(200));
        p.drawRoundedRect(QRectF(label).adjusted(1, 1, -1, -1), 8, 8);
        p.setFont(Bold(24));
        p.setPen(palette::kGold);
        p.drawText(label, Qt::AlignCenter, QStringLiteral("+%1").arg(*win.amount));
    }
}

}  // namespace tandora
