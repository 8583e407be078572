// What the table tells a player who cannot see it, as data: the bet a spot
// is, the numbers it covers and the chip on it; the result of a spin and what
// it did to each player. No words here: model/english_words.h says these in
// English, and a translation says them in its own words from the same data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/bet_catalog.h"
#include "model/game_state.h"
#include "model/ports.h"
#include "model/spot_coverage.h"

namespace tandora {

// The kind of bet a spot is; Straight, the zero's, for a value that is no bet.
BetKind KindOfSpot(int spot, const BetCatalog& bets = StandardBets());

struct SpotDescription {
    int spot = 0;
    BetKind kind = BetKind::Straight;
    int ordinal = 0;     // 1..3 for a dozen or a column bet, 0 for any other kind
    BetKindWords words;  // how a bet of its kind is said
    const char* name = nullptr;  // its name, said before its numbers, if it has one
    NumberSet numbers;   // the numbers a chip on the spot wins on
    int chip = 0;        // the chip (1..9) lying on it, 0 when none
    std::int32_t stake = 0;
    friend bool operator==(const SpotDescription&, const SpotDescription&) = default;
};

// A player's spot with what lies on it; an empty description (spot 0) for a
// player or bet that does not exist.
SpotDescription DescribeSpot(const GameState& state, int player, int spot, const BetCatalog& bets = StandardBets());

struct PlayerOutcome {
    std::string name;        // as typed in the player's name box, UTF-8
    Money win = 0;  // the return of the spin, stakes included
    Money balance = 0;
    friend bool operator==(const PlayerOutcome&, const PlayerOutcome&) = default;
};

struct ResultDescription {
    std::int32_t number = 0;
    Rgb colour = kBlack;
    std::array<PlayerOutcome, 2> players;  // player 1, then player 2
    friend bool operator==(const ResultDescription&, const ResultDescription&) = default;
};

// The last result held in the state and each player's return and balance.
ResultDescription DescribeResult(const GameState& state, const std::string& name1, const std::string& name2);

}  // namespace tandora
