// The results of the session: the latest few for the strip beside the table,
// and how many came up red, black and zero since the start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/ports.h"

namespace tandora {

struct PastResult {
    std::int32_t number = 0;
    Rgb colour = kGreen;
    friend bool operator==(const PastResult&, const PastResult&) = default;
};

class NumberHistory {
public:
    static constexpr std::size_t kKept = 12;

    // A result as the colour panel showed it: red, black or green (the zero).
    void Add(std::int32_t number, Rgb colour);
    // Up to kKept results, the newest first.
    std::vector<PastResult> Latest() const;
    long Reds() const { return reds_; }
    long Blacks() const { return blacks_; }
    long Zeros() const { return zeros_; }
    long Spins() const { return spins_; }
    void Clear() { *this = NumberHistory(); }

    // The history as kept between runs: the latest numbers, newest first (at
    // most kKept are taken; a number off the wheel is skipped), and the red,
    // black and zero counts of the session. Each number takes its wheel colour.
    static NumberHistory Restored(const std::vector<std::int64_t>& newestFirst, long reds, long blacks, long zeros);

private:
    // A ring: next_ is where the next result goes.
    std::array<PastResult, kKept> ring_{};
    std::size_t next_ = 0;
    std::size_t shown_ = 0;  // how many of the ring hold a result
    long spins_ = 0, reds_ = 0, blacks_ = 0, zeros_ = 0;
};

}  // namespace tandora
