// The spin timer on a QTimer: Interval, Tag and Enabled as the game model
// expects them; Ticked() is the tick.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

#include "model/ports.h"

namespace tandora {

class QtSpinTimer : public QObject, public SpinTimer {
    Q_OBJECT
public:
    // Stored with the window; a spin sets Interval and Tag before it starts.
    static constexpr std::uint32_t kDefaultInterval = 100;
    static constexpr std::int32_t kDefaultTag = 30;

    explicit QtSpinTimer(QObject* parent = nullptr);

    std::uint32_t Interval() const override { return interval_; }
    // While running, the countdown starts afresh with the new interval; set
    // during a tick, the next tick is due that long after this one was, so
    // the time the tick itself takes does not add up over a spin.
    void SetInterval(std::uint32_t ms) override;
    std::int32_t Tag() const override { return tag_; }
    void SetTag(std::int32_t tag) override { tag_ = tag; }
    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;

signals:
    // A tick of the spin: the interval has run out.
    void Ticked();

private:
    // Starts the countdown to the tick due at due_ (ns on clock_).
    void CountDownTo(qint64 due);

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 due_ = 0;
    // While a tick runs: when it was due, and whether it set the next one.
    qint64 tickDue_ = 0;
    bool inTick_ = false;
    bool rescheduled_ = false;
    std::uint32_t interval_ = kDefaultInterval;
    std::int32_t tag_ = kDefaultTag;
};

}  // namespace tandora
