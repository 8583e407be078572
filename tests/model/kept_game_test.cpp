/*
 * Tests the record a game is saved as: which records are accepted, whether a live game survives
 * the trip into a record and back, and what the table shows after resuming one. The check is
 * driven by two tables of small edits to one sound sample, one of edits it must refuse and one of
 * edits it must accept. The later tests go through Game itself: Kept produces a record, Resume
 * loads it into a table that has been set up and is not spinning, and RestartSpin then continues a
 * spin that was saved part-way. Fake ports supply the scripted draws, which have to be filled in
 * before a spin starts, and remember what was shown. The last test mixes all of this in a long
 * random run with a fixed seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>

#include "model/bet_layout.h"
#include "model/game.h"
#include "model/kept_game.h"
#include "model/number_history.h"
#include "model/spin_speed.h"
#include "model/wheel.h"
#include "tests/support/fake_ports.h"
#include "tests/support/kept_games.h"
#include "tests/support/shown.h"
#include "tests/support/layer_stakes.h"

namespace tandora {
namespace {

using testing::FakePorts;
using testing::ExpectShown;
using testing::SampleGame;

// Both limits are held in 64 bits, so that kMax32 + 1 is a real value one past the range instead
// of an overflow.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

// One generator is shared by the cases of both tables and seeded with a constant, so a full run
// repeats exactly. What a case draws depends on which cases drew before it, so adding one or
// running a test alone changes the random sessions of the others.
std::mt19937& Rng() {
    static std::mt19937 rng(24);
    return rng;
}

// One way to spoil a sound record: breakIt edits a fresh copy of the sample, and the check must
// answer with a sentence containing saying.
struct FaultCase {
    const char* name;
    std::function<void(KeptGame&)> breakIt;
    const char* saying;  // a part of the sentence that names the fault
};

// Several cases edit a second field as well, so that the fault under test is not hidden behind
// another rule: a stake set to 0, for example, comes with a total that matches it. A new case
// should do the same, or it may be refused for a reason other than the one it names.
const FaultCase kFaults[] = {
    {"stake past what a spot holds",
     [](KeptGame& g) {
         // The total is moved by the difference between the new stake and the old one, so this
         // line has to run before the next one overwrites the old value. The sum then still agrees
         // and only the range is wrong.
         g.players[0].totalStake += std::int64_t{kMaxStake} + 1 - g.players[0].stakes[1].value;
         g.players[0].stakes[1].value = std::int64_t{kMaxStake} + 1;
     },
     "out of range"},
    {"stake of 0 listed as a chip", [](KeptGame& g) { g.players[1].stakes[0].value = 0; g.players[1].totalStake = 500; },
     "out of range"},
    {"negative stake", [](KeptGame& g) { g.players[1].stakes[0].value = -5; g.players[1].totalStake = 495; },
     "out of range"},
    {"spot 0", [](KeptGame& g) { g.players[0].stakes[0].spot = 0; }, "not on the layout"},
    {"spot 158, past the zero line", [](KeptGame& g) { g.players[1].stakes[1].spot = 158; }, "not on the layout"},
    {"spot 161, the spare layer", [](KeptGame& g) { g.players[0].stakes[2].spot = 161; }, "not on the layout"},
    {"player 1 on player 2's layer", [](KeptGame& g) { g.players[0].stakes[2].spot = 200; }, "not on the layout"},
    {"two chips on one spot", [](KeptGame& g) { g.players[0].stakes[1].spot = 1; }, "two chips on spot 1"},
    {"total one short", [](KeptGame& g) { g.players[0].totalStake -= 1; }, "not the sum"},
    {"total of the other player", [](KeptGame& g) { g.players[1].totalStake = 130; }, "not the sum"},
    {"total with no stakes", [](KeptGame& g) { g.players[1].stakes.clear(); }, "not the sum"},
    {"balance past the money limit", [](KeptGame& g) { g.players[0].balance = kMoneyLimit + 1; }, "balance"},
    {"balance below the money limit", [](KeptGame& g) { g.players[1].balance = -kMoneyLimit - 1; }, "balance"},
    {"balance and stakes past the money limit", [](KeptGame& g) { g.players[1].balance = kMoneyLimit - 504; },
     "more than a player may own"},
    {"negative return", [](KeptGame& g) { g.players[0].win = -1; }, "return"},
    {"return above int32", [](KeptGame& g) { g.players[1].win = kMax32 + 1; }, "return"},
    {"selected chip 0", [](KeptGame& g) { g.selectedChip = 0; }, "selected chip"},
    {"selected chip 10", [](KeptGame& g) { g.selectedChip = 10; }, "selected chip"},
    {"ball at 37", [](KeptGame& g) { g.ballPosition = 37; }, "pocket"},
    {"ball at -1", [](KeptGame& g) { g.ballPosition = -1; }, "pocket"},
    {"name cut inside a character", [](KeptGame& g) { g.players[0].name = "Zo\xC3"; }, "not UTF-8"},
    {"name with a stray continuation byte", [](KeptGame& g) { g.players[1].name = "a\x80" "b"; }, "not UTF-8"},
    {"name with an overlong slash", [](KeptGame& g) { g.players[0].name = "\xC0\xAF"; }, "not UTF-8"},
    {"name with a surrogate", [](KeptGame& g) { g.players[1].name = "\xED\xA0\x80"; }, "not UTF-8"},
    {"name past U+10FFFF", [](KeptGame& g) { g.players[0].name = "\xF4\x90\x80\x80"; }, "not UTF-8"},
    {"name longer than a box", [](KeptGame& g) { g.players[1].name.assign(kMaxNameLength + 1, 'x'); }, "longer"},
    {"name of astral characters over the limit",
     [](KeptGame& g) {
         // Counted in characters this name is within the limit. It is too long only because a
         // character past U+FFFF counts for more than one, as it does in UTF-16, where it takes
         // two units.
         g.players[0].name.clear();
         for (std::size_t i = 0; i < kMaxNameLength / 2 + 1; ++i) g.players[0].name += "\xF0\x9F\x8E\xB2";
     },
     "longer"},
    {"last number 37", [](KeptGame& g) { g.lastNumbers[1] = 37; }, "last number"},
    {"too many last numbers", [](KeptGame& g) { g.lastNumbers.assign(kMaxKeptNumbers + 1, 1); }, "last numbers"},
    {"two counts", [](KeptGame& g) { g.resultCounts = {1, 2}; }, "three"},
    {"negative count", [](KeptGame& g) { g.resultCounts[1] = -1; }, "count"},
    {"session of -1 spins", [](KeptGame& g) { g.session.spins = -1; }, "spins are out of range"},
    {"session past its count",
     [](KeptGame& g) { g.session = testing::RandomSession(Rng(), SessionTallies::kMaxSpins + 1); },
     "spins are out of range"},
    {"a played spin not kept", [](KeptGame& g) { g.session.lastSpins.pop_back(); }, "keeps 2 spins of 3"},
    {"more spins kept than played", [](KeptGame& g) { g.session.spins = 2; }, "keeps 3 spins of 2"},
    {"1001 spins kept", [](KeptGame& g) { g.session = testing::RandomSession(Rng(), 1001); g.session.lastSpins.push_back({}); },
     "keeps 1001 spins"},
    {"session number 37", [](KeptGame& g) { g.session.lastSpins[1].number = 37; }, "session's number 37"},
    {"session number -1", [](KeptGame& g) { g.session.lastSpins[0].number = -1; }, "session's number -1"},
    {"session balance past the money limit", [](KeptGame& g) { g.session.lastSpins[2].balance1 = kMoneyLimit + 1; },
     "balance of the session"},
    {"session balance below the money limit", [](KeptGame& g) { g.session.lastSpins[0].balance2 = -kMoneyLimit - 1; },
     "balance of the session"},
    {"negative stake in the session", [](KeptGame& g) { g.session.lastSpins[1].stake2 = -1; }, "stake of the session"},
    {"session stake past the money limit", [](KeptGame& g) { g.session.lastSpins[0].stake1 = kMoneyLimit + 1; },
     "stake of the session"},
    {"session balance and stake past the money limit",
     [](KeptGame& g) {
         // Each amount is within the limit by itself; together they come to kMoneyLimit + 1, so
         // the check has to add the two up.
         g.session.lastSpins[2].balance1 = kMoneyLimit;
         g.session.lastSpins[2].stake1 = 1;
     },
     "stake of the session"},
    {"negative rebuys in the session", [](KeptGame& g) { g.session.lastSpins[0].rebuys2 = -1; }, "player 2's rebuys"},
    {"session rebuys past their limit", [](KeptGame& g) { g.session.lastSpins[2].rebuys1 = kMaxRebuys + 1; },
     "player 1's rebuys"},
    {"session rebuys going down",
     [](KeptGame& g) {
         // Rebuys are a running count over the session, so a later spin may not show fewer than an
         // earlier one: 2 followed by 1 is refused though both are in range.
         g.session.lastSpins[0].rebuys1 = 2;
         g.session.lastSpins[1].rebuys1 = 1;
     },
     "player 1's rebuys in the session go down"},
    {"negative biggest return", [](KeptGame& g) { g.session.biggestWins[1] = -1; }, "biggest return"},
    {"biggest return past int32", [](KeptGame& g) { g.session.biggestWins[0] = kMax32 + 1; }, "biggest return"},
    {"a biggest return without a spin", [](KeptGame& g) { g.session = {0, {0, 36}, {}}; }, "player 2's biggest return"},
    // Parts that are each in range but disagree with each other. The sample
    // shows the 5 (pocket 18), newest of a strip 5, 0, 32 counted 2, 0, 1.
    {"result 28 beside a strip of 1, 2, 3",
     [](KeptGame& g) {
         // The record holds a pocket, not a number, so the check has to turn pocket 5 into 28
         // before comparing. The strip runs from newest to oldest, which is why the 1 at its front
         // is what the message names.
         g.ballPosition = 5;
         g.lastNumbers = {1, 2, 3};
     },
     "the result 28 is not the newest of the last numbers, 1"},
    {"a strip whose newest is not the result", [](KeptGame& g) { g.lastNumbers = {0, 5, 32}; },
     "the result 5 is not the newest of the last numbers, 0"},
    {"a ball moved off the result", [](KeptGame& g) { g.ballPosition = 19; }, "the result 10 is not the newest"},
    {"a result that is not the session's latest spin",
     [](KeptGame& g) {
         // Strip and counts are emptied first, so the result can only be compared with the
         // session. The session runs the other way round from the strip, oldest first, and its
         // latest spin is therefore at the back.
         g.lastNumbers.clear();
         g.resultCounts.clear();
         g.session.lastSpins.back().number = 6;
     },
     "the result 5 is not the session's latest spin, 6"},
    {"fewer reds counted than the strip shows", [](KeptGame& g) { g.resultCounts = {1, 0, 1}; },
     "count of 1 red results is below the 2"},
    {"no zero counted beside a zero", [](KeptGame& g) { g.resultCounts = {9, 9, 0}; }, "count of 0 zero"},
    {"a black in the strip and none counted",
     [](KeptGame& g) {
         // The 2 goes in at the old end, which leaves the 5 as the newest number and in step with
         // the ball. The sample's counts of 2, 0 and 1 then have no black to account for it.
         g.lastNumbers.push_back(2);
         g.session = {};
     },
     "count of 0 black"},
    {"counts of nothing beside a strip", [](KeptGame& g) { g.resultCounts = {0, 0, 0}; }, "below the"},
    {"a session whose spins are not the strip's",
     [](KeptGame& g) { g.session.lastSpins[0].number = 26; },
     "the session's spin 26 is not the last number 32"},
    {"a session with the strip's numbers in another order",
     [](KeptGame& g) { std::swap(g.session.lastSpins[0], g.session.lastSpins[1]); },
     "the session's spin 32 is not the last number 0"},
    // A spin in progress: only draws PLAY makes, on a table PLAY could have started it from.
    {"spin starting below the draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{9, 40}; }, "never draws"},
    {"spin starting above the draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{30, 40}; }, "never draws"},
    {"spin slowing below the draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{20, 24}; }, "never draws"},
    {"spin slowing above the draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{20, 80}; }, "never draws"},
    {"spin with the last return still kept", [](KeptGame& g) { g.spin = SpinDraws{20, 40}; },
     "could not have started with player 1"},
    {"spin with a player in debt",
     [](KeptGame& g) {
         // The sample's player 1 still has a return, which is enough to refuse a spin, as the case
         // above shows. Clearing it leaves player 2's debt of 1 as the only obstacle.
         g.players[0].win = 0;
         g.players[1].balance = -1;
         g.spin = SpinDraws{20, 40};
     },
     "could not have started with player 2"},
};

TEST(KeptGameCheck, RefusesEveryBrokenInvariantAndSaysWhich) {
    // If the sample itself were refused, the cases below would prove nothing, so this stops the
    // test at once.
    ASSERT_EQ(CheckKeptGame(SampleGame()), "");
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        KeptGame game = SampleGame();
        c.breakIt(game);
        const std::string fault = CheckKeptGame(game);
        // A broken record that is wrongly accepted gives an empty sentence, in which no text is
        // found, so it fails here as well as one refused for another reason.
        EXPECT_NE(fault.find(c.saying), std::string::npos) << fault;
    }
}

// A random session made to end in the sample's last spins (32, 0, then the
// 5 shown), as the session of the sample's game would.
KeptSession EndingAsTheSample(KeptSession session) {
    std::vector<KeptSpin>& spins = session.lastSpins;
    const std::int64_t ends[] = {32, 0, 5};
    // Needs at least three spins: the size is unsigned, and a shorter session would make the
    // subtraction wrap round. Only the numbers are replaced, so balances, stakes and rebuys stay
    // as they were. The order is oldest first, the reverse of the strip's 5, 0, 32.
    for (std::size_t i = 0; i < 3; ++i) spins[spins.size() - 3 + i].number = ends[i];
    return session;
}

// An edit of the sample after which the check must still return the empty string.
struct SoundCase {
    const char* name;
    std::function<void(KeptGame&)> change;
};

// Many of these sit just inside a limit that kFaults steps over. Spin draws show the pairing: 10
// and 25, and 29 and 79, are accepted here, while 9, 30, 24 and 80 are refused there. If a limit
// moves, both tables have to follow.
const SoundCase kSound[] = {
    {"the start state", [](KeptGame& g) { g = KeptGame{}; }},
    {"balances at the int32 limits", [](KeptGame& g) { g.players[0].balance = kMax32; g.players[1].balance = kMin32; }},
    {"balances at the money limits",
     [](KeptGame& g) { g.players[0].balance = kMoneyLimit - 130; g.players[1].balance = -kMoneyLimit; }},
    {"return at the int32 limit", [](KeptGame& g) { g.players[0].win = kMax32; }},
    {"empty names", [](KeptGame& g) { g.players[0].name.clear(); g.players[1].name.clear(); }},
    {"names of any script and markup", [](KeptGame& g) { g.players[0].name = "Zoë <b>&amp;"; g.players[1].name = "\xF0\x9F\x8E\xB2 \xE6\x97\xA5"; }},
    {"name as long as a box takes", [](KeptGame& g) { g.players[0].name.assign(kMaxNameLength, 'x'); }},
    {"selected chips 1 and 9", [](KeptGame& g) { g.selectedChip = 9; }},
    {"ball at the last pocket, the 32 of the only spin",
     [](KeptGame& g) {
         // Ball, strip, counts and session have to change together, since the check compares them:
         // pocket 36 is the 32, so the strip holds one 32, one red is counted, and the session's
         // single spin is a 32.
         g.ballPosition = 36;
         g.lastNumbers = {32};
         g.resultCounts = {1, 0, 0};
         g.session = {1, {180, 0}, {{32, 990, 1000}}};
     }},
    {"no results kept", [](KeptGame& g) { g.lastNumbers.clear(); g.resultCounts.clear(); }},
    {"every spot of both layouts with a 500",
     [](KeptGame& g) {
         for (KeptPlayer& p : g.players) {
             p.stakes.clear();
             for (int spot = 1; spot <= kLayoutSpotCount; ++spot) p.stakes.push_back({spot, 500});
             p.totalStake = 500 * kLayoutSpotCount;
         }
     }},
    {"no session", [](KeptGame& g) { g.session = {}; }},
    {"a session of 1000 spins", [](KeptGame& g) { g.session = EndingAsTheSample(testing::RandomSession(Rng(), 1000)); }},
    {"a session longer than is kept",
     [](KeptGame& g) { g.session = EndingAsTheSample(testing::RandomSession(Rng(), 123456)); }},
    // Games kept before the strip or the session were, and results not shown.
    {"a result shown with neither strip nor session",
     [](KeptGame& g) {
         g.lastNumbers.clear();
         g.resultCounts.clear();
         g.session = {};
     }},
    {"a result on the strip but no session", [](KeptGame& g) { g.session = {}; }},
    {"a result in the session but no strip", [](KeptGame& g) { g.lastNumbers.clear(); g.resultCounts.clear(); }},
    {"a strip longer than the session, which began after it",
     [](KeptGame& g) { g.session = {1, {180, 0}, {{5, 1170, 995}}}; }},
    {"a session longer than the strip",
     [](KeptGame& g) {
         // The count goes up together with the added record, because a session this short has to
         // keep all its spins. The new spin is put at the front as the oldest, so the newest three
         // still match the strip.
         g.session.spins = 4;
         g.session.lastSpins.insert(g.session.lastSpins.begin(), KeptSpin{17, 1000, 1000});
     }},
    {"counts far above the strip", [](KeptGame& g) { g.resultCounts = {kMax32, kMax32, kMax32}; }},
    {"a ball standing elsewhere while no result is shown",
     [](KeptGame& g) {
         // With no result shown there is nothing for the ball's pocket to agree with, so pocket 3
         // passes although strip and session still end in the 5.
         g.resultShown = false;
         g.ballPosition = 3;
     }},
    {"a session at all its limits",
     [](KeptGame& g) {
         g.session = testing::RandomSession(Rng(), SessionTallies::kMaxSpins);
         g.session.biggestWins = {kMax32, 0};
         // The stake is what is left up to the limit: kMax32 + (kMoneyLimit - kMax32) is exactly
         // kMoneyLimit. The next line does the same for the other player, with the rebuys at their
         // highest in the last spin so that they never go down.
         g.session.lastSpins.front() = {36, kMax32, kMin32, kMoneyLimit - kMax32, 0, 0, 0};
         g.session.lastSpins.back() = {0, kMin32, kMax32, 0, kMoneyLimit - kMax32, kMaxRebuys, kMaxRebuys};
         // This comes last because it replaces the number of the back record, set to 0 just above,
         // with the 5 the sample's ball shows.
         g.session = EndingAsTheSample(g.session);
     }},
    {"a spin in progress at the first draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{10, 25}; }},
    {"a spin in progress at the last draws", [](KeptGame& g) { g.players[0].win = 0; g.spin = SpinDraws{29, 79}; }},
};

TEST(KeptGameCheck, AcceptsWhatTheRulesCanReach) {
    for (const SoundCase& c : kSound) {
        SCOPED_TRACE(c.name);
        KeptGame game = SampleGame();
        c.change(game);
        EXPECT_EQ(CheckKeptGame(game), "");
    }
}

TEST(KeptGameCheck, ChipOfValueFindsEachChipAndNothingElse) {
    for (int chip = 1; chip <= 9; ++chip) EXPECT_EQ(ChipOfValue(ChipValues[chip]), chip);
    // The last value has 500 in its lower 32 bits, so a comparison that cut it down to 32 bits
    // would wrongly take it for the chip of 500.
    for (std::int64_t value : {0LL, 3LL, -1LL, 1000LL, 500LL + (1LL << 32)}) EXPECT_EQ(ChipOfValue(value), 0) << value;
}

// Random play through the rules; every state kept and restored is the same
// game, and every kept state is sound.
TEST(KeptGame, KeepAndRestoreGiveBackThePlayedGame) {
    std::mt19937 rng(15);
    FakePorts ports;
    ports.recording = false;
    Game game(ports.Ports());
    game.SetupTable();
    std::uniform_int_distribution<int> action(0, 9), chip(1, 9), spot(1, kLayoutSpotCount), player(1, 2), draw(0, 19);
    for (int step = 0; step < 2000; ++step) {
        // Three of the ten actions select a chip, remove one or spin; the other seven place a
        // chip, so the layouts fill up over the run.
        switch (action(rng)) {
            case 0: game.SelectChip(chip(rng)); break;
            case 1: game.RemoveChip(player(rng), spot(rng)); break;
            case 2:
                // A spin cannot start while a player is in debt, so such a step is left out.
                if (game.State().Balance1 >= 0 && game.State().Balance2 >= 0) {
                    ports.script = {draw(rng), draw(rng)};
                    game.StartSpin();
                    while (game.State().Spinning) game.SpinTick();
                }
                break;
            default: game.PlaceChip(player(rng), spot(rng)); break;
        }
        // Forty of the 2000 steps are checked, from step 0 to step 1950.
        if (step % 50 != 0) continue;
        const KeptGame kept = KeepGame(game.State(), "One", "Two");
        ASSERT_EQ(CheckKeptGame(kept), "") << "step " << step;
        EXPECT_EQ(kept.players[0].name, "One");
        EXPECT_EQ(kept.players[1].name, "Two");
        GameState restored;
        // The folder is not taken from the record, so it is copied by hand; otherwise the
        // comparison of whole states below could fail over it.
        restored.ExeFolder = game.State().ExeFolder;
        RestoreKeptGame(restored, kept);
        EXPECT_EQ(restored, game.State()) << "step " << step;
    }
}

TEST(KeptGame, ASessionKeptAndRestoredIsTheSameSession) {
    // The counts lie on both sides of the 1000 spins a session keeps in detail, with the empty
    // session and one far longer beside them.
    for (int spins : {0, 1, 999, 1000, 1001, 2500}) {
        SCOPED_TRACE(std::to_string(spins) + " spins");
        SessionTallies tallies;
        GameState settled;
        for (int i = 0; i < spins; ++i) {
            settled.ResultNumber = i % 37;
            settled.Balance1 = 1000 - i;
            settled.Balance2 = kMin32 + i;
            settled.Win1 = (i * 31) % 1000;
            // One huge return comes early, at the eighth spin. In the run of 2500 the spins kept
            // are those from 1500 on, so this one is gone from the list and the biggest return
            // survives only if it is stored by itself.
            settled.Win2 = i == 7 ? kMax32 : 0;
            tallies.AddSpin(settled);
        }
        const KeptSession kept = KeepSession(tallies);
        EXPECT_EQ(CheckKeptSession(kept), "");
        EXPECT_EQ(kept.spins, spins);
        EXPECT_EQ(kept.lastSpins.size(), std::min<std::size_t>(spins, SessionTallies::kKeptSpins));
        EXPECT_EQ(RestoreSession(kept), tallies);
    }
}

TEST(KeptGame, RestoreLeavesNoChipOfTheOldGame) {
    GameState state;
    // Player 1's chip has no counterpart in the record and must disappear; player 2's 5 on the
    // same spot must become 20 and not 25.
    state.Stake(1, 40) = 100;
    state.Stake(2, 40) = 5;
    KeptGame kept;
    kept.players[1].stakes = {{40, 20}};
    kept.players[1].totalStake = 20;
    RestoreKeptGame(state, kept);
    // Goes through the layers of both players, not just the edited spot, so a chip left behind or
    // restored to the wrong player's side is found.
    for (int layer = 0; layer < testing::kSpotLayerEnd; ++layer)
        EXPECT_EQ(testing::StakeOnLayer(state, layer), layer == 40 + Player2LayerOffset ? 20 : 0) << layer;
    EXPECT_EQ(state.TotalStake2, 20);
    EXPECT_EQ(state.TotalStake1, 0);
}

}  // namespace
}  // namespace tandora

namespace tandora {
namespace {

// A game with chips on both layouts and a spin behind it, through the rules.
void PlaySome(Game& game, FakePorts& ports) {
    game.SetupTable();
    // Each entry is chip, player, spot. The chip has to be selected before it is placed, because
    // PlaceChip takes no chip of its own.
    for (auto [chip, player, spot] : {std::tuple{7, 1, 59}, {3, 1, 18}, {8, 2, 149}, {1, 2, 1}, {5, 2, 77}}) {
        game.SelectChip(chip);
        game.PlaceChip(player, spot);
    }
    // The two entries are the draws StartSpin takes. Zeros give the lowest spin, a start of 10 and
    // a divisor of 25.
    ports.script = {0, 0};
    game.StartSpin();
    while (game.State().Spinning) game.SpinTick();
}

TEST(KeptGame, ResumeShowsEveryChipAndAmountOfTheKeptGame) {
    FakePorts ports;
    Game game(ports.Ports());
    PlaySome(game, ports);
    KeptGame kept;
    // After the name come balance, total stake, last return and the stakes. The total has to be
    // the sum, 500 + 10 = 510, or Resume would ignore the record.
    kept.players[0] = {"", -40, 510, 180, {{18, 500}, {100, 10}}};
    kept.players[1] = {"", 2000000000, 1, 0, {{151, 1}}};
    kept.selectedChip = 6;
    // Pocket 24 is the red 36 expected below. The record has neither strip nor session, so nothing
    // else has to agree with it.
    kept.ballPosition = 24;
    kept.resultShown = true;
    ports.ClearLog();

    game.Resume(kept);

    const GameState& s = game.State();
    EXPECT_EQ(s.Stake(1, 18), 500);
    EXPECT_EQ(s.Stake(1, 59), 0) << "the old game's chips are gone";
    EXPECT_EQ(s.Balance1, -40);
    EXPECT_EQ(s.BallPosition, 24);
    EXPECT_EQ(ports.shownNumber, 36);
    EXPECT_EQ(ports.shownColour, kRed);
    ExpectShown(ports, s);
    EXPECT_FALSE(ports.layerShown[CursorLayer]) << "no chip floats where no pointer is";
}

TEST(KeptGame, StakesOfAnyAmountAreKeptAndComeBackAsStacks) {
    FakePorts ports;
    Game game(ports.Ports());
    game.SetupTable();
    // Amounts no one chip is worth, beside one that is, and the most a spot holds.
    GameState& s = game.State();
    // The stakes are written past the rules, so totals and balance have to be matched by hand for
    // the check to pass: 15 + 1250 = 1265, and 1000 - 1265 leaves -265.
    s.Stake(1, 17) = 15;
    s.Stake(1, 100) = 1250;
    s.Stake(2, 3) = 500;
    s.Stake(2, 151) = kMaxStake;
    s.TotalStake1 = 1265;
    s.Balance1 = 1000 - 1265;
    // Widened before adding, so that the sum past the most a spot holds is formed in 64 bits.
    s.TotalStake2 = std::int64_t{kMaxStake} + 500;
    s.Balance2 = 20;
    const KeptGame kept = KeepGame(s, "Ann", "Bob");
    ASSERT_EQ(CheckKeptGame(kept), "");

    FakePorts otherPorts;
    Game other(otherPorts.Ports());
    other.SetupTable();
    other.Resume(kept);
    EXPECT_EQ(other.State().Stakes1, s.Stakes1);
    EXPECT_EQ(other.State().Stakes2, s.Stakes2);
    EXPECT_EQ(other.State().Account(1).Balance, -265);
    ExpectShown(otherPorts, other.State());
    EXPECT_EQ(otherPorts.layerStack[std::size_t(LayerOfSpot(1, 100))], 1250);
    EXPECT_EQ(otherPorts.layerStack[std::size_t(LayerOfSpot(2, 3))], 0) << "500 is one chip, shown as one";
}

TEST(KeptGame, ResumeIgnoresAnUnsoundRecordAndAGameInASpin) {
    FakePorts ports;
    Game game(ports.Ports());
    PlaySome(game, ports);
    KeptGame unsound;
    // A stake of 7 against a total of 8 breaks the sum, and Resume must then leave both the state
    // and the table untouched.
    unsound.players[0].stakes = {{3, 7}};
    unsound.players[0].totalStake = 8;
    const GameState before = game.State();
    ports.ClearLog();
    game.Resume(unsound);
    EXPECT_EQ(game.State(), before);
    EXPECT_TRUE(ports.log.empty());

    ports.script = {0, 0};
    game.StartSpin();
    ASSERT_TRUE(game.State().Spinning);
    const GameState spinning = game.State();
    ports.ClearLog();
    // An empty record is sound, as the start state among the accepted cases shows, so it is the
    // running spin alone that makes Resume do nothing. NewGame is held to the same rule.
    game.Resume(KeptGame{});
    game.NewGame();
    EXPECT_EQ(game.State(), spinning);
    EXPECT_TRUE(ports.log.empty());
}

TEST(KeptGame, TheGameKeepsItsSessionAndAResumedGameGoesOnWithIt) {
    FakePorts ports;
    Game game(ports.Ports());
    PlaySome(game, ports);
    ports.script = {5, 9};
    game.StartSpin();
    while (game.State().Spinning) game.SpinTick();
    ASSERT_EQ(game.Tallies().Spins(), 2);

    const KeptGame kept = game.Kept("Ann", "Bo");
    EXPECT_EQ(CheckKeptGame(kept), "");
    // With the session taken out, the game's own record must equal what KeepGame makes from the
    // state: the session is the one part Kept adds, and it comes from the tallies.
    KeptGame withoutSession = kept;
    withoutSession.session = {};
    EXPECT_EQ(withoutSession, KeepGame(game.State(), "Ann", "Bo"));
    EXPECT_EQ(kept.session, KeepSession(game.Tallies()));

    // The second game gets ports of its own, so what it draws and shows cannot come from the
    // first.
    FakePorts otherPorts;
    Game resumed(otherPorts.Ports());
    resumed.SetupTable();
    resumed.Resume(kept);
    EXPECT_EQ(resumed.Tallies(), game.Tallies());
    otherPorts.script = {1, 2};
    resumed.StartSpin();
    while (resumed.State().Spinning) resumed.SpinTick();
    // Two spins came with the record and one was played here, so a count of 3 shows that the
    // resumed session is continued and not begun again.
    EXPECT_EQ(resumed.Tallies().Spins(), 3);
    EXPECT_EQ(resumed.Tallies().Records().back().number, resumed.State().ResultNumber);

    // A game kept before sessions were: it resumes with none.
    resumed.Resume(withoutSession);
    EXPECT_EQ(resumed.Tallies(), SessionTallies());
}

// A spin kept part-way is the table at PLAY with what PLAY drew; a game that
// resumes it and restarts it from there ends exactly where the spin would have.
TEST(KeptGame, ASpinKeptPartWayEndsOnAnotherTableAsItWouldHaveEnded) {
    // {start draw, divisor draw, ticks run before it is kept}
    for (auto [startDraw, divisorDraw, ticksBefore] :
         {std::tuple{0, 0, 0}, {19, 54, 3}, {7, 30, 40}, {12, 1, 1}, {3, 44, 120}}) {
        SCOPED_TRACE(std::to_string(startDraw) + " " + std::to_string(divisorDraw));
        FakePorts ports;
        Game game(ports.Ports());
        PlaySome(game, ports);
        game.SelectChip(9);
        game.PlaceChip(1, RedSpot);
        // Taken after the last chip and before the spin, this is the table the part-way record is
        // compared with further down.
        const KeptGame atPlay = game.Kept("Ann", "Bo");
        testing::StartScriptedSpin(game, ports, startDraw, divisorDraw);
        for (int tick = 0; tick < ticksBefore && game.State().Spinning; ++tick) game.SpinTick();
        // The ticks above must not have finished the spin, or there would be no draws left to
        // keep. A case with more ticks has to be checked against this.
        ASSERT_TRUE(game.State().Spinning);

        const KeptGame kept = game.Kept("Ann", "Bo");
        EXPECT_EQ(CheckKeptGame(kept), "");
        ASSERT_TRUE(kept.spin);
        // The record holds the values after their offsets are added: scripted draws of 19 and 54
        // are kept as 29 and 79, the highest of each.
        EXPECT_EQ(*kept.spin, (SpinDraws{10 + startDraw, 25 + divisorDraw}));
        // The table at PLAY: the ball where it stood, PLAY's returns cleared.
        KeptGame expected = atPlay;
        for (KeptPlayer& player : expected.players) player.win = 0;
        expected.spin = kept.spin;
        EXPECT_EQ(kept, expected);

        while (game.State().Spinning) game.SpinTick();
        FakePorts otherPorts;
        Game resumed(otherPorts.Ports());
        resumed.SetupTable();
        resumed.Resume(kept);
        // Resume only puts the table back as it stood at PLAY. Setting the ball going is a
        // separate call, which takes the kept draws.
        EXPECT_FALSE(resumed.State().Spinning);
        resumed.RestartSpin(*kept.spin);
        // Nothing is drawn again: a draw with nothing scripted throws.
        ASSERT_TRUE(resumed.State().Spinning);
        FinishSpin(resumed);
        EXPECT_EQ(resumed.State(), game.State());
        EXPECT_EQ(resumed.Tallies(), game.Tallies());
        EXPECT_EQ(resumed.Kept("Ann", "Bo"), game.Kept("Ann", "Bo"));
        EXPECT_FALSE(resumed.Kept("Ann", "Bo").spin) << "a settled game has no spin in progress";
    }
}

TEST(KeptGame, RestartSpinTakesOnlyDrawsPlayMakesAndOnlyBetweenSpins) {
    FakePorts ports;
    Game game(ports.Ports());
    PlaySome(game, ports);
    const GameState before = game.State();
    // Each pair has one value just outside its range, 10 to 29 for the start and 25 to 79 for the
    // divisor, and the other inside, so both limits are tested at both ends.
    for (const SpinDraws& draws : {SpinDraws{9, 40}, SpinDraws{30, 40}, SpinDraws{20, 24}, SpinDraws{20, 80}}) {
        game.RestartSpin(draws);
        EXPECT_EQ(game.State(), before);
    }
    game.RestartSpin({20, 40});
    ASSERT_TRUE(game.State().Spinning);
    // The start draw is also the first timer interval, which makes it possible to see from outside
    // which draws the spin runs on.
    EXPECT_EQ(ports.Interval(), 20u);
    // A running spin is not started again with other draws.
    game.RestartSpin({10, 25});
    EXPECT_EQ(ports.Interval(), 20u);
    EXPECT_EQ(*game.Kept("", "").spin, (SpinDraws{20, 40}));
}

TEST(KeptGame, NewGameIsTheStartStateWithTheTableCleared) {
    FakePorts ports;
    Game game(ports.Ports());
    PlaySome(game, ports);

    game.NewGame();

    // The expected state comes from a table that was only set up, so this test need not repeat the
    // starting values and follows them if they change.
    FakePorts fresh;
    Game started(fresh.Ports());
    started.SetupTable();
    EXPECT_EQ(game.State(), started.State());
    ExpectShown(ports, game.State());
    EXPECT_EQ(game.Tallies(), SessionTallies()) << "the session begins again";
}

}  // namespace
}  // namespace tandora

namespace tandora {
namespace {

// The game as the window keeps it: the rules' record, with the strip's
// results and the counts of the session's results once a spin has stopped.
KeptGame KeptAsTheWindowDoes(const Game& game, const NumberHistory& history) {
    KeptGame kept = game.Kept("Ann", "Bo");
    // Before the first spin the strip and the counts stay empty instead of holding three zeros.
    // The test below relies on this, since it takes a missing set of three counts to mean an empty
    // history.
    if (history.Spins() == 0) return kept;
    for (const PastResult& past : history.Latest()) kept.lastNumbers.push_back(past.number);
    kept.resultCounts = {history.Reds(), history.Blacks(), history.Zeros()};
    return kept;
}

// Whatever play, NEW GAME and resuming (also a game kept before the strip or
// the session were) leave, the kept game's parts agree and it loads again.
TEST(KeptGame, EveryGamePlayKeepsIsSoundAndItsPartsAgree) {
    std::mt19937 rng(35);
    FakePorts ports;
    ports.recording = false;
    // Held by pointer so that coming back can be played as it happens: the old game is thrown away
    // and a new one built and set up before it resumes. All of them use the same ports.
    auto game = std::make_unique<Game>(ports.Ports());
    game->SetupTable();
    NumberHistory history;
    std::uniform_int_distribution<int> action(0, 199), chip(1, 9), spot(1, kLayoutSpotCount), player(1, 2), draw(0, 19);
    std::int64_t longestSession = 0;
    for (int step = 0; step < 5000; ++step) {
        // Past the first half, NEW GAME and older versions' saves come in too.
        const bool anything = step >= 2500;
        // Of 200 values, 80 place a chip and 110 spin. The remaining ten leave and come back,
        // except that in the second half 199 starts a new game, 197 drops the strip and 198 drops
        // the session.
        const int act = action(rng);
        if (act < 80) {
            game->SelectChip(chip(rng));
            game->PlaceChip(player(rng), spot(rng));
        } else if (act < 190) {
            if (game->State().Balance1 < 0 || game->State().Balance2 < 0) {
                // Chips off and a rebuy for a player who cannot play on.
                for (int who : {1, 2}) {
                    if (game->State().Account(who).Balance >= 0) continue;
                    // The chips come off first, which can bring the balance back up, and only then
                    // is the rebuy asked for. The step ends here without a spin.
                    for (int at = 1; at <= kLayoutSpotCount; ++at) game->RemoveChip(who, at);
                    game->Rebuy(who);
                }
                continue;
            }
            ports.script = {draw(rng), draw(rng)};
            game->StartSpin();
            while (game->State().Spinning) game->SpinTick();
            // The strip is kept outside the game, so each finished spin has to be added to it by
            // hand, just as NEW GAME below has to clear both.
            history.Add(game->State().ResultNumber, game->State().ResultColor);
            longestSession = std::max(longestSession, game->Tallies().Spins());
        } else if (act == 199 && anything) {
            game->NewGame();
            history.Clear();
        } else {
            // Leaving and coming back: from what was kept, or from the same
            // game kept by a version without the strip or without the session.
            KeptGame kept = KeptAsTheWindowDoes(*game, history);
            if (act == 197 && anything) {
                kept.lastNumbers.clear();
                kept.resultCounts.clear();
            }
            // From here on the strip reaches back further than the session, while dropping the
            // strip above gives the opposite. Later spins are added to both, so the check must
            // accept each being the longer one.
            if (act == 198 && anything) kept.session = {};
            ASSERT_EQ(CheckKeptGame(kept), "") << "step " << step;
            game = std::make_unique<Game>(ports.Ports());
            game->SetupTable();
            game->Resume(kept);
            // Compared right after resuming, so a session lost or altered on the way in is found
            // at this step and not many steps later.
            ASSERT_EQ(game->Kept("Ann", "Bo").session, kept.session) << "step " << step << ": resumed";
            history = kept.resultCounts.size() == 3
                          ? NumberHistory::Restored(kept.lastNumbers, kept.resultCounts[0], kept.resultCounts[1],
                                                    kept.resultCounts[2])
                          : NumberHistory();
        }
        // Checked after chips, spins, new games and resumes alike, so the step number points to
        // the action that made the parts disagree.
        ASSERT_EQ(CheckKeptGame(KeptAsTheWindowDoes(*game, history)), "") << "step " << step;
    }
    // Guards the test itself: the run must be long enough for old spins to drop out of the kept
    // list. With no new game in the first 2500 steps and 110 of 200 actions spinning, about 1375
    // spins are possible there, less the steps spent on rebuys.
    EXPECT_GT(longestSession, static_cast<std::int64_t>(SessionTallies::kKeptSpins))
        << "the strip and the session each ran past what they keep";
}

}  // namespace
}  // namespace tandora
