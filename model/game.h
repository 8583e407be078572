// The game's rules over GameState: set-up, stakes and chips, the spin and the
// settlement. Everything the rules need of the window goes through GamePorts.
#pragma once

#include <cstdint>

#include "model/bet_catalog.h"
#include "model/game_state.h"
#include "model/kept_game.h"
#include "model/ports.h"
#include "model/spin_draws.h"

namespace tandora {

class Game {
public:
    // The bets are those of the catalog, which outlives the game.
    explicit Game(GamePorts ports, const BetCatalog& bets = StandardBets());

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    const BetCatalog& Bets() const { return *bets_; }

    // Start state, ExeFolder, then BuildScene (which may throw; what was set
    // before stays).
    void SetupTable();

    // Stakes and chips; called with the scene's update bracket open.
    void PlaceChip(int player, int spot);
    // Whether a chip put down must pass PlaceChip's balance test.
    enum class Charge { IfAffordable, Always };
    // PlaceChip with the given chip (1..9) in place of the selected one, which
    // stays selected. With Charge::Always the balance test is left out: for
    // putting back a chip that lay there before and was paid for. True when
    // the chip now lies on the spot.
    bool PutChip(int player, int spot, int chip, Charge charge);
    // The stake on the spot made the amount (above 0), whatever chips it
    // takes, costing the difference from the stake it replaces; the layer
    // shows the amount's chip or its stack. True when the stake is the amount.
    bool PutStake(int player, int spot, std::int32_t amount, Charge charge);
    // The test PlaceChip makes before it puts a chip down: the chip (the
    // selected one unless given), less the chip it replaces on the spot, is
    // worth no more than the player's balance.
    bool CanPlaceChip(int player, int spot) const;
    bool CanPlaceChip(int player, int spot, int chip) const;
    void RemoveChip(int player, int spot);
    void SelectChip(int chip);

    // DOUBLE: every stake of the player made twice what it is, paid for as a
    // whole from the balance. Refused (nothing changes) during a spin, with
    // no stake, when the balance is less than the stakes together, or when a
    // doubled stake would pass kMaxStake.
    bool CanDouble(int player) const;
    bool DoubleStakes(int player);

    // A player who cannot pay for the smallest chip and has none on the
    // table is out; between spins a rebuy gives them another kRebuyAmount
    // (counted in Rebuys1/Rebuys2) and shows the balance. Nothing for a
    // player who is not out.
    bool IsOut(int player) const;
    void Rebuy(int player);

    // The spin cycle. StartSpin starts nothing, and says why in a notice,
    // while a balance is below 0 or a win could carry what a player owns
    // past kMoneyLimit.
    void StartSpin();
    void SpinTick();
    // Between spins: starts the spin a kept game had in progress, from the
    // table Resume put back and with the draws PLAY made then, so that its
    // ticks run as they would have. Draws PLAY could not make are ignored.
    void RestartSpin(const SpinDraws& draws);

    // Pays one player for the current result; called by the stop tick.
    void SettlePlayer(int player);

    // Between spins, with the scene's update bracket open: the kept game takes
    // the place of the running one (a record CheckKeptGame accepts; anything
    // else is ignored), or the start state comes back. Both show every chip,
    // read-out value and the ball where they now are.
    void Resume(const KeptGame& kept);
    void NewGame();

    // The record to keep of the running game, its session included. During a
    // spin it is the table as the spin began, with the spin's draws.
    KeptGame Kept(const std::string& name1, const std::string& name2) const;

    // The spins since NEW GAME (or of the resumed game), one added by each stop tick.
    const SessionTallies& Tallies() const { return tallies_; }

    // Counts the times the table began a new round of betting: every accepted
    // PLAY, SetupTable, NEW GAME and a resumed game. Chip changes of an
    // earlier round are history that can no longer be undone.
    std::uint64_t BettingRound() const { return bettingRound_; }

private:
    // The spot's layer as its stake stands: hidden, one chip, or a stack.
    void ShowStake(int player, int spot);
    void ShowTable(const GameState& before);
    void ClearReturns();
    void BeginSpin(const SpinDraws& draws);

    GameState state_;
    GamePorts ports_;
    const BetCatalog* bets_;
    SessionTallies tallies_;
    std::uint64_t bettingRound_ = 0;
    // The running spin's draws and the ball's pocket when it began.
    SpinDraws draws_;
    double startPosition_ = 0;
};

}  // namespace tandora
