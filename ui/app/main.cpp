// Tandora: roulette for two players at one table.
#include "ui/app/game_main.h"

int main(int argc, char* argv[]) { return tandora::RunGame(argc, argv); }
