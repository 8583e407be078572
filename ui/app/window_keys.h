// The keys of the whole window, whatever has the focus: Space, Return and
// Enter spin (a fresh press only), Q and P clear player 1's and player 2's
// bets, Ctrl+N starts a new game, F11 switches fullscreen, M the sounds. A
// name box keeps its keys while it is edited; Return, Enter and Escape end
// the editing and hand the focus back to PLAY.
#pragma once

#include <QObject>

#include <array>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tandora {

class WindowKeys : public QObject {
public:
    // Keys that take all of a player's chips off, as the clear buttons do.
    static constexpr Qt::Key kClearKey1 = Qt::Key_Q;
    static constexpr Qt::Key kClearKey2 = Qt::Key_P;

    struct Actions {
        std::function<void()> spin;
        std::function<void(int player)> clearBets;
        std::function<void()> newGame;
        std::function<void()> toggleFullScreen;
        std::function<void()> toggleSounds;
    };

    // Looks at every key of the window before any of its widgets sees it.
    WindowKeys(QWidget& window, QWidget& playButton, std::array<const QWidget*, 2> nameBoxes, Actions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was the window's.
    bool Take(QWidget* target, QKeyEvent* key);

    QWidget& window_;
    QWidget& playButton_;
    std::array<const QWidget*, 2> nameBoxes_;
    Actions actions_;
};

}  // namespace tandora
