#include "ui/app/game_keeping.h"

#include "model/game.h"
#include "model/number_history.h"

namespace tandora {

GameKeeping::GameKeeping(const QString& path, Sources sources) : sources_(std::move(sources)) {
    keeper_ = std::make_unique<GameKeeper>(path, [this] { return KeptNow(); });
    // A spin's ticks never wait on the disk; its stop tick saves all there is.
    keeper_->HoldWhile([this] { return sources_.game().State().Spinning; });
}

KeptGame GameKeeping::KeptNow() const {
    const std::string name1 = sources_.name(1);
    const std::string name2 = sources_.name(2);
    if (!beforeSpin_) {
        KeptGame kept = sources_.game().Kept(name1, name2);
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

void GameKeeping::BeforePlay() { beforePlay_ = KeptNow(); }

void GameKeeping::AfterPlay(bool spinning) {
    if (spinning) beforeSpin_ = std::move(beforePlay_);
    beforePlay_.reset();
}

void GameKeeping::AfterTick(bool spinning) {
    // The stop tick has settled the spin: the settled game is kept from now on.
    if (beforeSpin_ && !spinning) {
        beforeSpin_.reset();
        keeper_->SaveSoon();
    }
}

}  // namespace tandora
