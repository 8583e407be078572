// What the spin moment shows over the table, for tests that check it: the
// marked number, the large result and the winning chips.
#pragma once

#include "ui/spin/spin_moment.h"

namespace tandora {

struct SpinMomentProbe {
    static const ResultMarker& MarkerOf(const SpinMoment& moment) { return moment.marker_; }
    static const ResultBanner& BannerOf(const SpinMoment& moment) { return moment.banner_; }
    static const WinMarker& WinsOf(const SpinMoment& moment) { return moment.wins_; }
};

}  // namespace tandora
