/*
 * Ticks on a schedule of due times instead of counting from when each timeout was handled, so that
 * lateness does not add up. CountDownTo aims the timer at the next due time, and the flags tell
 * the timeout code whether a Ticked handler has already set one through SetInterval.
 */
#include "ui/spin/spin_timer.h"

#include <algorithm>
#include <limits>

namespace tandora {

namespace {

int QtInterval(std::uint32_t ms) {
    return int(std::min<std::uint32_t>(ms, std::numeric_limits<int>::max()));
}

}  // namespace

QtSpinTimer::QtSpinTimer(QObject* parent) : QObject(parent) {
    // Ticks come every 10 ms at the start of a spin; coarse timers would
    // bunch them.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(QtInterval(interval_));
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Kept apart because SetInterval, called from a Ticked handler, moves due_.
        tickDue_ = due_;
        inTick_ = true;
        rescheduled_ = false;
        emit Ticked();
        inTick_ = false;
        // A tick due at 100 ms but handled at 103 with a 10 ms interval is followed by one due at
        // 110, a countdown of 7 ms.
        if (timer_.isActive() && !rescheduled_) CountDownTo(tickDue_ + qint64(interval_) * 1'000'000);
    });
}

void QtSpinTimer::CountDownTo(qint64 due) {
    due_ = due;
    const qint64 left = std::max<qint64>(0, due - clock_.nsecsElapsed());
    // Rounded to the nearest millisecond: 9.6 ms left gives 10, 9.4 gives 9. A due time already
    // past gives 0 and fires as soon as the event loop runs.
    timer_.start(QtInterval(std::uint32_t(std::min<qint64>((left + 500'000) / 1'000'000, qint64(UINT32_MAX)))));
}

void QtSpinTimer::SetInterval(std::uint32_t ms) {
    interval_ = ms;
    if (!timer_.isActive()) {
        timer_.setInterval(QtInterval(ms));
        return;
    }
    const qint64 wait = qint64(ms) * 1'000'000;
    if (inTick_) rescheduled_ = true;
    // Within a tick the new interval counts from that tick's due time, otherwise from now.
    CountDownTo((inTick_ ? tickDue_ : clock_.nsecsElapsed()) + wait);
}

void QtSpinTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        CountDownTo(clock_.nsecsElapsed() + qint64(interval_) * 1'000'000);
    else
        timer_.stop();
}

}  // namespace tandora
