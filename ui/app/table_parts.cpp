#include "ui/app/table_parts.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

#include "model/random.h"
#include "pix_files.h"
#include "ui/app/cursor_keys.h"
#include "ui/app/table_display.h"
#include "ui/app/table_input.h"
#include "ui/app/table_screen.h"
#include "ui/app/window_keys.h"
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
#include "ui/widgets/speaker_button.h"

#ifndef TANDORA_VERSION
// An empty literal keeps the joined string of the credit line valid when the build sets no
// version.
#define TANDORA_VERSION ""
#endif

namespace tandora {

// The parameter is moved from at once, so the body must read the member through this->window.
TableParts::TableParts(Window window, const StandIns& standIns) : window(std::move(window)) {
    // Every box the window opens says whose it is, whatever the program file is called.
    messages = std::make_unique<MessageRoute>(QStringLiteral("Tandora"), this->window.widget);
    // Needs messages, which the display takes, and sets platform, from which MakeSounds gets its
    // folder.
    MakeTable(standIns);
    MakeSounds(standIns);
    // The game reads and grows the spin's own intervals; the clock beneath
    // waits them at the chosen speed.
    pacedTimer = std::make_unique<PacedSpinTimer>(spinTimer);
    // ownRandom stays null when a random source was handed in, so this test picks the one that
    // exists.
    session = std::make_unique<TableSession>(GamePorts{*display, *tableView, *pacedTimer, *sounds,
                                                       standIns.random ? *standIns.random : *ownRandom, *platform});
    MakeControls(standIns.settings);
}

// Defined here, where the includes make the types held by unique_ptr complete, as their deletion
// requires.
TableParts::~TableParts() = default;

void TableParts::MakeTable(const StandIns& standIns) {
    QWidget* const widget = &window.widget;
    leftPanel = MakePanel(widget, names::kLeftPanel, {0, 0, kSidePanelWidth, kClientHeight}, QFrame::Raised);
    // Two pixels wider than the view, which sits at (1, 1) and so has one pixel free on its left
    // and right.
    tablePanel =
        MakePanel(widget, names::kTablePanel, {kSidePanelWidth, 0, kTableWidth + 2, kClientHeight}, QFrame::Raised);
    rightPanel = MakePanel(widget, names::kRightPanel,
                           {kClientWidth - kSidePanelWidth, 0, kSidePanelWidth, kClientHeight}, QFrame::Raised);
    tableView = standIns.makeTableView ? standIns.makeTableView(tablePanel) : new TableView(tablePanel);
    tableView->setObjectName(QLatin1String(names::kTableView));
    tableView->setGeometry(1, 1, kTableWidth, kTableHeight);
    // Clicks on the view leave the keyboard focus where it was.
    tableView->setFocusPolicy(Qt::NoFocus);
    landingPreview = std::make_unique<LandingPreview>(*tableView);
    chipInHand = std::make_unique<ChipInHand>(*tableView);
    for (int player : {1, 2}) cursorMarks[player - 1] = std::make_unique<CursorMark>(*tableView, player);
    tableSpeech = new TableSpeech(*tableView);
    controls = std::make_unique<ControlPanel>(*leftPanel);
    // Player 1 must come first: TableDisplay picks index 1 for player 2 and index 0 otherwise.
    players = {new PlayerPanel(*leftPanel, 1, WindowKeys::kClearKey1, DoubleKey(1)),
               new PlayerPanel(*rightPanel, 2, WindowKeys::kClearKey2, DoubleKey(2))};
    QLabel* credit = MakeLabel(rightPanel, names::kCreditLine, QStringLiteral("Tandora " TANDORA_VERSION),
                               {1, 573, 78, 28}, ArialPixels(11, false), palette::kCredit);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setWordWrap(true);
    // Copies the two panel pointers, so the panels must exist before it.
    display = std::make_unique<TableDisplay>(*controls, players, *messages);
    platform = standIns.platform ? standIns.platform : display.get();
    if (!standIns.random) ownRandom = std::make_unique<MtRandom>();
}

void TableParts::MakeSounds(const StandIns& standIns) {
    // The sounds sit beside the executable, wherever the program was started
    // from; they open once the table is set up.
    const std::string pix = platform->ExecutableFolder() + "pix/";
    if (!standIns.click) ownClick = std::make_unique<SdlClick>(pix + pix::kClickSound, SdlClick::Opening::Later);
    if (!standIns.drop && !standIns.click)
        ownDrop = std::make_unique<SdlClick>(pix + pix::kDropSound, SdlClick::Opening::Later, 1);
    // Static, so a reference to it stays valid after this call; it holds no state and can be
    // shared.
    static struct : Click {
        void PlayClick() override {}
    } silence;
    Click& drop = standIns.drop ? *standIns.drop : ownDrop ? *ownDrop : static_cast<Click&>(silence);
    sounds = std::make_unique<SoundSwitch>(standIns.click ? *standIns.click : *ownClick, drop,
                                           standIns.settings.muted, standIns.settings.path);
}

void TableParts::MakeControls(const GameSettings& settings) {
    // Made before the speed choice, whose callback writes its caption here.
    tableControls = new TableControls(*rightPanel);
    speed = std::make_unique<SpeedChoice>(
        *pacedTimer, settings.speed, settings.path, [this](const QString& caption) { tableControls->ShowSpeed(caption); },
        window.settingsProblem);
    helpPage = new HelpPage(*tableView, AllKeysAndUses());
    sessionPage = new SessionPage(*tableView);
    numberStrip = new NumberStrip(rightPanel);
    numberStrip->setObjectName(QLatin1String(names::kNumberStrip));
    numberStrip->setGeometry(2, 450, 76, 118);
    SpeakerButton& speaker = controls->Speaker();
    // Set before the connection below, so restoring the muted state does not run SetMuted.
    speaker.setChecked(sounds->Muted());
    QObject::connect(&speaker, &QAbstractButton::toggled, &window.widget,
                     [this](bool muted) { window.settingsProblem(sounds->SetMuted(muted)); });
    spinMoment = std::make_unique<SpinMoment>(*tableView, *numberStrip, *sounds);
    languageSwitch = new LanguageSwitch(settings.path, leftPanel);
    languageSwitch->setObjectName(QLatin1String(names::kLanguageSwitch));
    languageSwitch->setGeometry(32, 540, 44, 22);
    languageSwitch->setFont(ArialPixels(10, true));
    QObject::connect(languageSwitch, &LanguageSwitch::CannotKeep, &window.widget, window.settingsProblem);
}

// Uses the parts the constructor made, and must run before input or pages are used, as both are
// made here.
void TableParts::MakeListeners(QAction& undo, QAction& redo) {
    screen = std::make_unique<TableScreen>(TableScreen::Parts{.session = *session,
                                                              .panels = players,
                                                              .controls = *controls,
                                                              .tableControls = *tableControls,
                                                              .undo = undo,
                                                              .redo = redo,
                                                              .preview = *landingPreview,
                                                              .chipInHand = *chipInHand,
                                                              .marks = {cursorMarks[0].get(), cursorMarks[1].get()},
                                                              .speech = *tableSpeech,
                                                              .moment = *spinMoment,
                                                              .sessionPage = *sessionPage,
                                                              .ready = window.ready});
    session->Listen(*screen);
    pages = std::make_unique<TablePages>(*helpPage, *sessionPage, [this] { screen->ShowSessionPage(); });
    input = std::make_unique<TableInput>(TableInput::Parts{.session = *session,
                                                           .view = *tableView,
                                                           .screen = *screen,
                                                           .preview = *landingPreview,
                                                           .sounds = *sounds,
                                                           .messages = *messages,
                                                           .window = window.widget,
                                                           .ready = window.ready});
    // Each player's own UNDO and REDO, named with the player's keys for them.
    for (PlayerPanel* panel : players) {
        // Index 0 is undo and index 1 redo; Key_unknown stays where the player has no such key.
        // Keypad entries are skipped, and of several matches the last one wins.
        Qt::Key keys[2] = {Qt::Key_unknown, Qt::Key_unknown};
        for (const CursorKey& key : kCursorKeys)
            if (key.player == panel->Player() && !key.keypad &&
                (key.action == CursorAction::Undo || key.action == CursorAction::Redo))
                keys[key.action == CursorAction::Undo ? 0 : 1] = key.key;
        panel->SetHistoryKeys(keys[0], keys[1]);
        // The lambda captures this, with the window's widget as context: the connection ends with
        // that widget, and until then this object must not be gone while the panel can still
        // signal.
        QObject::connect(panel, &PlayerPanel::UndoClicked, &window.widget, [this](int player) { input->Undo(player); });
        QObject::connect(panel, &PlayerPanel::RedoClicked, &window.widget, [this](int player) { input->Redo(player); });
        QObject::connect(panel, &PlayerPanel::DoubleClicked, &window.widget, [this](int player) { input->Double(player); });
    }
}

}  // namespace tandora
