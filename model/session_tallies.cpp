/*
 * Records settled spins and draws statistics from them. AddSpin appends to a list capped at
 * kKeptSpins, while the spin count and biggest wins also cover spins already dropped from it.
 * TallyRecent condenses the newest records into a NumberTally, and HotNumbers and ColdNumbers rank
 * the numbers from that tally alone.
 */
#include "model/session_tallies.h"

#include <algorithm>

namespace tandora {

// Reads wins, balances and stakes as they stand, so it belongs once after each settlement, before
// the next round changes them.
void SessionTallies::AddSpin(const GameState& settled) {
    spins_ = std::min(spins_ + 1, kMaxSpins);
    for (int player : {1, 2}) {
        Money& biggest = biggestWins_[player - 1];
        biggest = std::max(biggest, settled.Account(player).Win);
    }
    records_.push_back({settled.ResultNumber, settled.Balance1, settled.Balance2, settled.TotalStake1,
                        settled.TotalStake2, settled.Rebuys1, settled.Rebuys2});
    if (records_.size() > kKeptSpins) records_.pop_front();
}

SessionTallies SessionTallies::Restored(std::int64_t spins, std::array<Money, 2> biggestWins,
                                        const std::vector<SpinRecord>& oldestFirst) {
    SessionTallies tallies;
    const std::size_t kept = std::min(oldestFirst.size(), kKeptSpins);
    // The newest records are at the end, so the tail is what stays.
    tallies.records_.assign(oldestFirst.end() - static_cast<std::ptrdiff_t>(kept), oldestFirst.end());
    // A spin count below the number of records held is raised to it, so the two cannot contradict
    // each other.
    tallies.spins_ = std::clamp(spins, static_cast<std::int64_t>(kept), kMaxSpins);
    for (std::size_t i = 0; i < biggestWins.size(); ++i) tallies.biggestWins_[i] = std::max<Money>(biggestWins[i], 0);
    return tallies;
}

NumberTally TallyRecent(const SessionTallies& tallies, std::size_t spins) {
    NumberTally tally;
    tally.spinsAgo.fill(NumberTally::kNotSeen);
    const std::deque<SpinRecord>& records = tallies.Records();
    const std::size_t counted = std::min(spins, records.size());
    // Newest first, so that the first sight of a number is its latest.
    for (std::size_t ago = 0; ago < counted; ++ago) {
        const std::int32_t n = records[records.size() - 1 - ago].number;
        if (n < 0 || n >= kPocketCount) continue;
        ++tally.spins;
        ++tally.hits[n];
        // The distance counts back from the newest record, which is 0; a record skipped above
        // still takes up a place.
        if (tally.spinsAgo[n] == NumberTally::kNotSeen) tally.spinsAgo[n] = static_cast<int>(ago);
        const Rgb colour = NumberColour(n);
        if (colour == kRed)
            ++tally.reds;
        else if (colour == kBlack)
            ++tally.blacks;
        else
            ++tally.zeros;
        if (n == 0) continue;
        // For 14, 13 / 12 is 1, the second dozen, and 13 % 3 is 1, the second column. Zero must
        // not get here, as -1 % 3 is -1, outside the array.
        ++tally.dozens[(n - 1) / 12];
        ++tally.columns[(n - 1) % 3];
    }
    return tally;
}

namespace {

std::vector<std::int32_t> FirstOf(std::vector<std::int32_t> numbers, std::size_t count) {
    if (numbers.size() > count) numbers.resize(count);
    return numbers;
}

std::vector<std::int32_t> AllNumbers() {
    std::vector<std::int32_t> numbers(kPocketCount);
    for (int n = 0; n < kPocketCount; ++n) numbers[n] = n;
    return numbers;
}

}  // namespace

std::vector<std::int32_t> HotNumbers(const NumberTally& tally, std::size_t count) {
    std::vector<std::int32_t> numbers = AllNumbers();
    // Numbers without a hit are dropped, so the list can be shorter than count.
    std::erase_if(numbers, [&](std::int32_t n) { return tally.hits[n] == 0; });
    // Numbers that came have different spinsAgo, so the order is total.
    std::sort(numbers.begin(), numbers.end(), [&](std::int32_t a, std::int32_t b) {
        if (tally.hits[a] != tally.hits[b]) return tally.hits[a] > tally.hits[b];
        return tally.spinsAgo[a] < tally.spinsAgo[b];
    });
    return FirstOf(std::move(numbers), count);
}

std::vector<std::int32_t> ColdNumbers(const NumberTally& tally, std::size_t count) {
    // With nothing counted every number would tie, and the list would merely be 0, 1, 2 and so on.
    if (tally.spins == 0) return {};
    std::vector<std::int32_t> numbers = AllNumbers();
    // Absent longest: never seen before all, then the most spins ago.
    auto absence = [&](std::int32_t n) {
        return tally.spinsAgo[n] == NumberTally::kNotSeen ? std::numeric_limits<int>::max() : tally.spinsAgo[n];
    };
    // Unseen numbers tie on both keys; the stable sort leaves them in rising order.
    std::stable_sort(numbers.begin(), numbers.end(), [&](std::int32_t a, std::int32_t b) {
        if (tally.hits[a] != tally.hits[b]) return tally.hits[a] < tally.hits[b];
        return absence(a) > absence(b);
    });
    return FirstOf(std::move(numbers), count);
}

}  // namespace tandora
