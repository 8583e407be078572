// Ten thousand spins of random play: the money adds up over the whole run and
// the game does not grow in memory while it runs.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <unistd.h>

#include "model/bet_layout.h"
#include "model/game.h"
#include "model/random.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

using testing::FakePorts;

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = -1;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(LongPlay, TenThousandSpinsConserveMoneyAndMemory) {
    constexpr int kSpins = 10000;
    FakePorts ports;
    ports.recording = false;  // counters and last values only
    MtRandom wheelRandom;
    Game game(GamePorts{ports, ports, ports, ports, wheelRandom, ports});
    game.SetupTable();
    GameState& s = game.State();
    std::mt19937 rng(977);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    std::int64_t deposits = 0, returnsMinusStakes = 0;
    const auto money = [&] {
        return std::int64_t{s.Balance1} + s.TotalStake1 + std::int64_t{s.Balance2} + s.TotalStake2;
    };
    const std::int64_t start = money();
    long residentAt1000 = 0;
    std::set<int> lengths;

    for (int spin = 1; spin <= kSpins; ++spin) {
        for (int player : {1, 2}) {
            Money& balance = s.Account(player).Balance;
            const Money total = s.Account(player).TotalStake;
            if (balance + total < 500) {
                balance += 2000;
                deposits += 2000;
            }
            for (int bet = pick(0, 4); bet > 0; --bet) {
                game.SelectChip(pick(1, 7));
                game.PlaceChip(player, pick(1, kLayoutSpotCount));
            }
            for (int off = pick(0, 3); off > 0; --off) game.RemoveChip(player, pick(1, kLayoutSpotCount));
            // Below zero the press is refused: take chips off until it is not.
            for (int spot = 1; balance < 0 && spot <= kLayoutSpotCount; ++spot) game.RemoveChip(player, spot);
        }
        ports.clock = static_cast<std::uint32_t>(spin * 7919);
        const std::int32_t totals = s.TotalStake1 + s.TotalStake2;
        game.StartSpin();
        ASSERT_TRUE(s.Spinning) << "spin " << spin;
        int ticks = 0;
        while (s.Spinning) {
            game.SpinTick();
            ASSERT_LE(++ticks, 158) << "spin " << spin;
        }
        ASSERT_GE(ticks, 55) << "spin " << spin;
        lengths.insert(ticks);
        returnsMinusStakes += std::int64_t{ports.shownWin[1]} + ports.shownWin[2] - totals;
        ASSERT_EQ(money(), start + deposits + returnsMinusStakes) << "spin " << spin;

        if (spin == 1000) residentAt1000 = ResidentBytes();
    }
    const long growth = ResidentBytes() - residentAt1000;
    std::cout << "resident growth from spin 1000 to " << kSpins << ": " << growth << " bytes\n";
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in its quarantine, so what is
    // resident grows with every allocation, kept or not.
    constexpr long kMaxGrowth = 1024 * 1024;
#else
    constexpr long kMaxGrowth = 256 * 1024;
#endif
    EXPECT_LE(growth, kMaxGrowth);
    EXPECT_TRUE(ports.log.empty());
    // The real random source, seeded from the clock, gave spins of many lengths.
    EXPECT_GT(lengths.size(), 40u);
}

}  // namespace
}  // namespace tandora
