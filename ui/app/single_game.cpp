#include "ui/app/single_game.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace tandora {

namespace {

const QByteArray kAsk = "forward\n";
const QByteArray kAnswer = "shown\n";

// A socket beside the save, so that it goes with the folder; where that name
// is too long for a socket, one in the temporary folder named after the data
// folder. The same folder, however it is named, gives the same socket.
QString SocketName(const QString& folder) {
    // sun_path holds 108 bytes, its last a zero.
    constexpr qsizetype kLongestSocketPath = 100;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString beside = QDir(canonical.isEmpty() ? folder : canonical).filePath(QStringLiteral("game.socket"));
    if (QFile::encodeName(beside).size() <= kLongestSocketPath && QDir::isAbsolutePath(beside)) return beside;
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? folder : canonical),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("tandora-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
}

}  // namespace

SingleGame::SingleGame(const QString& dataFolder, QObject* parent) : QObject(parent) {
    if (!QDir().mkpath(dataFolder)) {
        problem_ = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(dataFolder));
        return;
    }
    socketName_ = SocketName(dataFolder);
    const std::string lockPath = QFile::encodeName(QDir(dataFolder).filePath(LockName())).toStdString();
    lock_ = files::TakeGatedLock(lockPath);
    if (lock_.HeldElsewhere()) {
        claim_ = Claim::AlreadyOpen;
        return;
    }
    if (!lock_.Held()) {
        problem_ = QString::fromLocal8Bit(lock_.Error());
        return;
    }
    claim_ = Claim::Mine;
    // Holding the lock, a socket left by a game that was killed is this game's to replace.
    QLocalServer::removeServer(socketName_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket the game still runs alone; a second start then says
    // plainly that the game is open.
    if (!server_->listen(socketName_)) return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (!client->canReadLine()) {
                    // A caller that sends more than it should is dropped.
                    if (client->bytesAvailable() > kAsk.size()) client->abort();
                    return;
                }
                if (client->readLine() == kAsk) {
                    emit BringForwardAsked();
                    client->write(kAnswer);
                    client->flush();
                }
                client->disconnectFromServer();
            });
        }
    });
}

SingleGame::~SingleGame() {
    if (server_) server_->close();
}

bool SingleGame::BringRunningForward(int waitMs) {
    if (claim_ != Claim::AlreadyOpen) return false;
    QLocalSocket socket;
    QEventLoop loop;
    QByteArray answer;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(kAsk); });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        answer += socket.read(kAnswer.size() - answer.size());
        if (answer.size() >= kAnswer.size()) loop.quit();
    });
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timeout.start(waitMs);
    // The running game may be the one that answers on this very thread (in a test).
    socket.connectToServer(socketName_);
    if (socket.state() != QLocalSocket::UnconnectedState) loop.exec();
    socket.abort();
    return answer == kAnswer;
}

}  // namespace tandora
