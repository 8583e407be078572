/*
 * Paints a result over the table view: a coloured disc with the number, and a band with the line
 * of text. Show and Hide only change the stored state and ask for both fixed areas again; Paint
 * then draws from that state whichever part the area touches, and nothing while hidden.
 */
#include "ui/overlays/result_banner.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace tandora {

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

// The text keeps this much of the band clear at either end.
constexpr qreal kBandPadding = 10;

// The bold font of at most `pixels` in which the text fits the width.
QFont Fitting(const QString& text, int pixels, qreal width) {
    // Shrinks a pixel at a time and stops at 9, so a text still too wide at 9 is returned in that
    // size and can overrun the width.
    QFont font = ArialPixels(pixels, true);
    while (pixels > 9 && QFontMetricsF(font).horizontalAdvance(text) > width) font = ArialPixels(--pixels, true);
    return font;
}

}  // namespace

void ResultBanner::Show(std::int32_t number, Rgb colour, const QString& line) {
    shown_ = true;
    number_ = number;
    colour_ = colour;
    line_ = line;
    Repaint();
}

void ResultBanner::Hide() {
    if (!shown_) return;
    shown_ = false;
    Repaint();
}

void ResultBanner::Repaint() {
    view_.RepaintOverlay(kDisc);
    view_.RepaintOverlay(kBand);
}

// The number with its colour and the first two texts above; the dozen and the
// column below.
QStringList ResultBanner::BandLines() const {
    // Five parts become a row of three and a row of two; up to three stay as one row. A line
    // without the separator, even an empty one, is a single part, so Paint can rely on one or two
    // rows.
    const QStringList parts = line_.split(kSeparator);
    if (parts.size() <= 3) return {line_};
    return {parts.mid(0, 3).join(kSeparator), parts.mid(3).join(kSeparator)};
}

void ResultBanner::Paint(QPainter& p, const QRegion& area) const {
    if (!shown_) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (area.intersects(kDisc)) {
        // Drawn 2 pixels in, because half of the 3-pixel outline falls outside the ellipse and
        // must stay within the area that Repaint covers.
        const QRectF disc = QRectF(kDisc).adjusted(2, 2, -2, -2);
        p.setPen(QPen(palette::kGold, 3));
        p.setBrush(ToQColor(colour_));
        p.drawEllipse(disc);
        p.setFont(ArialPixels(number_ >= 10 ? 34 : 40, true));
        p.setPen(Qt::white);
        p.drawText(disc, Qt::AlignCenter, QString::number(number_));
    }

    if (area.intersects(kBand)) {
        const QRectF band = QRectF(kBand).adjusted(1, 1, -1, -1);
        p.setPen(QPen(palette::kGold, 1.5));
        p.setBrush(palette::NightBand(215));
        p.drawRoundedRect(band, 8, 8);
        const QStringList lines = BandLines();
        const QRectF text = band.adjusted(kBandPadding, 0, -kBandPadding, 0);
        p.setPen(Qt::white);
        if (lines.size() == 1) {
            p.setFont(Fitting(lines[0], 22, text.width()));
            p.drawText(text, Qt::AlignCenter, lines[0]);
        } else {
            // Each row keeps 2 pixels off the band's edge on its side, so the two boxes overlap by
            // 2 in the middle.
            const QRectF top(text.left(), text.top() + 2, text.width(), text.height() / 2);
            const QRectF bottom(text.left(), text.center().y(), text.width(), text.height() / 2 - 2);
            p.setFont(Fitting(lines[0], 18, text.width()));
            p.drawText(top, Qt::AlignCenter, lines[0]);
            p.setFont(Fitting(lines[1], 15, text.width()));
            p.setPen(palette::kGold);
            p.drawText(bottom, Qt::AlignCenter, lines[1]);
        }
    }
}

}  // namespace tandora
