// The keys of the whole window, whatever has the focus: Space, Return and
// Enter spin (a fresh press only), Q and P clear player 1's and player 2's
// bets, Ctrl+N starts a new game, F11 switches fullscreen, M the sounds,
// Ctrl+Z undoes a chip change and Ctrl+Shift+Z or Ctrl+Y redoes it, T changes
// the spin speed, G opens the session page, F1 the help page and Escape
// closes a page. Each command but the spin and the clears is one QAction of
// the window, carrying its keys, its use and whether it can be done now; a
// button of the same command triggers it and is enabled as it is. A name box
// keeps its keys while it is edited; Return, Enter and Escape end the editing
// and hand the focus back to PLAY.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QWidget;

namespace tandora {

class WindowKeys : public QObject {
public:
    // Keys that take all of a player's chips off, as the clear buttons do.
    static constexpr Qt::Key kClearKey1 = Qt::Key_Q;
    static constexpr Qt::Key kClearKey2 = Qt::Key_P;

    static constexpr Qt::Key kSpeedKey = Qt::Key_T;
    static constexpr Qt::Key kSessionKey = Qt::Key_G;

    enum class Command { Spin, ClearBets, Undo, Redo, Speed, Session, Help, ClosePage, Sounds, FullScreen, NewGame };
    // A command, its keys and its use, untranslated; the help page lists them in this order.
    struct CommandKeys {
        Command command;
        std::vector<QKeySequence> keys;
        const char* use;
    };
    static const std::vector<CommandKeys>& Commands();

    // One key (or a few doing the same) and what it does, as the help page lists it.
    struct KeyUse {
        QString keys;
        QString use;
    };
    // Every key of the window, in the order the help page shows them.
    static std::vector<KeyUse> KeyList();

    struct Actions {
        std::function<void()> spin;
        std::function<void(int player)> clearBets;
        std::function<void()> newGame;
        std::function<void()> toggleFullScreen;
        std::function<void()> toggleSounds;
        std::function<void()> undo;
        std::function<void()> redo;
        std::function<void()> nextSpeed;
        std::function<void()> session;
        std::function<void()> help;
        // Escape: closes the page open over the table, if any.
        std::function<void()> closePage;
    };

    // Looks at every key of the window before any of its widgets sees it.
    WindowKeys(QWidget& window, QWidget& playButton, std::array<const QWidget*, 2> nameBoxes, Actions actions);

    // The command's action; every command but the spin and the clears has one.
    QAction& Action(Command command) const { return *actions.at(command); }
    // The button does what the command's action does and is enabled as it is.
    void Bind(QAbstractButton& button, Command command) const;
    // The actions' uses in the language of the moment.
    void ShowTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was the window's.
    bool Take(QWidget* target, QKeyEvent* key);

    QWidget& window_;
    QWidget& playButton_;
    std::array<const QWidget*, 2> nameBoxes_;
    Actions actions_;
    std::map<Command, QAction*> actions;
};

// Every key of the game and its use, the window's and the keyboard cursors',
// in the language of the moment: the list the help page shows.
std::vector<std::pair<QString, QString>> AllKeysAndUses();

}  // namespace tandora
