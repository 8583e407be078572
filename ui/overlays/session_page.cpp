#include "ui/overlays/session_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "ui/look/board_scale.h"
#include "ui/look/elided_text.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"

namespace tandora {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SessionPage", text); }

QString Signed(std::int64_t value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// The side margins of the page's text, and the font of the players' lines.
constexpr int kSide = 16;
QFont PlayerFont() { return ArialPixels(13, true); }

QString NumberList(const std::vector<std::int32_t>& numbers) {
    QStringList texts;
    for (std::int32_t number : numbers) texts += QString::number(number);
    return texts.isEmpty() ? Tr(QT_TRANSLATE_NOOP("SessionPage", "none yet")) : texts.join(QStringLiteral("  "));
}

}  // namespace

SessionPage::SessionPage(QWidget& tableView) : TablePage(tableView, names::kSessionPage) {}

void SessionPage::ShowSession(const SessionTallies& tallies, std::array<Player, 2> players) {
    if (tallies == tallies_ && players == players_) return;
    tallies_ = tallies;
    players_ = std::move(players);
    ContentChanged();
}

QStringList SessionPage::Lines() const {
    QStringList lines{Tr(QT_TRANSLATE_NOOP("SessionPage", "The session")), Tr(QT_TRANSLATE_NOOP("SessionPage", "Spins played: %1")).arg(tallies_.Spins())};
    // A player's line: the name is data, filled in with the numbers in one
    // pass and cut short where the line would run past the page.
    const QFontMetrics metrics(PlayerFont());
    const int room = BoardSizeOf(*this).width() - 2 * kSide;
    for (int player : {1, 2}) {
        const Player& who = players_[player - 1];
        const QString pattern = Tr(QT_TRANSLATE_NOOP("SessionPage", "%1: net %2, biggest win %3"));
        const QString net = Signed(who.net), biggest = QString::number(tallies_.BiggestWin(player));
        // The parts measured apart may come a few pixels short of the whole.
        QString line;
        for (int width = room - metrics.horizontalAdvance(pattern.arg(QString(), net, biggest));;) {
            line = pattern.arg(ElidedText(who.name, metrics, width), net, biggest);
            const int over = metrics.horizontalAdvance(line) - room;
            if (over <= 0 || width <= 0) break;
            width -= over;
        }
        lines += line;
    }
    const NumberTally tally = TallyRecent(tallies_);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "The last %1 spins")).arg(tally.spins);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Hot: %1")).arg(NumberList(HotNumbers(tally, kHotCount)));
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Cold: %1")).arg(NumberList(ColdNumbers(tally, kHotCount)));
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Red %1   Black %2   Zero %3")).arg(tally.reds).arg(tally.blacks).arg(tally.zeros);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Dozens %1 / %2 / %3")).arg(tally.dozens[0]).arg(tally.dozens[1]).arg(tally.dozens[2]);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Columns %1 / %2 / %3")).arg(tally.columns[0]).arg(tally.columns[1]).arg(tally.columns[2]);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Click or press Escape to close."));
    return lines;
}

void SessionPage::PaintPage(QPainter& painter, const QRect& board) {
    const QStringList lines = Lines();
    const QRect area = board.adjusted(kSide, 10, -kSide, -8);
    int y = area.top();
    painter.setFont(ArialPixels(17, true));
    painter.setPen(palette::kPageHeading);
    painter.drawText(QRect(area.left(), y, area.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
    y += 26;
    painter.setFont(PlayerFont());
    for (int i = 1; i <= 3; ++i) {
        painter.setPen(i == 1 ? palette::kPageText : i == 2 ? palette::kCurve1 : palette::kCurve2);
        painter.drawText(QRect(area.left(), y, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        y += 19;
    }
    y += 6;
    const QRect chart(area.left() + 44, y, area.width() - 52, 250);
    PaintChart(painter, chart);
    y = chart.bottom() + 22;
    painter.setFont(ArialPixels(15, true));
    painter.setPen(palette::kPageHeading);
    painter.drawText(QRect(area.left(), y, area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, lines[4]);
    y += 22;
    painter.setFont(ArialPixels(13, true));
    painter.setPen(palette::kPageText);
    for (int i = 5; i < lines.size() - 1; ++i) {
        painter.drawText(QRect(area.left() + 10, y, area.width() - 10, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[i]);
        y += 19;
    }
    painter.setFont(ArialPixels(12, false));
    painter.setPen(palette::kCaption);
    painter.drawText(QRect(area.left(), area.bottom() - 16, area.width(), 16), Qt::AlignRight | Qt::AlignVCenter,
                     lines.back());
}

void SessionPage::PaintChart(QPainter& painter, const QRect& area) const {
    const std::deque<SpinRecord>& records = tallies_.Records();
    painter.setPen(QPen(palette::kPageGrid, 1));
    painter.drawRect(area);
    painter.setFont(ArialPixels(11, false));
    if (records.empty()) {
        painter.setPen(palette::kPageText);
        painter.drawText(area, Qt::AlignCenter, Tr(QT_TRANSLATE_NOOP("SessionPage", "The balances are drawn here after the first spin.")));
        return;
    }
    // Each curve starts at the balance before the first kept spin: the start
    // balance when every spin is kept.
    std::int64_t low = kStartBalance, high = kStartBalance;
    for (const SpinRecord& record : records) {
        low = std::min<std::int64_t>({low, record.balance1, record.balance2});
        high = std::max<std::int64_t>({high, record.balance1, record.balance2});
    }
    if (high == low) high = low + 1;
    const double xStep = area.width() / double(records.size());
    const auto at = [&](std::size_t index, std::int64_t balance) {
        return QPointF(area.left() + index * xStep, area.bottom() - (balance - low) * area.height() / double(high - low));
    };
    painter.setPen(palette::kPageText);
    painter.drawText(QRect(area.left() - 44, area.top() - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(high));
    painter.drawText(QRect(area.left() - 44, area.bottom() - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(low));
    if (low < kStartBalance && kStartBalance < high) {
        const QPointF level = at(0, kStartBalance);
        painter.setPen(QPen(palette::kPageGrid, 1, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), level.y()), QPointF(area.right(), level.y()));
    }
    const bool fromStart = std::int64_t(records.size()) == tallies_.Spins();
    for (int player : {1, 2}) {
        const auto balanceOf = [player](const SpinRecord& r) { return player == 2 ? r.balance2 : r.balance1; };
        // Separate segments with square caps: the raster engine draws each
        // straight, where one wide path with joins goes through its stroker
        // and a fill of the whole outline, a hundred times slower at 1000 spins.
        std::vector<QLineF> curve;
        curve.reserve(records.size());
        QPointF from = at(0, fromStart ? kStartBalance : balanceOf(records.front()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const QPointF to = at(i + 1, balanceOf(records[i]));
            curve.emplace_back(from, to);
            from = to;
        }
        painter.setPen(QPen(player == 2 ? palette::kCurve2 : palette::kCurve1, 2, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.drawLines(curve.data(), int(curve.size()));
    }
}

}  // namespace tandora
