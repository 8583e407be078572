#include "tools/sprite_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstring>

#include "model/bet_layout.h"

namespace tandora::art {
namespace {

struct ChipLook {
    QColor body;   // the chip's colour
    QColor marks;  // the dashes round the edge
    QColor face;   // the inlay that carries the value
    QColor value;  // the printed value
};

// One colour a denomination, far apart in hue or lightness.
const std::array<ChipLook, 10> kChipLooks = {{
    {},
    {QColor(0xEC, 0xEC, 0xE8), QColor(0x2C, 0x5E, 0xC8), QColor(0xFF, 0xFF, 0xFF), QColor(0x14, 0x14, 0x14)},  // 1
    {QColor(0xF8, 0xD8, 0x20), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFA, 0xE0), QColor(0x5A, 0x44, 0x00)},  // 2
    {QColor(0xD0, 0x1E, 0x26), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF4, 0xF0), QColor(0x9A, 0x0C, 0x14)},  // 5
    {QColor(0x1E, 0x58, 0xD4), QColor(0xFF, 0xFF, 0xFF), QColor(0xF0, 0xF6, 0xFF), QColor(0x0C, 0x30, 0x90)},  // 10
    {QColor(0x3C, 0xB0, 0x3C), QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0xFF, 0xF0), QColor(0x12, 0x5C, 0x12)},  // 20
    {QColor(0xF5, 0x84, 0x10), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF6, 0xEA), QColor(0x8A, 0x3C, 0x00)},  // 50
    {QColor(0x1A, 0x1A, 0x1C), QColor(0xE6, 0xC2, 0x5A), QColor(0xF6, 0xF6, 0xF6), QColor(0x10, 0x10, 0x10)},  // 100
    {QColor(0x7E, 0x3C, 0xC0), QColor(0xFF, 0xFF, 0xFF), QColor(0xF8, 0xF0, 0xFF), QColor(0x48, 0x14, 0x80)},  // 200
    {QColor(0xE8, 0x3C, 0x9E), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF0, 0xF8), QColor(0x8A, 0x10, 0x58)},  // 500
}};

constexpr double kChipRadius = 9.6;
constexpr double kInlayRadius = 6.8;
constexpr double kBallRadius = 6.0;

// The values are set in pixel glyphs, one set for each count of digits, so
// every stroke lands on whole pixels: a scaled font smudged the three-digit
// values into grey at this size. '#' is ink.
struct GlyphSet {
    int width, height;  // a glyph is as wide as its rows; width is the widest
    std::array<std::array<const char*, 8>, 10> rows;  // by digit; only 0, 1, 2 and 5 are needed
};

// Single digits: two-pixel strokes, 5 x 8.
const GlyphSet kLargeDigits = {5, 8, {{
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},  // 0
    {"..##.", ".###.", "####.", "..##.", "..##.", "..##.", "..##.", "..##."},  // 1
    {".###.", "##.##", "...##", "..##.", ".##..", "##...", "##...", "#####"},  // 2
    {}, {},
    {"#####", "##...", "##...", "####.", "...##", "...##", "##.##", ".###."},  // 5
}}};
// Two digits: 4 x 7.
const GlyphSet kMediumDigits = {4, 7, {{
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},  // 0
    {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", "..#."},  // 1
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},  // 2
    {}, {},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},  // 5
}}};
// Three digits: 3 x 6.
const GlyphSet kSmallDigits = {3, 6, {{
    {"###", "#.#", "#.#", "#.#", "#.#", "###"},  // 0
    {".#", "##", ".#", ".#", ".#", ".#"},  // 1, narrow so that 100 has room
    {"##.", "..#", "..#", ".#.", "#..", "###"},  // 2
    {}, {},
    {"###", "#..", "##.", "..#", "..#", "##."},  // 5
}}};

// The value, centred on the inlay, one pixel of space between digits. At a
// scale k every pixel of a glyph is a k x k block, where the 1x pixel lies.
void DrawValue(QImage& picture, int value, const QColor& colour, int scale) {
    const QString text = QString::number(value);
    const GlyphSet& glyphs = text.size() == 1 ? kLargeDigits : text.size() == 2 ? kMediumDigits : kSmallDigits;
    auto rowsOf = [&](QChar digit) -> const auto& { return glyphs.rows[static_cast<std::size_t>(digit.digitValue())]; };
    int width = -1;
    for (QChar digit : text) width += static_cast<int>(std::strlen(rowsOf(digit)[0])) + 1;
    int x0 = (picture.width() / scale - width) / 2;
    const int top = (picture.height() / scale - glyphs.height) / 2;
    for (QChar digit : text) {
        const auto& rows = rowsOf(digit);
        const int glyphWidth = static_cast<int>(std::strlen(rows[0]));
        for (int y = 0; y < glyphs.height; ++y)
            for (int x = 0; x < glyphWidth; ++x)
                if (rows[static_cast<std::size_t>(y)][x] == '#')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            picture.setPixelColor((x0 + x) * scale + dx, (top + y) * scale + dy, colour);
        x0 += glyphWidth + 1;
    }
}

}  // namespace

Sprite PaintBall(int scale) {
    const QPointF c(kBallSize / 2.0, kBallSize / 2.0);
    Sprite ball{Canvas(kBallSize * scale, Qt::black), Canvas(kBallSize * scale, Qt::black)};

    // Polished ivory lit from the top left, with a bright highlight.
    QPainter p(&ball.picture);
    Smooth(p);
    p.scale(scale, scale);
    QRadialGradient body(c + QPointF(-2.2, -2.6), 8.2);
    body.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    body.setColorAt(0.35, QColor(0xF2, 0xF2, 0xF0));
    body.setColorAt(0.75, QColor(0xB8, 0xB8, 0xBC));
    body.setColorAt(1.0, QColor(0x70, 0x70, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, kBallRadius + 0.5, kBallRadius + 0.5);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-2.0, -2.4), 1.5, 1.2);
    p.end();

    // The mask: the ball, and a soft shadow down and to the right of it
    // (black in the picture, half transparent in the mask).
    QPainter m(&ball.mask);
    Smooth(m);
    m.scale(scale, scale);
    QRadialGradient shadow(c + QPointF(0.9, 1.4), 7.4);
    shadow.setColorAt(0.0, QColor(150, 150, 150));
    shadow.setColorAt(0.7, QColor(90, 90, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0));
    m.setPen(Qt::NoPen);
    m.setBrush(shadow);
    m.drawEllipse(c + QPointF(0.9, 1.4), 7.4, 7.4);
    m.setBrush(Qt::white);
    m.drawEllipse(c, kBallRadius, kBallRadius);
    m.end();
    return ball;
}

Sprite PaintChip(int k, int scale) {
    const ChipLook& look = kChipLooks[static_cast<std::size_t>(k)];
    const QPointF c(kChipSize / 2.0, kChipSize / 2.0);
    // Beyond the disc the picture holds the rim's colour, so that the soft
    // edge of the mask blends into the rim and not into black.
    const QColor rim = look.body.darker(170);
    Sprite chip{Canvas(kChipSize * scale, rim), Canvas(kChipSize * scale, Qt::black)};

    QPainter p(&chip.picture);
    Smooth(p);
    p.scale(scale, scale);
    QRadialGradient body(c + QPointF(-3, -3.5), 14);
    body.setColorAt(0.0, look.body.lighter(118));
    body.setColorAt(1.0, look.body.darker(118));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, kChipRadius, kChipRadius);
    for (int mark = 0; mark < 6; ++mark) {
        const double a = 60.0 * mark;
        p.fillPath(AnnularSector(c, kInlayRadius + 0.4, kChipRadius - 0.2, a - 10, a + 10), look.marks);
    }
    p.setBrush(Qt::NoBrush);
    // A chip as dark as a black number box gets an edge of its marks' colour,
    // so that it stands out when it lies on one.
    const QColor edge = look.body.lightness() < 60 ? look.marks.darker(120) : rim;
    p.setPen(QPen(edge, 0.9));
    p.drawEllipse(c, kChipRadius - 0.45, kChipRadius - 0.45);

    // The inlay with the value.
    p.setPen(QPen(look.body.darker(140), 0.7));
    p.setBrush(look.face);
    p.drawEllipse(c, kInlayRadius, kInlayRadius);
    p.end();
    DrawValue(chip.picture, ChipValues[static_cast<std::size_t>(k)], look.value, scale);

    QPainter m(&chip.mask);
    Smooth(m);
    m.scale(scale, scale);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::white);
    m.drawEllipse(c, kChipRadius, kChipRadius);
    m.end();
    return chip;
}

}  // namespace tandora::art
