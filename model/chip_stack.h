// How a stake is shown on its spot: one chip where the stake is one chip's
// value, else a stack of the chips it is made of, the largest on top of one
// or two of the others, with the amount written on the top chip.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tandora {

// The most chips a stack shows; the rest of the amount is in its text.
inline constexpr int kMaxStackChips = 3;

struct ChipStack {
    // The chips (1..9) shown, the top one first: the amount paid out in the
    // fewest chips, largest first, cut to kMaxStackChips.
    std::array<int, kMaxStackChips> chips{};
    int count = 0;  // 0 for no stake, 1 for a stake of one chip's value
    // The amount as the top chip carries it; empty where the chip's own value says it.
    std::string text;
    friend bool operator==(const ChipStack&, const ChipStack&) = default;
};

// The stack that shows the amount; an empty one (count 0) for 0 or less.
ChipStack StackOf(std::int64_t amount);

// The amount as written on a stack, at most four characters so that it fits
// on a chip: whole below 10000, else in thousands (K), millions (M) or
// billions (G), rounded down: 15, 1250, 12K, 999K, 2G.
std::string StackText(std::int64_t amount);

}  // namespace tandora
