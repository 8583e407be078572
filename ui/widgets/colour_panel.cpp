#include "ui/widgets/colour_panel.h"
#include "ui/look/board_scale.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace tandora {

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent) {
    PaintsOnBoard(*this);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor ColourPanel::Face() const { return faceSet_ ? face_ : palette().color(QPalette::Window); }

void ColourPanel::SetFace(const QColor& colour) {
    if (colour == Face()) return;
    face_ = colour;
    faceSet_ = true;
    update();
}

void ColourPanel::paintEvent(QPaintEvent* event) {
    // The bevel as Qt's shaded panel draws it: the top row but its last pixel
    // and the left column but its last pixel in one shade, the bottom row and
    // the right column in the other; drawn with rectangles, which cost far less
    // than the lines the style draws.
    // Drawn in the widget's own pixels, a line at least one pixel wide, so
    // that no edge of the bevel falls between pixels at a small scale.
    QPainter p(this);
    const int w = width(), h = height();
    const int line = std::max(1, int(std::lround(BoardScale(*this))));
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const bool sunken = frameShadow() == QFrame::Sunken;
    const QColor& topLeft = sunken ? dark : light;
    const QColor& bottomRight = sunken ? light : dark;
    // The face only where the event asks: a panel under opaque widgets (the
    // table's, under the table view) gets the rim round them to paint.
    const QRect face(line, line, w - 2 * line, h - 2 * line);
    for (const QRect& r : event->region()) p.fillRect(r & face, Face());
    p.fillRect(0, 0, w - line, line, topLeft);
    p.fillRect(0, line, line, h - 2 * line, topLeft);
    p.fillRect(0, h - line, w, line, bottomRight);
    p.fillRect(w - line, 0, line, h - line, bottomRight);
}

}  // namespace tandora
