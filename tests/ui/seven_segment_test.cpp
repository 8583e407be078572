/*
 * Checks a seven-segment read-out widget from the outside: what its cells show, how it limits a
 * number to its range, when it repaints and how it blinks. Config builds the widget and SetValue
 * feeds it. ReadSegments then turns the drawn segments back into text and colour, which is
 * compared with ExpectedText or a literal string. The repaint tests use PaintsFor instead, which
 * runs one change and gives the number of paints. Their step tables share one widget, so each step
 * starts from the state the previous one left and the order of rows matters.
 */
#include "ui/widgets/seven_segment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "segment_reader.h"
#include "tests/support/paint_probe.h"

namespace tandora {
namespace {

using test::ExpectedText;
using test::ReadSegments;

// The second colour, white, is the high colour that lit segments take until SetHighColour replaces
// it.
SevenSegment::Config Config(int digits, QSize cell, std::int32_t min, std::int32_t max, std::int32_t value = 0) {
    return {digits, cell, min, max, QColor(0x3B, 0x3B, 0x3B), QColor(0xFF, 0xFF, 0xFF), value};
}

struct Shape {
    const char* name;
    // Leaves out the sign cell: a range reaching below zero adds one in front, so the balance with
    // 6 digits reads back as 7 characters.
    int digits;
    QSize cell;
    QSize widget;
    std::int32_t min, max;
};

// The three kinds of read-out of the window.
const Shape kShapes[] = {
    {"result", 2, SevenSegment::Cell13x24, {41, 26}, 0, 9999},
    {"stake", 5, SevenSegment::Cell7x13, {65, 26}, 0, 99999},
    {"balance", 6, SevenSegment::Cell7x13, {69, 26}, -999999, 999999},
};

TEST(SevenSegment, EveryDigitReadsBackInEveryShape) {
    for (const Shape& shape : kShapes) {
        SevenSegment readOut(Config(shape.digits, shape.cell, shape.min, shape.max));
        readOut.resize(shape.widget);
        for (int d = 0; d <= 9; ++d) {
            // d repeated over every digit cell (clamped where the range is smaller).
            std::int64_t value = 0;
            // With d = 7 and 5 digits this grows 7, 77, 777, 7777, 77777. The largest result,
            // 999999, still fits the 32-bit cast below.
            for (int i = 0; i < shape.digits; ++i) value = value * 10 + d;
            readOut.SetValue(std::int32_t(value));
            const test::Reading r = ReadSegments(readOut);
            EXPECT_EQ(r.text, ExpectedText(value, shape.digits, shape.min, shape.max))
                << shape.name << " digit " << d;
            EXPECT_TRUE(r.clean) << shape.name << " digit " << d;
        }
    }
}

TEST(SevenSegment, ClampsAndPadsWithBlankCells) {
    // Pairs such as 99999 and 100000, or 999999 and 1000000, stand on either side of a range end.
    // All entries fit in 32 bits, so the cast in SetValue's argument loses nothing.
    const std::int64_t values[] = {0,      7,       -1,      -250,     42,      99999,    100000,
                                   123456, 999999,  1000000, -999999,  -1000000, INT32_MIN, INT32_MAX};
    for (const Shape& shape : kShapes) {
        SevenSegment readOut(Config(shape.digits, shape.cell, shape.min, shape.max));
        readOut.resize(shape.widget);
        for (std::int64_t v : values) {
            readOut.SetValue(std::int32_t(v));
            // The same input gives different results per shape: -250 becomes 0 for the stake but
            // stays -250 for the balance.
            EXPECT_EQ(readOut.Value(), std::clamp<std::int64_t>(v, shape.min, shape.max)) << shape.name << " " << v;
            EXPECT_EQ(ReadSegments(readOut).text, ExpectedText(v, shape.digits, shape.min, shape.max))
                << shape.name << " " << v;
        }
    }
}

// A balance the six digits cannot hold shows at their end with the sign
// cell's mark of a cut value, and the read-out keeps the whole number.
TEST(SevenSegment, AValueItCannotShowIsMarkedCutAndKeptWhole) {
    struct Case {
        std::int64_t value;
        const char* shown;
        bool cut;
    };
    // The first character is the sign cell: '^' for a value cut at the top, '=' for one cut at the
    // bottom, where it takes the place of the minus. 2^53 has 32 zero low bits, so narrowing it to
    // 32 bits would give 0 and fail here. Uncut rows after cut ones also prove that the mark is
    // cleared.
    const Case cases[] = {
        {999999, " 999999", false},
        {1000000, "^999999", true},
        {std::int64_t{2147483647} + 500, "^999999", true},
        {std::int64_t{1} << 53, "^999999", true},
        {-999999, "-999999", false},
        {-1000000, "=999999", true},
        {-(std::int64_t{1} << 53), "=999999", true},
        {0, "      0", false},
    };
    SevenSegment readOut(Config(6, SevenSegment::Cell7x13, -999999, 999999));
    readOut.resize(69, 26);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        readOut.SetValue(c.value);
        const test::Reading r = ReadSegments(readOut);
        EXPECT_EQ(r.text, QString::fromLatin1(c.shown));
        EXPECT_TRUE(r.clean);
        EXPECT_EQ(readOut.IsCut(), c.cut);
        EXPECT_EQ(readOut.FullValue(), c.value);
        EXPECT_EQ(readOut.Value(), std::clamp<std::int64_t>(c.value, -999999, 999999));
    }
}

// The mark comes and goes with a redraw; a new value past the end that
// shows the same cells asks for none.
TEST(SevenSegment, TheCutMarkRedrawsOnlyWhenItChanges) {
    // Starts at the top end, so the first step changes the mark alone and leaves the digits as
    // they are.
    SevenSegment readOut(Config(6, SevenSegment::Cell7x13, -999999, 999999, 999999));
    struct Step {
        const char* what;
        std::int64_t value;
        bool redraws;
    };
    // The cells go from " 999999" to "^999999", stay there for 5000000000, then become " 999999",
    // "=999999" and "-999999". Only the second step leaves them alike.
    const Step steps[] = {
        {"one past the end", 1000000, true},
        {"further past", 5000000000, false},
        {"back to the end", 999999, true},
        {"below the bottom", -1000000, true},
        {"the bottom itself", -999999, true},
    };
    for (const Step& step : steps)
        EXPECT_EQ(testing::PaintsFor(readOut, [&] { readOut.SetValue(step.value); }), step.redraws ? 1 : 0) << step.what;
}

// The minus keeps to the first cell instead of moving next to the number: -5 reads as the sign,
// five blanks and the 5. Going back to 5 blanks that cell but keeps its place.
TEST(SevenSegment, SignCellOnlyWhenTheRangeGoesBelowZero) {
    SevenSegment withSign(Config(6, SevenSegment::Cell7x13, -999999, 999999, -5));
    SevenSegment without(Config(5, SevenSegment::Cell7x13, 0, 99999, 5));
    withSign.resize(69, 26);
    without.resize(65, 26);
    EXPECT_EQ(ReadSegments(withSign).text, QStringLiteral("-     5"));
    EXPECT_EQ(ReadSegments(without).text, QStringLiteral("    5"));
    withSign.SetValue(5);
    EXPECT_EQ(ReadSegments(withSign).text, QStringLiteral("      5"));
}

TEST(SevenSegment, LitSegmentsTakeTheHighColour) {
    // An 8 lights all seven segments, so both digits show the colour on every segment.
    SevenSegment readOut(Config(6, SevenSegment::Cell7x13, -999999, 999999, 88));
    readOut.resize(69, 26);
    EXPECT_EQ(ReadSegments(readOut).lit, QColor(Qt::white));
    readOut.SetHighColour(QColor(0xFF, 0, 0));
    const test::Reading r = ReadSegments(readOut);
    EXPECT_EQ(r.lit, QColor(0xFF, 0, 0));
    EXPECT_EQ(r.text, QStringLiteral("     88"));
    EXPECT_TRUE(r.clean);
}

TEST(SevenSegment, NothingChangedAsksForNoRedraw) {
    SevenSegment readOut(Config(5, SevenSegment::Cell7x13, 0, 99999, 0));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool redraws;
    };
    // A redraw depends on what is shown, not on the argument: 123456 and 100000 both clamp to
    // 99999, so only the first paints. Likewise -3 shows the same 0, as this range has no sign
    // cell to carry a mark.
    const Step steps[] = {
        {"same value", [&] { readOut.SetValue(0); }, false},
        {"negative clamps to the 0 shown", [&] { readOut.SetValue(-3); }, false},
        {"new value", [&] { readOut.SetValue(12); }, true},
        {"same again", [&] { readOut.SetValue(12); }, false},
        {"above the range", [&] { readOut.SetValue(123456); }, true},
        {"clamps to the 99999 shown", [&] { readOut.SetValue(100000); }, false},
        {"same colour", [&] { readOut.SetHighColour(Qt::white); }, false},
        {"new colour", [&] { readOut.SetHighColour(QColor(0xFF, 0, 0)); }, true},
        {"that colour again", [&] { readOut.SetHighColour(QColor(0xFF, 0, 0)); }, false},
    };
    for (const Step& step : steps)
        EXPECT_EQ(testing::PaintsFor(readOut, step.act), step.redraws ? 1 : 0) << step.what;
}

TEST(SevenSegment, ABlinkGoesDarkAndBackAsOftenAsAskedAndKeepsTheValue) {
    struct BlinkCase {
        int times;
        int phaseMs;
    };
    for (const BlinkCase c : {BlinkCase{2, 120}, BlinkCase{3, 150}}) {
        SCOPED_TRACE(c.times);
        SevenSegment readOut(Config(6, SevenSegment::Cell7x13, -999999, 999999, -40));
        readOut.resize(69, 26);
        // Differs from the configured white, so the check at the end shows that the blink brings
        // back the current high colour.
        readOut.SetHighColour(QColor(0xFF, 0, 0));
        readOut.Blink(c.times, c.phaseMs);
        // The first dark phase begins within the Blink call itself, before any timer has run.
        EXPECT_TRUE(readOut.BlinkedOff());
        // Each blink is one dark and one lit phase, so 2 blinks of 120 ms take 480 ms; with 400 ms
        // to spare the watch lasts 880 ms.
        const test::BlinkSeen seen = test::WatchBlink(readOut, 2 * c.times * c.phaseMs + 400);
        EXPECT_EQ(seen.darkPhases, c.times);
        // The last relighting comes after all phases but the final lit one: 3 * 120 = 360 ms for
        // the first case, with 20 ms allowed for timer jitter, so at least 340.
        EXPECT_GE(seen.lastLitAgainMs, (2 * c.times - 1) * c.phaseMs - 20) << "each phase lasts its time";
        EXPECT_FALSE(readOut.BlinkedOff());
        EXPECT_EQ(seen.end.text, QStringLiteral("-    40"));
        EXPECT_EQ(seen.end.lit, QColor(0xFF, 0, 0));
        EXPECT_EQ(readOut.Value(), -40);
    }
}

}  // namespace
}  // namespace tandora
