/*
 * Drives roulette spins through fake ports and pins down how the timer interval, the ball and the
 * result change from tick to tick. StartSpin seeds, draws a first interval and a divisor, and
 * enables the timer; the tests then call SpinTick themselves in place of a real timer. A tick that
 * reads an interval of 220 or less lengthens it, while one that reads more disables the timer and
 * settles the players; both kinds move the ball one pocket, show the result and click. The divisor
 * travels in the timer's tag. The draws are scripted, which makes tick counts and stop pockets
 * exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/wheel.h"
#include "tests/support/fake_ports.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

using testing::EuropeanColour;
using testing::AnyOrder;
using testing::FakePorts;
using testing::Only;
using testing::RunSpin;
using testing::StartScriptedSpin;
using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for each TEST_F, so a test starts with the ball in pocket 0 and
// 1000 for each player unless it writes to state first.
class Spin : public ::testing::Test {
protected:
    // Declared before game, which is built from it. The state member refers into game, so writing
    // to it sets up the running game directly.
    FakePorts ports;
    Game game{ports.Ports()};
    GameState& state = game.State();

    // The ticks of a spin one by one; each entry is what that tick logged.
    std::vector<Log> RecordTicks() {
        std::vector<Log> ticks;
        // The cap ends the loop if the timer is never switched off; the longest spin that real
        // draws give takes 158 ticks.
        while (ports.enabled && ticks.size() < 1000) {
            // Clearing before the tick keeps the calls of StartSpin and of earlier ticks out of
            // this entry.
            ports.ClearLog();
            game.SpinTick();
            ticks.push_back(ports.log);
        }
        return ticks;
    }
};

// startInterval and divisor are the values the timer receives, not the raw draws. stopInterval is
// the interval the stop tick reads and leaves in place.
struct SpinCase {
    double ballBefore;
    std::uint32_t startInterval;
    std::int32_t divisor;
    int ticks;
    int stopPocket;
    int number;
    Rgb colour;
    const char* texts[4];
    std::uint32_t stopInterval;
};

// The stop tick moves the ball too, so stopPocket is (ballBefore + ticks) % 37: (36 + 74) % 37 =
// 110 - 74 = 36, and (5 + 55) % 37 = 23. The number is the entry of WheelOrder at that pocket.
const SpinCase kSpinCases[] = {
    {0, 10, 25, 74, 0, 0, kGreen, {"---", "---", "---", "---"}, 226},
    {0, 29, 25, 55, 18, 5, kRed, {"LOW", "ODD", "1st dozen", "2nd column"}, 226},
    {0, 20, 26, 66, 29, 17, kBlack, {"LOW", "ODD", "2nd dozen", "2nd column"}, 227},
    {36, 10, 25, 74, 36, 32, kRed, {"HIGH", "EVEN", "3rd dozen", "2nd column"}, 226},
    {5, 29, 25, 55, 23, 11, kBlack, {"LOW", "ODD", "1st dozen", "2nd column"}, 226},
};

TEST_F(Spin, CaseTable) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.ballBefore << ", start " << c.startInterval
                                          << ", divisor " << c.divisor);
        // Set before the start, because StartSpin leaves the ball where it is and the first tick
        // moves on from there.
        state.BallPosition = c.ballBefore;
        // The script takes raw draws, which StartSpin raises by 10 for the interval and by 25 for
        // the divisor, hence the subtractions.
        StartScriptedSpin(game, ports, static_cast<std::int32_t>(c.startInterval) - 10, c.divisor - 25);
        ASSERT_EQ(ports.interval, c.startInterval);
        ASSERT_EQ(ports.tag, c.divisor);
        // The counter runs on through all the cases, so only the difference belongs to this spin.
        const long clicksBefore = ports.count.clicks;

        EXPECT_EQ(RunSpin(game, ports), c.ticks);
        EXPECT_EQ(ports.count.clicks - clicksBefore, c.ticks);
        EXPECT_EQ(state.BallPosition, c.stopPocket);
        EXPECT_EQ(state.ResultNumber, c.number);
        EXPECT_EQ(state.ResultColor, c.colour);
        EXPECT_EQ(ports.shownNumber, c.number);
        EXPECT_EQ(ports.shownColour, c.colour);
        EXPECT_EQ(state.HighLowText, c.texts[0]);
        EXPECT_EQ(state.OddEvenText, c.texts[1]);
        EXPECT_EQ(state.DozenText, c.texts[2]);
        EXPECT_EQ(state.ColumnText, c.texts[3]);
        EXPECT_EQ(ports.interval, c.stopInterval);
        EXPECT_FALSE(ports.enabled);
        EXPECT_FALSE(state.Spinning);
    }
}

// The step is interval / divisor rounded, but at least 1: 10 / 25 = 0.4 still adds 1, without
// which the interval would stay at 10 and the spin would never stop. 37 / 25 = 1.48 adds 1, and 38
// / 25 = 1.52 adds 2, which is why 39 is never read.
TEST_F(Spin, WorkedExampleReadsTheIntervalsItShould) {
    StartScriptedSpin(game, ports, 0, 0);
    std::vector<std::uint32_t> read;
    while (ports.enabled) {
        read.push_back(ports.interval);
        game.SpinTick();
    }
    // The step grows by one each time the interval passes a multiple of 25
    // plus a half: 10..38 by 1, 40..64 by 2, and so on up to the stop.
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 10; i <= 38; ++i) expected.push_back(i);
    for (std::uint32_t i = 40; i <= 64; i += 2) expected.push_back(i);
    for (std::uint32_t i = 67; i <= 88; i += 3) expected.push_back(i);
    for (std::uint32_t i = 92; i <= 116; i += 4) expected.push_back(i);
    for (std::uint32_t i = 121; i <= 141; i += 5) expected.push_back(i);
    for (std::uint32_t i = 147; i <= 165; i += 6) expected.push_back(i);
    for (std::uint32_t i = 172; i <= 186; i += 7) expected.push_back(i);
    for (std::uint32_t i = 193; i <= 217; i += 8) expected.push_back(i);
    // 217 / 25 = 8.68 rounds to 9, so the tick that reads 217 sets 226, and the next one reads 226
    // and stops. That makes 74 reads, the tick count of the first case in kSpinCases.
    expected.push_back(226);
    EXPECT_EQ(read, expected);
}

// Runs all 20 x 55 = 1100 pairs of first interval (10 to 29) and divisor (25 to 79) that the draws
// can give, on one game.
TEST_F(Spin, EveryStartAndDivisorStopsWithinItsBounds) {
    int fewest = 1000, most = 0;
    std::uint32_t lowestStop = 1000, highestStop = 0;
    for (std::int32_t start = 10; start <= 29; ++start)
        for (std::int32_t divisor = 25; divisor <= 79; ++divisor) {
            // Nothing below reads the call log, so it is not kept for these spins.
            ports.recording = false;
            // The ball is not put back between spins, so the expected pocket is counted from where
            // the previous spin left it.
            const double before = state.BallPosition;
            StartScriptedSpin(game, ports, start - 10, divisor - 25);
            const int ticks = RunSpin(game, ports);
            ASSERT_GT(ticks, 0) << start << "/" << divisor;
            EXPECT_EQ(state.BallPosition, (static_cast<int>(before) + ticks) % 37) << start << "/" << divisor;
            fewest = std::min(fewest, ticks);
            most = std::max(most, ticks);
            lowestStop = std::min(lowestStop, ports.interval);
            highestStop = std::max(highestStop, ports.interval);
        }
    EXPECT_EQ(fewest, 55);
    // The longest spin is 10 / 79: 109 reads from 10 to 118 by 1, 40 from 119 to 197 by 2, 8 from
    // 199 to 220 by 3, and the stop at 223, together 158. The shortest is 29 / 25, which skips the
    // 19 reads below 29 of the 74.
    EXPECT_EQ(most, 158);
    EXPECT_GE(lowestStop, 221u);
    EXPECT_LE(highestStop, 228u);
}

// 220 / 25 = 8.8 rounds to 9 and gives 229. No real start reaches this: with divisor 25 the starts
// 10 to 29 all join one path, which goes from 217 to 226. Hence the timer is set by hand here.
TEST_F(Spin, AnIntervalOf220IsStillAnOrdinaryTick) {
    state.Spinning = true;
    ports.enabled = true;
    ports.interval = 220;
    ports.tag = 25;
    game.SpinTick();
    EXPECT_EQ(ports.interval, 229u);
    EXPECT_TRUE(ports.enabled);
    EXPECT_TRUE(state.Spinning);
    game.SpinTick();
    EXPECT_EQ(ports.interval, 229u) << "the stop tick leaves the interval it read";
    EXPECT_FALSE(ports.enabled);
    EXPECT_FALSE(state.Spinning);
}

// The threshold is 220 ms: a tick that reads 220 or less goes on, the first one
// that reads more stops, whatever the interval would grow to.
TEST_F(Spin, TheStopTickIsTheFirstToReadMoreThan220) {
    struct Case {
        std::uint32_t interval;
        bool stops;
    };
    for (const Case c : {Case{219, false}, {220, false}, {221, true}, {222, true}, {5000, true}}) {
        SCOPED_TRACE(c.interval);
        state.Spinning = true;
        ports.enabled = true;
        ports.interval = c.interval;
        ports.tag = 79;
        game.SpinTick();
        EXPECT_EQ(ports.enabled, !c.stops);
        EXPECT_EQ(state.Spinning, !c.stops);
        // With tag 79 both 219 and 220 grow by 3, to 222 and 223. The new value is already past
        // the threshold, yet the timer stays enabled, since a tick judges the interval it read and
        // not the one it sets.
        EXPECT_EQ(ports.interval, c.stops ? c.interval : c.interval + 3);
    }
}

// Compares whole logs, so the order of calls within a tick counts. From pocket 34 the 55 ticks end
// at (34 + 55) % 37 = 15, passing the zero on the way.
TEST_F(Spin, TicksRunInOrderAndTheStopTickSettlesAfterItsClick) {
    state.BallPosition = 34;
    StartScriptedSpin(game, ports, 19, 0);  // 29 / 25: 55 ticks
    const std::vector<Log> ticks = RecordTicks();
    ASSERT_EQ(ticks.size(), 55u);

    int pocket = 34;
    std::uint32_t interval = 29;
    for (std::size_t t = 0; t < ticks.size(); ++t) {
        pocket = (pocket + 1) % 37;
        const int n = WheelOrder[pocket];
        // The colour panel agrees with the number at every tick.
        const std::string result = "ShowResult " + std::to_string(n) + " " + FakePorts::ColourName(EuropeanColour(n));
        if (t + 1 < ticks.size()) {
            // The expected interval is built up from SpinStep alongside the game, not read back
            // from the timer.
            const std::uint32_t next = interval + SpinStep(interval, 25);
            EXPECT_EQ(ticks[t], (Log{"SetInterval " + std::to_string(next), result, "PlayClick"})) << "tick " << t;
            interval = next;
        } else {
            // The last tick has SetEnabled where the others have SetInterval, and the settlement
            // follows the click. No chips lie on the table, so both wins are 0 and both balances
            // stay at 1000.
            EXPECT_EQ(ticks[t], (Log{"SetEnabled false", result, "PlayClick", "ShowWin 1 0", "ShowBalance 1 1000",
                                     "ShowWin 2 0", "ShowBalance 2 1000"}));
        }
    }
    EXPECT_EQ(state.BallPosition, pocket) << "the ball also moves in the stop tick";
}

// Pocket 36 is the last index of WheelOrder, so the next one is 0 and not 37. The ticks after it
// show that the order goes on with 26 and then 3. With divisor 25 the intervals 50, 52 and 54 each
// give a step of 2.
TEST_F(Spin, TheBallWrapsFromThePocketBeforeTheZero) {
    state.Spinning = true;
    ports.enabled = true;
    ports.interval = 50;
    ports.tag = 25;
    state.BallPosition = 36;
    game.SpinTick();
    EXPECT_EQ(state.BallPosition, 0.0);
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetInterval 52", "ShowResult 0 green", "PlayClick"}));
    ports.ClearLog();
    game.SpinTick();
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetInterval 54", "ShowResult 26 black", "PlayClick"}));
    ports.ClearLog();
    game.SpinTick();
    EXPECT_EQ(AnyOrder(ports.log), AnyOrder({"SetInterval 56", "ShowResult 3 red", "PlayClick"}));
}

// Spinning has to stay true until both players are paid, so that a call made by the settlement
// still finds the game in its spin.
TEST_F(Spin, PlayersAreSettledInTheStopTickBeforeSpinningClears) {
    std::vector<std::string> seenWhileSpinning;
    // The observer looks at the flag at the moment of the call; the log alone could not tell
    // whether Spinning was still set.
    ports.observer = [&](const std::string& entry) {
        if (state.Spinning) seenWhileSpinning.push_back(entry);
    };
    StartScriptedSpin(game, ports, 19, 0);
    RunSpin(game, ports);
    ASSERT_GE(seenWhileSpinning.size(), 4u);
    // If the flag were cleared before the settlement, the last four entries seen would be calls of
    // the ticks and not the wins and balances.
    const Log tail(seenWhileSpinning.end() - 4, seenWhileSpinning.end());
    EXPECT_EQ(tail, (Log{"ShowWin 1 0", "ShowBalance 1 1000", "ShowWin 2 0", "ShowBalance 2 1000"}));
    EXPECT_FALSE(state.Spinning);
}

TEST_F(Spin, ASecondSpinStartsWhereTheFirstStopped) {
    StartScriptedSpin(game, ports, 19, 0);  // 55 ticks from pocket 0
    RunSpin(game, ports);
    ASSERT_EQ(state.BallPosition, 18.0);
    StartScriptedSpin(game, ports, 10, 1);  // 20 / 26: 66 ticks
    ports.ClearLog();
    game.SpinTick();
    // Entry 0 is SetInterval and entry 1 the result. The first tick of the second spin goes from
    // pocket 18 to 19.
    EXPECT_EQ(ports.log.at(1), "ShowResult " + std::to_string(WheelOrder[19]) + " " +
                                   FakePorts::ColourName(EuropeanColour(WheelOrder[19])));
    // Runs the remaining 65 ticks; with the one above they make 66, and (18 + 66) % 37 = 10.
    RunSpin(game, ports);
    EXPECT_EQ(state.BallPosition, (18 + 66) % 37);
    EXPECT_EQ(state.ResultNumber, WheelOrder[(18 + 66) % 37]);
}

// A balance of exactly 0 still allows a spin; StartSpin refuses only below zero.
TEST_F(Spin, StartSpinClearsReturnsShowsBalancesAndStartsTheTimer) {
    state.Win1 = 40;
    state.Win2 = 72;
    state.Balance1 = 0;
    state.Balance2 = 355;
    ports.clock = 40271000;
    StartScriptedSpin(game, ports, 7, 30);
    // The returns cleared and the balances shown, in any order...
    EXPECT_EQ(AnyOrder(Only(ports.log, {"Show"})),
              AnyOrder({"ShowWin 1 0", "ShowWin 2 0", "ShowBalance 1 0", "ShowBalance 2 355"}));
    EXPECT_EQ(ports.shownWin[1], 0);
    EXPECT_EQ(ports.shownWin[2], 0);
    EXPECT_EQ(ports.shownBalance[1], 0);
    EXPECT_EQ(ports.shownBalance[2], 355);
    // ...and the draws in the order that gives each its meaning: the seed, the
    // first interval, the start pocket; the timer started last.
    EXPECT_EQ(Only(ports.log, {"Seed", "Draw", "Set"}),
              (Log{"Seed 40271000", "Draw 20", "SetInterval 17", "Draw 55", "SetTag 55", "SetEnabled true"}));
    EXPECT_EQ(state.Win1, 0);
    EXPECT_EQ(state.Win2, 0);
    EXPECT_TRUE(state.Spinning);
    EXPECT_TRUE(ports.enabled);
}

TEST_F(Spin, StartSpinLeavesTheLastResultAlone) {
    StartScriptedSpin(game, ports, 19, 0);
    RunSpin(game, ports);
    // A copy and not a reference, so the second start cannot change what it is compared with.
    const GameState before = state;
    StartScriptedSpin(game, ports, 0, 0);
    EXPECT_EQ(state.BallPosition, before.BallPosition);
    EXPECT_EQ(state.ResultNumber, before.ResultNumber);
    EXPECT_EQ(state.ResultColor, before.ResultColor);
    EXPECT_EQ(state.HighLowText, before.HighLowText);
    EXPECT_EQ(state.OddEvenText, before.OddEvenText);
    EXPECT_EQ(state.DozenText, before.DozenText);
    EXPECT_EQ(state.ColumnText, before.ColumnText);
    // The 55 are the ticks of the first spin, 29 / 25; the second start adds none.
    EXPECT_EQ(ports.count.results, 55) << "no result shown before the first tick";
}

// Player 1 is checked first, so with both balances below zero only that player is named. Names go
// into the notice as they are: an empty one leaves the text starting with the colon.
TEST_F(Spin, RefusedPressesShowAtMostOneNoticeAndChangeNothing) {
    struct Case {
        std::int32_t balance1, balance2;
        const char* name1;
        const char* name2;
        const char* notice;  // nullptr: the spin starts
    };
    const Case cases[] = {
        // Without chips on the table the fix is a rebuy.
        {-5, -3, "Player 1", "Player 2", "Player 1: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {-1, 0, "Ann", "Bob", "Ann: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {0, -1, "Ann", "Bob", "Bob: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {-1, 10, "", "Bob", ": Insufficient funds\nTake another 1000 with REBUY to play on."},
        {10, -70000, "Ann", "<b>Bob</b>", "<b>Bob</b>: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {0, 0, "Ann", "Bob", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.balance1 << " / " << c.balance2);
        FakePorts p;
        Game g(p.Ports());
        g.State().Balance1 = c.balance1;
        g.State().Balance2 = c.balance2;
        // A return from an earlier spin, which an accepted press would clear; the comparison with
        // before shows that a refused one keeps it.
        g.State().Win1 = 12;
        // Players count from 1, so entry 0 is a filler.
        p.names = {"", c.name1, c.name2};
        const GameState before = g.State();
        p.script = {3, 4};
        g.StartSpin();
        if (c.notice) {
            EXPECT_EQ(p.log, (Log{std::string("ShowNotice ") + c.notice}));
            EXPECT_EQ(g.State(), before);
            EXPECT_FALSE(p.enabled);
        } else {
            EXPECT_EQ(p.count.notices, 0);
            EXPECT_TRUE(g.State().Spinning);
            EXPECT_TRUE(p.enabled);
        }
    }
}

TEST_F(Spin, APressDuringASpinChangesNothing) {
    StartScriptedSpin(game, ports, 5, 5);
    for (int i = 0; i < 10; ++i) game.SpinTick();
    const GameState before = state;
    const std::uint32_t interval = ports.interval;
    ports.ClearLog();
    // Two draws are laid ready; if the press were accepted, StartSpin would use them up and the
    // size checked below would drop.
    ports.script = {0, 0};
    game.StartSpin();
    EXPECT_TRUE(ports.log.empty());
    EXPECT_EQ(state, before);
    EXPECT_EQ(ports.interval, interval);
    EXPECT_EQ(ports.script.size(), 2u) << "no draw made";
}

// The draws 0 and 54 give the longest spin, 10 / 79, and each spin runs to its stop because a
// press during one is ignored.
TEST_F(Spin, EveryAcceptedPressReseedsFromTheClock) {
    const std::uint32_t clocks[] = {0, 86399999, 40271000};
    for (const std::uint32_t clock : clocks) {
        ports.clock = clock;
        StartScriptedSpin(game, ports, 0, 54);
        RunSpin(game, ports);
    }
    // A refused press does not seed.
    state.Balance2 = -1;
    // A clock value not used before, so that a seed taken by the refused press would show up as a
    // fourth entry.
    ports.clock = 5;
    game.StartSpin();
    EXPECT_EQ(ports.seeds, (std::vector<std::uint32_t>{0, 86399999, 40271000}));
}

// A timer message can still arrive after the stop. SpinTick has to return before it moves the
// ball, clicks or settles the players again.
TEST_F(Spin, AStrayTickWhileIdleDoesNothing) {
    const GameState before = state;
    game.SpinTick();
    EXPECT_EQ(state, before);
    EXPECT_TRUE(ports.log.empty());
}

}  // namespace
}  // namespace tandora
