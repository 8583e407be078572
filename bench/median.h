/*
 * Sorts its own copy of the samples and gives the middle value.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace tandora {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // An even count averages the middle two: 1, 2, 4, 10 gives 3.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace tandora
