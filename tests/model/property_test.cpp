// Random play against the invariants of the game record: whatever the players
// do, in whatever order, the stakes, totals, layers and money stay consistent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "model/bet_layout.h"
#include "model/game.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;

// The default seed is fixed, so ordinary runs repeat the same play. Text that doesn't start with a
// number makes strtoul return 0, which is then used as the seed.
std::uint32_t PropertySeed() {
    if (const char* text = std::getenv("TANDORA_PROPERTY_SEED")) return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    return 20240611u;
}

struct Purse {
    // Entry 0 is a filler, so that player numbers 1 and 2 can be used as indexes directly.
    tandora::Money balance[3], total[3];
};
Purse MoneyOf(const GameState& s) { return {{0, s.Balance1, s.Balance2}, {0, s.TotalStake1, s.TotalStake2}}; }

bool IsChipValue(std::int32_t v) {
    // Chips are numbered from 1, so entry 0 is left out and its value is not accepted as a stake.
    for (std::size_t k = 1; k < ChipValues.size(); ++k)
        if (ChipValues[k] == v) return true;
    return false;
}

::testing::AssertionResult Consistent(const GameState& s, const FakePorts& ports) {
    std::int64_t sums[3] = {0, 0, 0};
    for (int player : {1, 2}) {
        // The loop also visits entry 0 and the entries past the last spot. They have no place on
        // the table and must stay zero, so a stake written to a wrong index is caught.
        for (int bet = 0; bet <= kMaxBets; ++bet) {
            const std::int32_t stake = s.Stake(player, bet);
            if (bet < 1 || bet > kLayoutSpotCount) {
                if (stake != 0)
                    return ::testing::AssertionFailure() << "player " << player << "'s entry " << bet << " holds " << stake;
                continue;
            }
            const int layer = LayerOfSpot(player, bet);
            if (stake != 0 && !IsChipValue(stake))
                return ::testing::AssertionFailure() << "layer " << layer << " holds " << stake << ", no chip is worth that";
            sums[player] += stake;
            if (ports.layerShown[layer] != (stake != 0))
                return ::testing::AssertionFailure() << "layer " << layer << " shown " << ports.layerShown[layer]
                                                     << " with stake " << stake;
            // The sprite number is the chip's number, so looking it up in ChipValues must give the
            // stake. It is compared just for a staked spot, as a hidden layer may keep an older
            // sprite.
            if (stake != 0 && ChipValues[ports.layerSprite[layer]] != stake)
                return ::testing::AssertionFailure() << "layer " << layer << " shows chip " << ports.layerSprite[layer]
                                                     << " for a stake of " << stake;
        }
    }
    // The totals kept in the state are compared with sums taken afresh from the single stakes.
    if (sums[1] != s.TotalStake1) return ::testing::AssertionFailure() << "total 1 " << s.TotalStake1 << " != " << sums[1];
    if (sums[2] != s.TotalStake2) return ::testing::AssertionFailure() << "total 2 " << s.TotalStake2 << " != " << sums[2];
    if (s.SelectedChip < 1 || s.SelectedChip > 9) return ::testing::AssertionFailure() << "chip " << s.SelectedChip;
    // The timer must run exactly as long as the spin lasts.
    if (s.Spinning != ports.enabled) return ::testing::AssertionFailure() << "timer and spin flag disagree";
    return ::testing::AssertionSuccess();
}

TEST(Property, RandomPlayKeepsTheRecordConsistent) {
    const std::uint32_t seed = PropertySeed();
    std::cout << "property seed " << seed << " (set TANDORA_PROPERTY_SEED to repeat another)\n";
    std::mt19937 rng(seed);
    // All random choices come from this one generator, so an added or moved pick changes the play
    // that follows for the same seed. The distribution is left to the standard library, so another
    // library may play differently too.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    FakePorts ports;
    Game game(ports.Ports());
    game.SetupTable();
    // This refers to the live state, which is why the steps below take copies to compare with.
    GameState& s = game.State();
    int spins = 0, refusals = 0;

    for (int step = 0; step < 50000; ++step) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
        // A broke player gets fresh money from outside the game, so play goes on.
        if (s.Balance1 + s.TotalStake1 < 100) s.Balance1 += 5000;
        // The gift comes before the snapshots are taken, so the checks on money don't mistake it
        // for a change made by the game.
        if (s.Balance2 + s.TotalStake2 < 100) s.Balance2 += 5000;
        // With the log emptied at each step, an empty log after a placement means that the chip
        // was refused.
        ports.ClearLog();
        const Purse before = MoneyOf(s);
        const GameState stateBefore = s;
        const int op = pick(0, 99);
        const int player = pick(1, 2);
        int spot = pick(1, kLayoutSpotCount);

        // Of 100 values of op, 45 place a chip, 25 remove one, 15 select one and 15 start a spin.
        if (op < 45) {
            game.PlaceChip(player, spot);
            const Purse after = MoneyOf(s);
            // Placing moves money between balance and table, so the sum stays the same for both
            // players, including the one who didn't act.
            for (int p : {1, 2}) ASSERT_EQ(after.balance[p] + after.total[p], before.balance[p] + before.total[p]);
            if (ports.log.empty()) {
                // A chip costs what it is worth less the chip it replaces.
                const std::int32_t replaced = stateBefore.Stake(player, spot);
                // A 100 chip laid over a 10 costs 90: it may be refused at a balance of 80 but not
                // at 90. Replacing a chip by its equal costs 0, so that may be refused just when
                // the balance is below zero.
                ASSERT_GT(ChipValues[s.SelectedChip] - replaced, before.balance[player])
                    << "a chip it could afford was refused";
                ASSERT_EQ(s, stateBefore);
            } else {
                ASSERT_EQ(s.Stake(player, spot), ChipValues[s.SelectedChip]);
            }
        } else if (op < 70) {
            // Mostly a spot that holds a chip, as a player would.
            if (pick(0, 3) != 0) {
                for (int k = 0; k < kLayoutSpotCount; ++k) {
                    // This walks from the chosen spot and wraps after the last one to spot 1. If
                    // the player has no chip at all, the spot stays as picked and the removal is
                    // tried on an empty place.
                    const int candidate = (spot + k - 1) % kLayoutSpotCount + 1;
                    if (s.Stake(player, candidate) != 0) {
                        spot = candidate;
                        break;
                    }
                }
            }
            game.RemoveChip(player, spot);
            const Purse after = MoneyOf(s);
            for (int p : {1, 2}) ASSERT_EQ(after.balance[p] + after.total[p], before.balance[p] + before.total[p]);
            ASSERT_EQ(s.Stake(player, spot), 0);
        } else if (op < 85) {
            game.SelectChip(pick(1, 9));
        } else {
            // The script and the clock come from the test, so a spin can be repeated with the
            // seed.
            ports.script = {pick(0, 19), pick(0, 54)};
            ports.clock = static_cast<std::uint32_t>(step);
            game.StartSpin();
            if (!s.Spinning) {
                ++refusals;
                // A spin may be refused just when a balance is below zero. Each refusal gives one
                // notice and leaves the state as it was.
                ASSERT_TRUE(before.balance[1] < 0 || before.balance[2] < 0);
                ASSERT_EQ(ports.count.notices, refusals);
                ASSERT_EQ(s, stateBefore);
            } else {
                ++spins;
                // Players try to bet while the wheel turns; nothing may move.
                for (int tick = 0; s.Spinning; ++tick) {
                    // The bound turns a spin that never stops into a failure instead of an endless
                    // loop.
                    ASSERT_LT(tick, 200);
                    if (pick(0, 3) == 0) {
                        const GameState mid = s;
                        // Counting the port calls also catches a needless redraw that leaves the
                        // state unchanged.
                        const long calls = ports.count.Total();
                        switch (pick(0, 3)) {
                            case 0: game.PlaceChip(pick(1, 2), pick(1, kLayoutSpotCount)); break;
                            case 1: game.RemoveChip(pick(1, 2), pick(1, kLayoutSpotCount)); break;
                            case 2: game.SelectChip(pick(1, 9)); break;
                            default: game.StartSpin(); break;
                        }
                        ASSERT_EQ(s, mid) << "changed during a spin";
                        ASSERT_EQ(ports.count.Total(), calls);
                    }
                    const Purse mid = MoneyOf(s);
                    game.SpinTick();
                    // The tick that ends the spin settles the bets, so balances are compared just
                    // while the wheel still turns.
                    if (s.Spinning) {
                        const Purse after = MoneyOf(s);
                        for (int p : {1, 2}) ASSERT_EQ(after.balance[p], mid.balance[p]) << "money moved before the stop";
                    }
                }
                const Purse after = MoneyOf(s);
                for (int p : {1, 2}) {
                    const std::int32_t win = s.Account(p).Win;
                    ASSERT_EQ(after.total[p], before.total[p]);
                    // The chips stay on the table and are paid for again at the stop. With a
                    // balance of 100 and 10 on red, a win of 20 leaves 100 + 20 - 10 = 110 and the
                    // 10 still staked; a loss leaves 90. This is how a balance can fall below
                    // zero.
                    ASSERT_EQ(after.balance[p], before.balance[p] + win - before.total[p]) << "player " << p;
                    ASSERT_EQ(ports.shownWin[p], win);
                }
                ASSERT_EQ(s.Stakes1, stateBefore.Stakes1);
                ASSERT_EQ(s.Stakes2, stateBefore.Stakes2);
            }
        }
        ASSERT_TRUE(Consistent(s, ports));
        // Only placing and removing are checked here, and just when they did something, since a
        // refused action shows no new figures.
        if (op < 70 && !ports.log.empty()) {
            ASSERT_EQ(ports.shownTotal[player], s.Account(player).TotalStake);
            ASSERT_EQ(ports.shownBalance[player], s.Account(player).Balance);
        }
    }
    // This keeps the test from passing with hardly a spin played; about 7500 of the 50000 steps
    // press the button.
    EXPECT_GT(spins, 100);
    std::cout << spins << " spins, " << refusals << " refused presses\n";
}

}  // namespace
}  // namespace tandora
