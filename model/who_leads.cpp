#include "model/who_leads.h"

#include "model/game_state.h"

namespace tandora {

std::int64_t Net(std::int64_t balance, std::int64_t rebuys) {
    return balance - static_cast<std::int64_t>(kStartBalance) * (1 + rebuys);
}

Lead WhoLeads(std::int64_t net1, std::int64_t net2) {
    if (net1 == net2) return {};
    if (net1 > net2) return {1, net1 - net2};
    return {2, net2 - net1};
}

}  // namespace tandora
