/*
 * Keeps the latest results in a fixed ring beside running counts by colour. Add writes at next_
 * and moves it on, Latest walks back from there, and Restored refills the ring from a saved list.
 * The counts go on growing after old results are overwritten.
 */
#include "model/number_history.h"

#include <algorithm>

#include "model/wheel.h"

namespace tandora {

void NumberHistory::Add(std::int32_t number, Rgb colour) {
    ring_[next_] = {number, colour};
    next_ = (next_ + 1) % kKept;
    shown_ = std::min(shown_ + 1, kKept);
    ++spins_;
    if (colour == kRed)
        ++reds_;
    else if (colour == kBlack)
        ++blacks_;
    else
        ++zeros_;
}

std::vector<PastResult> NumberHistory::Latest() const {
    std::vector<PastResult> latest;
    latest.reserve(shown_);
    // Adding kKept first keeps the unsigned index from dropping below zero: with next_ at 2 and i
    // at 3, (2 + 12 - 3) % 12 is slot 11.
    for (std::size_t i = 1; i <= shown_; ++i) latest.push_back(ring_[(next_ + kKept - i) % kKept]);
    return latest;
}

NumberHistory NumberHistory::Restored(const std::vector<std::int64_t>& newestFirst, long reds, long blacks,
                                      long zeros) {
    NumberHistory history;
    const std::size_t count = std::min(newestFirst.size(), kKept);
    // Oldest first, so that the newest ends up where Latest() starts.
    for (std::size_t i = count; i-- > 0;) {
        const auto pocket = std::find(WheelOrder.begin(), WheelOrder.end(), newestFirst[i]);
        if (pocket == WheelOrder.end()) continue;
        history.ring_[history.next_] = {*pocket, PocketColour(static_cast<int>(pocket - WheelOrder.begin()))};
        history.next_ = (history.next_ + 1) % kKept;
        ++history.shown_;
    }
    history.reds_ = reds;
    history.blacks_ = blacks;
    history.zeros_ = zeros;
    // The counts can cover more spins than the list holds, so the total comes from them.
    history.spins_ = reds + blacks + zeros;
    return history;
}

}  // namespace tandora
