/*
 * Works out what a player has made from the balance, stakes and rebuys, and compares two such nets
 * for the lead. The live state and the record of a spin go through the same sum, so NetsOver draws
 * a curve in the same terms as the lead.
 */
#include "model/who_leads.h"

namespace tandora {

std::int64_t Net(std::int64_t balance, std::int64_t stakes, std::int64_t rebuys) {
    return balance + stakes - kStartBalance - kRebuyAmount * rebuys;
}

std::int64_t Net(const GameState& state, int player) {
    const ConstPlayerAccount account = state.Account(player);
    return Net(account.Balance, account.TotalStake, account.Rebuys);
}

std::int64_t Net(const SpinRecord& record, int player) {
    if (player == 2) return Net(record.balance2, record.stake2, record.rebuys2);
    return Net(record.balance1, record.stake1, record.rebuys1);
}

Lead WhoLeads(std::int64_t net1, std::int64_t net2) {
    if (net1 == net2) return {};
    if (net1 > net2) return {1, net1 - net2};
    return {2, net2 - net1};
}

Lead WhoLeads(const GameState& state) { return WhoLeads(Net(state, 1), Net(state, 2)); }

NetCurve NetsOver(const SessionTallies& tallies, int player, std::int64_t rebuysNow) {
    NetCurve curve;
    const std::deque<SpinRecord>& records = tallies.Records();
    if (records.empty()) return curve;
    const auto rebuysOf = [player](const SpinRecord& r) { return player == 2 ? r.rebuys2 : r.rebuys1; };
    // Every spin kept: the curve starts at the game's start, with no rebuy
    // taken. Otherwise what came before the first kept spin is not known,
    // and the curve starts level with it.
    const bool fromStart = static_cast<std::int64_t>(records.size()) == tallies.Spins();
    // When early spins are gone this repeats the first kept net, so the curve starts flat and
    // still has one point more than there are records.
    curve.nets.push_back(fromStart ? 0 : Net(records.front(), player));
    std::int64_t rebuysBefore = fromStart ? 0 : rebuysOf(records.front());
    for (const SpinRecord& record : records) {
        // The last point so far is the one before this spin: a rebuy first seen in the third
        // record marks index 2. Several rebuys between two spins give one mark.
        if (rebuysOf(record) > rebuysBefore) curve.rebuys.push_back(curve.nets.size() - 1);
        rebuysBefore = rebuysOf(record);
        curve.nets.push_back(Net(record, player));
    }
    if (rebuysNow > rebuysBefore) curve.rebuys.push_back(curve.nets.size() - 1);
    return curve;
}

}  // namespace tandora
