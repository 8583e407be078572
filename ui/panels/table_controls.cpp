/*
 * Builds the leader mark and the table's buttons, and composes the line that says who leads.
 * ShowLevel and ShowLead both end in ShowLeader, which sets the mark, its tip and its accessible
 * description together, so the three stay in step. ShowLead first shortens the name until the
 * wrapped line fits the mark. ShowTexts renews the buttons' words and tips but not the mark, which
 * takes a new language at the next ShowLevel or ShowLead.
 */
#include "ui/panels/table_controls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "ui/look/elided_text.h"
#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/panels/panel_parts.h"

namespace tandora {

namespace {
// Looks the text up at the moment of the call, in the language then installed. The callers wrap
// their literals in QT_TRANSLATE_NOOP because the extraction tool cannot find a literal that
// reaches translate through a variable.
QString Tr(const char* text) { return QCoreApplication::translate("TableControls", text); }

// ShowLeader adds this below every tip. By this rule a balance of 1100 with 60 on the table and no
// rebuy is a net of 1100 + 60 - 1000 = 160.
QString NetExplained() {
    return Tr(QT_TRANSLATE_NOOP("TableControls", "A player's net is the balance plus the chips on the table, less the "
                                                 "1000 at the start and each rebuy."));
}
}  // namespace

TableControls::TableControls(QFrame& panel) : QObject(&panel) {
    leader_ = MakeLabel(&panel, names::kLeaderMark, QString(), {2, 6, 76, 36}, ArialPixels(12, true),
                        palette::kButtonText);
    leader_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    leader_->setWordWrap(true);
    // It shows a player's name, which is never read as markup.
    leader_->setTextFormat(Qt::PlainText);

    undo_ = MakeSmallButton(&panel, names::kUndoButton, QString(), {4, 48, 35, 22}, QString());
    redo_ = MakeSmallButton(&panel, names::kRedoButton, QString(), {41, 48, 35, 22}, QString());
    speed_ = MakeSmallButton(&panel, names::kSpeedButton, QString(), {4, 76, 72, 22}, QString());
    session_ = MakeSmallButton(&panel, names::kSessionButton, QString(), {4, 104, 50, 22}, QString());
    help_ = MakeSmallButton(&panel, names::kHelpButton, QStringLiteral("?"), {56, 104, 20, 22}, QString());
    ShowTexts();
    // ShowTexts leaves the mark alone, so its first line is set here.
    ShowLevel();
}

void TableControls::ShowTexts() {
    undo_->setText(Tr(QT_TRANSLATE_NOOP("TableControls", "UNDO")));
    undo_->setToolTip(Tr(QT_TRANSLATE_NOOP("TableControls", "Take back the last chip change (Ctrl+Z)")));
    redo_->setText(Tr(QT_TRANSLATE_NOOP("TableControls", "REDO")));
    redo_->setToolTip(
        Tr(QT_TRANSLATE_NOOP("TableControls", "Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)")));
    speed_->setToolTip(Tr(QT_TRANSLATE_NOOP("TableControls", "Spin speed: normal, fast, fastest (T)")));
    session_->setText(Tr(QT_TRANSLATE_NOOP("TableControls", "SESSION")));
    session_->setToolTip(Tr(QT_TRANSLATE_NOOP("TableControls", "How the game went since NEW GAME (G)")));
    help_->setToolTip(Tr(QT_TRANSLATE_NOOP("TableControls", "How to play, what pays what, every key (F1)")));
}

void TableControls::ShowLeader(const QString& line, const QString& tip) {
    leader_->setText(line);
    const QString explained = tip + QLatin1Char('\n') + NetExplained();
    leader_->setToolTip(explained);
    leader_->setAccessibleDescription(explained);
}

void TableControls::ShowLevel() {
    ShowLeader(Tr(QT_TRANSLATE_NOOP("TableControls", "Level")),
               Tr(QT_TRANSLATE_NOOP("TableControls", "Level: nobody leads. Both players' nets are the same.")));
}

void TableControls::ShowLead(const QString& name, std::int64_t gap) {
    const QString pattern = Tr(QT_TRANSLATE_NOOP("TableControls", "%1 leads by %2"));
    const QString gapText = QString::number(gap);
    const QRect room = leader_->contentsRect();
    const QFontMetrics metrics(leader_->font());
    // The same alignment and wrapping the label was given, so that the measured rectangle matches
    // what the label will draw.
    constexpr int kWrapped = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    // The name gets a line's width at most, less while the wrapped line
    // would still stand out of the mark.
    QString line;
    // Each step takes off an eighth, so a mark 76 wide tries 76, 67, 59, 52 and on down. Below 8
    // the eighth is 0, and max keeps the step at 1 so the loop still moves on. At a width of 0 or
    // less it ends with the line it has, fitting or not.
    for (int width = room.width();; width -= std::max(1, width / 8)) {
        // One pass over the pattern: a %1 in the name stays as it is.
        line = pattern.arg(ElidedText(name, metrics, width), gapText);
        // Both sides are checked: a long name can add a line too many, and a single word too wide
        // to wrap can stand out sideways.
        const QRect needs = metrics.boundingRect(room, kWrapped, line);
        if (width <= 0 || (needs.width() <= room.width() && needs.height() <= room.height())) break;
    }
    // The tip has more room than the mark, not a name box's.
    ShowLeader(line, Tr(QT_TRANSLATE_NOOP("TableControls", "%1 leads by %2: that player's net is higher by %2."))
                         .arg(ElidedText(name, metrics, 20 * room.width()), gapText));
}

void TableControls::ShowSpeed(const QString& caption) { speed_->setText(caption); }

}  // namespace tandora
