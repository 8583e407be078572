#include "ui/panels/player_panel.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/game_state.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/panels/panel_parts.h"
#include "ui/panels/player_standing.h"
#include "ui/widgets/seven_segment.h"

namespace tandora {

namespace {

SevenSegment::Config BetConfig() {
    return {5, SevenSegment::Cell7x13, 0, 99999, palette::kSegmentUnlit, palette::kSegmentLit, 0};
}

SevenSegment::Config BalanceConfig() {
    return {6, SevenSegment::Cell7x13, -999999, 999999, palette::kSegmentUnlit, palette::kSegmentLit,
            kStartBalance};
}

}  // namespace

PlayerPanel::PlayerPanel(QFrame& panel, int player, Qt::Key clearKey, Qt::Key doubleKey)
    : QObject(&panel), player_(player), clearKey_(clearKey), doubleKey_(doubleKey) {
    const names::PlayerNames& named = names::Player(player);
    const QString playerText = DefaultName();
    const QFont captionFont = ArialPixels(15, true);

    // The player's own UNDO and REDO, drawn as the table's pair is, in the
    // room between the controls above (PLAY, or the table's) and the caption.
    undo_ = MakeSmallButton(&panel, names::PlayerUndo(player), QString(), {4, 132, 35, 22}, QString());
    redo_ = MakeSmallButton(&panel, names::PlayerRedo(player), QString(), {41, 132, 35, 22}, QString());
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(undo_, &QPushButton::clicked, this, [this] { emit UndoClicked(player_); });
    connect(redo_, &QPushButton::clicked, this, [this] { emit RedoClicked(player_); });

    QLabel* caption =
        MakeLabel(&panel, named.caption, playerText, {8, 160, 61, 19}, ArialPixels(16, true), palette::kPlayerCaption);

    // The text comes after the font: given to the constructor, it would be
    // laid out first in the application's default font, loading that font
    // only to throw the layout away.
    nameBox_ = new QLineEdit(&panel);
    nameBox_->setObjectName(QLatin1String(named.nameEdit));
    nameBox_->setGeometry(4, 180, 72, 24);
    nameBox_->setFont(ArialPixels(13, true));
    nameBox_->setText(playerText);
    QPalette pal = nameBox_->palette();
    pal.setColor(QPalette::Base, palette::kNameBox);
    pal.setColor(QPalette::Text, Qt::black);
    nameBox_->setPalette(pal);
    // PLAY is the only control the Tab key reaches.
    nameBox_->setFocusPolicy(Qt::ClickFocus);
    connect(nameBox_, &QLineEdit::textEdited, this, &PlayerPanel::NameEdited);

    // The captions are as wide as the panel allows, centred where the
    // English words stood, so a longer word in another language still fits.
    stakeCaption_ = MakeLabel(&panel, named.stakeCaption, QString(), {2, 232, 76, 18}, captionFont, palette::kCaption);
    stake_ = MakeReadOut(&panel, named.stakeReadout, {7, 252, 65, 26}, BetConfig());
    winCaption_ = MakeLabel(&panel, named.winCaption, QString(), {2, 292, 76, 18}, captionFont, palette::kCaption);
    win_ = MakeReadOut(&panel, named.winReadout, {7, 312, 65, 26}, BetConfig());
    balanceCaption_ = MakeLabel(&panel, named.balanceCaption, QString(), {2, 364, 76, 18}, captionFont,
                                palette::kCaption);
    for (QLabel* label : {stakeCaption_, winCaption_, balanceCaption_}) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    balance_ = MakeReadOut(&panel, named.balanceReadout, {4, 384, 69, 26}, BalanceConfig());

    // Its words are set by ShowTexts, in the language of the moment.
    clearButton_ = MakeSmallButton(&panel, named.clearButton, QString(), {4, 420, 72, 22}, QString());
    connect(clearButton_, &QPushButton::clicked, this, [this] { emit ClearBetsClicked(player_); });
    // Between WIN and BALANCE, where both side panels have room (the player's
    // own UNDO and REDO stand over the caption).
    doubleButton_ = MakeSmallButton(&panel, named.doubleButton, QString(), {4, 341, 72, 20}, QString());
    connect(doubleButton_, &QPushButton::clicked, this, [this] { emit DoubleClicked(player_); });

    standing_ = new PlayerStanding(player, *caption, *nameBox_, *clearButton_, panel);
    connect(standing_, &PlayerStanding::RebuyClicked, this, [this] { emit RebuyClicked(player_); });
    ShowTexts();
}

QString PlayerPanel::DefaultName() const { return tr("Player %1").arg(player_ == 2 ? 2 : 1); }

void PlayerPanel::ShowTexts() {
    stakeCaption_->setText(tr("BET"));
    winCaption_->setText(tr("WIN"));
    balanceCaption_->setText(tr("BALANCE"));
    clearButton_->setText(tr("CLEAR BETS"));
    clearButton_->setToolTip(
        tr("Take all your chips off the table (key %1)").arg(QKeySequence(clearKey_).toString()));
    undo_->setText(tr("UNDO"));
    redo_->setText(tr("REDO"));
    // The tips name the keys once the window has told them.
    if (undoKey_ != Qt::Key_unknown)
        undo_->setToolTip(tr("Take back your own last chip change (key %1)").arg(QKeySequence(undoKey_).toString()));
    if (redoKey_ != Qt::Key_unknown)
        redo_->setToolTip(tr("Make your own undone chip change again (key %1)").arg(QKeySequence(redoKey_).toString()));
    doubleButton_->setText(tr("DOUBLE"));
    doubleButton_->setToolTip(
        tr("Double every stake you have on the table (key %1)").arg(QKeySequence(doubleKey_).toString()));
    // A name box still holding the default name takes the new language's.
    const QString name = DefaultName();
    if (nameBox_->text() == shownDefault_ && name != shownDefault_) nameBox_->setText(name);
    shownDefault_ = name;
    standing_->ShowTexts();
}

void PlayerPanel::ShowStake(Money value) { stake_->SetValue(value); }

void PlayerPanel::ShowWin(Money value) { win_->SetValue(value); }

void PlayerPanel::ShowBalance(Money value) {
    balance_->SetValue(value);
    balance_->SetHighColour(value < 0 ? palette::kBalanceNegative : palette::kSegmentLit);
}

void PlayerPanel::BlinkBalance() { balance_->Blink(); }

std::string PlayerPanel::Name() const { return nameBox_->text().toStdString(); }

void PlayerPanel::SetName(const QString& name) { nameBox_->setText(name); }

void PlayerPanel::SetClearEnabled(bool enabled) {
    clearButton_->setEnabled(enabled);
    doubleButton_->setEnabled(enabled);
}

void PlayerPanel::ShowHistory(bool canUndo, bool canRedo) {
    undo_->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

void PlayerPanel::SetHistoryKeys(Qt::Key undo, Qt::Key redo) {
    undoKey_ = undo;
    redoKey_ = redo;
    ShowTexts();
}

void PlayerPanel::ShowStanding(Money balance, Money totalStake, Money rebuys, bool busy) {
    standing_->Show(balance, totalStake, rebuys, busy);
}

}  // namespace tandora
