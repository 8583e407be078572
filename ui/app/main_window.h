// The game's one window: two side panels with the players' read-outs
// and the PLAY button around the table view. It shows what the game model
// tells it, owns the game, the spin timer, the click and the random source,
// and turns the window's events into the game's handlers.
#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/bet_history.h"
#include "model/game.h"
#include "model/keyboard_cursor.h"
#include "model/kept_game.h"
#include "model/ports.h"
#include "model/spin_speed.h"
#include "model/table_geometry.h"
#include "ui/look/board_scale.h"
#include "ui/widgets/notice.h"
#include "ui/spin/spin_timer.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tandora {

class AccessibleNames;
class ChipInHand;
class CursorMark;
struct CursorKey;
class ControlPanel;
class PlayerPanel;
class ColourPanel;
class LandingPreview;
class LanguageSwitch;
class NumberStrip;
class PlayButton;
class ProblemLine;
class SdlClick;
class GameKeeping;
class HelpPage;
class SessionPage;
class TableControls;
class SevenSegment;
class SoundSwitch;
class SpeakerButton;
class SpinMoment;
class TableSpeech;
class TableView;
class WindowShape;

class MainWindow : public QWidget, public Display, public Platform {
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
        // Where the sound switch is kept; empty for the user's own settings.
        QString settingsFile = {};
        // Makes the table view, a TableView of a kind the caller chose, under
        // the parent given; empty for a plain TableView.
        std::function<TableView*(QWidget* parent)> makeTableView = {};
    };

    // Where notices and error boxes go; by default the real modal boxes.
    using MessageHook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(Parts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Display
    void ShowResult(std::int32_t number, Rgb colour) override;
    void ShowTotalStake(int player, std::int32_t value) override;
    void ShowWin(int player, std::int32_t value) override;
    void ShowBalance(int player, std::int32_t value) override;
    void ShowNotice(const std::string& text) override;
    std::string PlayerName(int player) const override;

    // Platform
    std::string ExecutableFolder() const override;
    std::uint32_t MillisecondsSinceMidnightUtc() const override;

    Game& Model() { return *game_; }
    TableView& View() { return *tableView_; }
    QtSpinTimer& Timer() { return spinTimer_; }
    const LandingPreview& Preview() const { return *landingPreview_; }
    const ChipInHand& HeldChip() const { return *chipInHand_; }
    SpinMoment& Moment() { return *spinMoment_; }
    SoundSwitch& Sounds() { return *sounds_; }
    // What the table tells a screen reader.
    const TableSpeech& Speech() const { return *tableSpeech_; }
    // The chip changes of the betting round, kept for undo.
    BetHistory& Bets() { return *bets_; }
    // A player's keyboard cursor and its mark over the table.
    const KeyboardCursor& Cursor(int player) const { return cursors_[player == 2 ? 1 : 0]; }
    const CursorMark& Mark(int player) const { return *cursorMarks_[player == 2 ? 1 : 0]; }
    PacedSpinTimer& PacedTimer() { return *pacedTimer_; }
    TableControls& Controls() { return *tableControls_; }
    HelpPage& Help() { return *helpPage_; }
    SessionPage& Session() { return *sessionPage_; }

    // An empty hook brings the real boxes back.
    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    // Caption of the message boxes.
    QString Title() const { return title_; }
    // The first activation has run the set-up.
    bool Activated() const { return activated_; }
    // The window's own click; null when one was put in its place.
    const SdlClick* OwnClick() const { return ownClick_.get(); }
    // Keeps the game in progress at path from the first activation on, and
    // resumes it there. Without it every start is a new game, kept nowhere.
    void KeepGameAt(const QString& path);
    // The game as it is kept: during a spin, as it stood before PLAY. Not
    // kept (no KeepGameAt), the game's money, chips and names as they stand.
    KeptGame KeptNow() const;
    // Keeps the window's size and fullscreen state in the settings file
    // (empty: the user's own settings), and takes them from there now.
    void KeepShapeIn(const QString& settingsFile);
    // The line over the table that tells of problems with keeping the game
    // and its settings.
    ProblemLine& Problems() { return *problemLine_; }
    // The size the window is to have when neither maximised nor fullscreen:
    // the player's own, never one a small screen forced on it.
    QSize ChosenSize() const;
    // A problem with keeping the game, shown over the table (and in the title).
    void ShowKeepingProblem(const QString& line) { ShowKeepingLine(line); }
    // Writes what is still to be saved (the game, the window's shape) now.
    void SaveEverything();
    // Lets the window be as small as the board at `scale` (below 1) and
    // makes it that size now, as when the desktop asks for everything
    // smaller than the design; a kept size given later wins.
    void StartSmaller(double scale);
    // The board's scale: window pixels per board pixel.
    double BoardScale() const { return boardLayout_.Scale(); }

public slots:
    // The first activation sets up the table and resumes the kept game;
    // later ones do nothing.
    void SetUpOnce();
    // PLAY: starts a spin.
    void PlayClick();
    // A tick of the spin timer.
    void SpinTimerTick();
    // A move or release over the table at (x, y) in picture pixels: the view
    // reports each one here, once; a direct call takes the same way.
    void TableMouseMove(int x, int y);
    void TableMouseUp(Qt::MouseButton button, int x, int y, std::optional<int> layer);
    // The pointer left the table view.
    void TablePointerLeft();
    // Takes all of a player's chips off the table in one batch; nothing during a spin.
    void ClearBetsClick(int player);
    // REBUY of a player who is out: another 1000; nothing during a spin.
    void RebuyClick(int player);
    // Ctrl+N and the NEW button: asks, then starts over with the names kept.
    void NewGameClick();
    // F11: fullscreen on and off; off, the window has its size again.
    void ToggleFullScreen();
    // A key of a player's keyboard cursor (ui/app/cursor_keys.h): moves the
    // cursor, chooses its chip, or puts its chip down or takes one off as a
    // click on the spot does; no chip moves during a spin.
    void CursorKeyPressed(const CursorKey& key);
    // Ctrl+Z / UNDO and Ctrl+Shift+Z, Ctrl+Y / REDO: one chip change back or
    // again, in one batch; nothing during a spin.
    void UndoClick();
    void RedoClick();
    // S and the speed button: the next spin speed, kept in the settings.
    void NextSpeedClick();
    void SetSpinSpeed(SpinSpeed speed);
    // Space or PLAY again during a spin: its remaining ticks at once, silent,
    // in one batch, then the settlement as the last tick would make it.
    void FinishSpinNow();
    // F1 and "?", G and SESSION: the page opens (or closes when open); Escape
    // closes whichever is open.
    void ToggleHelp();
    void ToggleSession();
    void ClosePages();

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
    void BuildSpinMoment();
    // Every word of the window again, after the language changed.
    void ShowTexts();
    // A player's panel: player 2's for player 2, player 1's for any other number.
    PlayerPanel& Panel(int player) const { return player == 2 ? *player2_ : *player1_; }
    // The window's icon: the sizes the first frame needs, or the larger ones.
    void LoadIcon(bool larger);
    // What the first frame does without: the click opening, the larger icons.
    void AfterFirstFrame();
    // What the window shows besides the pointer rules: the landing preview
    // after a move, the blink of a release that will be refused, the chip in
    // hand after a release.
    void ShowLanding(int x, int y);
    void ShowRefusal(Qt::MouseButton button, int x, int y);
    void ShowChipInHand();
    // The marks of the keyboard cursors a player has used, hidden during a spin.
    void ShowCursorMarks();
    // The table's spoken parts: the spots under the cursors, the chip in hand.
    void SpeakTable();
    // A keyboard cursor's chip put down or taken off, as a click does it.
    void CursorChip(int player, bool place);
    void ShowMessage(MessageKind kind, const QString& text);
    // What shows that a spin runs or not: the preview, the clear buttons.
    void ShowSpinning();
    // The player's caption, advice line, CLEAR BETS pulse and REBUY as the money stands.
    void ShowStanding(int player);
    void ResumeKeptGame();
    // What follows every chip change, undo and redo: UNDO and REDO enabled as
    // the history stands.
    void ShowUndoable();
    // The mark of who leads, from the settled balances and rebuys.
    void ShowLeader();
    // The session page with the game's tallies and the players' nets.
    void ShowSessionPage();
    // After the spin's stop tick: what shows that it stopped, and the game kept.
    // What follows the ticks of a spin; wasSpinning: the spin ran before them.
    void AfterSpinTicks(bool wasSpinning);
    // An undo or a redo in one batch; nothing during a spin or before the table is built.
    void StepHistory(bool (BetHistory::*step)());
    // The help page's keys and their uses, in the language of the moment.
    static std::vector<std::pair<QString, QString>> KeysAndUses();
    // A line about keeping the game, where the player sees it without a box.
    void ShowKeepingLine(const QString& line);
    // The first problem with the settings of a run is said; the others are
    // the same file's and go unsaid.
    void SaySettingsProblem(const QString& line);
    // Chips and spins are taken: the set-up has not run yet or has built the
    // table; a table whose pictures failed takes neither.
    bool TableReady() const;
    // Runs a handler; an error escaping it goes to the error box.
    template <typename Handler>
    void Guarded(Handler&& handler);

    QString title_;
    MessageHook messageHook_;
    Platform* platform_ = this;
    bool activated_ = false;
    bool afterFirstFrameQueued_ = false;
    bool afterFirstFrameDone_ = false;

    QFrame* leftPanel_ = nullptr;
    QFrame* tablePanel_ = nullptr;
    QFrame* rightPanel_ = nullptr;
    TableView* tableView_ = nullptr;
    std::unique_ptr<ControlPanel> controls_;
    PlayerPanel* player1_ = nullptr;
    PlayerPanel* player2_ = nullptr;
    QLabel* creditLine_ = nullptr;
    ProblemLine* problemLine_ = nullptr;
    QString keepingLine_;
    bool settingsProblemSaid_ = false;
    std::unique_ptr<LandingPreview> landingPreview_;
    std::unique_ptr<ChipInHand> chipInHand_;
    std::array<KeyboardCursor, 2> cursors_;
    // A cursor's mark shows from its player's first key on.
    std::array<bool, 2> cursorUsed_{};
    std::array<std::unique_ptr<CursorMark>, 2> cursorMarks_;
    TableSpeech* tableSpeech_ = nullptr;
    AccessibleNames* accessibleNames_ = nullptr;
    NumberStrip* numberStrip_ = nullptr;
    LanguageSwitch* languageSwitch_ = nullptr;

    BoardLayout boardLayout_;
    WindowShape* shape_ = nullptr;

    QtSpinTimer spinTimer_;
    std::unique_ptr<PacedSpinTimer> pacedTimer_;
    QString settingsFile_;
    std::unique_ptr<SdlClick> ownClick_;
    std::unique_ptr<SdlClick> ownDrop_;
    std::unique_ptr<SoundSwitch> sounds_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<BetHistory> bets_;
    TableControls* tableControls_ = nullptr;
    HelpPage* helpPage_ = nullptr;
    SessionPage* sessionPage_ = nullptr;
    std::unique_ptr<SpinMoment> spinMoment_;
    std::unique_ptr<GameKeeping> keeping_;
};

}  // namespace tandora
