// How a player stands, at that player's side panel: the caption with the
// name the player typed (elided when long, whole in its tooltip) and the
// rebuys taken beside the name, at the end of its box; below zero, a line saying what to do while CLEAR
// BETS pulses; out of chips (nothing to bet with and nothing on the table),
// a line saying so and a one-click REBUY in the place of CLEAR BETS.
#pragma once

#include <QObject>
#include <QPalette>
#include <QTimer>

#include <cstdint>

#include "model/money.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tandora {

class PlayerStanding : public QObject {
    Q_OBJECT
public:
    enum class Standing { Playing, BelowZero, Out };

    // Works on the panel's caption, name box and CLEAR BETS button, and adds
    // its own line and REBUY button to the panel; call before the board
    // records its design.
    PlayerStanding(int player, QLabel& caption, QLineEdit& name, QPushButton& clear, QWidget& panel);

    // What the player's money says now; busy while a spin runs (no rebuy then).
    void Show(Money balance, Money totalStake, Money rebuys, bool busy);

    Standing Shown() const { return standing_; }
    bool Pulsing() const { return pulse_.isActive(); }
    const QLabel& AdviceLine() const { return *advice_; }
    QPushButton& RebuyButton() { return *rebuy_; }

    // Every word it shows again, in the language now installed.
    void ShowTexts();

signals:
    void RebuyClicked();

private:
    void ShowCaption();
    void ShowAdvice();
    void Pulse();

    int player_;
    QLabel& caption_;
    QLineEdit& name_;
    QPushButton& clear_;
    QPalette restPalette_;  // CLEAR BETS at rest
    QLabel* count_ = nullptr;
    QLabel* advice_ = nullptr;
    QPushButton* rebuy_ = nullptr;
    QTimer pulse_;
    bool lit_ = false;
    Standing standing_ = Standing::Playing;
    Money rebuys_ = 0;
};

}  // namespace tandora
