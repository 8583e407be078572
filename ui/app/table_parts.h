// Every part of the game's window, made in one place: the three panels and
// what stands on them, the table view with its overlays, the sounds, the spin
// timer, the read-outs the rules show through, the session, and the parts
// that listen to it (the screen) or feed it (the input). The window wires
// them to its keys and events; the parts decide what happens.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "model/ports.h"
#include "model/spin_speed.h"
#include "model/table_geometry.h"
#include "model/table_session.h"
#include "ui/look/game_settings.h"
#include "ui/spin/spin_timer.h"

class QAction;
class QFrame;
class QWidget;

namespace tandora {

class ChipInHand;
class ControlPanel;
class CursorMark;
class HelpPage;
class LandingPreview;
class LanguageSwitch;
class MessageRoute;
class NumberStrip;
class PlayerPanel;
class SdlClick;
class SessionPage;
class SoundSwitch;
class SpeedChoice;
class SpinMoment;
class TableControls;
class TableDisplay;
class TableInput;
class TablePages;
class TableScreen;
class TableSpeech;
class TableView;

// Parts a test may put in place of the real ones; null means the window's own.
struct StandIns {
    RandomSource* random = nullptr;
    Platform* platform = nullptr;
    Click* click = nullptr;
    // Without a drop of its own, a window whose click was put in place drops silently.
    Click* drop = nullptr;
    // The settings the parts start from, and where each change is kept. Not
    // read here: the caller reads them once (the game at its start); left
    // as they are, every part starts on its default and keeps its changes in
    // the user's own settings.
    GameSettings settings = {};
    // Makes the table view, a TableView of a kind the caller chose, under the
    // parent given; empty for a plain TableView.
    std::function<TableView*(QWidget* parent)> makeTableView = {};
};

struct TableParts {
    // The table in its one-pixel bevel between two 80-pixel side panels.
    static constexpr int kSidePanelWidth = 80;
    static constexpr int kClientWidth = kSidePanelWidth + kTableWidth + 2 + kSidePanelWidth;
    static constexpr int kClientHeight = kTableHeight + 2;

    // What the parts need of the window: whether the table takes chips and
    // spins, and where a problem with the settings is said.
    struct Window {
        QWidget& widget;
        std::function<bool()> ready;
        std::function<void(const QString&)> settingsProblem;
    };
    TableParts(Window window, const StandIns& standIns);
    ~TableParts();
    // The screen and the input, once the window's UNDO and REDO actions exist.
    void MakeListeners(QAction& undo, QAction& redo);

    Window window;
    QFrame* leftPanel = nullptr;
    QFrame* tablePanel = nullptr;
    QFrame* rightPanel = nullptr;
    TableView* tableView = nullptr;
    std::unique_ptr<LandingPreview> landingPreview;
    std::unique_ptr<ChipInHand> chipInHand;
    std::array<std::unique_ptr<CursorMark>, 2> cursorMarks;
    TableSpeech* tableSpeech = nullptr;
    std::unique_ptr<ControlPanel> controls;
    std::array<PlayerPanel*, 2> players{};
    TableControls* tableControls = nullptr;
    HelpPage* helpPage = nullptr;
    SessionPage* sessionPage = nullptr;
    NumberStrip* numberStrip = nullptr;
    LanguageSwitch* languageSwitch = nullptr;

    std::unique_ptr<MessageRoute> messages;
    std::unique_ptr<TableDisplay> display;
    Platform* platform = nullptr;
    std::unique_ptr<RandomSource> ownRandom;
    std::unique_ptr<SdlClick> ownClick;
    std::unique_ptr<SdlClick> ownDrop;
    std::unique_ptr<SoundSwitch> sounds;
    QtSpinTimer spinTimer;
    std::unique_ptr<PacedSpinTimer> pacedTimer;
    std::unique_ptr<TableSession> session;
    std::unique_ptr<SpinMoment> spinMoment;
    std::unique_ptr<SpeedChoice> speed;
    std::unique_ptr<TablePages> pages;
    std::unique_ptr<TableScreen> screen;
    std::unique_ptr<TableInput> input;

private:
    void MakeTable(const StandIns& standIns);
    void MakeSounds(const StandIns& standIns);
    void MakeControls(const GameSettings& settings);
};

}  // namespace tandora
