// The window's client is designed in board pixels: 802 x 602 of them. A
// larger window shows the same board at a uniform scale, every widget placed
// and drawn at that scale: standard widgets get scaled fonts and frames,
// widgets that paint themselves scale their painter (PaintsOnBoard).
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;
class QWidget;

namespace tandora {

// Marks a widget that draws itself in board pixels through ScaleToBoard: the
// layout scales its geometry but leaves its font and frame alone.
void PaintsOnBoard(QWidget& widget);

// The scale the layout last gave the widget; 1 for a widget never laid out.
double BoardScale(const QWidget& widget);

// The widget's size in board pixels: its own size at scale 1.
QSize BoardSizeOf(const QWidget& widget);

// Scales the painter from board pixels to the widget's pixels and returns the
// widget's rectangle in board pixels (its own rectangle at scale 1).
QRect ScaleToBoard(QPainter& painter, const QWidget& widget);

// A rectangle of board pixels at a scale, edges rounded to whole pixels.
QRect ScaledRect(const QRect& board, double scale);

class BoardLayout {
public:
    // Takes the geometry, font and frame width of every widget inside root
    // (windows of their own excepted) as their design, in board pixels.
    void Record(QWidget& root);
    // Lays the recorded widgets out at the scale; the root's own children
    // are moved by origin, in the root's pixels. Recorded at scale 1.
    void Apply(double scale, QPoint origin);
    double Scale() const { return scale_; }

private:
    struct Design {
        QWidget* widget;
        QRect geometry;
        QFont font;
        int lineWidth;  // QFrame's, or -1
        bool topLevelChild;
        bool paintsItself;
    };
    std::vector<Design> designs_;
    double scale_ = 1.0;
};

}  // namespace tandora
