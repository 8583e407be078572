// Random sound games for the store's tests.
#pragma once

#include <limits>
#include <random>

#include "model/bet_layout.h"
#include "model/kept_game.h"

namespace tandora::testing {

// Draws everything from rng in a fixed order, so an engine in the same state gives the same game
// again with the same standard library.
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
        // Grows with each stake pushed below, so it ends equal to their sum, or zero without
        // stakes.
        player.totalStake = 0;
        for (int spot = 1; spot <= kSpotCount; ++spot) {
            // Takes a spot with a chance of one in four; the loop visits each spot once, so stakes
            // come in ascending order without duplicates.
            if (pick(0, 3) != 0) continue;
            const std::int64_t value = ChipValues[pick(1, 9)];
            player.stakes.push_back({spot, value});
            player.totalStake += value;
        }
    }
    game.selectedChip = pick(1, 9);
    game.ballPosition = pick(0, 36);
    game.resultShown = pick(0, 1) == 1;
    // About half of the games skip this and keep the default history; the others get up to 12
    // numbers, possibly none.
    if (pick(0, 1) == 1) {
        for (std::int64_t n = pick(0, 12); n > 0; --n) game.lastNumbers.push_back(pick(0, 36));
        game.resultCounts = {pick(0, 1000), pick(0, 1000), pick(0, 100)};
    }
    return game;
}

}  // namespace tandora::testing
