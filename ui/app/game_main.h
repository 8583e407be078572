// The game's start, from the display check to the event loop: what main()
// runs, and what a program that drives the real game runs in its place.
#pragma once

#include <functional>

namespace tandora {

class MainWindow;

// Runs the game; `beforeShow`, when given, is handed the window once it keeps
// the player's game and before it is shown. Returns the exit code.
int RunGame(int argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow = {});

}  // namespace tandora
