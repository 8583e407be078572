/*
 * Loads files, decodes header fields and sorts colours into a few inks, so that tests can compare
 * the art with the rules of the table. A path from PixPath or SetPath goes to ReadBytes for raw
 * bytes or to LoadBmp for pixels, and both answer a failure with an empty result. Pixels then go
 * through Classify, while the expected colour comes from WheelOrder through the RuleColour
 * functions and InkOf. Nothing is kept between calls.
 */
#include "pix_probe.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/wheel.h"

namespace tandora::pixtest {

QString PixPath(const char* name) { return QStringLiteral(TANDORA_PIX_DIR "/") + QString::fromLatin1(name); }

QString SetPath(int scale, const char* name) {
    return scale == 1 ? PixPath(name) : QStringLiteral(TANDORA_PIX_DIR "/%1x/").arg(scale) + QString::fromLatin1(name);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage LoadBmp(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The caller makes sure that four bytes exist from `at`. Each goes through unsigned char first,
// because a negative char would spread its sign over the higher bytes.
std::uint32_t U32(const QByteArray& b, int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const QByteArray& b, int at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::int32_t I32(const QByteArray& b, int at) { return static_cast<std::int32_t>(U32(b, at)); }

Ink Classify(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // Gold is tested before green because the two ranges overlap: (160, 200, 100) meets both
    // conditions and reads as gold.
    if (r > 150 && g > 120 && b < 170 && r - b > 40 && g * 10 > r * 6) return Ink::Gold;
    if (r > 110 && r > 2 * g && r > 2 * b) return Ink::Red;
    if (std::max({r, g, b}) < 70) return Ink::Black;
    if (g > 70 && g > r + 30 && g > b + 20) return Ink::Green;
    return Ink::Other;
}

const char* NameOf(Ink ink) {
    switch (ink) {
        case Ink::Red: return "red";
        case Ink::Black: return "black";
        case Ink::Green: return "green";
        case Ink::Gold: return "gold";
        default: return "other";
    }
}

void PrintTo(Ink ink, std::ostream* out) { *out << NameOf(ink); }

Ink InkOf(Rgb colour) { return colour == kRed ? Ink::Red : colour == kGreen ? Ink::Green : Ink::Black; }

Rgb RuleColourOfPocket(int pocket) {
    // `pocket` is a position in WheelOrder, not the number in it. The zero is looked for first,
    // since its position is odd or even like any other.
    if (WheelOrder[static_cast<std::size_t>(pocket)] == 0) return kGreen;
    return pocket % 2 ? kBlack : kRed;
}

Rgb RuleColourOfNumber(int number) {
    // The number must occur in WheelOrder, as the position found is used as an index.
    const auto at = std::find(WheelOrder.begin(), WheelOrder.end(), number);
    return RuleColourOfPocket(static_cast<int>(at - WheelOrder.begin()));
}

QPointF OnWheel(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    // y grows downwards, so the cosine is subtracted: at radius 70, 0 degrees is (322, 56) and 90
    // degrees is (392, 126).
    return {kPathCentreX + radius * std::sin(a), kPathCentreY - radius * std::cos(a)};
}

}  // namespace tandora::pixtest
