#include "ui/app/window_keys.h"

#include "ui/app/cursor_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

namespace tandora {

WindowKeys::WindowKeys(QWidget& window, QWidget& playButton, std::array<const QWidget*, 2> nameBoxes,
                       Actions actions)
    : QObject(&window), window_(window), playButton_(playButton), nameBoxes_(nameBoxes), actions_(std::move(actions)) {
    const std::map<Command, std::function<void()> Actions::*> run = {
        {Command::Undo, &Actions::undo},       {Command::Redo, &Actions::redo},
        {Command::Speed, &Actions::nextSpeed}, {Command::Session, &Actions::session},
        {Command::Help, &Actions::help},       {Command::ClosePage, &Actions::closePage},
        {Command::Sounds, &Actions::toggleSounds}, {Command::FullScreen, &Actions::toggleFullScreen},
        {Command::NewGame, &Actions::newGame}};
    for (const CommandKeys& command : Commands()) {
        const auto handler = run.find(command.command);
        if (handler == run.end()) continue;
        auto* action = new QAction(this);
        // Window-wide, as its keys are; M typed into a name box stays a letter.
        action->setShortcuts(QList<QKeySequence>(command.keys.begin(), command.keys.end()));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, member = handler->second] { (actions_.*member)(); });
        window.addAction(action);
        this->actions[command.command] = action;
    }
    ShowTexts();
    // Space, Return and Enter spin from anywhere in the window, so the keys
    // are looked at before any of its widgets sees them.
    qApp->installEventFilter(this);
}

const std::vector<WindowKeys::CommandKeys>& WindowKeys::Commands() {
    static const std::vector<CommandKeys> commands = {
        {Command::Spin, {Qt::Key_Space, Qt::Key_Return},
         QT_TRANSLATE_NOOP("WindowKeys", "Spin the wheel; pressed again during a spin, finish it at once")},
        {Command::ClearBets, {kClearKey1, kClearKey2}, QT_TRANSLATE_NOOP("WindowKeys", "Clear player 1's, player 2's bets")},
        {Command::Undo, {Qt::CTRL | Qt::Key_Z}, QT_TRANSLATE_NOOP("WindowKeys", "Undo the last chip change since the spin")},
        {Command::Redo, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         QT_TRANSLATE_NOOP("WindowKeys", "Redo the undone chip change")},
        {Command::Speed, {kSpeedKey}, QT_TRANSLATE_NOOP("WindowKeys", "Spin speed: normal, fast, fastest")},
        {Command::Session, {kSessionKey}, QT_TRANSLATE_NOOP("WindowKeys", "The session page: how the game went")},
        {Command::Help, {Qt::Key_F1}, QT_TRANSLATE_NOOP("WindowKeys", "This help page")},
        {Command::ClosePage, {Qt::Key_Escape}, QT_TRANSLATE_NOOP("WindowKeys", "Close this page")},
        {Command::Sounds, {Qt::Key_M}, QT_TRANSLATE_NOOP("WindowKeys", "Sounds off and on")},
        {Command::FullScreen, {Qt::Key_F11}, QT_TRANSLATE_NOOP("WindowKeys", "Fullscreen on and off")},
        {Command::NewGame, {Qt::CTRL | Qt::Key_N}, QT_TRANSLATE_NOOP("WindowKeys", "New game")},
    };
    return commands;
}

std::vector<WindowKeys::KeyUse> WindowKeys::KeyList() {
    // The uses are looked up under the context they are marked in; the keys
    // are named by Qt, in the language of the moment.
    std::vector<KeyUse> list;
    for (const CommandKeys& command : Commands()) {
        QStringList names;
        for (const QKeySequence& keys : command.keys) names << keys.toString(QKeySequence::NativeText);
        list.push_back({names.join(QStringLiteral(", ")), QCoreApplication::translate("WindowKeys", command.use)});
    }
    return list;
}

void WindowKeys::ShowTexts() {
    for (const CommandKeys& command : Commands())
        if (const auto action = actions.find(command.command); action != actions.end())
            action->second->setText(QCoreApplication::translate("WindowKeys", command.use));
}

void WindowKeys::Bind(QAbstractButton& button, Command command) const {
    QAction& action = Action(command);
    connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
    connect(&action, &QAction::enabledChanged, &button, &QWidget::setEnabled);
    button.setEnabled(action.isEnabled());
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
