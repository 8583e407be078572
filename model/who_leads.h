// Who is ahead: each player's net over the game, the lead between them, and
// each player's net after every kept spin, for the session's chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "model/session_tallies.h"

namespace tandora {

// The money a player has made since NEW GAME: what the player owns (the
// balance and the stakes on the table, which are the player's until a spin
// settles them) less what the player was given (the start balance and one
// rebuy amount for every rebuy). A chip put down or taken off and a rebuy
// leave it as it was: only a spin moves it.
std::int64_t Net(std::int64_t balance, std::int64_t stakes, std::int64_t rebuys);
std::int64_t Net(const GameState& state, int player);
// The same after a settled spin, from its record.
std::int64_t Net(const SpinRecord& record, int player);

struct Lead {
    int player = 0;         // 1 or 2; 0 when the two are level
    std::int64_t gap = 0;   // how far ahead the leader is; 0 when level
    friend bool operator==(const Lead&, const Lead&) = default;
};

Lead WhoLeads(std::int64_t net1, std::int64_t net2);
Lead WhoLeads(const GameState& state);

// A player's net over the kept spins, as the chart draws it.
struct NetCurve {
    // Before the first kept spin (0 when every spin of the game is kept),
    // then after each kept spin, the oldest first.
    std::vector<std::int64_t> nets;
    // The points after which the player took a rebuy (before the next spin,
    // or since the last one), rising. A rebuy leaves the net as it was, so
    // the mark lies on the curve.
    std::vector<std::size_t> rebuys;
    friend bool operator==(const NetCurve&, const NetCurve&) = default;
};

// rebuysNow: the player's rebuys as the game stands, which may have grown
// since the last spin. Empty before the first spin of the game.
NetCurve NetsOver(const SessionTallies& tallies, int player, std::int64_t rebuysNow);

}  // namespace tandora
