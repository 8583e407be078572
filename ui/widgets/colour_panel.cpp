#include "ui/widgets/colour_panel.h"
#include "ui/look/board_scale.h"

#include <QPainter>

namespace tandora {

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent) {
    PaintsOnBoard(*this);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor ColourPanel::face() const { return faceSet_ ? face_ : palette().color(QPalette::Window); }

void ColourPanel::setFace(const QColor& colour) {
    if (colour == face()) return;
    face_ = colour;
    faceSet_ = true;
    update();
}

void ColourPanel::paintEvent(QPaintEvent*) {
    // The bevel as Qt's shaded panel draws it: the top row but its last pixel
    // and the left column but its last pixel in one shade, the bottom row and
    // the right column in the other; drawn with rectangles, which cost far less
    // than the lines the style draws.
    QPainter p(this);
    const QRect board = ScaleToBoard(p, *this);
    const int w = board.width(), h = board.height();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const bool sunken = frameShadow() == QFrame::Sunken;
    const QColor& topLeft = sunken ? dark : light;
    const QColor& bottomRight = sunken ? light : dark;
    p.fillRect(1, 1, w - 2, h - 2, face());
    p.fillRect(0, 0, w - 1, 1, topLeft);
    p.fillRect(0, 1, 1, h - 2, topLeft);
    p.fillRect(0, h - 1, w, 1, bottomRight);
    p.fillRect(w - 1, 0, 1, h - 1, bottomRight);
}

}  // namespace tandora
