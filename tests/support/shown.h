// What the fake window shows agrees with the state: each spot's layer shows
// its chip (or the stack of its amount) exactly when it has a stake, the read-outs show the amounts and
// the cursor holds the selected chip.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/bet_layout.h"
#include "model/game_state.h"
#include "model/kept_game.h"
#include "model/table_geometry.h"
#include "tests/support/fake_ports.h"

namespace tandora::testing {

inline void ExpectShown(const FakePorts& ports, const GameState& s) {
    for (int player : {1, 2}) {
        SCOPED_TRACE("player " + std::to_string(player));
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
            const int layer = LayerOfSpot(player, spot);
            ASSERT_EQ(ports.layerShown[layer], s.Stake(player, spot) != 0) << "spot " << spot;
            if (s.Stake(player, spot) == 0) continue;
            // One chip's value shows that chip; any other amount a stack of it.
            if (ports.layerStack[layer] == 0) {
                EXPECT_EQ(ChipValues[ports.layerSprite[layer]], s.Stake(player, spot)) << "spot " << spot;
            } else {
                EXPECT_EQ(ports.layerStack[layer], s.Stake(player, spot)) << "spot " << spot;
                EXPECT_EQ(ChipOfValue(ports.layerStack[layer]), 0) << "spot " << spot << ": a stack of one chip";
            }
        }
        EXPECT_EQ(ports.shownTotal[player], s.Account(player).TotalStake);
        EXPECT_EQ(ports.shownWin[player], s.Account(player).Win);
        EXPECT_EQ(ports.shownBalance[player], s.Account(player).Balance);
    }
    EXPECT_EQ(ports.layerSprite[CursorLayer], s.SelectedChip);
}

}  // namespace tandora::testing
