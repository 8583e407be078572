#include "ui/spin/spin_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tandora {
namespace {

TEST(SpinTimer, KeepsItsSettingsAndTicksOnlyWhileEnabled) {
    QtSpinTimer timer;
    EXPECT_EQ(timer.Interval(), 100u);
    EXPECT_EQ(timer.Tag(), 30);
    EXPECT_FALSE(timer.Enabled());

    timer.SetTag(57);
    timer.SetInterval(10);
    EXPECT_EQ(timer.Tag(), 57);
    EXPECT_EQ(timer.Interval(), 10u);
    EXPECT_FALSE(timer.Enabled());

    QSignalSpy ticks(&timer, &QtSpinTimer::Ticked);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(ticks.wait(5000));
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    const qsizetype seen = ticks.count();
    QTest::qWait(100);
    EXPECT_EQ(ticks.count(), seen);
}

// A timer never ticks early, however late a busy machine lets it tick; so
// every tick must come a whole interval after the countdown it ends began.
// Without the restart, the first tick after the new interval would come one
// interval after the start, half an interval after the restart.
TEST(SpinTimer, ANewIntervalWhileRunningRestartsTheCountdown) {
    constexpr qint64 kInterval = 1000;
    constexpr qint64 kSlack = 20;  // the timer's own rounding, milliseconds
    QtSpinTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> tickTimes;
    QObject::connect(&timer, &QtSpinTimer::Ticked, [&] { tickTimes.push_back(clock.elapsed()); });
    timer.SetInterval(kInterval);
    clock.start();
    timer.SetEnabled(true);
    QTest::qWait(kInterval / 2);
    const qint64 restart = clock.elapsed();
    const std::size_t ticksBefore = tickTimes.size();
    timer.SetInterval(kInterval);

    QSignalSpy ticks(&timer, &QtSpinTimer::Ticked);
    ASSERT_TRUE(ticks.wait(10 * kInterval));
    ASSERT_GT(tickTimes.size(), ticksBefore);
    for (std::size_t i = 0; i < ticksBefore; ++i) EXPECT_GE(tickTimes[i], kInterval - kSlack) << "tick " << i;
    EXPECT_GE(tickTimes[ticksBefore], restart + kInterval - kSlack)
        << "the first tick after the new interval came " << tickTimes[ticksBefore] - restart << " ms after it";
    EXPECT_EQ(timer.Interval(), std::uint32_t(kInterval));
}

}  // namespace
}  // namespace tandora
