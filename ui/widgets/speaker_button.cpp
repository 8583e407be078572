/*
 * Draws a checkable button by hand, with checked meaning muted. A toggle changes both the picture,
 * which paintEvent picks from isChecked(), and the tooltip, which ShowTip rewrites. Drawing
 * happens in board units after ScaleToBoard, so the fixed x positions below are not widget pixels.
 */
#include "ui/widgets/speaker_button.h"
#include "ui/look/board_scale.h"
#include "ui/look/palette.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace tandora {

SpeakerButton::SpeakerButton(QWidget* parent) : QAbstractButton(parent) {
    PaintsOnBoard(*this);
    setCheckable(true);
    // PLAY stays the only control the Tab key reaches.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // toggled fires only on a change, so the starting tip must be set here.
    ShowTip();
    connect(this, &QAbstractButton::toggled, this, &SpeakerButton::ShowTip);
}

void SpeakerButton::ShowTip() { setToolTip(isChecked() ? tr("Sound off (M)") : tr("Sound on (M)")); }

void SpeakerButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The tooltip holds text already translated, so a new language needs it set again.
    if (event->type() == QEvent::LanguageChange) ShowTip();
}

void SpeakerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect board = ScaleToBoard(p, *this);
    // Half a unit of inset keeps the 1-wide outline inside the board.
    const QRectF r = QRectF(board).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(isDown() ? palette::kButtonText : palette::kButtonFace.lighter(150), 1));
    p.setBrush(isDown() ? palette::kButtonFace.darker(130) : palette::kButtonFace);
    p.drawRoundedRect(r, 3, 3);

    // The speaker: a small box and its cone, left of the middle.
    const double h = board.height(), cy = h / 2;
    QPainterPath speaker;
    speaker.moveTo(5, cy - 3);
    speaker.lineTo(8, cy - 3);
    speaker.lineTo(12, cy - 7);
    speaker.lineTo(12, cy + 7);
    speaker.lineTo(8, cy + 3);
    speaker.lineTo(5, cy + 3);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kButtonText);
    p.drawPath(speaker);

    if (isChecked()) {
        p.setPen(QPen(palette::kSoundOff, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, cy - 4), QPointF(20.5, cy + 4));
        p.drawLine(QPointF(14.5, cy + 4), QPointF(20.5, cy - 4));
    } else {
        p.setPen(QPen(palette::kButtonText, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree: from -50, spanning 100, each wave is centred
        // on the right-hand side.
        p.drawArc(QRectF(9, cy - 4, 8, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(8, cy - 7, 13, 14), -50 * 16, 100 * 16);
    }
}

}  // namespace tandora
