// The game and the undo history under a session, for tests that put the game
// into a state no command reaches (a balance at its limit, a spin stopped by
// hand) or call a rule on its own.
#pragma once

#include "model/table_session.h"

namespace tandora {

struct SessionProbe {
    static Game& GameOf(TableSession& session) { return session.game_; }
    static BetHistory& HistoryOf(TableSession& session) { return session.history_; }
};

}  // namespace tandora
