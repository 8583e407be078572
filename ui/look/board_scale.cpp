/*
 * Lays a window's widgets out from one recorded design. Record keeps their geometry, font and
 * frame width, and Apply works out every layout from that record rather than from the current
 * state, so rounding does not build up over repeated resizes. When the scale changes, Apply also
 * leaves it and the design size on the widgets as dynamic properties, which ScaleToBoard reads
 * back when a widget paints itself.
 */
#include "ui/look/board_scale.h"

#include <QFrame>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tandora {
namespace {

constexpr char kPaintsOnBoard[] = "tandoraPaintsOnBoard";
constexpr char kBoardScale[] = "tandoraBoardScale";
constexpr char kBoardSize[] = "tandoraBoardSize";

int Scaled(int board, double scale) { return static_cast<int>(std::lround(board * scale)); }

}  // namespace

void PaintsOnBoard(QWidget& widget) { widget.setProperty(kPaintsOnBoard, true); }

double BoardScale(const QWidget& widget) {
    const QVariant scale = widget.property(kBoardScale);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

QSize BoardSizeOf(const QWidget& widget) {
    const QVariant size = widget.property(kBoardSize);
    return size.isValid() ? size.toSize() : widget.size();
}

QRect ScaleToBoard(QPainter& painter, const QWidget& widget) {
    const double scale = BoardScale(widget);
    if (scale != 1.0) painter.scale(scale, scale);
    return QRect(QPoint(0, 0), BoardSizeOf(widget));
}

// Rounds the edges, not the width, so neighbours still touch: at 1.5, columns 1 to 2 and 2 to 3
// become 2 to 3 and 3 to 5, with no gap.
QRect ScaledRect(const QRect& board, double scale) {
    const int left = Scaled(board.left(), scale), top = Scaled(board.top(), scale);
    return QRect(left, top, Scaled(board.left() + board.width(), scale) - left,
                 Scaled(board.top() + board.height(), scale) - top);
}

void BoardLayout::Record(QWidget& root) {
    designs_.clear();
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // Windows of their own, and what is inside them (a combo box's
        // popup list), keep their own layout.
        if (widget->window() != root.window()) continue;
        auto* frame = qobject_cast<QFrame*>(widget);
        // The pointer is kept as it is, so a recorded widget must outlive later calls of Apply.
        designs_.push_back({widget, widget->geometry(), widget->font(), frame ? frame->lineWidth() : -1,
                            widget->parentWidget() == &root, widget->property(kPaintsOnBoard).toBool()});
    }
}

void BoardLayout::Apply(double scale, QPoint origin) {
    // Fonts and frames change with the scale only; a window that grows one
    // way only moves the board.
    const bool rescaled = scale != scale_;
    scale_ = scale;
    for (const Design& d : designs_) {
        QRect geometry = ScaledRect(d.geometry, scale);
        if (d.topLevelChild) geometry.translate(origin);
        d.widget->setGeometry(geometry);
        // A first Apply at 1.0 stops here too, leaving the properties unset; BoardScale and
        // BoardSizeOf then fall back to 1 and the widget's own size.
        if (!rescaled) continue;
        d.widget->setProperty(kBoardScale, scale);
        d.widget->setProperty(kBoardSize, d.geometry.size());
        if (d.paintsItself) {
            d.widget->update();
            continue;
        }
        QFont font = d.font;
        // A font set in points reports a pixel size of -1, so its point size is scaled instead.
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        d.widget->setFont(font);
        if (d.lineWidth > 0)
            static_cast<QFrame*>(d.widget)->setLineWidth(std::max(1, Scaled(d.lineWidth, scale)));
    }
}

}  // namespace tandora
