#include "ui/app/main_window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "ui/app/accessible_names.h"
#include "ui/app/cursor_keys.h"
#include "ui/app/game_keeping.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/app/window_icon.h"
#include "ui/app/window_keys.h"
#include "ui/app/window_shape.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/overlays/help_page.h"
#include "ui/overlays/table_pages.h"
#include "ui/panels/control_panel.h"
#include "ui/panels/player_panel.h"
#include "ui/panels/table_controls.h"
#include "ui/sound/click.h"
#include "ui/sound/sound_switch.h"
#include "ui/spin/speed_choice.h"
#include "ui/spin/spin_moment.h"
#include "ui/table/table_view.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/number_strip.h"
#include "ui/widgets/play_button.h"
#include "ui/widgets/problem_line.h"
#include "ui/widgets/speaker_button.h"

namespace tandora {

namespace {

// What waits for the first frame (the click, the larger icons) comes by this
// long after the set-up, painted or not.
constexpr int kAfterFirstFrameLatestMs = 1000;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(Parts{}, parent) {}

MainWindow::MainWindow(Parts parts, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(names::kMainWindow));
    setWindowTitle(QStringLiteral("Tandora"));
    // The client is designed at 802 x 602; a larger window shows it scaled
    // (resizeEvent), never smaller unless the screen is (showEvent).
    resize(kClientWidth, kClientHeight);
    shape_ = new WindowShape(*this, QSize(kClientWidth, kClientHeight),
                             [this](const QString& problem) { SaySettingsProblem(problem); });
    shape_->FitScreen(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::kWindow);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ArialPixels(16, true));
    parts_ = std::make_unique<TableParts>(
        TableParts::Window{*this, [this] { return TableReady(); },
                           [this](const QString& problem) { SaySettingsProblem(problem); }},
        parts);
    parts_->tableView->installEventFilter(this);
    BindKeys();
    accessibleNames_ = new AccessibleNames(*this);
    parts_->screen->ShowCursorMarks();
    LoadWindowIcon(*this, parts_->platform->ExecutableFolder() + "pix/", false);
    // Every widget is in place: their geometry is the board's design.
    boardLayout_.Record(*this);
    // Not part of the board: it keeps its own font at every scale.
    problemLine_ = new ProblemLine(this);
    problemLine_->PlaceOver(parts_->tablePanel->geometry());
    SaySettingsProblem(parts.settings.problem);
}

MainWindow::~MainWindow() = default;

void MainWindow::BindKeys() {
    // The commands reach the input once everything is made.
    TableParts& p = *parts_;
    keys_ = new WindowKeys(*this, p.controls->Play(), {p.players[0]->NameBox(), p.players[1]->NameBox()},
                           {.spin = [&p] { p.input->Play(); },
                            .clearBets = [&p](int player) { p.input->ClearBets(player); },
                            .newGame = [&p] { p.input->NewGame(); },
                            .toggleFullScreen = [this] { ToggleFullScreen(); },
                            .toggleSounds = [&p] { p.controls->Speaker().toggle(); },
                            .undo = [&p] { p.input->Undo(); },
                            .redo = [&p] { p.input->Redo(); },
                            .nextSpeed = [&p] { p.speed->Next(); },
                            .session = [&p] { p.pages->ToggleSession(); },
                            .help = [&p] { p.pages->ToggleHelp(); },
                            .closePage = [&p] { p.pages->Close(); }});
    using Command = WindowKeys::Command;
    p.MakeListeners(keys_->Action(Command::Undo), keys_->Action(Command::Redo));
    TableInput& input = *p.input;
    for (PlayerPanel* panel : p.players) {
        connect(panel, &PlayerPanel::ClearBetsClicked, this, [&input](int player) { input.ClearBets(player); });
        connect(panel, &PlayerPanel::RebuyClicked, this, [&input](int player) { input.Rebuy(player); });
    }
    keys_->Bind(p.tableControls->Undo(), Command::Undo);
    keys_->Bind(p.tableControls->Redo(), Command::Redo);
    keys_->Bind(p.tableControls->Speed(), Command::Speed);
    keys_->Bind(p.tableControls->Session(), Command::Session);
    keys_->Bind(p.tableControls->Help(), Command::Help);
    keys_->Bind(p.controls->NewGame(), Command::NewGame);
    connect(&p.controls->Play(), &QAbstractButton::clicked, this, [&input] { input.Play(); });
    new CursorKeys(*this, [&input](const CursorKey& key) { input.CursorKeyPressed(key); });
    connect(&p.spinTimer, &QtSpinTimer::Ticked, this, [&input] { input.Tick(); });
    // Each pointer report of the view reaches its one handler once.
    connect(p.tableView, &TableView::MouseMoved, this, [&input](int x, int y) { input.MouseMoved(x, y); });
    connect(p.tableView, &TableView::MouseReleased, this,
            [&input](Qt::MouseButton button, int x, int y, std::optional<int> layer) {
                input.MouseReleased(button, x, y, layer);
            });
    connect(p.tableView, &TableView::PointerLeft, this, [&input] { input.PointerLeft(); });
}

void MainWindow::SetMessageHook(MessageHook hook) { parts_->messages->SetHook(std::move(hook)); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The board keeps its proportions, centred; the margins are the panels' colour.
    const double scale = std::min(width() / double(kClientWidth), height() / double(kClientHeight));
    const QSize board(int(std::lround(kClientWidth * scale)), int(std::lround(kClientHeight * scale)));
    boardLayout_.Apply(scale, QPoint((width() - board.width()) / 2, (height() - board.height()) / 2));
    if (problemLine_) problemLine_->PlaceOver(parts_->tablePanel->geometry());
    if (shape_) shape_->Resized();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
    if (event->type() == QEvent::WindowStateChange && shape_) shape_->StateChanged();
}

void MainWindow::ShowTexts() {
    if (!parts_) return;
    TableParts& p = *parts_;
    p.controls->ShowTexts();
    if (keys_) {
        p.tableControls->ShowTexts();
        p.speed->ShowTexts();
        p.screen->ShowTexts();
        keys_->ShowTexts();
        p.helpPage->SetKeys(AllKeysAndUses());
    }
    for (PlayerPanel* panel : p.players) panel->ShowTexts();
    p.languageSwitch->ShowCurrent();
    if (accessibleNames_) accessibleNames_->NameAll();
    p.numberStrip->update();
    p.tableView->update();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Only the margins round the board show: the panels cover the rest.
    QPainter(this).fillRect(rect(), palette::kPanel);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    SaveEverything();
    QWidget::closeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (shape_) shape_->Moved();
}

void MainWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::SaveEverything() {
    Input().FinishSpin();  // a spin is never taken back by ending the game
    shape_->SavePending();
    if (keeping_) keeping_->Keeper().FlushForClose();
}

void MainWindow::KeepShapeIn(const GameSettings& settings) { shape_->KeepIn(settings); }

void MainWindow::StartSmaller(double scale) { shape_->StartSmaller(scale); }

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) SetUpOnce();
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Ask for the focus, so that the first activation, which sets up the
    // table, also comes where no window manager hands it out.
    if (shape_->Shown()) activateWindow();
}

void MainWindow::SetUpOnce() {
    // Later activations, such as the return from a message box, do nothing.
    if (activated_) return;
    activated_ = true;
    parts_->messages->Guarded([this] { parts_->session->SetUp(); });
    parts_->screen->ShowAll();
    // A table without its pictures takes no bets; the kept game waits,
    // untouched, for a start with good pictures.
    if (keeping_ && parts_->tableView->SceneBuilt())
        keeping_->Resume({.session = *parts_->session,
                          .moment = *parts_->spinMoment,
                          .setName = [this](int player, const QString& name) { Panel(player).SetName(name); },
                          .say = [this](const QString& line) { ShowKeepingProblem(line); },
                          .guarded = [this](const std::function<void()>& run) { parts_->messages->Guarded(run); }});
    else if (keeping_)
        keeping_->Keeper().StopSaving();
    // The click opens and the larger icons are read once the table has been
    // painted (eventFilter): loading the sound libraries holds the dynamic
    // loader's lock, and the painter starting its worker threads for the
    // first frame waited on it. Should no paint come, they come a little
    // later all the same.
    QTimer::singleShot(kAfterFirstFrameLatestMs, this, &MainWindow::AfterFirstFrame);
}

void MainWindow::AfterFirstFrame() {
    if (afterFirstFrameDone_) return;
    afterFirstFrameDone_ = true;
    LoadWindowIcon(*this, parts_->platform->ExecutableFolder() + "pix/", true);
    if (parts_->ownClick) parts_->ownClick->StartOpening();
    if (parts_->ownDrop) parts_->ownDrop->StartOpening();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (parts_ && watched == parts_->tableView && event->type() == QEvent::Paint && activated_ && !afterFirstFrameQueued_) {
        afterFirstFrameQueued_ = true;
        // Queued, so it runs after this frame has been painted and flushed.
        QMetaObject::invokeMethod(this, &MainWindow::AfterFirstFrame, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::KeepGameAt(const QString& path) {
    keeping_ = std::make_unique<GameKeeping>(
        path, GameKeeping::Sources{.session = *parts_->session,
                                   .name = [this](int player) { return Panel(player).Name(); },
                                   .history = [this]() -> const NumberHistory& { return parts_->spinMoment->History(); }});
    parts_->session->Listen(*keeping_);
    GameKeeper* keeper = &keeping_->Keeper();
    connect(keeper, &GameKeeper::CannotSave, this, [this](const QString& why) {
        ShowKeepingProblem(tr("the game cannot be saved (%1); it goes on").arg(why));
    });
    connect(keeper, &GameKeeper::SavingAgain, this, [this] { ShowKeepingProblem({}); });
    for (PlayerPanel* panel : parts_->players)
        connect(panel, &PlayerPanel::NameEdited, keeper, &GameKeeper::SaveAfterPause);
}

bool MainWindow::TableReady() const { return !activated_ || parts_->tableView->SceneBuilt(); }

void MainWindow::ShowKeepingProblem(const QString& line) {
    // Over the table, where it is seen in every window state until the
    // players close it, and in the title bar, which goes back to the game's
    // name when all is well again.
    setWindowTitle(line.isEmpty() ? QStringLiteral("Tandora") : QStringLiteral("Tandora - ") + line);
    problemLine_->Unsay(keepingLine_);
    keepingLine_ = line.isEmpty() ? QString() : line.left(1).toUpper() + line.mid(1);
    problemLine_->Say(keepingLine_);
    if (!line.isEmpty() && keeping_)
        std::fprintf(stderr, "tandora: %s (%s)\n", qUtf8Printable(line), qUtf8Printable(keeping_->Keeper().Path()));
}

void MainWindow::SaySettingsProblem(const QString& line) {
    if (line.isEmpty() || settingsProblemSaid_) return;
    settingsProblemSaid_ = true;
    problemLine_->Say(line);
    std::fprintf(stderr, "tandora: %s\n", qUtf8Printable(line));
}

}  // namespace tandora
