// The real game, playing by itself under a seeded drill, killed with SIGKILL at
// random moments, one run after another on the same data folder: every start
// must load a sound game whose money and chips are a state the run before had
// shown (a spin cut short comes back as it stood before PLAY).
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

constexpr unsigned kSeed = 20261214;
constexpr int kRuns = 200;
// One kill in five falls in the start-up, before the game is loaded; the
// others within this long of play after it.
constexpr int kStartUpKills = 5;
constexpr int kLatestKillMs = 250;
constexpr int kPatienceMs = 20000;

struct KilledRun {
    std::string loaded;            // empty when killed before the game was loaded
    std::set<std::string> shown;   // every state shown, the loaded one included
    bool killedInSpin = false;
    QByteArray errors;
};

// Kills the game killAfterMs after its start, or after it has loaded its game
// when afterLoad is set.
KilledRun KillOnce(const QString& dataHome, unsigned drillSeed, bool afterLoad, int killAfterMs) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("TANDORA_DRILL"), QString::number(drillSeed));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(TANDORA_DRILL_GAME), {});
    KilledRun run;
    if (!game.waitForStarted(5000)) {
        run.errors = "did not start";
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    if (afterLoad) {
        while (!output.startsWith("loaded ") && !clock.hasExpired(kPatienceMs) && game.state() == QProcess::Running) {
            game.waitForReadyRead(100);
            output += game.readAllStandardOutput();
        }
        clock.restart();
    }
    while (clock.elapsed() < killAfterMs) game.waitForReadyRead(int(killAfterMs - clock.elapsed()));
    game.kill();
    game.waitForFinished(5000);

    bool inSpin = false;
    output += game.readAllStandardOutput();
    for (const QByteArray& raw : output.split('\n')) {
        const std::string line = raw.toStdString();
        const auto rest = [&](std::size_t n) { return line.substr(n); };
        if (line.rfind("loaded ", 0) == 0) {
            run.loaded = rest(7);
            run.shown.insert(run.loaded);
        } else if (line.rfind("shown ", 0) == 0) {
            run.shown.insert(rest(6));
        } else if (line == "spin") {
            inSpin = true;
        } else if (line == "settled") {
            inSpin = false;
        }
    }
    run.killedInSpin = inSpin;
    for (const QByteArray& line : game.readAllStandardError().split('\n'))
        if (!line.isEmpty() && !line.startsWith("QStandardPaths:")) run.errors += line + '\n';
    return run;
}

TEST(KilledGame, EveryStartLoadsAStateTheGameHadShown) {
    QTemporaryDir dataHome;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> killAfter(0, kLatestKillMs), kind(1, kStartUpKills);
    // Before the first run there is no save: the start state.
    std::set<std::string> allowed = {"1000 0 0 1000 0 0 chip 1 stakes"};
    int loads = 0, spinsCut = 0, spinsCutAndLoaded = 0;
    bool lastCutASpin = false;
    for (int run = 0; run < kRuns; ++run) {
        const bool afterLoad = kind(rng) != 1;
        const unsigned drillSeed = rng();
        const KilledRun result = KillOnce(dataHome.path(), drillSeed, afterLoad, killAfter(rng));
        if (afterLoad) {
            ASSERT_FALSE(result.loaded.empty()) << "run " << run << " never loaded its game";
        }
        ASSERT_TRUE(result.errors.isEmpty()) << "run " << run << ":\n" << result.errors.toStdString();
        if (result.loaded.empty()) continue;  // killed while starting: the save is as it was
        ++loads;
        ASSERT_EQ(allowed.count(result.loaded), 1u)
            << "run " << run << " loaded a game never shown: " << result.loaded;
        if (lastCutASpin) ++spinsCutAndLoaded;
        lastCutASpin = result.killedInSpin;
        spinsCut += result.killedInSpin ? 1 : 0;
        allowed = result.shown;
    }
    // The schedule must have reached what it is meant to try.
    EXPECT_GT(loads, kRuns / 2);
    EXPECT_GT(spinsCut, kRuns / 20) << "kills in the middle of a spin";
    EXPECT_GT(spinsCutAndLoaded, 0);
    std::printf("%d runs, %d loads checked, %d kills during a spin\n", kRuns, loads, spinsCut);
}

}  // namespace
