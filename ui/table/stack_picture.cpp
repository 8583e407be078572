#include "ui/table/stack_picture.h"

#include <QPainter>

#include <algorithm>
#include <string>

#include "model/chip_stack.h"

namespace tandora {
namespace {

// Glyphs of three by five pixels, '#' ink: the digits and the units of
// StackText. A chip's own value is painted in larger glyphs; an amount
// needs up to four characters across a 20-pixel chip.
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
const char* const* GlyphOf(char c) {
    static const char* const kDigits[10][kGlyphHeight] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
        {"###", "..#", ".##", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"},
    };
    static const char* const kK[kGlyphHeight] = {"#.#", "#.#", "##.", "#.#", "#.#"};
    static const char* const kM[kGlyphHeight] = {"#.#", "###", "###", "#.#", "#.#"};
    static const char* const kG[kGlyphHeight] = {"###", "#..", "#.#", "#.#", "###"};
    static const char* const kT[kGlyphHeight] = {"###", ".#.", ".#.", ".#.", ".#."};
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    switch (c) {
        case 'K': return kK;
        case 'M': return kM;
        case 'G': return kG;
        default: return kT;
    }
}

// A dark plate with light glyphs reads on a chip of any colour.
constexpr QRgb kPlate = 0xFF101418;
constexpr QRgb kInk = 0xFFFFF4C8;

// Fills the 1x pixel (x, y) of the picture as a scale x scale block.
void Block(QImage& picture, int x, int y, int scale, QRgb colour) {
    for (int dy = 0; dy < scale; ++dy) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y * scale + dy));
        std::fill(row + x * scale, row + (x + 1) * scale, qPremultiply(colour));
    }
}

// The text on a plate centred on the chip of the given 1x size.
void WriteAmount(QImage& picture, const std::string& text, QSize chip, int scale) {
    const int n = static_cast<int>(text.size());
    const int width = n * (kGlyphWidth + 1) - 1;
    const int plateWidth = width + 2, plateHeight = kGlyphHeight + 2;
    const int left = (chip.width() - plateWidth) / 2, top = (chip.height() - plateHeight) / 2;
    for (int y = 0; y < plateHeight; ++y)
        for (int x = 0; x < plateWidth; ++x) {
            const bool corner = (x == 0 || x == plateWidth - 1) && (y == 0 || y == plateHeight - 1);
            const int px = left + x, py = top + y;
            if (!corner && px >= 0 && py >= 0 && px < picture.width() / scale && py < picture.height() / scale)
                Block(picture, px, py, scale, kPlate);
        }
    for (int i = 0; i < n; ++i) {
        const char* const* glyph = GlyphOf(text[static_cast<std::size_t>(i)]);
        for (int y = 0; y < kGlyphHeight; ++y)
            for (int x = 0; x < kGlyphWidth; ++x) {
                const int px = left + 1 + i * (kGlyphWidth + 1) + x, py = top + 1 + y;
                if (glyph[y][x] == '#' && px >= 0 && px < picture.width() / scale) Block(picture, px, py, scale, kInk);
            }
    }
}

// Each chip beneath shows this much of its edge: three pixels of a 20-pixel chip.
int StackStep(int layerHeight) { return std::max(1, (layerHeight * 3 + 10) / 20); }

}  // namespace

int StackReach(std::int32_t amount, int layerHeight) {
    const ChipStack stack = StackOf(amount);
    return stack.count > 1 ? (stack.count - 1) * StackStep(layerHeight) : 0;
}

QImage StackPicture(std::int32_t amount, QSize layerSize, int scale, const std::array<QImage, kChipCount + 1>& sprites) {
    const ChipStack stack = StackOf(amount);
    const int reach = StackReach(amount, layerSize.height());
    QImage picture(layerSize.width() * scale, (layerSize.height() + reach) * scale, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return picture;
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // The lowest chip first, the top one last, at the layer's own place.
        const int step = StackStep(layerSize.height());
        for (int i = stack.count - 1; i >= 0; --i) {
            const QImage& sprite = sprites[static_cast<std::size_t>(stack.chips[static_cast<std::size_t>(i)])];
            painter.drawImage(QRect(0, i * step * scale, layerSize.width() * scale, layerSize.height() * scale), sprite);
        }
    }
    if (!stack.text.empty()) WriteAmount(picture, stack.text, layerSize, scale);
    return picture;
}

}  // namespace tandora
