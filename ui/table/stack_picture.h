// The picture of a stack of chips on a spot: the chips of the amount, the
// largest on top at the spot's own place and the others each a little lower
// beneath it, with the amount written across the top chip in pixel glyphs,
// so that it reads at 1x and stays sharp in the finer sets.
#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>

#include "model/table_geometry.h"

namespace tandora {

// How far below the top chip's place the stack reaches, in picture pixels,
// for a layer of that height; 0 where the amount is one chip.
int StackReach(std::int32_t amount, int layerHeight);

// The stack for a layer of the size (picture pixels), drawn from the sprites
// of one picture set at its scale: the picture is `scale` times the layer's
// size, the reach included (ARGB32 premultiplied). Sprite 0 is the ball and
// is not used; a sprite of another size is scaled to the layer by nearest
// neighbour, as the view draws a chip.
QImage StackPicture(std::int32_t amount, QSize layerSize, int scale,
                    const std::array<QImage, kChipCount + 1>& sprites);

}  // namespace tandora
