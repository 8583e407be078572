/*
 * Carries out the players' commands on the game and tells the listeners what changed. Commands do
 * nothing while a spin runs, apart from the ticks and the finish that drive it. Chip changes go
 * through history_ so that they can be undone, while spins, rebuys and new games go straight to
 * game_. Scene changes are made inside a SceneBatch, and most listeners are told after it closes,
 * with HistoryChanged last where the undo history may have changed.
 */
#include "model/table_session.h"

#include <cmath>

#include "model/spin_speed.h"
#include "model/wheel.h"

namespace tandora {

TableSession::TableSession(GamePorts ports) : ports_(ports), game_(ports), history_(game_) {}

// False does not promise that the chip can be placed: a running spin or an invalid player or spot
// also gives false, because those are ignored rather than refused. Without a chip, the selected
// one is tested.
bool TableSession::WouldRefuse(int player, int spot, std::optional<int> chip) const {
    if (Spinning() || !IsPlayer(player) || !IsSpot(spot)) return false;
    return !game_.CanPlaceChip(player, spot, chip.value_or(game_.State().SelectedChip));
}

void TableSession::SetUp() { game_.SetupTable(); }

bool TableSession::PutChip(int player, int spot, std::optional<int> chip) {
    // Ignored silently; only a chip the game will not accept reaches ChipRefused below.
    if (Spinning() || !IsPlayer(player) || !IsSpot(spot)) return false;
    if (WouldRefuse(player, spot, chip)) {
        Tell([&](SessionListener& l) { l.ChipRefused(player); });
        return false;
    }
    {
        // The inner block closes the batch before the listeners are told.
        SceneBatch batch(ports_.scene);
        if (chip)
            history_.PlaceChip(player, spot, *chip);
        else
            history_.PlaceChip(player, spot);
    }
    Tell([&](SessionListener& l) { l.ChipsChanged(player); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    return true;
}

void TableSession::TakeChip(int player, int spot) {
    if (Spinning() || !IsPlayer(player) || !IsSpot(spot)) return;
    {
        SceneBatch batch(ports_.scene);
        history_.RemoveChip(player, spot);
    }
    Tell([&](SessionListener& l) { l.ChipsChanged(player); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
}

int TableSession::ClearBets(int player) {
    if (Spinning() || !IsPlayer(player)) return 0;
    int cleared = 0;
    {
        SceneBatch batch(ports_.scene);
        cleared = history_.ClearBets(player);
    }
    // Told even when nothing was cleared.
    Tell([&](SessionListener& l) { l.ChipsChanged(player); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    return cleared;
}

void TableSession::ChooseChip(int chip) {
    if (Spinning()) return;
    const int before = game_.State().SelectedChip;
    {
        SceneBatch batch(ports_.scene);
        game_.SelectChip(chip);
    }
    // Choosing the chip already selected, or a choice the game does not take, tells nobody.
    if (game_.State().SelectedChip != before) Tell([&](SessionListener& l) { l.ChipChosen(chip); });
}

void TableSession::Rebuy(int player) {
    if (Spinning() || !game_.IsOut(player)) return;
    game_.Rebuy(player);
    Tell([&](SessionListener& l) { l.MoneyChanged(player); });
}

bool TableSession::Double(int player) {
    // With no stake there is nothing to double, so this returns without the ChipRefused that an
    // impossible doubling gives.
    if (Spinning() || !IsPlayer(player) || game_.State().Account(player).TotalStake == 0) return false;
    if (!game_.CanDouble(player)) {
        Tell([&](SessionListener& l) { l.ChipRefused(player); });
        return false;
    }
    {
        SceneBatch batch(ports_.scene);
        history_.DoubleStakes(player);
    }
    Tell([&](SessionListener& l) { l.ChipsChanged(player); });
    Tell([&](SessionListener& l) { l.StakesDoubled(player); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    return true;
}

bool TableSession::Undo() {
    return StepHistory([this] { return history_.Undo(); });
}

bool TableSession::Redo() {
    return StepHistory([this] { return history_.Redo(); });
}

bool TableSession::Undo(int player) {
    // Returns before StepHistory, so a bad player causes no HistoryChanged.
    if (!IsPlayer(player)) return false;
    return StepHistory([this, player] { return history_.Undo(player); });
}

bool TableSession::Redo(int player) {
    if (!IsPlayer(player)) return false;
    return StepHistory([this, player] { return history_.Redo(player); });
}

// Shared by all four undo and redo calls, which differ only in the step passed in. HistoryChanged
// is told even when the step did nothing; ChipsChanged only when it succeeded.
bool TableSession::StepHistory(const std::function<bool()>& step) {
    if (Spinning()) return false;
    bool stepped = false;
    {
        SceneBatch batch(ports_.scene);
        stepped = step();
    }
    // A step may hold both players' chips.
    if (stepped) Tell([](SessionListener& l) {
            l.ChipsChanged(1);
            l.ChipsChanged(2);
        });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    return stepped;
}

bool TableSession::Spin() {
    if (Spinning()) return false;
    // Told while the table is still idle, and before it is known whether the spin will start; a
    // listener may hear this with no SpinStarted after it.
    Tell([](SessionListener& l) { l.SpinStarting(); });
    game_.StartSpin();
    if (!Spinning()) return false;
    Tell([&](SessionListener& l) { l.SpinStarted(game_.State()); });
    // The round's chip changes can no longer be undone.
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    return true;
}

void TableSession::Tick() {
    // Read before the tick, since the tick itself may end the spin and AfterTicks needs to see
    // that change.
    const bool wasSpinning = Spinning();
    {
        // Closed even when the tick fails, so later batches still repaint.
        SceneBatch batch(ports_.scene);
        game_.SpinTick();
        ports_.scene.SetLayerRect(BallLayer, BallRect(static_cast<int>(std::lround(game_.State().BallPosition))));
        // Told inside the batch, so scene changes a listener makes here join the same repaint. The
        // stopping tick is reported too, before SpinStopped.
        if (wasSpinning) Tell([&](SessionListener& l) { l.SpinTicked(game_.State(), ports_.timer.Interval()); });
    }
    AfterTicks(wasSpinning);
}

void TableSession::FinishSpin() {
    if (!Spinning()) return;
    {
        SceneBatch batch(ports_.scene);
        // Qualified because the member function of the same name hides the free one. All remaining
        // ticks run in one batch, so listeners get a single SpinTicked for the final position.
        tandora::FinishSpin(game_);
        ports_.scene.SetLayerRect(BallLayer, BallRect(static_cast<int>(std::lround(game_.State().BallPosition))));
        Tell([&](SessionListener& l) { l.SpinTicked(game_.State(), ports_.timer.Interval()); });
    }
    AfterTicks(true);
}

void TableSession::AfterTicks(bool wasSpinning) {
    // Passes only on the change from spinning to stopped, so SpinStopped comes once per spin and a
    // tick on an idle table tells nothing.
    if (!wasSpinning || Spinning()) return;
    Tell([&](SessionListener& l) { l.SpinStopped(game_.State()); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
}

void TableSession::NewGame() {
    if (Spinning()) return;
    {
        SceneBatch batch(ports_.scene);
        game_.NewGame();
    }
    // False marks a fresh game; Resume passes true for a kept one.
    Tell([](SessionListener& l) { l.GameReplaced(false); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
}

void TableSession::Resume(const KeptGame& kept) {
    if (Spinning()) return;
    {
        SceneBatch batch(ports_.scene);
        game_.Resume(kept);
    }
    Tell([](SessionListener& l) { l.GameReplaced(true); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
}

bool TableSession::SettleKeptSpin(const SpinDraws& draws) {
    if (Spinning()) return false;
    // Restarts from the given draws instead of drawing new ones, then finishes at once. Listeners
    // hear SpinStarted, one SpinTicked and SpinStopped in the usual order, but no SpinStarting.
    game_.RestartSpin(draws);
    if (!Spinning()) return false;
    Tell([&](SessionListener& l) { l.SpinStarted(game_.State()); });
    Tell([](SessionListener& l) { l.HistoryChanged(); });
    FinishSpin();
    return true;
}

}  // namespace tandora
