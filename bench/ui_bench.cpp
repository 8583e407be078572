// What a tick, a pointer move, the set-up and the settlement cost through the
// real window, offscreen, each with the repaint it causes; the floor they are
// held against is one full repaint of the table view, which copies the whole
// 640 x 600 frame onto the window's surface; and the cost of one click call.
// A tick with a stack on every spot, a keyboard cursor move and an undo are
// held against the same floor, and the session page with a full session
// drawn at 2x against the 2x floor.
// The same at twice the size (a 1604 x 1204 window showing the 2x pictures),
// against the full repaint at that size, and the resize from 1x to 2x.
//
// Besides Google Benchmark's own output, every figure is printed as
// "RESULT <name> <microseconds>" of real time (the median where repetitions
// ran), and as "RESULT <name>_cpu <microseconds>" of the benchmark thread's CPU
// time, for scripts/bench.sh to put side by side. Real time is the figure:
// Qt hands a large copy to its worker threads and waits for them, which the
// thread's CPU time does not see.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/kept_game.h"
#include "model/wheel.h"
#include "tests/support/session_probe.h"
#include "tests/support/shown_set_probe.h"
#include "tests/support/window_rig.h"
#include "ui/overlays/session_page.h"
#include "ui/sound/click.h"
#include "ui/table/sprite_loader.h"

namespace tandora::bench {
namespace {

using testing::DeliverRepaint;
using testing::WindowRig;

WindowRig* gRig = nullptr;

TestWindow& Window() { return gRig->window; }
TableView& View() { return Window().View(); }

// Back to the start state with the spin stopped; then, if asked, a chip of 1
// on every spot of both players, all 314 chip layers shown.
void ResetTable(bool chipsEverywhere) {
    Window().Timer().SetEnabled(false);
    SessionProbe::GameOf(Window().Session()).State().Spinning = false;
    Window().Session().SetUp();
    if (chipsEverywhere) {
        View().BeginSceneUpdate();
        for (int player : {1, 2})
            for (int spot = 1; spot <= kLayoutSpotCount; ++spot) Window().Session().PutChip(player, spot);
        View().EndSceneUpdate();
    }
    DeliverRepaint();
}

// Fails the run unless the table view was painted exactly once per iteration.
void CheckOnePaintEach(benchmark::State& state, long long paintsBefore) {
    const long long paints = gRig->tablePaints->count - paintsBefore;
    state.counters["paints/iter"] = double(paints) / double(state.iterations());
    if (paints != static_cast<long long>(state.iterations()))
        state.SkipWithError(("table view painted " + std::to_string(paints) + " times in " +
                             std::to_string(state.iterations()) + " iterations")
                                .c_str());
}

// Brings the window to the board scale and repaints it; then, unless asked
// not to, waits for a finer picture set being read off the window thread and
// lets it settle, repainted.
bool AtScale(int scale, bool waitForSet = true) {
    const QSize size(MainWindow::kClientWidth * scale, MainWindow::kClientHeight * scale);
    Window().resize(size);
    for (int i = 0; i < 1000 && Window().size() != size; ++i) QCoreApplication::processEvents();
    DeliverRepaint();
    if (waitForSet && ShownSetProbe::ReadingFinerOf(View())) {
        for (int i = 0; i < 10000 && ShownSetProbe::ReadingFinerOf(View()); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QCoreApplication::processEvents();
        DeliverRepaint();
    }
    return Window().size() == size;
}

// Runs a benchmark on the window at twice the size, the 2x pictures shown.
template <void (*Benchmark)(benchmark::State&)>
void AtTwice(benchmark::State& state) {
    if (!AtScale(2) || ShownSetProbe::ScaleOf(View()) != 2) {
        state.SkipWithError("the window did not show the 2x pictures at twice its size");
        AtScale(1);
        return;
    }
    Benchmark(state);
    AtScale(1);
}

// The window from 1x to 2x: the board laid out again, the kept 2x frame
// brought up to date (nothing changed meanwhile here) and the whole window
// repainted. The way back is not timed. (The 2x set is
// read, off the window thread, at the first resize only; that first one is
// timed apart, once.)
void Resize1xTo2x(benchmark::State& state) {
    ResetTable(true);
    for (auto _ : state) {
        state.PauseTiming();
        AtScale(1);
        state.ResumeTiming();
        AtScale(2);
    }
    AtScale(1);
}

// One full repaint of the view: its paint event copies the whole frame.
void Floor(benchmark::State& state) {
    ResetTable(false);
    const long long before = gRig->tablePaints->count;
    for (auto _ : state) {
        View().update();
        DeliverRepaint();
    }
    CheckOnePaintEach(state, before);
}

// A stack on every spot of both players, all 314 spot layers shown as
// stacks: amounts no one chip is worth, each another (two or three chips and
// the amount written), with balances that still let PLAY spin.
void StacksEverywhere() {
    Game& game = SessionProbe::GameOf(Window().Session());
    std::int32_t amount = 15;
    View().BeginSceneUpdate();
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            while (ChipOfValue(amount) != 0) ++amount;
            game.PutStake(player, spot, amount++, Game::Charge::Always);
        }
    View().EndSceneUpdate();
    for (int player : {1, 2}) game.State().Account(player).Balance = 1000000;
    DeliverRepaint();
}

// SpinTimerTick in a running spin (an ordinary tick: ball moved, result shown,
// click played, interval grown) and the repaint it causes.
void Tick(benchmark::State& state, bool chipsEverywhere, bool stacksEverywhere = false) {
    ResetTable(chipsEverywhere);
    if (stacksEverywhere) StacksEverywhere();
    // Divisor 79 grows the interval by 1 or 2 a tick; it is set back now and
    // then so that no tick is the stop tick.
    gRig->random.Force(10, 79);
    Window().Input().Play();
    if (!Window().Session().State().Spinning) {
        state.SkipWithError("the spin did not start");
        return;
    }
    DeliverRepaint();
    const long long before = gRig->tablePaints->count;
    unsigned n = 0;
    for (auto _ : state) {
        if ((++n & 127u) == 0) Window().PacedTimer().SetInterval(10);
        Window().Input().Tick();
        DeliverRepaint();
    }
    CheckOnePaintEach(state, before);
    if (!Window().Session().State().Spinning) state.SkipWithError("a stop tick came in");
    state.SetLabel(gRig->ClickReady() ? "click playing" : "click silent (no audio device)");
    Window().Timer().SetEnabled(false);
    SessionProbe::GameOf(Window().Session()).State().Spinning = false;
}

void TickNoChips(benchmark::State& state) { Tick(state, false); }
void TickAllChips(benchmark::State& state) { Tick(state, true); }
void TickAllStacks(benchmark::State& state) { Tick(state, false, true); }

// TableMouseMove to each point of the path in turn, round and round, each
// with the repaint it causes.
void MoveAlong(benchmark::State& state, const std::vector<QPoint>& path) {
    Window().Input().MouseMoved(path.back().x(), path.back().y());
    DeliverRepaint();
    const long long before = gRig->tablePaints->count;
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint p = path[i];
        i = i + 1 == path.size() ? 0 : i + 1;
        Window().Input().MouseMoved(p.x(), p.y());
        DeliverRepaint();
    }
    CheckOnePaintEach(state, before);
}

// TableMouseMove along a path over player 1's layout, a few pixels a move
// as a mouse sends them, and the repaint: the cursor chip moves each time.
void PointerMove(benchmark::State& state) {
    ResetTable(true);
    std::vector<QPoint> path;
    // Within player 1's cursor zone, where every move shows the chip somewhere new.
    for (int x = 20; x < kPlayer1CursorZone.right; x += 3) path.emplace_back(x, 100 + (x % 17));
    for (int x = kPlayer1CursorZone.right - 1; x > 20; x -= 3) path.emplace_back(x, 300 - (x % 13));
    MoveAlong(state, path);
}

// A keyboard cursor move: player 1's cursor a spot right and back (D, A),
// each press with the repaint it causes.
void KeyboardCursorMove(benchmark::State& state) {
    ResetTable(false);
    const Qt::Key keys[] = {Qt::Key_D, Qt::Key_A};
    unsigned n = 0;
    const long long before = gRig->tablePaints->count;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, keys[n++ % 2], Qt::NoModifier);
        QCoreApplication::sendEvent(&View(), &press);
        DeliverRepaint();
    }
    CheckOnePaintEach(state, before);
}

// An undo of one chip change (Ctrl+Z or UNDO: the history's step, the
// table's one batch and the repaint), with chips of both players about; the
// redo that puts the chip back before the next one is not timed.
void Undo(benchmark::State& state) {
    ResetTable(false);
    // Player 1's cursor places a chip on five spots, moving right between them.
    for (int chip = 0; chip < 5; ++chip)
        for (Qt::Key key : {Qt::Key_E, Qt::Key_D}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&View(), &press);
        }
    DeliverRepaint();
    const long long before = gRig->tablePaints->count;
    long long notTimed = 0;
    for (auto _ : state) {
        Window().Input().Undo();
        DeliverRepaint();
        state.PauseTiming();
        const long long paints = gRig->tablePaints->count;
        Window().Input().Redo();
        DeliverRepaint();
        notTimed += gRig->tablePaints->count - paints;
        state.ResumeTiming();
    }
    CheckOnePaintEach(state, before + notTimed);
}

// A session of a thousand spins, taken as a kept game's: the balances wander.
bool ThousandSpins() {
    KeptGame kept = Window().Session().Kept("Ann", "Bob");
    kept.session.spins = static_cast<std::int64_t>(SessionTallies::kKeptSpins);
    kept.session.lastSpins.clear();
    std::int64_t balance1 = 500, balance2 = 500;
    for (std::size_t spin = 0; spin < SessionTallies::kKeptSpins; ++spin) {
        balance1 = std::max<std::int64_t>(0, balance1 + static_cast<std::int64_t>((spin * 37) % 71) - 35);
        balance2 = std::max<std::int64_t>(0, balance2 + static_cast<std::int64_t>((spin * 53) % 67) - 33);
        kept.session.lastSpins.push_back({static_cast<std::int64_t>(spin % 37), balance1, balance2});
    }
    kept.players[0].balance = balance1;
    kept.players[1].balance = balance2;
    // A result still shown from an earlier run is the session's latest spin.
    if (kept.resultShown) kept.session.lastSpins.back().number = WheelOrder[std::size_t(kept.ballPosition)];
    View().BeginSceneUpdate();
    Window().Session().Resume(kept);
    View().EndSceneUpdate();
    DeliverRepaint();
    return Window().Session().Tallies().Records().size() == SessionTallies::kKeptSpins;
}

// The session page opened (G) on a session of a thousand spins and shown:
// the chart of both balances and the tallies, as drawn when the session last
// changed. Closing it is not timed.
void SessionChart(benchmark::State& state) {
    ResetTable(false);
    if (!ThousandSpins()) {
        state.SkipWithError("the session of a thousand spins was not taken");
        return;
    }
    SessionPage& page = Window().Pages().Session();
    long long shown = 0;
    for (auto _ : state) {
        Window().Pages().ToggleSession();
        DeliverRepaint();
        state.PauseTiming();
        shown += page.isVisible() ? 1 : 0;
        Window().Pages().ToggleSession();
        DeliverRepaint();
        state.ResumeTiming();
    }
    if (shown != static_cast<long long>(state.iterations())) state.SkipWithError("the session page did not open");
    ResetTable(false);
}

// The open page given a session that differs in its latest spin, as after a
// spin settles, and drawn anew: the whole chart and the tallies.
void SessionChartRedrawn(benchmark::State& state) {
    ResetTable(false);
    if (!ThousandSpins()) {
        state.SkipWithError("the session of a thousand spins was not taken");
        return;
    }
    KeptSession other = KeepSession(Window().Session().Tallies());
    other.lastSpins.back().balance1 += 70;
    const std::array<SessionTallies, 2> sessions{Window().Session().Tallies(), RestoreSession(other)};
    const std::array<SessionPage::Player, 2> players{{{QStringLiteral("Ann"), 0}, {QStringLiteral("Bob"), 0}}};
    Window().Pages().ToggleSession();
    DeliverRepaint();
    SessionPage& page = Window().Pages().Session();
    const long long before = gRig->tablePaints->count;
    unsigned n = 0;
    for (auto _ : state) {
        page.ShowSession(sessions[++n % 2], players);
        DeliverRepaint();
    }
    if (!page.isVisible() || gRig->tablePaints->count != before)
        state.SkipWithError("the page was not open alone over the table");
    Window().Pages().ToggleSession();
    ResetTable(false);
}

// TableMouseMove with the landing preview changing at every move: the
// pointer jumps from spot to spot over both layouts, outside bets among them
// (RED lights eighteen boxes, the next spot others), so each move repaints
// the lit boxes it leaves and the ones it lights, besides the cursor chip.
void PointerMovePreview(benchmark::State& state) {
    ResetTable(true);
    std::vector<QPoint> path;
    // A move that goes nowhere paints nothing, so no point repeats the one before.
    auto add = [&path](int player, int spot) {
        const PicturePoint aim = AimPointOf(player, spot);
        const QPoint p(aim.x, aim.y);
        if (path.empty() || path.back() != p) path.push_back(p);
    };
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            add(player, spot);
            // Every other move over an even-money box, the widest preview.
            add(player, spot % 2 ? RedSpot : BlackSpot);
        }
    MoveAlong(state, path);
}

// SetupTable: start state, BuildScene from the generated pictures (ten sprites
// loaded and masked, the background, 326 layers) and the first full repaint.
void Start(benchmark::State& state) {
    ResetTable(false);
    const long long before = gRig->tablePaints->count;
    for (auto _ : state) {
        Window().Session().SetUp();
        DeliverRepaint();
    }
    CheckOnePaintEach(state, before);
    if (!View().SceneBuilt()) state.SkipWithError("the scene was not built");
}

// One table picture read from its file through the loader: the gate's looks
// at the file, the header checks and the decode into ARGB32.
void LoadTablePicture(benchmark::State& state) {
    const std::string path = Window().Readouts().ExecutableFolder() + "pix/back2.bmp";
    for (auto _ : state) {
        QImage picture = LoadBitmap(path);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// SettlePlayer for both players with a chip of 1 on every spot of each, the
// result running through every number, with the read-outs told (the stop
// tick repaints them).
void Settlement(benchmark::State& state) {
    ResetTable(true);
    struct Result {
        std::int32_t number;
        Rgb colour;
        ResultTexts texts;
    };
    std::vector<Result> results;
    for (int pocket = 0; pocket < kPocketCount; ++pocket)
        results.push_back({WheelOrder[pocket], PocketColour(pocket), ResultTextsOf(WheelOrder[pocket])});
    GameState& s = SessionProbe::GameOf(Window().Session()).State();
    std::size_t i = 0;
    for (auto _ : state) {
        const Result& r = results[i];
        i = i + 1 == results.size() ? 0 : i + 1;
        s.ResultNumber = r.number;
        s.ResultColor = r.colour;
        s.HighLowText = r.texts.HighLow;
        s.OddEvenText = r.texts.OddEven;
        s.DozenText = r.texts.Dozen;
        s.ColumnText = r.texts.Column;
        SessionProbe::GameOf(Window().Session()).SettlePlayer(1);
        SessionProbe::GameOf(Window().Session()).SettlePlayer(2);
    }
    DeliverRepaint();
}

// Click::PlayClick as the tick calls it, on a click of its own opened like
// the window's, calls spaced as the fastest ticks (10 ms). The reported time
// is the median call; p90, p99 and the slowest call are counters.
void ClickAtTick(benchmark::State& state) {
    SdlClick click(Window().Readouts().ExecutableFolder() + "pix/sound7.wav");
    click.WaitUntilSettled();
    if (!click.Ready()) {
        state.SkipWithError("no audio device or no pix/sound7.wav: the click is silent");
        return;
    }
    constexpr int kCalls = 600;
    std::vector<double> seconds;
    seconds.reserve(kCalls);
    bool sounded = false;
    for (auto _ : state) {
        for (int call = 0; call < kCalls; ++call) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto t0 = std::chrono::steady_clock::now();
            click.PlayClick();
            const auto t1 = std::chrono::steady_clock::now();
            seconds.push_back(std::chrono::duration<double>(t1 - t0).count());
            sounded = sounded || click.Playing();
        }
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double q) { return sorted[std::size_t(q * double(sorted.size() - 1))]; };
        state.SetIterationTime(at(0.5));
        state.counters["p90_us"] = at(0.9) * 1e6;
        state.counters["p99_us"] = at(0.99) * 1e6;
        state.counters["max_us"] = sorted.back() * 1e6;
        state.counters["calls"] = double(sorted.size());
    }
    if (!sounded) state.SkipWithError("the click never sounded");
}

// Console output as usual, and each figure kept for the RESULT lines.
class ResultKeeper : public benchmark::ConsoleReporter {
public:
    // Plain text: the output goes to logs and through filters.
    ResultKeeper() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_[run.run_name.function_name] = run.error_message;
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration;
            if (!median && !(single && !medians_.count(run.run_name.function_name))) continue;
            const double us = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            const double cpuUs = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) medians_.insert(run.run_name.function_name);
            results_[run.run_name.function_name] = us;
            cpu_[run.run_name.function_name] = cpuUs;
        }
    }

    bool AnyFailed() const { return !failed_.empty(); }

    void PrintResults() const {
        for (const auto& [name, us] : results_)
            if (!failed_.count(name)) {
                std::printf("RESULT %s %.3f\n", name.c_str(), us);
                std::printf("RESULT %s_cpu %.3f\n", name.c_str(), cpu_.at(name));
            }
        for (const auto& [name, why] : failed_) std::printf("FAILED %s %s\n", name.c_str(), why.c_str());
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> results_;  // real time
    std::map<std::string, double> cpu_;      // this thread's CPU time
    std::set<std::string> medians_;
    std::map<std::string, std::string> failed_;
};

}  // namespace
}  // namespace tandora::bench

int main(int argc, char** argv) {
    using namespace tandora::bench;
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    WindowRig rig{{.random = true}};
    if (!rig.Start()) {
        std::fprintf(stderr, "the window did not build its scene and paint it: %s\n", qUtf8Printable(rig.LastMessage()));
        return 1;
    }
    gRig = &rig;
    std::printf("click: %s\n", rig.ClickReady() ? "playing" : "silent (no audio device)");

    auto timed = [](const char* name, void (*fn)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    // Before anything reads the 2x set: the first resize starts reading it
    // off the window thread and shows the 1x set scaled meanwhile; what the
    // window thread spends is timed, not the wait for the set.
    {
        const auto t0 = std::chrono::steady_clock::now();
        AtScale(2, false);
        const auto t1 = std::chrono::steady_clock::now();
        // The set's arrival: the events that bring it (the 2x frame composed)
        // and the repaint that shows it, timed on their own.
        const auto us = [](auto d) { return std::chrono::duration<double, std::micro>(d).count(); };
        double arrival = 0;
        for (int i = 0; i < 10000 && tandora::ShownSetProbe::ReadingFinerOf(View()); ++i) {
            const auto a = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            if (!tandora::ShownSetProbe::ReadingFinerOf(View())) {
                DeliverRepaint();
                arrival = us(std::chrono::steady_clock::now() - a);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        AtScale(1);
        std::printf("RESULT resize_first_2x %.3f\n", us(t1 - t0));
        std::printf("RESULT first_2x_set_shown %.3f\n", arrival);
    }
    timed("floor", Floor);
    timed("tick_no_chips", TickNoChips);
    timed("tick_all_chips", TickAllChips);
    timed("tick_all_stacks", TickAllStacks);
    timed("pointer_move", PointerMove);
    timed("pointer_move_preview", PointerMovePreview);
    timed("keyboard_cursor_move", KeyboardCursorMove);
    timed("start", Start)->Unit(benchmark::kMillisecond);
    timed("settlement", Settlement);
    timed("load_table_picture", LoadTablePicture);
    timed("floor_2x", AtTwice<Floor>);
    timed("tick_all_chips_2x", AtTwice<TickAllChips>);
    timed("pointer_move_2x", AtTwice<PointerMove>);
    timed("resize_1x_2x", Resize1xTo2x);
    timed("session_chart_2x", AtTwice<SessionChart>);
    timed("session_chart_redrawn_2x", AtTwice<SessionChartRedrawn>);
    timed("undo", Undo);
    benchmark::RegisterBenchmark("click_at_tick", ClickAtTick)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1);

    ResultKeeper reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintResults();
    gRig = nullptr;
    // A benchmark that could not run (no spin, not one paint per iteration,
    // no audio device for the click), or none at all, fails the program.
    return ran == 0 || reporter.AnyFailed() ? 1 : 0;
}
