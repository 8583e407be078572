// Undo and redo of the chip changes made since the last spin: putting a chip
// down, replacing one, taking one off, clearing a player's layout, doubling
// a player's stakes. Every step
// is undone and redone through the game's own chip operations, so the money
// moves as they move it and the chip layers and read-outs follow.
//
// Each step is one player's. A player can take back and make again their own
// steps whatever the other player did meanwhile: a step touches only its
// player's stakes and money, so the two players' steps never stand in each
// other's way. Undo() and Redo() without a player take the latest of either.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "model/game.h"

namespace tandora {

class BetHistory {
public:
    // Steps kept for undo; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 1000;

    explicit BetHistory(Game& game) : game_(game) {}

    // The chip changes, made through the history so that they can be undone.
    // Called with the scene's update bracket open, like the game's own. A
    // change that changes nothing (refused, or the same chip again) is not a
    // step and leaves what can be redone.
    void PlaceChip(int player, int spot);
    // Game::PutChip of the given chip (1..9) with PlaceChip's balance test;
    // the selected chip stays selected. For a keyboard cursor's own chip.
    void PlaceChip(int player, int spot, int chip);
    void RemoveChip(int player, int spot);
    // ClearBets of model/clear_bets as one step; how many chips came off.
    int ClearBets(int player);
    // Game::DoubleStakes as one step; false, and no step, when it was refused.
    bool DoubleStakes(int player);

    // Takes back the latest step (of either player, or of the one given):
    // each spot of it gets its chip of before again (the replaced chip comes
    // back), money exact. False, with nothing changed, when there is no step
    // or a spin runs.
    bool Undo();
    bool Undo(int player);
    // Makes the latest undone step again (the one undone last, of either
    // player or of the one given). False, with nothing changed, when there is
    // none, a spin runs, or a chip of it is worth more than the player's
    // balance now (PlaceChip's test). A new step of a player ends what that
    // player could redo, and only that.
    bool Redo();
    bool Redo(int player);

    bool CanUndo() const;
    bool CanUndo(int player) const;
    bool CanRedo() const;
    bool CanRedo(int player) const;

    // Drops every step. Not needed around a spin, NEW GAME or a resumed game:
    // the history finds those by itself and begins afresh.
    void Forget();

private:
    // A spot's stake before and after a change; 0 is no chip.
    struct Change {
        int player = 0;
        int spot = 0;
        std::int32_t before = 0;
        std::int32_t after = 0;
    };
    // One player's changes, never empty.
    using Step = std::vector<Change>;
    // An undone step and when it was undone, so that Redo() of either player
    // makes again the one undone last.
    struct Undone {
        Step step;
        std::uint64_t order = 0;
    };

    std::int32_t StakeOn(int player, int spot) const;
    // Makes one chip change of the game's on one spot and records it.
    void ChangeSpot(int player, int spot, const std::function<void()>& change);
    // The betting round the steps were made in is still the game's; if not, forgets them.
    bool InThisRound();
    bool Usable() const;
    void Record(Step step);
    // Puts every spot of the step to its stake `after` (redo) or `before` (undo).
    bool Apply(const Step& step, bool forward);
    // The player's latest step (either player's for 0); end when there is none.
    std::deque<Step>::const_iterator LatestDone(int player) const;
    // The player whose undone step to redo (the one undone last for 0); 0 for none.
    int RedoPlayer(int player) const;
    std::vector<Undone>& UndoneOf(int player) { return undone_[static_cast<std::size_t>(player == 2 ? 1 : 0)]; }
    const std::vector<Undone>& UndoneOf(int player) const {
        return undone_[static_cast<std::size_t>(player == 2 ? 1 : 0)];
    }

    Game& game_;
    std::uint64_t round_ = 0;
    std::deque<Step> done_;
    std::array<std::vector<Undone>, 2> undone_;
    std::uint64_t undos_ = 0;
};

}  // namespace tandora
