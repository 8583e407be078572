// The one record of the running game.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "model/bet_catalog.h"
#include "model/money.h"
#include "model/ports.h"

namespace tandora {

// One player's stakes by bet: entry k is the stake on bet k (1..kMaxBets);
// entry 0 and the entries of bets the layout does not have stay 0.
using BetStakes = std::array<std::int32_t, kMaxBets + 1>;

// The most one spot may hold: a stake is kept in 32 bits.
inline constexpr std::int32_t kMaxStake = std::numeric_limits<std::int32_t>::max();

// Each player's balance at the start of a game.
inline constexpr Money kStartBalance = 1000;

// A rebuy gives a player who is out this much more to play with.
inline constexpr Money kRebuyAmount = kStartBalance;
// No more rebuys than keep 1000 x rebuys within 32 bits, as saves have always
// counted them; far inside kMoneyLimit.
inline constexpr Money kMaxRebuys = std::numeric_limits<std::int32_t>::max() / kRebuyAmount;

// One player's money fields, seen together: the total stake on the layout,
// the return of the last spin, the balance and the rebuys taken.
template <typename Amount>
struct PlayerAccountOf {
    Amount& TotalStake;
    Amount& Win;
    Amount& Balance;
    Amount& Rebuys;
};
using PlayerAccount = PlayerAccountOf<Money>;
using ConstPlayerAccount = PlayerAccountOf<const Money>;

struct GameState {
    std::string ExeFolder;
    double BallPosition = 0;
    std::int32_t ResultNumber = 0;
    Rgb ResultColor = kBlack;
    std::string HighLowText;
    std::string OddEvenText;
    std::string DozenText;
    std::string ColumnText;
    std::int32_t SelectedChip = 1;
    BetStakes Stakes1{};
    BetStakes Stakes2{};
    Money TotalStake1 = 0;
    Money Win1 = 0;
    Money Balance1 = kStartBalance;
    Money TotalStake2 = 0;
    Money Win2 = 0;
    Money Balance2 = kStartBalance;
    // How often each player has taken another 1000 after running out.
    Money Rebuys1 = 0;
    Money Rebuys2 = 0;
    bool Spinning = false;

    // Player 2's fields for player 2, player 1's for any other number.
    PlayerAccount Account(int player) {
        if (player == 2) return {TotalStake2, Win2, Balance2, Rebuys2};
        return {TotalStake1, Win1, Balance1, Rebuys1};
    }
    ConstPlayerAccount Account(int player) const {
        if (player == 2) return {TotalStake2, Win2, Balance2, Rebuys2};
        return {TotalStake1, Win1, Balance1, Rebuys1};
    }

    // Player 2's stakes for player 2, player 1's for any other number.
    BetStakes& StakesOf(int player) { return player == 2 ? Stakes2 : Stakes1; }
    const BetStakes& StakesOf(int player) const { return player == 2 ? Stakes2 : Stakes1; }
    // The stake of a player on a bet; the bet is 0..kMaxBets.
    std::int32_t& Stake(int player, int bet) { return StakesOf(player)[static_cast<std::size_t>(bet)]; }
    // The same to read, 0 for a bet outside 0..kMaxBets.
    std::int32_t Stake(int player, int bet) const {
        return bet >= 0 && bet <= kMaxBets ? StakesOf(player)[static_cast<std::size_t>(bet)] : 0;
    }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace tandora
