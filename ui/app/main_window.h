// The game's one window: two side panels with the players' read-outs and the
// PLAY button around the table view. It makes the parts in one place and
// wires them: inputs go to the session as commands (TableInput), the session
// tells the screen (TableScreen) and the keeping (GameKeeping) what changed.
// Of its own it keeps the window's frame, its layout and its keys.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/ports.h"
#include "model/spin_speed.h"
#include "model/table_geometry.h"
#include "model/table_session.h"
#include "ui/look/board_scale.h"
#include "ui/spin/spin_timer.h"
#include "ui/widgets/notice.h"

class QFrame;

namespace tandora {

class AccessibleNames;
class ChipInHand;
class ControlPanel;
class CursorMark;
class GameKeeping;
class HelpPage;
class LandingPreview;
class LanguageSwitch;
class MessageRoute;
class NumberStrip;
class PlayerPanel;
class ProblemLine;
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
class WindowShape;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The table in its one-pixel bevel between two 80-pixel side panels.
    static constexpr int kSidePanelWidth = 80;
    static constexpr int kClientWidth = kSidePanelWidth + kTableWidth + 2 + kSidePanelWidth;
    static constexpr int kClientHeight = kTableHeight + 2;

    // Parts a test may put in place of the real ones; null means the window's own.
    struct Parts {
        RandomSource* random = nullptr;
        Platform* platform = nullptr;
        Click* click = nullptr;
        // Without a drop of its own, a window whose click was put in place
        // drops silently.
        Click* drop = nullptr;
        // Where the settings are kept; empty for the user's own settings.
        QString settingsFile = {};
        // Makes the table view, a TableView of a kind the caller chose, under
        // the parent given; empty for a plain TableView.
        std::function<TableView*(QWidget* parent)> makeTableView = {};
    };

    using MessageHook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(Parts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    TableSession& Session() { return *session_; }
    TableInput& Input() { return *input_; }
    TableScreen& Screen() { return *screen_; }
    TableDisplay& Readouts() { return *display_; }
    TableView& View() { return *tableView_; }
    QtSpinTimer& Timer() { return spinTimer_; }
    PacedSpinTimer& PacedTimer() { return *pacedTimer_; }
    SpinMoment& Moment() { return *spinMoment_; }
    SoundSwitch& Sounds() { return *sounds_; }
    SpeedChoice& Speed() { return *speed_; }
    TablePages& Pages() { return *pages_; }
    TableControls& Controls() { return *tableControls_; }
    ProblemLine& Problems() { return *problemLine_; }

    // An empty hook brings the real boxes back.
    void SetMessageHook(MessageHook hook);
    // The caption of every box the window opens.
    const QString& Title() const;
    // The first activation has run the set-up.
    bool Activated() const { return activated_; }
    // The window's own click; null when one was put in its place.
    const SdlClick* OwnClick() const { return ownClick_.get(); }
    // Keeps the game at path from the first activation on, and resumes it
    // there. Without it every start is a new game, kept nowhere.
    void KeepGameAt(const QString& path);
    // The game as it is kept: during a spin, as it stood at PLAY with its draws.
    KeptGame KeptNow() const;
    // Keeps the window's size and fullscreen state in the settings file
    // (empty: the user's own settings), and takes them from there now.
    void KeepShapeIn(const QString& settingsFile);
    // The size the window is to have when neither maximised nor fullscreen.
    QSize ChosenSize() const;
    // A problem with keeping the game, shown over the table and in the title.
    void ShowKeepingProblem(const QString& line);
    // Finishes a running spin, then writes what is still to be saved (the
    // game, the window's shape) now.
    void SaveEverything();
    // Lets the window be as small as the board at `scale` (below 1) and
    // makes it that size now; a kept size given later wins.
    void StartSmaller(double scale);
    // The board's scale: window pixels per board pixel.
    double BoardScale() const { return boardLayout_.Scale(); }

public slots:
    // The first activation sets up the table and resumes the kept game.
    void SetUpOnce();
    // F11: fullscreen on and off; off, the window has its size again.
    void ToggleFullScreen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void MakeTable(const Parts& parts);
    void MakeControls();
    void BindKeys();
    // Every word of the window again, after the language changed.
    void ShowTexts();
    PlayerPanel& Panel(int player) const { return player == 2 ? *player2_ : *player1_; }
    // What the first frame does without: the click opening, the larger icons.
    void AfterFirstFrame();
    // The first problem with the settings of a run is said; the others are
    // the same file's and go unsaid.
    void SaySettingsProblem(const QString& line);
    bool TableReady() const;

    bool activated_ = false;
    bool afterFirstFrameQueued_ = false;
    bool afterFirstFrameDone_ = false;
    bool settingsProblemSaid_ = false;
    QString keepingLine_;
    QString settingsFile_;
    Platform* platform_ = nullptr;

    QFrame* leftPanel_ = nullptr;
    QFrame* tablePanel_ = nullptr;
    QFrame* rightPanel_ = nullptr;
    TableView* tableView_ = nullptr;
    std::unique_ptr<ControlPanel> controls_;
    PlayerPanel* player1_ = nullptr;
    PlayerPanel* player2_ = nullptr;
    ProblemLine* problemLine_ = nullptr;
    std::unique_ptr<LandingPreview> landingPreview_;
    std::unique_ptr<ChipInHand> chipInHand_;
    std::array<std::unique_ptr<CursorMark>, 2> cursorMarks_;
    TableSpeech* tableSpeech_ = nullptr;
    AccessibleNames* accessibleNames_ = nullptr;
    NumberStrip* numberStrip_ = nullptr;
    LanguageSwitch* languageSwitch_ = nullptr;
    TableControls* tableControls_ = nullptr;
    HelpPage* helpPage_ = nullptr;
    SessionPage* sessionPage_ = nullptr;

    BoardLayout boardLayout_;
    WindowShape* shape_ = nullptr;

    QtSpinTimer spinTimer_;
    std::unique_ptr<PacedSpinTimer> pacedTimer_;
    std::unique_ptr<SdlClick> ownClick_;
    std::unique_ptr<SdlClick> ownDrop_;
    std::unique_ptr<SoundSwitch> sounds_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<MessageRoute> messages_;
    std::unique_ptr<TableDisplay> display_;
    std::unique_ptr<TableSession> session_;
    std::unique_ptr<SpinMoment> spinMoment_;
    std::unique_ptr<SpeedChoice> speed_;
    std::unique_ptr<TablePages> pages_;
    std::unique_ptr<TableScreen> screen_;
    std::unique_ptr<TableInput> input_;
    std::unique_ptr<GameKeeping> keeping_;
};

}  // namespace tandora
