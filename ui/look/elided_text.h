// A player's text cut to the room a widget has for it: whole when it fits,
// otherwise its start with an ellipsis.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace tandora {

// The text as it fits `width` pixels in the font of `metrics`, cut at its end.
QString ElidedText(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace tandora
