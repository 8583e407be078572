/*
 * Draws the ball between ticks: Tick notes the pocket, the interval and the moment, then a
 * repeating timer calls Frame, which works out the ball's place from the time gone. drawnAt_ is
 * set exactly while the layer is drawn away from its own place.
 */
#include "ui/spin/ball_glide.h"

#include "model/ball_glide.h"
#include "model/bet_layout.h"
#include "ui/table/table_view.h"

namespace tandora {

BallGlide::BallGlide(TableView& view, QObject* parent) : QObject(parent), view_(view) {
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(kFrameMs);
    connect(&frames_, &QTimer::timeout, this, &BallGlide::Frame);
}

void BallGlide::Tick(int pocket, std::uint32_t intervalMs, bool stopped) {
    if (drawnAt_) {
        drawnAt_.reset();
        view_.SetLayerDrawnAt(BallLayer, std::nullopt);
    }
    if (stopped || !enabled_) {
        frames_.stop();
        return;
    }
    pocket_ = pocket;
    intervalMs_ = intervalMs;
    sinceTick_.start();
    // A running timer is left alone: starting it again would restart its countdown, and ticks 10
    // ms apart would keep putting off a 17 ms frame.
    if (!frames_.isActive()) frames_.start();
}

void BallGlide::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Stop();
}

void BallGlide::Stop() {
    frames_.stop();
    if (drawnAt_) {
        drawnAt_.reset();
        view_.SetLayerDrawnAt(BallLayer, std::nullopt);
    }
}

void BallGlide::Frame() {
    const double elapsed = static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6;
    const RectF at = GlideRect(pocket_, GlideFraction(elapsed, intervalMs_));
    ++frameCount_;
    // An unmoved ball needs no repaint, though the frame is still counted.
    if (drawnAt_ && *drawnAt_ == at) return;
    drawnAt_ = at;
    view_.SetLayerDrawnAt(BallLayer, at);
}

}  // namespace tandora
