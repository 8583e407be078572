// The ball between two ticks: it runs along its ring from the pocket of the
// last tick towards the next pocket, so that each tick finds it exactly on
// BallRect of its pocket.
#pragma once

#include "model/ports.h"

namespace tandora {

// How far along the way to the next pocket, 0 to 1: the time since the tick
// over the interval to the next one. An interval of 0 counts as arrived.
double GlideFraction(double elapsedMs, double intervalMs);

// The ball's rectangle `fraction` of the way (clamped to 0..1) from pocket
// `pocket` to the next one clockwise, 36 going on to 0. Both ends are exactly
// BallRect of their pockets; in between the ball keeps on the ring.
RectF GlideRect(int pocket, double fraction);

}  // namespace tandora
