/*
 * Runs the real window on a save file in a temporary folder and checks both directions: what play
 * writes to disk, and what a new window makes of the file it finds. KeptWindow opens the window on
 * a path and feeds it mouse, key and tick input; the tests then read the file with LoadGame and
 * compare it with the window's state. The save after a bet or a chip pick is queued, so Settle()
 * has to run before the file is read, while PLAY and closing have written by the time they return.
 * Spins cut short are compared with the same draws settled on a bare TableSession.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/wheel.h"
#include "store/game_file.h"
#include "store/game_keeper.h"
#include "tests/support/fake_ports.h"
#include "tests/support/spin_moment_probe.h"
#include "ui/overlays/chip_in_hand.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "tests/support/test_window.h"
#include "ui/widgets/number_strip.h"
#include "ui/table/pointer_input.h"
#include "ui/widgets/problem_line.h"
#include "ui/widgets/seven_segment.h"
#include "ui/spin/spin_moment.h"
#include "ui/table/table_view.h"
#include "tests/support/window_probe.h"

namespace tandora {
namespace {

using testing::CountingClick;
using testing::ScriptedRandom;
using testing::SetPlatform;

// A file that cannot be opened gives empty bytes, just as an empty file does, so comparing two
// results says nothing about whether the file exists.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A window that keeps its game at path, activated as at the first start.
struct KeptWindow {
    // The message hook and the path are in place before show(), because the first activation sets
    // the table up and has to find both. With platform left null the window gets no platform from
    // the test.
    explicit KeptWindow(const QString& path, Platform* platform = nullptr)
        : window(MainWindow::Parts{&random, platform, &click}) {
        // Messages are collected instead of boxed, so a test can check that none came and no modal
        // box holds it up.
        window.SetMessageHook([this](MessageKind, const QString&, const QString& text) { messages << text; });
        window.KeepGameAt(path);
        window.show();
        // Active, as at a real start: the first activation sets the table up,
        // and the window's shortcuts answer.
        window.activateWindow();
        // EXPECT rather than ASSERT: a constructor cannot use the ASSERT macros, which return from
        // the function they stand in.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(window.Activated());
    }
    // The name must be that of a read-out in the window, since the pointer found is dereferenced
    // without a check.
    SevenSegment& ReadOut(const char* name) { return *window.findChild<SevenSegment*>(QLatin1String(name)); }
    // 1 means player 1, and any other number is taken as player 2.
    QLineEdit& Name(int player) {
        return *window.findChild<QLineEdit*>(player == 1 ? QLatin1String(names::kPlayer1.nameEdit)
                                                         : QLatin1String(names::kPlayer2.nameEdit));
    }
    // Hands out a reference, so the values read through it move on with the game. A test that
    // needs the state from before an action has to copy it first.
    const GameState& State() { return window.Session().State(); }
    // A left or right click in the middle of the spot's chip place.
    void ClickSpot(Qt::MouseButton button, int player, int spot) {
        const PicturePoint p = AimPointOf(player, spot);
        Click(button, p.x, p.y);
    }
    // Chips count from 1 and their selectors lie on consecutive layers: chip 5 is clicked on layer
    // FirstSelectorLayer + 4. The layer must exist, so the scene has to be built.
    void PickChip(int chip) {
        const QRect selector = window.View().Layer(FirstSelectorLayer + chip - 1)->pixels;
        Click(Qt::LeftButton, selector.center().x(), selector.center().y());
    }
    // Sends a press and then a release at the middle of the pixel, hence the 0.5. sendEvent()
    // delivers at once, so the view's handlers have run when this returns, but what they queued
    // has not.
    void Click(Qt::MouseButton button, int x, int y) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(x + 0.5, y + 0.5);
            // Qt wants the buttons held after the event: the pressed one for a press, none for a
            // release.
            QMouseEvent event(type, at, window.View().mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window.View(), &event);
        }
    }
    // click() runs the connected handlers before it returns, so the save made at PLAY can be read
    // straight afterwards.
    void Play() { window.findChild<QAbstractButton*>(QLatin1String(names::kPlayButton))->click(); }
    // Calls Tick() by hand until the spin stops, so a test does not wait for the spin in real
    // time. With no spin running it does nothing.
    void TickToTheEnd() {
        while (State().Spinning) window.Input().Tick();
    }

    // Declared before window, as are the members it is built from: the window is constructed with
    // the addresses of random and click, and they are destroyed after it. The scripted 19 and 0
    // turn up in the save as SpinDraws{29, 25}.
    ScriptedRandom random{{19, 0}};  // start interval 29 ms, divisor 25: the shortest spin
    CountingClick click;
    TestWindow window;
    QStringList messages;
};

// Lets the queued save run.
void Settle() {
    // More than one round, so that work queued by a handler in one round still gets its turn in
    // the next.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Chosen to be awkward yet valid: a name with an accent and something like a tag, a balance below
// zero, and stakes on low and high spots. Each total must equal the sum of its stakes (500 + 10 =
// 510, 200 + 5 = 205), or the save is refused when it is loaded.
KeptGame AGame() {
    KeptGame game;
    game.players[0] = {"Zoë <b>", -40, 510, 180, {{18, 500}, {100, 10}}};
    game.players[1] = {"Bo", 2000, 205, 0, {{1, 200}, {151, 5}}};
    game.players[1].rebuys = 3;
    game.selectedChip = 6;
    game.ballPosition = 24;
    game.resultShown = true;
    return game;
}

// The file is written before the window exists, so what is shown can have come from nowhere but
// the save.
TEST(KeptWindow, AKeptGameComesBackWithEveryChipAndReadOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    ASSERT_EQ(SaveGame(path, AGame()), QString());
    KeptWindow rig(path);

    EXPECT_EQ(rig.Name(1).text(), QStringLiteral("Zoë <b>"));
    EXPECT_EQ(rig.Name(2).text(), QStringLiteral("Bo"));
    // The values are those of AGame(), except for the result: the save holds ball position 24, and
    // the 36 has to be worked out from it.
    for (auto [name, value] : {std::pair{names::kPlayer1.stakeReadout, 510},
                               {names::kPlayer1.winReadout, 180},
                               {names::kPlayer1.balanceReadout, -40},
                               {names::kPlayer2.stakeReadout, 205},
                               {names::kPlayer2.winReadout, 0},
                               {names::kPlayer2.balanceReadout, 2000},
                               {names::kResultNumber, 36}})
        EXPECT_EQ(rig.ReadOut(name).Value(), value) << name;
    // The colour follows the sign of the balance: -40 is red, 2000 is white.
    EXPECT_EQ(rig.ReadOut(names::kPlayer1.balanceReadout).HighColour(), QColor(Qt::red));
    EXPECT_EQ(rig.ReadOut(names::kPlayer2.balanceReadout).HighColour(), QColor(Qt::white));
    const TableView& view = rig.window.View();
    // Pairs of layer and chip picture. Player 1's spot number is the layer itself, player 2's is
    // moved up by Player2LayerOffset; the picture follows the amount: 500 shows chip 9, 10 chip 4,
    // 5 chip 3 and 200 chip 8.
    for (auto [layer, chip] : {std::pair{18, 9}, {100, 4}, {151 + Player2LayerOffset, 3}, {1 + Player2LayerOffset, 8}}) {
        ASSERT_TRUE(view.Layer(layer)) << layer;
        EXPECT_TRUE(view.Layer(layer)->shown) << layer;
        EXPECT_EQ(view.Layer(layer)->sprite, chip) << layer;
    }
    // Counts the shown chips over the whole layout, leaving out the layers from FirstSelectorLayer
    // to SpareLayer. Two stakes for each player make 4, so a stray chip on a spot without a stake
    // would be noticed.
    int shownChips = 0;
    for (int layer = 1; layer <= 312; ++layer)
        if (layer < FirstSelectorLayer || layer > SpareLayer) shownChips += view.Layer(layer)->shown ? 1 : 0;
    EXPECT_EQ(shownChips, 4);
    EXPECT_EQ(view.Layer(BallLayer)->rect, BallRect(24));
    EXPECT_EQ(rig.window.Screen().HeldChip().Chip(), 6) << "the tray rings the kept chip";
    // The bare title shows that nothing was reported about the save, as a problem or a finished
    // spin would be added to it.
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral("Tandora"));
    EXPECT_TRUE(rig.messages.isEmpty());
    // The last result whole, as the ball left it: the number framed and told large.
    EXPECT_EQ(SpinMomentProbe::MarkerOf(rig.window.Moment()).Number(), std::optional<std::int32_t>(36));
    EXPECT_TRUE(SpinMomentProbe::BannerOf(rig.window.Moment()).Shown());
    EXPECT_EQ(SpinMomentProbe::BannerOf(rig.window.Moment()).Number(), 36);
    // Each player's standing: player 1 below zero is told what to do; player 2's rebuys beside the name.
    EXPECT_EQ(rig.State().Rebuys2, 3);
    EXPECT_EQ(rig.window.findChild<QLabel*>(QLatin1String(names::kPlayer2.caption))->text(), QStringLiteral("Bo"));
    EXPECT_EQ(rig.window.findChild<QLabel*>(QLatin1String(names::kPlayer2.rebuyCount))->text(), QStringLiteral("\u00D73"));
    EXPECT_TRUE(rig.window.findChild<QLabel*>(QLatin1String(names::kPlayer1.advice))->isVisible());
    EXPECT_FALSE(rig.window.findChild<QLabel*>(QLatin1String(names::kPlayer2.advice))->isVisible());
}

// The folder "data" does not exist yet, so the first save has to make it as well as the file.
TEST(KeptWindow, EveryChangeAPlayerWouldMissIsSavedAfterItsHandler) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/game.json"));
    KeptWindow rig(path);
    Settle();
    EXPECT_FALSE(QFile::exists(path)) << "a fresh table is not written before it changes";

    rig.PickChip(5);
    Settle();
    ASSERT_TRUE(LoadGame(path).game);
    EXPECT_EQ(LoadGame(path).game->selectedChip, 5);

    rig.ClickSpot(Qt::LeftButton, 1, 59);
    rig.ClickSpot(Qt::LeftButton, 2, 18);
    // The file still holds the game as it was after the chip was picked, because both clicks have
    // only queued their save.
    EXPECT_EQ(LoadGame(path).game->players[0].stakes.size(), 0u) << "not inside the click";
    Settle();
    // Chip 5 is worth 20, so each player has a stake of 20 and player 1's balance goes from 1000
    // to 980.
    KeptGame kept = *LoadGame(path).game;
    EXPECT_EQ(kept.players[0].stakes, (std::vector<KeptStake>{{59, 20}}));
    EXPECT_EQ(kept.players[1].stakes, (std::vector<KeptStake>{{18, 20}}));
    EXPECT_EQ(kept.players[0].balance, 980);

    rig.ClickSpot(Qt::RightButton, 2, 18);
    Settle();
    EXPECT_TRUE(LoadGame(path).game->players[1].stakes.empty());

    // A spin: PLAY writes the game as it stands with the spin's draws, inside
    // its handler, and nothing is written while the spin runs.
    KeptGame expected = *LoadGame(path).game;
    rig.Play();
    ASSERT_TRUE(rig.State().Spinning);
    // The draws are the one difference between the save before PLAY and the save at PLAY: the
    // stakes stay where they are and nothing is won or lost yet.
    expected.spin = SpinDraws{29, 25};
    // Read without Settle() on purpose: a queued save would not be on the disk yet and the
    // comparison would fail.
    EXPECT_EQ(*LoadGame(path).game, expected);
    const QByteArray atPlay = Bytes(path);
    for (int tick = 0; tick < 10; ++tick) rig.window.Input().Tick();
    rig.Name(2).setFocus();
    QTest::keyClicks(&rig.Name(2), QStringLiteral("!"));  // a name typed during the spin
    rig.ClickSpot(Qt::LeftButton, 1, 8);                  // refused during a spin
    // Longer than the pause after which a typed name is saved, so a write caused by the "!" would
    // have happened by now. The spin must still be running afterwards, or the comparison of bytes
    // would prove nothing.
    QTest::qWait(GameKeeper::kTypingPauseMs + 200);
    ASSERT_TRUE(rig.State().Spinning);
    EXPECT_EQ(Bytes(path), atPlay) << "the spin in flight is not written again";
    expected.players[1].name = "Player 2!";
    // The window already knows the new name while the file does not; the refused click on spot 8
    // has left no stake in either.
    EXPECT_EQ(rig.window.KeptNow(), expected);
    rig.TickToTheEnd();
    Settle();
    kept = *LoadGame(path).game;
    // The settled game with its session: the one spin, and the balances after it.
    KeptGame settled = rig.window.Session().Kept("Player 1", "Player 2!");
    ASSERT_EQ(settled.session.spins, 1);
    ASSERT_EQ(settled.session.lastSpins.size(), 1u);
    EXPECT_EQ(settled.session.lastSpins[0].balance1, rig.State().Balance1);
    // The strip's first result and its count come along with the settled game.
    const std::int64_t result = rig.State().ResultNumber;
    // The session's own Kept() leaves the strip out, so the expected game gets its numbers and
    // counts here.
    settled.lastNumbers = {result};
    const Rgb colour = rig.State().ResultColor;
    // The counts stand in the order red, black, zero. One spin sets one of them: a red result
    // gives {1, 0, 0}, a zero {0, 0, 1}.
    settled.resultCounts = {colour == kRed ? 1 : 0, colour == kBlack ? 1 : 0, result == 0 ? 1 : 0};
    EXPECT_EQ(kept, settled);
    EXPECT_TRUE(kept.resultShown);
    EXPECT_EQ(kept.players[0].win, rig.State().Win1);
}

// The game a spin kept at PLAY settles to, finished on a table of its own.
KeptGame SettledFrom(const KeptGame& atPlay) {
    // Works without a window: the session is set up, takes over the kept game and then settles the
    // spin from its stored draws. The result is therefore independent of how many ticks a window
    // ran before its spin was cut short.
    testing::FakePorts ports;
    TableSession session(ports.Ports());
    session.SetUp();
    session.Resume(atPlay);
    EXPECT_TRUE(atPlay.spin);
    // The check above does not stop the function, so an absent spin must be kept from being
    // dereferenced here.
    if (atPlay.spin) {
        EXPECT_TRUE(session.SettleKeptSpin(*atPlay.spin));
    }
    return session.Kept(atPlay.players[0].name, atPlay.players[1].name);
}

// What the strip keeps does not come into the comparison.
KeptGame WithoutStrip(KeptGame game) {
    // Works on its own copy. It is needed because the bare session in SettledFrom() has no strip,
    // while a window's kept game does.
    game.lastNumbers.clear();
    game.resultCounts.clear();
    return game;
}

// A 500 put down and a name typed the moment before PLAY: both are on the
// disk before the first tick, whatever ends the game then.
void BetAndNameThenPlay(KeptWindow& rig) {
    // Chip 9 is the 500. Settle() is not called anywhere in here, so the bet and the name are
    // still waiting to be saved when PLAY is pressed, and PLAY itself has to write them.
    rig.PickChip(9);
    rig.ClickSpot(Qt::LeftButton, 1, RedSpot);
    rig.Name(2).setFocus();
    // With the old name selected, the typing replaces it; otherwise "Ida" would be added to
    // "Player 2".
    rig.Name(2).selectAll();
    QTest::keyClicks(&rig.Name(2), QStringLiteral("Ida"));
    rig.Play();
    ASSERT_TRUE(rig.State().Spinning);
}

TEST(KeptWindow, ClosingDuringASpinFinishesItAsASecondPlayAndKeepsTheSettledGame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/game.json"));
    KeptWindow rig(path);
    // Forced before PLAY, which is when the spin is drawn. A long spin makes sure that the 15
    // ticks below end well inside it.
    rig.random.Force(10, 79);  // the longest spin
    BetAndNameThenPlay(rig);
    // Read now, because closing overwrites the file and this game is what SettledFrom() starts
    // from.
    const LoadedGame atPlay = LoadGame(path);
    ASSERT_TRUE(atPlay.game);
    EXPECT_EQ(atPlay.game->players[0].stakes, (std::vector<KeptStake>{{RedSpot, 500}}));
    EXPECT_EQ(atPlay.game->players[1].name, "Ida");
    for (int tick = 0; tick < 15; ++tick) rig.window.Input().Tick();
    ASSERT_TRUE(rig.State().Spinning);

    rig.window.close();
    EXPECT_FALSE(rig.State().Spinning);
    const LoadedGame kept = LoadGame(path);
    ASSERT_TRUE(kept.game);
    EXPECT_FALSE(kept.game->spin);
    EXPECT_EQ(kept.game->session.spins, 1) << "the spin was settled, once";
    EXPECT_EQ(kept.game->players[1].name, "Ida");
    // The same draws settled in two ways, by closing the window mid-spin and on a bare session,
    // must give the same game, session figures included.
    EXPECT_EQ(WithoutStrip(*kept.game), WithoutStrip(SettledFrom(*atPlay.game)));
    EXPECT_EQ(*kept.game, rig.window.KeptNow()) << "what the screen shows is what is kept";
    EXPECT_EQ(kept.game->lastNumbers, (std::vector<std::int64_t>{rig.State().ResultNumber}));
}

// A game that ended during a spin without closing (a crash, SIGKILL) left the
// game at PLAY with the spin's draws: the next start settles that spin to the
// result it was drawn to have, shows it, says so and keeps it; the start after
// that finds it settled.
TEST(KeptWindow, ASpinCutShortIsSettledAtTheNextStartOnceAndSaid) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/game.json"));
    const QString crashed = dir.filePath(QStringLiteral("crashed/game.json"));
    {
        // The window lives in a scope of its own, and its save is copied while the spin runs. The
        // copy lies in another folder, so nothing this window still writes on its way out can
        // reach it.
        KeptWindow rig(path);
        BetAndNameThenPlay(rig);
        for (int tick = 0; tick < 5; ++tick) rig.window.Input().Tick();
        // The save as a crash here leaves it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(crashed).absolutePath()));
        // QFile::copy() makes no folders and does not overwrite, hence the new folder made just
        // before.
        ASSERT_TRUE(QFile::copy(path, crashed));
    }
    const KeptGame atPlay = *LoadGame(crashed).game;
    ASSERT_TRUE(atPlay.spin);
    const KeptGame settled = SettledFrom(atPlay);
    KeptWindow next(crashed);
    EXPECT_FALSE(next.State().Spinning);
    // The strip is left out here because the expected game comes from a bare session; it is
    // checked separately below.
    EXPECT_EQ(WithoutStrip(next.window.KeptNow()), WithoutStrip(settled));
    const QString result = QString::number(next.State().ResultNumber);
    EXPECT_TRUE(next.window.windowTitle().contains(QLatin1String("the last spin was finished: ") + result))
        << next.window.windowTitle().toStdString();
    EXPECT_TRUE(next.window.Problems().Lines().join(' ').contains(QLatin1String("finished")));
    // Kept at once, before anything else could end this start.
    const KeptGame kept = *LoadGame(crashed).game;
    EXPECT_FALSE(kept.spin);
    EXPECT_EQ(WithoutStrip(kept), WithoutStrip(settled));
    EXPECT_EQ(kept.lastNumbers, (std::vector<std::int64_t>{next.State().ResultNumber}));
    EXPECT_EQ(next.ReadOut(names::kResultNumber).Value(), next.State().ResultNumber);

    next.window.close();
    KeptWindow after(crashed);
    // Compared whole, strip included, since both games come from a window. Had the spin been
    // settled a second time, the session would count 2 spins.
    EXPECT_EQ(after.window.KeptNow(), kept) << "settled once";
    EXPECT_EQ(after.window.KeptNow().session.spins, 1);
    EXPECT_FALSE(after.window.windowTitle().contains(QLatin1String("finished")));
}

// One way for a save to be unusable: a label for the trace and the full contents of the file.
struct BadKind {
    const char* name;
    QByteArray bytes;
};

TEST(KeptWindow, ABadSaveStartsFreshKeepsTheFileAndSaysSoInOneLine) {
    const QByteArray good = EncodeGame(AGame());
    // Each kind but the garbage changes one thing in a valid save. The garbage gives its length
    // because it contains zero bytes, where the text would otherwise end. A total of 511 no longer
    // matches stakes of 500 and 10, and 9007199254740993 is 2^53 + 1, the first whole number a
    // double cannot hold exactly.
    const BadKind kinds[] = {
        {"cut off", good.left(good.size() - 20)},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"wrong version", QByteArray(good).replace("\"version\": " + QByteArray::number(kGameFileVersion), "\"version\": 9")},
        {"broken invariant", QByteArray(good).replace("\"totalStake\": 510", "\"totalStake\": 511")},
        {"out of range", QByteArray(good).replace("\"balance\": 2000", "\"balance\": 9007199254740993")},
    };
    for (const BadKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A replace() that finds nothing returns the text unchanged, so this catches a change in
        // how the game is written, which would otherwise leave a good save under a bad label.
        ASSERT_NE(kind.bytes, good);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kind.bytes);
        file.close();

        KeptWindow rig(path);

        EXPECT_EQ(rig.State().Balance1, 1000);
        EXPECT_EQ(rig.State().TotalStake2, 0);
        EXPECT_EQ(rig.ReadOut(names::kPlayer2.balanceReadout).Value(), 1000);
        EXPECT_EQ(rig.Name(1).text(), QStringLiteral("Player 1"));
        const QString title = rig.window.windowTitle();
        EXPECT_TRUE(title.startsWith(QStringLiteral("Tandora - The saved game could not be used"))) << title.toStdString();
        EXPECT_FALSE(title.contains(QLatin1Char('\n')));
        EXPECT_TRUE(rig.messages.isEmpty()) << "no box";
        // The end of the name is not fixed, so it is looked up by pattern. Exactly one file must
        // be there, with the same bytes as the bad save.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("game.json.bad-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(Bytes(dir.filePath(aside.front())), kind.bytes);
        EXPECT_TRUE(title.contains(aside.front()));

        // The first change writes the new game under the usual name, which must not disturb the
        // file put aside.
        rig.ClickSpot(Qt::LeftButton, 1, 8);
        Settle();
        EXPECT_TRUE(LoadGame(path).game) << "the new game is kept";
        EXPECT_EQ(Bytes(dir.filePath(aside.front())), kind.bytes) << "the bad one still";
    }
}

TEST(KeptWindow, WithoutItsPicturesTheTableTakesNoBetsAndTheSaveIsLeftAlone) {
    QTemporaryDir dir, emptyFolder;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    ASSERT_EQ(SaveGame(path, AGame()), QString());
    const QByteArray saved = Bytes(path);
    // Gives the window an empty folder to look for its pictures in, so that the scene cannot be
    // built; the valid save lies in another folder.
    SetPlatform nowhere((emptyFolder.path() + QLatin1Char('/')).toStdString());
    KeptWindow rig(path, &nowhere);
    ASSERT_FALSE(rig.window.View().SceneBuilt());
    ASSERT_FALSE(rig.messages.isEmpty()) << "the error box said why";
    const GameState before = rig.State();

    // Tries the ways in which a player could change the game: a bet, a click at a plain point,
    // PLAY, a typed name and the key for a new game. The wait then outlasts the typing pause, so a
    // late save would show in the bytes.
    rig.ClickSpot(Qt::LeftButton, 1, 59);
    rig.Click(Qt::LeftButton, 300, 310);
    rig.Play();
    rig.Name(1).setFocus();
    QTest::keyClicks(&rig.Name(1), QStringLiteral("x"));
    QTest::keyClick(&rig.window, Qt::Key_N, Qt::ControlModifier);
    QTest::qWait(GameKeeper::kTypingPauseMs + 200);

    EXPECT_EQ(rig.State(), before);
    EXPECT_EQ(rig.ReadOut(names::kPlayer1.balanceReadout).Value(), 1000);
    EXPECT_EQ(Bytes(path), saved);
}

// Answers the next question box with the given button once it is open.
void AnswerNextQuestion(QMessageBox::StandardButton answer, QString* text) {
    // Has to be called before the question is asked: the box holds its caller in an event loop of
    // its own, and the timer fires inside that loop. The string behind text must live until then.
    QTimer::singleShot(0, [answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "a question was asked";
        *text = box->text();
        // As plain text, anything in the question that looks like a tag is shown as it was typed.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(answer)->click();
    });
}

TEST(KeptWindow, NewGameAsksFirstAndOnlyAYesStartsOverKeepingTheNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    ASSERT_EQ(SaveGame(path, AGame()), QString());
    // Both ways of asking go through the same steps, each with a fresh window on the same kept
    // game.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Ctrl+N" : "the button");
        KeptWindow rig(path);
        QString asked;
        const auto ask = [&](QMessageBox::StandardButton answer) {
            // Keys reach the active window; without a window manager the
            // window does not take the focus back from a closed box by itself.
            if (byKey) {
                rig.window.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&rig.window));
            }
            AnswerNextQuestion(answer, &asked);
            if (byKey)
                QTest::keyClick(&rig.window, Qt::Key_N, Qt::ControlModifier);
            else
                rig.window.findChild<QAbstractButton*>(QLatin1String(names::kNewGameButton))->click();
        };
        const QByteArray saved = Bytes(path);
        // No comes first, while there is still a game to lose: the balance of -40 and the bytes of
        // the file must stay as they were.
        ask(QMessageBox::No);
        Settle();
        EXPECT_TRUE(asked.contains(QLatin1String("new game"))) << asked.toStdString();
        EXPECT_EQ(rig.State().Balance1, -40) << "a no changes nothing";
        EXPECT_EQ(Bytes(path), saved);

        // Cleared so that the check after the yes cannot pass on the text of the first question.
        asked.clear();
        ask(QMessageBox::Yes);
        Settle();
        EXPECT_FALSE(asked.isEmpty());
        EXPECT_EQ(rig.State().Balance1, 1000);
        EXPECT_EQ(rig.State().Balance2, 1000);
        EXPECT_EQ(rig.State().TotalStake1, 0);
        EXPECT_EQ(rig.State().SelectedChip, 1);
        EXPECT_EQ(rig.window.Screen().HeldChip().Chip(), 1);
        EXPECT_EQ(rig.ReadOut(names::kPlayer1.balanceReadout).Value(), 1000);
        EXPECT_EQ(rig.ReadOut(names::kPlayer1.balanceReadout).HighColour(), QColor(Qt::white));
        EXPECT_EQ(rig.ReadOut(names::kPlayer1.winReadout).Value(), 0);
        EXPECT_EQ(rig.ReadOut(names::kResultNumber).Value(), 0);
        // Layer 18 carried player 1's 500, so its chip must be gone from the table as well as from
        // the totals.
        EXPECT_FALSE(rig.window.View().Layer(18)->shown);
        EXPECT_EQ(rig.Name(1).text(), QStringLiteral("Zoë <b>"));
        const std::optional<KeptGame> kept = LoadGame(path).game;
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->players[0].balance, 1000);
        EXPECT_EQ(kept->players[0].name, "Zoë <b>");
        // Puts the old game back for the second pass, which would otherwise start from the fresh
        // one just saved.
        ASSERT_EQ(SaveGame(path, AGame()), QString());
    }
}

TEST(KeptWindow, TheLastNumbersComeBackAndANewGameClearsThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    std::vector<PastResult> shown;
    long counts[3] = {};
    {
        KeptWindow rig(path);
        for (int spin = 0; spin < 3; ++spin) {
            rig.Play();
            rig.TickToTheEnd();
        }
        // The save after the last spin is queued, so it must run before the window goes out of
        // scope.
        Settle();
        shown = testing::StripOf(rig.window).Shown();
        ASSERT_EQ(shown.size(), 3u);
        counts[0] = testing::StripOf(rig.window).Reds();
        counts[1] = testing::StripOf(rig.window).Blacks();
        counts[2] = testing::StripOf(rig.window).Zeros();
        ASSERT_EQ(counts[0] + counts[1] + counts[2], 3);
    }
    KeptWindow rig(path);
    EXPECT_EQ(testing::StripOf(rig.window).Shown(), shown);
    // The strip puts the newest result first, so its front is the number the marker has to frame
    // after a restart.
    EXPECT_EQ(SpinMomentProbe::MarkerOf(rig.window.Moment()).Number(), std::optional<std::int32_t>(shown.front().number));
    EXPECT_TRUE(SpinMomentProbe::BannerOf(rig.window.Moment()).Shown());
    EXPECT_EQ(testing::StripOf(rig.window).Reds(), counts[0]);
    EXPECT_EQ(testing::StripOf(rig.window).Blacks(), counts[1]);
    EXPECT_EQ(testing::StripOf(rig.window).Zeros(), counts[2]);

    QString asked;
    AnswerNextQuestion(QMessageBox::Yes, &asked);
    rig.window.findChild<QAbstractButton*>(QLatin1String(names::kNewGameButton))->click();
    Settle();
    EXPECT_TRUE(testing::StripOf(rig.window).Shown().empty());
    EXPECT_EQ(testing::StripOf(rig.window).Reds() + testing::StripOf(rig.window).Blacks() + testing::StripOf(rig.window).Zeros(), 0);
    const std::optional<KeptGame> kept = LoadGame(path).game;
    ASSERT_TRUE(kept);
    // A cleared strip is kept as empty lists, not as three counts of zero, though the strip itself
    // reads 0 for each colour.
    EXPECT_TRUE(kept->lastNumbers.empty());
    EXPECT_TRUE(kept->resultCounts.empty());
}

// A folder nobody may write in; root needs the immutable flag for that.
bool MakeReadOnly(const QString& folder) {
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    // Tests by trying to create a file, as the mode bits alone do not stop root. A failed open
    // means that the folder is already closed to this user.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    // The probe must go before the flag is set, since nothing can be removed from an immutable
    // folder.
    probe.remove();
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    QFile again(folder + QStringLiteral("/probe"));
    if (!again.open(QIODevice::WriteOnly)) return true;
    again.remove();
    // Still writable, for example where chattr is absent or the file system has no such flag; the
    // caller then skips its test.
    return false;
}

// Undoes MakeReadOnly() in reverse: the flag comes off first, because the mode of an immutable
// folder cannot be changed. It also runs where the flag was never set, and twice in the test
// below.
void MakeWritable(const QString& folder) {
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// The line over the table is where a player in fullscreen sees it: in every
// window state it is shown, on top of the table, until its close button.
TEST(KeptWindow, AProblemWithTheSaveIsShownOverTheTableInEveryWindowStateUntilClosed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    {
        // The inner scope closes the file, so its contents are written out before the window reads
        // it.
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("{ not a game");
    }
    KeptWindow rig(path);
    ProblemLine& line = rig.window.Problems();
    ASSERT_EQ(line.Lines().size(), 1);
    EXPECT_TRUE(line.Lines().front().contains(QLatin1String("kept as game.json.bad-"))) << line.Lines().front().toStdString();
    // True when the line is visible, its middle lies within the table, and the widget found at
    // that point is the line or a part of it. The last condition fails if something else covers
    // the line, which isVisible() would not tell.
    const auto onTop = [&] {
        if (!line.isVisible()) return false;
        const QRect table(rig.window.View().mapTo(&rig.window, QPoint(0, 0)), rig.window.View().size());
        const QPoint middle = line.geometry().center();
        QWidget* there = rig.window.childAt(middle);
        return table.contains(middle) && (there == &line || line.isAncestorOf(there));
    };
    // The normal state stands at both ends, so coming back from the other states is tested too.
    const Qt::WindowStates states[] = {Qt::WindowNoState, Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowNoState};
    for (Qt::WindowStates state : states) {
        rig.window.setWindowState(state);
        // A change of state and the new layout arrive as events, so they need a moment before the
        // line's place can be checked.
        QTest::qWait(50);
        EXPECT_TRUE(onTop()) << "window state " << int(state);
    }
    rig.window.setWindowState(Qt::WindowFullScreen);
    QTest::qWait(50);
    auto* close = line.findChild<QAbstractButton*>(QStringLiteral("problemClose"));
    ASSERT_NE(close, nullptr);
    close->click();
    // Goes through the states once more, since each change lays the window out again and could
    // bring a closed line back.
    for (Qt::WindowStates state : states) {
        rig.window.setWindowState(state);
        QTest::qWait(50);
        EXPECT_FALSE(line.isVisible()) << "closed, it stays away";
    }
    EXPECT_TRUE(rig.messages.isEmpty()) << "no box";
}

TEST(KeptWindow, AReadOnlyDataFolderLetsThePlayGoOnAndSaysSoOnce) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!MakeReadOnly(folder)) GTEST_SKIP() << "no way to make a read-only folder here";
    // Makes the folder writable however the test ends, a failed ASSERT included. Declared after
    // dir, it is destroyed first, so the temporary folder can still be removed.
    struct Restore {
        QString folder;
        ~Restore() { MakeWritable(folder); }
    } restore{folder};
    const QString path = folder + QStringLiteral("/game.json");
    KeptWindow rig(path);
    QStringList titles;
    // Connected once the window is open, so the titles collected are those set by the changes
    // below.
    QObject::connect(&rig.window, &QWidget::windowTitleChanged, [&](const QString& title) { titles << title; });

    // Three changes make three attempts to save, each run by its own Settle(), yet the title may
    // change just once.
    rig.ClickSpot(Qt::LeftButton, 1, 59);
    Settle();
    rig.ClickSpot(Qt::LeftButton, 2, 59);
    Settle();
    rig.PickChip(3);
    Settle();

    // Play went on in memory: the first click put down the starting chip, worth 1, and the later
    // chip pick counts as well.
    EXPECT_EQ(rig.State().Stake(1, 59), 1);
    EXPECT_EQ(rig.State().SelectedChip, 3);
    ASSERT_EQ(titles.size(), 1) << "said once";
    EXPECT_TRUE(titles.front().contains(QLatin1String("cannot be saved")));
    ASSERT_EQ(rig.window.Problems().Lines().size(), 1) << "over the table too";
    EXPECT_TRUE(rig.window.Problems().Lines().front().contains(QLatin1String("cannot be saved")));
    EXPECT_TRUE(rig.window.Problems().isVisible());
    EXPECT_TRUE(rig.messages.isEmpty()) << "no box";
    EXPECT_FALSE(QFile::exists(path));

    MakeWritable(folder);
    // Making the folder writable saves nothing by itself; this bet queues the next attempt, and
    // its success takes both notices away.
    rig.ClickSpot(Qt::LeftButton, 1, 8);
    Settle();
    EXPECT_TRUE(LoadGame(path).game) << "tried again at the next change";
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral("Tandora"));
    EXPECT_FALSE(rig.window.Problems().isVisible()) << "gone once the game is saved again";
}

}  // namespace
}  // namespace tandora
