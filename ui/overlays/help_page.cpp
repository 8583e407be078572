/*
 * Paints the page of rules, payouts and keys, and hands out the same texts as a plain list. Both
 * ways take the paragraphs, payout rows and note from shared helpers, but each spells out the
 * headings and the closing line itself, so a change to one of those belongs in Lines and in
 * PaintPage. Painting runs from the top down on one running height, and the keys get whatever
 * height the sections above leave. The page's own texts are translated at each use, while the keys
 * arrive already worded and are replaced through SetKeys.
 */
#include "ui/overlays/help_page.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"

#include <algorithm>

namespace tandora {

namespace {

// Looks the text up at each call, so a new language shows at the next use. The context must stay
// the one given to QT_TRANSLATE_NOOP, or the lookup misses and the English comes back.
QString Tr(const char* text) { return QCoreApplication::translate("HelpPage", text); }

// What the payout card calls the bet catalog's kinds, for the translators'
// files: the catalog hands them over at run time, and a kind not listed here
// is called by the catalog's English.
[[maybe_unused]] constexpr const char* kCardWords[] = {
    QT_TRANSLATE_NOOP("HelpPage", "Straight (one number)"),
    QT_TRANSLATE_NOOP("HelpPage", "Split (two numbers)"),
    QT_TRANSLATE_NOOP("HelpPage", "Street (three numbers)"),
    QT_TRANSLATE_NOOP("HelpPage", "Corner (four numbers)"),
    QT_TRANSLATE_NOOP("HelpPage", "Six numbers"),
    QT_TRANSLATE_NOOP("HelpPage", "Dozen, column"),
    QT_TRANSLATE_NOOP("HelpPage", "Red/black, odd/even, 1-18/19-36"),
    QT_TRANSLATE_NOOP("HelpPage", "Trio (zero and two numbers)"),
    QT_TRANSLATE_NOOP("HelpPage", "First four (0, 1, 2, 3)"),
};

// Each entry is one paragraph: PaintPage wraps it by itself, and Lines returns it as one element.
QStringList Aiming() {
    return {Tr(QT_TRANSLATE_NOOP("HelpPage", "The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a "
               "corner; the lit spot shows the bet before you click.")),
            Tr(QT_TRANSLATE_NOOP("HelpPage", "On the line under the zero: between the zero and 1, 2 or 3 a split, where "
               "the lines between those numbers meet it a trio (0, 1, 2 or 0, 2, 3), at its left end the first four "
               "(0, 1, 2, 3).")),
            Tr(QT_TRANSLATE_NOOP("HelpPage", "Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick "
               "another chip from the tray. Player 1 bets on the left layout, player 2 on the right.")),
            Tr(QT_TRANSLATE_NOOP("HelpPage", "Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement "
               "charges every chip left on the table again for the next spin. A chip taken off (right click, "
               "CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin."))};
}

// The kind is translated before it goes into the sentence. The second arg fills the lowest marker
// still left, so a kind's name must not hold a marker such as %1 itself.
QString PayoutWords(const PayoutLine& line) {
    return Tr(QT_TRANSLATE_NOOP("HelpPage", "%1 returns %2 times the stake")).arg(Tr(line.card)).arg(line.returns);
}

QString PayoutNote() {
    return Tr(QT_TRANSLATE_NOOP("HelpPage", "Returns include the stake. On zero, only the bets that cover zero pay: the "
                                            "zero and the bets of the line under it."));
}

}  // namespace

// The payout card is taken once, here, and kept in the catalog's English; PayoutWords translates
// it on use, so a change of language needs no new card.
HelpPage::HelpPage(QWidget& tableView, std::vector<std::pair<QString, QString>> keys, const BetCatalog& bets)
    : TablePage(tableView, names::kHelpPage), keys_(std::move(keys)), payouts_(bets.PayoutCard()) {}

QStringList HelpPage::Lines() const {
    QStringList lines{Tr(QT_TRANSLATE_NOOP("HelpPage", "How to play"))};
    lines += Aiming();
    lines += Tr(QT_TRANSLATE_NOOP("HelpPage", "What pays what"));
    for (const PayoutLine& payout : payouts_) lines += PayoutWords(payout);
    lines += PayoutNote();
    lines += Tr(QT_TRANSLATE_NOOP("HelpPage", "Keys"));
    for (const auto& [keys, use] : keys_) lines += keys + QStringLiteral(": ") + use;
    lines += Tr(QT_TRANSLATE_NOOP("HelpPage", "Click or press Escape to close."));
    return lines;
}

// The list is replaced before ContentChanged, so whatever that call sets off already finds the new
// words.
void HelpPage::SetKeys(std::vector<std::pair<QString, QString>> keys) {
    keys_ = std::move(keys);
    ContentChanged();
}

// With 12-pixel letters a row needs at least 13 pixels: in a room 150 high, 11 keys (143) stay in
// one column, while 12 keys (156) go into two columns of 6 rows, each back at the full 15.
void HelpPage::PaintKeys(QPainter& painter, const QRect& room) const {
    // The keys keep letters a small screen can read: the rows close up to
    // a pixel more than the letters' size, then the list goes into a second column (the
    // uses cut short where they must), before the letters would shrink.
    painter.setFont(KeysFont());
    const QFontMetrics metrics = painter.fontMetrics();
    // Counts an empty list as one key, so that rows is never zero in the division below; the loops
    // check the real size as well.
    const int count = std::max(1, static_cast<int>(keys_.size()));
    const int closest = KeysFont().pixelSize() + 1;
    const int columns = count * closest <= room.height() ? 1 : 2;
    const int rows = (count + columns - 1) / columns;
    // The clamp needs closest to be no more than kKeyRow, so a key font above 14 pixels calls for
    // a larger kKeyRow too.
    const int row = std::clamp(room.height() / rows, closest, kKeyRow);
    const int columnWidth = room.width() / columns;
    constexpr int kGap = 12;  // between a key and its use
    for (int column = 0; column < columns; ++column) {
        // Columns fill from the top, the last one taking the remainder: 13 keys give 7 and 6.
        const int first = column * rows, last = std::min(count, first + rows);
        int keysWidth = 0;
        for (int i = first; i < last && i < static_cast<int>(keys_.size()); ++i)
            keysWidth = std::max(keysWidth, metrics.horizontalAdvance(keys_[std::size_t(i)].first));
        // The widest key of this column sets where its uses begin, but takes at most two fifths of
        // the width, so one long key can't squeeze out the uses.
        keysWidth = std::min(keysWidth, columnWidth * 2 / 5);
        const int left = room.left() + column * columnWidth;
        const int useLeft = left + keysWidth + kGap;
        const int useWidth = left + columnWidth - kGap - useLeft;
        for (int i = first; i < last && i < static_cast<int>(keys_.size()); ++i) {
            const auto& [keys, use] = keys_[std::size_t(i)];
            const int top = room.top() + (i - first) * row;
            painter.setPen(palette::kPageHeading);
            painter.drawText(QRect(left, top, keysWidth, row), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(keys, Qt::ElideRight, keysWidth));
            painter.setPen(palette::kPageText);
            painter.drawText(QRect(useLeft, top, useWidth, row), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(use, Qt::ElideRight, useWidth));
        }
    }
}

void HelpPage::PaintPage(QPainter& painter, const QRect& board) {
    const QRect area = board.adjusted(16, 10, -16, -8);
    int y = area.top();
    const auto heading = [&](const QString& text) {
        painter.setFont(ArialPixels(17, true));
        painter.setPen(palette::kPageHeading);
        painter.drawText(QRect(area.left(), y, area.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += 24;
    };
    // Measures with the same box and flags as it draws, so y moves on by the height the wrapped
    // text really takes.
    const auto paragraph = [&](const QString& text, int indent = 0) {
        painter.setFont(ArialPixels(12, false));
        painter.setPen(palette::kPageText);
        const QRect box(area.left() + indent, y, area.width() - indent, 200);
        const QRect used = painter.boundingRect(box, Qt::TextWordWrap, text);
        painter.drawText(box, Qt::TextWordWrap, text);
        y += used.height() + 3;
    };
    heading(Tr(QT_TRANSLATE_NOOP("HelpPage", "How to play")));
    for (const QString& line : Aiming()) paragraph(line);
    y += 4;
    heading(Tr(QT_TRANSLATE_NOOP("HelpPage", "What pays what")));
    // The payouts in two columns where each line fits in one, to leave the
    // keys their room.
    painter.setFont(ArialPixels(12, false));
    painter.setPen(palette::kPageText);
    int widest = 0;
    for (const PayoutLine& payout : payouts_)
        widest = std::max(widest, painter.fontMetrics().horizontalAdvance(PayoutWords(payout)));
    // The limit is the width of a box below, half - 8. With an area 410 wide that is 192: a widest
    // line of 192 gives two columns, one of 193 a single column.
    const int payoutColumns = widest <= (area.width() - 10) / 2 - 8 ? 2 : 1;
    const int payoutRows = (static_cast<int>(payouts_.size()) + payoutColumns - 1) / payoutColumns;
    const int half = (area.width() - 10) / payoutColumns;
    for (std::size_t i = 0; i < payouts_.size(); ++i) {
        // Fills down the first column before the second: 9 payouts in two columns make 5 rows, and
        // index 5 starts the second column. An empty card makes payoutRows zero, but then the loop
        // never gets to this division.
        const int column = static_cast<int>(i) / payoutRows, row = static_cast<int>(i) % payoutRows;
        const QRect box(area.left() + 10 + column * half, y + row * 15, half - 8, 15);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(PayoutWords(payouts_[i]), Qt::ElideRight, box.width()));
    }
    y += payoutRows * 15 + 2;
    paragraph(PayoutNote());
    y += 4;
    heading(Tr(QT_TRANSLATE_NOOP("HelpPage", "Keys")));
    // Stops 18 pixels short of the bottom to leave the closing line its strip.
    PaintKeys(painter, QRect(area.left() + 10, y, area.width() - 10, area.bottom() - 18 - y));
    // The closing line is drawn in the font PaintKeys left on the painter; only the colour is set
    // anew.
    painter.setPen(palette::kCaption);
    painter.drawText(QRect(area.left(), area.bottom() - 16, area.width(), 16), Qt::AlignRight | Qt::AlignVCenter,
                     Tr(QT_TRANSLATE_NOOP("HelpPage", "Click or press Escape to close.")));
}

}  // namespace tandora
