// What the table shows of a spin besides the read-outs: the ball running
// between ticks, and when it stops the winning number on both layouts, the
// result told large, each player's win with the chips that won, the last
// numbers of the session and the sound of the ball dropping. The game model
// knows nothing of it: the window tells it of each tick, of every chip
// change and of an accepted PLAY.
#pragma once

#include <QObject>

#include <array>
#include <cstdint>

#include "model/game_state.h"
#include "model/number_history.h"
#include "ui/spin/ball_glide.h"
#include "ui/overlays/result_banner.h"
#include "ui/overlays/result_marker.h"
#include "ui/overlays/win_marker.h"

namespace tandora {

class NumberStrip;
class SoundSwitch;
class TableView;

class SpinMoment : public QObject {
    Q_OBJECT
public:
    SpinMoment(TableView& view, NumberStrip& strip, SoundSwitch& sounds, QObject* parent = nullptr);

    // After each tick, inside its batch, with the interval the tick left on
    // the timer. The tick that left the spin stopped shows the result.
    void AfterTick(const GameState& state, std::uint32_t intervalMs);
    // A chip was put down or taken off.
    void ChipsChanged();
    // PLAY started a spin; state is the game as the spin begins.
    void SpinStarted(const GameState& state);
    // The result of the game now taken (a kept one), shown whole as the
    // ball left it: the number marked, the result told large. No wins: the
    // money of that spin is not known.
    void ShowResultOf(const GameState& state);
    // Another game takes the table (a kept one, or a new one): its history on
    // the strip, and nothing of the last spin's result left showing.
    void TakeHistory(const NumberHistory& history);
    // The result told in the language now chosen, where one is shown.
    void ShowTexts(const GameState& state);

    BallGlide& glide() { return glide_; }
    const NumberHistory& History() const { return history_; }

private:
    friend struct SpinMomentProbe;

    // Nothing of the last spin's result left showing.
    void HideResult();
    void ShowResult(const GameState& state);

    TableView& view_;
    NumberStrip& strip_;
    SoundSwitch& sounds_;
    BallGlide glide_;
    ResultMarker marker_;
    ResultBanner banner_;
    WinMarker wins_;
    NumberHistory history_;
    // Each player's balance when the spin began, for the change it made.
    std::array<Money, 2> balanceBefore_{};
};

}  // namespace tandora
