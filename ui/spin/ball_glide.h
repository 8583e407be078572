// The ball running between ticks. After each tick of a spin the ball stands on
// the tick's pocket; until the next tick a frame timer, at most about 60 times
// a second, draws it further along its ring towards the next pocket, by the
// time gone of the interval the tick set. Only the ball's old and new
// rectangles are repainted. The ball layer's own rectangle, which the hit
// test and the ticks use, is never touched; at the next tick the ball is drawn
// there again, and at the stop tick it stays there.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>

#include "model/ports.h"

namespace tandora {

class TableView;

class BallGlide : public QObject {
    Q_OBJECT
public:
    // Just under 60 frames a second.
    static constexpr int kFrameMs = 17;

    explicit BallGlide(TableView& view, QObject* parent = nullptr);

    // After a tick: the ball is drawn on `pocket` again and, unless the spin
    // has stopped, runs towards the next pocket for `intervalMs`. Call inside
    // the tick's batch, so that the tick still gives one repaint.
    void Tick(int pocket, std::uint32_t intervalMs, bool stopped);
    // Off: the ball jumps from pocket to pocket with the ticks alone.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    bool Running() const { return frames_.isActive(); }
    // Where the glide has drawn the ball last; none while it stands on its pocket.
    std::optional<RectF> DrawnAt() const { return drawnAt_; }
    // Frames drawn since the start.
    long Frames() const { return frameCount_; }

private:
    void Frame();
    void Stop();

    TableView& view_;
    QTimer frames_;
    QElapsedTimer sinceTick_;
    int pocket_ = 0;
    double intervalMs_ = 0;
    bool enabled_ = true;
    std::optional<RectF> drawnAt_;
    long frameCount_ = 0;
};

}  // namespace tandora
