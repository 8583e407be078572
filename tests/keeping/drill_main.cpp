// The real game, started as a player starts it, with the seeded drill of
// TANDORA_DRILL=<seed> playing it: the program the kill test kills.
#include <cstdint>
#include <cstdlib>

#include "tests/keeping/save_drill.h"
#include "ui/app/game_main.h"

int main(int argc, char* argv[]) {
    const char* seed = std::getenv("TANDORA_DRILL");
    const auto drillSeed = static_cast<std::uint32_t>(std::strtoul(seed ? seed : "0", nullptr, 10));
    return tandora::RunGame(argc, argv, [drillSeed](tandora::MainWindow& window) {
        tandora::StartSaveDrill(window, drillSeed);
    });
}
