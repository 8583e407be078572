// What the window shows of the session beyond the read-outs the rules set
// themselves: each player's standing and CLEAR BETS, UNDO and REDO, who
// leads, the landing preview and the keyboard cursors' marks, the chip in
// hand, what a screen reader is told, the spin's moment on the table and the
// session page. It only listens: every change reaches it from the session.
#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <string>

#include "model/keyboard_cursor.h"
#include "model/table_session.h"

class QAction;

namespace tandora {

class ChipInHand;
class ControlPanel;
class CursorMark;
class LandingPreview;
class PlayerPanel;
class SessionPage;
class SpinMoment;
class TableControls;
class TableSpeech;

class TableScreen : public SessionListener {
public:
    struct Parts {
        const TableSession& session;
        std::array<PlayerPanel*, 2> panels;
        ControlPanel& controls;
        TableControls& tableControls;
        // UNDO and REDO, enabled as the history stands.
        QAction& undo;
        QAction& redo;
        LandingPreview& preview;
        ChipInHand& chipInHand;
        std::array<CursorMark*, 2> marks;
        TableSpeech& speech;
        SpinMoment& moment;
        SessionPage& sessionPage;
        // Chips and spins are taken: the table is built, or not set up yet.
        std::function<bool()> ready;
    };
    explicit TableScreen(Parts parts);

    // A player's keyboard cursor; its mark shows from the player's first key on.
    KeyboardCursor& Cursor(int player) { return cursors_[Index(player)]; }
    const KeyboardCursor& Cursor(int player) const { return cursors_[Index(player)]; }
    void CursorUsed(int player);
    const CursorMark& Mark(int player) const { return *parts_.marks[Index(player)]; }
    const LandingPreview& Preview() const { return parts_.preview; }
    const ChipInHand& HeldChip() const { return parts_.chipInHand; }
    // What the table tells a screen reader.
    const TableSpeech& Speech() const { return parts_.speech; }

    // Everything this shows, as the session stands now (after the set-up).
    void ShowAll();
    void ShowCursorMarks();
    void ShowLeader();
    // The words shown from the game, again in the language now chosen.
    void ShowTexts();
    void ShowSessionPage();

    void ChipsChanged(int player) override;
    void MoneyChanged(int player) override;
    void ChipChosen(int chip) override;
    void ChipRefused(int player) override;
    void StakesDoubled(int player) override;
    void HistoryChanged() override;
    void SpinStarted(const GameState& state) override;
    void SpinTicked(const GameState& state, std::uint32_t intervalMs) override;
    void SpinStopped(const GameState& state) override;
    void GameReplaced(bool resumed) override;

private:
    static std::size_t Index(int player) { return player == 2 ? 1 : 0; }
    PlayerPanel& Panel(int player) const { return *parts_.panels[Index(player)]; }
    std::string Name(int player) const;
    void ShowStanding(int player);
    // What shows that a spin runs or not: the preview, the clear buttons, the marks.
    void ShowSpinning();
    void ShowChipInHand();
    // The spots under the cursors and the chip in hand, for a screen reader.
    void SpeakTable();

    Parts parts_;
    std::array<KeyboardCursor, 2> cursors_;
    std::array<bool, 2> cursorUsed_{};
};

}  // namespace tandora
