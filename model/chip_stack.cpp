/*
 * Breaks an amount into at most three chips, largest first, and writes it out as text where no
 * single chip has that value.
 */
#include "model/chip_stack.h"

#include <utility>

#include "model/bet_layout.h"
#include "model/kept_game.h"

namespace tandora {

ChipStack StackOf(std::int64_t amount) {
    ChipStack stack;
    if (amount <= 0) return stack;
    if (ChipOfValue(amount) == 0) stack.text = StackText(amount);
    // 1250 gives chips 9, 9 and 8 (500, 500, 200); the 50 left over shows only in the text.
    std::int64_t left = amount;
    for (int chip = static_cast<int>(ChipValues.size()) - 1; chip >= 1 && stack.count < kMaxStackChips; --chip)
        while (left >= ChipValues[static_cast<std::size_t>(chip)] && stack.count < kMaxStackChips) {
            stack.chips[static_cast<std::size_t>(stack.count++)] = chip;
            left -= ChipValues[static_cast<std::size_t>(chip)];
        }
    return stack;
}

std::string StackText(std::int64_t amount) {
    if (amount < 10000) return std::to_string(amount);
    // Each unit is taken while it leaves at most three digits.
    constexpr std::pair<std::int64_t, char> kUnits[] = {{1000, 'K'}, {1000000, 'M'}, {1000000000, 'G'}};
    // 999999 stays in thousands as 999K, since 1000000 / 1000 is no longer below 1000 and moves on
    // to 1M.
    for (const auto& [unit, letter] : kUnits)
        if (amount / unit < 1000) return std::to_string(amount / unit) + letter;
    return std::to_string(amount / 1000000000000) + 'T';
}

}  // namespace tandora
