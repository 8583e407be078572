// Saves the game in progress after the changes a player would miss, off the
// handler that made them: a request only arms a timer, so a click or a tick
// never waits on the disk, and the changes of one go give one write.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include "model/kept_game.h"

namespace tandora {

class GameKeeper : public QObject {
    Q_OBJECT
public:
    // A pause in typing this long saves a name.
    static constexpr int kTypingPauseMs = 500;

    // snapshot gives the game to write at the moment of writing.
    GameKeeper(QString path, std::function<KeptGame()> snapshot, QObject* parent = nullptr);

    const QString& Path() const { return path_; }

    // Saves once the running handler and the events already queued are done;
    // a game the same as the one last written is not written again.
    void SaveSoon();
    // Saves after kTypingPauseMs without another such request.
    void SaveAfterPause();
    // The file holds this game (as loaded): it is not written again until the game changes.
    void Holds(const KeptGame& game) { written_ = game; }
    // Writes a pending save at once.
    void Flush();
    // Writes the game now, pending or not and busy or not (a game the same
    // as the one last written is still not written again).
    void SaveNow();
    // Writes a pending save at once, busy or not: the game is closing, and a
    // name typed a moment ago is kept with the game as it stands.
    void FlushForClose();
    // While busy() is true nothing is written (a disk that stalls must not
    // hold up a spin); the next request after it writes.
    void HoldWhile(std::function<bool()> busy) { busy_ = std::move(busy); }
    // Never writes again (the file must be kept as it is).
    void StopSaving();
    bool Saving() const { return saving_; }
    // The last write failed; the next request tries again.
    bool Failing() const { return failing_; }

signals:
    // The first failure after a good write (or at the start); a run of
    // failures reports once.
    void CannotSave(const QString& why);
    // A write succeeded after failures.
    void SavingAgain();

private:
    void Write();

    QString path_;
    std::function<KeptGame()> snapshot_;
    std::function<bool()> busy_;
    QTimer soon_;
    QTimer afterPause_;
    std::optional<KeptGame> written_;  // the game the file holds, once this keeper wrote it
    bool saving_ = true;
    bool failing_ = false;
};

}  // namespace tandora
