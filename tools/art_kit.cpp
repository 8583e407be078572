/*
 * Hands the painters fonts, paths, gradients and blank images as fresh values, and draws or sets
 * hints on a painter they pass in. Nothing is kept between calls. Ring sectors are built from
 * points that Polar gives, so both share one angle convention. Centred text is measured in the
 * painter's current font, so that font must be set first.
 */
#include "tools/art_kit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace tandora::art {

QFont Font(const char* family, int pixelSize, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setKerning(true);
    return font;
}


// Picture y grows downward, hence the minus before the cosine: 0 degrees gives (x, y - radius) and
// 90 degrees gives (x + radius, y).
QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QPainterPath AnnularSector(QPointF centre, double inner, double outer, double fromDegrees, double toDegrees) {
    // Enough points that the arcs stay round at the largest icon size.
    const int steps = std::max(4, static_cast<int>(std::ceil((toDegrees - fromDegrees) / 1.5)));
    // The outer arc runs forward and the inner one back, so the outline never crosses itself. A 20
    // degree sector gets ceil(20 / 1.5) = 14 steps.
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        const double a = fromDegrees + (toDegrees - fromDegrees) * i / steps;
        const QPointF p = Polar(centre, outer, a);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    for (int i = steps; i >= 0; --i)
        path.lineTo(Polar(centre, inner, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    path.closeSubpath();
    return path;
}

QPainterPath Annulus(QPointF centre, double inner, double outer) {
    QPainterPath path;
    path.addEllipse(centre, outer, outer);
    path.addEllipse(centre, inner, inner);
    // Odd-even filling leaves the inner disc empty, since it lies inside both ellipses.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QLinearGradient GoldGradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(0xFF, 0xF0, 0xB0));
    g.setColorAt(0.35, QColor(0xE2, 0xB8, 0x4E));
    g.setColorAt(0.65, QColor(0xA8, 0x78, 0x22));
    g.setColorAt(1.0, QColor(0xE8, 0xC8, 0x6A));
    return g;
}

void DrawCentredText(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                     const QColor& shadow, QPointF shadowOffset) {
    const QFontMetricsF metrics(painter.font());
    const QRectF ink = metrics.tightBoundingRect(text);
    // The ink box is measured from the baseline's start, so subtracting its centre gives the
    // baseline point to draw from.
    const QPointF origin = centre - ink.center();
    if (shadow.alpha() > 0) {
        painter.setPen(shadow);
        painter.drawText(origin + shadowOffset, text);
    }
    painter.setPen(colour);
    painter.drawText(origin, text);
}

QImage Canvas(int size, QColor ground) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

}  // namespace tandora::art
