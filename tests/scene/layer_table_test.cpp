// The scene the build makes: which pictures it opens, the 326 layers, and
// which layer answers for a point.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/bet_layout.h"
#include "pix_fixture.h"
#include "ui/table/table_view.h"
#include "tests/support/table_probe.h"

namespace tandora::testing {
namespace {

struct ExpectedLayer {
    int sprite;
    RectF rect;
    bool shown;
};

RectF Square(float left, float top, float side) { return RectF{left, top, left + side, top + side}; }

// The layer list as the layout rules define it: ball, player 1's spots in
// row-major order of the grid, the 3 x 3 tray, the spare layer, player 2's
// spots 420 pixels further right, the six spots of the zero line of player 1
// and then of player 2 (on the line between the zero and 1, 2, 3: the splits
// 0/1, 0/2, 0/3, the trios 0/1/2, 0/2/3 and the first four at the block's
// corner), the cursor chip.
std::vector<ExpectedLayer> LayersByTheRules() {
    std::vector<ExpectedLayer> layers;
    layers.push_back({0, Square(314, 48, 16), true});
    auto spots = [&](float originX) {
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                if (BetGrid[row * kGridColumns + column] != 0)
                    layers.push_back({1, Square(originX + 20.0f * column, 20.0f * row, 20), false});
    };
    spots(0);
    for (int chip = 1; chip <= 9; ++chip) {
        const int r = (chip - 1) / 3, c = (chip - 1) % 3;
        layers.push_back({chip, Square(270.0f + 40 * c, 300.0f + 40 * r, 20), true});
    }
    layers.push_back({1, Square(300, 300, 20), false});
    spots(420);
    for (float originX : {0.0f, 420.0f})
        for (float lineX : {110.0f, 150.0f, 190.0f, 130.0f, 170.0f, 90.0f})
            layers.push_back({1, Square(originX + lineX - 10, 40, 20), false});
    layers.push_back({1, Square(300, 300, 20), false});
    return layers;
}

class BuiltScene : public ::testing::Test {
protected:
    PixFolder pix;
    testing::ProbedTableView view;
    void SetUp() override { view.BuildScene(pix.ExeFolder()); }
};

TEST_F(BuiltScene, OpensThePicturesInBuildOrder) {
    std::vector<std::string> expected;
    for (const std::string& name : BuildOpenOrder()) expected.push_back(pix.PathOf(name));
    EXPECT_EQ(view.OpenedFiles(), expected);
    EXPECT_TRUE(view.SceneBuilt());
}

TEST_F(BuiltScene, CreatesTheLayersOfTheLayerTable) {
    const std::vector<ExpectedLayer> expected = LayersByTheRules();
    ASSERT_EQ(expected.size(), std::size_t(kLayerCount));
    ASSERT_EQ(view.LayerCount(), kLayerCount);
    for (int i = 0; i < kLayerCount; ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        const auto layer = view.Layer(i);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->sprite, expected[i].sprite);
        EXPECT_EQ(layer->rect, expected[i].rect);
        EXPECT_EQ(layer->shown, expected[i].shown);
    }
    EXPECT_FALSE(view.Layer(-1));
    EXPECT_FALSE(view.Layer(kLayerCount));
}

TEST_F(BuiltScene, NamedLayersSitWhereTheLayoutPutsThem) {
    // Both players' zero spot and last column bet, by their layer indexes.
    EXPECT_EQ(view.Layer(1)->rect, (RectF{140, 20, 160, 40}));
    EXPECT_EQ(view.Layer(1 + Player2LayerOffset)->rect, (RectF{560, 20, 580, 40}));
    EXPECT_EQ(view.Layer(151)->rect, (RectF{180, 540, 200, 560}));
    EXPECT_EQ(view.Layer(151 + Player2LayerOffset)->rect, (RectF{600, 540, 620, 560}));
    EXPECT_EQ(view.Layer(BallLayer)->rect, (RectF{314, 48, 330, 64}));
    EXPECT_TRUE(view.Layer(BallLayer)->shown);
    EXPECT_EQ(view.Layer(CursorLayer)->rect, (RectF{300, 300, 320, 320}));
    EXPECT_FALSE(view.Layer(CursorLayer)->shown);
    EXPECT_FALSE(view.Layer(SpareLayer)->shown);
}

TEST_F(BuiltScene, LayerAtAnswersTheHighestLayerHoldingThePoint) {
    struct Case {
        int x, y;
        std::optional<int> layer;
    };
    const Case cases[] = {
        {280, 310, 152},           // chip 1's selector
        {325, 310, 153},           // chip 2's right half
        {150, 30, 1},              // player 1's zero spot, hidden
        {150, 50, 314},            // player 1's split 0/2, hidden
        {509, 59, 324},            // player 2's first four
        {200, 50, std::nullopt},   // right of the split 0/3's place
        {0, 0, std::nullopt},      // nothing
        {305, 305, CursorLayer},   // the hidden cursor chip over the spare layer
        {312, 305, CursorLayer},   // ... and over the left half of chip 2
        {314, 48, BallLayer},      // edges: left and top inclusive
        {330, 48, std::nullopt},   // right exclusive
        {314, 64, std::nullopt},   // bottom exclusive
        {639, 599, std::nullopt},  // last pixel of the view
        {-1, 300, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(view.LayerAt(c.x, c.y), c.layer);
    }
}

TEST_F(BuiltScene, LayerAtMatchesTheLayerTableEverywhere) {
    const std::vector<ExpectedLayer> layers = LayersByTheRules();
    for (int y = -2; y < 602; y += 3)
        for (int x = -2; x < 642; x += 3) {
            std::optional<int> top;
            for (int i = 0; i < kLayerCount; ++i) {
                const RectF& r = layers[i].rect;
                if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) top = i;
            }
            ASSERT_EQ(view.LayerAt(x, y), top) << x << "," << y;
        }
}

TEST_F(BuiltScene, PointerTargetsLeaveOutTheSpareAndCursorLayers) {
    // All of chip 2's selector answers for chip 2, the rest of the tray area
    // under those two layers for nothing.
    for (int y = 300; y < 320; ++y)
        for (int x = 300; x < 330; ++x)
            ASSERT_EQ(view.PointerLayerAt(x, y), x >= 310 ? std::optional<int>(153) : std::nullopt) << x << "," << y;
    // Elsewhere the two agree; also over a shown cursor chip on a layout.
    view.BeginSceneUpdate();
    view.SetLayerRect(CursorLayer, RectF{88, 78, 108, 98});
    view.SetLayerVisible(CursorLayer, true);
    view.EndSceneUpdate();
    EXPECT_EQ(view.LayerAt(90, 85), CursorLayer);
    EXPECT_EQ(view.PointerLayerAt(90, 85), 9);  // spot 9: grid row 4, column 4
    EXPECT_EQ(view.PointerLayerAt(280, 310), 152);
    EXPECT_EQ(view.PointerLayerAt(0, 0), std::nullopt);
}

TEST(UnbuiltScene, AnswersNothingAndIgnoresLayerOperations) {
    testing::ProbedTableView view;
    EXPECT_FALSE(view.SceneBuilt());
    EXPECT_EQ(view.LayerCount(), 0);
    EXPECT_EQ(view.LayerAt(280, 310), std::nullopt);
    EXPECT_EQ(view.PointerLayerAt(280, 310), std::nullopt);
    const QImage before = view.Frame().copy();
    view.BeginSceneUpdate();
    view.SetLayerSprite(0, 3);
    view.SetLayerVisible(313, true);
    view.SetLayerRect(5, RectF{0, 0, 600, 600});
    view.EndSceneUpdate();
    view.EndSceneUpdate();  // one too many: ignored
    EXPECT_EQ(view.Frame(), before);
    EXPECT_EQ(view.LayerCount(), 0);
}

}  // namespace
}  // namespace tandora::testing
