/*
 * Checks that a faster spin changes how long the clock waits and nothing else. PacedSpinTimer
 * stands between the game and the clock: the game sets and reads its own interval, while the clock
 * gets that interval divided for the current speed. FinishSpin takes the other way and runs the
 * remaining ticks at once without waiting. The main test plays the same draws at several speeds,
 * with changes of speed and early finishes, and compares tick counts and whole states with a spin
 * at normal speed.
 */
#include "model/spin_speed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;

struct PaceCase {
    std::uint32_t interval;
    SpinSpeed speed;
    std::uint32_t paced;
};

// Halves are rounded up: 11 / 2 = 5.5 gives 6 and 10 / 4 = 2.5 gives 3, but 9 / 4 = 2.25 gives 2.
// A result of 0 is raised to 1 at the faster speeds, while Normal passes 0 through. The largest
// 32-bit value is there because adding to it before the division would wrap round to a tiny
// interval.
TEST(SpinSpeed, PacedIntervalIsAHalfOrAQuarterRoundedAndNeverZero) {
    const PaceCase cases[] = {
        {10, SpinSpeed::Normal, 10},  {226, SpinSpeed::Normal, 226}, {0, SpinSpeed::Normal, 0},
        {10, SpinSpeed::Fast, 5},     {11, SpinSpeed::Fast, 6},      {29, SpinSpeed::Fast, 15},
        {228, SpinSpeed::Fast, 114},  {1, SpinSpeed::Fast, 1},       {0, SpinSpeed::Fast, 1},
        {10, SpinSpeed::Fastest, 3},  {9, SpinSpeed::Fastest, 2},    {11, SpinSpeed::Fastest, 3},
        {226, SpinSpeed::Fastest, 57}, {220, SpinSpeed::Fastest, 55}, {1, SpinSpeed::Fastest, 1},
        {4294967295u, SpinSpeed::Fast, 2147483648u}, {4294967295u, SpinSpeed::Fastest, 1073741824u},
    };
    for (const PaceCase& c : cases)
        EXPECT_EQ(PacedInterval(c.interval, c.speed), c.paced)
            << c.interval << " at " << SpinSpeedName(c.speed);
}

TEST(SpinSpeed, NamesAndTheOrderOfSpeeds) {
    EXPECT_EQ(NextSpinSpeed(SpinSpeed::Normal), SpinSpeed::Fast);
    EXPECT_EQ(NextSpinSpeed(SpinSpeed::Fast), SpinSpeed::Fastest);
    EXPECT_EQ(NextSpinSpeed(SpinSpeed::Fastest), SpinSpeed::Normal);
    // Each name must lead back to its speed, so a speed stored by name can be read again.
    for (SpinSpeed speed : kSpinSpeeds) EXPECT_EQ(SpinSpeedNamed(SpinSpeedName(speed)), speed);
    EXPECT_EQ(SpinSpeedName(SpinSpeed::Fastest), "fastest");
    // Names match exactly: a capital letter, a trailing blank or a number finds no speed.
    for (const char* name : {"", "Fast", "faster", "normal ", "2"}) EXPECT_FALSE(SpinSpeedNamed(name)) << name;
}

// A game whose timer is paced over the fake clock.
struct PacedGame {
    // Declared in the order they depend on each other: the timer wraps the ports, and the game
    // takes the timer in the third place and the ports for everything else.
    FakePorts ports;
    PacedSpinTimer timer{ports};
    Game game{GamePorts{ports, ports, timer, ports, ports, ports}};
};

// Chips of both players on the layout before the spin.
void Bet(Game& game) {
    game.SetupTable();
    // Each entry is chip, player, spot. The two players bet on several spots, so that a difference
    // in the outcome would also show in returns and balances.
    for (auto [chip, player, spot] : {std::tuple{7, 1, 59}, {4, 1, 18}, {9, 1, 123}, {2, 2, 1}, {6, 2, 85},
                                      {5, 2, 150}, {8, 2, 110}}) {
        game.SelectChip(chip);
        game.PlaceChip(player, spot);
    }
}

// What two runs are compared by: the full state at the end and the number of ticks it took,
// including those run by FinishSpin.
struct Outcome {
    GameState state;
    int ticks = 0;
};

// How the spin is run: at one speed throughout, or some ticks and then finished at once.
struct SpinRun {
    const char* name;
    SpinSpeed speed;
    int ticksBeforeFinish;  // -1: never finished, the timer runs it out
    SpinSpeed speedAfter;   // switched to after 10 ticks
};

// Plays one spin in a game of its own and returns how it ended. The same draws always give the
// same start, so runs differ only in what `run` says about speed and finishing. With clockWaits
// set, it also notes each wait before its tick.
Outcome Spin(const SpinRun& run, std::int32_t startDraw, std::int32_t divisorDraw, std::vector<std::string>* clockWaits) {
    PacedGame g;
    Bet(g.game);
    // Starts from a pocket that depends on the draws, within 0 to 36: draws 10 and 1 give 31.
    g.game.State().BallPosition = (startDraw * 3 + divisorDraw) % 37;
    g.timer.SetSpeed(run.speed);
    g.ports.ClearLog();
    g.ports.script = {startDraw, divisorDraw};
    g.game.StartSpin();
    Outcome outcome;
    // The limit ends the loop if the spin never stops by itself; the check after it then fails
    // instead of the test hanging.
    while (g.ports.enabled && outcome.ticks < 1000) {
        if (outcome.ticks == 10) g.timer.SetSpeed(run.speedAfter);
        // ticks starts at 0 and grows, so -1 never matches and the spin runs to its end.
        // FinishSpin returns the ticks it ran, which keeps the total comparable with an unfinished
        // run.
        if (outcome.ticks == run.ticksBeforeFinish) {
            outcome.ticks += FinishSpin(g.game);
            break;
        }
        // What the clock was told to wait before this tick, against the spin's own interval.
        if (clockWaits)
            clockWaits->push_back(std::to_string(g.ports.interval) + " for " + std::to_string(g.timer.Interval()));
        g.game.SpinTick();
        ++outcome.ticks;
    }
    EXPECT_FALSE(g.ports.enabled) << run.name << ": the spin ended";
    outcome.state = g.game.State();
    return outcome;
}

TEST(SpinSpeed, EverySpeedAndFinishNowGiveTheSameSpin) {
    const SpinRun normal = {"normal", SpinSpeed::Normal, -1, SpinSpeed::Normal};
    const SpinRun runs[] = {
        {"fast", SpinSpeed::Fast, -1, SpinSpeed::Fast},
        {"fastest", SpinSpeed::Fastest, -1, SpinSpeed::Fastest},
        {"normal, then fastest", SpinSpeed::Normal, -1, SpinSpeed::Fastest},
        {"fastest, then normal", SpinSpeed::Fastest, -1, SpinSpeed::Normal},
        {"finished at the first tick", SpinSpeed::Normal, 0, SpinSpeed::Normal},
        {"finished after 30 ticks", SpinSpeed::Fast, 30, SpinSpeed::Fast},
        {"finished after 54 ticks", SpinSpeed::Fastest, 54, SpinSpeed::Fastest},
    };
    // The extremes of both draws and some between.
    const std::pair<std::int32_t, std::int32_t> draws[] = {{0, 0}, {19, 0}, {0, 54}, {19, 54}, {10, 1}, {7, 33}};
    for (auto [startDraw, divisorDraw] : draws) {
        const Outcome expected = Spin(normal, startDraw, divisorDraw, nullptr);
        // The latest early finish comes after 54 ticks, so a spin must have at least 55 for that
        // run to have something left to finish.
        ASSERT_GE(expected.ticks, 55);
        for (const SpinRun& run : runs) {
            SCOPED_TRACE(std::string(run.name) + ", draws " + std::to_string(startDraw) + " " + std::to_string(divisorDraw));
            const Outcome outcome = Spin(run, startDraw, divisorDraw, nullptr);
            EXPECT_EQ(outcome.ticks, expected.ticks);
            EXPECT_EQ(outcome.state, expected.state) << "the same pocket, texts, returns and balances";
        }
    }
}

TEST(SpinSpeed, TheClockWaitsThePacedIntervalWhileTheGameReadsItsOwn) {
    for (SpinSpeed speed : kSpinSpeeds) {
        SCOPED_TRACE(std::string(SpinSpeedName(speed)));
        std::vector<std::string> waits;
        // Speed and speedAfter are the same, so the switch at tick 10 changes nothing and one
        // divisor holds for the whole spin.
        Spin({"", speed, -1, speed}, 0, 0, &waits);
        ASSERT_EQ(waits.size(), 74u);  // start 10, divisor 25
        std::uint32_t interval = 10;
        for (const std::string& wait : waits) {
            // At Fast the first two entries are "5 for 10" and "6 for 11": the clock's wait, then
            // the interval the game reads.
            EXPECT_EQ(wait, std::to_string(PacedInterval(interval, speed)) + " for " + std::to_string(interval));
            // Follows the game's own interval with the same step rule. If the game read back the
            // paced value, its steps would start from a smaller number and the spin would slow
            // down differently.
            interval += SpinStep(interval, 25);
        }
    }
}

TEST(SpinSpeed, ASpeedChangeRestartsTheWaitAtOnce) {
    FakePorts ports;
    PacedSpinTimer timer(ports);
    timer.SetInterval(100);
    EXPECT_EQ(ports.interval, 100u);
    ports.ClearLog();
    timer.SetSpeed(SpinSpeed::Fastest);
    // The new wait, 100 / 4, goes to the clock at once and not at the next SetInterval, while
    // Interval still answers with the 100 that was set.
    EXPECT_EQ(ports.log, std::vector<std::string>{"SetInterval 25"});
    EXPECT_EQ(timer.Interval(), 100u);
    // Tag and enabled state are passed on unchanged; only the interval is paced.
    timer.SetTag(40);
    EXPECT_EQ(ports.tag, 40);
    EXPECT_EQ(timer.Tag(), 40);
    timer.SetEnabled(true);
    EXPECT_TRUE(ports.enabled);
    EXPECT_TRUE(timer.Enabled());
}

TEST(SpinSpeed, FinishNowDoesNothingWithoutASpin) {
    FakePorts ports;
    Game game(ports.Ports());
    Bet(game);
    const GameState before = game.State();
    ports.ClearLog();
    // The return value is the number of ticks run, so without a spin it is 0 and no port is
    // called.
    EXPECT_EQ(FinishSpin(game), 0);
    EXPECT_EQ(game.State(), before);
    EXPECT_TRUE(ports.log.empty());
}

// Every tick a finished spin runs is a whole tick: each shows its pocket and
// plays its click, as the timer's ticks would.
TEST(SpinSpeed, FinishNowRunsEachRemainingTickWhole) {
    FakePorts ports;
    Game game(ports.Ports());
    Bet(game);
    ports.script = {0, 0};
    game.StartSpin();
    for (int i = 0; i < 4; ++i) game.SpinTick();
    ports.ClearLog();
    // The counter already holds the clicks of the ticks above, so only the difference is checked.
    const long clicks = ports.count.clicks;
    // These draws give a spin of 74 ticks; four have been run, which leaves 70.
    EXPECT_EQ(FinishSpin(game), 70);
    EXPECT_EQ(ports.count.clicks - clicks, 70);
    EXPECT_FALSE(game.State().Spinning);
    EXPECT_FALSE(ports.enabled);
    EXPECT_EQ(game.State().ResultNumber, 0) << "start 10, divisor 25 from pocket 0 stops on the zero";
}

}  // namespace
}  // namespace tandora
