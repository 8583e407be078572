// Bitmap files made byte by byte, for headers no drawing program writes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace tandora::testing {

// A plain 24-bit bitmap of a grey ramp, as Qt writes it (40-byte header).
inline QByteArray BmpBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) throw std::runtime_error("cannot encode");
    return bytes;
}

inline QByteArray WithU16(QByteArray bytes, int at, quint16 value) {
    for (int i = 0; i < 2; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline QByteArray WithU32(QByteArray bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// An OS/2 bitmap with the 12-byte header, 24 bits, and one row of pixels.
inline QByteArray Os2Bmp(quint16 width, quint16 height) {
    QByteArray bytes(14 + 12, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes = WithU32(bytes, 10, 26);
    bytes = WithU32(bytes, 14, 12);
    bytes = WithU16(bytes, 18, width);
    bytes = WithU16(bytes, 20, height);
    bytes = WithU16(bytes, 22, 1);
    bytes = WithU16(bytes, 24, 24);
    bytes += QByteArray(64, '\x40');
    return WithU32(bytes, 2, quint32(bytes.size()));
}

}  // namespace tandora::testing
