// The ball and the chips with their masks.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/bet_layout.h"
#include "pix_probe.h"

namespace tandora::pixtest {
namespace {

// One channel is enough for a mask, whose three channels are checked to be equal in the test
// below.
int Grey(QRgb c) { return qGreen(c); }

struct MaskCase {
    const char* picture;
    const char* mask;
    int scale = 1;  // the set the pair is taken from
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.picture << " with " << c.mask << " at " << c.scale << "x";
}

class Mask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Mask, IsGreyOpaqueInTheMiddleAndClearInTheCorners) {
    const QImage picture = LoadBmp(SetPath(GetParam().scale, GetParam().picture));
    const QImage mask = LoadBmp(SetPath(GetParam().scale, GetParam().mask));
    ASSERT_FALSE(mask.isNull());
    // This also catches a sprite that failed to load, since a null picture has no size while the
    // mask is known to have one.
    EXPECT_EQ(mask.size(), picture.size()) << "a mask has its sprite's size";
    const int w = mask.width(), h = mask.height();
    EXPECT_GE(Grey(mask.pixel(w / 2, h / 2)), 250);
    // With an even width the centre falls between two pixels, so one on each side of it is looked
    // at: 7 and 8 in a mask 16 wide.
    EXPECT_GE(Grey(mask.pixel(w / 2 - 1, h / 2 - 1)), 250);
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(Grey(mask.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    int soft = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = mask.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "grey at " << x << "," << y;
            soft += Grey(c) > 0 && Grey(c) < 255;
        }
    // Partly covered pixels must number at least the width, 16 for the ball at scale 1; a mask cut
    // hard in black and white would have none.
    EXPECT_GE(soft, w) << "soft edges";
}

INSTANTIATE_TEST_SUITE_P(Pix, Mask,
                         ::testing::Values(MaskCase{"bal1.bmp", "bal1m.bmp"}, MaskCase{"chip1.bmp", "chipm.bmp"},
                                           MaskCase{"chip9.bmp", "chipm.bmp"}, MaskCase{"bal1.bmp", "bal1m.bmp", 2},
                                           MaskCase{"chip1.bmp", "chipm.bmp", 2}, MaskCase{"bal1.bmp", "bal1m.bmp", 3},
                                           MaskCase{"chip9.bmp", "chipm.bmp", 3}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             // Scale 1 keeps the bare stem, such as chip1, and larger scales add
                             // theirs, as in chip1_2x. The mask is not part of the name, so a
                             // picture may appear only once at each scale.
                             std::string name = info.param.picture;
                             name = name.substr(0, name.find('.'));
                             return info.param.scale == 1 ? name : name + "_" + std::to_string(info.param.scale) + "x";
                         });

// A chip's body colour: the median, channel by channel, over its rim (where
// the mask is opaque and outside the inlay); the edge marks cover the lesser part.
std::array<double, 3> RimColour(const QImage& chip, const QImage& mask) {
    std::array<std::vector<int>, 3> channels;
    for (int y = 0; y < chip.height(); ++y)
        for (int x = 0; x < chip.width(); ++x) {
            // The added half measures from the middle of the pixel, not its corner. The limit of
            // 7.5 below is in pixels of the 1x picture, so this works only for chips of that size.
            const double r = std::hypot(x + 0.5 - chip.width() / 2.0, y + 0.5 - chip.height() / 2.0);
            if (Grey(mask.pixel(x, y)) < 250 || r < 7.5) continue;
            const QRgb c = chip.pixel(x, y);
            channels[0].push_back(qRed(c));
            channels[1].push_back(qGreen(c));
            channels[2].push_back(qBlue(c));
        }
    std::array<double, 3> median{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& v = channels[i];
        // nth_element puts the median in its place without sorting the rest. At least one rim
        // pixel must have been collected; for an even count the upper of the two middle values is
        // taken, so the third of four.
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        median[i] = v[v.size() / 2];
    }
    return median;
}

TEST(Chips, NineChipsWearNineDistinctColours) {
    const QImage mask = LoadBmp(PixPath("chipm.bmp"));
    // Ten places for nine chips, so that the index is the number of the chip and place 0 stays
    // unused.
    std::array<std::array<double, 3>, 10> colour{};
    for (int k = 1; k <= 9; ++k) {
        // The Latin-1 bytes live until the end of this statement, long enough for PixPath to build
        // its own string from them.
        const QImage chip = LoadBmp(PixPath(QStringLiteral("chip%1.bmp").arg(k).toLatin1().constData()));
        ASSERT_EQ(chip.size(), QSize(20, 20));
        colour[static_cast<std::size_t>(k)] = RimColour(chip, mask);
    }
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) {
            const auto& p = colour[static_cast<std::size_t>(a)];
            const auto& q = colour[static_cast<std::size_t>(b)];
            const double d = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
            // The distance is taken over the three channels together: a difference of 35 in each
            // gives 60.6 and passes, 34 in each gives 58.9 and fails.
            EXPECT_GE(d, 60) << "chips " << a << " and " << b;
        }
}

TEST(Chips, EachChipHasMarksRoundItsEdge) {
    // Walking round the rim crosses from body to mark and back several times.
    const QImage mask = LoadBmp(PixPath("chipm.bmp"));
    for (int k = 1; k <= 9; ++k) {
        const QImage chip = LoadBmp(PixPath(QStringLiteral("chip%1.bmp").arg(k).toLatin1().constData()));
        const auto body = RimColour(chip, mask);
        int changes = 0;
        bool wasMark = false;
        // The walk includes 360 as well as 0, so it ends where it began and a change between the
        // last step and the top is counted too.
        for (int step = 0; step <= 360; step += 2) {
            const double a = step * 3.14159265358979 / 180;
            // A radius of 8.2 round the centre (10, 10) runs between the inlay, which ends within
            // 7.5, and the outer edge at 10. Step 0 reads pixel (10, 1).
            const QRgb c = chip.pixel(static_cast<int>(10 + 8.2 * std::sin(a)), static_cast<int>(10 - 8.2 * std::cos(a)));
            const bool mark = std::hypot(qRed(c) - body[0], qGreen(c) - body[1], qBlue(c) - body[2]) > 90;
            if (step > 0 && mark != wasMark) ++changes;
            wasMark = mark;
        }
        // Each mark is entered and left once, so 8 changes stand for four marks.
        EXPECT_GE(changes, 8) << "chip " << k;
    }
}

// The value on a chip as a player reads it at scale 1: the inlay's pixels
// split into face and ink, with no grey between them, and the ink falls into
// one group of columns per digit.
struct ChipValueInk {
    // Pixels outside the core stay false, so comparing two of these grids compares only the value
    // and its surroundings.
    std::vector<std::vector<bool>> ink;  // [y][x] within the inlay's core
    int smudged = 0;                     // pixels neither face nor ink
    int contrast = 0;                    // lightness of the face minus that of the ink
    int digitGroups = 0;                 // runs of columns holding ink
};

// The weights add up to 1000, so the result stays between 0 and 255.
int Lightness(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Works in two passes, since the lightest and darkest pixels of the core must be known before any
// pixel can be called face or ink. The core grows with `scale`, and the grid returned has the size
// of the chip passed in.
ChipValueInk ReadChipValue(const QImage& chip, int scale = 1) {
    const double core = 6.2 * scale;  // inside the inlay's soft border
    auto inCore = [&](int x, int y) {
        return std::hypot(x + 0.5 - chip.width() / 2.0, y + 0.5 - chip.height() / 2.0) < core;
    };
    int lightest = 0, darkest = 255;
    for (int y = 0; y < chip.height(); ++y)
        for (int x = 0; x < chip.width(); ++x)
            if (inCore(x, y)) {
                lightest = std::max(lightest, Lightness(chip.pixel(x, y)));
                darkest = std::min(darkest, Lightness(chip.pixel(x, y)));
            }
    ChipValueInk read;
    read.contrast = lightest - darkest;
    read.ink.assign(static_cast<std::size_t>(chip.height()), std::vector<bool>(static_cast<std::size_t>(chip.width())));
    std::vector<bool> inkColumn(static_cast<std::size_t>(chip.width()));
    for (int y = 0; y < chip.height(); ++y)
        for (int x = 0; x < chip.width(); ++x) {
            if (!inCore(x, y)) continue;
            const int l = Lightness(chip.pixel(x, y));
            // An eighth of the contrast is allowed at either end: with a face of 220 and ink of
            // 60, pixels from 200 up are face, those down to 80 ink, and those between are
            // smudged. On a flat picture every pixel would be both, so callers check the contrast
            // as well.
            const bool nearFace = lightest - l <= read.contrast / 8;
            const bool nearInk = l - darkest <= read.contrast / 8;
            read.smudged += !nearFace && !nearInk;
            if (nearInk) {
                read.ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
                inkColumn[static_cast<std::size_t>(x)] = true;
            }
        }
    // Counts the columns where a run of ink begins: ink in columns 5 to 7 and 10 to 11 gives two
    // groups. The test for column 0 keeps x - 1 from going below zero.
    for (std::size_t x = 0; x < inkColumn.size(); ++x) read.digitGroups += inkColumn[x] && (x == 0 || !inkColumn[x - 1]);
    return read;
}

TEST(Chips, ValuesAreCrispAndEachChipReadsDifferently) {
    std::array<ChipValueInk, 10> read;
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(::testing::Message() << "chip " << k << " (" << ChipValues[static_cast<std::size_t>(k)] << ")");
        const QImage chip = LoadBmp(PixPath(QStringLiteral("chip%1.bmp").arg(k).toLatin1().constData()));
        ASSERT_EQ(chip.size(), QSize(20, 20));
        read[static_cast<std::size_t>(k)] = ReadChipValue(chip);
        const ChipValueInk& value = read[static_cast<std::size_t>(k)];
        EXPECT_GE(value.contrast, 120) << "dark ink on a light face";
        EXPECT_EQ(value.smudged, 0) << "every pixel of the value is face or ink";
        // A value of 25, for example, needs two groups. Digits that touch would merge into one,
        // and a broken digit would make one too many.
        EXPECT_EQ(value.digitGroups, static_cast<int>(std::to_string(ChipValues[static_cast<std::size_t>(k)]).size()))
            << "one clear group of columns per digit";
    }
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            EXPECT_NE(read[static_cast<std::size_t>(a)].ink, read[static_cast<std::size_t>(b)].ink)
                << "chips " << a << " and " << b << " carry the same ink";
}

TEST(Chips, TheLargerSetsCarryTheSameValueInSharpBlocks) {
    // Each pixel of a value's glyph is a scale x scale block in the larger
    // sets, in the same place on the chip.
    for (int scale : {2, 3})
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(::testing::Message() << "chip " << k << " at " << scale << "x");
            const std::string name = "chip" + std::to_string(k) + ".bmp";
            const QImage chip = LoadBmp(SetPath(scale, name.c_str()));
            ASSERT_EQ(chip.size(), QSize(20, 20) * scale);
            const ChipValueInk value = ReadChipValue(chip, scale);
            const ChipValueInk one = ReadChipValue(LoadBmp(PixPath(name.c_str())));
            EXPECT_GE(value.contrast, 120);
            EXPECT_EQ(value.smudged, 0) << "every pixel of the value is face or ink";
            // Compared where a 1x pixel's whole block lies inside both cores.
            int ink = 0;
            for (int y = 0; y < chip.height(); ++y)
                for (int x = 0; x < chip.width(); ++x) {
                    // The division finds the 1x pixel whose block holds this one. At 3x, the
                    // middle of a corner pixel lies 0.47 of a 1x pixel from the middle of its
                    // block, so 5.7 keeps it within 6.17, inside the core of 6.2.
                    if (std::hypot(x / scale + 0.5 - 10, y / scale + 0.5 - 10) >= 5.7) continue;
                    const bool at = value.ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                    ink += at;
                    EXPECT_EQ(at, one.ink[static_cast<std::size_t>(y / scale)][static_cast<std::size_t>(x / scale)])
                        << x << "," << y;
                }
            // At least 8 pixels of the 1x glyph, so 32 at 2x and 72 at 3x. Without this, two chips
            // with no ink in the compared area would agree.
            EXPECT_GE(ink, 8 * scale * scale);
        }
}

TEST(Chips, TheValueIsOpaqueSoAnyBoxBelowLeavesItAlone) {
    const QImage mask = LoadBmp(PixPath("chipm.bmp"));
    ASSERT_EQ(mask.size(), QSize(20, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (std::hypot(x + 0.5 - 10, y + 0.5 - 10) < 7.5) {
                // Full opacity is asked for, not the 250 that passes elsewhere, because even
                // slight transparency would let what lies beneath tint the value.
                EXPECT_EQ(Grey(mask.pixel(x, y)), 255) << x << "," << y;
            }
}

TEST(Ball, IsLightWithABrightHighlightAboveLeft) {
    const QImage ball = LoadBmp(PixPath("bal1.bmp"));
    auto light = [&](int x, int y) {
        const QRgb c = ball.pixel(x, y);
        return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
    };
    EXPECT_GE(light(8, 8), 180);
    // The two pixels lie equally many steps from (8, 8) along the same diagonal, so the difference
    // comes from the shading and not from the distance to that point.
    EXPECT_GT(light(6, 6), light(10, 10)) << "lit from the top left";
}

}  // namespace
}  // namespace tandora::pixtest
