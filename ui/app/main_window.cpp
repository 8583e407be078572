#include "ui/app/main_window.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>

#include "files/exe_folder.h"
#include "files/gate.h"
#include "model/bet_layout.h"
#include "model/table_description.h"
#include "model/who_leads.h"
#include "model/random.h"
#include "model/wheel.h"
#include "pix_files.h"
#include "store/game_file.h"
#include "store/game_keeper.h"
#include "ui/app/accessible_names.h"
#include "ui/app/cursor_keys.h"
#include "ui/app/game_keeping.h"
#include "ui/app/window_keys.h"
#include "ui/app/window_shape.h"
#include "ui/look/game_words.h"
#include "ui/look/language.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/look/settings_file.h"
#include "ui/overlays/chip_in_hand.h"
#include "ui/overlays/cursor_mark.h"
#include "ui/overlays/help_page.h"
#include "ui/overlays/session_page.h"
#include "ui/overlays/landing_preview.h"
#include "ui/panels/control_panel.h"
#include "ui/panels/panel_parts.h"
#include "ui/panels/player_panel.h"
#include "ui/panels/table_controls.h"
#include "ui/sound/click.h"
#include "ui/sound/sound_switch.h"
#include "ui/spin/spin_moment.h"
#include "ui/table/pointer_input.h"
#include "ui/table/table_speech.h"
#include "ui/table/table_view.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/problem_line.h"
#include "ui/widgets/number_strip.h"
#include "ui/widgets/play_button.h"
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
    // Every box the window opens says whose it is, whatever the program file is called.
    title_ = QStringLiteral("Tandora");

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
    for (PlayerPanel* panel : {player1_, player2_}) {
        connect(panel, &PlayerPanel::ClearBetsClicked, this, &MainWindow::ClearBetsClick);
        connect(panel, &PlayerPanel::RebuyClicked, this, &MainWindow::RebuyClick);
    }
    creditLine_ = MakeLabel(rightPanel_, names::kCreditLine, QStringLiteral("Tandora " TANDORA_VERSION),
                            {1, 573, 78, 28}, ArialPixels(11, false), palette::kCredit);
    creditLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    creditLine_->setWordWrap(true);

    if (parts.platform) platform_ = parts.platform;
    Platform& platform = *platform_;
    if (!parts.random) ownRandom_ = std::make_unique<MtRandom>();
    // The click sits beside the executable, wherever the program was started from.
    // It opens once the table is set up (SetUpOnce).
    if (!parts.click)
        ownClick_ = std::make_unique<SdlClick>(platform.ExecutableFolder() + "pix/" + pix::kClickSound,
                                               SdlClick::Opening::Later);
    if (!parts.drop && !parts.click)
        ownDrop_ = std::make_unique<SdlClick>(platform.ExecutableFolder() + "pix/" + pix::kDropSound,
                                              SdlClick::Opening::Later, 1);
    static struct : Click {
        void PlayClick() override {}
    } silence;
    Click& drop = parts.drop ? *parts.drop : ownDrop_ ? *ownDrop_ : static_cast<Click&>(silence);
    sounds_ = std::make_unique<SoundSwitch>(parts.click ? *parts.click : *ownClick_, drop, parts.settingsFile);
    // The game reads and grows the spin's own intervals; the clock beneath
    // waits them at the chosen speed.
    pacedTimer_ = std::make_unique<PacedSpinTimer>(spinTimer_);
    settingsFile_ = parts.settingsFile;
    if (const std::optional<QString> speed = SettingsFile(settingsFile_).Value(settings_key::kSpinSpeed))
        if (const std::optional<SpinSpeed> named = SpinSpeedNamed(speed->toStdString()))
            pacedTimer_->SetSpeed(*named);
    game_ = std::make_unique<Game>(GamePorts{*this, *tableView_, *pacedTimer_, *sounds_,
                                             parts.random ? *parts.random : *ownRandom_, platform});
    bets_ = std::make_unique<BetHistory>(*game_);
    tableControls_ = new TableControls(*rightPanel_);
    connect(&tableControls_->Undo(), &QAbstractButton::clicked, this, &MainWindow::UndoClick);
    connect(&tableControls_->Redo(), &QAbstractButton::clicked, this, &MainWindow::RedoClick);
    connect(&tableControls_->Speed(), &QAbstractButton::clicked, this, &MainWindow::NextSpeedClick);
    connect(&tableControls_->Session(), &QAbstractButton::clicked, this, &MainWindow::ToggleSession);
    connect(&tableControls_->Help(), &QAbstractButton::clicked, this, &MainWindow::ToggleHelp);
    SetSpinSpeed(pacedTimer_->Speed());
    helpPage_ = new HelpPage(*tableView_, KeysAndUses());
    sessionPage_ = new SessionPage(*tableView_);
    BuildSpinMoment();
    languageSwitch_ = new LanguageSwitch(parts.settingsFile, leftPanel_);
    languageSwitch_->setObjectName(QLatin1String(names::kLanguageSwitch));
    languageSwitch_->setGeometry(32, 540, 44, 22);
    languageSwitch_->setFont(ArialPixels(10, true));
    connect(languageSwitch_, &LanguageSwitch::CannotKeep, this, &MainWindow::SaySettingsProblem);

    connect(&controls_->Play(), &QAbstractButton::clicked, this, &MainWindow::PlayClick);
    connect(&controls_->NewGame(), &QAbstractButton::clicked, this, &MainWindow::NewGameClick);
    new WindowKeys(*this, controls_->Play(), {player1_->NameBox(), player2_->NameBox()},
                   {.spin = [this] { PlayClick(); },
                    .clearBets = [this](int player) { ClearBetsClick(player); },
                    .newGame = [this] { NewGameClick(); },
                    .toggleFullScreen = [this] { ToggleFullScreen(); },
                    .toggleSounds = [this] { controls_->Speaker().toggle(); },
                    .undo = [this] { UndoClick(); },
                    .redo = [this] { RedoClick(); },
                    .nextSpeed = [this] { NextSpeedClick(); },
                    .session = [this] { ToggleSession(); },
                    .help = [this] { ToggleHelp(); },
                    .closePage = [this] { ClosePages(); }});
    new CursorKeys(*this, [this](const CursorKey& key) { CursorKeyPressed(key); });
    connect(&spinTimer_, &QtSpinTimer::Ticked, this, &MainWindow::SpinTimerTick);
    // Each pointer report of the view reaches its one handler once, which
    // runs the pointer rules and then shows what they left to see.
    connect(tableView_, &TableView::MouseMoved, this, &MainWindow::TableMouseMove);
    connect(tableView_, &TableView::MouseReleased, this, &MainWindow::TableMouseUp);
    connect(tableView_, &TableView::PointerLeft, this, &MainWindow::TablePointerLeft);

    accessibleNames_ = new AccessibleNames(*this);
    SpeakTable();
    LoadIcon(false);
    // Every widget is in place: their geometry is the board's design.
    boardLayout_.Record(*this);
    // Not part of the board: it keeps its own font at every scale.
    problemLine_ = new ProblemLine(this);
    problemLine_->PlaceOver(tablePanel_->geometry());
    SaySettingsProblem(sounds_->Problem());
}

MainWindow::~MainWindow() = default;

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

std::vector<std::pair<QString, QString>> MainWindow::KeysAndUses() {
    std::vector<std::pair<QString, QString>> keys;
    for (const WindowKeys::KeyUse& key : WindowKeys::KeyList()) keys.emplace_back(key.keys, key.use);
    for (auto& use : CursorKeyUses()) keys.push_back(std::move(use));
    return keys;
}

void MainWindow::ShowTexts() {
    controls_->ShowTexts();
    if (tableControls_ && helpPage_) {
        tableControls_->ShowTexts();
        SetSpinSpeed(pacedTimer_->Speed());
        ShowLeader();
        helpPage_->SetKeys(KeysAndUses());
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

void MainWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::SaveEverything() {
    shape_->SavePending();
    if (keeping_) keeping_->Keeper().FlushForClose();
}

void MainWindow::KeepShapeIn(const QString& settingsFile) { shape_->KeepIn(settingsFile); }

void MainWindow::StartSmaller(double scale) { shape_->StartSmaller(scale); }

QSize MainWindow::ChosenSize() const { return shape_->ChosenSize(); }

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (shape_) shape_->Moved();
}

void MainWindow::BuildSpinMoment() {
    numberStrip_ = new NumberStrip(rightPanel_);
    numberStrip_->setObjectName(QLatin1String(names::kNumberStrip));
    numberStrip_->setGeometry(2, 450, 76, 118);

    SpeakerButton& speaker = controls_->Speaker();
    speaker.setChecked(sounds_->Muted());
    connect(&speaker, &QAbstractButton::toggled, this,
            [this](bool muted) { SaySettingsProblem(sounds_->SetMuted(muted)); });

    spinMoment_ = std::make_unique<SpinMoment>(*tableView_, *numberStrip_, *sounds_);
}

void MainWindow::LoadIcon(bool larger) {
    const std::string folder = platform_->ExecutableFolder() + "pix/";
    // An icon is a few kilobytes; anything larger is not one of ours.
    constexpr std::uint64_t kMaxIconBytes = 1 << 20;
    // Up to 64 pixels, twice the icon's 32 for doubled screens. The larger
    // pictures serve the desktop's icon theme; decoding them here took a few
    // milliseconds of the start for a window icon rarely shown that large.
    // The first frame needs 32 at most; the rest come after it.
    constexpr int kFirstWindowIcon = 32;
    constexpr int kLargestWindowIcon = 64;
    QIcon icon = windowIcon();
    bool added = false;
    for (int size : pix::kIconSizes) {
        if (size > kLargestWindowIcon || (size > kFirstWindowIcon) != larger) continue;
        const files::GatedRead file = files::ReadGated(folder + pix::IconPicture(size), kMaxIconBytes);
        if (!file.error.empty()) continue;
        QByteArray bytes = QByteArray::fromStdString(file.bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Read as PNG and nothing else: a reader allowed to detect formats
        // loads every image plugin (and the libraries they need) to ask it
        // first, a good part of the start.
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.size() != QSize(size, size)) continue;
        // The window's icon starts as the application's or the platform's:
        // only the sizes read here stand in it.
        if (!added && !larger) icon = QIcon();
        icon.addPixmap(QPixmap::fromImage(picture));
        added = true;
    }
    if (!added) return;
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) SetUpOnce();
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shape_->Shown()) return;
    // Ask for the focus, so that the first activation, which sets up the
    // table, also comes where no window manager hands it out.
    activateWindow();
}

template <typename Handler>
void MainWindow::Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowMessage(MessageKind::Error, QString::fromStdString(error.what()));
    } catch (...) {
        ShowMessage(MessageKind::Error, tr("Unknown error"));
    }
}

void MainWindow::SetUpOnce() {
    // Later activations, such as the return from a message box, do nothing.
    if (activated_) return;
    activated_ = true;
    Guarded([this] { game_->SetupTable(); });
    if (tableView_->SceneBuilt()) ShowChipInHand();
    ShowLeader();
    if (keeping_) {
        // A table without its pictures takes no bets; the kept game waits,
        // untouched, for a start with good pictures.
        if (tableView_->SceneBuilt())
            ResumeKeptGame();
        else
            keeping_->Keeper().StopSaving();
    }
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
    LoadIcon(true);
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
        path, GameKeeping::Sources{.game = [this]() -> const Game& { return *game_; },
                                   .name = [this](int player) { return PlayerName(player); },
                                   .history = [this]() -> const NumberHistory& { return spinMoment_->History(); }});
    GameKeeper* keeper = &keeping_->Keeper();
    connect(keeper, &GameKeeper::CannotSave, this, [this](const QString& why) {
        ShowKeepingLine(tr("the game cannot be saved (%1); it goes on").arg(why));
    });
    connect(keeper, &GameKeeper::SavingAgain, this, [this] { ShowKeepingLine({}); });
    for (PlayerPanel* panel : {player1_, player2_})
        connect(panel, &PlayerPanel::NameEdited, keeper, &GameKeeper::SaveAfterPause);
}

void MainWindow::ResumeKeptGame() {
    const LoadedGame loaded = LoadGame(keeping_->Keeper().Path());
    if (loaded.mustNotSave) keeping_->Keeper().StopSaving();
    if (!loaded.notice.isEmpty()) ShowKeepingLine(loaded.notice);
    if (!loaded.game) return;
    for (int player : {1, 2})
        Panel(player).SetName(QString::fromStdString(loaded.game->players[player == 2 ? 1 : 0].name));
    Guarded([&] {
        tableView_->BeginSceneUpdate();
        game_->Resume(*loaded.game);
        tableView_->EndSceneUpdate();
    });
    ShowChipInHand();
    const std::vector<std::int64_t>& counts = loaded.game->resultCounts;
    if (counts.size() == 3)
        spinMoment_->TakeHistory(NumberHistory::Restored(loaded.game->lastNumbers, static_cast<long>(counts[0]),
                                                         static_cast<long>(counts[1]), static_cast<long>(counts[2])));
    // The last result as it stood when the game was left: the number marked, the result told large.
    if (loaded.game->resultShown) spinMoment_->ShowResultOf(game_->State());
    keeping_->Keeper().Holds(*loaded.game);
    ShowLeader();
    ShowUndoable();
}

bool MainWindow::TableReady() const { return !activated_ || tableView_->SceneBuilt(); }

KeptGame MainWindow::KeptNow() const {
    return keeping_ ? keeping_->KeptNow() : game_->Kept(PlayerName(1), PlayerName(2));
}

void MainWindow::ShowKeepingLine(const QString& line) {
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

void MainWindow::NewGameClick() {
    if (!TableReady() || game_->State().Spinning) return;
    QMessageBox question(QMessageBox::Question, title_,
                         tr("Start a new game? Both balances go back to %1 and every chip leaves the "
                            "table. The names stay.")
                             .arg(NumberText(kStartBalance)),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    // A spin may not start while the box is open, but the box is modal only
    // to input; be sure before replacing the game.
    if (game_->State().Spinning) return;
    Guarded([this] {
        tableView_->BeginSceneUpdate();
        game_->NewGame();
        tableView_->EndSceneUpdate();
    });
    spinMoment_->TakeHistory(NumberHistory());
    ShowChipInHand();
    // The result read-out and its colour panel as the window starts.
    controls_->ClearResult();
    ShowLeader();
    ShowUndoable();
    if (keeping_) keeping_->Keeper().SaveSoon();
}

void MainWindow::PlayClick() {
    if (!TableReady()) return;
    // A second press during a spin finishes it.
    if (game_->State().Spinning) {
        FinishSpinNow();
        return;
    }
    if (keeping_) keeping_->BeforePlay();
    Guarded([this] {
        const bool wasSpinning = game_->State().Spinning;
        game_->StartSpin();
        if (!wasSpinning && game_->State().Spinning) spinMoment_->SpinStarted(game_->State());
    });
    if (keeping_) keeping_->AfterPlay(game_->State().Spinning);
    ShowSpinning();
    ShowUndoable();
}

void MainWindow::ShowSpinning() {
    const bool spinning = game_->State().Spinning;
    for (PlayerPanel* panel : {player1_, player2_}) panel->SetClearEnabled(!spinning);
    for (int player : {1, 2}) ShowStanding(player);
    if (spinning)
        landingPreview_->Hide();
    else
        landingPreview_->Refresh(false);
    ShowCursorMarks();
}

void MainWindow::CursorKeyPressed(const CursorKey& key) {
    const int player = key.player == 2 ? 2 : 1;
    KeyboardCursor& cursor = cursors_[player - 1];
    cursorUsed_[player - 1] = true;
    switch (key.action) {
        case CursorAction::Up: cursor.Move(CursorMove::Up); break;
        case CursorAction::Down: cursor.Move(CursorMove::Down); break;
        case CursorAction::Left: cursor.Move(CursorMove::Left); break;
        case CursorAction::Right: cursor.Move(CursorMove::Right); break;
        case CursorAction::Chip: cursor.ChooseChip(key.chip); break;
        case CursorAction::NextChip: cursor.ChooseChip(cursor.Chip() + 1); break;
        case CursorAction::PreviousChip: cursor.ChooseChip(cursor.Chip() - 1); break;
        case CursorAction::Place: CursorChip(player, true); break;
        case CursorAction::TakeOff: CursorChip(player, false); break;
    }
    ShowCursorMarks();
}

void MainWindow::CursorChip(int player, bool place) {
    if (game_->State().Spinning || !tableView_->SceneBuilt()) return;
    const KeyboardCursor& cursor = cursors_[player - 1];
    // A refused chip says why, as a click's does: the balance blinks.
    if (place && !game_->CanPlaceChip(player, cursor.Spot(), cursor.Chip())) Panel(player).BlinkBalance();
    Guarded([&] {
        SceneBatch batch(*tableView_);
        if (place)
            bets_->PlaceChip(player, cursor.Spot(), cursor.Chip());
        else
            bets_->RemoveChip(player, cursor.Spot());
    });
    if (keeping_) keeping_->Keeper().SaveSoon();
}

void MainWindow::ShowCursorMarks() {
    const bool shown = tableView_->SceneBuilt() && !game_->State().Spinning;
    for (int player : {1, 2}) {
        const KeyboardCursor& cursor = cursors_[player - 1];
        CursorMark& mark = *cursorMarks_[player - 1];
        if (shown && cursorUsed_[player - 1])
            mark.Show(cursor.Spot(), cursor.Chip());
        else
            mark.Hide();
    }
    SpeakTable();
}

void MainWindow::SpeakTable() {
    if (!tableSpeech_ || !game_) return;
    const GameState& state = game_->State();
    for (int player : {1, 2}) {
        const KeyboardCursor& cursor = cursors_[player - 1];
        tableSpeech_->Say(player == 1 ? TableSpeech::Cursor1 : TableSpeech::Cursor2,
                          SpotWords(DescribeSpot(state, player, cursor.Spot())),
                          ChipValues[std::size_t(cursor.Chip())]);
    }
    const int chip = state.SelectedChip;
    const std::optional<int> worth =
        chip >= 1 && chip <= kChipCount ? std::optional<int>(ChipValues[std::size_t(chip)]) : std::nullopt;
    tableSpeech_->Say(TableSpeech::ChipInHand, tr("Chip in hand"), worth);
}

void MainWindow::ClearBetsClick(int player) {
    if (game_->State().Spinning || !tableView_->SceneBuilt()) return;
    Guarded([&] { ClearPlayerBets(*game_, *bets_, *tableView_, player); });
    ShowUndoable();
}

void MainWindow::UndoClick() { StepHistory(&BetHistory::Undo); }

void MainWindow::RedoClick() { StepHistory(&BetHistory::Redo); }

void MainWindow::StepHistory(bool (BetHistory::*step)()) {
    if (game_->State().Spinning || !tableView_->SceneBuilt()) return;
    Guarded([this, step] {
        SceneBatch batch(*tableView_);
        ((*bets_).*step)();
    });
    ShowUndoable();
    landingPreview_->Refresh(false);
}

void MainWindow::ShowUndoable() {
    tableControls_->ShowUndoable(bets_->CanUndo(), bets_->CanRedo());
}

void MainWindow::NextSpeedClick() {
    SetSpinSpeed(NextSpinSpeed(pacedTimer_->Speed()));
    SaySettingsProblem(SettingsFile(settingsFile_).Write(
        {{settings_key::kSpinSpeed, QString::fromUtf8(SpinSpeedName(pacedTimer_->Speed()).data())}}));
}

void MainWindow::SetSpinSpeed(SpinSpeed speed) {
    pacedTimer_->SetSpeed(speed);
    static const char* const kCaptions[] = {QT_TRANSLATE_NOOP("TableControls", "NORMAL"),
                                            QT_TRANSLATE_NOOP("TableControls", "FAST"),
                                            QT_TRANSLATE_NOOP("TableControls", "FASTEST")};
    tableControls_->ShowSpeed(QCoreApplication::translate("TableControls", kCaptions[static_cast<int>(speed)]));
}

void MainWindow::FinishSpinNow() {
    if (!game_->State().Spinning) return;
    sounds_->Hush(true);
    Guarded([this] {
        SceneBatch batch(*tableView_);
        FinishSpin(*game_);
        tableView_->SetLayerRect(BallLayer, BallRect(static_cast<int>(std::lround(game_->State().BallPosition))));
        spinMoment_->AfterTick(game_->State(), spinTimer_.Interval());
    });
    sounds_->Hush(false);
    AfterSpinTicks(true);
}

void MainWindow::AfterSpinTicks(bool wasSpinning) {
    if (!game_->State().Spinning) {
        ShowSpinning();
        ShowLeader();
        ShowUndoable();
        if (sessionPage_->isVisible()) ShowSessionPage();
        // The ball has stopped: the result is told to a screen reader.
        if (wasSpinning)
            tableSpeech_->Say(TableSpeech::Result,
                              ResultWords(DescribeResult(game_->State(), PlayerName(1), PlayerName(2))));
    }
    if (keeping_) keeping_->AfterTick(game_->State().Spinning);
}

void MainWindow::ShowLeader() {
    std::array<std::int64_t, 2> nets{};
    for (int player : {1, 2}) {
        const ConstPlayerAccount account = std::as_const(*game_).State().Account(player);
        nets[player - 1] = Net(account.Balance, account.Rebuys);
    }
    const Lead lead = WhoLeads(nets[0], nets[1]);
    tableControls_->ShowLeader(
        lead.player == 0 ? QCoreApplication::translate("TableControls", "Level")
                         : QCoreApplication::translate("TableControls", "%1 leads by %2")
                               .arg(QString::fromStdString(PlayerName(lead.player)))
                               .arg(lead.gap));
}

void MainWindow::ShowSessionPage() {
    std::array<SessionPage::Player, 2> players;
    for (int player : {1, 2}) {
        const ConstPlayerAccount account = std::as_const(*game_).State().Account(player);
        players[player - 1] = {QString::fromStdString(PlayerName(player)), Net(account.Balance, account.Rebuys)};
    }
    sessionPage_->ShowSession(game_->Tallies(), players);
}

void MainWindow::ToggleHelp() {
    if (helpPage_->isVisible()) {
        helpPage_->Close();
        return;
    }
    sessionPage_->Close();
    helpPage_->Open();
}

void MainWindow::ToggleSession() {
    if (sessionPage_->isVisible()) {
        sessionPage_->Close();
        return;
    }
    helpPage_->Close();
    ShowSessionPage();
    sessionPage_->Open();
}

void MainWindow::ClosePages() {
    helpPage_->Close();
    sessionPage_->Close();
}

void MainWindow::RebuyClick(int player) {
    if (!TableReady() || game_->State().Spinning) return;
    Guarded([&] { game_->Rebuy(player); });
    ShowLeader();
    if (keeping_) keeping_->Keeper().SaveSoon();
}

void MainWindow::ShowStanding(int player) {
    if (!game_) return;
    const ConstPlayerAccount account = std::as_const(*game_).State().Account(player);
    Panel(player).ShowStanding(account.Balance, account.TotalStake, account.Rebuys,
                               game_->State().Spinning || !TableReady());
}

void MainWindow::TablePointerLeft() {
    if (!tableView_->SceneBuilt()) return;
    Guarded([this] { HideCursorChip(*tableView_); });
    landingPreview_->Leave();
}

void MainWindow::SpinTimerTick() {
    const bool wasSpinning = game_->State().Spinning;
    Guarded([this, wasSpinning] {
        Scene& scene = *tableView_;
        // The batch is closed even when the tick fails, so later batches still repaint.
        SceneBatch batch(scene);
        game_->SpinTick();
        scene.SetLayerRect(BallLayer, BallRect(static_cast<int>(std::lround(game_->State().BallPosition))));
        if (wasSpinning) spinMoment_->AfterTick(game_->State(), spinTimer_.Interval());
    });
    AfterSpinTicks(wasSpinning);
}

void MainWindow::TableMouseMove(int x, int y) {
    // A table whose pictures failed takes no chips.
    if (TableReady()) Guarded([&] { PointerMoved(*game_, *tableView_, x, y); });
    ShowLanding(x, y);
}

void MainWindow::TableMouseUp(Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    // In this order: whether the chip it puts down will be refused is seen
    // before the rules run (they change nothing then); the rules put the chip
    // down, take it off or pick one from the tray; the chip in hand shows the
    // pick; the game is kept with the change.
    ShowRefusal(button, x, y);
    if (TableReady()) Guarded([&] { PointerReleased(*game_, *bets_, *tableView_, button, x, y, layer); });
    ShowChipInHand();
    ShowUndoable();
    if (keeping_) keeping_->Keeper().SaveSoon();
}

void MainWindow::ShowLanding(int x, int y) { landingPreview_->Follow(x, y, game_->State().Spinning); }

void MainWindow::ShowRefusal(Qt::MouseButton button, int x, int y) {
    // A refused chip says why: the balance it would have needed blinks.
    if (const int refused = RefusedPlacement(*game_, button, x, y)) Panel(refused).BlinkBalance();
}

void MainWindow::ShowChipInHand() {
    chipInHand_->Show(game_->State().SelectedChip);
    SpeakTable();
}

void MainWindow::ShowResult(std::int32_t number, Rgb colour) {
    controls_->ShowResult(number, ToQColor(colour));
}

void MainWindow::ShowTotalStake(int player, std::int32_t value) {
    Panel(player).ShowStake(value);
    SpeakTable();
    // Shown after every chip put down or taken off, and only then.
    if (spinMoment_) spinMoment_->ChipsChanged();
    if (keeping_) keeping_->Keeper().SaveSoon();
}

void MainWindow::ShowWin(int player, std::int32_t value) {
    Panel(player).ShowWin(value);
}

void MainWindow::ShowBalance(int player, std::int32_t value) {
    Panel(player).ShowBalance(value);
    ShowStanding(player);
}

void MainWindow::ShowNotice(const std::string& text) {
    ShowMessage(MessageKind::Notice, NoticeWords(text));
}

std::string MainWindow::PlayerName(int player) const {
    return Panel(player).Name();
}

void MainWindow::ShowMessage(MessageKind kind, const QString& text) {
    if (messageHook_) {
        messageHook_(kind, title_, text);
        return;
    }
    MakeMessageBox(kind, title_, text, this)->exec();
}

std::string MainWindow::ExecutableFolder() const {
    return files::ExecutableFolder();
}

std::uint32_t MainWindow::MillisecondsSinceMidnightUtc() const {
    constexpr qint64 kDay = 24 * 60 * 60 * 1000;
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() % kDay);
}

}  // namespace tandora
