#include "ui/app/cursor_keys.h"

#include <QApplication>
#include <QKeyEvent>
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
