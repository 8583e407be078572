#include "ui/widgets/play_button.h"
#include "ui/look/board_scale.h"

#include <QFont>
#include <QKeyEvent>
#include <QPainter>

#include "ui/look/look.h"

namespace tandora {

PlayButton::PlayButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    PaintsOnBoard(*this);
    setText(caption);
    setFont(ArialPixels(16, true));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PlayButton::sizeHint() const { return {70, 33}; }

void PlayButton::keyPressEvent(QKeyEvent* event) {
    // QAbstractButton handles Space (down on press, click on release); Enter
    // and Return click at once, like a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PlayButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = ScaleToBoard(p, *this);
    p.fillRect(r, face_);

    const bool sunk = isDown();
    const QColor light = face_.lighter(190);
    const QColor dark = face_.darker(250);
    const QColor topLeft = sunk ? dark : light;
    const QColor bottomRight = sunk ? light : dark;
    for (int i = 0; i < kBevel; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(ring.topLeft(), ring.topRight() - QPoint(1, 0));
        p.drawLine(ring.topLeft(), ring.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(ring.bottomLeft(), ring.bottomRight());
        p.drawLine(ring.topRight(), ring.bottomRight());
    }

    // Pressed, the caption moves down and right with the face.
    const QRect face = r.adjusted(kBevel, kBevel, -kBevel, -kBevel);
    // A caption wider than the face (a longer word in another language) is
    // set smaller until it fits inside the focus frame, with a pixel to spare
    // on each side.
    constexpr int kFocusMargin = 3;
    p.setFont(FittedFont(font(), text(), face.width() - 2 * kFocusMargin));
    p.setPen(caption_);
    p.drawText(face.translated(sunk ? QPoint(1, 1) : QPoint(0, 0)), Qt::AlignCenter, text());

    if (hasFocus()) {
        QPen pen(caption_);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(face.adjusted(1, 1, -2, -2));
    }
}

}  // namespace tandora
