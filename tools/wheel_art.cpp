/*
 * Draws the roulette wheel as layers of Qt shapes, back to front, so that later layers cover the
 * edges of earlier ones. PaintWheel runs the layers: shadow, rim, then either the full number
 * ring, pockets and hub, or a coarse band with a plain hub. PaintIcon picks a scale and a level of
 * detail from the picture's size, calls PaintWheel and lays a ball on top. Radii are written in
 * pixels of the table picture and multiplied by the style's scale, while angles are in degrees and
 * need no scaling.
 */
#include "tools/wheel_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "model/wheel.h"
#include "tools/art_kit.h"

namespace tandora::art {
namespace {

// With 37 pockets this is about 9.73 degrees. Pocket i is centred on i times this, so its borders
// lie half a step to either side.
constexpr double kPocketDegrees = 360.0 / kPocketCount;

// Pocket floors: a little darker towards the hub so they read as hollows.
QColor PocketShade(Rgb colour, double depth) {
    QColor base;
    switch (colour) {
        case kRed: base = QColor(0xB8, 0x14, 0x1E); break;
        case kGreen: base = QColor(0x0E, 0x8C, 0x42); break;
        default: base = QColor(0x1C, 0x1C, 0x1E); break;
    }
    // A factor of 100 leaves the colour as it is and larger ones darken it. Depth 0.9 gives 100 +
    // 40 = 140, the 40.5 being cut to 40.
    return base.darker(100 + static_cast<int>(depth * 45));
}

QColor RingShade(Rgb colour) {
    switch (colour) {
        case kRed: return QColor(0xCC, 0x18, 0x22);
        case kGreen: return QColor(0x12, 0x96, 0x48);
        default: return QColor(0x14, 0x14, 0x16);
    }
}

// A short shadow below the wheel; it stays on the felt between the layouts.
void PaintShadow(QPainter& p, QPointF c, double s) {
    // The disc has radius 106.5 and sits 3.5 lower, so it reaches 110 below the centre but only
    // 103 above it, where the rim of 104 hides it.
    const QPointF at = c + QPointF(0, 3.5 * s);
    const double r = (kRimOuter + 2.5) * s;
    QRadialGradient g(at, r);
    g.setColorAt(0.0, QColor(0, 0, 0, 150));
    g.setColorAt(0.95, QColor(0, 0, 0, 120));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// Mahogany rim with turned grain and a gloss from the top left.
void PaintRim(QPainter& p, QPointF c, const WheelStyle& style) {
    const double s = style.scale;
    const QPainterPath rim = Annulus(c, kNumberOuter * s, kRimOuter * s);
    QRadialGradient wood(c, kRimOuter * s);
    // Gradient positions are measured from the wheel's centre, so the rim, from 94 to 104, only
    // uses positions 0.904 to 1. The ratio has to stay below 0.94 for the lightest tone to remain
    // innermost.
    wood.setColorAt(kNumberOuter / kRimOuter, QColor(0x9A, 0x55, 0x22));
    wood.setColorAt(0.94, QColor(0x7A, 0x3C, 0x14));
    wood.setColorAt(1.0, QColor(0x4A, 0x22, 0x0A));
    p.setPen(Qt::NoPen);
    p.fillPath(rim, wood);

    if (style.detail) {
        // The fixed seed repeats the same grain for each picture. Every pass takes two values,
        // radius then tone, so an extra draw in the loop would change the rings after it.
        Rng rng(0x5EED0001u);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 26; ++i) {
            const double r = (kNumberOuter + 0.5 + rng.Unit() * (kRimOuter - kNumberOuter - 1)) * s;
            const int tone = static_cast<int>(rng.Unit() * 2);
            p.setPen(QPen(tone ? QColor(0x3A, 0x18, 0x06, 70) : QColor(0xD0, 0x8A, 0x48, 45), 0.5 * s));
            p.drawEllipse(c, r, r);
        }
    }

    // The gradient runs between corners of the square around the wheel, so the round rim only
    // reaches positions of about 0.15 to 0.85. The highlight therefore peaks near alpha 74, not
    // 110.
    QLinearGradient gloss(c + QPointF(-kRimOuter * s, -kRimOuter * s), c + QPointF(kRimOuter * s, kRimOuter * s));
    gloss.setColorAt(0.0, QColor(255, 240, 220, 110));
    gloss.setColorAt(0.45, QColor(255, 240, 220, 0));
    gloss.setColorAt(0.6, QColor(0, 0, 0, 0));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillPath(rim, gloss);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2A, 0x12, 0x04), 1.0 * s));
    p.drawEllipse(c, (kRimOuter - 0.5) * s, (kRimOuter - 0.5) * s);
    // PaintNumberRing later fills up to this radius and covers the inner half of the line, so
    // about 0.9 of its 1.8 stays visible.
    p.setPen(QPen(QBrush(GoldGradient(c + QPointF(-kRimOuter * s, -kRimOuter * s), c + QPointF(kRimOuter * s, kRimOuter * s))),
                  1.8 * s));
    p.drawEllipse(c, kNumberOuter * s, kNumberOuter * s);
}

// The coloured ring with the pocket numbers, upright towards the rim.
void PaintNumberRing(QPainter& p, QPointF c, const WheelStyle& style) {
    const double s = style.scale;
    p.setPen(Qt::NoPen);
    // A dark base goes under the sectors, because the antialiased edges of two neighbours do not
    // quite cover the seam and the background would show through as hairlines.
    p.fillPath(Annulus(c, kPocketOuter * s, kNumberOuter * s), QColor(0x10, 0x10, 0x10));
    for (int i = 0; i < kPocketCount; ++i) {
        const double a = i * kPocketDegrees;
        p.fillPath(AnnularSector(c, kPocketOuter * s, kNumberOuter * s, a - kPocketDegrees / 2, a + kPocketDegrees / 2),
                   RingShade(PocketColour(i)));
    }
    if (style.detail) {
        p.setPen(QPen(QColor(0xE6, 0xC8, 0x70, 200), 0.8 * s));
        for (int i = 0; i < kPocketCount; ++i) {
            const double a = (i + 0.5) * kPocketDegrees;
            p.drawLine(Polar(c, kPocketOuter * s, a), Polar(c, kNumberOuter * s, a));
        }
    }
    if (!style.numbers) return;
    p.setFont(Font(kNarrow, static_cast<int>(std::lround(10 * s)), true));
    const double r = (kPocketOuter + kNumberOuter) / 2 * s;
    for (int i = 0; i < kPocketCount; ++i) {
        // Turning the painter and drawing at the top of the ring puts each number in its sector,
        // foot towards the hub. The i is a position on the wheel, which WheelOrder turns into the
        // printed number; save and restore keep the turns from adding up.
        p.save();
        p.translate(c);
        p.rotate(i * kPocketDegrees);
        DrawCentredText(p, QPointF(0, -r), QString::number(WheelOrder[i]), QColor(0xFF, 0xFB, 0xF0),
                        QColor(0, 0, 0, 120), QPointF(0.4 * s, 0.6 * s));
        p.restore();
    }
}

// The pockets the ball falls into, separated by silver frets.
void PaintPockets(QPainter& p, QPointF c, const WheelStyle& style, double inner) {
    const double s = style.scale;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kPocketCount; ++i) {
        const double a = i * kPocketDegrees;
        QRadialGradient floor(c, kPocketOuter * s);
        const Rgb colour = PocketColour(i);
        // With inner at 58 the stops fall at about 0.71, 0.85 and 1, with darkening factors of
        // 140, 100 and 122, so each floor is brightest halfway out.
        floor.setColorAt(inner / kPocketOuter, PocketShade(colour, 0.9));
        floor.setColorAt((inner + kPocketOuter) / 2 / kPocketOuter, PocketShade(colour, 0.0));
        floor.setColorAt(1.0, PocketShade(colour, 0.5));
        p.fillPath(AnnularSector(c, inner * s, kPocketOuter * s, a - kPocketDegrees / 2, a + kPocketDegrees / 2), floor);
    }
    if (style.detail) {
        for (int i = 0; i < kPocketCount; ++i) {
            const double a = (i + 0.5) * kPocketDegrees;
            const QPointF from = Polar(c, (inner + 1) * s, a), to = Polar(c, (kPocketOuter - 0.5) * s, a);
            // The wide dark line goes first and leaves an edge of 0.6 on each side of the light
            // one.
            p.setPen(QPen(QColor(0x30, 0x30, 0x34), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, to);
            p.setPen(QPen(QColor(0xEE, 0xEE, 0xF2), 1.0 * s, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, to);
        }
    }
    // The gold rings come after the frets because they hide the round line ends, which reach about
    // 57.9 and 82.6 when inner is 58.
    const QLinearGradient gold = GoldGradient(c + QPointF(-kPocketOuter * s, -kPocketOuter * s),
                                              c + QPointF(kPocketOuter * s, kPocketOuter * s));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 1.4 * s));
    p.drawEllipse(c, kPocketOuter * s, kPocketOuter * s);
    p.setPen(QPen(QBrush(gold), 1.8 * s));
    p.drawEllipse(c, inner * s, inner * s);
}

// The turned wooden cone in the middle and the gold turret on it.
void PaintHub(QPainter& p, QPointF c, const WheelStyle& style, double inner) {
    const double s = style.scale;
    QRadialGradient cone(c + QPointF(-8 * s, -8 * s), inner * s * 1.15);
    cone.setColorAt(0.0, QColor(0xD4, 0x9A, 0x5C));
    cone.setColorAt(0.55, QColor(0x96, 0x55, 0x26));
    cone.setColorAt(1.0, QColor(0x4E, 0x26, 0x0C));
    p.setPen(Qt::NoPen);
    p.setBrush(cone);
    p.drawEllipse(c, (inner - 0.8) * s, (inner - 0.8) * s);

    if (style.detail) {
        // Faint segment lines on the cone, as on a turned wheel head.
        p.setPen(QPen(QColor(0x2A, 0x12, 0x04, 60), 0.7 * s));
        for (int k = 0; k < 8; ++k) {
            const double a = 22.5 + 45.0 * k;
            p.drawLine(Polar(c, 14 * s, a), Polar(c, (inner - 2) * s, a));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xF0, 0xC8, 0x90, 50), 0.8 * s));
        p.drawEllipse(c, 40 * s, 40 * s);

        // Turret arms with round knobs.
        for (int k = 0; k < 4; ++k) {
            // Each arm is drawn pointing up and turned to 45, 135, 225 or 315 degrees, halfway
            // between two segment lines. Its inner end at 6 is covered by the cap of 9.5 painted
            // afterwards.
            p.save();
            p.translate(c);
            p.rotate(45.0 + 90.0 * k);
            QPainterPath arm;
            arm.moveTo(-3.0 * s, -6 * s);
            arm.lineTo(3.0 * s, -6 * s);
            arm.lineTo(1.3 * s, -31 * s);
            arm.lineTo(-1.3 * s, -31 * s);
            arm.closeSubpath();
            QLinearGradient g(QPointF(-3 * s, 0), QPointF(3 * s, 0));
            g.setColorAt(0.0, QColor(0x8A, 0x60, 0x18));
            g.setColorAt(0.4, QColor(0xFF, 0xEE, 0xA8));
            g.setColorAt(1.0, QColor(0x9C, 0x6C, 0x1C));
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x08, 160), 0.5 * s));
            p.setBrush(g);
            p.drawPath(arm);
            QRadialGradient knob(QPointF(-1.2 * s, -34.2 * s), 4 * s);
            knob.setColorAt(0.0, QColor(0xFF, 0xF8, 0xD0));
            knob.setColorAt(0.5, QColor(0xD8, 0xA8, 0x40));
            knob.setColorAt(1.0, QColor(0x7A, 0x50, 0x10));
            p.setBrush(knob);
            p.drawEllipse(QPointF(0, -33 * s), 3.4 * s, 3.4 * s);
            p.restore();
        }
    }

    const double cap = style.detail ? 9.5 : 16.0;
    QRadialGradient g(c + QPointF(-3 * s, -3.5 * s), cap * 1.3 * s);
    g.setColorAt(0.0, QColor(0xFF, 0xF6, 0xC8));
    g.setColorAt(0.45, QColor(0xE0, 0xB0, 0x48));
    g.setColorAt(1.0, QColor(0x6E, 0x4A, 0x10));
    p.setPen(QPen(QColor(0x4A, 0x30, 0x06, 180), 0.6 * s));
    p.setBrush(g);
    p.drawEllipse(c, cap * s, cap * s);
    if (style.detail) {
        p.setBrush(QColor(0xFF, 0xF4, 0xC0, 140));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(-1.2 * s, -1.4 * s), 3.2 * s, 3.2 * s);
    }
}

}  // namespace

void PaintWheel(QPainter& painter, QPointF centre, const WheelStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (style.shadow) PaintShadow(painter, centre, style.scale);
    PaintRim(painter, centre, style);
    if (style.numbers || style.detail) {
        PaintNumberRing(painter, centre, style);
        PaintPockets(painter, centre, style, kPocketInner);
        PaintHub(painter, centre, style, kPocketInner);
    } else {
        // Tiny sizes: 37 pockets would blur into brown, so a broad band of
        // fewer, bolder pockets stands for them, the zero on top.
        constexpr int kBoldPockets = 16;
        constexpr double kBoldDegrees = 360.0 / kBoldPockets;
        const double s = style.scale;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < kBoldPockets; ++i) {
            const Rgb colour = i == 0 ? kGreen : (i % 2 ? kBlack : kRed);
            // The 46 has to match the inner radius handed to PaintHub below, or the cone and the
            // band would overlap or leave a wide gap.
            painter.fillPath(AnnularSector(centre, 46 * s, kNumberOuter * s, (i - 0.5) * kBoldDegrees,
                                           (i + 0.5) * kBoldDegrees),
                             RingShade(colour));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(GoldGradient(centre + QPointF(-kRimOuter * s, -kRimOuter * s),
                                                centre + QPointF(kRimOuter * s, kRimOuter * s))),
                            4.0 * s));
        painter.drawEllipse(centre, kNumberOuter * s, kNumberOuter * s);
        PaintHub(painter, centre, style, 46.0);
    }
    painter.restore();
}

QImage PaintIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this fill the corners around the wheel would
    // show garbage.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The rim's diameter of 208 plus a margin of 1 on each side makes 210, so a 64 pixel icon gets
    // a scale of about 0.305.
    const double s = size / (2.0 * kRimOuter + 2.0);
    const QPointF c(size / 2.0, size / 2.0);
    WheelStyle style;
    style.scale = s;
    style.numbers = size >= 128;
    style.detail = size >= 64;
    style.shadow = false;
    PaintWheel(p, c, style);

    // The ball resting in a pocket makes the picture a roulette wheel at a glance.
    const double pocketRadius = style.detail ? kBallPathRadius : 68.0;
    // Both angles are centres of pockets: about 29.2 degrees is position 3 of the full wheel, and
    // 45 degrees is bold pocket 2, a red one.
    const QPointF ball = Polar(c, pocketRadius * s, style.detail ? 3 * 360.0 / kPocketCount : 45.0);
    // The floor of 2.4 pixels takes over below a size of 72; at 16 pixels the scaled radius would
    // be about 0.5.
    const double r = std::max(2.4, 7.0 * s);
    QRadialGradient g(ball + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.5, QColor(0xE8, 0xE8, 0xEC));
    g.setColorAt(1.0, QColor(0x80, 0x80, 0x88));
    p.setPen(QPen(QColor(0, 0, 0, 120), std::max(0.5, 0.8 * s)));
    p.setBrush(g);
    p.drawEllipse(ball, r, r);
    p.end();
    return icon;
}

}  // namespace tandora::art
