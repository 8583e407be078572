#include "ui/app/window_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace tandora {

WindowKeys::WindowKeys(QWidget& window, QWidget& playButton, std::array<const QWidget*, 2> nameBoxes,
                       Actions actions)
    : QObject(&window), window_(window), playButton_(playButton), nameBoxes_(nameBoxes), actions_(std::move(actions)) {
    auto* newGame = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &window);
    connect(newGame, &QShortcut::activated, this, [this] { actions_.newGame(); });
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    connect(fullScreen, &QShortcut::activated, this, [this] { actions_.toggleFullScreen(); });
    // M anywhere in the window; typed into a name box it stays a letter.
    auto* sounds = new QShortcut(QKeySequence(Qt::Key_M), &window);
    connect(sounds, &QShortcut::activated, this, [this] { actions_.toggleSounds(); });
    const auto shortcut = [this, &window](QKeySequence keys, std::function<void()> Actions::*action) {
        auto* key = new QShortcut(keys, &window);
        connect(key, &QShortcut::activated, this, [this, action] { (actions_.*action)(); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &Actions::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Actions::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &Actions::redo);
    shortcut(QKeySequence(kSpeedKey), &Actions::nextSpeed);
    shortcut(QKeySequence(kSessionKey), &Actions::session);
    shortcut(QKeySequence(Qt::Key_F1), &Actions::help);
    shortcut(QKeySequence(Qt::Key_Escape), &Actions::closePage);
    // Space, Return and Enter spin from anywhere in the window, so the keys
    // are looked at before any of its widgets sees them.
    qApp->installEventFilter(this);
}

std::vector<WindowKeys::KeyUse> WindowKeys::KeyList() {
    const auto tr = [](const char* text) { return QCoreApplication::translate("WindowKeys", text); };
    const auto key = [](Qt::Key code) { return QKeySequence(code).toString(QKeySequence::NativeText); };
    return {
        {tr("Space, Return"), tr("Spin the wheel; pressed again during a spin, finish it at once")},
        {key(kClearKey1) + QStringLiteral(", ") + key(kClearKey2), tr("Clear player 1's, player 2's bets")},
        {tr("Ctrl+Z"), tr("Undo the last chip change since the spin")},
        {tr("Ctrl+Shift+Z, Ctrl+Y"), tr("Redo the undone chip change")},
        {key(kSpeedKey), tr("Spin speed: normal, fast, fastest")},
        {key(kSessionKey), tr("The session page: how the game went")},
        {tr("F1"), tr("This help page")},
        {tr("Escape"), tr("Close this page")},
        {tr("M"), tr("Sounds off and on")},
        {tr("F11"), tr("Fullscreen on and off")},
        {tr("Ctrl+N"), tr("New game")},
    };
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == &window_ && Take(target, static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
}

bool WindowKeys::Take(QWidget* target, QKeyEvent* key) {
    const bool press = key->type() == QEvent::KeyPress;
    const int code = key->key();
    const bool nameBox = target == nameBoxes_[0] || target == nameBoxes_[1];
    if (nameBox) {
        // A name box gets its keys while it is being edited; Return, Enter
        // and Escape end the editing and hand the focus back to PLAY.
        if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape) return false;
        if (press) playButton_.setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter comes from the keypad, with the keypad modifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    const bool spinKey = code == Qt::Key_Space || code == Qt::Key_Return || code == Qt::Key_Enter;
    // PLAY itself takes its keys as a button does: sunk while Space is held,
    // one click for each fresh press, none for the repeats.
    if (spinKey && target == &playButton_) return false;
    if (spinKey) {
        // Only a fresh press spins; the release and the repeats of a held key do nothing.
        if (press && !key->isAutoRepeat()) actions_.spin();
        return true;
    }
    if (code == kClearKey1 || code == kClearKey2) {
        if (press && !key->isAutoRepeat()) actions_.clearBets(code == kClearKey1 ? 1 : 2);
        return true;
    }
    return false;
}

}  // namespace tandora
