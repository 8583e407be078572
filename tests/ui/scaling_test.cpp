// The window at any size and on any screen: the board scales uniformly, the
// pointer lands where the player sees it, the finer picture sets are shown
// at their own resolution, and the window fits its screen and keeps its shape.
// The suite runs once for each screen its CTest entries give it (the device
// pixel ratio and the screen size come from there).
#include <QAbstractItemView>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/exe_folder.h"
#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/table_geometry.h"
#include "model/spot_coverage.h"
#include "pix_files.h"
#include "tests/support/fake_ports.h"
#include "tests/support/shown_set_probe.h"
#include "tests/support/table_probe.h"
#include "tests/support/test_window.h"
#include "tests/support/window_rig.h"
#include "tests/ui/segment_reader.h"
#include "ui/app/display_check.h"
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/help_page.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "ui/app/window_shape.h"
#include "ui/table/pointer_input.h"
#include "ui/look/settings_file.h"
#include "ui/table/sprite_loader.h"
#include "ui/table/table_view.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/widgets/language_switch.h"
#include "tests/support/layer_stakes.h"

namespace tandora::testing {
namespace {

double ScreenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// A window of the real game on the pictures beside the tests (or those of
// the platform given), shown at a size and set up.
struct ShownWindow {
    explicit ShownWindow(QSize size, Platform* platform = nullptr)
        : random({19, 0}), window(MainWindow::Parts{&random, platform, &click}) {
        window.SetMessageHook([this](MessageKind kind, const QString& caption, const QString& text) {
            messages.push_back({kind, caption, text});
        });
        window.resize(size);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.SetUpOnce();
        QCoreApplication::processEvents();
        // A finer set is read off the window thread; the window is taken as
        // the player sees it once the set is there (or found unusable).
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ShownSetProbe::ReadingFinerOf(View()); }, 10000));
        QCoreApplication::processEvents();
    }
    TableView& View() { return window.View(); }

    ScriptedRandom random;
    CountingClick click;
    TestWindow window;
    std::vector<Message> messages;
};

// The picture pixel a point of the view shows, as the view maps it.
QPoint PictureOf(const TableView& view, QPoint local) {
    return QPoint(int(std::floor(local.x() / view.ScaleX())), int(std::floor(local.y() / view.ScaleY())));
}

// --- the pointer at every scale -----------------------------------------------

struct EdgeCell {
    int player, x, y;  // a picture pixel at the edge of a zone or a cell
};

// The corner pixels of printed boxes along the edges of both layouts and in
// the block of numbers, where a release takes the box's bet: the pixels whose
// box a rounding error would change.
std::vector<EdgeCell> EdgeCells() {
    std::vector<EdgeCell> cells;
    for (int player : {1, 2}) {
        std::vector<RectF> boxes;
        for (const PrintedBox& box : OutsideBoxes(player))
            if (box.spot == ZeroSpot || box.spot == LowSpot || box.spot == DozenSpots[2] || box.spot == ColumnSpots[2])
                boxes.push_back(box.rect);
        for (int number : {1, 36}) boxes.push_back(NumberBox(player, number));
        for (const RectF& box : boxes)
            for (int x : {int(box.left), int(box.right) - 1})
                for (int y : {int(box.top), int(box.bottom) - 1}) cells.push_back({player, x, y});
    }
    return cells;
}

class PointerAtScale : public ::testing::TestWithParam<QSize> {};

TEST_P(PointerAtScale, AReleaseAtACellsScreenPositionTakesThatCellsSpot) {
    ShownWindow shown(GetParam());
    TableView& view = shown.View();
    ASSERT_TRUE(view.SceneBuilt());
    const double scale = shown.window.BoardScale();
    // The board fills the window one way and keeps its proportions (the
    // window is smaller than asked where the screen is).
    const QSize size = shown.window.size();
    EXPECT_NEAR(scale, std::min(size.width() / 802.0, size.height() / 602.0), 1e-9);
    EXPECT_NEAR(view.ScaleX(), scale, 1.0 / TableView::kWidth);
    EXPECT_NEAR(view.ScaleY(), scale, 1.0 / TableView::kHeight);

    QWindow* screenWindow = shown.window.windowHandle();
    ASSERT_NE(screenWindow, nullptr);
    const std::vector<EdgeCell> cells = EdgeCells();
    ASSERT_GE(cells.size(), 24u);
    for (const EdgeCell& cell : cells) {
        SCOPED_TRACE(::testing::Message() << "player " << cell.player << " at " << cell.x << "," << cell.y);
        ASSERT_GT(AimedSpot(cell.player, cell.x, cell.y), 0);
        // The first window pixel that starts inside the picture pixel.
        const QPoint local(int(std::ceil(cell.x * view.ScaleX())), int(std::ceil(cell.y * view.ScaleY())));
        const QPoint at = view.mapTo(&shown.window, local);
        const QPoint seen = PictureOf(view, local);
        // Rounding moves no edge by more than a picture pixel, and none at all
        // where a picture pixel is at least a window pixel.
        EXPECT_LE(std::abs(seen.x() - cell.x), 1);
        EXPECT_LE(std::abs(seen.y() - cell.y), 1);
        if (scale >= 1.0) {
            EXPECT_EQ(seen, QPoint(cell.x, cell.y));
        }
        const int spot = AimedSpot(cell.player, seen.x(), seen.y());
        const int layer = spot > 0 ? LayerOfSpot(cell.player, spot) : -1;

        // Through the window, as the window system delivers clicks: the left
        // button puts chip 1 down, the right one takes it off again.
        const GameState& state = shown.window.Session().State();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(screenWindow, button, Qt::NoModifier, at);
            QCoreApplication::processEvents();
            for (int entry = 0; entry < testing::kSpotLayerEnd; ++entry)
                EXPECT_EQ(testing::StakeOnLayer(state, entry), entry == layer && button == Qt::LeftButton ? 1 : 0)
                    << "stake entry " << entry << " after the " << (button == Qt::LeftButton ? "left" : "right")
                    << " click";
        }
    }
    EXPECT_TRUE(shown.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PointerAtScale,
                         ::testing::Values(QSize(802, 602), QSize(1203, 903), QSize(1604, 1204), QSize(1100, 602),
                                           QSize(1000, 1000), QSize(1333, 777), QSize(2406, 1806)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// --- the finer sets --------------------------------------------------------------

// The window size at which one board pixel takes `scale` screen pixels; empty
// where this screen's ratio makes that no whole number of window pixels.
QSize WindowAtScreenScale(double scale) {
    const double board = scale / ScreenRatio();
    const QSize size(int(std::lround(802 * board)), int(std::lround(602 * board)));
    if (std::abs(size.width() - 802 * board) > 1e-6 || std::abs(size.height() - 602 * board) > 1e-6) return {};
    return size;
}

// The view as it reaches the screen, in screen pixels.
QImage Grab(TableView& view) { return view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The most any channel of two pixels differs.
int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Outside the tray, where the ring of the chip in hand is drawn over the frame.
bool OutsideTray(int x, int y, int scale) {
    return !QRect(240 * scale, 280 * scale, 160 * scale, 140 * scale).contains(x, y);
}

TEST(FinerSets, AtTwiceTheScreenScaleTheViewShowsTheTwoTimesPicturesPixelForPixel) {
    const QSize size = WindowAtScreenScale(2);
    if (size.isEmpty()) GTEST_SKIP() << "this screen's ratio puts no whole window at 2 screen pixels a board pixel";
    ShownWindow shown(size);
    if (shown.window.size() != size) GTEST_SKIP() << "the screen has no room for the window at that scale";
    TableView& view = shown.View();
    ASSERT_EQ(ShownSetProbe::ScaleOf(view), 2);
    // A 5 on player 1's first four and a 500 on player 2's trio 0/2/3, on the
    // line under the zero.
    ASSERT_TRUE(shown.window.Session().PutChip(1, 157, 3));
    ASSERT_TRUE(shown.window.Session().PutChip(2, 156, 9));

    // What the 2x pictures make: the table with the ball at its start, the
    // nine selectors of the tray and the two chips, each sprite through its mask.
    const std::string pix = files::ExecutableFolder() + "pix/" + pix::SetFolder(2);
    QImage expected = LoadBitmap(pix + pix::kTablePicture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        const auto draw = [&](const std::string& picture, const std::string& mask, const QRect& at) {
            p.drawImage(QRect(at.topLeft() * 2, at.size() * 2),
                        MaskedSprite(LoadBitmap(pix + picture), LoadBitmap(pix + mask)));
        };
        draw(pix::kBallPicture, pix::kBallMask, view.Layer(BallLayer)->pixels);
        for (int chip = 1; chip <= kChipCount; ++chip)
            draw(pix::ChipPicture(chip), pix::kChipMask, view.Layer(SelectorLayer(chip))->pixels);
        ASSERT_EQ(view.Layer(318)->pixels, QRect(80, 40, 20, 20));
        ASSERT_EQ(view.Layer(323)->pixels, QRect(580, 40, 20, 20));
        draw(pix::ChipPicture(3), pix::kChipMask, view.Layer(318)->pixels);
        draw(pix::ChipPicture(9), pix::kChipMask, view.Layer(323)->pixels);
    }
    const QImage seen = Grab(view);
    ASSERT_EQ(seen.size(), QSize(1280, 1200));
    // A 1x frame made twice as large, for comparison: the 2x set must differ from it.
    const QImage doubled = view.Frame().scaled(1280, 1200);
    long mismatches = 0, unlikeDoubled = 0;
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1280; ++x) {
            if (!OutsideTray(x, y, 2)) continue;
            if (Difference(seen.pixel(x, y), expected.pixel(x, y)) > 2) ++mismatches;
            if (Difference(seen.pixel(x, y), doubled.pixel(x, y)) > 24) ++unlikeDoubled;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(unlikeDoubled, 1280 * 1200 / 100) << "the view shows a doubled 1x frame";
}

// The first time the view wants the 2x set, the set is read on another
// thread: the resize itself shows the 1x set scaled, and the 2x set takes its
// place when it is there. Only the frame shown is composed; the other
// catches up when it is read or shown again.
TEST(FinerSets, TheTwoTimesSetIsReadOffTheWindowThreadAndTheOneTimesSetStandsInMeanwhile) {
    if (ScreenRatio() != 1.0) GTEST_SKIP() << "sizes here are in screen pixels of a screen of one pixel a pixel";
    const QSize one = WindowAtScreenScale(1);
    ShownWindow shown(one);
    if (shown.window.size() != one) GTEST_SKIP() << "the screen has no room for the window at its design size";
    TableView& view = shown.View();
    ASSERT_EQ(ShownSetProbe::ScaleOf(view), 1);
    ASSERT_FALSE(ShownSetProbe::ReadingFinerOf(view));

    view.resize(TableView::kWidth * 2, TableView::kHeight * 2);
    EXPECT_TRUE(ShownSetProbe::ReadingFinerOf(view));
    EXPECT_EQ(ShownSetProbe::ScaleOf(view), 1) << "the resize waited for the 2x set";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ShownSetProbe::ReadingFinerOf(view); }, 10000));
    ASSERT_EQ(ShownSetProbe::ScaleOf(view), 2);
    QImage shownAfresh = ComposedAfresh(view);
    EXPECT_EQ(view.ShownFrame(), shownAfresh);

    // Chips placed at 2x: the 2x frame follows at once, the 1x frame when read.
    view.BeginSceneUpdate();
    for (int spot : {1, 7, 20, 37, 80}) shown.window.Session().PutChip(1, spot);
    view.EndSceneUpdate();
    shownAfresh = ComposedAfresh(view);
    EXPECT_EQ(view.ShownFrame(), shownAfresh);
    const QImage oneTimes = view.Frame().copy();
    view.resize(TableView::kWidth, TableView::kHeight);
    ASSERT_EQ(ShownSetProbe::ScaleOf(view), 1);
    EXPECT_EQ(oneTimes, ComposedAfresh(view)) << "the 1x frame read at 2x is not the scene";
    EXPECT_EQ(view.Frame(), ComposedAfresh(view));

    // Chips placed at 1x: the kept 2x frame catches up when it is shown again.
    shown.window.Session().PutChip(2, 5);
    view.resize(TableView::kWidth * 2, TableView::kHeight * 2);
    ASSERT_EQ(ShownSetProbe::ScaleOf(view), 2);
    EXPECT_FALSE(ShownSetProbe::ReadingFinerOf(view)) << "the 2x set was read again";
    shownAfresh = ComposedAfresh(view);
    EXPECT_EQ(view.ShownFrame(), shownAfresh);
}

// A copy of the 1x pictures beside a scratch executable, with the 2x set as
// the test makes it.
struct ScratchPix {
    enum class TwoTimes { Missing, CutShort, WrongSize };
    explicit ScratchPix(TwoTimes twoTimes) {
        const QString from = QString::fromStdString(files::ExecutableFolder() + "pix/");
        const QString to = dir.filePath(QStringLiteral("pix/"));
        QDir().mkpath(to + QStringLiteral("2x"));
        for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + name, to + name);
        const QString back = to + QStringLiteral("2x/") + QString::fromLatin1(pix::kTablePicture);
        for (const QString& name : QDir(from + QStringLiteral("2x")).entryList(QDir::Files))
            QFile::copy(from + QStringLiteral("2x/") + name, to + QStringLiteral("2x/") + name);
        if (twoTimes == TwoTimes::Missing) QDir(to + QStringLiteral("2x")).removeRecursively();
        if (twoTimes == TwoTimes::CutShort) QFile(back).resize(QFile(back).size() / 2);
        if (twoTimes == TwoTimes::WrongSize) {
            QFile::remove(back);
            QFile::copy(to + QString::fromLatin1(pix::kTablePicture), back);
        }
        platform = std::make_unique<SetPlatform>(dir.path().toStdString() + "/");
    }
    QTemporaryDir dir;
    std::unique_ptr<SetPlatform> platform;
};

class BrokenTwoTimesSet : public ::testing::TestWithParam<ScratchPix::TwoTimes> {};

TEST_P(BrokenTwoTimesSet, FallsBackToTheOneTimesPicturesScaledSmoothlyWithNoBox) {
    const QSize size = WindowAtScreenScale(2);
    if (size.isEmpty()) GTEST_SKIP() << "this screen's ratio puts no whole window at 2 screen pixels a board pixel";
    ScratchPix scratch(GetParam());
    ShownWindow shown(size, scratch.platform.get());
    if (shown.window.size() != size) GTEST_SKIP() << "the screen has no room for the window at that scale";
    TableView& view = shown.View();
    ASSERT_TRUE(view.SceneBuilt());
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(ShownSetProbe::ScaleOf(view), 1);

    // Scaled smoothly: between two unlike picture pixels the screen shows a
    // blend, where a doubled picture would repeat each pixel.
    const QImage seen = Grab(view);
    ASSERT_EQ(seen.size(), QSize(1280, 1200));
    const QImage smooth = view.Frame().scaled(1280, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long far = 0, blends = 0;
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1280; ++x) {
            if (!OutsideTray(x, y, 2)) continue;
            if (Difference(seen.pixel(x, y), smooth.pixel(x, y)) > 40) ++far;
            const QRgb left = view.Frame().pixel(x / 2, y / 2), right = view.Frame().pixel(std::min(x / 2 + 1, 639), y / 2);
            if (x % 2 == 1 && Difference(left, right) > 60 && Difference(seen.pixel(x, y), left) > 10 &&
                Difference(seen.pixel(x, y), right) > 10)
                ++blends;
        }
    EXPECT_LT(far, 1280 * 1200 / 1000);
    EXPECT_GT(blends, 1000);
}

INSTANTIATE_TEST_SUITE_P(Sets, BrokenTwoTimesSet,
                         ::testing::Values(ScratchPix::TwoTimes::Missing, ScratchPix::TwoTimes::CutShort,
                                           ScratchPix::TwoTimes::WrongSize),
                         [](const ::testing::TestParamInfo<ScratchPix::TwoTimes>& info) {
                             switch (info.param) {
                                 case ScratchPix::TwoTimes::Missing: return "Missing";
                                 case ScratchPix::TwoTimes::CutShort: return "CutShort";
                                 case ScratchPix::TwoTimes::WrongSize: return "WrongSize";
                             }
                             return "Other";
                         });

// --- every read-out and the table whole at every scale -------------------------

// The board at scales from half its design to three times it, on each of the
// screens (1, 1.5 and 2 screen pixels a pixel): every digit reads back from
// the read-outs' pixels, and the table shows all of its picture.
using test::ExpectedText;
using test::Reading;
using test::ReadSegments;

class WholeAtScale : public ::testing::TestWithParam<double> {};

TEST_P(WholeAtScale, EveryReadOutReadsBackAndTheTableShowsWhole) {
    const double scale = GetParam();
    ScriptedRandom random({19, 0});
    CountingClick click;
    TestWindow window(MainWindow::Parts{&random, nullptr, &click});
    window.StartSmaller(0.5);
    const QSize size(int(std::lround(802 * scale)), int(std::lround(602 * scale)));
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.SetUpOnce();
    QCoreApplication::processEvents();
    if (window.size() != size) GTEST_SKIP() << "the screen has no room for the window at this scale";
    ASSERT_NEAR(window.BoardScale(), scale, 0.002);

    struct Shown {
        const char* name;
        std::int32_t value;
    };
    // Between them every digit, the sign bar and blank cells.
    const Shown shown[] = {{names::kPlayer1.balanceReadout, -123456}, {names::kPlayer2.balanceReadout, 7890}, {names::kPlayer1.stakeReadout, 12345},
                           {names::kPlayer2.stakeReadout, 67890},      {names::kPlayer1.winReadout, 0},         {names::kResultNumber, 36}};
    window.Readouts().ShowBalance(1, shown[0].value);
    window.Readouts().ShowBalance(2, shown[1].value);
    window.Readouts().ShowTotalStake(1, shown[2].value);
    window.Readouts().ShowTotalStake(2, shown[3].value);
    window.Readouts().ShowWin(1, shown[4].value);
    window.Readouts().ShowResult(shown[5].value, kRed);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        auto* readOut = window.findChild<SevenSegment*>(QLatin1String(s.name));
        ASSERT_NE(readOut, nullptr);
        const Reading reading = ReadSegments(*readOut);
        EXPECT_EQ(reading.text, ExpectedText(s.value, readOut->Digits(), readOut->Minimum(), readOut->Maximum()));
        EXPECT_TRUE(reading.clean);
    }

    // The colour panel: its face and the whole of its lowered bevel, the
    // bottom row and right column included.
    {
        auto* panel = window.findChild<QFrame*>(QLatin1String(names::kResultColour));
        ASSERT_NE(panel, nullptr);
        const QImage face = panel->grab().toImage();
        const int w = face.width(), h = face.height();
        const QColor dark = panel->palette().color(QPalette::Dark), light = panel->palette().color(QPalette::Light);
        EXPECT_EQ(face.pixelColor(w / 2, h / 2), QColor(Qt::red));
        EXPECT_EQ(face.pixelColor(w / 2, 0), dark);
        EXPECT_EQ(face.pixelColor(0, h / 2), dark);
        EXPECT_EQ(face.pixelColor(w / 2, h - 1), light) << "the bottom row";
        EXPECT_EQ(face.pixelColor(w - 1, h / 2), light) << "the right column";
    }

    // The language switch's list opens in the switch's own scaled font.
    {
        auto* languages = window.findChild<LanguageSwitch*>(QLatin1String(names::kLanguageSwitch));
        ASSERT_NE(languages, nullptr);
        EXPECT_EQ(languages->view()->font().pixelSize(), languages->font().pixelSize());
        EXPECT_EQ(languages->view()->font().pointSizeF(), languages->font().pointSizeF());
    }

    // The table as shown, brought back to picture pixels, is its picture:
    // no part missing or dark.
    TableView& view = window.View();
    const QImage seen = view.grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(
        TableView::kWidth, TableView::kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage frame = view.Frame().convertToFormat(QImage::Format_RGB32);
    for (const QRect quarter : {QRect(0, 0, 320, 300), QRect(320, 0, 320, 300), QRect(0, 300, 320, 300),
                                QRect(320, 300, 320, 300)}) {
        double difference = 0;
        for (int y = quarter.top(); y <= quarter.bottom(); y += 3)
            for (int x = quarter.left(); x <= quarter.right(); x += 3) {
                const QColor a = seen.pixelColor(x, y), b = frame.pixelColor(x, y);
                difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        difference /= (quarter.width() / 3.0) * (quarter.height() / 3.0) * 3;
        EXPECT_LT(difference, 24) << "quarter at " << quarter.x() << "," << quarter.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WholeAtScale, ::testing::Values(0.5, 0.6, 0.75, 0.917, 1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(int(std::lround(info.param * 1000)));
                         });

// --- what a small screen must still read ------------------------------------

// Rows of an image that hold a pixel of the ink, as bands of touching rows
// (top, height, leftmost ink), in the image's own pixels.
struct Band {
    int top = 0, height = 0, left = 0;
};
template <typename Ink>
std::vector<Band> InkBands(const QImage& image, const QRect& within, Ink ink) {
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        int left = -1;
        for (int x = within.left(); x <= within.right() && left < 0; ++x)
            if (ink(image.pixelColor(x, y))) left = x;
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y, 0, left});
        inBand = true;
        bands.back().height += 1;
        bands.back().left = std::min(bands.back().left, left);
    }
    return bands;
}

// How tall the capitals and figures of 11-pixel text are: what a small screen
// must show at least.
double ElevenPixelCapitals() { return QFontMetricsF(ArialPixels(11, false)).tightBoundingRect(QStringLiteral("H0")).height(); }

// A window of 1024 x 600, and the window the game opens on a screen of that
// size (the board at 0.917, within the screen's height).
class SmallScreen : public ::testing::TestWithParam<QSize> {};

TEST_P(SmallScreen, TheTrayValuesAndTheHelpKeysAreAtLeastElevenPixelsTall) {
    ScriptedRandom random({19, 0});
    CountingClick click;
    TestWindow window(MainWindow::Parts{&random, nullptr, &click});
    window.StartSmaller(0.5);
    const QSize size = GetParam();
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.SetUpOnce();
    QCoreApplication::processEvents();
    if (window.size() != size) GTEST_SKIP() << "the screen has no room for the window at this size";
    // Ink may start and end inside a pixel, and the faint pixels at either
    // end are not counted: half a pixel each.
    const double least = ElevenPixelCapitals() - 1.0;

    // Under each tray chip its value, in the light ink engraved on the dark velvet.
    TableView& view = window.View();
    const QImage table = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = table.devicePixelRatio();
    const double toImage = table.width() / double(TableView::kWidth);
    const auto engraved = [](const QColor& c) { return c.red() > 170 && c.green() > 140 && c.red() - c.blue() > 40; };
    // The chip in hand wears a ring that reaches below its well; the others are measured.
    ASSERT_EQ(window.Session().State().SelectedChip, 1);
    for (int chip = 2; chip <= kChipCount; ++chip) {
        SCOPED_TRACE("chip " + std::to_string(chip));
        const RectF well = TrayChipRect(chip);
        // Between the well's rim and the next row's.
        const QRect below(int((well.left - 6) * toImage), int((well.bottom + 4) * toImage), int(32 * toImage),
                          int(12 * toImage));
        const std::vector<Band> bands = InkBands(table, below, engraved);
        ASSERT_EQ(bands.size(), 1u) << "one line of figures";
        EXPECT_GE(bands[0].height / ratio, least);
    }

    // The help page's keys: every row of them below the last heading.
    window.Pages().ToggleHelp();
    QWidget& help = window.Pages().Help();
    ASSERT_TRUE(help.isVisible());
    const QImage page = help.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double pageRatio = page.devicePixelRatio();
    const double toPage = page.width() / double(TableView::kWidth);
    const auto gold = [](const QColor& c) { return c.red() > 150 && c.green() > 110 && c.red() - c.blue() > 100; };
    std::vector<Band> bands = InkBands(page, page.rect(), gold);
    // A speck apart from its row (the dot of an i, a comma's tail) is no row.
    std::erase_if(bands, [&](const Band& band) { return band.height < 2 * pageRatio; });
    // Headings start at the page's margin, the keys further in.
    std::size_t firstKey = 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].left < 21 * toPage) firstKey = i + 1;
    ASSERT_GE(bands.size() - firstKey, 8u) << "the rows of keys are found";
    for (std::size_t i = firstKey; i < bands.size(); ++i) {
        SCOPED_TRACE("row of keys " + std::to_string(i - firstKey));
        EXPECT_GE(bands[i].height / pageRatio, least);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallScreen, ::testing::Values(QSize(1024, 600), QSize(735, 552)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "Window" + std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// QT_SCALE_FACTOR before Qt reads it: below one it is taken out of Qt's hands
// (which would draw a quarter of the table) and given to the board; from a
// tenth to ten it is brought to half to twice, with a note; anything else is
// refused, and no window opens.
TEST(OwnScale, AFactorIsTakenBroughtWithinRangeOrRefused) {
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    const struct {
        const char* given;
        double ownScale;
        const char* left;  // what Qt is left to read; null: nothing
        bool noted;
        bool refused;
    } cases[] = {
        {"0.5", 0.5, nullptr, false, false},  {"0.75", 0.75, nullptr, false, false}, {"1", 1, "1", false, false},
        {"1.5", 1, "1.5", false, false},      {" 1.5 ", 1, " 1.5 ", false, false},  {"2", 1, "2", false, false},
        {"", 1, "", false, false},            {"0.2", 0.5, nullptr, true, false},   {"0.1", 0.5, nullptr, true, false},
        {"3", 1, "2", true, false},           {"10", 1, "2", true, false},          {"0", 1, "0", false, true},
        {"-2", 1, "-2", false, true},         {"nan", 1, "nan", false, true},       {"inf", 1, "inf", false, true},
        {"1e-9", 1, "1e-9", false, true},     {"0.001", 1, "0.001", false, true},   {"100", 1, "100", false, true},
        {"half", 1, "half", false, true},     {"0.5x", 1, "0.5x", false, true},     {"1e999", 1, "1e999", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=\"") + c.given + "\"");
        qputenv("QT_SCALE_FACTOR", c.given);
        const ScaleFactor taken = TakeScaleFactor();
        EXPECT_EQ(taken.ownScale, c.ownScale);
        EXPECT_EQ(!taken.note.empty(), c.noted) << taken.note;
        EXPECT_EQ(!taken.refusal.empty(), c.refused) << taken.refusal;
        // One line each, naming the value as given.
        for (const std::string& line : {taken.note, taken.refusal}) {
            if (line.empty()) continue;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("QT_SCALE_FACTOR=") + c.given), std::string::npos) << line;
        }
        if (c.left) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.left));
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        }
    }
    if (before.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
}

// --- the window on its screen ----------------------------------------------------

TEST(Screen, TheWindowOpensWithinTheScreensFreeAreaAtTheLargestSizeUpToItsDesign) {
    ShownWindow shown(QSize(802, 602));
    QTRY_VERIFY(shown.window.frameGeometry().size() != shown.window.size());
    const QRect area = shown.window.screen()->availableGeometry();
    const QRect frame = shown.window.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    const QSize room = area.size() - (frame.size() - shown.window.size());
    const QSize expected = QSize(802, 602).boundedTo(room);
    EXPECT_EQ(shown.window.size(), expected);
    // The smallest size fits the screen too, and is the design where it can be.
    EXPECT_TRUE(expected.expandedTo(shown.window.minimumSize()) == expected);
    if (expected == QSize(802, 602)) {
        EXPECT_EQ(shown.window.minimumSize(), expected);
    }
    EXPECT_NEAR(shown.window.BoardScale(), std::min(expected.width() / 802.0, expected.height() / 602.0), 1e-9);
    // The table takes chips on a screen too small for the design as well.
    QTest::mouseClick(shown.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      shown.View().mapTo(&shown.window, QPoint(int(100 * shown.View().ScaleX()),
                                                               int(300 * shown.View().ScaleY()))));
    EXPECT_EQ(shown.window.Session().State().TotalStake1, 1);
}

TEST(Screen, FullscreenOnAndOffGivesTheWindowItsSizeBack) {
    ShownWindow shown(QSize(900, 700));
    const QSize before = shown.window.size();
    shown.window.ToggleFullScreen();
    QTRY_VERIFY(shown.window.isFullScreen());
    QTRY_COMPARE(shown.window.size(), shown.window.screen()->geometry().size());
    EXPECT_NEAR(shown.window.BoardScale(),
                std::min(shown.window.width() / 802.0, shown.window.height() / 602.0), 1e-9);
    shown.window.ToggleFullScreen();
    QTRY_VERIFY(!shown.window.isFullScreen());
    QTRY_COMPARE(shown.window.size(), before);
}

TEST(Screen, SizeAndFullscreenAreKeptBetweenRuns) {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("tandora.ini"));
    {
        ShownWindow first(QSize(850, 650));
        first.window.KeepShapeIn(GameSettings::Read(settings));
        first.window.resize(880, 660);
        QTRY_COMPARE(first.window.size(), QSize(880, 660));
        first.window.ToggleFullScreen();
        QTRY_VERIFY(first.window.isFullScreen());
        first.window.close();  // what was left to save is saved now
    }
    ShownWindow again(QSize(802, 602));
    again.window.KeepShapeIn(GameSettings::Read(settings));
    QTRY_VERIFY(again.window.isFullScreen());
    again.window.ToggleFullScreen();
    QTRY_COMPARE(again.window.size(), QSize(880, 660));
}

TEST(Screen, FirstSizeKeepsTheBoardsProportionsAndFillsAbout85PercentOfTheRoom) {
    const QSize design(802, 602);
    struct Case {
        QSize room;
        bool heightLimits;
    };
    for (const Case& c : {Case{{1904, 1152}, true}, Case{{3824, 2352}, true}, Case{{5744, 3552}, true},
                          Case{{2000, 2000}, false}, Case{{1264, 976}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.room.width() << "x" << c.room.height());
        const QSize first = WindowShape::FirstSize(design, c.room);
        EXPECT_NEAR(first.width() / double(first.height()), 802.0 / 602.0, 0.003);
        if (c.heightLimits)
            EXPECT_NEAR(first.height(), 0.85 * c.room.height(), 1.0);
        else
            EXPECT_NEAR(first.width(), 0.85 * c.room.width(), 1.0);
    }
    // Never below the design: a screen too small for it limits the window later.
    for (const QSize room : {QSize(1000, 700), QSize(800, 500), QSize(640, 480)})
        EXPECT_EQ(WindowShape::FirstSize(design, room), design);
}

TEST(Screen, TheFirstWindowWithNoKeptShapeFillsAbout85PercentOfTheFreeArea) {
    QTemporaryDir dir;
    ScriptedRandom random({19, 0});
    CountingClick click;
    TestWindow window(MainWindow::Parts{&random, nullptr, &click});
    window.KeepShapeIn(GameSettings::Read(dir.filePath(QStringLiteral("none-yet.ini"))));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frameGeometry().size() != window.size());
    QTest::qWait(400);
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    const QSize room = area.size() - (window.frameGeometry().size() - window.size());
    const double fill = std::max(window.width() / double(room.width()), window.height() / double(room.height()));
    if (0.85 * std::min(room.width() / 802.0, room.height() / 602.0) >= 1.0) {
        EXPECT_NEAR(fill, 0.85, 0.03) << window.width() << "x" << window.height();
        EXPECT_NEAR(window.width() / double(window.height()), 802.0 / 602.0, 0.003);
        EXPECT_GT(window.BoardScale(), 1.0);
    } else {
        // Where 85 % is less than the design, the design as far as the screen allows.
        EXPECT_EQ(window.size(), QSize(802, 602).boundedTo(room));
    }
}

// A screen too small for the size the player chose (or for the design, with
// none chosen) makes the window smaller, and a size below the window's
// smallest makes it larger; what is kept is still the choice.
TEST(Screen, ASizeTheScreenForcedIsNeverKeptAsThePlayersOwn) {
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        const char* name;
        QSize chosen;  // none: nothing kept
    } cases[] = {{"larger than the screen", area + QSize(300, 200)},
                 {"smaller than the window can be", QSize(500, 400)},
                 {"none chosen", QSize()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize chosen = c.chosen;
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("tandora.ini"));
        if (chosen.isValid()) {
            ASSERT_EQ(SettingsFile(settings).Write({{QStringLiteral("window/size"), SettingsFile::SizeText(chosen)}}),
                      QString());
        }
        QSize expected = chosen;
        {
            ScriptedRandom random({19, 0});
            CountingClick click;
            TestWindow window(MainWindow::Parts{&random, nullptr, &click});
            window.KeepShapeIn(GameSettings::Read(settings));
            // With none chosen, the first window's size is the choice.
            if (!chosen.isValid()) expected = window.size();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Past the refit once the window is framed, and the delayed save.
            QTest::qWait(900);
            if (chosen.isValid()) {
                EXPECT_NE(window.size(), chosen) << "the screen or the window's limits changed it";
            }
            EXPECT_EQ(window.ChosenSize(), expected);
            window.close();
        }
        EXPECT_EQ(SettingsFile(settings).Size(QStringLiteral("window/size")), expected);
    }
}

}  // namespace
}  // namespace tandora::testing
