// Who is ahead: each player's net over the game and the lead between them.
#pragma once

#include <cstdint>

namespace tandora {

// The money a player has made since NEW GAME: the balance less the start
// balance and less the start balance again for every rebuy taken.
std::int64_t Net(std::int64_t balance, std::int64_t rebuys);

struct Lead {
    int player = 0;         // 1 or 2; 0 when the two are level
    std::int64_t gap = 0;   // how far ahead the leader is; 0 when level
    friend bool operator==(const Lead&, const Lead&) = default;
};

Lead WhoLeads(std::int64_t net1, std::int64_t net2);

}  // namespace tandora
