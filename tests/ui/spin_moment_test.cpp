// The spin as the table shows it, through the real window: the ball running
// between ticks, the winning number marked, the wins, the last numbers, the
// drop and the mute switch.
#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "model/bet_catalog.h"
#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/result_line.h"
#include "model/spot_coverage.h"
#include "model/wheel.h"
#include "segment_reader.h"
#include "ui/widgets/colour_panel.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "tests/support/spin_moment_probe.h"
#include "tests/support/test_window.h"
#include "ui/widgets/number_strip.h"
#include "ui/sound/sound_switch.h"
#include "ui/widgets/speaker_button.h"
#include "ui/spin/spin_moment.h"
#include "ui/overlays/win_marker.h"
#include "ui/table/table_view.h"
#include "ui/look/game_words.h"
#include "ui/look/language.h"
#include "ui/look/object_names.h"
#include "tests/support/window_probe.h"

namespace tandora {
namespace {

// Draws follow a script, round and round.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> script) : script_(std::move(script)) {}
    void Seed(std::uint32_t) override {}
    std::int32_t Draw(std::int32_t) override { return script_[std::size_t(draws_++) % script_.size()]; }

private:
    std::vector<std::int32_t> script_;
    int draws_ = 0;
};

class CountingSound : public Click {
public:
    void PlayClick() override { ++plays; }
    int plays = 0;
};

// Start interval 10 + 19 = 29 ms and divisor 25 + 0 = 25: the shortest spin
// (55 ticks); the other pairs vary where the ball stops.
const std::vector<std::int32_t> kShortestSpin = {19, 0};
const std::vector<std::int32_t> kVariedSpins = {19, 0, 18, 3, 15, 1, 19, 7, 12, 2, 17, 5, 19, 11};

constexpr QRgb kMarkGold = 0xFFFFD700u;

struct Rig {
    explicit Rig(std::vector<std::int32_t> script = kVariedSpins)
        : random(std::move(script)),
          window(MainWindow::Parts{&random, nullptr, &click, &drop, GameSettings::Read(settings.filePath(QStringLiteral("t.ini")))}) {
        window.SetMessageHook([](MessageKind, const QString&, const QString&) {});
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
    }
    GameState& State() { return SessionProbe::GameOf(window.Session()).State(); }
    TableView& View() { return window.View(); }
    SpinMoment& Moment() { return window.Moment(); }

    int ReadOut(const char* name) {
        auto* readOut = window.findChild<SevenSegment*>(QLatin1String(name));
        EXPECT_NE(readOut, nullptr) << name;
        return readOut ? test::ReadSegments(*readOut).text.trimmed().toInt() : -1;
    }
    QRgb ColourPanel() {
        const QImage panel = window.findChild<QWidget*>(QLatin1String(names::kResultColour))->grab().toImage();
        return panel.pixel(panel.rect().center()) | 0xFF000000u;
    }
    QImage Table() { return View().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // PLAY, then the window's tick handler straight away until the spin stops:
    // the real handlers without waiting for the timer.
    void SpinByHand() {
        window.Input().Play();
        for (int ticks = 0; State().Spinning && ticks < 1000; ++ticks) window.Input().Tick();
        ASSERT_FALSE(State().Spinning);
    }
    // PLAY, then the real timer until the spin stops.
    void SpinOnTheTimer() {
        window.Input().Play();
        QDeadlineTimer deadline(60000);
        while (State().Spinning && !deadline.hasExpired()) QTest::qWait(20);
        ASSERT_FALSE(State().Spinning);
    }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QWidget& view = View();
        const QPointF at(p), global = view.mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &release);
    }
    void SelectChip(int chip) { Press({270 + 40 * ((chip - 1) % 3) + 10, 300 + 40 * ((chip - 1) / 3) + 10}); }
    void PutChip(int player, int spot, Qt::MouseButton button = Qt::LeftButton) {
        // A release drops the chip where the chip in hand is centred.
        const PicturePoint p = AimPointOf(player, spot);
        Press({p.x, p.y}, button);
    }

    QTemporaryDir settings;
    ScriptedRandom random;
    CountingSound click, drop;
    TestWindow window;
};

// The middle of the left edge of a number's marker frame.
QPoint MarkPoint(int player, std::int32_t number) {
    const RectF box = NumberBox(player, number);
    return {int(box.left) + 1, int((box.top + box.bottom) / 2)};
}

TEST(ResultOnTheTable, TheMarkStandsOnTheNumberOfTheResultReadOutOnBothLayouts) {
    Rig rig;
    for (int spin = 0; spin < 7; ++spin) {
        rig.SpinByHand();
        const int shown = rig.ReadOut(names::kResultNumber);
        SCOPED_TRACE(::testing::Message() << "spin " << spin << " number " << shown);
        ASSERT_EQ(SpinMomentProbe::MarkerOf(rig.Moment()).Number(), std::optional<std::int32_t>(shown));

        const QImage table = rig.Table();
        const std::int32_t other = shown == 17 ? 20 : 17;
        for (int player : {1, 2}) {
            EXPECT_EQ(table.pixel(MarkPoint(player, shown)), kMarkGold) << "player " << player;
            EXPECT_NE(table.pixel(MarkPoint(player, other)), kMarkGold) << "player " << player;
        }
        // The result told large: the number on a disc of the panel's colour, and its line.
        EXPECT_TRUE(SpinMomentProbe::BannerOf(rig.Moment()).Shown());
        EXPECT_EQ(SpinMomentProbe::BannerOf(rig.Moment()).Number(), shown);
        EXPECT_EQ(table.pixel(322 - 26, 126), rig.ColourPanel());
        EXPECT_EQ(SpinMomentProbe::BannerOf(rig.Moment()).Line().toStdString(), ResultLine(rig.State()));
    }
}

TEST(ResultOnTheTable, TheZeroIsMarkedOnItsWideBox) {
    // From pocket 0 the ball stops on pocket 55 mod 37 = 18 after the shortest
    // spin; started one pocket further back than 18 before 0, it stops on 0.
    Rig rig(kShortestSpin);
    rig.State().BallPosition = (kPocketCount - 55 % kPocketCount) % kPocketCount;
    rig.SpinByHand();
    ASSERT_EQ(rig.ReadOut(names::kResultNumber), 0);
    ASSERT_EQ(SpinMomentProbe::MarkerOf(rig.Moment()).Number(), std::optional<std::int32_t>(0));
    const QImage table = rig.Table();
    for (int player : {1, 2}) {
        const RectF zero = NumberBox(player, 0);
        // Both ends of the wide box are framed.
        EXPECT_EQ(table.pixel(int(zero.left) + 1, 30), kMarkGold) << player;
        EXPECT_EQ(table.pixel(int(zero.right) - 2, 30), kMarkGold) << player;
    }
    EXPECT_EQ(SpinMomentProbe::BannerOf(rig.Moment()).Line(), QStringLiteral("0 GREEN"));
}

// The result told on the table follows a change of language at once, and
// back again; the number and its marks stay.
TEST(ResultOnTheTable, TheLineFollowsAChangeOfLanguage) {
    Rig rig(kShortestSpin);
    rig.SpinByHand();
    const ResultBanner& banner = SpinMomentProbe::BannerOf(rig.Moment());
    ASSERT_TRUE(banner.Shown());
    const QString english = banner.Line();
    const std::int32_t number = banner.Number();
    for (const char* code : {"fr", "de", "en"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(GameLanguage().Apply(QLatin1String(code)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_TRUE(banner.Shown());
        EXPECT_EQ(banner.Number(), number);
        EXPECT_EQ(banner.Line(), ResultLineWords(rig.State()));
        EXPECT_EQ(banner.Line() == english, QLatin1String(code) == QLatin1String("en")) << banner.Line().toStdString();
    }
}

TEST(ResultOnTheTable, TheMarkGoesAtTheNextChipChangeAndTheLineAtPlay) {
    struct Case {
        const char* what;
        int player;
        Qt::MouseButton button;
    };
    const Case cases[] = {{"chip put down by player 1", 1, Qt::LeftButton},
                          {"chip put down by player 2", 2, Qt::LeftButton},
                          {"chip taken off", 1, Qt::RightButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.PutChip(1, RedSpot);
        rig.SpinByHand();
        const int shown = rig.ReadOut(names::kResultNumber);
        ASSERT_EQ(SpinMomentProbe::MarkerOf(rig.Moment()).Number(), std::optional<std::int32_t>(shown));

        // A move over the table and a press on nothing change no chip.
        rig.Press({320, 580});
        EXPECT_TRUE(SpinMomentProbe::MarkerOf(rig.Moment()).Number().has_value());

        rig.PutChip(c.player, c.button == Qt::RightButton ? RedSpot : BlackSpot, c.button);
        EXPECT_FALSE(SpinMomentProbe::MarkerOf(rig.Moment()).Number().has_value());
        EXPECT_FALSE(SpinMomentProbe::WinsOf(rig.Moment()).Change(1).has_value());
        QImage table = rig.Table();
        for (int player : {1, 2}) EXPECT_NE(table.pixel(MarkPoint(player, shown)), kMarkGold);
        // The result line stays until PLAY.
        EXPECT_TRUE(SpinMomentProbe::BannerOf(rig.Moment()).Shown());
        rig.window.Input().Play();
        EXPECT_FALSE(SpinMomentProbe::BannerOf(rig.Moment()).Shown());
        table = rig.Table();
        EXPECT_NE(table.pixel(322 - 26, 126), rig.ColourPanel());
        rig.window.Timer().SetEnabled(false);
        rig.State().Spinning = false;
    }
}

TEST(ResultOnTheTable, PlayTakesTheMarkAndTheWinsAway) {
    Rig rig;
    rig.PutChip(1, RedSpot);
    rig.PutChip(1, BlackSpot);
    rig.SpinByHand();
    ASSERT_TRUE(SpinMomentProbe::MarkerOf(rig.Moment()).Number().has_value());
    rig.window.Input().Play();
    EXPECT_FALSE(SpinMomentProbe::MarkerOf(rig.Moment()).Number().has_value());
    EXPECT_FALSE(SpinMomentProbe::WinsOf(rig.Moment()).Change(1).has_value());
    EXPECT_FALSE(SpinMomentProbe::BannerOf(rig.Moment()).Shown());
    // The spin just started shows it all again when it stops.
    for (int ticks = 0; rig.State().Spinning && ticks < 1000; ++ticks) rig.window.Input().Tick();
    EXPECT_EQ(SpinMomentProbe::MarkerOf(rig.Moment()).Number(), std::optional<std::int32_t>(rig.ReadOut(names::kResultNumber)));
}

// Whether the table shows a pixel of the colour inside the rectangle.
bool ShowsColour(const QImage& table, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (table.pixel(x, y) == colour.rgb()) return true;
    return false;
}

TEST(Wins, EachPlayerWithChipsSeesTheChangeOfBalanceAndTheStakesThatStayWithTheWinningChipsRinged) {
    Rig rig;
    // Player 1 covers red, black and the zero, and wins every spin, by 10 or
    // (on the zero) by 330; player 2 only a few numbers straight up and two
    // dozens, and wins some.
    rig.SelectChip(4);  // 10
    for (int spot : {RedSpot, BlackSpot, ZeroSpot}) rig.PutChip(1, spot);
    rig.SelectChip(1);  // 1
    for (int n : {5, 26, 32, 0}) rig.PutChip(2, StraightSpot[std::size_t(n)]);
    rig.PutChip(2, DozenSpots[0]);
    rig.PutChip(2, DozenSpots[2]);

    int player2Wins = 0, player2Losses = 0;
    for (int spin = 0; spin < 7; ++spin) {
        const int before[3] = {0, rig.ReadOut(names::kPlayer1.balanceReadout), rig.ReadOut(names::kPlayer2.balanceReadout)};
        rig.SpinByHand();
        SCOPED_TRACE(::testing::Message() << "spin " << spin << " number " << rig.ReadOut(names::kResultNumber));
        const QImage table = rig.Table();
        for (int player : {1, 2}) {
            const int win = rig.ReadOut(player == 1 ? names::kPlayer1.winReadout : names::kPlayer2.winReadout);
            const int change = rig.ReadOut(player == 1 ? names::kPlayer1.balanceReadout : names::kPlayer2.balanceReadout) - before[player];
            const int stakes = rig.ReadOut(player == 1 ? names::kPlayer1.stakeReadout : names::kPlayer2.stakeReadout);
            const WinMarker& wins = SpinMomentProbe::WinsOf(rig.Moment());
            ASSERT_EQ(wins.Change(player), std::optional<std::int32_t>(change)) << "player " << player;
            EXPECT_EQ(change, win - stakes) << "the chips stay on and are charged again";
            const QString sign = change < 0 ? QStringLiteral("-") : QStringLiteral("+");
            EXPECT_EQ(wins.Lines(player), (QStringList{sign + QString::number(std::abs(change)),
                                                       QStringLiteral("stakes stay: %1").arg(stakes)}));
            // Green for a gain, red for a loss, grey for none; the WIN read-out keeps the return.
            const QColor colour = wins.ChangeColour(player);
            if (change > 0) {
                EXPECT_GT(colour.green(), colour.red());
            } else if (change < 0) {
                EXPECT_GT(colour.red(), colour.green());
            } else {
                EXPECT_EQ(colour.red(), colour.green());
            }
            EXPECT_TRUE(ShowsColour(table, WinMarker::LabelRect(player), colour)) << "player " << player;
            if (player == 2) (change > 0 ? player2Wins : player2Losses)++;
            // Every ringed chip lies on the table and pays for this number.
            for (int spot : wins.Spots(player)) {
                EXPECT_GT(rig.State().Stake(player, spot), 0) << spot;
                const RectF r = SpotRect(player, spot);
                EXPECT_EQ(table.pixel(int(r.left) + 10, int(r.top) - 1), kMarkGold) << "ring above spot " << spot;
            }
            EXPECT_EQ(win > 0, !wins.Spots(player).empty());
        }
        // Player 1's one even-money or zero chip that won is the one ringed.
        const int number = rig.ReadOut(names::kResultNumber);
        const int expected = number == 0 ? ZeroSpot : rig.ColourPanel() == 0xFFFF0000u ? RedSpot : BlackSpot;
        EXPECT_EQ(SpinMomentProbe::WinsOf(rig.Moment()).Spots(1), std::vector<int>{expected});
    }
    EXPECT_GT(player2Wins, 0) << "the script should let player 2 win at least once";
    EXPECT_GT(player2Losses, 0) << "the script should let player 2 lose at least once";
}

TEST(Wins, APlayerWithoutChipsIsShownNothingAndAnEvenSpinShowsAGreyNought) {
    Rig rig;
    rig.PutChip(1, RedSpot);
    rig.PutChip(1, BlackSpot);
    rig.PutChip(1, ZeroSpot);
    rig.SpinByHand();
    // Red or black pays 2 for 3 staked (-1); the zero pays 36 (+33).
    const std::int32_t change = rig.ReadOut(names::kResultNumber) == 0 ? 33 : -1;
    EXPECT_EQ(SpinMomentProbe::WinsOf(rig.Moment()).Change(1), std::optional<std::int32_t>(change));
    EXPECT_FALSE(SpinMomentProbe::WinsOf(rig.Moment()).Change(2).has_value());
    EXPECT_TRUE(SpinMomentProbe::WinsOf(rig.Moment()).Lines(2).isEmpty());

    // Two chips of 1 on red and black alone: 2 back for 2 staked, "+0" unless the zero came.
    rig.PutChip(1, ZeroSpot, Qt::RightButton);
    rig.SpinByHand();
    if (rig.ReadOut(names::kResultNumber) != 0) {
        EXPECT_EQ(SpinMomentProbe::WinsOf(rig.Moment()).Change(1), std::optional<std::int32_t>(0));
        EXPECT_EQ(SpinMomentProbe::WinsOf(rig.Moment()).Lines(1), (QStringList{"+0", "stakes stay: 2"}));
        const QColor grey = SpinMomentProbe::WinsOf(rig.Moment()).ChangeColour(1);
        EXPECT_EQ(grey.red(), grey.green());
        EXPECT_EQ(grey.green(), grey.blue());
    }
}

TEST(NumberStrip, ListsTheLatestResultsNewestFirstInTheirColoursWithTheCounts) {
    Rig rig;
    struct Seen {
        int number;
        QRgb colour;
    };
    std::vector<Seen> seen;
    NumberStrip& strip = testing::StripOf(rig.window);
    for (int spin = 0; spin < 15; ++spin) {
        rig.SpinByHand();
        seen.push_back({rig.ReadOut(names::kResultNumber), rig.ColourPanel()});
        if (spin != 0 && spin != 11 && spin != 12 && spin != 14) continue;

        SCOPED_TRACE(::testing::Message() << "after " << seen.size() << " spins");
        const QImage image = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::size_t expected = std::min<std::size_t>(seen.size(), 12);
        ASSERT_EQ(strip.Shown().size(), expected);
        for (std::size_t i = 0; i < expected; ++i) {
            const Seen& want = seen[seen.size() - 1 - i];
            EXPECT_EQ(strip.Shown()[i].number, want.number) << i;
            const QRect cell = strip.CellRect(int(i));
            EXPECT_EQ(image.pixel(cell.left() + 4, cell.bottom() - 3), want.colour) << "cell " << i;
        }
        long reds = 0, blacks = 0, zeros = 0;
        for (const Seen& s : seen) (s.colour == 0xFFFF0000u ? reds : s.colour == 0xFF000000u ? blacks : zeros)++;
        EXPECT_EQ(strip.Reds(), reds);
        EXPECT_EQ(strip.Blacks(), blacks);
        EXPECT_EQ(strip.Zeros(), zeros);
        EXPECT_EQ(image.pixel(strip.CountRect(0).topLeft() + QPoint(2, 2)), 0xFFFF0000u);
        // The counts stand under a caption of their own, clear of the last row of numbers.
        EXPECT_GE(strip.CountRect(0).top() - strip.CellRect(11).bottom(), 10);
    }
    // The strip lies in the free space of the right panel, under BALANCE and
    // above the credit line.
    const QRect at(strip.mapTo(&rig.window, QPoint(0, 0)), strip.size());
    EXPECT_TRUE(QRect(722, 450, 80, 119).contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x"
                                                      << at.height();
}

// Where on the ring the ball is drawn, in pocket steps clockwise from the top.
double RingPosition(const QRect& r) {
    const double x = r.x() + 8 - 322.0, y = r.y() + 8 - 126.0;
    double angle = std::atan2(x, -y);
    if (angle < 0) angle += 2 * std::numbers::pi;
    return angle / (2 * std::numbers::pi) * kPocketCount;
}

TEST(BallGlide, AtEachTickTheBallIsOnThatTicksPocketAndBetweenTicksOnItsWayToTheNext) {
    Rig rig(kShortestSpin);
    TableView& view = rig.View();
    const QImage ball = view.Sprite(0);
    const QRgb ballMiddle = ball.pixel(ball.width() / 2, ball.height() / 2);
    ASSERT_EQ(qAlpha(ballMiddle), 255) << "the test reads the ball by its opaque middle";

    int ticks = 0, misplacedTicks = 0, samples = 0, gliding = 0, offTheWay = 0;
    QMetaObject::Connection onTick = QObject::connect(&rig.window.Timer(), &QtSpinTimer::Ticked, [&] {
        ++ticks;
        const int pocket = int(std::lround(rig.State().BallPosition));
        const auto layer = view.Layer(BallLayer);
        const bool placed = layer && layer->rect == BallRect(pocket) && layer->drawn == layer->pixels &&
                            view.Frame().pixel(layer->drawn.topLeft() + QPoint(8, 8)) == ballMiddle;
        if (!placed) ++misplacedTicks;
    });
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!rig.State().Spinning) return;
        ++samples;
        const auto layer = view.Layer(BallLayer);
        if (!layer || layer->drawn == layer->pixels) return;
        ++gliding;
        // Between the pocket of the last tick and the next one, on the ring.
        const double from = std::lround(rig.State().BallPosition);
        double at = RingPosition(layer->drawn);
        if (at < from - 0.5) at += kPocketCount;
        const bool onTheWay = at >= from - 0.1 && at <= from + 1.1 &&
                              view.Frame().pixel(layer->drawn.topLeft() + QPoint(8, 8)) == ballMiddle;
        if (!onTheWay) ++offTheWay;
    });
    sampler.start(3);
    rig.SpinOnTheTimer();
    sampler.stop();
    QObject::disconnect(onTick);

    EXPECT_EQ(ticks, 55);
    EXPECT_EQ(misplacedTicks, 0);
    EXPECT_GT(samples, 100);
    EXPECT_GT(gliding, samples / 4) << "the ball should be seen between pockets";
    EXPECT_EQ(offTheWay, 0);

    // Stopped, it stays on the pocket of the stop tick.
    QTest::qWait(100);
    const auto layer = view.Layer(BallLayer);
    ASSERT_TRUE(layer.has_value());
    EXPECT_EQ(layer->rect, BallRect(int(std::lround(rig.State().BallPosition))));
    EXPECT_EQ(layer->drawn, layer->pixels);
    EXPECT_FALSE(rig.Moment().glide().Running());
}

TEST(BallGlide, SwitchedOffTheBallOnlyJumpsWithTheTicks) {
    Rig rig(kShortestSpin);
    rig.Moment().glide().SetEnabled(false);
    int gliding = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const auto layer = rig.View().Layer(BallLayer);
        if (layer && layer->drawn != layer->pixels) ++gliding;
    });
    sampler.start(5);
    rig.SpinOnTheTimer();
    EXPECT_EQ(gliding, 0);
    EXPECT_EQ(rig.Moment().glide().Frames(), 0);
}

TEST(Sounds, TheDropOnceAtTheStopAndBothSilentWhenMuted) {
    struct Case {
        bool muted;
        int drops;
        bool clicks;
    };
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.muted ? "muted" : "sounding");
        Rig rig;
        if (c.muted) testing::SpeakerOf(rig.window).click();
        ASSERT_EQ(rig.window.Sounds().Muted(), c.muted);
        int dropsBeforeStop = -1;
        rig.window.Input().Play();
        while (rig.State().Spinning) {
            dropsBeforeStop = rig.drop.plays;
            rig.window.Input().Tick();
        }
        EXPECT_EQ(dropsBeforeStop, 0) << "no drop before the stop tick";
        EXPECT_EQ(rig.drop.plays, c.drops);
        EXPECT_EQ(rig.click.plays > 0, c.clicks);
    }
}

TEST(Sounds, MAndTheSpeakerSwitchAndTheSwitchIsKept) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.ini"));
    ScriptedRandom random(kShortestSpin);
    CountingSound click, drop;
    {
        TestWindow window(MainWindow::Parts{&random, nullptr, &click, &drop, GameSettings::Read(file)});
        EXPECT_FALSE(window.Sounds().Muted());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_M);
        EXPECT_TRUE(window.Sounds().Muted());
        EXPECT_TRUE(testing::SpeakerOf(window).isChecked());
        // Typed into a name box, M is a letter.
        auto* name = window.findChild<QWidget*>(QLatin1String(names::kPlayer1.nameEdit));
        name->setFocus();
        QTest::keyClick(name, Qt::Key_M);
        EXPECT_TRUE(window.Sounds().Muted());
        testing::SpeakerOf(window).click();
        EXPECT_FALSE(window.Sounds().Muted());
        testing::SpeakerOf(window).click();
        EXPECT_TRUE(window.Sounds().Muted());
    }
    TestWindow again(MainWindow::Parts{&random, nullptr, &click, &drop, GameSettings::Read(file)});
    EXPECT_TRUE(again.Sounds().Muted());
    EXPECT_TRUE(testing::SpeakerOf(again).isChecked());
    // The speaker sits in the left panel's free space and takes no Tab focus.
    const QRect at(testing::SpeakerOf(again).mapTo(&again, QPoint(0, 0)), testing::SpeakerOf(again).size());
    EXPECT_EQ(at, QRect(4, 540, 24, 22));
    EXPECT_EQ(testing::SpeakerOf(again).focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace tandora
