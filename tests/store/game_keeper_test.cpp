/*
 * Drives a GameKeeper against a real temporary folder and checks when it writes the game file,
 * when it holds back and what it signals. The tests change the rig's game, ask for a save, then
 * run the event loop, since SaveSoon and SaveAfterPause leave the writing to it while Flush writes
 * at once. The snapshot count tells a save attempt from a request that never got that far.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "store/game_file.h"
#include "store/game_keeper.h"

namespace tandora {
namespace {

// A keeper over a game a test changes; it notes every snapshot taken.
struct KeeperRig {
    // Declaration order matters: path is built from dir, and keeper, whose callback uses game and
    // snapshots, comes last so that it is destroyed first.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data/game.json"));
    KeptGame game;
    int snapshots = 0;
    GameKeeper keeper{path, [this] {
                          ++snapshots;
                          return game;
                      }};

    std::optional<KeptGame> OnDisk() const { return LoadGame(path).game; }
};

TEST(GameKeeper, ChangesOfOneHandlerGiveOneWriteAfterIt) {
    KeeperRig rig;
    rig.game.players[0].balance = 990;
    rig.keeper.SaveSoon();
    rig.game.players[0].balance = 980;
    rig.keeper.SaveSoon();
    EXPECT_FALSE(QFile::exists(rig.path)) << "nothing is written inside the handler";

    QCoreApplication::processEvents();

    const std::optional<KeptGame> saved = rig.OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->players[0].balance, 980) << "the state at the time of writing";
    EXPECT_EQ(rig.snapshots, 1);
}

TEST(GameKeeper, AnUnchangedGameIsNotWrittenAgain) {
    KeeperRig rig;
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    // Deleting the file makes a second write visible: an equal game must not bring it back, while
    // the new selectedChip below must.
    ASSERT_TRUE(QFile::remove(rig.path));
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(rig.path));
    rig.game.selectedChip = 2;
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(rig.path));
}

TEST(GameKeeper, TypingIsSavedAfterAPauseOrWithTheNextChange) {
    KeeperRig rig;
    rig.game.players[1].name = "Al";
    rig.keeper.SaveAfterPause();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(rig.path)) << "no write while the player may still be typing";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.path), 5000);
    EXPECT_EQ(rig.OnDisk()->players[1].name, "Al");

    // A chip placed while a name is pending takes the name along at once.
    rig.game.players[1].name = "Alice";
    rig.keeper.SaveAfterPause();
    rig.game.players[1].balance = 500;
    // SaveSoon overtakes the running pause, so one write carries both Alice and the 500; with the
    // earlier Al write that makes two snapshots.
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.OnDisk()->players[1].name, "Alice");
    EXPECT_EQ(rig.snapshots, 2);
    QTest::qWait(GameKeeper::kTypingPauseMs + 100);
    EXPECT_EQ(rig.snapshots, 2) << "the pending pause was covered by that write";
}

TEST(GameKeeper, FlushWritesWhatIsPendingAndOnlyThat) {
    KeeperRig rig;
    rig.keeper.Flush();
    EXPECT_FALSE(QFile::exists(rig.path));
    rig.game.selectedChip = 7;
    rig.keeper.SaveSoon();
    // No events are processed after SaveSoon, so the file can only come from Flush itself.
    rig.keeper.Flush();
    ASSERT_TRUE(rig.OnDisk());
    EXPECT_EQ(rig.OnDisk()->selectedChip, 7);
}

TEST(GameKeeper, ARunOfFailuresIsReportedOnceAndRetriedAtEachChange) {
    KeeperRig rig;
    // A plain file named data takes the place of the folder the game file needs, so writes fail
    // until it is removed.
    QFile blocker(rig.dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy cannot(&rig.keeper, &GameKeeper::CannotSave);
    QSignalSpy again(&rig.keeper, &GameKeeper::SavingAgain);

    // The game stays the same over the three rounds, so three snapshots also show that a failed
    // write does not count as saved.
    for (int change = 0; change < 3; ++change) {
        rig.keeper.SaveSoon();
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.keeper.Failing());
    }
    EXPECT_EQ(cannot.count(), 1);
    EXPECT_EQ(rig.snapshots, 3) << "every change tries again";
    EXPECT_FALSE(cannot.front().front().toString().isEmpty()) << "says why";

    ASSERT_TRUE(blocker.remove());
    rig.game.players[0].balance = 1;
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.keeper.Failing());
    EXPECT_EQ(again.count(), 1);
    ASSERT_TRUE(rig.OnDisk());
    EXPECT_EQ(rig.OnDisk()->players[0].balance, 1);
}

TEST(GameKeeper, NothingIsWrittenWhileBusyAndTheNextRequestAfterwardsWrites) {
    KeeperRig rig;
    bool busy = true;
    rig.keeper.HoldWhile([&] { return busy; });
    rig.keeper.SaveSoon();
    rig.keeper.SaveAfterPause();
    // Waits past the pause so that both requests come due while busy.
    QTest::qWait(GameKeeper::kTypingPauseMs + 100);
    EXPECT_FALSE(QFile::exists(rig.path));
    busy = false;
    rig.keeper.SaveSoon();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.OnDisk());
}

TEST(GameKeeper, AStoppedKeeperNeverWrites) {
    KeeperRig rig;
    rig.keeper.SaveAfterPause();
    rig.keeper.SaveSoon();
    // Two requests are already pending here, and both must be dropped along with the later ones.
    rig.keeper.StopSaving();
    rig.keeper.SaveSoon();
    rig.keeper.Flush();
    QTest::qWait(GameKeeper::kTypingPauseMs + 100);
    EXPECT_FALSE(QFile::exists(rig.path));
    EXPECT_EQ(rig.snapshots, 0);
}

}  // namespace
}  // namespace tandora
