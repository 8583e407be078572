#include "ui/spin/spin_moment.h"

#include <cmath>
#include <vector>

#include "model/paying_spots.h"
#include "model/result_line.h"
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
    glide_.Tick(static_cast<int>(std::lround(state.BallPosition)), intervalMs, stopped);
    if (!stopped) return;

    sounds_.PlayDrop();
    history_.Add(state.ResultNumber, state.ResultColor);
    strip_.Show(history_);
    marker_.Show(state.ResultNumber);
    banner_.Show(state.ResultNumber, state.ResultColor, QString::fromStdString(ResultLine(state)));
    for (int player : {1, 2}) {
        std::vector<int> spots;
        for (const WinningChip& chip : WinningChips(state, player)) spots.push_back(chip.spot);
        wins_.Show(player, state.Account(player).Win, std::move(spots));
    }
}

void SpinMoment::ChipsChanged() {
    marker_.Hide();
    wins_.Hide();
}

void SpinMoment::SpinStarted() {
    marker_.Hide();
    wins_.Hide();
    banner_.Hide();
}

void SpinMoment::TakeHistory(const NumberHistory& history) {
    SpinStarted();
    history_ = history;
    strip_.Show(history_);
}

}  // namespace tandora
