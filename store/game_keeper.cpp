/*
 * Decides when the game is written. Change requests start one of two single-shot timers, both of
 * which end in Write; it takes a fresh snapshot and skips one equal to the last written.
 */
#include "store/game_keeper.h"

#include "store/game_file.h"

#include <utility>

namespace tandora {

GameKeeper::GameKeeper(QString path, std::function<KeptGame()> snapshot, QObject* parent)
    : QObject(parent), path_(std::move(path)), snapshot_(std::move(snapshot)) {
    soon_.setSingleShot(true);
    // Zero fires once control is back in the event loop, so many changes in one go make one write.
    soon_.setInterval(0);
    afterPause_.setSingleShot(true);
    afterPause_.setInterval(kTypingPauseMs);
    connect(&soon_, &QTimer::timeout, this, &GameKeeper::Write);
    connect(&afterPause_, &QTimer::timeout, this, &GameKeeper::Write);
}

void GameKeeper::SaveSoon() {
    if (saving_ && !soon_.isActive()) soon_.start();
}

void GameKeeper::SaveAfterPause() {
    // Starting again restarts the wait, so it counts from the latest change.
    if (saving_) afterPause_.start();
}

void GameKeeper::Flush() {
    if (soon_.isActive() || afterPause_.isActive()) Write();
}

void GameKeeper::SaveNow() {
    // With busy_ taken out, Write cannot be held back by it; it is put back afterwards.
    const std::function<bool()> busy = std::exchange(busy_, {});
    Write();
    busy_ = busy;
}

void GameKeeper::FlushForClose() {
    const std::function<bool()> busy = std::exchange(busy_, {});
    Flush();
    busy_ = busy;
}

void GameKeeper::StopSaving() {
    saving_ = false;
    soon_.stop();
    afterPause_.stop();
}

void GameKeeper::Write() {
    // One write covers every change so far, typed names included.
    soon_.stop();
    afterPause_.stop();
    if (!saving_ || (busy_ && busy_())) return;
    KeptGame game = snapshot_();
    if (written_ == game) return;
    const QString why = SaveGame(path_, game);
    if (why.isEmpty()) {
        written_ = std::move(game);
        if (failing_) emit SavingAgain();
        failing_ = false;
        return;
    }
    // failing_ limits the signals to changes: three failures in a row report once.
    if (!failing_) emit CannotSave(why);
    failing_ = true;
}

}  // namespace tandora
