// What a spot covers: the numbers a chip on it wins on, and where those
// numbers are printed on a player's layout. Derived from the lookup tables
// the settlement uses, so what the table shows before a click is what it
// pays after the spin.
#pragma once

#include <bitset>

#include "model/ports.h"

namespace tandora {

// Bit n is set when the set holds number n (0..36).
using NumberSet = std::bitset<37>;

// The numbers a chip on the spot wins on; empty for a value that is no spot
// (0, or outside 1..151).
NumberSet NumbersCovered(int spot);

// The printed box of a number on a player's layout: a 40 x 40 square centred
// on the number's straight-up cell, and for the zero the strip over the whole
// block from the top of the table down to the first row of numbers.
RectF NumberBox(int player, int number);

}  // namespace tandora
