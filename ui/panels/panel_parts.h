// The pieces the window's panels are built of: a bevelled panel, a caption
// and a read-out, each with its object name and design geometry.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

#include "ui/look/palette.h"
#include "ui/widgets/colour_panel.h"
#include "ui/widgets/seven_segment.h"

class QLabel;
class QPushButton;

namespace tandora {

// A panel with a one-pixel bevel, raised or lowered, filled with its colour.
template <typename Panel = ColourPanel>
Panel* MakePanel(QWidget* parent, const char* name, QRect geometry, QFrame::Shadow shadow) {
    auto* panel = new Panel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, palette::kPanel);
    pal.setColor(QPalette::Light, palette::kBevelLight);
    pal.setColor(QPalette::Dark, palette::kBevelShadow);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    panel->setGeometry(geometry);
    return panel;
}

// A caption in its colour, top left in its rectangle, grown to the right
// where the font sets the text wider than the rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour);

// A small flat button of the panels (CLEAR BETS and its kind): its caption in
// the button colours, never taking the focus from PLAY.
QPushButton* MakeSmallButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                             const QString& toolTip);

SevenSegment* MakeReadOut(QWidget* parent, const char* name, QRect geometry, const SevenSegment::Config& config);

}  // namespace tandora
