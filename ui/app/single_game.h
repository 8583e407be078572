// One running game per save. The first game on a data folder holds a lock
// there for as long as it runs and listens on a local socket beside it; a second start finds the lock held, asks the running game to bring
// its window forward, and ends without touching the save.
#pragma once

#include <QObject>
#include <QString>

#include "files/gate.h"

class QLocalServer;

namespace tandora {

class SingleGame : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Mine,         // this is the one game on the folder
        AlreadyOpen,  // another game holds the folder
        Unlocked,     // no lock could be taken there (see Problem)
    };

    // Takes the lock in dataFolder (made if need be) and, holding it, listens.
    explicit SingleGame(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleGame() override;

    Claim Outcome() const { return claim_; }
    // Why no lock could be taken; empty otherwise.
    const QString& Problem() const { return problem_; }
    // For a second start: asks the running game to bring its window forward
    // and waits up to waitMs (running the event loop) for it to say so.
    bool BringRunningForward(int waitMs);

    // The lock file's name in the data folder.
    static QString LockName() { return QStringLiteral("game.lock"); }

signals:
    // A second start asked for the window.
    void BringForwardAsked();

private:
    QString socketName_;
    files::GatedLock lock_;
    QLocalServer* server_ = nullptr;
    Claim claim_ = Claim::Unlocked;
    QString problem_;
};

}  // namespace tandora
