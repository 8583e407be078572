// How an amount on a spot is shown: one chip for a chip's value, else the
// largest chips of the amount stacked, the largest on top, with the amount
// written in at most four characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "model/chip_stack.h"
#include "model/game_state.h"

namespace tandora::testing {
namespace {

struct StackCase {
    std::int64_t amount;
    std::vector<int> values;  // the chips' values shown, top first
    std::string text;
};

const StackCase kStacks[] = {
    {1, {1}, ""},
    {500, {500}, ""},
    {3, {2, 1}, "3"},
    {4, {2, 2}, "4"},
    {15, {10, 5}, "15"},
    {40, {20, 20}, "40"},
    {1000, {500, 500}, "1000"},
    {1250, {500, 500, 200}, "1250"},
    {9999, {500, 500, 500}, "9999"},
    {12500, {500, 500, 500}, "12K"},
    {999999, {500, 500, 500}, "999K"},
    {1000000, {500, 500, 500}, "1M"},
    {kMaxStake, {500, 500, 500}, "2G"},
};

TEST(ChipStack, ShowsTheLargestChipsOfTheAmountTopFirstWithTheAmountWhereNoChipSaysIt) {
    for (const StackCase& c : kStacks) {
        SCOPED_TRACE(c.amount);
        const ChipStack stack = StackOf(c.amount);
        ASSERT_EQ(stack.count, static_cast<int>(c.values.size()));
        for (int i = 0; i < stack.count; ++i) EXPECT_EQ(ChipValues[std::size_t(stack.chips[std::size_t(i)])], c.values[std::size_t(i)]) << i;
        EXPECT_EQ(stack.text, c.text);
    }
}

TEST(ChipStack, ShowsNothingForNoStake) {
    EXPECT_EQ(StackOf(0), ChipStack{});
    EXPECT_EQ(StackOf(-5), ChipStack{});
}

TEST(ChipStack, EveryAmountIsWrittenInFourCharactersAtMostAndNeverMoreThanItIs) {
    for (std::int64_t amount = 1; amount <= kMaxStake; amount = amount * 3 + 7) {
        const std::string text = StackText(amount);
        ASSERT_LE(text.size(), 4u) << amount;
        const char unit = text.back();
        const std::int64_t scale = unit == 'K' ? 1000 : unit == 'M' ? 1000000 : unit == 'G' ? 1000000000 : 1;
        const std::int64_t written = std::stoll(scale == 1 ? text : text.substr(0, text.size() - 1)) * scale;
        EXPECT_LE(written, amount) << text;
        EXPECT_GT(written + scale, amount) << text << ": rounded down by less than its unit";
    }
}

}  // namespace
}  // namespace tandora::testing
