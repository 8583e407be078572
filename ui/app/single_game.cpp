#include "ui/app/single_game.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/own_folder.h"

namespace tandora {

namespace {

const QByteArray kAsk = "forward\n";
const QByteArray kAnswer = "shown\n";
constexpr int kAcceptAgainMs = 200;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct SocketPlace {
    QString path;     // empty when there is none
    QString problem;  // why not, when there is none
};

// Where the game on `folder` listens: only ever in a folder no other user can
// put anything in, so that no one else's socket can stand in for the game's.
// Beside the save, so that it goes with the folder; where that name is too
// long for a socket or the folder is open to others, in the user's runtime
// folder; else in a private folder of the user's in the temporary folder.
// The same folder, however it is named, gives the same place.
SocketPlace PlaceOfSocket(const QString& folder) {
    // sun_path holds 108 bytes, its last a zero.
    constexpr qsizetype kLongestSocketPath = 100;
    const auto fits = [](const QString& path) { return QFile::encodeName(path).size() <= kLongestSocketPath; };
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString data = canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
    QStringList refused;
    const QString beside = QDir(data).filePath(QStringLiteral("game.socket"));
    if (fits(beside)) {
        const std::string why = files::OwnFolderError(Native(data), files::OtherUsers::MayLook);
        if (why.empty()) return {beside, {}};
        refused << QString::fromLocal8Bit(why);
    }
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha256).toHex().left(24));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const QString there = QDir(runtime).filePath(QStringLiteral("tandora-%1.socket").arg(name));
        if (fits(there)) {
            const std::string why = files::OwnFolderError(Native(runtime), files::OtherUsers::Shut);
            if (why.empty()) return {there, {}};
            refused << QString::fromLocal8Bit(why);
        }
    }
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("tandora-%1").arg(::geteuid()));
    const QString there = QDir(own).filePath(name + QStringLiteral(".socket"));
    if (!fits(there)) {
        refused << QStringLiteral("%1: the name is too long for a socket").arg(QDir::toNativeSeparators(own));
    } else if (const std::string why = files::MakePrivateFolder(Native(own)); !why.empty()) {
        refused << QString::fromLocal8Bit(why);
    } else {
        return {there, {}};
    }
    return {{}, refused.join(QStringLiteral("; "))};
}

// The peer of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr fd) {
    ucred peer {};
    socklen_t size = sizeof peer;
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

// Something at `path` that is a socket of this user's.
bool IsOwnSocket(const std::string& path, struct stat* st) {
    return ::lstat(path.c_str(), st) == 0 && S_ISSOCK(st->st_mode) && st->st_uid == ::geteuid();
}

}  // namespace

SingleGame::SingleGame(const QString& dataFolder, QObject* parent) : QObject(parent) {
    if (!QDir().mkpath(dataFolder)) {
        problem_ = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(dataFolder));
        return;
    }
    // The folder itself and the lock file in it, so that two games never
    // share the folder while either lock works: a lock file that cannot be
    // used (a folder or a FIFO in its place) leaves the folder's lock, and a
    // folder that cannot be locked (on some network disks) the file's.
    // Every start tries them in the same order and never waits.
    folderLock_ = files::TakeFolderLock(Native(dataFolder));
    if (!folderLock_.HeldElsewhere())
        lock_ = files::TakeGatedLock(Native(QDir(dataFolder).filePath(LockName())));
    if (folderLock_.HeldElsewhere() || lock_.HeldElsewhere()) {
        folderLock_ = {};
        claim_ = Claim::AlreadyOpen;
    } else if (!folderLock_.Held() && !lock_.Held()) {
        problem_ = QString::fromLocal8Bit(folderLock_.Error()) + QStringLiteral("; ") +
                   QString::fromLocal8Bit(lock_.Error());
        return;
    } else {
        claim_ = Claim::Mine;
    }
    const SocketPlace place = PlaceOfSocket(dataFolder);
    socketPath_ = place.path;
    unreachable_ = place.problem;
    if (claim_ == Claim::Mine && !socketPath_.isEmpty()) Listen();
}

SingleGame::~SingleGame() {
    if (listener_ < 0) return;
    delete accepting_;
    ::close(listener_);
    // The socket goes with the game; whatever has taken its name since is left alone.
    const std::string path = Native(socketPath_);
    struct stat st {};
    if (IsOwnSocket(path, &st) && st.st_dev == socketDevice_ && st.st_ino == socketInode_) ::unlink(path.c_str());
}

void SingleGame::Listen() {
    const std::string path = Native(socketPath_);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const auto bind = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
    const auto refuse = [&](const QString& why) {
        if (fd >= 0) ::close(fd);
        unreachable_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(socketPath_), why);
    };
    if (fd < 0) return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    bool bound = bind();
    if (!bound && errno == EADDRINUSE) {
        // Holding the lock, a socket of this user's left by a game that was
        // killed is this game's to replace; anything else is left alone.
        struct stat st {};
        if (IsOwnSocket(path, &st)) {
            ::unlink(path.c_str());
            bound = bind();
        } else if (::lstat(path.c_str(), &st) == 0) {
            return refuse(st.st_uid != ::geteuid() ? QStringLiteral("something of another user's is in its place")
                                                   : QStringLiteral("something that is no socket is in its place"));
        }
    }
    if (!bound) return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (!IsOwnSocket(path, &st)) return refuse(QStringLiteral("it went as soon as it was made"));
    socketDevice_ = st.st_dev;
    socketInode_ = st.st_ino;
    // The peer check keeps others out; this keeps them from even connecting.
    ::chmod(path.c_str(), 0600);
    if (::listen(fd, 16) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return refuse(QString::fromLocal8Bit(std::strerror(error)));
    }
    listener_ = fd;
    accepting_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(accepting_, &QSocketNotifier::activated, this, &SingleGame::Accept);
}

void SingleGame::Accept() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: the caller waits in the queue
                // rather than the notifier firing on it without a pause.
                accepting_->setEnabled(false);
                QTimer::singleShot(kAcceptAgainMs, accepting_, [notifier = accepting_] { notifier->setEnabled(true); });
            }
            return;
        }
        // Only this user's own starts are heard.
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* client = new QLocalSocket(this);
        if (!client->setSocketDescriptor(fd)) {
            ::close(fd);
            delete client;
            continue;
        }
        Answer(client);
    }
}

void SingleGame::Answer(QLocalSocket* client) {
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

bool SingleGame::BringRunningForward(int waitMs) {
    if (claim_ != Claim::AlreadyOpen || socketPath_.isEmpty() || stopAsking_) return false;
    // Only a socket of this user's is asked, and only a game of this user's believed.
    struct stat st {};
    if (!IsOwnSocket(Native(socketPath_), &st)) return false;
    QLocalSocket socket;
    QEventLoop loop;
    QByteArray answer;
    bool trusted = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::connected, &loop, [&] {
        trusted = PeerIsThisUser(socket.socketDescriptor());
        if (!trusted) {
            socket.abort();
            loop.quit();
            return;
        }
        socket.write(kAsk);
    });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        answer += socket.read(kAnswer.size() - answer.size());
        if (answer.size() >= kAnswer.size()) loop.quit();
    });
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timeout.start(waitMs);
    // The running game may be the one that answers on this very thread (in a test).
    socket.connectToServer(socketPath_);
    asking_ = &loop;
    if (socket.state() != QLocalSocket::UnconnectedState && !stopAsking_) loop.exec();
    asking_ = nullptr;
    socket.abort();
    return trusted && !stopAsking_ && answer == kAnswer;
}

void SingleGame::StopAsking() {
    stopAsking_ = true;
    if (asking_) asking_->quit();
}

}  // namespace tandora
