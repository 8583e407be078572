// The stakes of both players read by the scene's layers of their spots, as the
// table shows them: on the grid player 1's spot k on layer k, player 2's on
// layer k + 161; the zero line's on layers 313 to 324 (LayerOfSpot).
// Tests that walk the layers, or compare what lies on both layouts at once,
// read the state's stakes through these.
#pragma once

#include <array>
#include <cstdint>

#include "model/bet_layout.h"
#include "model/game_state.h"
#include "model/table_geometry.h"

namespace tandora::testing {

// One past the last layer that shows a spot's chip (player 2's last spot of
// the zero line).
inline constexpr int kSpotLayerEnd = CursorLayer;
using LayerStakes = std::array<std::int32_t, kSpotLayerEnd>;

// The stake shown on a layer; 0 for a layer that is no spot's.
inline std::int32_t StakeOnLayer(const GameState& s, int layer) {
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            if (LayerOfSpot(player, spot) == layer) return s.Stake(player, spot);
    return 0;
}

inline LayerStakes StakesByLayer(const GameState& s) {
    LayerStakes stakes{};
    for (int player : {1, 2})
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot)
            stakes[static_cast<std::size_t>(LayerOfSpot(player, spot))] = s.Stake(player, spot);
    return stakes;
}

// Whether both players' stakes are the same in the two states.
inline bool SameStakes(const GameState& a, const GameState& b) {
    return a.Stakes1 == b.Stakes1 && a.Stakes2 == b.Stakes2;
}

}  // namespace tandora::testing
