// Kept games for the tests of the model and the store: one of a game in the
// middle of play, and random sound ones.
#pragma once

#include <array>
#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "model/bet_layout.h"
#include "model/kept_game.h"
#include "model/wheel.h"

namespace tandora::testing {

// Chips on both layouts, a spin behind it, last numbers kept.
inline KeptGame SampleGame() {
    KeptGame game;
    game.players[0] = {"Ann", 870, 130, 36, {{1, 10}, {59, 20}, {151, 100}}};
    game.players[1] = {"Bo", 1200, 505, 0, {{18, 5}, {149, 500}}};
    game.players[1].rebuys = 2;
    game.selectedChip = 4;
    game.ballPosition = 18;
    game.resultShown = true;
    game.lastNumbers = {5, 0, 32};
    game.resultCounts = {2, 0, 1};
    game.session = {3, {180, 0}, {{32, 990, 1000, 130, 505, 0, 2}, {0, 970, 995, 130, 505, 0, 2}, {5, 1170, 995, 130, 505, 0, 2}}};
    return game;
}

// A sound session of `spins` spins with random numbers, balances and biggest returns.
inline KeptSession RandomSession(std::mt19937& rng, std::int64_t spins) {
    auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
    };
    KeptSession session;
    session.spins = spins;
    if (spins > 0) session.biggestWins = {pick(0, 90000), pick(0, 90000)};
    const std::int64_t kept = std::min<std::int64_t>(spins, SessionTallies::kKeptSpins);
    // Rebuys only grow within a session.
    std::array<std::int64_t, 2> rebuys{pick(0, 3), pick(0, 3)};
    for (std::int64_t i = 0; i < kept; ++i) {
        for (std::int64_t& taken : rebuys) taken += pick(0, 9) == 0 ? 1 : 0;
        session.lastSpins.push_back({pick(0, 36), pick(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
                                     pick(-5000, 100000), pick(0, 3000), pick(0, 3000), rebuys[0], rebuys[1]});
    }
    return session;
}

inline KeptGame RandomGame(std::mt19937& rng) {
    auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
    };
    // Names of ASCII, markup, quotes, escapes, accents, CJK and astral characters.
    static const char* const kPieces[] = {"a", "Z", " ", "\"", "\\", "<b>", "&amp;", "\n", "\t", "\xC3\xAB",
                                          "\xE6\x97\xA5", "\xF0\x9F\x8E\xB2", "\x01", "{\"x\":1}"};
    KeptGame game;
    for (KeptPlayer& player : game.players) {
        for (std::int64_t n = pick(0, 12); n > 0; --n) player.name += kPieces[pick(0, std::size(kPieces) - 1)];
        player.balance = pick(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        player.win = pick(0, 90000);
        player.totalStake = 0;
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            if (pick(0, 3) != 0) continue;
            const std::int64_t value = ChipValues[pick(1, 9)];
            player.stakes.push_back({spot, value});
            player.totalStake += value;
        }
        if (pick(0, 1) == 1) player.rebuys = pick(0, kMaxRebuys);
    }
    game.selectedChip = pick(1, 9);
    game.ballPosition = pick(0, 36);
    game.resultShown = pick(0, 1) == 1;
    if (pick(0, 1) == 1) {
        for (std::int64_t n = pick(0, 12); n > 0; --n) game.lastNumbers.push_back(pick(0, 36));
        game.resultCounts = {pick(0, 1000), pick(0, 1000), pick(0, 100)};
    }
    if (pick(0, 1) == 1) game.session = RandomSession(rng, pick(0, 1) == 1 ? pick(0, 40) : pick(990, 3000));
    // The parts agree as play leaves them: the counts cover the strip, the
    // session's latest spins are the strip's, and a result shown is the newest.
    if (!game.resultCounts.empty())
        for (std::int64_t number : game.lastNumbers) {
            const Rgb colour = NumberColour(static_cast<std::int32_t>(number));
            ++game.resultCounts[colour == kRed ? 0 : colour == kBlack ? 1 : 2];
        }
    std::vector<KeptSpin>& spins = game.session.lastSpins;
    for (std::size_t back = 0; back < std::min(spins.size(), game.lastNumbers.size()); ++back)
        spins[spins.size() - 1 - back].number = game.lastNumbers[back];
    if (game.resultShown) {
        const std::int64_t newest = !game.lastNumbers.empty() ? game.lastNumbers.front()
                                    : !spins.empty()          ? spins.back().number
                                                              : WheelOrder[std::size_t(game.ballPosition)];
        game.ballPosition = std::find(WheelOrder.begin(), WheelOrder.end(), newest) - WheelOrder.begin();
    }
    return game;
}

}  // namespace tandora::testing
