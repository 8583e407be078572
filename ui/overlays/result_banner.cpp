#include "ui/overlays/result_banner.h"

#include <QFont>
#include <QPainter>

namespace tandora {

namespace {

const QColor kGold(0xFF, 0xD7, 0x00);
const QColor kBandFill(0x0A, 0x14, 0x22, 215);
const QString kSeparator = QStringLiteral(" \u00B7 ");

QFont Bold(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QColor Solid(Rgb colour) { return QColor::fromRgb(QRgb(0xFF000000u | colour)); }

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
    const QStringList parts = line_.split(kSeparator);
    if (parts.size() <= 3) return {line_};
    return {parts.mid(0, 3).join(kSeparator), parts.mid(3).join(kSeparator)};
}

void ResultBanner::Paint(QPainter& p, const QRegion& area) const {
    if (!shown_) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (area.intersects(kDisc)) {
        const QRectF disc = QRectF(kDisc).adjusted(2, 2, -2, -2);
        p.setPen(QPen(kGold, 3));
        p.setBrush(Solid(colour_));
        p.drawEllipse(disc);
        p.setFont(Bold(number_ >= 10 ? 34 : 40));
        p.setPen(Qt::white);
        p.drawText(disc, Qt::AlignCenter, QString::number(number_));
    }

    if (area.intersects(kBand)) {
        const QRectF band = QRectF(kBand).adjusted(1, 1, -1, -1);
        p.setPen(QPen(kGold, 1.5));
        p.setBrush(kBandFill);
        p.drawRoundedRect(band, 8, 8);
        const QStringList lines = BandLines();
        p.setPen(Qt::white);
        if (lines.size() == 1) {
            p.setFont(Bold(22));
            p.drawText(band, Qt::AlignCenter, lines[0]);
        } else {
            const QRectF top(band.left(), band.top() + 2, band.width(), band.height() / 2);
            const QRectF bottom(band.left(), band.center().y(), band.width(), band.height() / 2 - 2);
            p.setFont(Bold(18));
            p.drawText(top, Qt::AlignCenter, lines[0]);
            p.setFont(Bold(15));
            p.setPen(kGold);
            p.drawText(bottom, Qt::AlignCenter, lines[1]);
        }
    }
}

}  // namespace tandora
