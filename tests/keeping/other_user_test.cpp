// One game per save against another local user: whatever another user puts
// where the game's socket could go (a file, a folder, a socket that answers
// as the game does) is neither believed nor removed, and a peer of another
// user is neither answered nor believed. The other user is nobody (65534):
// its things are made by a child that gives up root, so these tests need root,
// as the CI has. The temporary folder is shared and sticky, as /tmp is.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/gate.h"
#include "tests/support/deadline.h"
#include "ui/app/single_game.h"

namespace tandora::testing {
namespace {

constexpr uid_t kOtherUser = 65534;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool BecomeOtherUser() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0;
}

sockaddr_un Address(const std::string& path) {
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A server of the other user's at `path` (in a folder the other user may
// write in) that answers every caller as the game does and hands what it
// heard to the test. Only system calls run in the child.
class Impostor {
public:
    explicit Impostor(const std::string& path) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe2(heard_, O_CLOEXEC) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            const sockaddr_un address = Address(path);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (!BecomeOtherUser() || fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(fd, 8) != 0 || ::chmod(path.c_str(), 0777) != 0)
                ::_exit(1);
            (void)!::write(ready[1], "r", 1);
            for (;;) {
                const int caller = ::accept(fd, nullptr, nullptr);
                if (caller < 0) continue;
                pollfd wait {caller, POLLIN, 0};
                char buffer[64];
                const ssize_t n = ::poll(&wait, 1, 2000) > 0 ? ::read(caller, buffer, sizeof buffer) : 0;
                if (n > 0) (void)!::write(heard_[1], buffer, std::size_t(n));
                (void)!::write(caller, "shown\n", 6);
                ::close(caller);
            }
        }
        ::close(ready[1]);
        ::close(heard_[1]);
        char byte = 0;
        ready_ = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~Impostor() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        ::close(heard_[0]);
    }
    bool Ready() const { return ready_; }
    // Everything callers sent it, once it has been stopped.
    std::string Heard() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
            child_ = -1;
        }
        std::string heard;
        char buffer[256];
        for (ssize_t n; (n = ::read(heard_[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, std::size_t(n));
        return heard;
    }

private:
    pid_t child_ = -1;
    int heard_[2] = {-1, -1};
    bool ready_ = false;
};

struct Entry {
    uid_t owner = uid_t(-1);
    mode_t mode = 0;
    bool operator==(const Entry&) const = default;
};

Entry Look(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).c_str(), &st) != 0) return {};
    return {st.st_uid, st.st_mode};
}

// A data folder whose name is too long for a socket beside it, under a
// temporary folder shared by every user, with a runtime folder of the other
// user's: every place the game's socket could go is there for the other
// user to take. The environment is put back afterwards.
class SharedMachine : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "another user's things are made as root";
        ASSERT_TRUE(root_.isValid());
        ASSERT_EQ(::chmod(Native(root_.path()).c_str(), 0755), 0);
        shared_ = root_.filePath(QStringLiteral("tmp"));
        runtime_ = root_.filePath(QStringLiteral("run-theirs"));
        ASSERT_TRUE(QDir().mkpath(shared_) && QDir().mkpath(runtime_));
        ASSERT_EQ(::chmod(Native(shared_).c_str(), 01777), 0);
        ASSERT_EQ(::chown(Native(runtime_).c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod(Native(runtime_).c_str(), 0700), 0);
        data_ = root_.filePath(QStringLiteral("home/") + QString(100, QLatin1Char('d')) + QStringLiteral("/tandora"));
        ASSERT_TRUE(QDir().mkpath(data_));
        const QByteArray canonical = QFile::encodeName(QFileInfo(data_).canonicalFilePath());
        hash_ = QString::fromLatin1(QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(24));
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"})
            saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv("TMPDIR", QFile::encodeName(shared_));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    // The folder another user made where this user's private one goes.
    QString TheirPrivateFolder() const { return QDir(shared_).filePath(QStringLiteral("tandora-%1").arg(::geteuid())); }
    void MakeTheirPrivateFolder() {
        const QString folder = TheirPrivateFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(Native(folder).c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod(Native(folder).c_str(), 0777), 0);
    }
    // Every name a game on data_ could listen at, in the places the other
    // user can write in: the runtime folder, the private folder, and the name
    // the game once used in the temporary folder itself.
    QStringList SocketNames() const {
        return {QDir(runtime_).filePath(QStringLiteral("tandora-%1.socket").arg(hash_)),
                QDir(TheirPrivateFolder()).filePath(hash_ + QStringLiteral(".socket")),
                QDir(shared_).filePath(QStringLiteral("tandora-%1-%2").arg(::geteuid()).arg(hash_))};
    }

    QTemporaryDir root_;
    QString shared_, runtime_, data_, hash_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST_F(SharedMachine, WhatAnotherUserPutWhereTheSocketGoesIsLeftAloneAndTheGameSaysItCannotBeReached) {
    MakeTheirPrivateFolder();
    const QStringList names = SocketNames();
    for (const QString& name : names) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("theirs");
        file.close();
        ASSERT_EQ(::chown(Native(name).c_str(), kOtherUser, kOtherUser), 0);
    }
    std::vector<Entry> before;
    for (const QString& name : names) before.push_back(Look(name));
    const Entry folderBefore = Look(TheirPrivateFolder());

    auto game = std::make_unique<SingleGame>(data_);
    ASSERT_EQ(game->Outcome(), SingleGame::Claim::Mine) << game->Problem().toStdString();
    EXPECT_EQ(game->SocketPath(), QString());
    EXPECT_TRUE(game->Unreachable().contains(QLatin1String("belongs to another user")))
        << game->Unreachable().toStdString();
    game.reset();

    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(Look(names[i]), before[std::size_t(i)]) << "their file is left as it was";
        QFile file(names[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "theirs");
    }
    EXPECT_EQ(Look(TheirPrivateFolder()), folderBefore);
}

TEST_F(SharedMachine, ASecondStartBelievesNoServerOfAnotherUser) {
    const Deadline deadline(60);
    MakeTheirPrivateFolder();
    std::vector<std::unique_ptr<Impostor>> impostors;
    for (const QString& name : SocketNames()) {
        impostors.push_back(std::make_unique<Impostor>(Native(name)));
        ASSERT_TRUE(impostors.back()->Ready()) << name.toStdString();
    }
    // The running game, with no socket it could use.
    auto running = std::make_unique<SingleGame>(data_);
    ASSERT_EQ(running->Outcome(), SingleGame::Claim::Mine);

    SingleGame second(data_);
    EXPECT_EQ(second.Outcome(), SingleGame::Claim::AlreadyOpen);
    EXPECT_FALSE(second.BringRunningForward(2000)) << "another user's server answered for the game";
    for (auto& impostor : impostors) EXPECT_EQ(impostor->Heard(), "") << "another user's server was asked";
}

// The socket where the game itself listens, in a folder of this user's, but
// served by the other user: only the peer's own user tells them apart.
TEST_F(SharedMachine, APeerOfAnotherUserIsNotBelieved) {
    const Deadline deadline(60);
    const QString folder = root_.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString place = QDir(shared_).filePath(QStringLiteral("theirs.socket"));
    Impostor impostor(Native(place));
    ASSERT_TRUE(impostor.Ready());
    const QString socket = QDir(QFileInfo(folder).canonicalFilePath()).filePath(QStringLiteral("game.socket"));
    ASSERT_EQ(::rename(Native(place).c_str(), Native(socket).c_str()), 0);
    ASSERT_EQ(::lchown(Native(socket).c_str(), ::geteuid(), ::getegid()), 0);
    // The game that runs holds the folder and has no socket of its own.
    const files::GatedLock folderLock = files::TakeFolderLock(Native(folder));
    const files::GatedLock fileLock = files::TakeGatedLock(Native(folder + QStringLiteral("/game.lock")));
    ASSERT_TRUE(folderLock.Held() && fileLock.Held());

    SingleGame second(folder);
    ASSERT_EQ(second.Outcome(), SingleGame::Claim::AlreadyOpen);
    ASSERT_EQ(second.SocketPath(), socket);
    EXPECT_FALSE(second.BringRunningForward(2000)) << "another user's server answered for the game";
    EXPECT_EQ(impostor.Heard(), "");
}

TEST_F(SharedMachine, AStartOfAnotherUserIsNotAnswered) {
    const Deadline deadline(60);
    const QString folder = root_.filePath(QStringLiteral("data"));
    SingleGame game(folder);
    ASSERT_EQ(game.Outcome(), SingleGame::Claim::Mine);
    ASSERT_FALSE(game.SocketPath().isEmpty()) << game.Unreachable().toStdString();
    // Open to all, so that only the peer check stands between them.
    ASSERT_EQ(::chmod(Native(game.SocketPath()).c_str(), 0777), 0);
    QSignalSpy asked(&game, &SingleGame::BringForwardAsked);

    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const sockaddr_un address = Address(Native(game.SocketPath()));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (!BecomeOtherUser() || fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(2);
        (void)!::write(fd, "forward\n", 8);
        pollfd wait {fd, POLLIN, 0};
        char buffer[16];
        const ssize_t n = ::poll(&wait, 1, 3000) > 0 ? ::read(fd, buffer, sizeof buffer) : 0;
        if (n > 0) (void)!::write(answer[1], buffer, std::size_t(n));
        ::_exit(0);
    }
    ::close(answer[1]);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) QTest::qWait(20);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not even connect";
    char buffer[16];
    const ssize_t n = ::read(answer[0], buffer, sizeof buffer);
    ::close(answer[0]);
    EXPECT_LE(n, 0) << "answered: " << std::string(buffer, std::size_t(std::max<ssize_t>(n, 0)));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.count(), 0);

    // This user's own second start is still answered.
    SingleGame second(folder);
    EXPECT_TRUE(second.BringRunningForward(5000));
    EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace tandora::testing
