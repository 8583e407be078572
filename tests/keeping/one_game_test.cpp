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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(OneGame, ALockThatIsNoRegularFileIsRefusedWithoutWaiting) {
    const Deadline deadline(20);
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(SingleGame::LockName())).constData(), 0600), 0);
    SingleGame game(dir.path());
    EXPECT_EQ(game.Outcome(), SingleGame::Claim::Unlocked);
    EXPECT_TRUE(game.Problem().contains(QLatin1String("a FIFO"))) << game.Problem().toStdString();
}

// --- the real game ----------------------------------------------------------

struct Game {
    // dataHome: XDG_DATA_HOME, by default <home>/data; started in workFolder when given.
    explicit Game(const QString& home, const QString& dataHome = {}, const QString& workFolder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? home + QStringLiteral("/data") : dataHome);
        env.insert(QStringLiteral("HOME"), home);
        if (!workFolder.isEmpty()) process.setWorkingDirectory(workFolder);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.remove(QStringLiteral("TANDORA_SELFCHECK"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TANDORA_GAME), {});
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

// True once a game holds the lock of the game's data folder under a data home.
bool Held(const QString& dataHome) {
    const QByteArray lock = QFile::encodeName(dataHome + QStringLiteral("/tandora/") + SingleGame::LockName());
    const int fd = ::open(lock.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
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

TEST(OneGame, ASecondStartOnTheSameFolderEndsAtOnceWithoutWriting) {
    QTemporaryDir home;
    const QString save = home.filePath(QStringLiteral("data/tandora/game.json"));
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

TEST(EndOfGame, ClosingDuringASpinSavesTheNameWithTheGameAsBeforePlay) {
    TypingRig typing;
    typing.rig.play->click();
    ASSERT_TRUE(typing.rig.State().Spinning);
    typing.TypeName();
    typing.rig.window.close();
    const LoadedGame loaded = LoadGame(typing.path);
    ASSERT_TRUE(loaded.game);
    EXPECT_EQ(loaded.game->players[0].name, "Ida");
    EXPECT_EQ(loaded.game->players[0].balance, 1000);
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

}  // namespace
}  // namespace tandora::testing
