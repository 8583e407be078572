// Sound bitmaps of the shapes a drawing program writes load with their
// pixels; the checks that refuse damaged files must not refuse these.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "tests/support/in_child.h"
#include "ui/table/sprite_loader.h"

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

std::ostream& operator<<(std::ostream& out, const Variant& v) { return out << v.name; }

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

// An 8 x 2 picture in RLE8 with a palette of red, green, blue and white. The
// bottom row is one run of green; the top row is two blue pixels, a jump
// over three, and three white ones. `sizeField` is what the header says the
// codes take.
QByteArray Rle8(quint32 sizeField) {
    const QByteArray codes = QByteArray::fromHex("0801" "0000" "0202" "00020300" "0303" "0001");
    const QByteArray palette = QByteArray::fromHex("0000ff00" "00ff0000" "ff000000" "ffffff00");
    QByteArray bytes(14 + 40, '\0');
    auto put = [&bytes](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, quint32(14 + 40 + palette.size() + codes.size()), 4);
    put(10, quint32(14 + 40 + palette.size()), 4);
    put(14, 40, 4);
    put(18, 8, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, 1, 4);  // RLE8
    put(34, sizeField, 4);
    put(46, 4, 4);  // four palette colours
    return bytes + palette + codes;
}

QRgb RleExpected(int x, int y) {
    if (y == 1) return qRgb(0, 255, 0);
    if (x < 2) return qRgb(0, 0, 255);
    if (x < 5) return qRgb(0, 0, 0);  // jumped over: black, never what the memory held
    return qRgb(255, 255, 255);
}

const Variant kRleVariants[] = {
    {"SizeFieldExact", [] { return Rle8(14); }, RleExpected, {8, 2}},
    {"SizeFieldZero", [] { return Rle8(0); }, RleExpected, {8, 2}},
    {"SizeFieldHuge", [] { return Rle8(0xFFFFFFFFu); }, RleExpected, {8, 2}},
    {"SizeFieldHugeWithJunkAfter", [] { return Rle8(0x7FFFFFFFu) + QByteArray(5000, '\x01'); }, RleExpected, {8, 2}},
};

INSTANTIATE_TEST_SUITE_P(Rle, SoundBitmap, ::testing::ValuesIn(kRleVariants),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef __SANITIZE_ADDRESS__
// Loads `path` in a child whose address space may grow by only `headroom`
// bytes; what the child's load threw, or "loaded".
std::string LoadWithLittleMemory(const std::string& path, std::uint64_t headroom) {
    return InChild([&] {
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        const rlim_t limit = rlim_t(pages * std::uint64_t(::sysconf(_SC_PAGESIZE)) + headroom);
        const rlimit bound{limit, limit};
        if (::setrlimit(RLIMIT_AS, &bound) != 0) return std::string("(no limit)");
        try {
            LoadBitmap(path);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    });
}

struct MemoryCase {
    const char* name;
    QImage::Format format;      // what the picture is written from
    std::uint64_t headroom;     // enough for the file's decode, not for the picture the game keeps
};

std::ostream& operator<<(std::ostream& out, const MemoryCase& c) { return out << c.name; }

class LittleMemory : public ::testing::TestWithParam<MemoryCase> {};

// The largest allowed picture with too little memory for it: refused with
// a message that says so, never a null picture passed on.
TEST_P(LittleMemory, SaysNotEnoughMemory) {
    const MemoryCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/large.bmp").toStdString();
    QImage large(kMaxPictureSide, kMaxPictureSide, c.format);
    if (c.format == QImage::Format_Indexed8) {
        QList<QRgb> grey;
        for (int i = 0; i < 256; ++i) grey.append(qRgb(i, i, i));
        large.setColorTable(grey);
    }
    large.fill(7);
    ASSERT_TRUE(large.save(QString::fromStdString(path), "BMP"));
    large = QImage();
    const std::string said = LoadWithLittleMemory(path, c.headroom);
    EXPECT_EQ(said.rfind("not enough memory to load " + path + " (4096 x 4096 pixels)", 0), 0u) << said;
}

INSTANTIATE_TEST_SUITE_P(Loader, LittleMemory,
                         ::testing::Values(
                             // The decode itself cannot be had.
                             MemoryCase{"Decode", QImage::Format_RGB32, 24u << 20},
                             // The palette picture decodes (16 MB); its conversion to colours cannot be had.
                             MemoryCase{"Conversion", QImage::Format_Indexed8, 40u << 20}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace tandora::testing
