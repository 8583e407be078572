// Keeping and resuming through the session: the game as it is kept (during a
// spin, as it stood at PLAY with the spin's draws, with the names typed now
// and the session's last numbers), handed to the keeper that writes it after
// every change the session tells of, and at PLAY before the spin runs; and the
// kept game put back on the table at the start, a spin it had in progress
// finished to the result it was drawn to have.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/kept_game.h"
#include "model/table_session.h"
#include "store/game_keeper.h"

namespace tandora {

class NumberHistory;
class SpinMoment;

class GameKeeping : public SessionListener {
public:
    // What the kept game is taken from: the session, the names in the name
    // boxes, the session's last numbers.
    struct Sources {
        const TableSession& session;
        std::function<std::string(int player)> name;
        std::function<const NumberHistory&()> history;
    };

    GameKeeping(const QString& path, Sources sources);

    GameKeeper& Keeper() { return *keeper_; }

    // The game as it is kept: during a spin, as it stood at PLAY, with the spin's draws.
    KeptGame KeptNow() const;

    // What resuming the kept game at the start needs of the window.
    struct Table {
        TableSession& session;
        SpinMoment& moment;
        std::function<void(int player, const QString& name)> setName;
        // A line about keeping the game, where the player sees it.
        std::function<void(const QString& line)> say;
        std::function<void(const std::function<void()>&)> guarded;
    };
    // Loads the kept game and puts it on the table with its names, its last
    // numbers and its last result; a save that cannot be used is said.
    void Resume(const Table& table);

    void ChipsChanged(int player) override;
    void MoneyChanged(int player) override;
    void ChipChosen(int chip) override;
    void SpinStarted(const GameState& state) override;
    void SpinStopped(const GameState& state) override;
    void GameReplaced(bool resumed) override;

private:
    Sources sources_;
    std::unique_ptr<GameKeeper> keeper_;
};

}  // namespace tandora
