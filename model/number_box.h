// The printed box of a number on a player's layout: 40 x 40 pixels centred
// on the number's straight-up cell, and for the zero the wide box across the
// top of the number block. The table picture prints its numbers in these
// boxes; the table marks a result on them.
#pragma once

#include <cstdint>

#include "model/ports.h"

namespace tandora {

// An empty rectangle for a number outside 0..36 or a player other than 1 or 2.
RectF NumberBoxRect(int player, std::int32_t number);

}  // namespace tandora
