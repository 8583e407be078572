// Whether the parts of a kept game tell one story: the result beside the last
// numbers, the red, black and zero counts beside the numbers they count, and
// the session's spins beside the strip and the result.
#pragma once

#include <string>

#include "model/kept_game.h"

namespace tandora {

// Empty when the parts of the record agree as play leaves them; otherwise
// one sentence saying which disagree. Only for a record whose parts are each
// in range (CheckKeptGame asks it last).
std::string CheckKeptAgreement(const KeptGame& game);

}  // namespace tandora
