#include "ui/panels/table_controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/panels/panel_parts.h"

namespace tandora {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TableControls", text); }
}  // namespace

TableControls::TableControls(QFrame& panel) : QObject(&panel) {
    leader_ = MakeLabel(&panel, names::kLeaderMark, Tr(QT_TRANSLATE_NOOP("TableControls", "Level")), {2, 6, 76, 36}, ArialPixels(12, true),
                        palette::kButtonText);
    leader_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    leader_->setWordWrap(true);

    undo_ = MakeSmallButton(&panel, names::kUndoButton, Tr(QT_TRANSLATE_NOOP("TableControls", "UNDO")), {4, 48, 35, 22},
                            Tr(QT_TRANSLATE_NOOP("TableControls", "Take back the last chip change (Ctrl+Z)")));
    redo_ = MakeSmallButton(&panel, names::kRedoButton, Tr(QT_TRANSLATE_NOOP("TableControls", "REDO")), {41, 48, 35, 22},
                            Tr(QT_TRANSLATE_NOOP("TableControls", "Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)")));
    speed_ = MakeSmallButton(&panel, names::kSpeedButton, QString(), {4, 76, 72, 22},
                             Tr(QT_TRANSLATE_NOOP("TableControls", "Spin speed: normal, fast, fastest (T)")));
    session_ = MakeSmallButton(&panel, names::kSessionButton, Tr(QT_TRANSLATE_NOOP("TableControls", "SESSION")), {4, 104, 50, 22},
                               Tr(QT_TRANSLATE_NOOP("TableControls", "How the game went since NEW GAME (G)")));
    help_ = MakeSmallButton(&panel, names::kHelpButton, QStringLiteral("?"), {56, 104, 20, 22},
                            Tr(QT_TRANSLATE_NOOP("TableControls", "How to play, what pays what, every key (F1)")));
    ShowUndoable(false, false);
}

void TableControls::ShowLeader(const QString& line) { leader_->setText(line); }

void TableControls::ShowUndoable(bool canUndo, bool canRedo) {
    undo_->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

void TableControls::ShowSpeed(const QString& caption) { speed_->setText(caption); }

}  // namespace tandora
