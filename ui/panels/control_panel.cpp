/*
 * Creates the panel's five widgets at fixed coordinates, each with the side panel as its parent,
 * and keeps plain pointers to them for later calls. The two text buttons are made without words
 * and get them from ShowTexts, so the first showing and a later change of language run the same
 * code. A result goes to the number and the colour together through ShowResult, and ClearResult
 * takes that path too.
 */
#include "ui/panels/control_panel.h"

#include <QCoreApplication>
#include <QFrame>

#include "ui/look/look.h"
#include "ui/look/object_names.h"
#include "ui/look/palette.h"
#include "ui/panels/panel_parts.h"
#include "ui/widgets/colour_panel.h"
#include "ui/widgets/play_button.h"
#include "ui/widgets/seven_segment.h"
#include "ui/widgets/speaker_button.h"

namespace tandora {

ControlPanel::ControlPanel(QFrame& panel) {
    resultNumber_ = MakeReadOut(&panel, names::kResultNumber, {20, 8, 41, 26},
                                {2, SevenSegment::Cell13x24, 0, 9999, palette::kResultUnlit, palette::kResultLit, 0});
    resultColour_ = MakePanel<ColourPanel>(&panel, names::kResultColour, {20, 40, 41, 26}, QFrame::Sunken);

    play_ = new PlayButton(QString(), &panel);
    play_->setObjectName(QLatin1String(names::kPlayButton));
    play_->setGeometry(5, 76, 70, 33);

    newGame_ = new PlayButton(QString(), &panel);
    newGame_->setObjectName(QLatin1String(names::kNewGameButton));
    newGame_->setFont(ArialPixels(11, true));
    newGame_->setGeometry(4, 570, 72, 24);
    // PLAY stays the only control the Tab key reaches.
    newGame_->setFocusPolicy(Qt::NoFocus);

    speaker_ = new SpeakerButton(&panel);
    speaker_->setObjectName(QLatin1String(names::kSpeakerButton));
    speaker_->setGeometry(4, 540, 24, 22);
    // Last, because ShowTexts goes through play_ and newGame_, which must both exist by now.
    ShowTexts();
}

void ControlPanel::ShowTexts() {
    play_->setText(QCoreApplication::translate("ControlPanel", "PLAY"));
    play_->setToolTip(QCoreApplication::translate("ControlPanel", "Spin the wheel (Space)"));
    newGame_->setText(QCoreApplication::translate("ControlPanel", "NEW GAME"));
    newGame_->setToolTip(QCoreApplication::translate("ControlPanel", "Start a new game (Ctrl+N)"));
}

void ControlPanel::ShowResult(std::int32_t number, const QColor& colour) {
    resultNumber_->SetValue(number);
    resultColour_->SetFace(colour);
}

void ControlPanel::HoldResultSpeech(bool held) { resultNumber_->HoldSpeech(held); }

// kPanel is also the colour MakePanel filled the colour panel with, so clearing takes away the
// last result's colour while the number goes to 0.
void ControlPanel::ClearResult() { ShowResult(0, palette::kPanel); }

}  // namespace tandora
