#include "ui/app/cursor_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QLineEdit>
#include <QWidget>

namespace tandora {

const CursorKey* FindCursorKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
    const bool keypad = modifiers & Qt::KeypadModifier;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    for (const CursorKey& row : kCursorKeys) {
        if (row.key != key) continue;
        // A keypad row is the keypad's key only; the row's digits are not the
        // keypad's; an arrow or Insert is the same key wherever it is.
        if (row.keypad ? keypad : !(digit && keypad)) return &row;
    }
    return nullptr;
}

std::vector<std::pair<QString, QString>> CursorKeyUses() {
    const auto say = [](const char* text) { return QCoreApplication::translate("CursorKeys", text); };
    struct Job {
        std::vector<CursorAction> actions;
        const char* use;
    };
    const Job jobs[] = {
        {{CursorAction::Up, CursorAction::Left, CursorAction::Down, CursorAction::Right},
         QT_TRANSLATE_NOOP("CursorKeys", "Player %1's cursor: move")},
        {{CursorAction::Place}, QT_TRANSLATE_NOOP("CursorKeys", "Player %1's cursor: put its chip down")},
        {{CursorAction::TakeOff}, QT_TRANSLATE_NOOP("CursorKeys", "Player %1's cursor: take the chip off")},
        {{CursorAction::Chip, CursorAction::NextChip, CursorAction::PreviousChip},
         QT_TRANSLATE_NOOP("CursorKeys", "Player %1's cursor: choose its chip")},
        // One line for both, as "Clear player 1's, player 2's bets" is one.
        {{CursorAction::Undo, CursorAction::Redo},
         QT_TRANSLATE_NOOP("CursorKeys", "Player %1: undo, redo their own last chip change")},
        {{CursorAction::Double}, QT_TRANSLATE_NOOP("CursorKeys", "Player %1: DOUBLE, every stake twice over")},
    };
    std::vector<std::pair<QString, QString>> uses;
    for (int player : {1, 2}) {
        for (const Job& job : jobs) {
            QStringList keys;
            for (CursorAction action : job.actions) {
                QStringList digits;
                for (const CursorKey& row : kCursorKeys) {
                    if (row.player != player || row.action != action) continue;
                    const QString name =
                        (row.keypad ? say(QT_TRANSLATE_NOOP("CursorKeys", "Keypad ")) : QString()) + QKeySequence(row.key).toString(QKeySequence::NativeText);
                    (action == CursorAction::Chip ? digits : keys) << name;
                }
                // The nine chip keys read as a range.
                if (digits.size() > 1) keys << digits.front() + QStringLiteral("-") + digits.back().right(1);
            }
            uses.emplace_back(keys.join(QStringLiteral(", ")), say(job.use).arg(player));
        }
    }
    return uses;
}

CursorKeys::CursorKeys(QWidget& window, Handler handler)
    : QObject(&window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

bool CursorKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != &window_) return false;
    // A name box being edited takes every key typed into it.
    if (qobject_cast<QLineEdit*>(target)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const CursorKey* row = FindCursorKey(key->key(), key->modifiers());
    if (!row) return false;
    // A held arrow walks on; every other key acts once for each fresh press.
    const bool move = row->action == CursorAction::Up || row->action == CursorAction::Down ||
                      row->action == CursorAction::Left || row->action == CursorAction::Right;
    if (event->type() == QEvent::KeyPress && (move || !key->isAutoRepeat())) handler_(*row);
    return true;
}

}  // namespace tandora
