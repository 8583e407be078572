/*
 * Turns each session event into calls on the panels, overlays and speech that show it. No game
 * state is copied here: the Show helpers read the session afresh, so it must have made its change
 * before it tells the screen. The helpers chain, as ShowSpinning ends in ShowCursorMarks and that
 * in SpeakTable, so one handler can bring several displays up to date. Besides its parts, the
 * screen holds only the two keyboard cursors and whether each has been used.
 */
#include "ui/app/table_screen.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include <cstdint>
#include <optional>
#include <utility>

#include "model/bet_layout.h"
#include "model/table_description.h"
#include "model/who_leads.h"
#include "ui/look/game_words.h"
#include "ui/look/language.h"
#include "ui/overlays/chip_in_hand.h"
#include "ui/overlays/cursor_mark.h"
#include "ui/overlays/landing_preview.h"
#include "ui/overlays/session_page.h"
#include "ui/panels/control_panel.h"
#include "ui/panels/player_panel.h"
#include "ui/panels/table_controls.h"
#include "ui/spin/spin_moment.h"
#include "ui/table/table_speech.h"

namespace tandora {

// Sets the UNDO and REDO states at once, since no event has come yet; the other displays wait for
// ShowAll. The name connections have tableControls as their context and end with it.
TableScreen::TableScreen(Parts parts) : parts_(std::move(parts)) {
    HistoryChanged();
    // The leader is named, and so is each player on the session page.
    for (PlayerPanel* panel : parts_.panels)
        QObject::connect(panel->NameBox(), &QLineEdit::textChanged, &parts_.tableControls, [this] {
            ShowLeader();
            if (parts_.sessionPage.isVisible()) ShowSessionPage();
        });
}

std::string TableScreen::Name(int player) const { return Panel(player).Name(); }

// Only sets the flag; the mark appears at the next ShowCursorMarks. Nothing clears the flag again,
// so a new game keeps showing the marks of cursors already used.
void TableScreen::CursorUsed(int player) { cursorUsed_[Index(player)] = true; }

void TableScreen::ShowAll() {
    ShowSpinning();
    ShowChipInHand();
    ShowLeader();
    HistoryChanged();
}

void TableScreen::ChipsChanged(int player) {
    ShowStanding(player);
    ShowLeader();
    // The result's marks go at the first chip change after it.
    parts_.moment.ChipsChanged();
    parts_.preview.Refresh(false);
    SpeakTable();
}

// Leaves out the preview, the marks and the speech that ChipsChanged brings up to date.
void TableScreen::MoneyChanged(int player) {
    ShowStanding(player);
    ShowLeader();
}

void TableScreen::ChipChosen(int) { ShowChipInHand(); }

void TableScreen::ChipRefused(int player) { Panel(player).BlinkBalance(); }

void TableScreen::StakesDoubled(int player) {
    const ConstPlayerAccount account = parts_.session.State().Account(player);
    parts_.speech.Say(TableSpeech::Doubled,
                      QCoreApplication::translate("tandora::MainWindow", "%1 doubles every stake: bet %2, balance %3")
                          .arg(QString::fromStdString(Name(player)), NumberText(account.TotalStake),
                               NumberText(account.Balance)));
}

void TableScreen::HistoryChanged() {
    parts_.undo.setEnabled(parts_.session.CanUndo());
    parts_.redo.setEnabled(parts_.session.CanRedo());
    // The window's actions follow the whole history, while each panel follows its own player's
    // part of it.
    for (int player : {1, 2}) Panel(player).ShowHistory(parts_.session.CanUndo(player), parts_.session.CanRedo(player));
}

void TableScreen::SpinStarted(const GameState& state) {
    // The pockets the ball passes are no results: a screen reader hears the
    // read-out once, where the ball stops.
    parts_.controls.HoldResultSpeech(true);
    parts_.moment.SpinStarted(state);
    // Asks the session, not the event, whether a spin runs, so Spinning() must already be true
    // here, and false again by SpinStopped.
    ShowSpinning();
}

void TableScreen::SpinTicked(const GameState& state, std::uint32_t intervalMs) {
    parts_.moment.AfterTick(state, intervalMs);
}

void TableScreen::SpinStopped(const GameState& state) {
    parts_.controls.HoldResultSpeech(false);
    ShowSpinning();
    ShowLeader();
    if (parts_.sessionPage.isVisible()) ShowSessionPage();
    parts_.speech.Say(TableSpeech::Result, ResultWords(DescribeResult(state, Name(1), Name(2))));
}

// A resumed game skips the clearing and keeps the read-out and number history as they stand.
void TableScreen::GameReplaced(bool resumed) {
    // A new game starts with the result read-out and its colour as the window starts.
    if (!resumed) {
        parts_.moment.TakeHistory(NumberHistory());
        parts_.controls.ClearResult();
    }
    ShowSpinning();
    ShowChipInHand();
    ShowLeader();
}

void TableScreen::ShowStanding(int player) {
    const ConstPlayerAccount account = parts_.session.State().Account(player);
    Panel(player).ShowStanding(account.Balance, account.TotalStake, account.Rebuys,
                               parts_.session.Spinning() || !parts_.ready());
}

void TableScreen::ShowSpinning() {
    const bool spinning = parts_.session.Spinning();
    for (int player : {1, 2}) {
        Panel(player).SetClearEnabled(!spinning);
        ShowStanding(player);
    }
    if (spinning)
        parts_.preview.Hide();
    else
        parts_.preview.Refresh(false);
    ShowCursorMarks();
}

// A mark needs a ready table, no running spin and a cursor its player has used. Hiding it leaves
// the cursor's spot and chip alone, so after the spin it returns where it was.
void TableScreen::ShowCursorMarks() {
    const bool shown = parts_.ready() && !parts_.session.Spinning();
    for (int player : {1, 2}) {
        CursorMark& mark = *parts_.marks[Index(player)];
        if (shown && cursorUsed_[Index(player)])
            mark.Show(Cursor(player).Spot(), Cursor(player).Chip());
        else
            mark.Hide();
    }
    SpeakTable();
}

void TableScreen::ShowChipInHand() {
    parts_.chipInHand.Show(parts_.session.State().SelectedChip);
    SpeakTable();
}

// One event may come here twice, as GameReplaced does through ShowSpinning and then
// ShowChipInHand.
void TableScreen::SpeakTable() {
    const GameState& state = parts_.session.State();
    for (int player : {1, 2}) {
        const KeyboardCursor& cursor = Cursor(player);
        parts_.speech.Say(player == 1 ? TableSpeech::Cursor1 : TableSpeech::Cursor2,
                          SpotWords(DescribeSpot(state, player, cursor.Spot())),
                          ChipValues[std::size_t(cursor.Chip())]);
    }
    const int chip = state.SelectedChip;
    // ChipValues is indexed by chip number, counted from 1. With SelectedChip 1 the worth is
    // ChipValues[1]; with 0, or a number above kChipCount, the words are said without a worth.
    const std::optional<int> worth =
        chip >= 1 && chip <= kChipCount ? std::optional<int>(ChipValues[std::size_t(chip)]) : std::nullopt;
    parts_.speech.Say(TableSpeech::ChipInHand, QCoreApplication::translate("tandora::MainWindow", "Chip in hand"),
                      worth);
}

void TableScreen::ShowTexts() {
    ShowLeader();
    parts_.moment.ShowTexts(parts_.session.State());
}

void TableScreen::ShowLeader() {
    const Lead lead = WhoLeads(parts_.session.State());
    if (lead.player == 0)
        parts_.tableControls.ShowLevel();
    else
        parts_.tableControls.ShowLead(QString::fromStdString(Name(lead.player)), lead.gap);
}

// Does not ask whether the page is open; the name and spin-end handlers check that first, so they
// leave a closed page alone. Player 1 goes to place 0, player 2 to place 1.
void TableScreen::ShowSessionPage() {
    const GameState& state = parts_.session.State();
    std::array<SessionPage::Player, 2> players;
    for (int player : {1, 2})
        players[Index(player)] = {QString::fromStdString(Name(player)), Net(state, player), state.Account(player).Rebuys};
    parts_.sessionPage.ShowSession(parts_.session.Tallies(), players);
}

}  // namespace tandora
