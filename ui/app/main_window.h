// The game's one window: two side panels with the players' read-outs and the
// PLAY button around the table view. Its parts are made in one place
// (TableParts) and wired here: inputs go to the session as commands
// (TableInput), the session tells the screen (TableScreen) and the keeping
// (GameKeeping) what changed. Of its own the window keeps its frame, its
// layout and its keys.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "ui/app/table_parts.h"
#include "ui/look/board_scale.h"
#include "ui/widgets/notice.h"

namespace tandora {

class AccessibleNames;
class GameKeeping;
class PlayerPanel;
class ProblemLine;
class WindowKeys;
class WindowShape;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = TableParts::kClientWidth;
    static constexpr int kClientHeight = TableParts::kClientHeight;
    using Parts = StandIns;
    using MessageHook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(Parts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    TableInput& Input() { return *parts_->input; }
    TableDisplay& Readouts() { return *parts_->display; }
    TableView& View() { return *parts_->tableView; }
    ProblemLine& Problems() { return *problemLine_; }

    // An empty hook brings the real boxes back.
    void SetMessageHook(MessageHook hook);
    // The first activation has run the set-up.
    bool Activated() const { return activated_; }
    // The window's own click; null when one was put in its place.
    const SdlClick* OwnClick() const { return parts_->ownClick.get(); }
    // Keeps the game at path from the first activation on, and resumes it
    // there. Without it every start is a new game, kept nowhere.
    void KeepGameAt(const QString& path);
    // Takes the window's size and fullscreen state from the settings read at
    // the start, and keeps them in their file from now on.
    void KeepShapeIn(const GameSettings& settings);
    // A problem with keeping the game, shown over the table and in the title.
    void ShowKeepingProblem(const QString& line);
    // Finishes a running spin, then writes what is still to be saved (the
    // game, the window's shape) now.
    void SaveEverything();
    // Lets the window be as small as the board at `scale` (below 1) and
    // makes it that size now; a kept size given later wins.
    void StartSmaller(double scale);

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
    friend struct WindowPartsProbe;

    void BindKeys();
    // Every word of the window again, after the language changed.
    void ShowTexts();
    PlayerPanel& Panel(int player) const { return *parts_->players[player == 2 ? 1 : 0]; }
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
    std::unique_ptr<TableParts> parts_;
    ProblemLine* problemLine_ = nullptr;
    AccessibleNames* accessibleNames_ = nullptr;
    BoardLayout boardLayout_;
    WindowShape* shape_ = nullptr;
    WindowKeys* keys_ = nullptr;
    std::unique_ptr<GameKeeping> keeping_;
};

}  // namespace tandora
