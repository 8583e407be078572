// The game's rules over GameState: set-up, stakes and chips, the spin and the
// settlement. Everything the rules need of the window goes through GamePorts.
#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "model/kept_game.h"
#include "model/ports.h"

namespace tandora {

class Game {
public:
    explicit Game(GamePorts ports);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }

    // Start state, ExeFolder, then BuildScene (which may throw; what was set
    // before stays).
    void SetupTable();

    // Stakes and chips; called with the scene's update bracket open.
    void PlaceChip(int player, int spot);
    // The test PlaceChip makes before it puts a chip down: the selected chip,
    // less the chip it replaces on the spot, is worth no more than the
    // player's balance.
    bool CanPlaceChip(int player, int spot) const;
    void RemoveChip(int player, int spot);
    void SelectChip(int chip);

    // A player who cannot pay for the smallest chip and has none on the
    // table is out; between spins a rebuy gives them another kRebuyAmount
    // (counted in Rebuys1/Rebuys2) and shows the balance. Nothing for a
    // player who is not out.
    bool IsOut(int player) const;
    void Rebuy(int player);

    // The spin cycle.
    void StartSpin();
    void SpinTick();

    // Pays one player for the current result; called by the stop tick.
    void SettlePlayer(int player);

    // Between spins, with the scene's update bracket open: the kept game takes
    // the place of the running one (a record CheckKeptGame accepts; anything
    // else is ignored), or the start state comes back. Both show every chip,
    // read-out value and the ball where they now are.
    void Resume(const KeptGame& kept);
    void NewGame();

private:
    void ShowTable(const GameState& before);

    GameState state_;
    GamePorts ports_;
};

}  // namespace tandora
