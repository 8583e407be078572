#include "model/number_history.h"

namespace tandora {

void NumberHistory::Add(std::int32_t number, Rgb colour) {
    ring_[next_] = {number, colour};
    next_ = (next_ + 1) % kKept;
    ++spins_;
    if (colour == kRed)
        ++reds_;
    else if (colour == kBlack)
        ++blacks_;
    else
        ++zeros_;
}

std::vector<PastResult> NumberHistory::Latest() const {
    const std::size_t count = spins_ < static_cast<long>(kKept) ? static_cast<std::size_t>(spins_) : kKept;
    std::vector<PastResult> latest;
    latest.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) latest.push_back(ring_[(next_ + kKept - i) % kKept]);
    return latest;
}

}  // namespace tandora
