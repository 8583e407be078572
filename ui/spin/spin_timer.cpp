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
    connect(&timer_, &QTimer::timeout, this, &QtSpinTimer::Ticked);
}

void QtSpinTimer::SetInterval(std::uint32_t ms) {
    interval_ = ms;
    if (timer_.isActive())
        timer_.start(QtInterval(ms));
    else
        timer_.setInterval(QtInterval(ms));
}

void QtSpinTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start(QtInterval(interval_));
    else
        timer_.stop();
}

}  // namespace tandora
