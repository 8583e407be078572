// One player's controls in a side panel, made once for each player: the
// player's own UNDO and REDO, the caption, the name box, BET, WIN and BALANCE
// with their read-outs, the CLEAR BETS button, DOUBLE, and how the player stands
// (PlayerStanding).
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

#include "model/money.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tandora {

class PlayerStanding;
class SevenSegment;

class PlayerPanel : public QObject {
    Q_OBJECT
public:
    // Built into the side panel; the clear and double keys are named on the buttons' tips.
    PlayerPanel(QFrame& panel, int player, Qt::Key clearKey, Qt::Key doubleKey);

    int Player() const { return player_; }

    void ShowStake(Money value);
    void ShowWin(Money value);
    // Red below zero.
    void ShowBalance(Money value);
    // The BALANCE blinks: a chip was refused for it.
    void BlinkBalance();

    std::string Name() const;
    void SetName(const QString& name);
    const QLineEdit* NameBox() const { return nameBox_; }

    // CLEAR BETS and DOUBLE are taken only while no spin runs.
    void SetClearEnabled(bool enabled);
    // The player's UNDO and REDO, enabled as the player's own history stands.
    void ShowHistory(bool canUndo, bool canRedo);
    // The keys of the player's undo and redo, named on the buttons' tips.
    void SetHistoryKeys(Qt::Key undo, Qt::Key redo);
    // The caption, advice line, CLEAR BETS pulse and REBUY as the money
    // stands; busy while a spin runs (no rebuy then).
    void ShowStanding(Money balance, Money totalStake, Money rebuys, bool busy);

    // Every word of the panel again, in the language now installed.
    void ShowTexts();
    // "Player 1" or "Player 2" in the language now installed.
    QString DefaultName() const;

signals:
    void ClearBetsClicked(int player);
    void DoubleClicked(int player);
    void RebuyClicked(int player);
    void UndoClicked(int player);
    void RedoClicked(int player);
    // The player typed in the name box.
    void NameEdited();

private:
    int player_;
    Qt::Key clearKey_;
    Qt::Key doubleKey_;
    QString shownDefault_;
    QLabel* stakeCaption_ = nullptr;
    QLabel* winCaption_ = nullptr;
    QLabel* balanceCaption_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    SevenSegment* stake_ = nullptr;
    SevenSegment* win_ = nullptr;
    SevenSegment* balance_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    Qt::Key undoKey_ = Qt::Key_unknown;
    Qt::Key redoKey_ = Qt::Key_unknown;
    QPushButton* doubleButton_ = nullptr;
    PlayerStanding* standing_ = nullptr;
};

}  // namespace tandora
