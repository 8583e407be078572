// One running game per save. The first game on a data folder holds a lock
// there for as long as it runs and listens on a local socket; a second start
// finds the lock held, asks the running game to bring its window forward, and
// ends without touching the save.
//
// Nothing of another local user's takes part: the socket lives only in a
// folder no other user can put anything in, what is found in its place is
// left alone, and a peer of another user is neither answered nor believed.
#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

#include "files/gate.h"

class QEventLoop;
class QLocalSocket;
class QSocketNotifier;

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
    // For the one game: why a second start cannot reach it, as no socket
    // could be made; empty when it listens.
    const QString& Unreachable() const { return unreachable_; }
    // Where the game on this folder listens; empty where it cannot.
    const QString& SocketPath() const { return socketPath_; }
    // For a second start: asks the running game to bring its window forward
    // and waits up to waitMs (running the event loop) for it to say so.
    bool BringRunningForward(int waitMs);
    // Ends the wait of BringRunningForward, now or when it begins (as on a
    // signal to end); it then answers false.
    void StopAsking();

    // The lock file's name in the data folder.
    static QString LockName() { return QStringLiteral("game.lock"); }

signals:
    // A second start asked for the window.
    void BringForwardAsked();

private:
    void Listen();
    void Accept();
    void Answer(QLocalSocket* client);

    QString socketPath_;
    files::GatedLock folderLock_;
    files::GatedLock lock_;
    int listener_ = -1;
    QSocketNotifier* accepting_ = nullptr;
    // The socket file this game made, so that only it is removed at the end.
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    QEventLoop* asking_ = nullptr;
    bool stopAsking_ = false;
    Claim claim_ = Claim::Unlocked;
    QString problem_;
    QString unreachable_;
};

}  // namespace tandora
