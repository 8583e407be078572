// The keys of the two keyboard cursors, so that both players can bet at the
// same time: player 1 on the left-hand letters, player 2 on the arrows, the
// keys above them and the keypad, and on the right-hand letters for a
// keyboard with no keypad, Insert or Delete (a laptop's). Each player also
// has a key of their own to undo and redo their own chip changes.
// kCursorKeys is the one list of them; the
// window takes them whatever has the focus, except while a name box is being
// edited, and never with Ctrl, Alt or Meta held (those are the window's).
#pragma once

#include <QObject>
#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tandora {

enum class CursorAction {
    Up,
    Down,
    Left,
    Right,
    Place,    // puts the cursor's chip down on its spot
    TakeOff,  // takes the chip on its spot off
    Chip,     // takes the chip of the key's `chip` in hand
    NextChip,
    PreviousChip,
    Undo,  // takes back the player's own last chip change
    Redo,  // makes the player's own undone chip change again
    Double,   // DOUBLE: every stake of the player doubled
};

struct CursorKey {
    int player;
    Qt::Key key;
    CursorAction action;
    int chip = 0;         // for CursorAction::Chip: 1..9
    bool keypad = false;  // the key of the numeric keypad
};

// clang-format off
inline constexpr std::array kCursorKeys{
    CursorKey{1, Qt::Key_W, CursorAction::Up},
    CursorKey{1, Qt::Key_S, CursorAction::Down},
    CursorKey{1, Qt::Key_A, CursorAction::Left},
    CursorKey{1, Qt::Key_D, CursorAction::Right},
    CursorKey{1, Qt::Key_E, CursorAction::Place},
    CursorKey{1, Qt::Key_R, CursorAction::TakeOff},
    CursorKey{1, Qt::Key_F, CursorAction::Double},
    CursorKey{1, Qt::Key_1, CursorAction::Chip, 1}, CursorKey{1, Qt::Key_2, CursorAction::Chip, 2},
    CursorKey{1, Qt::Key_3, CursorAction::Chip, 3}, CursorKey{1, Qt::Key_4, CursorAction::Chip, 4},
    CursorKey{1, Qt::Key_5, CursorAction::Chip, 5}, CursorKey{1, Qt::Key_6, CursorAction::Chip, 6},
    CursorKey{1, Qt::Key_7, CursorAction::Chip, 7}, CursorKey{1, Qt::Key_8, CursorAction::Chip, 8},
    CursorKey{1, Qt::Key_9, CursorAction::Chip, 9},
    CursorKey{1, Qt::Key_Z, CursorAction::Undo},
    CursorKey{1, Qt::Key_X, CursorAction::Redo},
    CursorKey{2, Qt::Key_Up, CursorAction::Up},
    CursorKey{2, Qt::Key_Down, CursorAction::Down},
    CursorKey{2, Qt::Key_Left, CursorAction::Left},
    CursorKey{2, Qt::Key_Right, CursorAction::Right},
    CursorKey{2, Qt::Key_Insert, CursorAction::Place},
    CursorKey{2, Qt::Key_Delete, CursorAction::TakeOff},
    CursorKey{2, Qt::Key_PageUp, CursorAction::NextChip},
    CursorKey{2, Qt::Key_PageDown, CursorAction::PreviousChip},
    CursorKey{2, Qt::Key_H, CursorAction::Double},
    CursorKey{2, Qt::Key_1, CursorAction::Chip, 1, true}, CursorKey{2, Qt::Key_2, CursorAction::Chip, 2, true},
    CursorKey{2, Qt::Key_3, CursorAction::Chip, 3, true}, CursorKey{2, Qt::Key_4, CursorAction::Chip, 4, true},
    CursorKey{2, Qt::Key_5, CursorAction::Chip, 5, true}, CursorKey{2, Qt::Key_6, CursorAction::Chip, 6, true},
    CursorKey{2, Qt::Key_7, CursorAction::Chip, 7, true}, CursorKey{2, Qt::Key_8, CursorAction::Chip, 8, true},
    CursorKey{2, Qt::Key_9, CursorAction::Chip, 9, true},
    CursorKey{2, Qt::Key_0, CursorAction::Place, 0, true},
    CursorKey{2, Qt::Key_Period, CursorAction::TakeOff, 0, true},
    // The same on the main block's right-hand letters, beside the arrows.
    CursorKey{2, Qt::Key_K, CursorAction::Place},
    CursorKey{2, Qt::Key_L, CursorAction::TakeOff},
    CursorKey{2, Qt::Key_O, CursorAction::NextChip},
    CursorKey{2, Qt::Key_I, CursorAction::PreviousChip},
    CursorKey{2, Qt::Key_U, CursorAction::Undo},
    CursorKey{2, Qt::Key_J, CursorAction::Redo},
};
// clang-format on

// The player's DOUBLE key, as kCursorKeys has it.
constexpr Qt::Key DoubleKey(int player) {
    for (const CursorKey& row : kCursorKeys)
        if (row.player == player && row.action == CursorAction::Double) return row.key;
    return Qt::Key_unknown;
}

// The row of kCursorKeys a key press is; null for none. The keypad's digits
// are player 2's, the row's digits player 1's; the keypad's arrows (Num Lock
// off) are the arrows.
const CursorKey* FindCursorKey(int key, Qt::KeyboardModifiers modifiers);

// What each player's cursor keys do, a line a player and job (move, put down,
// take off, choose the chip, undo, redo), for the help page: the keys and their use, both
// read from kCursorKeys.
std::vector<std::pair<QString, QString>> CursorKeyUses();

class CursorKeys : public QObject {
public:
    using Handler = std::function<void(const CursorKey& key)>;

    // Looks at every key of the window before any of its widgets sees it.
    CursorKeys(QWidget& window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handler handler_;
};

}  // namespace tandora
