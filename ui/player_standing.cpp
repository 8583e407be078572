/*
 * Works out from a player's money whether that player is playing, below zero or out of chips, and
 * changes the side panel only when the answer changes. Show drives the advice line, the exchange
 * of CLEAR BETS and REBUY, and the timer whose ticks call Pulse. ShowCaption joins the name and
 * the rebuy count in one label, and runs when the name box or the count changes. The widgets
 * passed in stay the caller's; the advice line and REBUY are made here as children of the panel.
 */
#include "ui/player_standing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/bet_layout.h"
#include "model/game_state.h"
#include "ui/look.h"

namespace tandora {

namespace {

const QColor kAdvice(0xFF, 0x6A, 0x5A);
// Face and text colours work in pairs, white on red here and near-black on gold for REBUY, so a
// change to one face needs a look at its text.
const QColor kPulseFace(0xC8, 0x28, 0x28);
const QColor kPulseText(0xFF, 0xFF, 0xFF);
const QColor kRebuyFace(0xE8, 0xC0, 0x50);
const QColor kRebuyText(0x20, 0x18, 0x08);
constexpr int kPulseMs = 450;

}  // namespace

// The clear button must be styled and placed before this, as its palette, font and geometry are
// copied. QRect's right() is the last pixel inside, hence the + 1: with right() at 79 and the
// caption at x 8, the caption becomes 72 wide.
PlayerStanding::PlayerStanding(int player, QLabel& caption, QLineEdit& name, QPushButton& clear, QWidget& panel)
    : QObject(&panel), player_(player), caption_(caption), name_(name), clear_(clear), restPalette_(clear.palette()) {
    // A typed name takes the caption's whole row, up to the panel's edge.
    caption_.resize(panel.contentsRect().right() + 1 - caption_.x(), caption_.height());
    advice_ = new QLabel(&panel);
    advice_->setObjectName(QStringLiteral("advice%1").arg(player));
    advice_->setGeometry(2, 207, 76, 20);
    advice_->setFont(ArialPixels(10, true));
    advice_->setAlignment(Qt::AlignCenter);
    QPalette advicePal = advice_->palette();
    advicePal.setColor(QPalette::WindowText, kAdvice);
    advice_->setPalette(advicePal);
    advice_->hide();

    rebuy_ = new QPushButton(QStringLiteral("REBUY %1").arg(kRebuyAmount), &panel);
    rebuy_->setObjectName(QStringLiteral("rebuy%1").arg(player));
    rebuy_->setGeometry(clear_.geometry());
    rebuy_->setFont(clear_.font());
    rebuy_->setFocusPolicy(Qt::NoFocus);
    rebuy_->setToolTip(QStringLiteral("Out of chips: take another %1 and play on (counted beside your name)")
                           .arg(kRebuyAmount));
    QPalette rebuyPal = rebuy_->palette();
    rebuyPal.setColor(QPalette::Button, kRebuyFace);
    rebuyPal.setColor(QPalette::ButtonText, kRebuyText);
    rebuy_->setPalette(rebuyPal);
    // Starts hidden because standing_ starts as Playing, and Show touches visibility only on a
    // change.
    rebuy_->hide();
    connect(rebuy_, &QPushButton::clicked, this, &PlayerStanding::RebuyClicked);

    pulse_.setInterval(kPulseMs);
    connect(&pulse_, &QTimer::timeout, this, &PlayerStanding::Pulse);
    connect(&name_, &QLineEdit::textChanged, this, &PlayerStanding::ShowCaption);
    // The signal above reports later edits only, so the name already in the box is shown by this
    // call.
    ShowCaption();
}

// The order of the tests matters: with no stake, a balance of -20 is Out, since there are no chips
// to take off. The same -20 with 100 on the table is BelowZero, and a balance of 0 with 100 on the
// table is Playing.
void PlayerStanding::Show(std::int32_t balance, std::int32_t totalStake, std::int32_t rebuys, bool busy) {
    const Standing standing = totalStake == 0 && balance < ChipValues[1] ? Standing::Out
                              : balance < 0                            ? Standing::BelowZero
                                                                       : Standing::Playing;
    // Set on every call, because a spin can start or end without changing the standing.
    rebuy_->setEnabled(!busy);
    if (rebuys != rebuys_) {
        rebuys_ = rebuys;
        ShowCaption();
    }
    // Past this point the standing is new, so a pulse already running is not restarted by repeated
    // calls.
    if (standing == standing_) return;
    standing_ = standing;

    advice_->setText(standing == Standing::Out         ? QStringLiteral("OUT OF CHIPS")
                     : standing == Standing::BelowZero ? QStringLiteral("TAKE CHIPS OFF")
                                                       : QString());
    advice_->setVisible(standing != Standing::Playing);
    clear_.setVisible(standing != Standing::Out);
    rebuy_->setVisible(standing == Standing::Out);
    if (standing == Standing::BelowZero) {
        pulse_.start();
    } else {
        pulse_.stop();
        // Flips lit_ back to false and repaints, so the button is not left red once the timer has
        // stopped.
        if (lit_) Pulse();
    }
}

void PlayerStanding::ShowCaption() {
    const QString name = name_.text().isEmpty() ? QStringLiteral("Player %1").arg(player_) : name_.text();
    // The rebuys come after the name, which gives way to them when long.
    const QString count = rebuys_ > 0 ? QStringLiteral(" \u00D7%1").arg(rebuys_) : QString();
    const QFontMetrics metrics(caption_.font());
    // The count is measured first and the name gets the rest: in a caption 72 wide, a count of 18
    // leaves 54 for the name. The name alone is elided, so a long one never pushes the count out.
    const int room = caption_.width() - metrics.horizontalAdvance(count);
    caption_.setText(metrics.elidedText(name, Qt::ElideRight, room) + count);
    QString tip = name;
    if (rebuys_ > 0) tip += QStringLiteral(" (rebought %1 %2)").arg(rebuys_).arg(rebuys_ == 1 ? "time" : "times");
    caption_.setToolTip(tip);
}

void PlayerStanding::Pulse() {
    // Between the button's own colours and a warning red.
    lit_ = !lit_;
    // A fresh copy of the resting colours; when lit_ is false it goes to the button unchanged,
    // which ends the red phase.
    QPalette pal = restPalette_;
    if (lit_) {
        pal.setColor(QPalette::Button, kPulseFace);
        pal.setColor(QPalette::ButtonText, kPulseText);
    }
    clear_.setPalette(pal);
}

}  // namespace tandora
