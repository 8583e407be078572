#include "ui/spin_timer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

    QSignalSpy ticks(&timer, &QtSpinTimer::timeout);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(ticks.wait(5000));
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    const qsizetype seen = ticks.count();
    QTest::qWait(100);
    EXPECT_EQ(ticks.count(), seen);
}

TEST(SpinTimer, ANewIntervalWhileRunningRestartsTheCountdown) {
    QtSpinTimer timer;
    QSignalSpy ticks(&timer, &QtSpinTimer::timeout);
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    QTest::qWait(600);
    ASSERT_EQ(ticks.count(), 0);
    // Counted afresh from here: without the restart a tick would fall at 1000 ms.
    timer.SetInterval(1000);
    QTest::qWait(600);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(ticks.wait(5000));
    EXPECT_EQ(timer.Interval(), 1000u);
}

}  // namespace
}  // namespace tandora
