/*
 * Makes labels, small buttons and read-outs in one shared way: create under the given parent, set
 * the object name, style, then place. The parent widget owns what is made, so a caller may keep
 * the returned pointer but need not delete it. Only a label can end up larger than the geometry
 * asked for.
 */
#include "ui/panels/panel_parts.h"

#include <QLabel>
#include <QPushButton>

#include "ui/look/look.h"

namespace tandora {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    // The captions were sized to their text; where this font sets a word a
    // few pixels wider, the label grows to the right instead of clipping it.
    const int textWidth = label->fontMetrics().horizontalAdvance(text);
    // Only the right edge moves: a 70-pixel word in a 61-pixel rectangle makes the label 70 wide.
    // An empty text measures 0 and keeps the rectangle, and words set later are not measured here.
    if (textWidth > geometry.width()) label->resize(textWidth, geometry.height());
    return label;
}

QPushButton* MakeSmallButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                             const QString& toolTip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(ArialPixels(10, true));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, palette::kButtonFace);
    pal.setColor(QPalette::ButtonText, palette::kButtonText);
    // After the plain ButtonText, because setColor without a group writes every group and would
    // overwrite this one.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, palette::kCaption);
    button->setPalette(pal);
    return button;
}

SevenSegment* MakeReadOut(QWidget* parent, const char* name, QRect geometry, const SevenSegment::Config& config) {
    auto* readOut = new SevenSegment(config, parent);
    readOut->setObjectName(QLatin1String(name));
    readOut->setGeometry(geometry);
    return readOut;
}

}  // namespace tandora
