/*
 * Turns pointer, keyboard-cursor and button input into session commands, run through Guarded so
 * that an exception from the session ends in an error box instead of leaving the handler. Two
 * gates hold commands back: the window's ready() for pointer moves, releases, PLAY, rebuys and a
 * new game, and Built(), which asks the view for its scene, for keyboard chips, clearing, doubling
 * and history. Input that fails its gate is dropped without a message.
 */
#include "ui/app/table_input.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/app/cursor_keys.h"
#include "ui/app/table_display.h"
#include "ui/app/table_screen.h"
#include "ui/look/language.h"
#include "ui/overlays/landing_preview.h"
#include "ui/sound/sound_switch.h"
#include "ui/table/pointer_input.h"
#include "ui/table/table_view.h"

namespace tandora {

bool TableInput::Built() const { return parts_.view.SceneBuilt(); }

void TableInput::Guarded(const std::function<void()>& handler) { parts_.messages.Guarded(handler); }

void TableInput::MouseMoved(int x, int y) {
    if (parts_.ready()) Guarded([&] { PointerMoved(parts_.view, x, y); });
    // Outside the ready() test, so the preview is told of moves even while commands are refused,
    // and it learns whether a spin runs.
    parts_.preview.Follow(x, y, parts_.session.Spinning());
}

void TableInput::MouseReleased(Qt::MouseButton button, int x, int y, std::optional<int> layer) {
    if (parts_.ready()) Guarded([&] { PointerReleased(parts_.session, button, x, y, layer); });
}

void TableInput::PointerLeft() {
    if (!Built()) return;
    Guarded([this] { HideCursorChip(parts_.view); });
    parts_.preview.Leave();
}

void TableInput::CursorKeyPressed(const CursorKey& key) {
    // Numbers other than 2 count as player 1, as in TableDisplay::Panel.
    const int player = key.player == 2 ? 2 : 1;
    KeyboardCursor& cursor = parts_.screen.Cursor(player);
    parts_.screen.CursorUsed(player);
    switch (key.action) {
        case CursorAction::Up: cursor.Move(CursorMove::Up); break;
        case CursorAction::Down: cursor.Move(CursorMove::Down); break;
        case CursorAction::Left: cursor.Move(CursorMove::Left); break;
        case CursorAction::Right: cursor.Move(CursorMove::Right); break;
        case CursorAction::Chip: cursor.ChooseChip(key.chip); break;
        // The step is passed on unchecked, here and for the previous chip; the ends of the range
        // are left to ChooseChip.
        case CursorAction::NextChip: cursor.ChooseChip(cursor.Chip() + 1); break;
        case CursorAction::PreviousChip: cursor.ChooseChip(cursor.Chip() - 1); break;
        case CursorAction::Place:
            if (Built()) Guarded([&] { parts_.session.PutChip(player, cursor.Spot(), cursor.Chip()); });
            break;
        case CursorAction::TakeOff:
            if (Built()) Guarded([&] { parts_.session.TakeChip(player, cursor.Spot()); });
            break;
        case CursorAction::Undo: Undo(player); break;
        case CursorAction::Redo: Redo(player); break;
        case CursorAction::Double: Double(player); break;
    }
    // Reached after a failed command too, since Guarded has caught its exception by then.
    parts_.screen.ShowCursorMarks();
}

void TableInput::Play() {
    if (!parts_.ready()) return;
    // A second press during a spin finishes it.
    if (parts_.session.Spinning()) {
        FinishSpin();
        return;
    }
    Guarded([this] { parts_.session.Spin(); });
}

void TableInput::FinishSpin() {
    if (!parts_.session.Spinning()) return;
    // Hush brackets the remaining ticks. Guarded returns after an exception from the session, so
    // the second call is reached then as well; without it the sounds would stay hushed.
    parts_.sounds.Hush(true);
    Guarded([this] { parts_.session.FinishSpin(); });
    parts_.sounds.Hush(false);
}

void TableInput::Tick() {
    Guarded([this] { parts_.session.Tick(); });
}

void TableInput::ClearBets(int player) {
    if (Built()) Guarded([&] { parts_.session.ClearBets(player); });
}

void TableInput::Double(int player) {
    if (Built()) Guarded([&] { parts_.session.Double(player); });
}

void TableInput::Rebuy(int player) {
    if (parts_.ready()) Guarded([&] { parts_.session.Rebuy(player); });
}

void TableInput::Undo() {
    if (Built()) Guarded([this] { parts_.session.Undo(); });
}

void TableInput::Redo() {
    if (Built()) Guarded([this] { parts_.session.Redo(); });
}

void TableInput::Undo(int player) {
    if (Built()) Guarded([this, player] { parts_.session.Undo(player); });
}

void TableInput::Redo(int player) {
    if (Built()) Guarded([this, player] { parts_.session.Redo(player); });
}

void TableInput::NewGame() {
    // Checked before asking, so neither an unready table nor a running spin brings up the
    // question.
    if (!parts_.ready() || parts_.session.Spinning()) return;
    QMessageBox question(QMessageBox::Question, parts_.messages.Title(),
                         QCoreApplication::translate("tandora::MainWindow",
                                                     "Start a new game? Both balances go back to %1 and every chip "
                                                     "leaves the table. The names stay.")
                             .arg(NumberText(kStartBalance)),
                         QMessageBox::Yes | QMessageBox::No, &parts_.window);
    question.setTextFormat(Qt::PlainText);
    // Enter alone thus keeps the running game, and an answer other than Yes changes nothing.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    // A spin may not start while the box is open, but the box is modal only
    // to input; the session refuses a new game during a spin all the same.
    Guarded([this] { parts_.session.NewGame(); });
}

}  // namespace tandora
