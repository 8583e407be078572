#include "ui/overlays/result_banner.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"

#include <QFont>
#include <QPainter>

namespace tandora {

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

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
        p.setPen(Qt::white);
        if (lines.size() == 1) {
            p.setFont(ArialPixels(22, true));
            p.drawText(band, Qt::AlignCenter, lines[0]);
        } else {
            const QRectF top(band.left(), band.top() + 2, band.width(), band.height() / 2);
            const QRectF bottom(band.left(), band.center().y(), band.width(), band.height() / 2 - 2);
            p.setFont(ArialPixels(18, true));
            p.drawText(top, Qt::AlignCenter, lines[0]);
            p.setFont(ArialPixels(15, true));
            p.setPen(palette::kGold);
            p.drawText(bottom, Qt::AlignCenter, lines[1]);
        }
    }
}

}  // namespace tandora
