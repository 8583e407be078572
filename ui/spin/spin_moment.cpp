/*
 * Follows one spin from start to stop. SpinStarted clears the old result and notes both balances,
 * AfterTick moves the ball, and the tick that finds the spin stopped plays the drop, extends the
 * history and fills the marker, banner and win overlays. The win amounts rest on the balances
 * noted at the start, so SpinStarted must come before the ticks of its spin.
 */
#include "ui/spin/spin_moment.h"

#include <cmath>
#include <vector>

#include "model/paying_spots.h"
#include "ui/look/game_words.h"
#include "ui/widgets/number_strip.h"
#include "ui/sound/sound_switch.h"
#include "ui/table/table_view.h"

namespace tandora {

SpinMoment::SpinMoment(TableView& view, NumberStrip& strip, SoundSwitch& sounds, QObject* parent)
    : QObject(parent), view_(view), strip_(strip), sounds_(sounds), glide_(view, this), marker_(view),
      banner_(view), wins_(view) {
    view_.AddOverlay(&marker_);
    view_.AddOverlay(&wins_);
    view_.AddOverlay(&banner_);
    strip_.Show(history_);
}

void SpinMoment::AfterTick(const GameState& state, std::uint32_t intervalMs) {
    const bool stopped = !state.Spinning;
    // Rounded, not cut off: a position of 16.9999 gives pocket 17, not 16.
    glide_.Tick(static_cast<int>(std::lround(state.BallPosition)), intervalMs, stopped);
    if (!stopped) return;

    sounds_.PlayDrop();
    history_.Add(state.ResultNumber, state.ResultColor);
    strip_.Show(history_);
    ShowResult(state);
    for (int player : {1, 2}) {
        std::vector<int> spots;
        for (const WinningChip& chip : WinningChips(state, player)) spots.push_back(chip.spot);
        const ConstPlayerAccount account = state.Account(player);
        // A spin moves a balance by far less than 2^31.
        const auto change = static_cast<std::int32_t>(account.Balance - balanceBefore_[std::size_t(player - 1)]);
        wins_.Show(player, change, account.TotalStake, std::move(spots));
    }
}

void SpinMoment::ShowResult(const GameState& state) {
    marker_.Show(state.ResultNumber);
    banner_.Show(state.ResultNumber, state.ResultColor, ResultLineWords(state));
}

void SpinMoment::ShowResultOf(const GameState& state) {
    if (state.HighLowText.empty()) return;  // no spin has stopped
    ShowResult(state);
}

void SpinMoment::ShowTexts(const GameState& state) {
    // A hidden banner stays hidden, so a language change cannot bring back a result already
    // cleared.
    if (banner_.Shown()) banner_.Show(state.ResultNumber, state.ResultColor, ResultLineWords(state));
}

// The banner stays: it tells the last number, which a chip change does not alter, while the marks
// on the layouts go.
void SpinMoment::ChipsChanged() {
    marker_.Hide();
    wins_.Hide();
}

void SpinMoment::HideResult() {
    marker_.Hide();
    wins_.Hide();
    banner_.Hide();
}

void SpinMoment::SpinStarted(const GameState& state) {
    HideResult();
    for (int player : {1, 2}) balanceBefore_[std::size_t(player - 1)] = state.Account(player).Balance;
}

void SpinMoment::TakeHistory(const NumberHistory& history) {
    HideResult();
    history_ = history;
    strip_.Show(history_);
}

}  // namespace tandora
