// How a spot is shown as the one a chip would land on: every number it covers
// lit on the player's layout and a ring round the chip's place. The pointer's
// landing preview and each keyboard cursor draw it the same way.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>

#include "model/table_geometry.h"

namespace tandora {

// A picture rectangle as the whole pixels it covers.
QRect PixelsOf(RectF r);

// The pixels the light of a player's spot takes; empty for spot 0.
QRegion SpotLightRegion(int player, int spot);

// Lights the numbers of a player's spot and rings its chip place, inside area.
void PaintSpotLight(QPainter& painter, const QRegion& area, int player, int spot);

}  // namespace tandora
