// The ball and the nine chips, each a colour picture with a mask.
#pragma once

#include "tools/art_kit.h"

namespace tandora::art {

inline constexpr int kBallSize = 16;
inline constexpr int kChipSize = 20;

Sprite PaintBall();

// Chip k (1..9), worth ChipValues[k]. All chips share one outline, so the
// mask of every chip is the same picture.
Sprite PaintChip(int k);

}  // namespace tandora::art
