// A real spin on the window's QTimer, for the slowest parameters (start 10,
// divisor 79: 158 ticks) and the fastest (start 29, divisor 25: 55 ticks), at
// each spin speed: wall time from the press of PLAY to the end of the stop
// tick, against the sum of the paced intervals that timed its ticks. Each tick repaints as in play.
//
// The ball glides between ticks as in play; each case also runs with the glide
// switched off, and the window thread's CPU time of both tells what the glide
// costs per second of spin.
//
// Usage: tandora_spin_timing [runs per case, default 1]
// Prints one line per spin and "RESULT <name> <value>" lines: per case the
// median and the worst ratio (names end in _fast and _fastest at those speeds) of wall time to the sum of intervals with the
// glide, the same without it, the ratio of the same schedule on a bare QTimer
// that does nothing else, and the glide's share of a core.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/median.h"
#include "model/spin_speed.h"
#include "model/wheel.h"
#include "tests/support/session_probe.h"
#include "tests/support/window_rig.h"
#include "ui/spin/ball_glide.h"
#include "ui/spin/spin_moment.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread, the window's.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The waits that time the ticks of a spin at a speed: the spin's own
// intervals by its rule, paced.
std::vector<std::uint32_t> SpinIntervals(std::uint32_t start, std::int32_t divisor, tandora::SpinSpeed speed) {
    std::vector<std::uint32_t> intervals;
    for (std::uint32_t i = start;; i += tandora::SpinStep(i, divisor)) {
        intervals.push_back(tandora::PacedInterval(i, speed));
        if (i > tandora::kStopThreshold) break;
    }
    return intervals;
}

// The same schedule on a plain QTimer that does nothing but restart itself
// with the next interval, as the spin does: what the timer and the machine
// allow, to set the spin's figure against. Returns wall time / sum.
double BareSchedule(const std::vector<std::uint32_t>& intervals, double sumMs) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    std::size_t tick = 0;
    Clock::time_point last;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (++tick == intervals.size()) {
            timer.stop();
            last = Clock::now();
            loop.quit();
            return;
        }
        timer.start(int(intervals[tick]));
    });
    const Clock::time_point started = Clock::now();
    timer.start(int(intervals[0]));
    loop.exec();
    return Ms(last - started) / sumMs;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

    tandora::testing::WindowRig rig{{.random = true}};
    if (!rig.Start()) {
        std::fprintf(stderr, "the window did not build its scene and paint it: %s\n", qUtf8Printable(rig.LastMessage()));
        return 1;
    }
    tandora::TestWindow& window = rig.window;
    std::printf("click: %s\n", rig.ClickReady() ? "playing" : "silent (no audio device)");

    struct Case {
        std::uint32_t start;
        std::int32_t divisor;
    };
    bool ok = true;
    for (const tandora::SpinSpeed speed : tandora::kSpinSpeeds)
    for (const Case c : {Case{10, 79}, Case{29, 25}}) {
        window.Speed().Set(speed);
        const std::vector<std::uint32_t> intervals = SpinIntervals(c.start, c.divisor, speed);
        double sumMs = 0;
        for (std::uint32_t i : intervals) sumMs += i;
        std::string name = "spin_" + std::to_string(c.start) + "_" + std::to_string(c.divisor);
        if (speed != tandora::SpinSpeed::Normal) name.append("_").append(tandora::SpinSpeedName(speed));

        struct Spin {
            double ratio, cpuShare, framesPerSecond;
        };
        // One spin with the glide on or off; none when it went wrong.
        auto spin = [&](bool glide, int run) -> std::optional<Spin> {
            window.Moment().glide().SetEnabled(glide);
            const long framesBefore = window.Moment().glide().Frames();
            std::vector<Clock::time_point> ticks;
            QEventLoop loop;
            // Connected after the window's own handler, so it sees each tick done.
            const auto connection = QObject::connect(&window.Timer(), &tandora::QtSpinTimer::Ticked, &loop, [&] {
                ticks.push_back(Clock::now());
                if (!window.Session().State().Spinning) loop.quit();
            });
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);

            rig.random.Force(std::int32_t(c.start), c.divisor);
            const double cpuBefore = ThreadCpuMs();
            const Clock::time_point pressed = Clock::now();
            window.Input().Play();
            loop.exec();
            const double cpuMs = ThreadCpuMs() - cpuBefore;
            QObject::disconnect(connection);

            if (window.Session().State().Spinning || ticks.size() != intervals.size()) {
                std::printf("%s: the spin had %zu ticks, %zu expected%s\n", name.c_str(), ticks.size(),
                            intervals.size(), window.Session().State().Spinning ? ", and did not stop" : "");
                ok = false;
                window.Timer().SetEnabled(false);
                tandora::SessionProbe::GameOf(window.Session()).State().Spinning = false;
                return std::nullopt;
            }
            // How much later than its interval each tick ended, after the last.
            double worstLate = 0, totalLate = 0;
            for (std::size_t k = 0; k < ticks.size(); ++k) {
                const double gap = Ms(ticks[k] - (k == 0 ? pressed : ticks[k - 1]));
                const double late = gap - intervals[k];
                worstLate = std::max(worstLate, late);
                totalLate += late;
            }
            const double wallMs = Ms(ticks.back() - pressed);
            const double frames = double(window.Moment().glide().Frames() - framesBefore);
            std::printf("%s run %d, glide %s: %zu ticks, wall %.2f ms, sum of intervals %.0f ms, ratio %.4f, "
                        "mean lateness %.3f ms, worst %.3f ms, window thread CPU %.1f ms (%.2f%% of the spin), "
                        "%.0f glide frames\n",
                        name.c_str(), run + 1, glide ? "on" : "off", ticks.size(), wallMs, sumMs, wallMs / sumMs,
                        totalLate / double(ticks.size()), worstLate, cpuMs, 100 * cpuMs / wallMs, frames);
            std::fflush(stdout);
            // Lets the last repaint go out before the next spin.
            QCoreApplication::processEvents();
            return Spin{wallMs / sumMs, cpuMs / wallMs, frames / (wallMs / 1000)};
        };

        std::vector<double> ratios, shares, plainRatios, plainShares, framesPerSecond;
        for (int run = 0; run < runs; ++run) {
            if (const auto on = spin(true, run)) {
                ratios.push_back(on->ratio);
                shares.push_back(on->cpuShare);
                framesPerSecond.push_back(on->framesPerSecond);
            }
            if (const auto off = spin(false, run)) {
                plainRatios.push_back(off->ratio);
                plainShares.push_back(off->cpuShare);
            }
        }
        window.Moment().glide().SetEnabled(true);
        if (!plainRatios.empty()) {
            std::printf("RESULT %s_noglide_ratio %.5f\n", name.c_str(), tandora::Median(plainRatios));
            std::printf("RESULT %s_thread_cpu_share_noglide %.5f\n", name.c_str(), tandora::Median(plainShares));
        }
        if (!shares.empty()) {
            std::printf("RESULT %s_thread_cpu_share %.5f\n", name.c_str(), tandora::Median(shares));
            std::printf("RESULT %s_glide_frames_per_s %.1f\n", name.c_str(), tandora::Median(framesPerSecond));
        }
        if (!shares.empty() && !plainShares.empty())
            std::printf("RESULT %s_glide_cpu_share %.5f\n", name.c_str(),
                        tandora::Median(shares) - tandora::Median(plainShares));
        if (ratios.empty()) continue;
        std::printf("RESULT %s_ratio %.5f\n", name.c_str(), tandora::Median(ratios));
        std::printf("RESULT %s_worst_ratio %.5f\n", name.c_str(), *std::max_element(ratios.begin(), ratios.end()));
        std::printf("RESULT %s_sum_ms %.0f\n", name.c_str(), sumMs);
        const double bare = BareSchedule(intervals, sumMs);
        std::printf("%s on a bare timer: ratio %.4f\n", name.c_str(), bare);
        std::printf("RESULT %s_bare_ratio %.5f\n", name.c_str(), bare);
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
