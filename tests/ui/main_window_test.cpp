/*
 * Drives the real main window with a scripted random source, a counting click and recorded message
 * boxes, and checks what a player would see and be able to do. The layout tests look at the window
 * as built, mostly without showing it; the read-out tests send values through the display
 * interface and read them back from painted pixels. The handler tests write balances straight into
 * the game state, then press PLAY or activate the window. The first activation sets the table up
 * and overwrites such values, so the order of those two steps matters. The last test shows the
 * window and plays two spins on the real timer.
 */
#include "ui/app/main_window.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/overlays/table_pages.h"
#include "ui/spin/speed_choice.h"
#include "tests/support/session_probe.h"
#include "tests/support/test_window.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/bet_layout.h"
#include "model/wheel.h"
#include "segment_reader.h"
#include "tests/support/fake_ports.h"
#include "tests/support/window_rig.h"
#include "ui/look/object_names.h"
#include "ui/table/table_view.h"
#include "ui/widgets/play_button.h"
#include "ui/widgets/seven_segment.h"

namespace tandora {
namespace {

using test::ExpectedText;
using test::ReadSegments;

using testing::CountingClick;
using testing::Message;
using testing::ScriptedRandom;
using FolderPlatform = testing::SetPlatform;

// Polls the condition about every 10 ms. qWait runs the event loop meanwhile, which is what lets
// the spin timer tick while a test waits.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) QTest::qWait(10);
    // Asks once more after the deadline, so a condition that came true during the last wait still
    // counts. It is therefore called again after it has held, and must not change anything.
    return done();
}

// Delivers the activation directly and returns when the window has handled it, so the set-up can
// be tested without showing the window or relying on the desktop to give it focus.
void Activate(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
}

// Start interval 10 + 19 = 29 ms and divisor 25 + 0 = 25: the shortest spin.
const std::vector<std::int32_t> kShortestSpin = {19, 0};

// A window with a scripted random source and a counting click, whose message
// boxes are recorded instead of shown.
struct Rig {
    // The window is handed the addresses of random and click, so both are declared before it: they
    // are built first and outlive it. A null platform leaves the choice of one to the window.
    explicit Rig(std::vector<std::int32_t> script = kShortestSpin, Platform* platform = nullptr)
        : random(std::move(script)), window(MainWindow::Parts{&random, platform, &click}) {
        // The hook captures this, so a Rig must stay where it was built; a copy or a move would
        // leave the window writing to the old messages.
        window.SetMessageHook(
            [this](MessageKind kind, const QString& caption, const QString& text) { messages.push_back({kind, caption, text}); });
    }
    // A missing control is reported as a failure with its name, but the test runs on with a null
    // pointer. Callers that go on to use the result assert on it first where the name could be
    // wrong.
    template <typename T = QWidget>
    T* Find(const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Follows the pointer without a check, so the name has to be that of an existing read-out.
    SevenSegment& ReadOut(const char* name) { return *Find<SevenSegment>(name); }
    // Gives tests write access to the game's state behind the session's back, to put balances and
    // stakes in place without playing for them. The read-outs are not told of such a change.
    GameState& State() { return SessionProbe::GameOf(window.Session()).State(); }

    ScriptedRandom random;
    CountingClick click;
    TestWindow window;
    std::vector<Message> messages;
};

// --- layout -----------------------------------------------------------------

TEST(MainWindowLayout, ClientAreaIsDesignedAt802x602AndTheThreePanelsFillIt) {
    Rig rig;
    // On a screen with room for it, the window opens at its design size and
    // may grow, never shrink below it.
    EXPECT_EQ(rig.window.size(), QSize(802, 602));
    EXPECT_EQ(rig.window.minimumSize(), QSize(802, 602));
    EXPECT_GT(rig.window.maximumSize().width(), 802);
    EXPECT_EQ(rig.window.windowTitle(), QStringLiteral("Tandora"));
    EXPECT_EQ(rig.window.objectName(), QLatin1String(names::kMainWindow));

    // Left, centre and right panel side by side, full height, no gap.
    int x = 0;
    // x holds where the next panel has to begin, so a gap or an overlap shows as a wrong left edge
    // on the panel after it.
    for (const char* name : {names::kLeftPanel, names::kTablePanel, names::kRightPanel}) {
        auto* panel = rig.Find<QFrame>(name);
        EXPECT_EQ(panel->parentWidget(), &rig.window) << name;
        EXPECT_EQ(panel->x(), x) << name;
        EXPECT_EQ(panel->y(), 0) << name;
        EXPECT_EQ(panel->height(), 602) << name;
        EXPECT_EQ(panel->frameShape(), QFrame::Panel) << name;
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised) << name;
        EXPECT_EQ(panel->lineWidth(), 1) << name;
        EXPECT_EQ(panel->palette().color(QPalette::Window),
                  rig.Find(names::kLeftPanel)->palette().color(QPalette::Window))
            << name;
        x += panel->width();
    }
    EXPECT_EQ(rig.Find<QFrame>(names::kLeftPanel)->width(), 80);
    EXPECT_EQ(rig.Find<QFrame>(names::kRightPanel)->width(), 80);
    // With 80 on either side, this leaves 802 - 160 = 642 pixels for the table panel.
    EXPECT_EQ(x, 802);

    // The table view fills the centre panel inside its bevel, at picture scale.
    auto* view = rig.Find<TableView>(names::kTableView);
    EXPECT_EQ(view->parentWidget(), rig.Find<QWidget>(names::kTablePanel));
    // The bevel takes one pixel on each side, so the 642 by 602 panel leaves 640 by 600 for the
    // view, which the next check holds against the size of the table picture.
    EXPECT_EQ(view->geometry(), rig.Find<QFrame>(names::kTablePanel)->contentsRect());
    EXPECT_EQ(view->size(), QSize(TableView::kWidth, TableView::kHeight));
}

// The controls each side panel holds, player 1's and player 2's named alike.
std::vector<const char*> PanelControls(int player) {
    // Lists what the panel shows at the start. The advice line and the rebuy button are left out
    // because they are hidden until a player is short of chips. A new visible control must be
    // added here, or the layout test reports it as unlisted.
    const names::PlayerNames& p = names::Player(player);
    std::vector<const char*> controls = {p.caption,    p.nameEdit,   p.stakeCaption,   p.stakeReadout, p.winCaption,
                                         p.winReadout, p.balanceCaption, p.balanceReadout, p.clearButton,
                                         names::PlayerUndo(player), names::PlayerRedo(player), p.doubleButton};
    if (player == 1) {
        for (const char* name : {names::kResultNumber, names::kResultColour, names::kPlayButton, names::kNewGameButton,
                                 names::kSpeakerButton, names::kLanguageSwitch})
            controls.push_back(name);
    } else {
        for (const char* name : {names::kNumberStrip, names::kCreditLine, names::kLeaderMark, names::kUndoButton,
                                 names::kRedoButton, names::kSpeedButton, names::kSessionButton, names::kHelpButton})
            controls.push_back(name);
    }
    return controls;
}

// WCAG's contrast ratio of two opaque colours: 1 (none) to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // Turns an sRGB channel from 0 to 1 into linear light: nearly straight for dark values, a
        // power curve above them. The weights below add up to 1, so white has luminance 1 and
        // black 0.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top whichever argument it was, so the order does not matter. The
    // 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(MainWindowLayout, EachControlInsideItsPanelAndNoneOverlap) {
    Rig rig;
    for (int player : {1, 2}) {
        const char* panelName = player == 1 ? names::kLeftPanel : names::kRightPanel;
        SCOPED_TRACE(panelName);
        auto* panel = rig.Find<QFrame>(panelName);
        ASSERT_NE(panel, nullptr);
        // Gathers the controls found by name; the two checks after the loop need the full list,
        // one to spot visible strangers and one to compare pairs.
        std::vector<QWidget*> shown;
        for (const char* name : PanelControls(player)) {
            QWidget* w = rig.Find(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->parentWidget(), panel) << name;
            EXPECT_TRUE(w->isVisibleTo(&rig.window)) << name;
            EXPECT_FALSE(w->geometry().isEmpty()) << name;
            // Inside the panel's bevel.
            EXPECT_TRUE(panel->contentsRect().contains(w->geometry())) << name << " at " << w->geometry().x() << ","
                                                                      << w->geometry().y();
            shown.push_back(w);
        }
        // Nothing else the panel shows covers them.
        for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&rig.window) && std::find(shown.begin(), shown.end(), w) == shown.end())
                ADD_FAILURE() << "an unlisted control " << w->objectName().toStdString();
        // Starts j after i, so each pair is compared once and no control is compared with itself.
        // Geometries can be compared directly because all of these share one parent.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " overlaps " << shown[j]->objectName().toStdString();
    }
    // No result read-out, colour panel or PLAY on the right.
    for (const char* name : {names::kResultNumber, names::kResultColour, names::kPlayButton})
        EXPECT_EQ(rig.Find(names::kRightPanel)->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST(MainWindowLayout, PlayerTwoMirrorsPlayerOne) {
    Rig rig;
    const names::PlayerNames& one = names::kPlayer1;
    const names::PlayerNames& two = names::kPlayer2;
    // The advice lines and rebuy buttons belong here although they start hidden: their places and
    // fonts must match too, and their visibility is compared along with the rest.
    const std::pair<const char*, const char*> mirrored[] = {
        {one.caption, two.caption},
        {one.nameEdit, two.nameEdit},
        {one.stakeCaption, two.stakeCaption},
        {one.stakeReadout, two.stakeReadout},
        {one.winCaption, two.winCaption},
        {one.winReadout, two.winReadout},
        {one.balanceCaption, two.balanceCaption},
        {one.balanceReadout, two.balanceReadout},
        {one.clearButton, two.clearButton},
        {one.advice, two.advice},
        {one.rebuyButton, two.rebuyButton},
        {one.doubleButton, two.doubleButton},
    };
    for (const auto& [first, second] : mirrored) {
        QWidget* a = rig.Find(first);
        QWidget* b = rig.Find(second);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->parentWidget()->objectName(), QLatin1String(names::kLeftPanel)) << first;
        EXPECT_EQ(b->parentWidget()->objectName(), QLatin1String(names::kRightPanel)) << second;
        // A geometry is relative to its parent, so equal values mean the same place within each
        // panel, not mirrored left to right.
        EXPECT_EQ(b->geometry(), a->geometry()) << second;
        EXPECT_EQ(b->font(), a->font()) << second;
        EXPECT_EQ(b->isVisibleTo(&rig.window), a->isVisibleTo(&rig.window)) << second;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Base, QPalette::Button, QPalette::ButtonText})
            EXPECT_EQ(b->palette().color(role), a->palette().color(role)) << second << " role " << role;
        // The captions may differ in the player's number only: "Player 1" has to become "Player
        // 2", while a text without a 1, such as "BET", must be the same on both sides.
        if (auto* label = qobject_cast<QLabel*>(a)) {
            EXPECT_EQ(qobject_cast<QLabel*>(b)->text(), QString(label->text()).replace(u'1', u'2')) << second;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(a)) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(b)->text(), QString(edit->text()).replace(u'1', u'2')) << second;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(a)) {
            EXPECT_EQ(qobject_cast<QAbstractButton*>(b)->text(), button->text()) << second;
        }
        // Compares the digits as painted and also the limits, since two read-outs can both show 0
        // and still cut off at different values.
        if (auto* readOut = qobject_cast<SevenSegment*>(a)) {
            auto* other = qobject_cast<SevenSegment*>(b);
            EXPECT_EQ(ReadSegments(*other).text, ReadSegments(*readOut).text) << second;
            EXPECT_EQ(other->Minimum(), readOut->Minimum()) << second;
            EXPECT_EQ(other->Maximum(), readOut->Maximum()) << second;
        }
    }
}

TEST(MainWindowLayout, TheGamesWordsShowWholeAndStandOutFromTheirPanel) {
    Rig rig;
    const struct {
        const char* name;
        const char* text;
    } words[] = {
        {names::kPlayer1.caption, "Player 1"},  {names::kPlayer1.nameEdit, "Player 1"},
        {names::kPlayer1.stakeCaption, "BET"},  {names::kPlayer1.winCaption, "WIN"},
        {names::kPlayer1.balanceCaption, "BALANCE"}, {names::kPlayer1.clearButton, "CLEAR BETS"},
        {names::kPlayer1.doubleButton, "DOUBLE"},
        {names::kPlayButton, "PLAY"},           {names::kNewGameButton, "NEW GAME"},
    };
    const QColor panel = rig.Find(names::kLeftPanel)->palette().color(QPalette::Window);
    for (const auto& word : words) {
        QWidget* w = rig.Find(word.name);
        ASSERT_NE(w, nullptr) << word.name;
        // Each control is of one of the three kinds tried below, so one cast fills this in. A
        // control of another kind would leave it empty and fail the comparison.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        EXPECT_EQ(text, QLatin1String(word.text)) << word.name;
        // Set whole: the text is no wider than its control.
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << word.name;
        EXPECT_LE(w->fontMetrics().height(), w->height()) << word.name;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Large captions on the panel are held to 2.0, while the name box and PLAY are held to
            // 4.5, WCAG's minimum for normal text.
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), panel), 2.0) << word.name;
        }
    }
    // The name box's text against its own face; PLAY's caption against its face.
    auto* name = rig.Find(names::kPlayer1.nameEdit);
    EXPECT_GE(Contrast(name->palette().color(QPalette::Text), name->palette().color(QPalette::Base)), 4.5);
    auto* play = rig.Find<PlayButton>(names::kPlayButton);
    EXPECT_GE(Contrast(play->CaptionColour(), play->FaceColour()), 4.5);
    auto* credit = rig.Find<QLabel>(names::kCreditLine);
    EXPECT_TRUE(credit->text().startsWith(QStringLiteral("Tandora"))) << credit->text().toStdString();
    EXPECT_TRUE(credit->wordWrap());
    // The result's colour panel is sunk into the left panel, in its colour until a result.
    auto* colourPanel = rig.Find<QFrame>(names::kResultColour);
    EXPECT_EQ(colourPanel->frameShadow(), QFrame::Sunken);
    // Compares with the panel colour read at the top, not with a fixed one, so changing the look
    // of the panel keeps this valid as long as both change together.
    EXPECT_EQ(colourPanel->palette().color(QPalette::Window), panel);
}

// Walks all descendants of the window, so a new widget with Qt's usual strong focus fails here:
// that policy includes the Tab bit. With no other stop, Tab cannot take the keyboard away from
// PLAY.
TEST(MainWindowLayout, PlayIsTheOnlyTabStop) {
    Rig rig;
    QStringList tabStops;
    for (QWidget* w : rig.window.findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) tabStops << w->objectName();
    EXPECT_EQ(tabStops, QStringList{QLatin1String(names::kPlayButton)});
    // A name can still be typed after a click on its box.
    EXPECT_EQ(rig.Find(names::kPlayer1.nameEdit)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(rig.Find(names::kPlayer2.nameEdit)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(rig.Find(names::kTableView)->focusPolicy(), Qt::NoFocus);
}

TEST(MainWindowLayout, CentredOnTheScreenWhenFirstShown) {
    Rig rig;
    rig.window.show();
    // The position is read after the window system has shown the window; before that the frame's
    // size and place may not be known.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    const QPoint centre = rig.window.screen()->availableGeometry().center();
    // Allows two pixels in all, x and y together, as the centre of an even-sized rectangle is
    // rounded to a whole pixel.
    EXPECT_LE((rig.window.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(MainWindowLayout, IconFromThePixFolderWhenPresent) {
    QTemporaryDir withIcons;
    QTemporaryDir without;
    ASSERT_TRUE(QDir(withIcons.path()).mkpath(QStringLiteral("pix")));
    // The pictures only need to load and have the right size, since the test asks the icon for its
    // sizes and not for its content.
    for (int size : {32, 64}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(withIcons.filePath(QStringLiteral("pix/tandora%1.png").arg(size))));
    }
    // The folder is handed over with its closing slash, as names such as "pix/tandora32.png" are
    // put after it.
    FolderPlatform iconFolder(withIcons.path().toStdString() + "/");
    FolderPlatform emptyFolder(without.path().toStdString() + "/");
    {
        // 32 pixels for the first frame; 64 once it has been shown.
        Rig rig(kShortestSpin, &iconFolder);
        EXPECT_EQ(rig.window.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        rig.window.show();
        rig.window.SetUpOnce();
        // The larger picture comes some time after the set-up, so the test waits up to five
        // seconds for a second size instead of looking at once.
        EXPECT_TRUE(QTest::qWaitFor([&rig] { return rig.window.windowIcon().availableSizes().size() == 2; }, 5000));
        const QList<QSize> sizes = rig.window.windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_TRUE(sizes.contains(QSize(64, 64)));
    }
    // The application's icon outlives the first window, and a window without its own icon reports
    // the application's. Without this reset the second window would seem to have found one in the
    // empty folder.
    QApplication::setWindowIcon(QIcon());
    Rig rig(kShortestSpin, &emptyFolder);
    EXPECT_TRUE(rig.window.windowIcon().availableSizes().isEmpty());
}

// --- read-outs on the pixels ---------------------------------------------------

TEST(MainWindowReadOuts, StartValues) {
    Rig rig;
    struct Start {
        const char* name;
        const char* text;
        QColor lit;
    };
    const QColor white(0xFF, 0xFF, 0xFF);
    // The texts include unlit cells as spaces, so their lengths fix the read-outs' widths: 2 cells
    // for the result, 5 for stakes and wins, 7 for balances with the sign cell.
    const Start starts[] = {
        {names::kResultNumber, " 0", QColor(0xFF, 0xFF, 0x00)},
        {names::kPlayer1.stakeReadout, "    0", white},
        {names::kPlayer2.stakeReadout, "    0", white},
        {names::kPlayer1.winReadout, "    0", white},
        {names::kPlayer2.winReadout, "    0", white},
        {names::kPlayer1.balanceReadout, "   1000", white},  // sign cell first, unlit
        {names::kPlayer2.balanceReadout, "   1000", white},
    };
    for (const Start& s : starts) {
        const test::Reading r = ReadSegments(rig.ReadOut(s.name));
        EXPECT_EQ(r.text, QLatin1String(s.text)) << s.name;
        EXPECT_EQ(r.lit, s.lit) << s.name;
        EXPECT_TRUE(r.clean) << s.name;
    }
    const QImage colourPanel = rig.Find(names::kResultColour)->grab().toImage();
    // Read in the middle, clear of the sunken edge.
    EXPECT_EQ(colourPanel.pixelColor(colourPanel.rect().center()), QColor(0x1C, 0x29, 0x3E));
}

TEST(MainWindowReadOuts, DisplayOperationsShowClampedValuesInTheirColours) {
    Rig rig;
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor red(0xFF, 0x00, 0x00);
    const QColor yellow(0xFF, 0xFF, 0x00);
    struct Case {
        const char* what;
        std::function<void(Display&)> show;
        const char* readOut;
        std::int64_t value;
        QColor lit;  // invalid: nothing lit
    };
    // Red is for balances below 0: a balance of 0 is white, and so are the negative stake and win,
    // though they lie below zero as well. The seven-digit values go past what a balance's six
    // digits can hold.
    const Case cases[] = {
        {"balance -250", [](Display& d) { d.ShowBalance(1, -250); }, names::kPlayer1.balanceReadout, -250, red},
        {"balance -1234567", [](Display& d) { d.ShowBalance(2, -1234567); }, names::kPlayer2.balanceReadout, -1234567,
         red},
        {"balance 0", [](Display& d) { d.ShowBalance(2, 0); }, names::kPlayer2.balanceReadout, 0, white},
        {"balance 1234567", [](Display& d) { d.ShowBalance(1, 1234567); }, names::kPlayer1.balanceReadout, 1234567,
         white},
        {"stake 123456", [](Display& d) { d.ShowTotalStake(1, 123456); }, names::kPlayer1.stakeReadout, 123456, white},
        {"stake -5", [](Display& d) { d.ShowTotalStake(2, -5); }, names::kPlayer2.stakeReadout, -5, white},
        {"win 36", [](Display& d) { d.ShowWin(1, 36); }, names::kPlayer1.winReadout, 36, white},
        {"win -1", [](Display& d) { d.ShowWin(2, -1); }, names::kPlayer2.winReadout, -1, white},
        {"result 0", [](Display& d) { d.ShowResult(0, kGreen); }, names::kResultNumber, 0, yellow},
        {"result 32", [](Display& d) { d.ShowResult(32, kRed); }, names::kResultNumber, 32, yellow},
    };
    // One window serves all the cases, so a colour left over from an earlier case would show:
    // player 2's balance goes red at -1234567 and has to be white again at 0.
    for (const Case& c : cases) {
        c.show(rig.window.Readouts());
        SevenSegment& readOut = rig.ReadOut(c.readOut);
        const test::Reading r = ReadSegments(readOut);
        // The expected text is worked out from the read-out's own digits and limits, so 1234567 on
        // a balance is judged by the range that control was given.
        EXPECT_EQ(r.text, ExpectedText(c.value, readOut.Digits(), readOut.Minimum(), readOut.Maximum())) << c.what;
        EXPECT_EQ(r.lit, c.lit) << c.what;
        EXPECT_TRUE(r.clean) << c.what;
    }
}

TEST(MainWindowReadOuts, ResultColourGoesToTheColourPanel) {
    Rig rig;
    for (Rgb colour : {kGreen, kRed, kBlack}) {
        rig.window.Readouts().ShowResult(7, colour);
        const QImage panel = rig.Find(names::kResultColour)->grab().toImage();
        // pixel() returns alpha in the top byte while the model's colours are plain red, green and
        // blue, so the alpha is masked off before comparing. The number stays 7 throughout, which
        // leaves the colour as the one thing that changes.
        EXPECT_EQ(panel.pixel(panel.rect().center()) & 0xFFFFFFu, colour);
    }
}

TEST(MainWindowReadOuts, ShowingWhatIsShownRedrawsNothing) {
    Rig rig;
    SevenSegment& balance = rig.ReadOut(names::kPlayer1.balanceReadout);
    SevenSegment& result = rig.ReadOut(names::kResultNumber);
    // Start value, white already; the result's start value.
    EXPECT_EQ(testing::PaintsFor(balance, [&] { rig.window.Readouts().ShowBalance(1, 1000); }), 0);
    // The colour differs from the start, but it belongs to the colour panel; the number's
    // read-out, whose paints are counted here, has nothing new to show.
    EXPECT_EQ(testing::PaintsFor(result, [&] { rig.window.Readouts().ShowResult(0, kBlack); }), 0);

    // Value and colour change: painted once, then nothing more for the same.
    EXPECT_EQ(testing::PaintsFor(balance, [&] { rig.window.Readouts().ShowBalance(1, -1); }), 1);
    EXPECT_EQ(testing::PaintsFor(balance, [&] { rig.window.Readouts().ShowBalance(1, -1); }), 0);
}

TEST(MainWindowReadOuts, PlayerNamesAreTheEditTexts) {
    Rig rig;
    EXPECT_EQ(rig.window.Readouts().PlayerName(1), "Player 1");
    EXPECT_EQ(rig.window.Readouts().PlayerName(2), "Player 2");
    rig.Find<QLineEdit>(names::kPlayer1.nameEdit)->setText(QStringLiteral("Zoë"));
    rig.Find<QLineEdit>(names::kPlayer2.nameEdit)->setText(QString());
    // Names leave the window as UTF-8, so the one letter ë becomes the two bytes C3 AB.
    EXPECT_EQ(rig.window.Readouts().PlayerName(1), "Zo\xC3\xAB");
    // An emptied box gives an empty name here, with no default put in its place.
    EXPECT_EQ(rig.window.Readouts().PlayerName(2), "");
}

// --- handlers -------------------------------------------------------------------

TEST(MainWindowHandlers, SpinTimerStartsAsStoredWithTheWindow) {
    Rig rig;
    // These are the values before any spin. Starting one replaces them with the drawn divisor and
    // start interval, such as 25 and 29 ms for the shortest spin.
    EXPECT_EQ(rig.window.Timer().Tag(), 30);
    EXPECT_EQ(rig.window.Timer().Interval(), 100u);
    EXPECT_FALSE(rig.window.Timer().Enabled());
}

TEST(MainWindowHandlers, NegativeBalanceRefusesTheSpinWithOneNotice) {
    struct Case {
        std::int32_t balance1, balance2;
        const char* name1;
        const char* name2;
        const char* notice;  // null: the spin starts
    };
    // No chips on the table: the notice's second line names the rebuy.
    const Case cases[] = {
        {-5, -3, "Player 1", "Player 2", "Player 1: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {0, -3, "Player 1", "Player 2", "Player 2: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {-1, 0, "", "Player 2", ": Insufficient funds\nTake another 1000 with REBUY to play on."},
        {-1, 0, "<b>x</b>", "Player 2", "<b>x</b>: Insufficient funds\nTake another 1000 with REBUY to play on."},
        {0, 0, "Player 1", "Player 2", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, left unactivated: the first activation would put both
        // balances back to 1000 and undo what is written here.
        Rig rig;
        rig.State().Balance1 = c.balance1;
        rig.State().Balance2 = c.balance2;
        // A marker: a spin that starts clears the last win to 0, while a refused one has to leave
        // the 7 alone.
        rig.State().Win1 = 7;
        rig.Find<QLineEdit>(names::kPlayer1.nameEdit)->setText(QString::fromUtf8(c.name1));
        rig.Find<QLineEdit>(names::kPlayer2.nameEdit)->setText(QString::fromUtf8(c.name2));

        QTest::mouseClick(rig.Find(names::kPlayButton), Qt::LeftButton);

        if (c.notice) {
            ASSERT_EQ(rig.messages.size(), 1u) << c.notice;
            EXPECT_EQ(rig.messages[0].kind, MessageKind::Notice);
            EXPECT_EQ(rig.messages[0].text, QString::fromUtf8(c.notice));
            EXPECT_EQ(rig.messages[0].caption, QStringLiteral("Tandora"));
            EXPECT_FALSE(rig.State().Spinning) << c.notice;
            EXPECT_FALSE(rig.window.Timer().Enabled()) << c.notice;
            EXPECT_EQ(rig.State().Win1, 7) << c.notice;
            // The refusal comes before the random source is touched, so a refused press does not
            // shift the draws of the next spin.
            EXPECT_EQ(rig.random.draws, 0) << c.notice;
        } else {
            EXPECT_TRUE(rig.messages.empty());
            EXPECT_TRUE(rig.State().Spinning);
            EXPECT_TRUE(rig.window.Timer().Enabled());
            EXPECT_EQ(rig.State().Win1, 0);
        }
    }
}

TEST(MainWindowHandlers, OnlyTheFirstActivationSetsUpTheTable) {
    Rig rig;
    // Values unlike the opening ones, so that 1000 and chip 1 after the activation can only come
    // from the set-up.
    rig.State().Balance1 = 3;
    rig.State().SelectedChip = 4;
    Activate(rig.window);
    EXPECT_EQ(rig.State().Balance1, 1000);
    EXPECT_EQ(rig.State().SelectedChip, 1);
    EXPECT_EQ(rig.State().ExeFolder, rig.window.Readouts().ExecutableFolder());
    // The count is kept rather than taken to be zero, because what matters below is that later
    // activations add nothing to it.
    const std::size_t messagesAfterSetup = rig.messages.size();

    // Stands for a game in progress; a second set-up would wipe the balances, the chip on spot 5
    // and the selection.
    rig.State().Balance1 = 640;
    rig.State().Balance2 = -20;
    rig.State().Stake(1, 5) = 10;
    rig.State().SelectedChip = 9;
    Activate(rig.window);
    Activate(rig.window);
    EXPECT_EQ(rig.State().Balance1, 640);
    EXPECT_EQ(rig.State().Balance2, -20);
    EXPECT_EQ(rig.State().Stake(1, 5), 10);
    EXPECT_EQ(rig.State().SelectedChip, 9);
    EXPECT_EQ(rig.messages.size(), messagesAfterSetup);
}

TEST(MainWindowHandlers, AFailedSetUpIsReportedInTheErrorBoxAndTheTableTakesNoSpin) {
    QTemporaryDir empty;
    // An existing folder with no pictures in it, so the set-up fails at loading and not for want
    // of a folder.
    FolderPlatform nowhere(empty.path().toStdString() + "/");
    Rig rig(kShortestSpin, &nowhere);
    // Shows how far the set-up got: it is overwritten with 1000 before the pictures are loaded.
    rig.State().Balance1 = 3;
    Activate(rig.window);

    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(rig.messages[0].caption, rig.window.Title());
    // The text has to name the picture that could not be loaded, so that the player can tell which
    // file is absent.
    EXPECT_TRUE(rig.messages[0].text.contains(QStringLiteral("bal1.bmp"))) << rig.messages[0].text.toStdString();
    EXPECT_FALSE(rig.window.View().SceneBuilt());
    // What the set-up did before the failure stays done.
    EXPECT_EQ(rig.State().Balance1, 1000);

    // The build is not tried again, and a table without its pictures takes
    // no spin: PLAY would charge chips nobody can see.
    Activate(rig.window);
    EXPECT_EQ(rig.messages.size(), 1u);
    // This press is turned down without a message, unlike the one for a negative balance: the
    // count stays at the one error reported by the set-up.
    QTest::mouseClick(rig.Find(names::kPlayButton), Qt::LeftButton);
    EXPECT_FALSE(rig.State().Spinning);
    EXPECT_EQ(rig.random.draws, 0);
    EXPECT_EQ(rig.messages.size(), 1u);
}

TEST(MainWindowHandlers, ClosingDuringASpinWithTheWindowsOwnPartsEndsCleanly) {
    // The window's own random source and click (silent without an audio device).
    auto window = std::make_unique<TestWindow>();
    // Swallows messages, because a real box would wait for a click and hold up the test.
    window->SetMessageHook([](MessageKind, const QString&, const QString&) {});
    Activate(*window);
    window->Input().Play();
    ASSERT_TRUE(window->Session().State().Spinning);
    // The window draws for itself here, so only the ranges are known: 10 plus 0 to 19 for the
    // interval, and 25 plus 0 to 54 for the divisor kept in the timer's tag.
    const std::uint32_t start = window->Timer().Interval();
    EXPECT_GE(start, 10u);
    EXPECT_LE(start, 29u);
    EXPECT_GE(window->Timer().Tag(), 25);
    EXPECT_LE(window->Timer().Tag(), 79);
    // Each tick lengthens the interval by at least 1, so a larger value proves that the real timer
    // has ticked and the close falls in the middle of a spin.
    EXPECT_TRUE(WaitFor([&] { return window->Timer().Interval() > start; }, 5000));
    window->close();
    // A close finishes the spin, as a second PLAY does: it is never left running nor taken back.
    EXPECT_FALSE(window->Session().State().Spinning);
    // Closing hides the window but does not destroy it, so the session can still be asked. The
    // cut-short spin is counted once, like one that ran its course.
    EXPECT_EQ(window->Session().Tallies().Spins(), 1);
    EXPECT_FALSE(window->Timer().Enabled());
    // Destroys the window here, while the test still runs, so trouble in taking down the timer or
    // the sound shows up in this test.
    window.reset();
}

// --- a whole game through the real window and timer ------------------------------

// Ticks of a spin by the growth rule: each tick adds interval / divisor,
// an exact half to the even neighbour, at least 1; the first tick that finds
// more than 220 stops.
int TicksOfSpin(double start, double divisor) {
    // Starts at 1 to count the tick that finds the interval past 220 and stops. From 29 with
    // divisor 25, 29 / 25 = 1.16 adds 1 until 38, where 1.52 adds 2, and so on up to 217 and then
    // 226: 54 growing ticks and the last one make 55. The minimum of 1 matters for short
    // intervals: 10 / 25 rounds to 0 and would loop for ever.
    int ticks = 1;
    for (double interval = start; interval <= 220; ++ticks)
        interval += std::max(1.0, std::nearbyint(interval / divisor));
    return ticks;
}

// Beside the test program, whatever folder it was started from. It needs the application object to
// exist.
std::string PixFolder() { return QCoreApplication::applicationDirPath().toStdString() + "/pix/"; }

TEST(MainWindowGame, SpinsRunOnTheTimerAndStopWhereTheRuleSays) {
    const int ticks = TicksOfSpin(29, 25);
    // Pins the helper to a number worked out by hand, since the rest of the test takes its
    // expected pockets and clicks from it.
    ASSERT_EQ(ticks, 55);
    // The build paints the pictures beside the tests; the game is played on them.
    ASSERT_TRUE(QFile::exists(QString::fromStdString(PixFolder() + "back2.bmp"))) << PixFolder();

    Rig rig;
    rig.window.show();
    // Becoming active is what triggers the set-up, so being visible is not enough to go on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
    // Shown and activated: the set-up ran once and built the scene.
    EXPECT_EQ(rig.State().ExeFolder, rig.window.Readouts().ExecutableFolder());
    ASSERT_TRUE(rig.window.View().SceneBuilt());
    ASSERT_TRUE(rig.messages.empty()) << rig.messages.front().text.toStdString();

    // Player 1 puts a 1 on the straight of 5: a release reported by the view
    // reaches the pointer rules.
    const int spot = StraightSpot[5];
    // Turns the spot into a pixel: grid cells are 20 pixels wide and high, and adding 10 aims at
    // the middle. The signal is emitted with no layer under the pointer, so the pointer rules have
    // the position to go by.
    const GridCell cell = CellOfSpot(spot);
    emit rig.window.View().MouseReleased(Qt::LeftButton, 20 * cell.column + 10, 20 * cell.row + 10, std::nullopt);
    ASSERT_EQ(rig.State().Stake(1, spot), 1);
    EXPECT_EQ(ReadSegments(rig.ReadOut(names::kPlayer1.stakeReadout)).text, QStringLiteral("    1"));
    // Placing the chip takes it off the balance at once: 1000 - 1 = 999.
    EXPECT_EQ(ReadSegments(rig.ReadOut(names::kPlayer1.balanceReadout)).text, QStringLiteral("    999"));

    // Counts places round the wheel, not numbers; WheelOrder turns it into the number. It carries
    // over between spins because the ball starts where it last stopped.
    int pocket = 0;
    std::int32_t balance = 999;
    for (int spin = 0; spin < 2; ++spin) {
        auto* play = rig.Find<PlayButton>(names::kPlayButton);
        QTest::mouseClick(play, Qt::LeftButton);
        ASSERT_TRUE(rig.State().Spinning);
        EXPECT_EQ(rig.window.Timer().Interval(), 29u);
        EXPECT_EQ(rig.window.Timer().Tag(), 25);
        // A second press during the second spin finishes it at once, silently,
        // and starts nothing.
        if (spin == 1) {
            // The checks after this hold for both spins, so a spin cut short has to end in the
            // same pocket and pay the same as one left to run.
            QTest::mouseClick(play, Qt::LeftButton);
            EXPECT_FALSE(rig.State().Spinning);
        }
        // Each spin seeds once and draws twice, for the interval and the divisor. Finishing early
        // draws nothing more, so the result is settled when the spin starts.
        EXPECT_EQ(rig.random.draws, 2 * (spin + 1));
        EXPECT_EQ(rig.random.seeds, spin + 1);

        ASSERT_TRUE(WaitFor([&] { return !rig.State().Spinning; }, 30000)) << "spin " << spin;
        // The ball moves one pocket a tick. With 55 ticks and 37 pockets the first spin goes from
        // 0 to 18, where 5 lies, and the second to (18 + 55) % 37 = 36, where 32 lies.
        pocket = (pocket + ticks) % kPocketCount;
        const std::int32_t number = WheelOrder[std::size_t(pocket)];

        EXPECT_FALSE(rig.window.Timer().Enabled());
        // The click count is a running total and still has to be 55 after the second spin, which
        // was finished before its first tick.
        EXPECT_EQ(rig.click.clicks, ticks) << "the finished spin makes no click";
        // The ball's position is a floating-point number, so it is rounded before it is compared
        // with a whole pocket.
        EXPECT_EQ(std::lround(rig.State().BallPosition), pocket);
        EXPECT_EQ(rig.State().ResultNumber, number);

        const test::Reading result = ReadSegments(rig.ReadOut(names::kResultNumber));
        EXPECT_EQ(result.text, ExpectedText(number, 2, 0, 9999));
        const QImage panel = rig.Find(names::kResultColour)->grab().toImage();
        EXPECT_EQ(panel.pixel(panel.rect().center()) & 0xFFFFFFu, PocketColour(pocket));

        // The chip stays on 5 and is charged again; it pays 36 when 5 comes.
        const std::int32_t win = number == 5 ? 36 : 0;
        // The win of 36 includes the stake, and the chip left on the table costs 1 again. So 999
        // becomes 999 + 36 - 1 = 1034 after the first spin, and 1033 after the second, which wins
        // nothing.
        balance += win - 1;
        EXPECT_EQ(rig.State().Win1, win);
        EXPECT_EQ(rig.State().Balance1, balance);
        EXPECT_EQ(ReadSegments(rig.ReadOut(names::kPlayer1.winReadout)).text, ExpectedText(win, 5, 0, 99999));
        EXPECT_EQ(ReadSegments(rig.ReadOut(names::kPlayer1.balanceReadout)).text,
                  ExpectedText(balance, 6, -999999, 999999));

        const auto ball = rig.window.View().Layer(BallLayer);
        ASSERT_TRUE(ball.has_value());
        // The ball's picture must lie at the pocket the rules arrived at, also when the spin was
        // cut short and the ball had to jump there.
        EXPECT_EQ(ball->rect, BallRect(pocket));
    }
    // The first spin stops on 5 (red); the second starts there and ends on 32.
    EXPECT_EQ(pocket, (2 * ticks) % kPocketCount);
    EXPECT_TRUE(rig.messages.empty());
}

}  // namespace
}  // namespace tandora
