/*
 * Turns the time since a tick into a fraction of the interval, and a fraction into the ball's
 * rectangle on the ring.
 */
#include "model/ball_glide.h"

#include <algorithm>
#include <cmath>

#include "model/wheel.h"

namespace tandora {

double GlideFraction(double elapsedMs, double intervalMs) {
    // Negated so that NaN is caught here as well.
    if (!(intervalMs > 0)) return 1.0;
    if (!(elapsedMs > 0)) return 0.0;
    return std::min(elapsedMs / intervalMs, 1.0);
}

RectF GlideRect(int pocket, double fraction) {
    // The sign survives %, so the second step turns -1 into 36.
    const int from = ((pocket % kPocketCount) + kPocketCount) % kPocketCount;
    if (!(fraction > 0)) return BallRect(from);
    if (fraction >= 1) return BallRect((from + 1) % kPocketCount);
    return BallRectAt(from + fraction);
}

}  // namespace tandora
