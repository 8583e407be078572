// A seeded drill of play for the kill tests: in the drill program (the real
// game's start with the drill added, drill_main.cpp), the game, once its
// table is set up, plays by itself through the real window (chips
// put down and taken off with mouse events, chips picked from the tray, PLAY
// pressed, ticks run back to back) and prints on standard output one line per
// state of the game it has shown:
//   loaded <state>   once, the game it started with (a spin it found cut
//                    short already settled)
//   shown <state>    after every step that changed what is shown
//   playing          before PLAY is pressed
//   spin             when PLAY started a spin (its save is written by then)
//   settled          when a spin stopped, however it was finished
// A test kills it at any moment and checks what the next start loads.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"

namespace tandora {

class MainWindow;

// The money and chips of a game in one line, the same for equal games.
std::string DrillStateLine(const GameState& state);

void StartSaveDrill(MainWindow& window, std::uint32_t seed);

}  // namespace tandora
