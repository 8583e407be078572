// Reading the table's pictures: Windows bitmaps checked before they are
// decoded, so that every damaged file is refused with a message that names it
// and says what is wrong, and sprites whose alpha comes from a mask.
#pragma once

#include <QImage>

#include <string>

namespace tandora {

// Larger pictures are refused before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 4096;

// Reads a Windows bitmap. Throws std::runtime_error whose message starts with
// the file's path and says what is wrong: not found, cannot be read, empty,
// not a Windows bitmap, cut off inside the header or the pixel data, too
// large, or not decodable. The result is opaque ARGB32 (alpha ignored).
QImage LoadBitmap(const std::string& path);

// Alpha of a mask pixel: its intensity, always 0 to 255.
constexpr int MaskIntensity(int red, int green, int blue) { return (61 * red + 174 * green + 21 * blue) / 256; }

// The picture's colours with the mask's intensity as alpha, ARGB32
// premultiplied. Both must have the same size.
QImage MaskedSprite(const QImage& picture, const QImage& mask);

}  // namespace tandora
