// What a spot covers: the numbers a chip on it wins on, and where those
// numbers are printed on a player's layout. Read from the bet catalog the
// settlement pays by, so what the table shows before a click is what it
// pays after the spin.
#pragma once

#include "model/bet_catalog.h"
#include "model/ports.h"

namespace tandora {

// The numbers a chip on the spot wins on; empty for a value that is no bet
// of the catalog.
NumberSet NumbersCovered(int spot, const BetCatalog& bets = StandardBets());

// The printed box of a number on a player's layout: a 40 x 40 square centred
// on the number's straight-up cell, and for the zero the strip over the whole
// block from the top of the table down to the first row of numbers.
RectF NumberBox(int player, int number);

}  // namespace tandora
