// Every input of the table turned into the session's commands: the pointer
// over the table view, both keyboard cursors, the buttons and the keys. Each
// handler sends its command and nothing more: what follows on screen, in the
// speech and in the save comes from the session's listeners.
#pragma once

#include <Qt>

#include <functional>
#include <optional>

#include "model/table_session.h"

class QWidget;

namespace tandora {

struct CursorKey;
class LandingPreview;
class MessageRoute;
class SoundSwitch;
class TableScreen;
class TableView;

class TableInput {
public:
    struct Parts {
        TableSession& session;
        TableView& view;
        TableScreen& screen;
        LandingPreview& preview;
        SoundSwitch& sounds;
        MessageRoute& messages;
        // The parent of the NEW GAME question.
        QWidget& window;
        // Chips and spins are taken: the set-up has not run yet or has built the
        // table; a table whose pictures failed takes neither.
        std::function<bool()> ready;
    };
    explicit TableInput(Parts parts) : parts_(std::move(parts)) {}

    // A move or release over the table at (x, y) in picture pixels.
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y, std::optional<int> layer);
    void PointerLeft();
    // A key of a player's keyboard cursor: moves it, chooses its chip, or puts
    // its chip down or takes one off as a click on the spot does.
    void CursorKeyPressed(const CursorKey& key);
    // PLAY: starts a spin, or finishes the one that runs.
    void Play();
    // The running spin's remaining ticks at once, silent, in one batch.
    void FinishSpin();
    // A tick of the spin timer.
    void Tick();
    void ClearBets(int player);
    // DOUBLE, from the player's button or key.
    void Double(int player);
    void Rebuy(int player);
    // The latest chip change of either player (Ctrl+Z, the table's UNDO and REDO).
    void Undo();
    void Redo();
    // The player's own (the player's UNDO and REDO and undo and redo keys).
    void Undo(int player);
    void Redo(int player);
    // Asks, then starts over with the names kept.
    void NewGame();

private:
    bool Built() const;
    void Guarded(const std::function<void()>& handler);

    Parts parts_;
};

}  // namespace tandora
