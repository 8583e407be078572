// Which spots a result pays, and what each pays per unit staked. The
// settlement adds these up; the table shows them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/bet_catalog.h"
#include "model/game_state.h"
#include "model/ports.h"

namespace tandora {

struct PayingSpot {
    int spot = 0;
    std::int32_t multiplier = 0;  // the whole return per unit, stake included
    friend bool operator==(const PayingSpot&, const PayingSpot&) = default;
};

// The spots one result pays, held in place: no number is covered by more
// bets than a catalog holds, and the settlement of every spin asks for them,
// so nothing is allocated for them.
class PayingSpotList {
public:
    using const_iterator = const PayingSpot*;
    using iterator = const_iterator;
    void push_back(PayingSpot spot) { items_[size_++] = spot; }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    friend bool operator==(const PayingSpotList& list, const std::vector<PayingSpot>& spots) {
        return std::equal(list.begin(), list.end(), spots.begin(), spots.end());
    }

private:
    std::array<PayingSpot, kMaxBets> items_{};
    std::size_t size_ = 0;
};

// The bets of the catalog that cover the number, each with what it returns.
// In the order the settlement adds them up: colour, low/high, even/odd,
// dozen, column, street, six-line, straight up, split, corner, then any kind
// a catalog adds, in the order of its kinds; bets of one kind by number. A
// number outside 0..36 pays nothing.
PayingSpotList PayingSpots(std::int32_t number, const BetCatalog& bets = StandardBets());
// The same for the result held in the state.
PayingSpotList PayingSpots(const GameState& state, const BetCatalog& bets = StandardBets());

// The player's spots that hold a chip and pay for the state's result, in the
// order above, each with what it returned.
struct WinningChip {
    int spot = 0;
    std::int64_t returned = 0;
    friend bool operator==(const WinningChip&, const WinningChip&) = default;
};
std::vector<WinningChip> WinningChips(const GameState& state, int player, const BetCatalog& bets = StandardBets());

}  // namespace tandora
