// One game per save, and a game that ends keeps what it was about to save:
// a second start on the same data folder never writes it and brings the
// running game forward; closing the window, or SIGTERM, SIGINT or SIGHUP,
// saves a name typed a moment before. Every run of the real game has a time
// limit, and each test has a data folder of its own.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "files/gate.h"

#include "store/game_file.h"
#include "store/game_keeper.h"
#include "tests/support/deadline.h"
#include "tests/support/window_rig.h"
#include "ui/app/single_game.h"
#include "ui/app/signal_close.h"

namespace tandora::testing {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OneGame, TheSecondClaimOnAFolderFindsItOpenAndBringsTheFirstForward) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    auto first = std::make_unique<SingleGame>(folder);
    ASSERT_EQ(first->Outcome(), SingleGame::Claim::Mine) << first->Problem().toStdString();
    QSignalSpy asked(first.get(), &SingleGame::BringForwardAsked);

    SingleGame second(folder);
    EXPECT_EQ(second.Outcome(), SingleGame::Claim::AlreadyOpen);
    EXPECT_TRUE(second.BringRunningForward(5000));
    EXPECT_EQ(asked.count(), 1);

    // Another folder is another game.
    SingleGame elsewhere(dir.filePath(QStringLiteral("other")));
    EXPECT_EQ(elsewhere.Outcome(), SingleGame::Claim::Mine);

    // Once the first has gone, the folder is free again, socket and all.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/game.socket"))) << "no server left behind";
    SingleGame third(folder);
    EXPECT_EQ(third.Outcome(), SingleGame::Claim::Mine);
    SingleGame fourth(folder);
    QSignalSpy thirdAsked(&third, &SingleGame::BringForwardAsked);
    EXPECT_TRUE(fourth.BringRunningForward(5000));
    EXPECT_EQ(thirdAsked.count(), 1);
}

// Whatever stands in the lock file's place, the folder itself is locked: two
// claims on one folder never both win.
TEST(OneGame, ALockFileThatCannotBeUsedLeavesTheFolderLocked) {
    const Deadline deadline(20);
    for (const auto& [name, make] : {std::pair<const char*, std::function<bool(const QByteArray&)>>{
                                         "fifo", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }},
                                     {"folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; }}}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        ASSERT_TRUE(make(QFile::encodeName(dir.filePath(SingleGame::LockName()))));
        SingleGame game(dir.path());
        EXPECT_EQ(game.Outcome(), SingleGame::Claim::Mine) << game.Problem().toStdString();
        SingleGame second(dir.path());
        EXPECT_EQ(second.Outcome(), SingleGame::Claim::AlreadyOpen);
        EXPECT_TRUE(second.BringRunningForward(5000));
    }
}

// Where neither the folder nor a lock file in it can be locked (a folder its
// user cannot read, with a folder in the lock file's place), the claim is
// refused and says why, so that the game does not save. Tried in a child as
// nobody, for whom the folder's permissions hold.
TEST(OneGame, WhereNothingCanBeLockedTheClaimIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's folder is made as root";
    const Deadline deadline(20);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder + QLatin1Char('/') + SingleGame::LockName()));
    const QByteArray native = QFile::encodeName(folder);
    ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(native.constData(), 0300), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const SingleGame game(folder);
        const bool refused = game.Outcome() == SingleGame::Claim::Unlocked &&
                             game.Problem().count(QLatin1String("cannot")) == 2;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "claimed, or no word of why not";
}

// --- the real game ----------------------------------------------------------

struct Game {
    // dataHome: XDG_DATA_HOME, by default <home>/data; started in workFolder when given.
    explicit Game(const QString& home, const QString& dataHome = {}, const QString& workFolder = {},
                  const QString& program = QStringLiteral(TANDORA_GAME),
                  const std::function<void(QProcessEnvironment&)>& adjust = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? home + QStringLiteral("/data") : dataHome);
        env.insert(QStringLiteral("HOME"), home);
        if (!workFolder.isEmpty()) process.setWorkingDirectory(workFolder);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.remove(QStringLiteral("TANDORA_SELFCHECK"));
        if (adjust) adjust(env);
        process.setProcessEnvironment(env);
        process.start(program, {});
    }
    // Closed as a player's desktop closes it, so that it leaves nothing behind.
    ~Game() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

// True once a game holds the game's data folder under a data home: the
// folder itself or its lock file.
bool Held(const QString& dataHome) {
    const QString folder = dataHome + QStringLiteral("/tandora");
    for (const QString& path : {folder, folder + QLatin1Char('/') + SingleGame::LockName()}) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
        ::close(fd);
        if (held) return true;
    }
    return false;
}

bool WaitUntilHeld(const QString& dataHome, Game& game) {
    QElapsedTimer clock;
    clock.start();
    while (!Held(dataHome)) {
        if (clock.hasExpired(20000) || game.process.state() == QProcess::NotRunning) return false;
        QTest::qWait(50);
    }
    return true;
}

// Also where the lock file cannot be used, as when a folder is in its place.
TEST(OneGame, ASecondStartOnTheSameFolderEndsAtOnceWithoutWriting) {
    for (const bool lockFileIsAFolder : {false, true}) {
        SCOPED_TRACE(lockFileIsAFolder ? "the lock file is a folder" : "a lock file");
        QTemporaryDir home;
        const QString save = home.filePath(QStringLiteral("data/tandora/game.json"));
        if (lockFileIsAFolder) {
            ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/tandora/game.lock"))));
        }
        Game first(home.path());
        ASSERT_TRUE(WaitUntilHeld(home.filePath(QStringLiteral("data")), first)) << first.process.readAllStandardError().toStdString();
        // The save as the first game found it.
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/tandora"))));
        KeptGame kept;
        kept.players[1].balance = 777;
        ASSERT_EQ(SaveGame(save, kept), QString());
        const QByteArray before = Bytes(save);

        Game second(home.path());
        ASSERT_TRUE(second.process.waitForFinished(20000)) << "the second start keeps running";
        EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(second.process.readAllStandardError());
        EXPECT_TRUE(said.contains(QLatin1String("already open"))) << said.toStdString();
        EXPECT_EQ(Bytes(save), before) << "the save is untouched";
        EXPECT_EQ(first.process.state(), QProcess::Running);
    }
}

TEST(OneGame, EachSignalToEndClosesTheGameAsItsWindowDoes) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir home;
        Game game(home.path());
        ASSERT_TRUE(WaitUntilHeld(home.filePath(QStringLiteral("data")), game));
        ::kill(pid_t(game.process.processId()), signal);
        ASSERT_TRUE(game.process.waitForFinished(20000));
        EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(game.process.exitCode(), 0);
        // Gone with it: the next start on the folder is the one game there.
        SingleGame next(home.filePath(QStringLiteral("data/tandora")));
        EXPECT_EQ(next.Outcome(), SingleGame::Claim::Mine);
    }
}

// Text the game writes on a stream, gathered until `part` shows or the game
// ends or 20 seconds pass.
QByteArray ReadUntil(QProcess& process, QProcess::ProcessChannel channel, const QByteArray& part) {
    process.setReadChannel(channel);
    QByteArray text;
    QElapsedTimer clock;
    clock.start();
    process.waitForStarted(20000);
    while (!text.contains(part) && !clock.hasExpired(20000) && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        text += process.readAll();
    }
    return text;
}

// A second start finds the folder held by a game that does not answer: one
// that listens but never answers (the start waits for it), or one that has no
// socket (the start shows its box). Either way a signal to end ends it, with
// its own status, and at once.
TEST(OneGame, ASecondStartEndsOnASignalWhileItWaitsOrShowsItsBox) {
    for (const bool listening : {true, false}) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(listening ? "waiting, " : "box, ") + ::strsignal(signal));
            QTemporaryDir home;
            const QString folder = home.filePath(QStringLiteral("data/tandora"));
            ASSERT_TRUE(QDir().mkpath(folder));
            const files::GatedLock folderLock = files::TakeFolderLock(QFile::encodeName(folder).toStdString());
            const files::GatedLock fileLock =
                files::TakeGatedLock(QFile::encodeName(folder + QStringLiteral("/game.lock")).toStdString());
            ASSERT_TRUE(folderLock.Held() && fileLock.Held());
            const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto closeListener = qScopeGuard([listener] { ::close(listener); });
            if (listening) {
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath() + QStringLiteral("/game.socket"));
                ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
                std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
                ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                ASSERT_EQ(::listen(listener, 4), 0);
            }

            Game second(home.path());
            if (listening) {
                // Connected, and so waiting for an answer that never comes.
                pollfd called {listener, POLLIN, 0};
                ASSERT_EQ(::poll(&called, 1, 20000), 1) << second.process.readAllStandardError().toStdString();
            } else {
                const QByteArray said = ReadUntil(second.process, QProcess::StandardError, "already open");
                ASSERT_TRUE(said.contains("already open")) << said.toStdString();
            }
            QElapsedTimer clock;
            clock.start();
            ::kill(pid_t(second.process.processId()), signal);
            ASSERT_TRUE(second.process.waitForFinished(10000)) << "the second start goes on";
            // The running game is given three seconds to answer; a signal does not wait for them.
            if (listening) {
                EXPECT_LT(clock.elapsed(), 2500);
            }
            EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(second.process.exitCode(), 0);
        }
    }
}

// Signals that keep coming while the game closes and after: it saves, and it
// ends with its own status, never killed by a later one.
TEST(OneGame, ABurstOfSignalsEndsTheGameWithItsOwnStatusAfterItSaved) {
    QTemporaryDir home;
    const auto drill = [](QProcessEnvironment& env) { env.insert(QStringLiteral("TANDORA_DRILL"), QStringLiteral("35")); };
    Game game(home.path(), {}, {}, QStringLiteral(TANDORA_DRILL_GAME), drill);
    QByteArray output = ReadUntil(game.process, QProcess::StandardOutput, "loaded ");
    ASSERT_TRUE(output.contains("loaded ")) << game.process.readAllStandardError().toStdString();
    while (output.count("\nshown ") < 5 && game.process.state() == QProcess::Running) {
        game.process.waitForReadyRead(100);
        output += game.process.readAllStandardOutput();
    }
    const int ending[] = {SIGTERM, SIGINT, SIGHUP};
    QElapsedTimer clock;
    clock.start();
    for (int sent = 0; !game.process.waitForFinished(1) && !clock.hasExpired(20000); ++sent)
        ::kill(pid_t(game.process.processId()), ending[sent % 3]);
    ASSERT_EQ(game.process.state(), QProcess::NotRunning) << "the burst did not end the game";
    EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit) << "killed by a signal of the burst";
    EXPECT_EQ(game.process.exitCode(), 0);
    output += game.process.readAllStandardOutput();
    std::set<QByteArray> shown;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("shown ") || line.startsWith("loaded ")) shown.insert(line.mid(line.indexOf(' ') + 1));

    // The next start finds a game the one before had shown.
    Game next(home.path(), {}, {}, QStringLiteral(TANDORA_DRILL_GAME), drill);
    const QByteArray loaded = ReadUntil(next.process, QProcess::StandardOutput, "\n");
    ASSERT_TRUE(loaded.startsWith("loaded ")) << next.process.readAllStandardError().toStdString();
    EXPECT_EQ(shown.count(loaded.mid(7, loaded.indexOf('\n') - 7)), 1u) << loaded.toStdString();
}

// With no name short enough for a socket (the data folder and the temporary
// folder deep, no runtime folder), the game runs, and says once that a
// second start cannot bring its window forward.
TEST(OneGame, AGameThatCannotListenSaysSoOnce) {
    QTemporaryDir home;
    const QString deep = QString(110, QLatin1Char('d'));
    const QString dataHome = home.filePath(deep);
    const QString temporary = home.filePath(QStringLiteral("tmp/") + deep);
    ASSERT_TRUE(QDir().mkpath(temporary));
    Game game(home.path(), dataHome, {}, QStringLiteral(TANDORA_GAME), [&](QProcessEnvironment& env) {
        env.insert(QStringLiteral("TMPDIR"), temporary);
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    });
    const QByteArray line = "a second start cannot bring this window forward";
    QByteArray said = ReadUntil(game.process, QProcess::StandardError, line);
    ASSERT_TRUE(said.contains(line)) << said.toStdString();
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(20000));
    said += game.process.readAllStandardError();
    EXPECT_EQ(said.count(line), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("too long for a socket")) << said.toStdString();
    EXPECT_EQ(game.process.exitCode(), 0);
}

// The base directory rules: a relative XDG_DATA_HOME is no data home, and the
// save goes where it would go without one, never below the current folder.
TEST(OneGame, ARelativeDataHomeIsIgnored) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("work"))));
    Game game(home.path(), QStringLiteral("relative/data"), home.filePath(QStringLiteral("work")));
    ASSERT_TRUE(WaitUntilHeld(home.filePath(QStringLiteral(".local/share")), game))
        << game.process.readAllStandardError().toStdString();
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(20000));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("work/relative")))) << "nothing below the current folder";
}

// --- a name typed a moment before the end ---------------------------------

struct TypingRig {
    TypingRig() : rig({.random = true, .clock = true, .click = true}) {
        path = dir.filePath(QStringLiteral("game.json"));
        rig.window.KeepGameAt(path);
        EXPECT_TRUE(rig.Start());
    }
    void TypeName() {
        rig.edit[1]->setFocus();
        rig.edit[1]->selectAll();
        QTest::keyClicks(rig.edit[1], QStringLiteral("Ida"));
        ASSERT_EQ(rig.edit[1]->text(), QStringLiteral("Ida"));
    }
    std::string SavedName() {
        const LoadedGame loaded = LoadGame(path);
        return loaded.game ? loaded.game->players[0].name : std::string("(no game)");
    }
    QTemporaryDir dir;
    QString path;
    WindowRig rig;
};

TEST(EndOfGame, ClosingTheWindowSavesANameTypedAMomentBefore) {
    TypingRig typing;
    typing.TypeName();
    typing.rig.window.close();
    EXPECT_EQ(typing.SavedName(), "Ida");
}

TEST(EndOfGame, ClosingDuringASpinFinishesItAndSavesTheNameWithTheSettledGame) {
    TypingRig typing;
    typing.rig.play->click();
    ASSERT_TRUE(typing.rig.State().Spinning);
    typing.TypeName();
    typing.rig.window.close();
    EXPECT_FALSE(typing.rig.State().Spinning);
    const LoadedGame loaded = LoadGame(typing.path);
    ASSERT_TRUE(loaded.game);
    EXPECT_EQ(loaded.game->players[0].name, "Ida");
    EXPECT_EQ(loaded.game->players[0].balance, 1000);
    EXPECT_FALSE(loaded.game->spin);
    EXPECT_EQ(loaded.game->session.spins, 1);
    EXPECT_EQ(loaded.game->lastNumbers, (std::vector<std::int64_t>{typing.rig.State().ResultNumber}));
}

TEST(EndOfGame, ASignalClosesTheWindowAndSavesTheNameTypedAMomentBefore) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        TypingRig typing;
        SignalClose close([&] { typing.rig.window.close(); });
        typing.TypeName();
        ASSERT_EQ(::raise(signal), 0);
        // Well inside the typing pause, so only the close can have saved.
        QElapsedTimer clock;
        clock.start();
        while (typing.rig.window.isVisible() && !clock.hasExpired(5000)) QCoreApplication::processEvents();
        EXPECT_LT(clock.elapsed(), GameKeeper::kTypingPauseMs);
        EXPECT_FALSE(typing.rig.window.isVisible());
        EXPECT_EQ(close.LastSignal(), signal);
        EXPECT_EQ(typing.SavedName(), "Ida");
    }
}

// A name typed the moment before PLAY, then a signal to end during the spin:
// the spin is finished, and the settled game is kept with the name.
TEST(EndOfGame, ASignalDuringASpinFinishesItAndKeepsTheNameTypedJustBeforePlay) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        TypingRig typing;
        SignalClose close([&] { typing.rig.window.close(); });
        typing.TypeName();
        typing.rig.play->click();
        ASSERT_TRUE(typing.rig.State().Spinning);
        ASSERT_EQ(typing.SavedName(), "Ida") << "kept at PLAY, before the first tick";
        ASSERT_EQ(::raise(signal), 0);
        QElapsedTimer clock;
        clock.start();
        while (typing.rig.window.isVisible() && !clock.hasExpired(5000)) QCoreApplication::processEvents();
        EXPECT_FALSE(typing.rig.window.isVisible());
        EXPECT_FALSE(typing.rig.State().Spinning);
        const LoadedGame loaded = LoadGame(typing.path);
        ASSERT_TRUE(loaded.game);
        EXPECT_EQ(loaded.game->players[0].name, "Ida");
        EXPECT_FALSE(loaded.game->spin);
        EXPECT_EQ(loaded.game->session.spins, 1);
        EXPECT_EQ(loaded.game->lastNumbers, (std::vector<std::int64_t>{typing.rig.State().ResultNumber}));
    }
}

}  // namespace
}  // namespace tandora::testing
