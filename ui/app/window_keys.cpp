#include "ui/app/window_keys.h"

#include "ui/app/cursor_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>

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
    // The uses are marked for the translators under the context they are
    // looked up in; the keys are named by Qt, in the language of the moment.
    const auto say = [](const char* use) { return QCoreApplication::translate("WindowKeys", use); };
    const auto keys = [](std::initializer_list<QKeySequence> sequences) {
        QStringList names;
        for (const QKeySequence& sequence : sequences) names << sequence.toString(QKeySequence::NativeText);
        return names.join(QStringLiteral(", "));
    };
    return {
        {keys({Qt::Key_Space, Qt::Key_Return}),
         say(QT_TRANSLATE_NOOP("WindowKeys", "Spin the wheel; pressed again during a spin, finish it at once"))},
        {keys({kClearKey1, kClearKey2}), say(QT_TRANSLATE_NOOP("WindowKeys", "Clear player 1's, player 2's bets"))},
        {keys({Qt::CTRL | Qt::Key_Z}), say(QT_TRANSLATE_NOOP("WindowKeys", "Undo the last chip change since the spin"))},
        {keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}),
         say(QT_TRANSLATE_NOOP("WindowKeys", "Redo the undone chip change"))},
        {keys({kSpeedKey}), say(QT_TRANSLATE_NOOP("WindowKeys", "Spin speed: normal, fast, fastest"))},
        {keys({kSessionKey}), say(QT_TRANSLATE_NOOP("WindowKeys", "The session page: how the game went"))},
        {keys({Qt::Key_F1}), say(QT_TRANSLATE_NOOP("WindowKeys", "This help page"))},
        {keys({Qt::Key_Escape}), say(QT_TRANSLATE_NOOP("WindowKeys", "Close this page"))},
        {keys({Qt::Key_M}), say(QT_TRANSLATE_NOOP("WindowKeys", "Sounds off and on"))},
        {keys({Qt::Key_F11}), say(QT_TRANSLATE_NOOP("WindowKeys", "Fullscreen on and off"))},
        {keys({Qt::CTRL | Qt::Key_N}), say(QT_TRANSLATE_NOOP("WindowKeys", "New game"))},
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

std::vector<std::pair<QString, QString>> AllKeysAndUses() {
    std::vector<std::pair<QString, QString>> keys;
    for (const WindowKeys::KeyUse& key : WindowKeys::KeyList()) keys.emplace_back(key.keys, key.use);
    for (auto& use : CursorKeyUses()) keys.push_back(std::move(use));
    return keys;
}

}  // namespace tandora
