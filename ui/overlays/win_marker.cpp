/*
 * Keeps one outcome per player and draws it as a label with the change and the stakes, plus a ring
 * round each winning spot. An outcome without a change counts as not shown: Lines(),
 * ChangeColour(), Repaint() and Paint() all turn on that. Show() and Hide() ask for a repaint of
 * the old marks before they replace the outcome, since its spots tell where the rings were.
 */
#include "ui/overlays/win_marker.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include "model/bet_catalog.h"
#include "ui/look/language.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"

namespace tandora {

QRect WinMarker::LabelRect(int player) {
    // Under "PLAYER 1" and "PLAYER 2" of the table, each beside its layout.
    return player == 2 ? QRect(324, 456, 104, 50) : QRect(212, 456, 104, 50);
}

// Reaches 3 beyond the spot on each side: a spot 20 wide gets a rectangle 26 wide. Paint() must
// stay within it, as Repaint() asks for no more.
QRect WinMarker::RingRect(int player, int spot) {
    const RectF r = SpotRect(player, spot);
    return QRect(int(r.left) - 3, int(r.top) - 3, int(r.right - r.left) + 6, int(r.bottom - r.top) + 6);
}

void WinMarker::Show(int player, std::int32_t change, std::int32_t stakes, std::vector<int> winningSpots) {
    if (!IsPlayer(player)) return;
    Outcome& outcome = outcomes_[std::size_t(player - 1)];
    Repaint(outcome, player);
    // Without stakes the outcome is emptied, which also takes away marks left from an earlier
    // spin; the second Repaint() then does nothing.
    outcome = stakes > 0 ? Outcome{change, stakes, std::move(winningSpots)} : Outcome{};
    Repaint(outcome, player);
}

void WinMarker::Hide() {
    for (int player : {1, 2}) {
        Outcome& outcome = outcomes_[std::size_t(player - 1)];
        Repaint(outcome, player);
        outcome = Outcome{};
    }
}

std::optional<std::int32_t> WinMarker::Change(int player) const {
    if (!IsPlayer(player)) return std::nullopt;
    return outcomes_[std::size_t(player - 1)].change;
}

std::int32_t WinMarker::Stakes(int player) const {
    return IsPlayer(player) ? outcomes_[std::size_t(player - 1)].stakes : 0;
}

const std::vector<int>& WinMarker::Spots(int player) const {
    // Static, so that a reference to it stays valid after the call when the player is not a valid
    // one.
    static const std::vector<int> none;
    return IsPlayer(player) ? outcomes_[std::size_t(player - 1)].spots : none;
}

QStringList WinMarker::Lines(int player) const {
    const std::optional<std::int32_t> change = Change(player);
    if (!change) return {};
    // Widened to 64 bits before the sign is turned, since the smallest 32-bit number has no
    // positive counterpart. A change of 0 takes the other branch and reads "+0".
    const QString amount = *change < 0 ? QStringLiteral("-%1").arg(NumberText(-std::int64_t{*change}))
                                       : QStringLiteral("+%1").arg(NumberText(*change));
    return {amount, QCoreApplication::translate("WinMarker", "stakes stay: %1").arg(NumberText(Stakes(player)))};
}

QColor WinMarker::ChangeColour(int player) const {
    const std::optional<std::int32_t> change = Change(player);
    if (!change) return {};
    return *change > 0 ? palette::kGain : *change < 0 ? palette::kLoss : palette::kEven;
}

void WinMarker::Repaint(const Outcome& outcome, int player) {
    if (!outcome.change) return;
    view_.RepaintOverlay(LabelRect(player));
    for (int spot : outcome.spots) view_.RepaintOverlay(RingRect(player, spot));
}

void WinMarker::Paint(QPainter& p, const QRegion& area) const {
    p.setRenderHint(QPainter::Antialiasing);
    for (int player : {1, 2}) {
        const Outcome& outcome = outcomes_[std::size_t(player - 1)];
        if (!outcome.change) continue;
        p.setBrush(Qt::NoBrush);
        for (int spot : outcome.spots) {
            const QRect ring = RingRect(player, spot);
            if (!area.intersects(ring)) continue;
            // Half of the 4 wide pen falls on each side of the ellipse, so the inset of 2 keeps
            // the stroke inside RingRect().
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
        // Both lines are there to index, because an outcome without a change was skipped above.
        const QStringList lines = Lines(player);
        const QRect amount(label.left(), label.top() + 3, label.width(), 28);
        const QRect note(label.left() + 4, label.top() + 31, label.width() - 8, 15);
        p.setFont(ArialPixels(22, true));
        p.setPen(ChangeColour(player));
        p.drawText(amount, Qt::AlignCenter, lines[0]);
        p.setFont(FittedFont(ArialPixels(11, true), lines[1], note.width()));
        p.setPen(palette::kNote);
        p.drawText(note, Qt::AlignCenter, lines[1]);
    }
}

}  // namespace tandora
