// The PLAY button: a flat coloured face with a bevel that looks raised at rest
// and sunk while held, a centred caption and a focus rectangle. Space, Enter,
// Return and a mouse release over it click it.
#pragma once

#include <QAbstractButton>
#include <QColor>

#include "ui/look/palette.h"

namespace tandora {

class PlayButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kBevel = 4;

    explicit PlayButton(const QString& caption, QWidget* parent = nullptr);

    QColor FaceColour() const { return face_; }
    QColor CaptionColour() const { return caption_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_ = palette::kButtonFace;
    QColor caption_ = palette::kButtonText;
};

}  // namespace tandora
