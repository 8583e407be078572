// Pointer rules through the real view: mouse events sent to the view, its
// signals driving the handlers, the handlers driving a real Game.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/aim.h"
#include "model/bet_layout.h"
#include "pix_fixture.h"
#include "tests/support/session_probe.h"
#include "tests/support/table_rig.h"
#include "tests/support/layer_stakes.h"

namespace tandora::testing {
namespace {

struct Action {
    enum Kind { Press, Release, Lost } kind;
    Qt::MouseButton button;
    int x, y;
};
Action Press(Qt::MouseButton b, int x, int y) { return {Action::Press, b, x, y}; }
Action Release(Qt::MouseButton b, int x, int y) { return {Action::Release, b, x, y}; }
Action Lost(Qt::MouseButton b) { return {Action::Lost, b, 0, 0}; }
std::vector<Action> Click(Qt::MouseButton b, int x, int y) { return {Press(b, x, y), Release(b, x, y)}; }

constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;

struct ReleaseCase {
    const char* name;
    std::vector<Action> actions;
    std::map<int, int> stakes;  // stake index -> value; every other stake 0
    int selectedChip;
    int repaints;  // repaint requests the actions cause
};

class Releases : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(Releases, ActAsThePointerRulesSay) {
    const ReleaseCase& c = GetParam();
    PixFolder pix;
    WiredTable table(pix.ExeFolder());
    table.session.SetUp();
    Mouse mouse(table.view);
    const int before = table.view.RepaintRequests();
    for (const Action& a : c.actions) {
        if (a.kind == Action::Press) mouse.Press(a.button, a.x, a.y);
        if (a.kind == Action::Release) mouse.Release(a.button, a.x, a.y);
        if (a.kind == Action::Lost) mouse.Lose(a.button);
    }
    const GameState& state = table.State();
    for (int i = 0; i < testing::kSpotLayerEnd; ++i) {
        const auto expected = c.stakes.count(i) ? c.stakes.at(i) : 0;
        EXPECT_EQ(testing::StakeOnLayer(state, i), expected) << "stake " << i;
        // A chip layer is shown exactly while its spot holds a chip.
        const bool spotLayer = (i >= 1 && i <= kSpotCount) || i > SpareLayer;
        if (spotLayer) {
            EXPECT_EQ(table.view.Layer(i)->shown, expected != 0) << i;
        }
    }
    EXPECT_EQ(state.SelectedChip, c.selectedChip);
    EXPECT_EQ(table.view.RepaintRequests() - before, c.repaints);
}

std::vector<Action> Then(std::vector<Action> a, const std::vector<Action>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const ReleaseCase kReleaseCases[] = {
    // The spot whose chip place holds the point: (92, 90) lies in the cell of
    // column 4, row 4, spot 9, on the left edge of the line under 1, 2 and 3.
    {"LeftOnPlayer1Spot9", Click(L, 92, 90), {{9, 1}}, 1, 1},
    {"LeftOnPlayer2Spot9", Click(L, 512, 90), {{9 + Player2LayerOffset, 1}}, 1, 1},
    {"LeftInTheMiddleOfNumber4", Click(L, 110, 110), {{16, 1}}, 1, 1},
    {"LeftBesideTheZero", Click(L, 50, 30), {}, 1, 0},
    {"LeftRightOfTheNumbers", Click(L, 210, 100), {}, 1, 0},
    {"LeftBelowTheColumnBets", Click(L, 110, 570), {}, 1, 0},
    {"LeftOnTheLastRowOfColumn5", Click(L, 110, 569), {{149, 1}}, 1, 1},
    {"LeftOnTheZerosTopLeftPixel", Click(L, 90, 10), {{1, 1}}, 1, 1},
    {"LeftOnTheRedBoxsTopPixel", Click(L, 10, 210), {{59, 1}}, 1, 1},
    {"LeftOnPlayer2sLastColumnBet", Click(L, 606, 560), {{151 + Player2LayerOffset, 1}}, 1, 1},
    // The zero line, over the foot of the zero's box and the top of the 1, 2, 3
    // row: its chips lie on layers after player 2's grid.
    {"LeftOnPlayer1sTrio012", Click(L, 130, 50), {{316, 1}}, 1, 1},
    {"LeftOnPlayer1sSplit03AtTheBlocksRightEdge", Click(L, 209, 59), {{315, 1}}, 1, 1},
    {"LeftOnPlayer2sFirstFour", Click(L, 511, 42), {{324, 1}}, 1, 1},
    {"LeftJustAboveTheZeroLine", Click(L, 150, 39), {{1, 1}}, 1, 1},
    // A middle click is no command: nothing changes and nothing is repainted.
    {"MiddleOnASpot", Click(M, 100, 100), {}, 1, 0},
    {"RightTakesTheChipOff", Then(Click(L, 100, 100), Click(R, 100, 100)), {}, 1, 2},
    {"RightOnAnEmptySpot", Click(R, 100, 100), {}, 1, 1},
    {"RightOnChip5sSelector", Click(R, 315, 345), {}, 5, 1},
    {"MiddleOnChip7sSelector", Click(M, 285, 399), {}, 7, 1},
    {"LeftOnChip9sSelector", Click(L, 350, 380), {}, 9, 1},
    {"NextToTheTray", Click(L, 295, 310), {}, 1, 0},
    {"PressOnChip4ReleaseBelowTheTray", {Press(L, 275, 345), Release(L, 300, 500)}, {}, 4, 1},
    {"PressOnChip4ReleaseOnPlayer1", {Press(L, 275, 345), Release(L, 92, 90)}, {{9, 1}}, 1, 1},
    {"PressOnASpotReleaseOnATraySelector", {Press(L, 110, 70), Release(L, 355, 345)}, {}, 1, 0},
    {"PressOnTheZeroLineReleaseOnATraySelector", {Press(L, 150, 50), Release(L, 355, 345)}, {}, 1, 0},
    {"PressOnNothingReleaseOnChip6", {Press(L, 240, 590), Release(L, 355, 345)}, {}, 6, 1},
    {"ChipValueFollowsTheSelection", Then(Click(L, 355, 345), Click(L, 512, 90)), {{9 + Player2LayerOffset, 50}}, 6, 2},
    {"Chip2sLeftHalfByLeftClick", Click(L, 312, 305), {}, 2, 1},
    {"Chip2sLeftHalfByRightClick", Click(R, 310, 319), {}, 2, 1},
    // A right press records nothing: the release reports what is under it.
    {"RightPressOnChip4ReleaseOnChip6", {Press(R, 275, 345), Release(R, 355, 345)}, {}, 6, 1},
    // While the left button pressed on chip 4 is held, every release reports chip 4.
    {"RightReleaseWhileLeftHeld",
     {Press(L, 275, 345), Press(R, 355, 345), Release(R, 355, 345), Release(L, 355, 345)}, {}, 4, 2},
    // The record outlives the left button while a button pressed since is held.
    {"RecordLastsWhileALaterButtonIsHeld",
     {Press(L, 275, 345), Press(M, 355, 345), Release(L, 355, 345), Release(M, 355, 345), Press(R, 355, 345),
      Release(R, 355, 345)},
     {}, 6, 3},
    // A left release that never reached the view leaves no record behind.
    {"LostReleaseLeavesNoStaleRecord", {Press(L, 275, 345), Lost(L), Press(R, 355, 345), Release(R, 355, 345)}, {}, 6, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, Releases, ::testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Pointer : public ::testing::Test {
protected:
    PixFolder pix;
    WiredTable table{pix.ExeFolder()};
    Mouse mouse{table.view};
    void SetUp() override { table.session.SetUp(); }
    TableView::LayerState Cursor() const { return *table.view.Layer(CursorLayer); }
};

TEST_F(Pointer, TheCursorChipFollowsThePointerOverTheLayouts) {
    struct Case {
        int x, y;
        bool shown;
    };
    // Over the printed layout (x 10 to 209, y 10 to 569, player 2's 420 to
    // the right) and half a chip round it.
    const Case cases[] = {
        {100, 100, true}, {240, 100, false},  // beside a layout
        {0, 100, true},   {219, 100, true},  {220, 100, false},                     // player 1's x bounds
        {100, 0, true},   {100, 579, true},  {100, 580, false},                     // y bounds
        {419, 300, false}, {420, 300, true}, {639, 300, true},                      // player 2's x bounds
        {320, 320, false}, {-5, 100, false},
    };
    RectF last = Cursor().rect;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const int before = table.view.RepaintRequests();
        mouse.Move(c.x, c.y);
        EXPECT_EQ(table.view.RepaintRequests(), before + (c.x >= 0 ? 1 : 0));  // outside the view: no event
        if (c.x < 0) continue;
        EXPECT_EQ(Cursor().shown, c.shown);
        // Centred on the pointer's tip.
        if (c.shown) last = RectF{float(c.x - 10), float(c.y - 10), float(c.x + 10), float(c.y + 10)};
        EXPECT_EQ(Cursor().rect, last);  // a hidden chip keeps its place
    }
    mouse.Move(100, 100);
    EXPECT_EQ(Cursor().rect, (RectF{90, 90, 110, 110}));
    EXPECT_EQ(Cursor().sprite, 1);
}

TEST_F(Pointer, MovesOutsideTheViewArriveOnlyWhileTheLeftButtonIsHeld) {
    mouse.Move(100, 100);
    mouse.Press(L, 100, 100);
    const int before = table.view.RepaintRequests();
    mouse.Move(700, 100);
    EXPECT_EQ(table.view.RepaintRequests(), before + 1);
    EXPECT_FALSE(Cursor().shown);
    mouse.Release(L, 700, 100);  // off the layout: nothing placed
    EXPECT_EQ(table.State().Stake(1, 9), 0);

    mouse.Press(R, 100, 100);
    mouse.Move(100, 650);
    mouse.Release(R, 100, 650);
    EXPECT_EQ(table.view.RepaintRequests(), before + 1);
}

TEST_F(Pointer, SelectingShowsTheChipUnderThePointerOnTheNextMove) {
    mouse.Click(L, 355, 385);  // chip 9
    EXPECT_EQ(table.State().SelectedChip, 9);
    EXPECT_TRUE(Cursor().shown);  // at its last place, over the tray
    EXPECT_EQ(Cursor().sprite, 9);
    // Over chip 2's left half now lie the shown cursor chip and the spare layer;
    // a release there still picks chip 2.
    mouse.Click(L, 315, 310);
    EXPECT_EQ(table.State().SelectedChip, 2);
    EXPECT_EQ(table.view.LayerAt(315, 310), CursorLayer);
    mouse.Move(300, 450);
    EXPECT_FALSE(Cursor().shown);
    mouse.Move(500, 300);
    EXPECT_TRUE(Cursor().shown);
    EXPECT_EQ(Cursor().sprite, 2);
}

TEST_F(Pointer, NothingIsAcceptedDuringASpinButTheCursorFollows) {
    mouse.Click(L, 92, 90);
    ASSERT_EQ(table.State().Stake(1, 9), 1);
    SessionProbe::GameOf(table.session).State().Spinning = true;
    const int before = table.view.RepaintRequests();
    for (const auto& [button, x, y] : std::vector<std::tuple<Qt::MouseButton, int, int>>{
             {L, 92, 90}, {R, 92, 90}, {L, 512, 90}, {L, 355, 345}, {R, 275, 345}, {M, 315, 305}}) {
        mouse.Click(button, x, y);
    }
    {
        mouse.Press(L, 275, 345);
        mouse.Release(L, 300, 500);
    }
    EXPECT_EQ(table.State().Stake(1, 9), 1);
    EXPECT_EQ(table.State().Stake(2, 9), 0);
    EXPECT_EQ(table.State().SelectedChip, 1);
    EXPECT_EQ(table.view.RepaintRequests(), before);

    mouse.Move(200, 300);
    EXPECT_EQ(table.view.RepaintRequests(), before + 1);
    EXPECT_TRUE(Cursor().shown);
    EXPECT_EQ(Cursor().rect, (RectF{190, 290, 210, 310}));
}

// A release through the real view, point by point over both layouts and
// round them: a left release puts chip 1 on the spot the aim gives, and only there.
TEST(ReleaseCells, EveryOtherPointOfBothLayouts) {
    PixFolder pix;
    WiredTable table(pix.ExeFolder());
    table.session.SetUp();
    const GameState& state = table.State();
    long placed = 0;
    for (int y = -3; y < 605; y += 2)
        for (int x = -3; x < 645; x += 2) {
            PointerReleased(table.session, L, x, y, std::nullopt);
            const Aim aim = AimAt(x, y);
            const int layer = aim.spot > 0 ? LayerOfSpot(aim.player, aim.spot) : 0;
            const testing::LayerStakes stakes = testing::StakesByLayer(state);
            for (int i = 1; i < testing::kSpotLayerEnd; ++i)
                ASSERT_EQ(stakes[std::size_t(i)], i == layer ? 1 : 0) << x << "," << y << ": stake " << i;
            if (layer == 0) continue;
            ++placed;
            table.session.TakeChip(aim.player, aim.spot);
        }
    // Both printed layouts, 200 x 560 each less the blank corners beside the
    // zero and beside the column bets, 80 x 40 each.
    EXPECT_EQ(placed, 2L * (200 * 560 - 2 * 80 * 40) / 4);
}

}  // namespace
}  // namespace tandora::testing
