// The object names of the window's widgets, one home for the window that sets
// them and the tests that look the widgets up by them.
#pragma once

namespace tandora::names {

inline constexpr char kMainWindow[] = "mainWindow";
inline constexpr char kLeftPanel[] = "leftPanel";
inline constexpr char kTablePanel[] = "tablePanel";
inline constexpr char kRightPanel[] = "rightPanel";
inline constexpr char kTableView[] = "tableView";
inline constexpr char kResultNumber[] = "resultNumber";
inline constexpr char kResultColour[] = "resultColour";
inline constexpr char kPlayButton[] = "playButton";
inline constexpr char kNewGameButton[] = "newGameButton";
inline constexpr char kSpeakerButton[] = "speakerButton";
inline constexpr char kNumberStrip[] = "numberStrip";
inline constexpr char kCreditLine[] = "creditLine";
inline constexpr char kLanguageSwitch[] = "languageSwitch";

// The controls of one player's panel.
struct PlayerNames {
    const char* caption;
    const char* nameEdit;
    const char* stakeCaption;
    const char* stakeReadout;
    const char* winCaption;
    const char* winReadout;
    const char* balanceCaption;
    const char* balanceReadout;
    const char* clearButton;
    // The rebuys beside the name, the line saying what to do, REBUY.
    const char* rebuyCount;
    const char* advice;
    const char* rebuyButton;
    const char* doubleButton;
};

inline constexpr PlayerNames kPlayer1{"playerCaption1", "nameEdit1",      "stakeCaption1",   "stakeReadout1",
                                      "winCaption1",    "winReadout1",    "balanceCaption1", "balanceReadout1",
                                      "clearBetsButton1", "rebuys1",        "advice1",         "rebuyButton1",
                                      "doubleButton1"};
inline constexpr PlayerNames kPlayer2{"playerCaption2", "nameEdit2",      "stakeCaption2",   "stakeReadout2",
                                      "winCaption2",    "winReadout2",    "balanceCaption2", "balanceReadout2",
                                      "clearBetsButton2", "rebuys2",        "advice2",         "rebuyButton2",
                                      "doubleButton2"};

// Player 2's names for player 2, player 1's for any other number.
constexpr const PlayerNames& Player(int player) { return player == 2 ? kPlayer2 : kPlayer1; }

}  // namespace tandora::names

// The right panel's table controls over player 2's: who leads, undo and redo,
// the spin speed, the session page and the help page.
namespace tandora::names {
inline constexpr char kLeaderMark[] = "leaderMark";
inline constexpr char kUndoButton[] = "undoButton";
inline constexpr char kRedoButton[] = "redoButton";
inline constexpr char kSpeedButton[] = "speedButton";
inline constexpr char kSessionButton[] = "sessionButton";
inline constexpr char kHelpButton[] = "helpButton";
inline constexpr char kHelpPage[] = "helpPage";
inline constexpr char kSessionPage[] = "sessionPage";
}  // namespace tandora::names

// Each player's own UNDO and REDO, in the player's panel.
namespace tandora::names {
inline constexpr char kPlayerUndo1[] = "playerUndoButton1";
inline constexpr char kPlayerRedo1[] = "playerRedoButton1";
inline constexpr char kPlayerUndo2[] = "playerUndoButton2";
inline constexpr char kPlayerRedo2[] = "playerRedoButton2";
constexpr const char* PlayerUndo(int player) { return player == 2 ? kPlayerUndo2 : kPlayerUndo1; }
constexpr const char* PlayerRedo(int player) { return player == 2 ? kPlayerRedo2 : kPlayerRedo1; }
}  // namespace tandora::names
