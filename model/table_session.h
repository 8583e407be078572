// The one way into the rules: every input (the mouse, the keyboard cursors,
// the buttons, the keys) sends a command naming the player it acts for, and
// the session runs it on the game and its undo history, each command in one
// batch of the scene, then tells its listeners what changed. Whoever shows,
// says or keeps the game listens here; nobody else calls the game's chip,
// spin, undo or rebuy operations.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/bet_history.h"
#include "model/game.h"
#include "model/kept_game.h"
#include "model/ports.h"

namespace tandora {

// What a command changed. Every hook has an empty default, so a listener
// names only what it shows.
class SessionListener {
public:
    virtual ~SessionListener() = default;
    // Chips came onto or off a player's layout (a chip, a clear, an undo or a redo).
    virtual void ChipsChanged(int /*player*/) {}
    // A player's money changed without a chip moving (a rebuy).
    virtual void MoneyChanged(int /*player*/) {}
    // The chip in hand changed.
    virtual void ChipChosen(int /*chip*/) {}
    // A chip was refused: it is worth more than the player has.
    virtual void ChipRefused(int /*player*/) {}
    // Every stake of the player was doubled (told after ChipsChanged).
    virtual void StakesDoubled(int /*player*/) {}
    // What can be undone or redone changed.
    virtual void HistoryChanged() {}
    // PLAY was pressed and the rules are about to decide whether a spin starts.
    virtual void SpinStarting() {}
    // PLAY was taken; the state is the game as the spin begins.
    virtual void SpinStarted(const GameState& /*state*/) {}
    // After each tick of a running spin, inside its batch, with the interval
    // the tick left on the timer (also the tick that stopped it).
    virtual void SpinTicked(const GameState& /*state*/, std::uint32_t /*intervalMs*/) {}
    // The ball stopped and both layouts are settled; told once a spin.
    virtual void SpinStopped(const GameState& /*state*/) {}
    // Another game took the table: a new game or a kept one resumed.
    virtual void GameReplaced(bool /*resumed*/) {}
};

class TableSession {
public:
    explicit TableSession(GamePorts ports);

    // Listeners are told in the order they were added; they outlive the session.
    void Listen(SessionListener& listener) { listeners_.push_back(&listener); }

    const GameState& State() const { return game_.State(); }
    const Game& Rules() const { return game_; }
    const SessionTallies& Tallies() const { return game_.Tallies(); }
    bool Spinning() const { return game_.State().Spinning; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // What the player's own UNDO and REDO would take back or make again.
    bool CanUndo(int player) const { return history_.CanUndo(player); }
    bool CanRedo(int player) const { return history_.CanRedo(player); }
    // Whether a chip (the one in hand unless given) would be refused on the spot.
    bool WouldRefuse(int player, int spot, std::optional<int> chip = std::nullopt) const;

    // Builds the table (may throw, naming the picture that failed).
    void SetUp();

    // The commands. None changes anything during a spin but FinishSpin and Tick.
    // A chip on a spot (the chip in hand unless given); false when refused.
    bool PutChip(int player, int spot, std::optional<int> chip = std::nullopt);
    void TakeChip(int player, int spot);
    // All of a player's chips off as one step; how many came off.
    int ClearBets(int player);
    void ChooseChip(int chip);
    void Rebuy(int player);
    // DOUBLE: every stake of the player doubled as one step; false when
    // there is nothing to double, and refused as a whole (ChipRefused) when
    // the balance does not cover the stakes again.
    bool Double(int player);
    // The latest chip change of either player taken back, or made again.
    bool Undo();
    bool Redo();
    // The player's own latest chip change taken back, or made again.
    bool Undo(int player);
    bool Redo(int player);
    // PLAY: true when a spin started.
    bool Spin();
    // A tick of the spin timer.
    void Tick();
    // The spin's remaining ticks at once, to the same pocket and settlement.
    void FinishSpin();
    void NewGame();
    // Puts the kept game on the table between spins; a spin it had in
    // progress waits for SettleKeptSpin.
    void Resume(const KeptGame& kept);
    // The spin a resumed game had in progress when it was kept: started
    // again with the draws PLAY made and finished at once, as a second PLAY
    // finishes it, so it ends as it would have. True when it was settled.
    bool SettleKeptSpin(const SpinDraws& draws);

    // The record to keep of the game as it stands.
    KeptGame Kept(const std::string& name1, const std::string& name2) const { return game_.Kept(name1, name2); }

private:
    // The tests' way to put the game into a state no command reaches.
    friend struct SessionProbe;

    template <typename Hook>
    void Tell(Hook&& hook) {
        for (SessionListener* listener : listeners_) hook(*listener);
    }
    // An undo or a redo in one batch; false when there was none to make.
    bool StepHistory(const std::function<bool()>& step);
    // After the ticks of a command: the ball where the game left it, and the
    // stop told once when the spin that ran has ended.
    void AfterTicks(bool wasSpinning);

    GamePorts ports_;
    Game game_;
    BetHistory history_;
    std::vector<SessionListener*> listeners_;
};

}  // namespace tandora
