// The table picture against the rules: the wheel's pockets on the ball's path
// in the colours of the colour rule, and both layouts printed under the cells
// the pointer and the chip layers use.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <vector>

#include "model/aim.h"
#include "model/spot_coverage.h"
#include "model/wheel.h"
#include "pix_probe.h"

namespace tandora::pixtest {
namespace {

constexpr double kPocketDegrees = 360.0 / 37.0;
constexpr int kPlayer2Shift = 420;

class Table : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table_ = new QImage(LoadBmp(PixPath("back2.bmp"))); }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(table_->size(), QSize(640, 600)); }

    static Ink InkAt(double x, double y) { return Classify(table_->pixel(static_cast<int>(x), static_cast<int>(y))); }

    static QImage* table_;
};
QImage* Table::table_ = nullptr;

// Centre of the 20 x 20 cell of grid row r and column c, for player 1.
QPointF CellCentre(int row, int column) { return {20.0 * column + 10, 20.0 * row + 10}; }

TEST_F(Table, EveryPocketOnTheBallsPathShowsTheRuleColour) {
    for (int i = 0; i < 37; ++i) {
        const Ink want = InkOf(RuleColourOfPocket(i));
        const QPointF centre = OnWheel(kPathRadius, i * kPocketDegrees);
        // The pocket's colour holds a few pixels round the ball's centre.
        for (QPointF d : {QPointF(0, 0), QPointF(2, 0), QPointF(-2, 0), QPointF(0, 2), QPointF(0, -2)}) {
            const QPointF at = centre + d;
            EXPECT_EQ(InkAt(at.x(), at.y()), want)
                << "pocket " << i << " (number " << WheelOrder[static_cast<std::size_t>(i)] << ") at " << at.x() << ","
                << at.y();
        }
    }
}

TEST_F(Table, EveryPocketCarriesPrintedFiguresOutsideTheBallsPath) {
    // Light figures on each pocket's sector of the ring outside the path, none
    // on the path itself where the ball runs.
    for (int i = 0; i < 37; ++i) {
        int lightOutside = 0, lightOnPath = 0;
        for (double r = 83; r <= 93; r += 0.5)
            for (double a = -4; a <= 4; a += 0.25) {
                const QPointF p = OnWheel(r, i * kPocketDegrees + a);
                const QRgb c = table_->pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
                if (std::min({qRed(c), qGreen(c), qBlue(c)}) > 200) ++lightOutside;
            }
        for (double r = 64; r <= 76; r += 0.5) {
            const QPointF p = OnWheel(r, i * kPocketDegrees);
            const QRgb c = table_->pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
            if (std::min({qRed(c), qGreen(c), qBlue(c)}) > 200) ++lightOnPath;
        }
        EXPECT_GE(lightOutside, 8) << "pocket " << i;
        EXPECT_EQ(lightOnPath, 0) << "pocket " << i;
    }
}

TEST_F(Table, EachNumberBoxHasItsNumbersColourForBothPlayers) {
    for (int shift : {0, kPlayer2Shift}) {
        for (int n = 1; n <= 36; ++n) {
            const QPointF centre = CellCentre(3 + 2 * ((n - 1) / 3), 5 + 2 * ((n - 1) % 3)) + QPointF(shift, 0);
            const Ink want = InkOf(RuleColourOfNumber(n));
            // Off the printed figure, well inside the 40 x 40 box.
            for (QPointF d : {QPointF(-12, -12), QPointF(11, -12), QPointF(-12, 11), QPointF(11, 11)}) {
                const QPointF at = centre + d;
                EXPECT_EQ(InkAt(at.x(), at.y()), want)
                    << "number " << n << " at " << at.x() << "," << at.y();
            }
        }
        // Zero spans the top of the block round its cell.
        const QPointF zero = CellCentre(1, 7) + QPointF(shift, 0);
        for (double dx : {-40.0, -25.0, 25.0, 40.0})
            EXPECT_EQ(InkAt(zero.x() + dx, zero.y()), Ink::Green) << "zero box at x " << zero.x() + dx;
    }
}

TEST_F(Table, RedAndBlackBoxesShowTheirColour) {
    // Six even-money boxes of 80 pixels from y = 50: RED is the third, BLACK the fourth.
    for (int shift : {0, kPlayer2Shift}) {
        EXPECT_EQ(InkAt(30 + shift, 50 + 80 * 2 + 40), Ink::Red);
        EXPECT_EQ(InkAt(30 + shift, 50 + 80 * 3 + 40), Ink::Black);
        // And they are their own cells' boxes: grid rows 12 and 16 of column 1.
        EXPECT_EQ(InkAt(CellCentre(12, 1).x() + shift, CellCentre(12, 1).y()), Ink::Red);
        EXPECT_EQ(InkAt(CellCentre(16, 1).x() + shift, CellCentre(16, 1).y()), Ink::Black);
    }
}

// A printed line 2 pixels wide on coordinate v covers pixels v - 1 and v;
// a few pixels either side it is gone.
struct Line {
    bool vertical;
    int at;                  // x of a vertical line, y of a horizontal one
    std::vector<int> along;  // where to look along it
};

std::vector<Line> LayoutLines() {
    std::vector<Line> lines;
    // The number block: boxes 40 x 40 centred on the number cells, so the
    // lines run through the centres of the split cells.
    std::vector<int> numberRows, blockColumns;
    for (int j = 0; j < 12; ++j) numberRows.push_back(static_cast<int>(CellCentre(3 + 2 * j, 5).y()));
    for (int c : {5, 7, 9}) blockColumns.push_back(static_cast<int>(CellCentre(3, c).x()));
    for (int c : {4, 6, 8, 10}) lines.push_back({true, 20 * c + 10, numberRows});
    for (int j = 0; j <= 12; ++j) lines.push_back({false, static_cast<int>(CellCentre(2 + 2 * j, 5).y()), blockColumns});
    // The outside columns left of the block: x 10 to 50 and 50 to 90, split
    // into six even-money boxes of 80 and three dozens of 160 from y = 50.
    for (int x : {10, 50}) lines.push_back({true, x, numberRows});
    for (int k = 0; k <= 6; ++k) lines.push_back({false, 50 + 80 * k, {30}});
    for (int k = 0; k <= 3; ++k) lines.push_back({false, 50 + 160 * k, {70}});
    return lines;
}

TEST_F(Table, LayoutLinesLieOnTheGridForBothPlayers) {
    for (int shift : {0, kPlayer2Shift}) {
        for (const Line& line : LayoutLines()) {
            for (int along : line.along) {
                auto ink = [&](int across) {
                    return line.vertical ? InkAt(line.at + across + shift, along) : InkAt(along + shift, line.at + across);
                };
                const char* what = line.vertical ? "x" : "y";
                const int where = line.at + (line.vertical ? shift : 0);
                EXPECT_EQ(ink(-1), Ink::Gold) << "line " << what << " = " << where << " at " << along;
                EXPECT_EQ(ink(0), Ink::Gold) << "line " << what << " = " << where << " at " << along;
                EXPECT_NE(ink(-6), Ink::Gold) << "line " << what << " = " << where << " too wide at " << along;
                EXPECT_NE(ink(5), Ink::Gold) << "line " << what << " = " << where << " too wide at " << along;
            }
        }
    }
}

// The boxes the aim takes as printed, from the model: each outside box and
// each number box has a printed line along every edge, for both players.
TEST_F(Table, TheAimsPrintedBoxesAreThePrintedOnes) {
    for (int player : {1, 2}) {
        std::vector<std::pair<int, RectF>> boxes;
        for (const PrintedBox& box : OutsideBoxes(player)) boxes.push_back({box.spot, box.rect});
        for (int n = 1; n <= 36; ++n) boxes.push_back({-n, NumberBox(player, n)});
        for (const auto& [which, r] : boxes) {
            const int midX = int(r.left + r.right) / 2, midY = int(r.top + r.bottom) / 2;
            const std::pair<int, int> edges[] = {{int(r.left), midY}, {int(r.right), midY}};
            for (const auto& [x, y] : edges) {
                EXPECT_EQ(InkAt(x - 1, y), Ink::Gold) << "player " << player << " box " << which << " x " << x;
                EXPECT_EQ(InkAt(x, y), Ink::Gold) << "player " << player << " box " << which << " x " << x;
            }
            for (int y : {int(r.top), int(r.bottom)}) {
                EXPECT_EQ(InkAt(midX, y - 1), Ink::Gold) << "player " << player << " box " << which << " y " << y;
                EXPECT_EQ(InkAt(midX, y), Ink::Gold) << "player " << player << " box " << which << " y " << y;
            }
        }
    }
}

TEST_F(Table, TheTrayLiesBehindTheNineSelectors) {
    // Each selector's 20 x 20 place is on the tray, not on bare felt.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (QPoint d : {QPoint(10, 10), QPoint(2, 2), QPoint(17, 17)})
                EXPECT_NE(InkAt(270 + 40 * c + d.x(), 300 + 40 * r + d.y()), Ink::Green)
                    << "selector " << 3 * r + c + 1;
}

}  // namespace
}  // namespace tandora::pixtest
