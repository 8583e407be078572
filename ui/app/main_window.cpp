#include "ui/app/main_window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "model/random.h"
#include "pix_files.h"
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
#include "ui/overlays/chip_in_hand.h"
#include "ui/overlays/cursor_mark.h"
#include "ui/overlays/help_page.h"
#include "ui/overlays/landing_preview.h"
#include "ui/overlays/session_page.h"
#include "ui/overlays/table_pages.h"
#include "ui/panels/control_panel.h"
#include "ui/panels/panel_parts.h"
#include "ui/panels/player_panel.h"
#include "ui/panels/table_controls.h"
#include "ui/sound/click.h"
#include "ui/sound/sound_switch.h"
#include "ui/spin/speed_choice.h"
#include "ui/spin/spin_moment.h"
#include "ui/table/table_speech.h"
#include "ui/table/table_view.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/number_strip.h"
#include "ui/widgets/play_button.h"
#include "ui/widgets/problem_line.h"
#include "ui/widgets/speaker_button.h"

#ifndef TANDORA_VERSION
#define TANDORA_VERSION ""
#endif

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
    // Every box the window opens says whose it is, whatever the program file is called.
    messages_ = std::make_unique<MessageRoute>(QStringLiteral("Tandora"), *this);
    settingsFile_ = parts.settingsFile;

    MakeTable(parts);
    MakeControls();
    BindKeys();
    accessibleNames_ = new AccessibleNames(*this);
    screen_->ShowCursorMarks();
    LoadWindowIcon(*this, platform_->ExecutableFolder() + "pix/", false);
    // Every widget is in place: their geometry is the board's design.
    boardLayout_.Record(*this);
    // Not part of the board: it keeps its own font at every scale.
    problemLine_ = new ProblemLine(this);
    problemLine_->PlaceOver(tablePanel_->geometry());
    SaySettingsProblem(sounds_->Problem());
}

MainWindow::~MainWindow() = default;

void MainWindow::MakeTable(const Parts& parts) {
    leftPanel_ = MakePanel(this, names::kLeftPanel, {0, 0, kSidePanelWidth, kClientHeight}, QFrame::Raised);
    tablePanel_ =
        MakePanel(this, names::kTablePanel, {kSidePanelWidth, 0, kTableWidth + 2, kClientHeight}, QFrame::Raised);
    rightPanel_ = MakePanel(this, names::kRightPanel,
                            {kClientWidth - kSidePanelWidth, 0, kSidePanelWidth, kClientHeight}, QFrame::Raised);
    tableView_ = parts.makeTableView ? parts.makeTableView(tablePanel_) : new TableView(tablePanel_);
    tableView_->setObjectName(QLatin1String(names::kTableView));
    tableView_->setGeometry(1, 1, kTableWidth, kTableHeight);
    tableView_->setFocusPolicy(Qt::NoFocus);
    tableView_->installEventFilter(this);
    landingPreview_ = std::make_unique<LandingPreview>(*tableView_);
    chipInHand_ = std::make_unique<ChipInHand>(*tableView_);
    for (int player : {1, 2}) cursorMarks_[player - 1] = std::make_unique<CursorMark>(*tableView_, player);
    tableSpeech_ = new TableSpeech(*tableView_);
    controls_ = std::make_unique<ControlPanel>(*leftPanel_);
    player1_ = new PlayerPanel(*leftPanel_, 1, WindowKeys::kClearKey1);
    player2_ = new PlayerPanel(*rightPanel_, 2, WindowKeys::kClearKey2);
    QLabel* credit = MakeLabel(rightPanel_, names::kCreditLine, QStringLiteral("Tandora " TANDORA_VERSION),
                               {1, 573, 78, 28}, ArialPixels(11, false), palette::kCredit);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setWordWrap(true);

    display_ = std::make_unique<TableDisplay>(*controls_, std::array{player1_, player2_}, *messages_);
    platform_ = parts.platform ? parts.platform : display_.get();
    if (!parts.random) ownRandom_ = std::make_unique<MtRandom>();
    // The sounds sit beside the executable, wherever the program was started
    // from; they open once the table is set up (SetUpOnce).
    const std::string pix = platform_->ExecutableFolder() + "pix/";
    if (!parts.click) ownClick_ = std::make_unique<SdlClick>(pix + pix::kClickSound, SdlClick::Opening::Later);
    if (!parts.drop && !parts.click)
        ownDrop_ = std::make_unique<SdlClick>(pix + pix::kDropSound, SdlClick::Opening::Later, 1);
    static struct : Click {
        void PlayClick() override {}
    } silence;
    Click& drop = parts.drop ? *parts.drop : ownDrop_ ? *ownDrop_ : static_cast<Click&>(silence);
    sounds_ = std::make_unique<SoundSwitch>(parts.click ? *parts.click : *ownClick_, drop, parts.settingsFile);
    // The game reads and grows the spin's own intervals; the clock beneath
    // waits them at the chosen speed.
    pacedTimer_ = std::make_unique<PacedSpinTimer>(spinTimer_);
    session_ = std::make_unique<TableSession>(GamePorts{*display_, *tableView_, *pacedTimer_, *sounds_,
                                                        parts.random ? *parts.random : *ownRandom_, *platform_});
}

void MainWindow::MakeControls() {
    tableControls_ = new TableControls(*rightPanel_);
    speed_ = std::make_unique<SpeedChoice>(
        *pacedTimer_, settingsFile_, [this](const QString& caption) { tableControls_->ShowSpeed(caption); },
        [this](const QString& problem) { SaySettingsProblem(problem); });
    helpPage_ = new HelpPage(*tableView_, AllKeysAndUses());
    sessionPage_ = new SessionPage(*tableView_);
    numberStrip_ = new NumberStrip(rightPanel_);
    numberStrip_->setObjectName(QLatin1String(names::kNumberStrip));
    numberStrip_->setGeometry(2, 450, 76, 118);
    SpeakerButton& speaker = controls_->Speaker();
    speaker.setChecked(sounds_->Muted());
    connect(&speaker, &QAbstractButton::toggled, this,
            [this](bool muted) { SaySettingsProblem(sounds_->SetMuted(muted)); });
    spinMoment_ = std::make_unique<SpinMoment>(*tableView_, *numberStrip_, *sounds_);
    languageSwitch_ = new LanguageSwitch(settingsFile_, leftPanel_);
    languageSwitch_->setObjectName(QLatin1String(names::kLanguageSwitch));
    languageSwitch_->setGeometry(32, 540, 44, 22);
    languageSwitch_->setFont(ArialPixels(10, true));
    connect(languageSwitch_, &LanguageSwitch::CannotKeep, this, &MainWindow::SaySettingsProblem);

    screen_ = std::make_unique<TableScreen>(TableScreen::Parts{
        .session = *session_,
        .panels = {player1_, player2_},
        .controls = *controls_,
        .tableControls = *tableControls_,
        .preview = *landingPreview_,
        .chipInHand = *chipInHand_,
        .marks = {cursorMarks_[0].get(), cursorMarks_[1].get()},
        .speech = *tableSpeech_,
        .moment = *spinMoment_,
        .sessionPage = *sessionPage_,
        .ready = [this] { return TableReady(); }});
    session_->Listen(*screen_);
    pages_ = std::make_unique<TablePages>(*helpPage_, *sessionPage_, [this] { screen_->ShowSessionPage(); });
    input_ = std::make_unique<TableInput>(TableInput::Parts{.session = *session_,
                                                            .view = *tableView_,
                                                            .screen = *screen_,
                                                            .preview = *landingPreview_,
                                                            .sounds = *sounds_,
                                                            .messages = *messages_,
                                                            .window = *this,
                                                            .ready = [this] { return TableReady(); }});
}

void MainWindow::BindKeys() {
    TableInput& input = *input_;
    for (PlayerPanel* panel : {player1_, player2_}) {
        connect(panel, &PlayerPanel::ClearBetsClicked, this, [&input](int player) { input.ClearBets(player); });
        connect(panel, &PlayerPanel::RebuyClicked, this, [&input](int player) { input.Rebuy(player); });
    }
    connect(&tableControls_->Undo(), &QAbstractButton::clicked, this, [&input] { input.Undo(); });
    connect(&tableControls_->Redo(), &QAbstractButton::clicked, this, [&input] { input.Redo(); });
    connect(&tableControls_->Speed(), &QAbstractButton::clicked, this, [this] { speed_->Next(); });
    connect(&tableControls_->Session(), &QAbstractButton::clicked, this, [this] { pages_->ToggleSession(); });
    connect(&tableControls_->Help(), &QAbstractButton::clicked, this, [this] { pages_->ToggleHelp(); });
    connect(&controls_->Play(), &QAbstractButton::clicked, this, [&input] { input.Play(); });
    connect(&controls_->NewGame(), &QAbstractButton::clicked, this, [&input] { input.NewGame(); });
    new WindowKeys(*this, controls_->Play(), {player1_->NameBox(), player2_->NameBox()},
                   {.spin = [&input] { input.Play(); },
                    .clearBets = [&input](int player) { input.ClearBets(player); },
                    .newGame = [&input] { input.NewGame(); },
                    .toggleFullScreen = [this] { ToggleFullScreen(); },
                    .toggleSounds = [this] { controls_->Speaker().toggle(); },
                    .undo = [&input] { input.Undo(); },
                    .redo = [&input] { input.Redo(); },
                    .nextSpeed = [this] { speed_->Next(); },
                    .session = [this] { pages_->ToggleSession(); },
                    .help = [this] { pages_->ToggleHelp(); },
                    .closePage = [this] { pages_->Close(); }});
    new CursorKeys(*this, [&input](const CursorKey& key) { input.CursorKeyPressed(key); });
    connect(&spinTimer_, &QtSpinTimer::Ticked, this, [&input] { input.Tick(); });
    // Each pointer report of the view reaches its one handler once.
    connect(tableView_, &TableView::MouseMoved, this, [&input](int x, int y) { input.MouseMoved(x, y); });
    connect(tableView_, &TableView::MouseReleased, this,
            [&input](Qt::MouseButton button, int x, int y, std::optional<int> layer) {
                input.MouseReleased(button, x, y, layer);
            });
    connect(tableView_, &TableView::PointerLeft, this, [&input] { input.PointerLeft(); });
}

void MainWindow::SetMessageHook(MessageHook hook) { messages_->SetHook(std::move(hook)); }

const QString& MainWindow::Title() const { return messages_->Title(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The board keeps its proportions, centred; the margins are the panels' colour.
    const double scale = std::min(width() / double(kClientWidth), height() / double(kClientHeight));
    const QSize board(int(std::lround(kClientWidth * scale)), int(std::lround(kClientHeight * scale)));
    boardLayout_.Apply(scale, QPoint((width() - board.width()) / 2, (height() - board.height()) / 2));
    if (problemLine_) problemLine_->PlaceOver(tablePanel_->geometry());
    if (shape_) shape_->Resized();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
    if (event->type() == QEvent::WindowStateChange && shape_) shape_->StateChanged();
}

void MainWindow::ShowTexts() {
    controls_->ShowTexts();
    if (screen_) {
        tableControls_->ShowTexts();
        speed_->ShowTexts();
        screen_->ShowLeader();
        helpPage_->SetKeys(AllKeysAndUses());
    }
    for (PlayerPanel* panel : {player1_, player2_}) panel->ShowTexts();
    languageSwitch_->ShowCurrent();
    if (accessibleNames_) accessibleNames_->NameAll();
    numberStrip_->update();
    tableView_->update();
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

void MainWindow::KeepShapeIn(const QString& settingsFile) { shape_->KeepIn(settingsFile); }

void MainWindow::StartSmaller(double scale) { shape_->StartSmaller(scale); }

QSize MainWindow::ChosenSize() const { return shape_->ChosenSize(); }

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
    messages_->Guarded([this] { session_->SetUp(); });
    screen_->ShowAll();
    // A table without its pictures takes no bets; the kept game waits,
    // untouched, for a start with good pictures.
    if (keeping_ && tableView_->SceneBuilt())
        keeping_->Resume({.session = *session_,
                          .moment = *spinMoment_,
                          .setName = [this](int player, const QString& name) { Panel(player).SetName(name); },
                          .say = [this](const QString& line) { ShowKeepingProblem(line); },
                          .guarded = [this](const std::function<void()>& run) { messages_->Guarded(run); }});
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
    LoadWindowIcon(*this, platform_->ExecutableFolder() + "pix/", true);
    if (ownClick_) ownClick_->StartOpening();
    if (ownDrop_) ownDrop_->StartOpening();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tableView_ && event->type() == QEvent::Paint && activated_ && !afterFirstFrameQueued_) {
        afterFirstFrameQueued_ = true;
        // Queued, so it runs after this frame has been painted and flushed.
        QMetaObject::invokeMethod(this, &MainWindow::AfterFirstFrame, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::KeepGameAt(const QString& path) {
    keeping_ = std::make_unique<GameKeeping>(
        path, GameKeeping::Sources{.session = *session_,
                                   .name = [this](int player) { return Panel(player).Name(); },
                                   .history = [this]() -> const NumberHistory& { return spinMoment_->History(); }});
    session_->Listen(*keeping_);
    GameKeeper* keeper = &keeping_->Keeper();
    connect(keeper, &GameKeeper::CannotSave, this, [this](const QString& why) {
        ShowKeepingProblem(tr("the game cannot be saved (%1); it goes on").arg(why));
    });
    connect(keeper, &GameKeeper::SavingAgain, this, [this] { ShowKeepingProblem({}); });
    for (PlayerPanel* panel : {player1_, player2_})
        connect(panel, &PlayerPanel::NameEdited, keeper, &GameKeeper::SaveAfterPause);
}

bool MainWindow::TableReady() const { return !activated_ || tableView_->SceneBuilt(); }

KeptGame MainWindow::KeptNow() const {
    return keeping_ ? keeping_->KeptNow() : session_->Kept(Panel(1).Name(), Panel(2).Name());
}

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
