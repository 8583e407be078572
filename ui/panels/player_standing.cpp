/*
 * Turns a player's balance, stake and rebuys into one of three standings and makes the side panel
 * match. Show works out the standing and, when it has changed, sets the advice line, swaps CLEAR
 * BETS with REBUY and starts or stops the timer that drives Pulse. ShowCaption has its own
 * triggers: an edit of the name box, a new rebuy count or a change of language. The caption, name
 * box and clear button are borrowed from the caller by reference.
 */
#include "ui/panels/player_standing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/bet_layout.h"
#include "model/game_state.h"
#include "ui/look/language.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"

namespace tandora {

namespace {

// Room for "x99" at the end of the name box.
constexpr int kCountWidth = 20;
// Time between two flips of the colours, so a full cycle of red and rest takes 900 ms.
constexpr int kPulseMs = 450;

}  // namespace

// The clear button needs its final colours, font and place before this runs: restPalette_ is a
// copy taken here, and REBUY takes over the font and geometry further down.
PlayerStanding::PlayerStanding(int player, QLabel& caption, QLineEdit& name, QPushButton& clear, QWidget& panel)
    : QObject(&panel), player_(player), caption_(caption), name_(name), clear_(clear), restPalette_(clear.palette()) {
    // A typed name takes the caption's whole row, up to the panel's edge.
    caption_.resize(panel.contentsRect().right() + 1 - caption_.x(), caption_.height());
    // The rebuys, at the right end of the name box, clear of the typing.
    count_ = new QLabel(&name_);
    count_->setObjectName(QLatin1String(names::Player(player).rebuyCount));
    // In a name box 72 wide the count starts at 72 - 20 - 2 = 50 and ends two pixels short of the
    // right edge.
    count_->setGeometry(name_.width() - kCountWidth - 2, 0, kCountWidth, name_.height());
    count_->setFont(ArialPixels(10, true));
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A click on the count goes through to the name box beneath it.
    count_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette countPal = count_->palette();
    countPal.setColor(QPalette::WindowText, palette::kPlayerCaption);
    count_->setPalette(countPal);
    count_->hide();

    advice_ = new QLabel(&panel);
    advice_->setObjectName(QLatin1String(names::Player(player).advice));
    advice_->setGeometry(2, 207, 76, 20);
    advice_->setFont(ArialPixels(11, true));
    advice_->setAlignment(Qt::AlignCenter);
    QPalette advicePal = advice_->palette();
    advicePal.setColor(QPalette::WindowText, palette::kAdvice);
    advice_->setPalette(advicePal);
    advice_->hide();

    rebuy_ = new QPushButton(&panel);
    rebuy_->setObjectName(QLatin1String(names::Player(player).rebuyButton));
    rebuy_->setGeometry(clear_.geometry());
    rebuy_->setFont(clear_.font());
    rebuy_->setFocusPolicy(Qt::NoFocus);
    QPalette rebuyPal = rebuy_->palette();
    rebuyPal.setColor(QPalette::Button, palette::kRebuyFace);
    rebuyPal.setColor(QPalette::ButtonText, palette::kRebuyText);
    rebuy_->setPalette(rebuyPal);
    // Hidden like the advice line, to agree with the initial Playing: Show returns early while the
    // standing stays the same and would not hide them.
    rebuy_->hide();
    connect(rebuy_, &QPushButton::clicked, this, &PlayerStanding::RebuyClicked);

    pulse_.setInterval(kPulseMs);
    connect(&pulse_, &QTimer::timeout, this, &PlayerStanding::Pulse);
    connect(&name_, &QLineEdit::textChanged, this, &PlayerStanding::ShowCaption);
    // Also shows the name already in the box, which was set before textChanged was connected.
    ShowTexts();
}

void PlayerStanding::ShowTexts() {
    rebuy_->setText(tr("REBUY %1").arg(NumberText(kRebuyAmount)));
    rebuy_->setToolTip(
        tr("Out of chips: take another %1 and play on (counted beside your name)").arg(NumberText(kRebuyAmount)));
    ShowAdvice();
    ShowCaption();
}

// Reads the stored standing_, so Show must assign it before calling here. A change of language can
// then renew the words without any new figures.
void PlayerStanding::ShowAdvice() {
    advice_->setText(standing_ == Standing::Out         ? tr("Out of chips")
                     : standing_ == Standing::BelowZero ? tr("Take chips off")
                                                        : QString());
}

// Out is tested first, so a negative balance with nothing on the table is Out, not BelowZero. With
// a balance of -50, a stake of 200 gives BelowZero and a stake of 0 gives Out; a balance of 0 with
// 200 staked is still Playing.
void PlayerStanding::Show(Money balance, Money totalStake, Money rebuys, bool busy) {
    const Standing standing = totalStake == 0 && balance < ChipValues[1] ? Standing::Out
                              : balance < 0                            ? Standing::BelowZero
                                                                       : Standing::Playing;
    // This and the rebuy count come before the early return, since both can change while the
    // standing does not.
    rebuy_->setEnabled(!busy);
    if (rebuys != rebuys_) {
        rebuys_ = rebuys;
        ShowCaption();
        // With less room beside the count, the name shows from its start.
        if (!name_.hasFocus()) name_.setCursorPosition(0);
    }
    // Without this return, each call below zero would start the timer afresh, and frequent calls
    // could hold back the next flip.
    if (standing == standing_) return;
    standing_ = standing;

    ShowAdvice();
    advice_->setVisible(standing != Standing::Playing);
    clear_.setVisible(standing != Standing::Out);
    rebuy_->setVisible(standing == Standing::Out);
    if (standing == Standing::BelowZero) {
        pulse_.start();
    } else {
        pulse_.stop();
        // The timer may stop while the button is red; one more flip brings back the resting
        // colours.
        if (lit_) Pulse();
    }
}

void PlayerStanding::ShowCaption() {
    const QString name = name_.text().isEmpty() ? tr("Player %1").arg(player_) : name_.text();
    caption_.setText(QFontMetrics(caption_.font()).elidedText(name, Qt::ElideRight, caption_.width()));
    QString tip = name;
    if (rebuys_ > 0) tip += (rebuys_ == 1 ? tr(" (rebought %1 time)") : tr(" (rebought %1 times)")).arg(NumberText(rebuys_));
    caption_.setToolTip(tip);
    count_->setText(QStringLiteral("\u00D7%1").arg(rebuys_));
    count_->setToolTip(tip);
    count_->setVisible(rebuys_ > 0);
    // Keeps typed text out from under the count, and gives the room back when the rebuys return to
    // 0.
    name_.setTextMargins(0, 0, rebuys_ > 0 ? kCountWidth : 0, 0);
}

void PlayerStanding::Pulse() {
    // Between the button's own colours and a warning red.
    lit_ = !lit_;
    // Starting from the resting copy each time means the unlit phase has nothing to undo.
    QPalette pal = restPalette_;
    if (lit_) {
        pal.setColor(QPalette::Button, palette::kPulseFace);
        pal.setColor(QPalette::ButtonText, palette::kPulseText);
    }
    clear_.setPalette(pal);
}

}  // namespace tandora
