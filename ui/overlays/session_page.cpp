/*
 * Builds and draws the page that sums up a session for two players. ShowSession() keeps a copy of
 * the tallies and players and drops the drawn picture only if something changed; TablePage then
 * calls PaintPage() at the next paint. Lines() makes the text from that copy, and PaintPage()
 * places the lines by index, except that PaintNumbers() draws the hot and cold numbers as coloured
 * boxes. PaintChart() adds the curves. Adding or moving a line in Lines() therefore means changing
 * the indexes in PaintPage().
 */
#include "ui/overlays/session_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <functional>

#include "model/wheel.h"
#include "model/who_leads.h"

#include "ui/look/board_scale.h"
#include "ui/look/elided_text.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"

namespace tandora {

namespace {

// Looks the text up at each call, so lines built after a language change come out in the new
// language; QT_TRANSLATE_NOOP at the callers only marks the literal for the translation tools.
QString Tr(const char* text) { return QCoreApplication::translate("SessionPage", text); }

// Zero gets no sign and a negative number brings its own: 32 gives "+32", 0 gives "0", -4 gives
// "-4".
QString Signed(std::int64_t value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// The side margins of the page's text, and the font of the players' lines.
constexpr int kSide = 16;
// Lines() cuts names by measuring in this font and PaintPage() draws those lines in it; with two
// different fonts a cut name could still run too long.
QFont PlayerFont() { return ArialPixels(13, true); }
QFont NumbersFont() { return ArialPixels(13, true); }
constexpr int kChartHeight = 220;
constexpr int kNumberRow = 22;

// A line made of a pattern and a name that is data: the name is put in as it
// is, in one pass with the rest, and cut short where the line would run past
// the room.
QString WithName(const QString& name, const QFontMetrics& metrics, int room,
                 const std::function<QString(const QString&)>& line) {
    QString text;
    // The parts measured apart may come a few pixels short of the whole.
    for (int width = room - metrics.horizontalAdvance(line(QString()));;) {
        text = line(ElidedText(name, metrics, width));
        const int over = metrics.horizontalAdvance(text) - room;
        if (over <= 0 || width <= 0) break;
        width -= over;
    }
    return text;
}

// How often a number came, and its share of the spins counted in whole
// per cent: "×5 (12%)".
QString CountAndShare(int hits, int spins) {
    // Rounds to the nearest whole per cent in integers, halves upward: 1 of 40 spins is 2.5%, and
    // (200 + 40) / 80 gives 3. With no spins the share is 0, which avoids dividing by zero.
    const int share = spins > 0 ? (200 * hits + spins) / (2 * spins) : 0;
    return Tr(QT_TRANSLATE_NOOP("SessionPage", "×%1 (%2%)")).arg(hits).arg(share);
}

QString NumberList(const std::vector<std::int32_t>& numbers, const NumberTally& tally) {
    QStringList texts;
    for (std::int32_t number : numbers)
        texts += QString::number(number) + QLatin1Char(' ') + CountAndShare(tally.hits[number], tally.spins);
    return texts.isEmpty() ? Tr(QT_TRANSLATE_NOOP("SessionPage", "none yet")) : texts.join(QStringLiteral("   "));
}

// The %1 takes the list of numbers in Lines(); PaintPage() fills it with nothing to get the bare
// caption.
QString HotCaption() { return Tr(QT_TRANSLATE_NOOP("SessionPage", "Hot: %1")); }
QString ColdCaption() { return Tr(QT_TRANSLATE_NOOP("SessionPage", "Cold: %1")); }

}  // namespace

SessionPage::SessionPage(QWidget& tableView) : TablePage(tableView, names::kSessionPage) {}

void SessionPage::ShowSession(const SessionTallies& tallies, std::array<Player, 2> players) {
    if (tallies == tallies_ && players == players_) return;
    tallies_ = tallies;
    players_ = std::move(players);
    ContentChanged();
}

// Makes 13 lines: 0 the heading, 1 the spins, 2 and 3 the players, 4 the leader, 5 the note on the
// net, 6 the heading of the latest spins, 7 and 8 hot and cold, 9 to 11 the colours, dozens and
// columns, 12 the closing hint.
QStringList SessionPage::Lines() const {
    QStringList lines{Tr(QT_TRANSLATE_NOOP("SessionPage", "The session")), Tr(QT_TRANSLATE_NOOP("SessionPage", "Spins played: %1")).arg(tallies_.Spins())};
    const QFontMetrics metrics(PlayerFont());
    // Takes off the same side margins as PaintPage(), so a name cut to this room ends within the
    // rectangle its line is drawn in.
    const int room = BoardSizeOf(*this).width() - 2 * kSide;
    for (int player : {1, 2}) {
        const Player& who = players_[player - 1];
        const QString pattern = Tr(QT_TRANSLATE_NOOP("SessionPage", "%1: net %2, biggest win %3"));
        const QString net = Signed(who.net), biggest = QString::number(tallies_.BiggestWin(player));
        lines += WithName(who.name, metrics, room, [&](const QString& name) { return pattern.arg(name, net, biggest); });
    }
    const Lead lead = WhoLeads(players_[0].net, players_[1].net);
    if (lead.player == 0) {
        lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Level: nobody leads"));
    } else {
        const QString pattern = Tr(QT_TRANSLATE_NOOP("SessionPage", "%1 leads by %2"));
        const QString gap = QString::number(lead.gap);
        lines += WithName(players_[lead.player - 1].name, metrics, room,
                          [&](const QString& name) { return pattern.arg(name, gap); });
    }
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "Net: the balance plus the chips on the table, less the 1000 at the "
                                                 "start and each rebuy."));
    const NumberTally tally = TallyRecent(tallies_);
    lines += Tr(QT_TRANSLATE_NOOP("SessionPage", "The last %1 spins")).arg(tally.spins);
    lines += HotCaption().arg(NumberList(HotNumbers(tally, kHotCount), tally));
    lines += ColdCaption().arg(NumberList(ColdNumbers(tally, kHotCount), tally));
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
    for (int i = 1; i <= 4; ++i) {
        const QColor colours[] = {palette::kPageText, palette::kCurve1, palette::kCurve2, palette::kPageHeading};
        painter.setPen(colours[i - 1]);
        painter.drawText(QRect(area.left(), y, area.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        y += 19;
    }
    painter.setFont(ArialPixels(12, false));
    painter.setPen(palette::kPageText);
    painter.drawText(QRect(area.left(), y, area.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, lines[5]);
    y += 22;
    // Leaves 44 on the left for the scale's labels, which PaintChart() draws outside the area it
    // is given: 40 wide with a gap of 4. The other 8 stay free on the right.
    const QRect chart(area.left() + 44, y, area.width() - 52, kChartHeight);
    PaintChart(painter, chart);
    y = chart.bottom() + 16;
    painter.setFont(ArialPixels(15, true));
    painter.setPen(palette::kPageHeading);
    painter.drawText(QRect(area.left(), y, area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, lines[6]);
    y += 24;
    const NumberTally tally = TallyRecent(tallies_);
    const QRect row(area.left() + 10, y, area.width() - 10, kNumberRow);
    PaintNumbers(painter, row, HotCaption().arg(QString()), HotNumbers(tally, kHotCount), tally);
    PaintNumbers(painter, row.translated(0, kNumberRow + 3), ColdCaption().arg(QString()),
                 ColdNumbers(tally, kHotCount), tally);
    y += 2 * (kNumberRow + 3) + 2;
    painter.setFont(ArialPixels(13, true));
    painter.setPen(palette::kPageText);
    // Starts after the hot and cold lines and stops before the last one, which goes to the bottom
    // right corner instead.
    for (int i = 9; i < lines.size() - 1; ++i) {
        painter.drawText(QRect(area.left() + 10, y, area.width() - 10, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[i]);
        y += 19;
    }
    painter.setFont(ArialPixels(12, false));
    painter.setPen(palette::kCaption);
    painter.drawText(QRect(area.left(), area.bottom() - 16, area.width(), 16), Qt::AlignRight | Qt::AlignVCenter,
                     lines.back());
}

void SessionPage::PaintNumbers(QPainter& painter, const QRect& row, const QString& caption,
                               const std::vector<std::int32_t>& numbers, const NumberTally& tally) const {
    painter.setFont(NumbersFont());
    painter.setPen(palette::kPageText);
    const QFontMetrics metrics(painter.font());
    // At least 64, so that the numbers of both rows start at the same place while the captions are
    // short; a longer translated caption widens only its own row.
    const int captionWidth = std::max(64, metrics.horizontalAdvance(caption) + 8);
    painter.drawText(QRect(row.left(), row.top(), captionWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     caption.trimmed());
    if (numbers.empty()) {
        painter.drawText(row.adjusted(captionWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         Tr(QT_TRANSLATE_NOOP("SessionPage", "none yet")));
        return;
    }
    // Each number as the strip beside the table shows it, in its colour,
    // followed by how often it came and its share.
    const int cell = (row.width() - captionWidth) / int(kHotCount);
    constexpr int kBox = 26;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int32_t number = numbers[i];
        const int left = row.left() + captionWidth + int(i) * cell;
        const QRect box(left, row.top() + 1, kBox, row.height() - 2);
        painter.fillRect(box, ToQColor(NumberColour(number)));
        painter.setPen(QPen(palette::kPageGrid, 1));
        painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(palette::kPageText);
        painter.drawText(box, Qt::AlignCenter, QString::number(number));
        // Leaves 4 free after the 26 wide box and 5 before the next cell: with a cell of 120, the
        // text gets 85.
        const QRect rest(box.right() + 5, row.top(), cell - kBox - 9, row.height());
        painter.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(CountAndShare(tally.hits[number], tally.spins), Qt::ElideRight, rest.width()));
    }
}

void SessionPage::PaintChart(QPainter& painter, const QRect& area) const {
    painter.setPen(QPen(palette::kPageGrid, 1));
    painter.drawRect(area);
    painter.setFont(ArialPixels(11, false));
    if (tallies_.Records().empty()) {
        painter.setPen(palette::kPageText);
        painter.drawText(area, Qt::AlignCenter, Tr(QT_TRANSLATE_NOOP("SessionPage", "The nets are drawn here after the first spin.")));
        return;
    }
    // The same net as the lines above and the leader mark, after each spin.
    const std::array<NetCurve, 2> curves = {NetsOver(tallies_, 1, players_[0].rebuys),
                                            NetsOver(tallies_, 2, players_[1].rebuys)};
    // Starting both at 0 keeps the zero level within the scale even when both players are only
    // ahead or only behind.
    std::int64_t low = 0, high = 0;
    for (const NetCurve& curve : curves)
        for (std::int64_t net : curve.nets) {
            low = std::min(low, net);
            high = std::max(high, net);
        }
    // Happens only when every net is 0; a range of 1 keeps at() from dividing by zero and lays the
    // curves along the bottom.
    if (high == low) high = low + 1;
    // The points are spread from edge to edge: 101 of them give steps of a hundredth of the width.
    // With a single point, max() keeps the divisor at 1.
    const double xStep = area.width() / double(std::max<std::size_t>(1, curves[0].nets.size() - 1));
    // Turns an index in the curve and a net into a point, counting up from the bottom because y
    // grows downward. With low -100, high 300 and a height of 220, a net of 0 lies 100 * 220 / 400
    // = 55 above the bottom.
    const auto at = [&](std::size_t index, std::int64_t net) {
        return QPointF(area.left() + index * xStep, area.bottom() - (net - low) * area.height() / double(high - low));
    };
    painter.setPen(palette::kPageText);
    painter.drawText(QRect(area.left() - 44, area.top() - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter, Signed(high));
    painter.drawText(QRect(area.left() - 44, area.bottom() - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter,
                     Signed(low));
    // Where a net of 0 lies: what the player was given, level with the start.
    if (low < 0 && 0 < high) {
        // If 0 is the lowest or highest value, the label at that end already shows it, and this
        // line is left out.
        const QPointF level = at(0, 0);
        painter.setPen(QPen(palette::kPageGrid, 1, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), level.y()), QPointF(area.right(), level.y()));
        painter.setPen(palette::kPageText);
        painter.drawText(QRect(area.left() - 44, int(level.y()) - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("0"));
    }
    bool anyRebuy = false;
    for (int player : {1, 2}) {
        const NetCurve& curve = curves[player - 1];
        const QColor colour = player == 2 ? palette::kCurve2 : palette::kCurve1;
        // Separate segments with square caps: the raster engine draws each
        // straight, where one wide path with joins goes through its stroker
        // and a fill of the whole outline, a hundred times slower at 1000 spins.
        std::vector<QLineF> segments;
        segments.reserve(curve.nets.size());
        for (std::size_t i = 1; i < curve.nets.size(); ++i)
            segments.emplace_back(at(i - 1, curve.nets[i - 1]), at(i, curve.nets[i]));
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLines(segments.data(), int(segments.size()));
        // A rebuy: a diamond on the curve where it was taken.
        painter.setPen(QPen(palette::kPageText, 1));
        painter.setBrush(colour);
        for (std::size_t index : curve.rebuys) {
            // The rebuys are indexes into curve.nets, so the mark sits on a point of the curve.
            // Drawn after the player's own line, it stays on top of it.
            const QPointF c = at(index, curve.nets[index]);
            const QPointF diamond[] = {c + QPointF(0, -5), c + QPointF(5, 0), c + QPointF(0, 5), c + QPointF(-5, 0)};
            painter.drawPolygon(diamond, 4);
            anyRebuy = true;
        }
        painter.setBrush(Qt::NoBrush);
    }
    if (anyRebuy) {
        // The key to the marks, in the chart's top left corner.
        const QPointF c(area.left() + 10, area.top() + 10);
        const QPointF diamond[] = {c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4), c + QPointF(-4, 0)};
        painter.setPen(QPen(palette::kPageText, 1));
        painter.setBrush(palette::kPageGrid);
        painter.drawPolygon(diamond, 4);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(QRect(area.left() + 18, area.top() + 3, area.width() - 24, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         Tr(QT_TRANSLATE_NOOP("SessionPage", "rebuy")));
    }
}

}  // namespace tandora
