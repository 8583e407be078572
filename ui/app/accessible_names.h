// The window's controls as a screen reader names them, in one place: PLAY,
// NEW GAME, the sound switch with its state, the result, the table, and for
// each player the name box, BET, WIN, BALANCE, CLEAR BETS and REBUY with the
// player's name in them (they follow the name box as it is typed). The
// read-outs and the table get interfaces of their own (values, the table's
// spoken parts) from the factories installed here.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tandora {

class AccessibleNames : public QObject {
    Q_OBJECT
public:
    // Names the window's controls now and keeps the players' ones up to date.
    explicit AccessibleNames(QWidget& window);

    // How a player is called: the name typed, or "Player 1" / "Player 2".
    QString PlayerCalled(int player) const;

private:
    void NamePlayer(int player);
    void NameSoundSwitch(bool muted);

    QWidget& window_;
};

}  // namespace tandora
