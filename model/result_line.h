// The result told in one line, as the table shows it when the ball stops:
// "5 RED · LOW · ODD · 1st dozen · 2nd column", or "0 GREEN" for the zero.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"
#include "model/ports.h"

namespace tandora {

// "RED", "BLACK" or "GREEN"; any other colour has no name and gives "".
std::string ColourName(Rgb colour);

// UTF-8. The texts that are "---" (all four for the zero) are left out.
std::string ResultLine(std::int32_t number, Rgb colour, const std::string& highLow, const std::string& oddEven,
                       const std::string& dozen, const std::string& column);
std::string ResultLine(const GameState& state);

}  // namespace tandora
