#include "ui/main_window.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>

#include "files/exe_folder.h"
#include "files/gate.h"
#include "model/bet_layout.h"
#include "model/random.h"
#include "model/wheel.h"
#include "pix_files.h"
#include "ui/chip_in_hand.h"
#include "store/game_file.h"
#include "store/game_keeper.h"
#include "ui/click.h"
#include "ui/colour_panel.h"
#include "ui/landing_preview.h"
#include "ui/look.h"
#include "ui/settings_file.h"
#include "ui/play_button.h"
#include "ui/player_standing.h"
#include "ui/problem_line.h"
#include "ui/pointer_input.h"
#include "ui/number_strip.h"
#include "ui/seven_segment.h"
#include "ui/sound_switch.h"
#include "ui/speaker_button.h"
#include "ui/spin_moment.h"
#include "ui/table_view.h"

#ifndef TANDORA_VERSION
#define TANDORA_VERSION ""
#endif

namespace tandora {

namespace {

const QColor kWindowColour(0x6A, 0x0F, 0x0D);
const QColor kPanelColour(0x1C, 0x29, 0x3E);
const QColor kPlayerLabelColour(0x40, 0x5C, 0x8C);
const QColor kCaptionColour(0x48, 0x69, 0x9F);
const QColor kCreditColour(0x3C, 0x57, 0x86);
const QColor kEditColour(0xCE, 0xD9, 0xEA);
// The bevels of the panels are drawn in the usual 3-D highlight and shadow.
const QColor kBevelLight(0xFF, 0xFF, 0xFF);
const QColor kBevelShadow(0xA0, 0xA0, 0xA0);
const QColor kBalanceNegative(0xFF, 0x00, 0x00);
const QColor kBalanceColour(0xFF, 0xFF, 0xFF);
const QColor kClearButtonColour(0x27, 0x39, 0x58);
const QColor kClearCaptionColour(0xFB, 0xDE, 0xDD);

// The window's size and state are saved this long after they last changed.
constexpr int kShapeSaveDelayMs = 500;
const QString kSizeKey = QStringLiteral("window/size");
const QString kFullScreenKey = QStringLiteral("window/fullScreen");
const QString kMaximizedKey = QStringLiteral("window/maximized");
// A kept size is at most this large; the screen limits it further when shown.
constexpr int kLargestKeptSide = 16384;
// Room for a title bar and borders while the window manager has not said.
const QSize kAssumedFrame(16, 48);
// A window manager frames a newly shown window by then, if it moves it not.
constexpr int kFrameKnownMs = 300;

// The click opens by this long after the set-up, painted or not.
constexpr int kClickOpeningLatestMs = 1000;

// The window's client at a board scale.
QSize ClientAt(double scale) {
    return ScaledRect(QRect(0, 0, MainWindow::kClientWidth, MainWindow::kClientHeight), scale).size();
}

QColor ToQColor(Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu))); }

// A panel with a one-pixel bevel, raised or lowered, filled with its colour.
template <typename Panel = QFrame>
Panel* MakePanel(QWidget* parent, const char* name, QRect geometry, QFrame::Shadow shadow) {
    auto* panel = new Panel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanelColour);
    pal.setColor(QPalette::Light, kBevelLight);
    pal.setColor(QPalette::Dark, kBevelShadow);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    // The captions were sized to their text; where this font sets a word a
    // few pixels wider, the label grows to the right instead of clipping it.
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    if (textWidth > geometry.width()) label->resize(textWidth, geometry.height());
    return label;
}

SevenSegment* MakeReadOut(QWidget* parent, const char* name, QRect geometry, const SevenSegment::Config& config) {
    auto* readOut = new SevenSegment(config, parent);
    readOut->setObjectName(QLatin1String(name));
    readOut->setGeometry(geometry);
    return readOut;
}

SevenSegment::Config BetConfig() {
    return {5, SevenSegment::Cell7x13, 0, 99999, QColor(0x3B, 0x3B, 0x3B), QColor(0xFF, 0xFF, 0xFF), 0};
}

SevenSegment::Config BalanceConfig() {
    return {6, SevenSegment::Cell7x13, -999999, 999999, QColor(0x3B, 0x3B, 0x3B), QColor(0xFF, 0xFF, 0xFF),
            kStartBalance};
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(Parts{}, parent) {}

MainWindow::MainWindow(Parts parts, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tandora"));
    // Every box the window opens says whose it is, whatever the program file is called.
    title_ = QStringLiteral("Tandora");

    // The client is designed at 802 x 602; a larger window shows it scaled
    // (resizeEvent), never smaller unless the screen is (showEvent).
    resize(kClientWidth, kClientHeight);
    FitScreen(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ArialPixels(16, true));

    leftPanel_ = MakePanel(this, "Panel3", {0, 0, kSidePanelWidth, kClientHeight}, QFrame::Raised);
    tablePanel_ = MakePanel(this, "Panel1", {kSidePanelWidth, 0, kTableWidth + 2, kClientHeight}, QFrame::Raised);
    rightPanel_ = MakePanel(this, "Panel2", {kClientWidth - kSidePanelWidth, 0, kSidePanelWidth, kClientHeight},
                            QFrame::Raised);

    tableView_ = new TableView(tablePanel_);
    tableView_->setObjectName(QStringLiteral("Image321"));
    tableView_->setGeometry(1, 1, kTableWidth, kTableHeight);
    tableView_->setFocusPolicy(Qt::NoFocus);
    tableView_->installEventFilter(this);
    landingPreview_ = std::make_unique<LandingPreview>(*tableView_);
    chipInHand_ = std::make_unique<ChipInHand>(*tableView_);

    BuildLeftPanel();
    BuildRightPanel();

    if (parts.platform) platform_ = parts.platform;
    Platform& platform = *platform_;
    if (!parts.random) ownRandom_ = std::make_unique<MtRandom>();
    // The click sits beside the executable, wherever the program was started from.
    // It opens once the table is set up (FormActivate).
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
    game_ = std::make_unique<Game>(GamePorts{*this, *tableView_, spinTimer_, *sounds_,
                                             parts.random ? *parts.random : *ownRandom_, platform});
    BuildSpinMoment();

    connect(playButton_, &QAbstractButton::clicked, this, &MainWindow::B_PlayClick);
    connect(newGameButton_, &QAbstractButton::clicked, this, &MainWindow::NewGameClick);
    auto* newGameKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newGameKey, &QShortcut::activated, this, &MainWindow::NewGameClick);
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreenKey, &QShortcut::activated, this, &MainWindow::ToggleFullScreen);
    connect(&spinTimer_, &QtSpinTimer::timeout, this, &MainWindow::Timer1Timer);
    // A release first shows whether the chip it puts down will be refused
    // (the handler changes nothing then); the table's pointer events then
    // reach the same handlers as Image321MouseMove and Image321MouseUp, each
    // inside the error guard; after them the window shows what the move or
    // release left to see. Slots run in the order they were connected.
    connect(tableView_, &TableView::MouseReleased, this, &MainWindow::ShowRefusal);
    // A table whose pictures failed takes no chips.
    WirePointer(*tableView_, *game_, this, [this](const std::function<void()>& handler) {
        if (TableReady()) Guarded(handler);
    });
    connect(tableView_, &TableView::MouseMoved, this, &MainWindow::ShowLanding);
    connect(tableView_, &TableView::MouseReleased, this, &MainWindow::ShowChipInHand);
    connect(tableView_, &TableView::PointerLeft, this, &MainWindow::TablePointerLeft);
    // Space, Return and Enter spin from anywhere in the window, so the keys
    // are looked at before any of its widgets sees them.
    qApp->installEventFilter(this);
    // After the release's handler: a chip picked from the tray is kept.
    connect(tableView_, &TableView::MouseReleased, this, [this] {
        if (keeper_) keeper_->SaveSoon();
    });

    LoadIcon();
    // Every widget is in place: their geometry is the board's design.
    boardLayout_.Record(*this);
    // Not part of the board: it keeps its own font at every scale.
    problemLine_ = new ProblemLine(this);
    problemLine_->PlaceOver(tablePanel_->geometry());
    SaySettingsProblem(sounds_->Problem());
    shapeSave_.setSingleShot(true);
    shapeSave_.setInterval(kShapeSaveDelayMs);
    connect(&shapeSave_, &QTimer::timeout, this, &MainWindow::SaveShape);
}

MainWindow::~MainWindow() = default;

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The board keeps its proportions, centred; the margins are the panels' colour.
    const double scale = std::min(width() / double(kClientWidth), height() / double(kClientHeight));
    const QSize board(int(std::lround(kClientWidth * scale)), int(std::lround(kClientHeight * scale)));
    boardLayout_.Apply(scale, QPoint((width() - board.width()) / 2, (height() - board.height()) / 2));
    if (problemLine_) problemLine_->PlaceOver(tablePanel_->geometry());
    // A size the screen forced is not the player's choice.
    if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) && size() != fittedTo_)
        normalSize_ = size();
    if (!shapeFile_.isNull()) shapeSave_.start();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !shapeFile_.isNull()) shapeSave_.start();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Only the margins round the board show: the panels cover the rest.
    QPainter(this).fillRect(rect(), kPanelColour);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    SaveEverything();
    QWidget::closeEvent(event);
}

void MainWindow::SaveEverything() {
    if (shapeSave_.isActive()) SaveShape();
    if (keeper_) keeper_->FlushForClose();
}

void MainWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::KeepShapeIn(const QString& settingsFile) {
    // Null means not kept; the user's own settings are the empty name.
    shapeFile_ = settingsFile.isNull() ? QStringLiteral("") : settingsFile;
    const SettingsFile settings(shapeFile_);
    SaySettingsProblem(settings.Problem());
    const QSize size = settings.Size(kSizeKey);
    // A size beyond any screen is brought onto this one when shown.
    if (size.isValid() && !size.isEmpty()) resize(size.boundedTo(QSize(kLargestKeptSide, kLargestKeptSide)));
    Qt::WindowStates state = windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized);
    if (settings.Flag(kMaximizedKey, false)) state |= Qt::WindowMaximized;
    if (settings.Flag(kFullScreenKey, false)) state |= Qt::WindowFullScreen;
    setWindowState(state);
}

void MainWindow::StartSmaller(double scale) {
    if (!(scale > 0 && scale < 1)) return;
    smallestScale_ = scale;
    const QSize size = ClientAt(scale);
    setMinimumSize(size);
    resize(size);
    normalSize_ = size;
}

void MainWindow::SaveShape() {
    shapeSave_.stop();
    if (shapeFile_.isNull()) return;
    SaySettingsProblem(SettingsFile(shapeFile_).Write({
        {kSizeKey, SettingsFile::SizeText(normalSize_)},
        {kFullScreenKey, SettingsFile::FlagText(windowState() & Qt::WindowFullScreen)},
        {kMaximizedKey, SettingsFile::FlagText(windowState() & Qt::WindowMaximized)},
    }));
}

void MainWindow::FitScreen(bool place) {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager puts round the client; until it is known,
    // room for a title bar and borders.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) frame = kAssumedFrame;
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    const QSize least = ClientAt(smallestScale_).boundedTo(room);
    // Lowered where it does not fit; otherwise set only before the window
    // exists, as some platforms cannot change the limits of a shown window.
    const QSize min = minimumSize();
    if (min.width() > least.width() || min.height() > least.height() ||
        (!testAttribute(Qt::WA_WState_Created) && min != least))
        setMinimumSize(least);
    if (!place || (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return;
    const QSize fitted = shownSize_.boundedTo(room).expandedTo(least);
    if (fitted != shownSize_) fittedTo_ = fitted;
    resize(fitted);
    // Centred, and never with its title bar above or left of the free area.
    const QSize outer = size() + frame;
    QPoint at = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    move(at);
}

void MainWindow::RefitOnceFramed() {
    // Until the window manager has framed the window, its frame is a guess.
    if (!refitPending_ || frameGeometry().size() == size()) return;
    refitPending_ = false;
    // Out of the free area, or held smaller than asked by a frame guessed
    // larger than it is.
    const QScreen* screen = this->screen();
    const bool heldSmaller = width() < shownSize_.width() || height() < shownSize_.height();
    if (screen && (heldSmaller || !screen->availableGeometry().contains(frameGeometry()))) FitScreen(true);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager moves a window when it frames it.
    RefitOnceFramed();
}

void MainWindow::BuildSpinMoment() {
    numberStrip_ = new NumberStrip(rightPanel_);
    numberStrip_->setObjectName(QStringLiteral("numberStrip"));
    numberStrip_->setGeometry(2, 450, 76, 118);

    speakerButton_ = new SpeakerButton(leftPanel_);
    speakerButton_->setObjectName(QStringLiteral("speakerButton"));
    speakerButton_->setGeometry(4, 540, 24, 22);
    speakerButton_->setChecked(sounds_->Muted());
    connect(speakerButton_, &QAbstractButton::toggled, this,
            [this](bool muted) { SaySettingsProblem(sounds_->SetMuted(muted)); });
    // M anywhere in the window; typed into a name box it stays a letter.
    auto* mute = new QShortcut(QKeySequence(Qt::Key_M), this);
    connect(mute, &QShortcut::activated, speakerButton_, &QAbstractButton::toggle);

    spinMoment_ = std::make_unique<SpinMoment>(*tableView_, *numberStrip_, *sounds_);
}

void MainWindow::BuildLeftPanel() {
    resultNumber_ = MakeReadOut(leftPanel_, "VrNum1", {20, 8, 41, 26},
                                {2, SevenSegment::Cell13x24, 0, 9999, QColor(0x42, 0x42, 0x00), QColor(0xFF, 0xFF, 0x00), 0});
    resultColour_ = MakePanel<ColourPanel>(leftPanel_, "pColor", {20, 40, 41, 26}, QFrame::Sunken);

    playButton_ = new PlayButton(QStringLiteral("PLAY"), leftPanel_);
    playButton_->setObjectName(QStringLiteral("B_Play"));
    playButton_->setGeometry(5, 76, 70, 33);
    playButton_->setToolTip(QStringLiteral("Spin the wheel (Space)"));

    BuildPlayerControls(leftPanel_, 1);

    newGameButton_ = new PlayButton(QStringLiteral("NEW GAME"), leftPanel_);
    newGameButton_->setObjectName(QStringLiteral("newGameButton"));
    newGameButton_->setFont(ArialPixels(11, true));
    newGameButton_->setGeometry(4, 570, 72, 24);
    // PLAY stays the only control the Tab key reaches.
    newGameButton_->setFocusPolicy(Qt::NoFocus);
    newGameButton_->setToolTip(QStringLiteral("Start a new game (Ctrl+N)"));
}

void MainWindow::BuildRightPanel() {
    BuildPlayerControls(rightPanel_, 2);
    creditLine_ = MakeLabel(rightPanel_, "Label9", QStringLiteral("Tandora " TANDORA_VERSION), {1, 573, 78, 28},
                            ArialPixels(11, false), kCreditColour);
    creditLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    creditLine_->setWordWrap(true);
}

void MainWindow::BuildPlayerControls(QFrame* panel, int player) {
    // The object names of each seat's controls, as the window has always
    // published them.
    struct SeatNames {
        const char* caption;
        const char* nameEdit;
        const char* stakeCaption;
        const char* stakeReadout;
        const char* winCaption;
        const char* winReadout;
        const char* balanceCaption;
        const char* balanceReadout;
    };
    static constexpr std::array<SeatNames, 2> kSeatNames{{
        {"Label7", "Edit1", "Label1", "VrBET", "Label5", "VrWIN", "Label6", "VrBALANCE"},
        {"Label8", "Edit2", "Label2", "VrBET2", "Label3", "VrWIN2", "Label4", "VrBALANCE2"},
    }};
    const std::size_t seat = Seat(player);
    const SeatNames& names = kSeatNames[seat];
    const QString playerText = QStringLiteral("Player %1").arg(seat + 1);
    const QFont captionFont = ArialPixels(15, true);

    QLabel* caption =
        MakeLabel(panel, names.caption, playerText, {8, 160, 61, 19}, ArialPixels(16, true), kPlayerLabelColour);

    // The text comes after the font: given to the constructor, it would be
    // laid out first in the application's default font, loading that font
    // only to throw the layout away.
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(names.nameEdit));
    edit->setGeometry(4, 180, 72, 24);
    edit->setFont(ArialPixels(13, true));
    edit->setText(playerText);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, kEditColour);
    pal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(pal);
    // PLAY is the only control the Tab key reaches.
    edit->setFocusPolicy(Qt::ClickFocus);
    nameEdit_[seat] = edit;

    MakeLabel(panel, names.stakeCaption, QStringLiteral("BET"), {23, 232, 31, 18}, captionFont, kCaptionColour);
    stakeReadout_[seat] = MakeReadOut(panel, names.stakeReadout, {7, 252, 65, 26}, BetConfig());
    MakeLabel(panel, names.winCaption, QStringLiteral("WIN"), {25, 292, 28, 18}, captionFont, kCaptionColour);
    winReadout_[seat] = MakeReadOut(panel, names.winReadout, {7, 312, 65, 26}, BetConfig());
    MakeLabel(panel, names.balanceCaption, QStringLiteral("BALANCE"), {4, 364, 70, 18}, captionFont,
              kCaptionColour);
    balanceReadout_[seat] = MakeReadOut(panel, names.balanceReadout, {4, 384, 69, 26}, BalanceConfig());

    auto* clear = new QPushButton(QStringLiteral("CLEAR BETS"), panel);
    clear->setObjectName(seat == 0 ? QStringLiteral("clearBets1") : QStringLiteral("clearBets2"));
    clear->setGeometry(4, 420, 72, 22);
    clear->setFont(ArialPixels(10, true));
    clear->setFocusPolicy(Qt::NoFocus);
    clear->setToolTip(QStringLiteral("Take all your chips off the table (key %1)")
                          .arg(QKeySequence(seat == 0 ? kClearKey1 : kClearKey2).toString()));
    QPalette buttonPal = clear->palette();
    buttonPal.setColor(QPalette::Button, kClearButtonColour);
    buttonPal.setColor(QPalette::ButtonText, kClearCaptionColour);
    buttonPal.setColor(QPalette::Disabled, QPalette::ButtonText, kCaptionColour);
    clear->setPalette(buttonPal);
    connect(clear, &QPushButton::clicked, this, [this, player] { ClearBetsClick(player); });
    clearButton_[seat] = clear;

    standing_[seat] = new PlayerStanding(player, *caption, *edit, *clear, *panel);
    connect(standing_[seat], &PlayerStanding::RebuyClicked, this, [this, player] { RebuyClick(player); });
}

void MainWindow::LoadIcon() {
    const std::string folder = platform_->ExecutableFolder() + "pix/";
    // An icon is a few kilobytes; anything larger is not one of ours.
    constexpr std::uint64_t kMaxIconBytes = 1 << 20;
    QIcon icon;
    // Up to 64 pixels, twice the icon's 32 for doubled screens. The larger
    // pictures serve the desktop's icon theme; decoding them here took a few
    // milliseconds of the start for a window icon rarely shown that large.
    constexpr int kLargestWindowIcon = 64;
    for (int size : pix::kIconSizes) {
        if (size > kLargestWindowIcon) continue;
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
        if (picture.size() == QSize(size, size)) icon.addPixmap(QPixmap::fromImage(picture));
    }
    if (icon.isNull()) return;
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Fitted to the screen and centred the first time it is shown; where
    // the user puts it later, it stays. Once the window manager has framed
    // it, the fit is checked again with the frame it really has.
    shownSize_ = size();
    FitScreen(true);
    refitPending_ = true;
    QTimer::singleShot(kFrameKnownMs, this, &MainWindow::RefitOnceFramed);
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
        ShowMessage(MessageKind::Error, QStringLiteral("Unknown error"));
    }
}

void MainWindow::FormActivate() {
    // Later activations, such as the return from a message box, do nothing.
    if (activated_) return;
    activated_ = true;
    Guarded([this] { game_->SetupTable(); });
    if (tableView_->SceneBuilt()) chipInHand_->Show(game_->State().SelectedChip);
    if (keeper_) {
        // A table without its pictures takes no bets; the kept game waits,
        // untouched, for a start with good pictures.
        if (tableView_->SceneBuilt())
            ResumeKeptGame();
        else
            keeper_->StopSaving();
    }
    // The click opens once the table has been painted (eventFilter): loading
    // the sound libraries holds the dynamic loader's lock, and the painter
    // starting its worker threads for the first frame waited on it. Should no
    // paint come, it opens a little later all the same.
    if (ownClick_ || ownDrop_) QTimer::singleShot(kClickOpeningLatestMs, this, &MainWindow::StartOpeningClick);
}

void MainWindow::StartOpeningClick() {
    if (ownClick_) ownClick_->StartOpening();
    if (ownDrop_) ownDrop_->StartOpening();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == this && WindowKey(target, static_cast<QKeyEvent*>(event))) return true;
    }
    if (watched == tableView_ && event->type() == QEvent::Paint && activated_ && !clickOpeningQueued_) {
        clickOpeningQueued_ = true;
        // Queued, so it runs after this frame has been painted and flushed.
        QMetaObject::invokeMethod(this, &MainWindow::StartOpeningClick, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::WindowKey(QWidget* target, QKeyEvent* key) {
    const bool press = key->type() == QEvent::KeyPress;
    const int code = key->key();
    const bool nameBox = target == nameEdit_[0] || target == nameEdit_[1];
    if (nameBox) {
        // A name box gets its keys while it is being edited; Return, Enter
        // and Escape end the editing and hand the focus back to PLAY.
        if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape) return false;
        if (press) playButton_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter comes from the keypad, with the keypad modifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    const bool spinKey = code == Qt::Key_Space || code == Qt::Key_Return || code == Qt::Key_Enter;
    // PLAY itself takes its keys as a button does: sunk while Space is held,
    // one click for each fresh press, none for the repeats.
    if (spinKey && target == playButton_) return false;
    if (spinKey) {
        // Only a fresh press spins; the release and the repeats of a held key do nothing.
        if (press && !key->isAutoRepeat()) B_PlayClick();
        return true;
    }
    if (code == kClearKey1 || code == kClearKey2) {
        if (press && !key->isAutoRepeat()) ClearBetsClick(code == kClearKey1 ? 1 : 2);
        return true;
    }
    return false;
}

void MainWindow::KeepGameAt(const QString& path) {
    keeper_ = std::make_unique<GameKeeper>(path, [this] { return KeptNow(); });
    // A spin's ticks never wait on the disk; its stop tick saves all there is.
    keeper_->HoldWhile([this] { return game_->State().Spinning; });
    connect(keeper_.get(), &GameKeeper::CannotSave, this, [this](const QString& why) {
        ShowKeepingLine(QStringLiteral("the game cannot be saved (%1); it goes on").arg(why));
    });
    connect(keeper_.get(), &GameKeeper::SavingAgain, this, [this] { ShowKeepingLine({}); });
    for (QLineEdit* edit : nameEdit_) connect(edit, &QLineEdit::textEdited, keeper_.get(), &GameKeeper::SaveAfterPause);
}

void MainWindow::ResumeKeptGame() {
    const LoadedGame loaded = LoadGame(keeper_->Path());
    if (loaded.mustNotSave) keeper_->StopSaving();
    if (!loaded.notice.isEmpty()) ShowKeepingLine(loaded.notice);
    if (!loaded.game) return;
    for (int player : {1, 2}) nameEdit_[Seat(player)]->setText(QString::fromStdString(loaded.game->players[Seat(player)].name));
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
    keeper_->Holds(*loaded.game);
}

bool MainWindow::TableReady() const { return !activated_ || tableView_->SceneBuilt(); }

KeptGame MainWindow::KeptNow() const {
    const std::string name1 = PlayerName(1);
    const std::string name2 = PlayerName(2);
    if (!beforeSpin_) {
        KeptGame kept = KeepGame(game_->State(), name1, name2);
        // The strip's results, newest first, and the session's counts; none
        // before the first spin of the session.
        const NumberHistory& history = spinMoment_->history();
        if (history.Spins() == 0) return kept;
        for (const PastResult& past : history.Latest()) kept.lastNumbers.push_back(past.number);
        kept.resultCounts = {history.Reds(), history.Blacks(), history.Zeros()};
        return kept;
    }
    KeptGame kept = *beforeSpin_;
    kept.players[0].name = name1;
    kept.players[1].name = name2;
    return kept;
}

void MainWindow::ShowKeepingLine(const QString& line) {
    // Over the table, where it is seen in every window state until the
    // players close it, and in the title bar, which goes back to the game's
    // name when all is well again.
    setWindowTitle(line.isEmpty() ? QStringLiteral("Tandora") : QStringLiteral("Tandora - ") + line);
    problemLine_->Unsay(keepingLine_);
    keepingLine_ = line.isEmpty() ? QString() : line.left(1).toUpper() + line.mid(1);
    problemLine_->Say(keepingLine_);
    if (!line.isEmpty() && keeper_)
        std::fprintf(stderr, "tandora: %s (%s)\n", qUtf8Printable(line), qUtf8Printable(keeper_->Path()));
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
                         QStringLiteral("Start a new game? Both balances go back to 1000 and every chip leaves the "
                                        "table. The names stay."),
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
    resultNumber_->setValue(0);
    resultColour_->setFace(kPanelColour);
    if (keeper_) keeper_->SaveSoon();
}

void MainWindow::B_PlayClick() {
    if (!TableReady()) return;
    std::optional<KeptGame> before;
    if (keeper_) before = KeptNow();
    Guarded([this] {
        const bool wasSpinning = game_->State().Spinning;
        game_->StartSpin();
        if (!wasSpinning && game_->State().Spinning) spinMoment_->SpinStarted(game_->State());
    });
    if (game_->State().Spinning) beforeSpin_ = std::move(before);
    ShowSpinning();
}

void MainWindow::ShowSpinning() {
    const bool spinning = game_->State().Spinning;
    for (QPushButton* clear : clearButton_) clear->setEnabled(!spinning);
    for (int player : {1, 2}) ShowStanding(player);
    if (spinning)
        landingPreview_->Hide();
    else
        landingPreview_->Refresh(false);
}

void MainWindow::ClearBetsClick(int player) {
    if (game_->State().Spinning || !tableView_->SceneBuilt()) return;
    Guarded([&] { ClearPlayerBets(*game_, *tableView_, player); });
}

void MainWindow::RebuyClick(int player) {
    if (!TableReady() || game_->State().Spinning) return;
    Guarded([&] { game_->Rebuy(player); });
    if (keeper_) keeper_->SaveSoon();
}

void MainWindow::ShowStanding(int player) {
    if (!game_) return;
    const ConstPlayerAccount account = std::as_const(*game_).State().Account(player);
    standing_[Seat(player)]->Show(account.Balance, account.TotalStake, account.Rebuys,
                                  game_->State().Spinning || !TableReady());
}

void MainWindow::TablePointerLeft() {
    if (!tableView_->SceneBuilt()) return;
    Guarded([this] { HideCursorChip(*tableView_); });
    landingPreview_->Leave();
}

void MainWindow::Timer1Timer() {
    Guarded([this] {
        Scene& scene = *tableView_;
        // The batch is closed even when the tick fails, so later batches still repaint.
        SceneBatch batch(scene);
        const bool wasSpinning = game_->State().Spinning;
        game_->SpinTick();
        scene.SetLayerRect(BallLayer, BallRect(static_cast<int>(std::lround(game_->State().BallPosition))));
        if (wasSpinning) spinMoment_->AfterTick(game_->State(), spinTimer_.Interval());
    });
    if (!game_->State().Spinning) ShowSpinning();
    // The stop tick has settled the spin: the settled game is kept from now on.
    if (beforeSpin_ && !game_->State().Spinning) {
        beforeSpin_.reset();
        if (keeper_) keeper_->SaveSoon();
    }
}

// Called directly (by the benchmarks), a move or release takes the way the
// view's own reports take: the handlers and what the window shows besides.
void MainWindow::Image321MouseMove(int x, int y) { emit tableView_->MouseMoved(x, y); }

void MainWindow::Image321MouseUp(Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    emit tableView_->MouseReleased(button, x, y, layer);
    if (!TableReady()) return;
    Guarded([&] { tandora::Image321MouseUp(*game_, *tableView_, button, x, y, layer); });
    if (keeper_) keeper_->SaveSoon();
}

void MainWindow::ShowLanding(int x, int y) { landingPreview_->Follow(x, y, game_->State().Spinning); }

void MainWindow::ShowRefusal(Qt::MouseButton button, int x, int y) {
    // A refused chip says why: the balance it would have needed blinks.
    if (const int refused = RefusedPlacement(*game_, button, x, y)) balanceReadout_[Seat(refused)]->blink();
}

void MainWindow::ShowChipInHand() { chipInHand_->Show(game_->State().SelectedChip); }

void MainWindow::ShowResult(std::int32_t number, Rgb colour) {
    resultNumber_->setValue(number);
    resultColour_->setFace(ToQColor(colour));
}

void MainWindow::ShowTotalStake(int player, std::int32_t value) {
    stakeReadout_[Seat(player)]->setValue(value);
    // Shown after every chip put down or taken off, and only then.
    if (spinMoment_) spinMoment_->ChipsChanged();
    if (keeper_) keeper_->SaveSoon();
}

void MainWindow::ShowWin(int player, std::int32_t value) {
    winReadout_[Seat(player)]->setValue(value);
}

void MainWindow::ShowBalance(int player, std::int32_t value) {
    SevenSegment* readOut = balanceReadout_[Seat(player)];
    readOut->setValue(value);
    readOut->setHighColour(value < 0 ? kBalanceNegative : kBalanceColour);
    ShowStanding(player);
}

void MainWindow::ShowNotice(const std::string& text) {
    ShowMessage(MessageKind::Notice, QString::fromStdString(text));
}

std::string MainWindow::PlayerName(int player) const {
    return nameEdit_[Seat(player)]->text().toStdString();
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
