// The story of a game since NEW GAME: how many spins were played, each
// player's biggest return, the balances after every spin (the last
// kKeptSpins of them, for a chart) and what the wheel gave in the latest
// spins: hot and cold numbers, red, black and zero, dozens and columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "model/game_state.h"
#include "model/wheel.h"

namespace tandora {

// One settled spin: the number the ball stopped on and both balances after
// the settlement, with what each player had on the table then and the
// rebuys taken so far (what the net is made of).
struct SpinRecord {
    std::int32_t number = 0;
    Money balance1 = 0;
    Money balance2 = 0;
    Money stake1 = 0;
    Money stake2 = 0;
    Money rebuys1 = 0;
    Money rebuys2 = 0;
    friend bool operator==(const SpinRecord&, const SpinRecord&) = default;
};

class SessionTallies {
public:
    // Spins whose records are kept; older ones still count in Spins() and the biggest returns.
    static constexpr std::size_t kKeptSpins = 1000;
    // The spin count stops here rather than grow without end.
    static constexpr std::int64_t kMaxSpins = std::numeric_limits<std::int32_t>::max();

    // After a stop tick: the result and the settled balances and returns.
    void AddSpin(const GameState& settled);
    void Clear() { *this = SessionTallies(); }

    std::int64_t Spins() const { return spins_; }
    // The last kKeptSpins spins at most, the oldest first; the latest is back().
    const std::deque<SpinRecord>& Records() const { return records_; }
    // The largest return of one spin (what the WIN read-out showed), 0 before any win.
    Money BiggestWin(int player) const { return biggestWins_[player == 2 ? 1 : 0]; }

    // Tallies made of kept parts: only the last kKeptSpins records are taken,
    // and the count is at least the records' number and at most kMaxSpins.
    static SessionTallies Restored(std::int64_t spins, std::array<Money, 2> biggestWins,
                                   const std::vector<SpinRecord>& oldestFirst);

    friend bool operator==(const SessionTallies&, const SessionTallies&) = default;

private:
    std::int64_t spins_ = 0;
    std::array<Money, 2> biggestWins_{};
    std::deque<SpinRecord> records_;
};

// What the latest spins gave, counted by number and by the table's outside bets.
struct NumberTally {
    static constexpr int kNotSeen = -1;
    int spins = 0;                             // spins counted
    std::array<int, kPocketCount> hits{};      // by number 0..36
    // By number: how many spins ago it last came (0: the latest spin), or
    // kNotSeen when it did not come in the spins counted.
    std::array<int, kPocketCount> spinsAgo{};
    int reds = 0, blacks = 0, zeros = 0;
    std::array<int, 3> dozens{};   // 1st, 2nd, 3rd dozen; the zero is in none
    std::array<int, 3> columns{};  // 1st, 2nd, 3rd column; the zero is in none
};

// The spins the session page counts.
inline constexpr std::size_t kRecentSpins = 100;

// The last `spins` spins of the session (fewer when fewer were kept).
NumberTally TallyRecent(const SessionTallies& tallies, std::size_t spins = kRecentSpins);

// Up to `count` numbers that came most often, the most frequent first; among
// equals the one that came more recently first. A number that did not come is
// never hot.
std::vector<std::int32_t> HotNumbers(const NumberTally& tally, std::size_t count);
// Up to `count` numbers that came least often, the rarest first; among equals
// the one absent longest first (one that did not come at all before any that
// did, lower numbers first). None when no spin was counted.
std::vector<std::int32_t> ColdNumbers(const NumberTally& tally, std::size_t count);

}  // namespace tandora
