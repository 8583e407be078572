/*
 * Paints the whole table in coordinates of the 1x picture, which the painter's scale enlarges so
 * that shapes come out at full resolution. The felt is written first, pixel by pixel; the two
 * layouts, title, tray, player marks and wheel then go over it through one shared painter. Tiles
 * and labels take their places from the model's grid and its list of bets, while the lines use the
 * printed measures, so the two have to agree. Most helpers leave pen, brush or font changed, so
 * each sets what it needs before drawing.
 */
#include "tools/table_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "model/bet_catalog.h"
#include "model/spot_coverage.h"
#include "model/table_geometry.h"
#include "model/wheel.h"
#include "tools/art_kit.h"
#include "tools/wheel_art.h"

namespace tandora::art {
namespace {

const QColor kLineGold(0xDE, 0xC2, 0x78);
const QColor kPrintGold(0xEE, 0xD6, 0x92);
const QColor kInk(0xFF, 0xF8, 0xE8);

// Boxes of a layout, in layout coordinates (player 1; player 2 is shifted):
// the model's printed layout, which the aim reads too.
constexpr double kOutsideLeft = kPrintedOutsideLeft, kDozenLeft = kPrintedDozenLeft;
constexpr double kBlockLeft = kPrintedBlockLeft, kBlockRight = kPrintedBlockRight;
constexpr double kBlockTop = kPrintedBlockTop, kBlockBottom = kPrintedBlockBottom;
constexpr double kColumnBottom = kPrintedColumnBottom, kZeroTop = kPrintedZeroTop;
constexpr double kNumberBox = kPrintedNumberBox, kEvenMoneyBox = kPrintedEvenMoneyBox, kDozenBox = kPrintedDozenBox;

// Where a spot's cell lies on the picture, by the grid.
QPointF CellCentre(int player, int spot) {
    // PaintLayout passes a bet's number in the catalogue as the spot, so its labels rely on bets
    // and spots being numbered alike.
    const RectF r = SpotRect(player, spot);
    return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0};
}

QRectF BoxOf(int player, int number) {
    const RectF r = NumberBox(player, number);
    // Built from two corners, because the QRectF constructor with four numbers takes a width and a
    // height, not right and bottom.
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

Rgb NumberColour(int number) {
    // The colour is looked up through the number's pocket, so table and wheel cannot disagree. A
    // number that is in no pocket comes out green.
    for (int i = 0; i < kPocketCount; ++i)
        if (WheelOrder[i] == number) return PocketColour(i);
    return kGreen;
}

// Casino green, lighter under the lamp, with a fine fixed-seed nap. The
// grain is one a pixel of the picture at any scale; the weave keeps its
// period in pixels of the 1x picture, its threads `scale` pixels wide.
void PaintFelt(QImage& image, int scale) {
    {
        // The painter has a block of its own so that it has ended before the loop below writes to
        // the pixels directly.
        QPainter p(&image);
        p.scale(scale, scale);
        // Past the radius of 470 the gradient holds its last colour, so the far corners stay dark
        // green.
        QRadialGradient lamp(QPointF(320, 280), 470);
        lamp.setColorAt(0.0, QColor(0x17, 0x7D, 0x3F));
        lamp.setColorAt(0.55, QColor(0x10, 0x66, 0x33));
        lamp.setColorAt(1.0, QColor(0x06, 0x36, 0x1A));
        p.fillRect(QRect(0, 0, kTableWidth, kTableHeight), lamp);
    }
    // One number is drawn for each pixel, row by row, so changing the loops' order or drawing an
    // extra number changes the whole grain.
    Rng rng(0x7AB1E5EDu);
    // The lowest x - y is 1 - turn, so the sum is at least 1. Below zero, integer division would
    // round towards zero and make one thread too wide.
    const int turn = kTableHeight * scale;  // keeps x - y + turn above zero
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores each pixel as one 32-bit value, which is what lets a scan line be
        // read as QRgb.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fine grain plus a faint diagonal weave.
            const int grain = static_cast<int>(rng.Next() % 7) - 3;
            // Dividing by the scale before taking the remainder widens the threads: at scale 2, x
            // + y = 8 and 9 both give 4, so the light thread is two pixels wide. Where a light and
            // a dark thread cross, the light one wins.
            const int weave = ((x + y) / scale % 4 == 0) ? 1 : ((x - y + turn) / scale % 4 == 0 ? -1 : 0);
            // The grain runs from -3 to 3 and the weave adds at most 1 either way, so a channel
            // moves by no more than 4. All three move together, which changes the lightness and
            // hardly the hue.
            const int d = grain + weave;
            row[x] = qRgb(std::clamp(qRed(row[x]) + d, 0, 255), std::clamp(qGreen(row[x]) + d, 0, 255),
                          std::clamp(qBlue(row[x]) + d, 0, 255));
        }
    }
}

// Each tile is lighter at the top than at the bottom, as if lit from above. Black takes the
// default branch.
QLinearGradient TileGradient(Rgb colour, const QRectF& box) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    switch (colour) {
        case kRed:
            g.setColorAt(0, QColor(0xCE, 0x26, 0x2E));
            g.setColorAt(1, QColor(0x9C, 0x12, 0x1A));
            break;
        case kGreen:
            g.setColorAt(0, QColor(0x16, 0xA0, 0x52));
            g.setColorAt(1, QColor(0x0A, 0x74, 0x38));
            break;
        default:
            g.setColorAt(0, QColor(0x32, 0x32, 0x36));
            g.setColorAt(1, QColor(0x10, 0x10, 0x12));
            break;
    }
    return g;
}

// A coloured, slightly bevelled tile inside a printed box.
void PaintTile(QPainter& p, const QRectF& box, Rgb colour, double inset, double radius) {
    // The inset leaves a strip of felt between the tile and the printed lines; with an inset of 4,
    // a tile is 8 pixels narrower and lower than its box.
    const QRectF tile = box.adjusted(inset, inset, -inset, -inset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow goes down first, so that the tile hides all of it but a thin edge at the right
    // and bottom.
    p.drawRoundedRect(tile.translated(0.6, 1.0), radius, radius);
    p.setBrush(TileGradient(colour, tile));
    p.drawRoundedRect(tile, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
    // A pen 1 pixel wide reaches half a pixel to each side of its path. Moving the path in by 0.5,
    // and cutting the radius to match, keeps the bevel inside the tile.
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

// The origin moves to the centre before the turn, so the text is centred on (0, 0) and reads from
// bottom to top. Save and restore undo the turn and also bring back the caller's font, pen and
// brush.
void DrawRotatedLabel(QPainter& p, QPointF centre, const QString& text, const QFont& font, const QColor& colour) {
    p.save();
    p.translate(centre);
    p.rotate(-90);
    p.setFont(font);
    DrawCentredText(p, QPointF(0, 0), text, colour, QColor(0, 0, 0, 110));
    p.restore();
}

// The diamond is 24 pixels wide and 52 high around its centre. A colour other than red is painted
// black.
void PaintDiamond(QPainter& p, QPointF c, Rgb colour) {
    QPainterPath d;
    d.moveTo(c + QPointF(0, -26));
    d.lineTo(c + QPointF(12, 0));
    d.lineTo(c + QPointF(0, 26));
    d.lineTo(c + QPointF(-12, 0));
    d.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(d.translated(0.8, 1.2));
    QLinearGradient g(c + QPointF(-12, -26), c + QPointF(12, 26));
    if (colour == kRed) {
        g.setColorAt(0, QColor(0xE0, 0x30, 0x36));
        g.setColorAt(1, QColor(0x98, 0x10, 0x18));
    } else {
        g.setColorAt(0, QColor(0x3A, 0x3A, 0x40));
        g.setColorAt(1, QColor(0x08, 0x08, 0x0A));
    }
    p.setBrush(g);
    p.setPen(QPen(kLineGold, 1.4));
    p.drawPath(d);
}

// One printed line, 2 pixels wide, centred on the given coordinate.
void VerticalLine(QPainter& p, double x, double top, double bottom) {
    // The line runs 1 pixel past both ends, half the width of a crossing line, so that corners
    // close without a notch. From 100 to 200 it covers 99 to 201.
    p.fillRect(QRectF(x - 1, top - 1, 2, bottom - top + 2), kLineGold);
}
void HorizontalLine(QPainter& p, double y, double left, double right) {
    p.fillRect(QRectF(left - 1, y - 1, right - left + 2, 2), kLineGold);
}

// The words printed in an even-money box: a wide label and a small one,
// or a diamond of the colour for red and black.
struct EvenMoneyPrint {
    BetKind kind;
    // Null for the kinds that are shown as a diamond.
    const char* label;
    // Null when the label stands alone in the middle of the box.
    const char* note;
};
constexpr std::array<EvenMoneyPrint, 6> kEvenMoneyPrints = {{{BetKind::Low, "1-18", "LOW"},
                                                             {BetKind::High, "19-36", "HIGH"},
                                                             {BetKind::Even, "EVEN", nullptr},
                                                             {BetKind::Odd, "ODD", nullptr},
                                                             {BetKind::Red, nullptr, nullptr},
                                                             {BetKind::Black, nullptr, nullptr}}};

// Null means that the kind is not an even-money bet, and PaintLayout uses just that as its test.
// The pointer leads into the constant table, so it stays valid.
const EvenMoneyPrint* EvenMoneyPrintOf(BetKind kind) {
    for (const EvenMoneyPrint& print : kEvenMoneyPrints)
        if (print.kind == kind) return &print;
    return nullptr;
}

// The number of a straight-up bet.
int NumberOf(const Bet& bet) {
    // The first number covered is returned, which identifies the bet only if it covers a single
    // one. The result is -1 if none is covered.
    for (int n = 0; n <= 36; ++n)
        if (bet.Covers(n)) return n;
    return -1;
}

// Tiles and labels find their place from the player's number, and only the printed lines need the
// shift ox. The passes share the painter, so each sets its own font unless DrawRotatedLabel does
// it.
void PaintLayout(QPainter& p, int player) {
    const double ox = LayoutOriginX(player);
    const BetCatalog& bets = StandardBets();
    // The bets of a layout, each print in the order of the bets' numbers.
    const auto eachBet = [&](auto&& wanted, auto&& print) {
        // Bets count from 1 up to and including Count(), and the number is handed on because it is
        // also the spot that gives the print its place.
        for (int bet = 1; bet <= bets.Count(); ++bet)
            if (wanted(bets[bet])) print(bet, bets[bet]);
    };

    // Zero spans the top of the number block.
    eachBet([](const Bet& bet) { return bet.kind == BetKind::Straight && bet.Covers(0); },
            [&](int bet, const Bet&) {
                const QPointF c = CellCentre(player, bet);
                // The tile fills the printed box, while the figure is centred on the betting cell,
                // which is looked up separately.
                const QRectF box = BoxOf(player, 0);
                PaintTile(p, box, NumberColour(0), 4, 9);
                p.setFont(Font(kSans, 19, true));
                DrawCentredText(p, c, QStringLiteral("0"), kInk, QColor(0, 0, 0, 140));
            });

    // Each number box is centred on its straight-up cell.
    p.setFont(Font(kSans, 16, true));
    eachBet([](const Bet& bet) { return bet.kind == BetKind::Straight && !bet.Covers(0); },
            [&](int bet, const Bet& straight) {
                // The bet only knows what it covers, so its number has to be searched for before
                // the box and colour can be found.
                const int n = NumberOf(straight);
                const QPointF c = CellCentre(player, bet);
                const QRectF box = BoxOf(player, n);
                PaintTile(p, box, NumberColour(n), 4, 5);
                DrawCentredText(p, c, QString::number(n), kInk, QColor(0, 0, 0, 150));
            });

    // Even-money boxes: a wide label and a small one, turned to run along the box.
    const QFont big = Font(kSans, 14, true);
    const QFont small = Font(kSans, 9, true);
    eachBet([](const Bet& bet) { return EvenMoneyPrintOf(bet.kind) != nullptr; },
            [&](int bet, const Bet& evenMoney) {
                const EvenMoneyPrint& box = *EvenMoneyPrintOf(evenMoney.kind);
                const QPointF c = CellCentre(player, bet);
                // The diamond kinds are caught first. They have neither label nor note, so the
                // last branch would print nothing for them.
                if (box.kind == BetKind::Red || box.kind == BetKind::Black) {
                    PaintDiamond(p, c, box.kind == BetKind::Red ? kRed : kBlack);
                } else if (box.note) {
                    // Turned text has its lower side to the right, so the note at +10 reads as a
                    // second line under the label at -4.
                    DrawRotatedLabel(p, c + QPointF(-4, 0), QString::fromLatin1(box.label), big, kPrintGold);
                    DrawRotatedLabel(p, c + QPointF(10, 0), QString::fromLatin1(box.note), small, kPrintGold);
                } else {
                    DrawRotatedLabel(p, c, QString::fromLatin1(box.label), big, kPrintGold);
                }
            });

    // The blank at index 0 lets the ordinal serve as the index: ordinal 1 prints "1st 12".
    const std::array<const char*, 4> dozens = {"", "1st 12", "2nd 12", "3rd 12"};
    const QFont dozenFont = Font(kSans, 15, true);
    eachBet([](const Bet& bet) { return bet.kind == BetKind::Dozen; },
            [&](int bet, const Bet& dozen) {
                DrawRotatedLabel(p, CellCentre(player, bet), QString::fromLatin1(dozens[std::size_t(dozen.ordinal)]),
                                 dozenFont, kPrintGold);
            });

    p.setFont(Font(kSans, 11, true));
    eachBet([](const Bet& bet) { return bet.kind == BetKind::Column; },
            [&](int bet, const Bet&) {
                DrawCentredText(p, CellCentre(player, bet), QStringLiteral("2 to 1"), kPrintGold, QColor(0, 0, 0, 110));
            });

    // The printed lines, last, so that they run crisp over the tiles' edges.
    for (double x : {kBlockLeft, kBlockLeft + kNumberBox, kBlockLeft + 2 * kNumberBox, kBlockRight})
        VerticalLine(p, ox + x, x == kBlockLeft || x == kBlockRight ? kZeroTop : kBlockTop, kColumnBottom);
    // The outside boxes stand only beside the number rows, so these two lines stop at the block's
    // top and bottom and do not run on to the zero or the column boxes.
    VerticalLine(p, ox + kOutsideLeft, kBlockTop, kBlockBottom);
    VerticalLine(p, ox + kDozenLeft, kBlockTop, kBlockBottom);
    HorizontalLine(p, kZeroTop, ox + kBlockLeft, ox + kBlockRight);
    // The ends are found by exact comparison, so the steps of kNumberBox must add up to
    // kBlockBottom without rounding. The first and last lines also close the outside boxes; those
    // between stay within the number block.
    for (double y = kBlockTop; y <= kBlockBottom; y += kNumberBox)
        HorizontalLine(p, y, ox + (y == kBlockTop || y == kBlockBottom ? kOutsideLeft : kBlockLeft), ox + kBlockRight);
    HorizontalLine(p, kColumnBottom, ox + kBlockLeft, ox + kBlockRight);
    // Starts one box down and stops short of the bottom, because the block's own top and bottom
    // lines already cover that width.
    for (double y = kBlockTop + kEvenMoneyBox; y < kBlockBottom; y += kEvenMoneyBox)
        HorizontalLine(p, y, ox + kOutsideLeft, ox + kDozenLeft);
    for (double y = kBlockTop + kDozenBox; y < kBlockBottom; y += kDozenBox)
        HorizontalLine(p, y, ox + kDozenLeft, ox + kBlockLeft);
}

// The height of the values' letters on the tray, in picture pixels.
constexpr int kTrayValuePixels = 14;

// A wooden tray with a gold-rimmed well under each of the nine chip selectors,
// and each chip's value engraved under its well: the chips' own figures are
// too small to read on a small screen.
void PaintTray(QPainter& p) {
    // Deeper than wide, so that the last row's values stay on the velvet.
    const QRectF outer(257, 287, 126, 140);
    // The tray's box runs from 257 to 383, so its middle lies at x = 320, the same as the title's.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(outer.translated(2, 3.5), 12, 12);
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0, QColor(0x9A, 0x58, 0x28));
    wood.setColorAt(0.5, QColor(0x6E, 0x38, 0x14));
    wood.setColorAt(1, QColor(0x44, 0x20, 0x08));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldGradient(outer.topLeft(), outer.bottomRight())), 1.4));
    // The rim is 1.4 wide, so its path moves in by half of that, 0.7, and the radius drops from 12
    // to 11.3. The stroke then ends flush with the wood.
    p.drawRoundedRect(outer.adjusted(0.7, 0.7, -0.7, -0.7), 11.3, 11.3);

    const QRectF inner = outer.adjusted(6, 6, -6, -6);
    QLinearGradient velvet(inner.topLeft(), inner.bottomLeft());
    velvet.setColorAt(0, QColor(0x2A, 0x08, 0x0C));
    velvet.setColorAt(1, QColor(0x4A, 0x10, 0x16));
    p.setPen(QPen(QColor(0x20, 0x0C, 0x04), 1.0));
    p.setBrush(velvet);
    p.drawRoundedRect(inner, 7, 7);

    for (int k = 1; k <= kChipCount; ++k) {
        const RectF chip = TrayChipRect(k);
        const QPointF centre((chip.left + chip.right) / 2, (chip.top + chip.bottom) / 2);
        // The gradient's centre lies 3 pixels above the well's. The upper edge is then 9.5 from it
        // and stays dark, while the lower edge is 15.5 away, past the radius of 13, and takes the
        // lightest colour, which makes the well look hollow.
        QRadialGradient well(centre + QPointF(0, -3), 13);
        well.setColorAt(0.0, QColor(0x12, 0x02, 0x04));
        well.setColorAt(0.8, QColor(0x1E, 0x04, 0x08));
        well.setColorAt(1.0, QColor(0x5A, 0x18, 0x1E));
        p.setPen(QPen(QBrush(GoldGradient(centre + QPointF(-12, -12), centre + QPointF(12, 12))), 1.3));
        p.setBrush(well);
        p.drawEllipse(centre, 12.5, 12.5);
    }
    // The values come in a second pass, so that no well painted later can cover the value above
    // it.
    p.setFont(Font(kSans, kTrayValuePixels, true));
    for (int k = 1; k <= kChipCount; ++k) {
        // Half of kChipSize is 10, which takes the chip's bottom edge back to the well's centre
        // before half a pitch is added. This counts on the rectangle being kChipSize high.
        const RectF chip = TrayChipRect(k);
        // Halfway between this well and the one below.
        const QPointF centre((chip.left + chip.right) / 2, chip.bottom + kTrayPitch / 2.0 - kChipSize / 2.0);
        DrawCentredText(p, centre, QString::number(ChipValues[static_cast<std::size_t>(k)]), QColor(0xF4, 0xDE, 0x9A),
                        QColor(0, 0, 0, 200));
    }
}

void PaintTitle(QPainter& p) {
    p.setFont(Font(kSerif, 28, true, true));
    const QPointF c(320, 264);
    // This first copy is only the shadow, so it must come before the gold letters.
    DrawCentredText(p, c + QPointF(1.2, 1.8), QStringLiteral("Tandora"), QColor(0, 0, 0, 130));
    p.save();
    const QFontMetricsF m(p.font());
    // Measured in the same way as in DrawCentredText, so the letters sit exactly 1.2 left of and
    // 1.8 above their shadow.
    const QRectF ink = m.tightBoundingRect(QStringLiteral("Tandora"));
    QPainterPath path;
    // The letters become a path so that they can carry both a gradient filling and a dark outline,
    // which drawText with its single pen does not give.
    path.addText(c - ink.center(), p.font(), QStringLiteral("Tandora"));
    p.setPen(QPen(QColor(0x4A, 0x30, 0x08), 0.8));
    p.setBrush(GoldGradient(c + QPointF(0, -14), c + QPointF(0, 10)));
    p.drawPath(path);
    p.restore();

    // Small ornaments either side of the name.
    p.setPen(QPen(kLineGold, 1.2));
    // The two lines mirror each other about x = 320, each running from 58 to 88 pixels away from
    // it. The diamonds below are centred 92 away.
    p.drawLine(QPointF(232, 266), QPointF(262, 266));
    p.drawLine(QPointF(378, 266), QPointF(408, 266));
    p.setBrush(kLineGold);
    p.setPen(Qt::NoPen);
    for (double x : {228.0, 412.0}) {
        QPainterPath d;
        d.moveTo(x, 262.5);
        d.lineTo(x + 3.5, 266);
        d.lineTo(x, 269.5);
        d.lineTo(x - 3.5, 266);
        d.closeSubpath();
        p.drawPath(d);
    }
}

void PaintPlayerMarks(QPainter& p) {
    p.setFont(Font(kSans, 12, true));
    // Both marks are centred 55 pixels from the middle, at 265 and 375, with their arrows pointing
    // outwards.
    DrawCentredText(p, QPointF(265, 446), QStringLiteral("\u25C0 PLAYER 1"), kPrintGold, QColor(0, 0, 0, 120));
    DrawCentredText(p, QPointF(375, 446), QStringLiteral("PLAYER 2 \u25B6"), kPrintGold, QColor(0, 0, 0, 120));
    p.setFont(Font(kSerif, 11, false, true));
    DrawCentredText(p, QPointF(320, 540), QStringLiteral("single zero"), QColor(0xDE, 0xC2, 0x78, 200),
                    QColor(0, 0, 0, 100));
    p.setPen(QPen(QColor(0xDE, 0xC2, 0x78, 160), 1.0));
    p.drawLine(QPointF(262, 556), QPointF(378, 556));
}

}  // namespace

QImage PaintTable(int scale) {
    // A new QImage holds undefined pixels, so the felt has to cover all of it before anything else
    // is drawn.
    QImage image(kTableWidth * scale, kTableHeight * scale, QImage::Format_RGB32);
    // The felt opens a painter of its own, and an image takes only one at a time, so this call
    // must come before p is created.
    PaintFelt(image, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintLayout(p, 1);
    PaintLayout(p, 2);
    PaintTitle(p);
    PaintTray(p);
    PaintPlayerMarks(p);
    PaintWheel(p, QPointF(kWheelCentreX, kWheelCentreY), WheelStyle{});
    // Without this, p would still be active on the image while the return value is formed.
    p.end();
    return image;
}

}  // namespace tandora::art
