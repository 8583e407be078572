// A panel of one colour inside a one-pixel bevel, lowered or raised: the
// window's three panels and the result's colour. The face colour is held
// here, not in the palette: the result's changes at every spin tick, and a
// palette change runs Qt's whole palette resolution and propagation, which
// costs more than the repaint itself.
#pragma once

#include <QColor>
#include <QFrame>

namespace tandora {

class ColourPanel : public QFrame {
    Q_OBJECT
public:
    // The face starts in the palette's window colour as it is at the first paint.
    explicit ColourPanel(QWidget* parent = nullptr);

    QColor Face() const;
    // Setting the colour already shown repaints nothing.
    void SetFace(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
    bool faceSet_ = false;
};

}  // namespace tandora
