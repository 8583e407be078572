// Sound bitmaps of the shapes a drawing program writes load with their
// pixels; the checks that refuse damaged files must not refuse these.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include "ui/sprite_loader.h"

namespace tandora::testing {
namespace {

QRgb Pattern(int x, int y) { return qRgb(x * 9 % 256, y * 13 % 256, (x * y) % 256); }

QImage Patterned(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, Pattern(x, y));
    return image;
}

QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) throw std::runtime_error("cannot encode");
    return bytes;
}

// The same 24-bit picture stored top row first (negative height).
QByteArray TopDown(const QImage& image) {
    QByteArray bytes = BmpBytes(image);
    const int offset = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    QByteArray flipped = bytes.left(offset);
    for (int row = image.height() - 1; row >= 0; --row) flipped += bytes.mid(offset + row * rowBytes, rowBytes);
    const qint32 height = -image.height();
    for (int i = 0; i < 4; ++i) flipped[22 + i] = char((quint32(height) >> (8 * i)) & 0xFF);
    return flipped;
}

struct Variant {
    const char* name;
    std::function<QByteArray()> bytes;
    std::function<QRgb(int, int)> expected;
    QSize size;
};

class SoundBitmap : public ::testing::TestWithParam<Variant> {};

TEST_P(SoundBitmap, LoadsWithItsPixels) {
    const Variant& v = GetParam();
    QTemporaryDir dir;
    const QString path = dir.path() + "/picture.bmp";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(v.bytes());
    file.close();

    const QImage image = LoadBitmap(path.toStdString());
    ASSERT_EQ(image.size(), v.size);
    for (int y = 0; y < v.size.height(); ++y)
        for (int x = 0; x < v.size.width(); ++x) ASSERT_EQ(image.pixel(x, y), v.expected(x, y)) << x << "," << y;
}

QImage Grey(QSize size) {
    QImage image(size, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) palette.append(qRgb(i, i, i));
    image.setColorTable(palette);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, (x * 16 + y) % 256);
    return image;
}

QImage Mono(QSize size) {
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, (x + y) % 3 == 0);
    return image;
}

QImage Translucent(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, (Pattern(x, y) & 0xFFFFFF) | 0xFF000000u);
    image.setPixel(1, 1, qRgba(40, 50, 60, 0));  // the picture's own alpha is ignored
    return image;
}

const Variant kVariants[] = {
    {"TwentyFourBits", [] { return BmpBytes(Patterned({21, 13})); }, Pattern, {21, 13}},
    {"TopRowFirst", [] { return TopDown(Patterned({19, 7})); }, Pattern, {19, 7}},
    {"TrailingBytes", [] { return BmpBytes(Patterned({20, 20})) + QByteArray(37, 'x'); }, Pattern, {20, 20}},
    {"GreyPalette", [] { return BmpBytes(Grey({20, 20})); },
     [](int x, int y) { const int g = (x * 16 + y) % 256; return qRgb(g, g, g); }, {20, 20}},
    {"OneBit", [] { return BmpBytes(Mono({37, 5})); },
     [](int x, int y) { return (x + y) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); }, {37, 5}},
    {"ThirtyTwoBits", [] { return BmpBytes(Translucent({9, 9})); },
     [](int x, int y) { return x == 1 && y == 1 ? qRgb(40, 50, 60) : Pattern(x, y); }, {9, 9}},
    {"LargestAllowed", [] { return BmpBytes(Patterned({kMaxPictureSide, 2})); }, Pattern, {kMaxPictureSide, 2}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, SoundBitmap, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Loader, OneColumnTooWideIsRefusedBeforeDecoding) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/wide.bmp";
    QByteArray bytes = BmpBytes(Patterned({20, 2}));
    const quint32 width = kMaxPictureSide + 1;
    for (int i = 0; i < 4; ++i) bytes[18 + i] = char((width >> (8 * i)) & 0xFF);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    try {
        LoadBitmap(path.toStdString());
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tandora::testing
