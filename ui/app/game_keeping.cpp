#include "ui/app/game_keeping.h"

#include <QCoreApplication>

#include "model/number_history.h"
#include "store/game_file.h"
#include "ui/look/game_words.h"
#include "ui/spin/spin_moment.h"

namespace tandora {

GameKeeping::GameKeeping(const QString& path, Sources sources) : sources_(std::move(sources)) {
    keeper_ = std::make_unique<GameKeeper>(path, [this] { return KeptNow(); });
    // A spin's ticks never wait on the disk; its stop saves all there is.
    keeper_->HoldWhile([this] { return sources_.session.Spinning(); });
}

KeptGame GameKeeping::KeptNow() const {
    KeptGame kept = sources_.session.Kept(sources_.name(1), sources_.name(2));
    // The strip's results, newest first, and the session's counts; none
    // before the first spin of the session. A spin adds its result at its stop.
    const NumberHistory& history = sources_.history();
    if (history.Spins() == 0) return kept;
    for (const PastResult& past : history.Latest()) kept.lastNumbers.push_back(past.number);
    kept.resultCounts = {history.Reds(), history.Blacks(), history.Zeros()};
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
    if (!loaded.game->spin) return;
    // The game ended during a spin without finishing it (a crash, a kill):
    // the spin ends now, to the result its draws give, and the settled game
    // is kept before anything else can end this start.
    bool settled = false;
    table.guarded([&] { settled = table.session.SettleKeptSpin(*loaded.game->spin); });
    if (!settled) return;
    keeper_->SaveNow();
    table.say(QCoreApplication::translate("GameKeeping", "the last spin was finished: %1")
                  .arg(ResultLineWords(table.session.State())));
}

void GameKeeping::ChipsChanged(int) { keeper_->SaveSoon(); }

void GameKeeping::MoneyChanged(int) { keeper_->SaveSoon(); }

void GameKeeping::ChipChosen(int) { keeper_->SaveSoon(); }

void GameKeeping::SpinStarted(const GameState&) {
    // Everything shown up to PLAY, and the draws that fix the spin's result,
    // are on the disk before the first tick: however this start ends, the
    // spin ends as drawn, once.
    keeper_->SaveNow();
}

void GameKeeping::SpinStopped(const GameState&) { keeper_->SaveSoon(); }

void GameKeeping::GameReplaced(bool) { keeper_->SaveSoon(); }

}  // namespace tandora
