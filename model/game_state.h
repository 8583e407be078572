// The one record of the running game.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "model/money.h"
#include "model/ports.h"

namespace tandora {

// Stakes are indexed by layer index: player 1's spot k is entry k (1..151),
// player 2's spot k is entry k + 161 (162..312). Entry 0 and 152..161 stay 0.
inline constexpr int kStakeEntries = 313;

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
    std::array<std::int32_t, kStakeEntries> Stakes{};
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

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace tandora
