// Reading the table's pictures: Windows bitmaps checked before they are
// decoded, so that every damaged file is refused with a message that names it
// and says what is wrong, and sprites whose alpha comes from a mask.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace tandora {

// Larger pictures are refused before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 4096;
// The largest file a picture may be: the largest headers and palette and a
// picture of the largest size at 32 bits. Larger files are refused unread.
inline constexpr std::uint64_t kMaxBitmapFileBytes =
    14 + 124 + 16 + 256 * 4 + std::uint64_t(kMaxPictureSide) * kMaxPictureSide * 4;

// Reads a Windows bitmap through the file gate. Throws std::runtime_error
// whose message names the file's path and says what is wrong: not found,
// cannot be read (and why: a FIFO, a device, a folder, a loop, permission),
// empty, not a (supported) Windows bitmap, cut off inside the header or the
// pixel data, too large, not decodable, or not enough memory to load it.
// The result is opaque ARGB32 (alpha ignored).
QImage LoadBitmap(const std::string& path);

// Alpha of a mask pixel: its intensity, always 0 to 255.
constexpr int MaskIntensity(int red, int green, int blue) { return (61 * red + 174 * green + 21 * blue) / 256; }

// The picture's colours with the mask's intensity as alpha, ARGB32
// premultiplied. Both must have the same size. Null when the memory for it
// cannot be had.
QImage MaskedSprite(const QImage& picture, const QImage& mask);

}  // namespace tandora
