// Keeping and resuming through the window: the game as it is kept (during a
// spin, as it stood before PLAY, with the names typed now and the session's
// last numbers), handed to the keeper that writes it.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/kept_game.h"
#include "store/game_keeper.h"

namespace tandora {

class Game;
class NumberHistory;

class GameKeeping {
public:
    // What the kept game is taken from: the game, the names in the name
    // boxes, the session's last numbers.
    struct Sources {
        std::function<const Game&()> game;
        std::function<std::string(int player)> name;
        std::function<const NumberHistory&()> history;
    };

    GameKeeping(const QString& path, Sources sources);

    GameKeeper& Keeper() { return *keeper_; }

    // The game as it is kept: during a spin, as it stood before PLAY.
    KeptGame KeptNow() const;

    // Around PLAY: the game as it stands is taken before, and kept while the
    // spin that started runs.
    void BeforePlay();
    void AfterPlay(bool spinning);
    // After a tick: once the spin has stopped, the settled game is kept.
    void AfterTick(bool spinning);

private:
    Sources sources_;
    std::unique_ptr<GameKeeper> keeper_;
    std::optional<KeptGame> beforePlay_;
    // While a spin runs, the game as it stood before PLAY: what is kept.
    std::optional<KeptGame> beforeSpin_;
};

}  // namespace tandora
