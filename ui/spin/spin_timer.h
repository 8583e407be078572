// The spin timer on a QTimer: Interval, Tag and Enabled as the game model
// expects them; Ticked() is the tick.
#pragma once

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
    // While running, the countdown starts afresh with the new interval.
    void SetInterval(std::uint32_t ms) override;
    std::int32_t Tag() const override { return tag_; }
    void SetTag(std::int32_t tag) override { tag_ = tag; }
    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;

signals:
    // A tick of the spin: the interval has run out.
    void Ticked();

private:
    QTimer timer_;
    std::uint32_t interval_ = kDefaultInterval;
    std::int32_t tag_ = kDefaultTag;
};

}  // namespace tandora
