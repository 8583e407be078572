// The ball and the nine chips, each a colour picture with a mask.
#pragma once

#include "tools/art_kit.h"

namespace tandora::art {

inline constexpr int kBallSize = 16;
inline constexpr int kChipSize = 20;

// At a scale above 1 a sprite is painted `scale` times as wide and as high,
// at that resolution, its coordinates in pixels of the 1x picture.
Sprite PaintBall(int scale = 1);

// Chip k (1..9), worth ChipValues[k]. All chips share one outline, so the
// mask of every chip is the same picture.
Sprite PaintChip(int k, int scale = 1);

}  // namespace tandora::art
