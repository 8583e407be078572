/*
 * Gives the window's controls their names for screen readers. The constructor names everything
 * once and then connects signals, so the sound switch is described anew when toggled and a
 * player's controls are renamed on each edit of the name box. Widgets are looked up by object name
 * each time, not kept, and one that is not found is skipped. The controls and their object names
 * must therefore exist before the object is built.
 */
#include "ui/app/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include "ui/look/object_names.h"
#include "ui/table/table_speech.h"
#include "ui/widgets/readout_accessible.h"

namespace tandora {
namespace {

template <typename W = QWidget>
W* Named(QWidget& window, const char* name) {
    return window.findChild<W*>(QLatin1String(name));
}

void SetName(QWidget& window, const char* objectName, const QString& name, const QString& description = {}) {
    if (QWidget* widget = Named(window, objectName)) {
        widget->setAccessibleName(name);
        // An empty description leaves an earlier one in place.
        if (!description.isEmpty()) widget->setAccessibleDescription(description);
    }
}

}  // namespace

// The window becomes the parent and deletes this object along with itself, so the caller does not
// have to.
AccessibleNames::AccessibleNames(QWidget& window) : QObject(&window), window_(window) {
    // A static local runs its initialiser once in the process, so a second window does not install
    // the factories again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeReadoutAccessible);
        QAccessible::installFactory(MakeTableAccessible);
        return true;
    }();
    (void)installed;

    // Naming comes first, since the connections below only report later changes.
    NameAll();
    if (auto* speaker = Named<QAbstractButton>(window_, names::kSpeakerButton))
        connect(speaker, &QAbstractButton::toggled, this, &AccessibleNames::NameSoundSwitch);
    for (int player : {1, 2})
        if (auto* box = Named<QLineEdit>(window_, names::Player(player).nameEdit))
            connect(box, &QLineEdit::textChanged, this, [this, player] { NamePlayer(player); });
}

void AccessibleNames::NameAll() {
    SetName(window_, names::kPlayButton, tr("PLAY"), tr("Spins the wheel"));
    SetName(window_, names::kNewGameButton, tr("NEW GAME"));
    SetName(window_, names::kResultNumber, tr("Result"));
    SetName(window_, names::kResultColour, tr("Colour of the result"));
    SetName(window_, names::kNumberStrip, tr("Last numbers"));
    SetName(window_, names::kTableView, tr("Table"));
    SetName(window_, names::kLanguageSwitch, tr("Language"));
    if (auto* speaker = Named<QAbstractButton>(window_, names::kSpeakerButton)) NameSoundSwitch(speaker->isChecked());
    for (int player : {1, 2}) NamePlayer(player);
}

QString AccessibleNames::PlayerCalled(int player) const {
    const auto* box = Named<QLineEdit>(window_, names::Player(player).nameEdit);
    const QString typed = box ? box->text().trimmed() : QString();
    // Typing only spaces counts as no name and gives "Player 2" for player 2, while " Ann " gives
    // "Ann".
    return typed.isEmpty() ? tr("Player %1").arg(player) : typed;
}

void AccessibleNames::NamePlayer(int player) {
    const names::PlayerNames& named = names::Player(player);
    const QString who = PlayerCalled(player);
    // The name box is called by the player's number, not by the typed text, so its own name stays
    // the same while it is being edited.
    SetName(window_, named.nameEdit, tr("Name of player %1").arg(player));
    SetName(window_, named.stakeReadout, tr("BET of %1").arg(who));
    SetName(window_, named.winReadout, tr("WIN of %1").arg(who));
    SetName(window_, named.balanceReadout, tr("BALANCE of %1").arg(who));
    SetName(window_, named.clearButton, tr("CLEAR BETS of %1").arg(who));
    SetName(window_, named.rebuyButton, tr("REBUY of %1").arg(who));
    SetName(window_, names::PlayerUndo(player), tr("UNDO of %1").arg(who), tr("Takes back %1's own last chip change").arg(who));
    SetName(window_, names::PlayerRedo(player), tr("REDO of %1").arg(who), tr("Makes %1's own undone chip change again").arg(who));
    SetName(window_, named.doubleButton, tr("DOUBLE of %1").arg(who));
}

void AccessibleNames::NameSoundSwitch(bool muted) {
    // The switch is checked while the sounds are off.
    SetName(window_, names::kSpeakerButton, tr("Sounds"), muted ? tr("Sounds are off") : tr("Sounds are on"));
}

}  // namespace tandora
