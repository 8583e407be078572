/*
 * Checks the line that describes a result: the number and its colour, then half, parity, dozen and
 * column with middle dots between them. ResultLine is called both with a game state and with the
 * separate values, and ColourName is checked by itself.
 */
#include "model/result_line.h"

#include <gtest/gtest.h>

#include "model/game_state.h"
#include "model/wheel.h"
#include "tests/model/rules.h"

namespace tandora {
namespace {

TEST(ResultLine, TheNumberInItsColourWithItsTexts) {
    struct Case {
        std::int32_t number;
        const char* line;
    };
    // Zero belongs to no half, dozen or column, so its line ends after the colour with no dots
    // left over.
    const Case cases[] = {
        {5, "5 RED \u00B7 LOW \u00B7 ODD \u00B7 1st dozen \u00B7 2nd column"},
        {0, "0 GREEN"},
        {26, "26 BLACK \u00B7 HIGH \u00B7 EVEN \u00B7 3rd dozen \u00B7 2nd column"},
        {36, "36 RED \u00B7 HIGH \u00B7 EVEN \u00B7 3rd dozen \u00B7 3rd column"},
        {13, "13 BLACK \u00B7 LOW \u00B7 ODD \u00B7 2nd dozen \u00B7 1st column"},
        {19, "19 RED \u00B7 HIGH \u00B7 ODD \u00B7 2nd dozen \u00B7 1st column"},
    };
    for (const Case& c : cases) {
        // The result as the stop tick leaves it in the state.
        GameState state;
        state.ResultNumber = c.number;
        // PocketColour takes a place on the wheel and not a number, hence the step through
        // PocketOf.
        state.ResultColor = PocketColour(testing::PocketOf(c.number));
        const ResultTexts texts = ResultTextsOf(c.number);
        state.HighLowText = texts.HighLow;
        state.OddEvenText = texts.OddEven;
        state.DozenText = texts.Dozen;
        state.ColumnText = texts.Column;
        EXPECT_EQ(ResultLine(state), c.line) << c.number;
    }
}

TEST(ResultLine, ColourNames) {
    EXPECT_EQ(ColourName(kRed), "RED");
    EXPECT_EQ(ColourName(kBlack), "BLACK");
    EXPECT_EQ(ColourName(kGreen), "GREEN");
    // A colour that is none of the three gives an empty name.
    EXPECT_EQ(ColourName(0x1C293E), "");
    // A colour without a name leaves only the number and the texts.
    EXPECT_EQ(ResultLine(7, 0x123456, "LOW", "ODD", "1st dozen", "1st column"),
              "7 \u00B7 LOW \u00B7 ODD \u00B7 1st dozen \u00B7 1st column");
}

}  // namespace
}  // namespace tandora
