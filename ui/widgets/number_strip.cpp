/*
 * Paints a small board of recent results and session counts from a snapshot. Show copies what it
 * needs out of the history and asks for a repaint; paintEvent reads only those copies, so a
 * changed history appears after the next Show. CellRect and CountRect give the places in board
 * pixels, which ScaleToBoard maps onto the widget.
 */
#include "ui/widgets/number_strip.h"
#include "ui/look/board_scale.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"

#include <QPainter>

namespace tandora {

namespace {

constexpr int kCellWidth = 24, kCellHeight = 19, kGap = 1;
// Under the numbers a caption, then the counts, so that they do not read as
// three more numbers.
constexpr int kCountCaptionTop = NumberStrip::kRows * (kCellHeight + kGap) + 12;
constexpr int kCaptionHeight = 11;
constexpr int kCountTop = kCountCaptionTop + kCaptionHeight;
constexpr int kCountHeight = 15;

}  // namespace

NumberStrip::NumberStrip(QWidget* parent) : QWidget(parent) {
    PaintsOnBoard(*this);
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NumberStrip::Show(const NumberHistory& history) {
    shown_ = history.Latest();
    reds_ = history.Reds();
    blacks_ = history.Blacks();
    zeros_ = history.Zeros();
    update();
}

// Three columns take 3 * 24 + 2 = 74 pixels, so on a board 80 wide left is 3, and cell 4 (column
// 1, row 1) starts at 28, 32.
QRect NumberStrip::CellRect(int i) const {
    const int left = (BoardSizeOf(*this).width() - kColumns * kCellWidth - (kColumns - 1) * kGap) / 2;
    return QRect(left + (i % kColumns) * (kCellWidth + kGap), 12 + (i / kColumns) * (kCellHeight + kGap), kCellWidth,
                 kCellHeight);
}

QRect NumberStrip::CountRect(int which) const {
    // Borrowing the top row's cells keeps each count under its column; which must stay below
    // kColumns.
    const QRect cell = CellRect(which);
    return QRect(cell.left(), kCountTop, cell.width(), kCountHeight);
}

void NumberStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect board = ScaleToBoard(p, *this);
    const QString lastNumbers = tr("LAST NUMBERS");
    p.setFont(FittedFont(ArialPixels(9, true), lastNumbers, board.width()));
    p.setPen(palette::kCaption);
    p.drawText(QRect(0, 0, board.width(), 11), Qt::AlignCenter, lastNumbers);

    p.setFont(ArialPixels(12, true));
    for (int i = 0; i < kColumns * kRows; ++i) {
        const QRect cell = CellRect(i);
        // Early in a session there are fewer results than cells; the rest stay empty wells.
        if (i >= static_cast<int>(shown_.size())) {
            p.fillRect(cell, palette::kEmptyWell);
            continue;
        }
        p.fillRect(cell, ToQColor(shown_[static_cast<std::size_t>(i)].colour));
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::number(shown_[static_cast<std::size_t>(i)].number));
        if (i == 0) {
            p.setPen(QPen(palette::kGold, 2));
            // The pen is 2 wide and centred on the outline, so the inset keeps the frame inside
            // its cell.
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }

    const QString howOften = tr("HOW OFTEN");
    p.setFont(FittedFont(ArialPixels(9, true), howOften, board.width()));
    p.setPen(palette::kCaption);
    p.drawText(QRect(0, kCountCaptionTop, board.width(), kCaptionHeight), Qt::AlignCenter, howOften);

    p.setFont(ArialPixels(11, true));
    const long counts[3] = {reds_, blacks_, zeros_};
    // Same order as counts and CountRect: red, black, zero.
    const Rgb colours[3] = {kRed, kBlack, kGreen};
    for (int which = 0; which < 3; ++which) {
        const QRect box = CountRect(which);
        p.fillRect(box, ToQColor(colours[which]));
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, QString::number(counts[which]));
    }
}

}  // namespace tandora
