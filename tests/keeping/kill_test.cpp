// A storm: the real game, playing by itself under a seeded drill, ended at
// random moments (SIGKILL mostly, SIGTERM now and then once the game is up;
// in the start-up, in play and in the middle of spins), one run after another on the same data
// folder. After every run the next start must load a sound game that is a
// state the run before had shown, or, when it was cut off in a spin, the
// result that spin was drawn to have; and every spin started must be settled
// exactly once.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

#include <random>
#include <set>
#include <string>

#include "model/table_session.h"
#include "store/game_file.h"
#include "tests/keeping/save_drill.h"
#include "tests/support/fake_ports.h"

namespace tandora {
namespace {

constexpr unsigned kSeed = 20261214;
constexpr int kRuns = 200;
// One end in five falls in the start-up, before the game is loaded; the
// others within this long of play after it. One in four is a SIGTERM.
constexpr int kStartUpKills = 5;
constexpr int kTerms = 4;
constexpr int kLatestKillMs = 250;
constexpr int kPatienceMs = 20000;

struct EndedRun {
    std::string loaded;           // empty when ended before the game was loaded
    std::set<std::string> shown;  // every state shown, the loaded one included
    std::string lastShown;
    std::string lastMarker;       // playing, spin or settled: where the spins stood
    int spinsStarted = 0;
    int finishedSaid = 0;         // "the last spin was finished" lines
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray errors;
};

// Ends the game with `signal` killAfterMs after its start, or after it has
// loaded its game when afterLoad is set.
EndedRun EndOnce(const QString& dataHome, unsigned drillSeed, bool afterLoad, int killAfterMs, int signal) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("TANDORA_DRILL"), QString::number(drillSeed));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(TANDORA_DRILL_GAME), {});
    EndedRun run;
    if (!game.waitForStarted(5000)) {
        run.errors = "did not start";
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    if (afterLoad) {
        while (!output.contains("loaded ") && !clock.hasExpired(kPatienceMs) && game.state() == QProcess::Running) {
            game.waitForReadyRead(100);
            output += game.readAllStandardOutput();
        }
        clock.restart();
    }
    while (clock.elapsed() < killAfterMs) game.waitForReadyRead(int(killAfterMs - clock.elapsed()));
    if (signal == SIGKILL)
        game.kill();
    else
        ::kill(pid_t(game.processId()), signal);
    if (!game.waitForFinished(kPatienceMs)) {
        game.kill();
        game.waitForFinished(5000);
        run.errors += "did not end on the signal\n";
    }
    run.exitCode = game.exitCode();
    run.exitStatus = game.exitStatus();

    output += game.readAllStandardOutput();
    for (const QByteArray& raw : output.split('\n')) {
        const std::string line = raw.toStdString();
        const auto rest = [&](std::size_t n) { return line.substr(n); };
        if (line.rfind("loaded ", 0) == 0) {
            run.loaded = rest(7);
            run.shown.insert(run.loaded);
            run.lastShown = run.loaded;
        } else if (line.rfind("shown ", 0) == 0) {
            run.shown.insert(rest(6));
            run.lastShown = rest(6);
        } else if (line == "playing" || line == "spin" || line == "settled") {
            run.lastMarker = line;
            run.spinsStarted += line == "spin";
        }
    }
    for (const QByteArray& line : game.readAllStandardError().split('\n')) {
        if (line.contains("the last spin was finished:"))
            ++run.finishedSaid;
        else if (!line.isEmpty() && !line.startsWith("QStandardPaths:"))
            run.errors += line + '\n';
    }
    return run;
}

// The save in the data folder (the folder is named after the program).
std::optional<KeptGame> SaveIn(const QString& dataHome) {
    QDirIterator found(dataHome, {QStringLiteral("game.json")}, QDir::Files, QDirIterator::Subdirectories);
    if (!found.hasNext()) return std::nullopt;
    QFile file(found.next());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return DecodeGame(file.readAll()).game;
}

// The state the spin kept at PLAY ends in, finished on a table of its own.
std::string SettledLine(const KeptGame& atPlay) {
    testing::FakePorts ports;
    TableSession session(ports.Ports());
    session.SetUp();
    session.Resume(atPlay);
    EXPECT_TRUE(session.SettleKeptSpin(*atPlay.spin));
    return DrillStateLine(session.State());
}

// The spins a save accounts for: those settled, and one in progress.
std::int64_t SpinsIn(const std::optional<KeptGame>& save) {
    return save ? save->session.spins + (save->spin ? 1 : 0) : 0;
}

TEST(GameEndedAtRandom, EveryStartShowsWhatTheLastRunShowedAndSettlesEachSpinOnce) {
    QTemporaryDir dataHome;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> killAfter(0, kLatestKillMs), kind(1, kStartUpKills), how(1, kTerms);
    // Before the first run there is no save: the start state.
    std::set<std::string> allowed = {"1000 0 0 1000 0 0 chip 1 stakes"};
    std::int64_t spinsStarted = 0;
    int loads = 0, spinsCut = 0, spinsSettledAtStart = 0, terms = 0;
    for (int run = 0; run < kRuns; ++run) {
        const bool afterLoad = kind(rng) != 1;
        const unsigned drillSeed = rng();
        // SIGTERM once the game is up: before its handler is set, the signal ends it as SIGKILL does.
        const bool term = how(rng) == 1;
        const int signal = afterLoad && term ? SIGTERM : SIGKILL;
        const std::optional<KeptGame> before = SaveIn(dataHome.path());
        const EndedRun result = EndOnce(dataHome.path(), drillSeed, afterLoad, killAfter(rng), signal);
        SCOPED_TRACE("run " + std::to_string(run) + (signal == SIGTERM ? " (SIGTERM)" : " (SIGKILL)"));
        if (afterLoad) {
            ASSERT_FALSE(result.loaded.empty()) << "never loaded its game";
        }
        ASSERT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        const std::optional<KeptGame> after = SaveIn(dataHome.path());
        if (!result.loaded.empty()) {
            ++loads;
            ASSERT_EQ(allowed.count(result.loaded), 1u) << "loaded a game never shown: " << result.loaded;
            // A spin found cut short is settled and said once, before the game goes on.
            EXPECT_EQ(result.finishedSaid, before && before->spin ? 1 : 0);
            spinsSettledAtStart += result.finishedSaid;
        }
        EXPECT_LE(result.finishedSaid, 1);

        // Every spin PLAY started is in the save, settled or still to settle,
        // and none twice. A spin PLAY started just as the kill came may be
        // in the save before the drill could say so.
        spinsStarted += result.spinsStarted;
        if (result.lastMarker == "playing" && SpinsIn(after) == spinsStarted + 1) ++spinsStarted;
        ASSERT_EQ(SpinsIn(after), spinsStarted);

        if (signal == SIGTERM) {
            ++terms;
            EXPECT_EQ(result.exitStatus, QProcess::NormalExit);
            EXPECT_EQ(result.exitCode, 0);
            // A close: the spin is finished and all that was shown is kept.
            if (after) EXPECT_FALSE(after->spin);
        }
        if (result.loaded.empty() && !(after && after->spin)) {
            // Ended in the start-up: the save is as it was, or its spin was settled.
            if (after && before && before->spin) allowed = {SettledLine(*before)};
            continue;
        }
        if (after && after->spin) {
            ++spinsCut;
            // Cut off in a spin: the next start must show its drawn result.
            allowed = {SettledLine(*after)};
        } else if (signal == SIGTERM && !result.loaded.empty()) {
            allowed = {result.lastShown};
        } else {
            allowed = result.shown;
        }
    }
    // The schedule must have reached what it is meant to try.
    EXPECT_GT(loads, kRuns / 2);
    EXPECT_GT(terms, kRuns / 10);
    EXPECT_GT(spinsCut, kRuns / 20) << "ends in the middle of a spin";
    EXPECT_GT(spinsSettledAtStart, kRuns / 40);
    std::printf("%d runs, %d loads checked, %d ended during a spin, %lld spins\n", kRuns, loads, spinsCut,
                static_cast<long long>(spinsStarted));
}

}  // namespace
}  // namespace tandora
