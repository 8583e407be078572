#include "ui/app/game_keeping.h"

#include "model/number_history.h"
#include "store/game_file.h"
#include "ui/spin/spin_moment.h"

namespace tandora {

GameKeeping::GameKeeping(const QString& path, Sources sources) : sources_(std::move(sources)) {
    keeper_ = std::make_unique<GameKeeper>(path, [this] { return KeptNow(); });
    // A spin's ticks never wait on the disk; its stop saves all there is.
    keeper_->HoldWhile([this] { return sources_.session.Spinning(); });
}

KeptGame GameKeeping::KeptNow() const {
    const std::string name1 = sources_.name(1);
    const std::string name2 = sources_.name(2);
    if (!beforeSpin_) {
        KeptGame kept = sources_.session.Kept(name1, name2);
        // The strip's results, newest first, and the session's counts; none
        // before the first spin of the session.
        const NumberHistory& history = sources_.history();
        if (history.Spins() == 0) return kept;
        for (const PastResult& past : history.Latest()) kept.lastNumbers.push_back(past.number);
        kept.resultCounts = {history.Reds(), history.Blacks(), history.Zeros()};
        return kept;
    }
    KeptGame kept = *beforeSpin_;
    kept.players[0].name = name1;
    kept.players[1].name = name2;
    return kept;
}

void GameKeeping::Resume(const Table& table) {
    const LoadedGame loaded = LoadGame(keeper_->Path());
    if (loaded.mustNotSave) keeper_->StopSaving();
    if (!loaded.notice.isEmpty()) table.say(loaded.notice);
    if (!loaded.game) return;
    for (int player : {1, 2})
        table.setName(player, QString::fromStdString(loaded.game->players[player == 2 ? 1 : 0].name));
    table.guarded([&] { table.session.Resume(*loaded.game); });
    const std::vector<std::int64_t>& counts = loaded.game->resultCounts;
    if (counts.size() == 3)
        table.moment.TakeHistory(NumberHistory::Restored(loaded.game->lastNumbers, static_cast<long>(counts[0]),
                                                         static_cast<long>(counts[1]), static_cast<long>(counts[2])));
    // The last result as it stood when the game was left: the number marked, the result told large.
    if (loaded.game->resultShown) table.moment.ShowResultOf(table.session.State());
    keeper_->Holds(*loaded.game);
}

void GameKeeping::ChipsChanged(int) { keeper_->SaveSoon(); }

void GameKeeping::MoneyChanged(int) { keeper_->SaveSoon(); }

void GameKeeping::ChipChosen(int) { keeper_->SaveSoon(); }

void GameKeeping::SpinStarting() { beforePlay_ = KeptNow(); }

void GameKeeping::SpinStarted(const GameState&) {
    beforeSpin_ = std::move(beforePlay_);
    beforePlay_.reset();
}

void GameKeeping::SpinStopped(const GameState&) {
    // The spin is settled: the settled game is kept from now on.
    beforeSpin_.reset();
    keeper_->SaveSoon();
}

void GameKeeping::GameReplaced(bool) { keeper_->SaveSoon(); }

}  // namespace tandora
