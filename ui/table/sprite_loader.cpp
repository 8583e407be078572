#include "ui/table/sprite_loader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "files/gate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace tandora {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

std::uint32_t U16(const QByteArray& b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t U32(const QByteArray& b, qsizetype at) { return U16(b, at) | U16(b, at + 2) << 16; }
std::int32_t I32(const QByteArray& b, qsizetype at) { return std::int32_t(U32(b, at)); }

std::string Bytes(qint64 n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

constexpr qsizetype kFileHeaderSize = 14;
// The largest info header plus colour masks and a 256-entry palette.
constexpr qsizetype kHeadReadSize = kFileHeaderSize + 124 + 16 + 256 * 4;

// What the header says the file must hold.
struct Layout {
    qint64 pixelStart = 0;  // where the pixel data begins
    qint64 pixelBytes = 0;  // how many bytes of it are needed
    qint64 width = 0;
    qint64 rows = 0;
    bool topRowFirst = false;  // a negative height
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    qint64 colours = 0;           // palette entries, for 8 bits and fewer
    bool alphaMask = false;       // the decoder keeps an alpha channel
};

enum : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Checks the headers; `head` holds the first bytes of a file of `fileSize`.
Layout CheckHeader(const std::string& path, const QByteArray& head, qint64 fileSize) {
    const QByteArray magic("BM");
    const qsizetype known = std::min<qsizetype>(head.size(), 2);
    if (head.left(known) != magic.left(known)) Fail(path, "not a Windows bitmap");

    auto needHeader = [&](qint64 need) {
        if (fileSize < need)
            Fail(path, "cut off inside the header (" + Bytes(fileSize) + ", the header needs " + Bytes(need) + ")");
    };
    needHeader(kFileHeaderSize + 4);

    const std::uint32_t infoSize = U32(head, kFileHeaderSize);
    // 52 and 56 are the Adobe headers with colour masks inside, which Qt's
    // decoder does not read.
    if (infoSize == 52 || infoSize == 56)
        Fail(path, "not a supported bitmap (header size " + std::to_string(infoSize) +
                       "; the sizes read are 12, 40, 64, 108 and 124)");
    if (infoSize != 12 && infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124)
        Fail(path, "not a Windows bitmap (unknown header size " + std::to_string(infoSize) + ")");
    needHeader(kFileHeaderSize + qint64(infoSize));

    qint64 width = 0, height = 0;
    std::uint32_t planes = 0, bits = 0, compression = 0, imageSize = 0, coloursUsed = 0;
    if (infoSize == 12) {
        // The oldest header holds width and height unsigned.
        width = U16(head, 18);
        height = U16(head, 20);
        planes = U16(head, 22);
        bits = U16(head, 24);
    } else {
        width = I32(head, 18);
        height = I32(head, 22);
        planes = U16(head, 26);
        bits = U16(head, 28);
        compression = U32(head, 30);
        imageSize = U32(head, 34);
        coloursUsed = U32(head, 46);
    }
    if (planes != 1)
        Fail(path, "not a supported bitmap (" + std::to_string(planes) + " colour planes; only 1 is read)");
    if (width <= 0 || height == 0)
        Fail(path, "not a valid bitmap (size " + std::to_string(width) + " x " + std::to_string(height) + ")");
    const qint64 rows = std::llabs(height);
    if (width > kMaxPictureSide || rows > kMaxPictureSide)
        Fail(path, "picture too large (" + std::to_string(width) + " x " + std::to_string(rows) +
                       " pixels, at most " + std::to_string(kMaxPictureSide) + " x " +
                       std::to_string(kMaxPictureSide) + ")");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Fail(path, "not a valid bitmap (" + std::to_string(bits) + " bits per pixel)");

    const bool rle = compression == kRle8 || compression == kRle4;
    if (compression > kBitFields || (compression == kRle8 && bits != 8) || (compression == kRle4 && bits != 4) ||
        (compression == kBitFields && bits != 16 && bits != 32))
        Fail(path, "not a supported bitmap (compression " + std::to_string(compression) + ")");

    qint64 headerEnd = kFileHeaderSize + infoSize;
    if (compression == kBitFields && infoSize == 40) headerEnd += 12;  // the three colour masks
    if (bits <= 8) {
        const qint64 colours = coloursUsed ? coloursUsed : (1 << bits);
        if (colours > (1 << bits))
            Fail(path, "not a valid bitmap (" + std::to_string(colours) + " palette colours)");
        headerEnd += colours * (infoSize == 12 ? 3 : 4);
    }
    needHeader(headerEnd);

    const std::uint32_t offset = U32(head, 10);
    if (qint64(offset) > fileSize)
        Fail(path, "not a valid bitmap (pixel data at byte " + std::to_string(offset) + ", past the end of the file of " +
                       Bytes(fileSize) + ")");
    Layout layout;
    layout.width = width;
    layout.rows = rows;
    layout.topRowFirst = height < 0;
    layout.bits = bits;
    layout.compression = compression;
    layout.colours = bits <= 8 ? (coloursUsed ? coloursUsed : (1 << bits)) : 0;
    // Qt's decoder keeps an alpha mask only with BITFIELDS; the larger
    // headers hold it 52 bytes in.
    layout.alphaMask = compression == kBitFields && infoSize >= 108 && U32(head, kFileHeaderSize + 52) != 0;
    layout.pixelStart = offset ? qint64(offset) : headerEnd;
    if (layout.pixelStart < kFileHeaderSize + qint64(infoSize))
        Fail(path, "not a valid bitmap (pixel data at byte " + std::to_string(offset) + ")");
    needHeader(layout.pixelStart);

    if (rle) {
        // Without a size, or with one beyond what any picture of this size
        // needs, the codes are read up to the end of the file, or of what
        // the largest meaningful code stream takes: every pixel a run of its
        // own (two bytes), an end-of-line code a row, an end-of-bitmap code.
        const qint64 meaningful = rows * (2 * width + 2) + 2;
        const qint64 rest = fileSize - layout.pixelStart;
        layout.pixelBytes = imageSize && imageSize <= meaningful ? qint64(imageSize) : std::min(rest, meaningful);
    } else {
        const qint64 rowBytes = (qint64(bits) * width + 31) / 32 * 4;
        layout.pixelBytes = rowBytes * rows;
    }
    if (fileSize < layout.pixelStart + layout.pixelBytes)
        Fail(path, "cut off inside the pixel data (" + Bytes(fileSize) + ", " + std::to_string(width) + " x " +
                       std::to_string(rows) + " pixels at " + std::to_string(bits) + " bits need " +
                       Bytes(layout.pixelStart + layout.pixelBytes) + ")");
    return layout;
}

// The image Qt's decoder would make for this header, so that it decodes
// into memory taken (and checked) here. Compressed pictures are cleared
// first, as their codes may jump over pixels: to an index past the palette
// where there is one (given black after the decode), else to 0. An
// uncompressed decode writes every pixel, the file holding all of them.
// Null when the memory cannot be had.
QImage ImageFor(const Layout& layout) {
    const int width = int(layout.width), rows = int(layout.rows);
    const bool clear = layout.compression == kRle8 || layout.compression == kRle4;
    if (layout.bits == 1) return QImage(width, rows, QImage::Format_Mono);
    if (layout.bits <= 8) {
        QImage image(width, rows, QImage::Format_Indexed8);
        if (clear && !image.isNull()) image.fill(layout.colours < 256 ? uint(layout.colours) : 0u);
        return image;
    }
    return QImage(width, rows, layout.alphaMask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

[[noreturn]] void OutOfMemory(const std::string& path, qint64 width, qint64 rows) {
    throw std::runtime_error("not enough memory to load " + path + " (" + std::to_string(width) + " x " +
                             std::to_string(rows) + " pixels)");
}

}  // namespace

QImage LoadBitmap(const std::string& path) {
    files::GatedFile gated = files::OpenGated(path, kMaxBitmapFileBytes);
    if (!gated.Ok()) throw std::runtime_error(gated.Error());
    const bool sizeKnown = gated.Size() > 0;
    QByteArray data;  // the whole file, when it is read into memory
    if (!sizeKnown) {
        // Files under /proc and the like report no size and still hold
        // bytes: read what there is, within the bound.
        files::GatedRead read = files::ReadBounded(gated.Fd(), path, kMaxBitmapFileBytes);
        if (!read.error.empty()) throw std::runtime_error(read.error);
        data = QByteArray::fromStdString(read.bytes);
    }
    QFile file;
    if (!file.open(gated.Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        Fail(path, "cannot be read (" + file.errorString().toStdString() + ")");
    const qint64 size = sizeKnown ? qint64(gated.Size()) : data.size();
    if (size == 0) Fail(path, "empty file");

    const qint64 headSize = std::min<qint64>(size, kHeadReadSize);
    const QByteArray head = sizeKnown ? file.read(headSize) : data.left(headSize);
    if (head.size() != headSize) Fail(path, "cannot be read (" + file.errorString().toStdString() + ")");
    const Layout layout = CheckHeader(path, head, size);

    const qint64 wanted = layout.pixelStart + layout.pixelBytes;
    // Uncompressed pixels are decoded straight from the file: a copy of the
    // whole file in fresh memory cost milliseconds of page faults for the
    // table picture. A file cut short meanwhile shows as a read that stopped
    // early and is refused below. Compressed ones, whose data ends where
    // their codes say, are decoded from exactly the bytes checked above.
    QBuffer buffer(&data);
    QIODevice* source = &file;
    if (!sizeKnown || layout.compression == kRle8 || layout.compression == kRle4) {
        if (sizeKnown) {
            if (!file.seek(0)) Fail(path, "cannot be read (" + file.errorString().toStdString() + ")");
            data = file.read(wanted);
            if (data.size() != wanted) Fail(path, "cannot be read (the file changed while it was read)");
        } else {
            data.truncate(wanted);
        }
        buffer.open(QIODevice::ReadOnly);
        source = &buffer;
    } else if (!file.seek(0)) {
        Fail(path, "cannot be read (" + file.errorString().toStdString() + ")");
    }
    QImageReader reader(source, "bmp");
    reader.setDecideFormatFromContent(false);
    // Qt's own BMP decoder only: a reader allowed to detect formats loads
    // every image plugin (and the libraries they need) to ask it first.
    reader.setAutoDetectImageFormat(false);
    const QSize claimed = reader.size();
    if (claimed.width() > kMaxPictureSide || claimed.height() > kMaxPictureSide)
        Fail(path, "picture too large (" + std::to_string(claimed.width()) + " x " +
                       std::to_string(claimed.height()) + " pixels)");

    // Pixels that compressed codes jump over stay black instead of showing
    // whatever the memory held.
    QImage image = ImageFor(layout);
    if (image.isNull()) OutOfMemory(path, layout.width, layout.rows);
    if (!reader.read(&image) || image.isNull())
        Fail(path, "cannot be decoded (" + reader.errorString().toStdString() + ")");
    // The index the image was cleared to, past the palette, is black.
    if (image.format() == QImage::Format_Indexed8 && layout.colours < 256 && image.colorCount() == layout.colours) {
        image.setColorCount(int(layout.colours) + 1);
        image.setColor(int(layout.colours), qRgb(0, 0, 0));
    }
    if (source == &file && (file.pos() < wanted || file.size() != size))
        Fail(path, "cannot be read (the file changed while it was read)");

    // Colours only: the picture's own alpha, if any, plays no part. The usual
    // decode, RGB32, has the layout of ARGB32 already; relabelling it spares a
    // copy of the whole picture, which costs more than the decoding itself.
    // Without an alpha channel every pixel is opaque already (RGB32 holds
    // 0xFFRRGGBB); only a picture with one needs its alpha overwritten.
    const bool ownAlpha = image.hasAlphaChannel();
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    else
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) OutOfMemory(path, layout.width, layout.rows);
    if (ownAlpha) {
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] |= 0xFF000000u;
        }
    }
    return image;
}

QImage MaskedSprite(const QImage& picture, const QImage& mask) {
    Q_ASSERT(picture.size() == mask.size());
    const QImage colours = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage intensity = mask.convertToFormat(QImage::Format_ARGB32);
    QImage sprite(picture.size(), QImage::Format_ARGB32_Premultiplied);
    if (colours.isNull() || intensity.isNull() || sprite.isNull()) return QImage();
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(intensity.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            const int alpha = MaskIntensity(qRed(m[x]), qGreen(m[x]), qBlue(m[x]));
            to[x] = qPremultiply(qRgba(qRed(from[x]), qGreen(from[x]), qBlue(from[x]), alpha));
        }
    }
    return sprite;
}

}  // namespace tandora
