#include "model/bet_catalog.h"

#include <algorithm>
#include <string_view>

#include "model/bet_layout.h"
#include "model/table_geometry.h"
#include "model/wheel.h"

namespace tandora {
namespace {

// Indexed by BetKind. The words are the ones the window's translations know.
constexpr std::array<BetKindWords, kStandardBetKinds> kStandardKinds = {{
    {"straight %1", NumberWords::Listed, "Straight (one number)"},
    {"split %1", NumberWords::Listed, "Split (two numbers)"},
    {"street %1", NumberWords::Listed, "Street (three numbers)"},
    {"corner %1", NumberWords::Listed, "Corner (four numbers)"},
    {"six-line %1", NumberWords::Range, "Six numbers"},
    {"%1, %2", NumberWords::Range, "Dozen, column"},
    {"%1, every third number from %2", NumberWords::Range, "Dozen, column"},
    {"low, %1", NumberWords::Range, "Red/black, odd/even, 1-18/19-36"},
    {"high, %1", NumberWords::Range, "Red/black, odd/even, 1-18/19-36"},
    {"even numbers", NumberWords::None, "Red/black, odd/even, 1-18/19-36"},
    {"odd numbers", NumberWords::None, "Red/black, odd/even, 1-18/19-36"},
    {"red numbers", NumberWords::None, "Red/black, odd/even, 1-18/19-36"},
    {"black numbers", NumberWords::None, "Red/black, odd/even, 1-18/19-36"},
    {"trio %1", NumberWords::Listed, "Trio (zero and two numbers)"},
    {"first four %1", NumberWords::Listed, "First four (0, 1, 2, 3)"},
}};
// What a winning chip of each kind returns, stake included, indexed by BetKind.
constexpr std::array<std::int32_t, kStandardBetKinds> kStandardReturns = {36, 18, 12, 9, 6, 3, 3, 2, 2, 2, 2, 2, 2, 12, 9};
constexpr std::array<const char*, 4> kDozenNames = {nullptr, "1st dozen", "2nd dozen", "3rd dozen"};
constexpr std::array<const char*, 4> kColumnNames = {nullptr, "1st column", "2nd column", "3rd column"};

// The block's chip places: streets and six-lines in its first grid column,
// then the numbers with their lines; the zones of those on its edges reach
// the printed block's edges.
constexpr int kFirstBlockColumn = 4, kLastBlockColumn = 9;
constexpr int kFirstBlockRow = 3, kLastBlockRow = 25;

constexpr RectF Rect(int left, int top, int right, int bottom) {
    return RectF{float(left), float(top), float(right), float(bottom)};
}

RectF Shifted(RectF r, int originX) {
    const auto dx = static_cast<float>(originX);
    return RectF{r.left + dx, r.top, r.right + dx, r.bottom};
}

RectF CellRect(GridCell cell) {
    return Rect(kCellSize * cell.column, kCellSize * cell.row, kCellSize * (cell.column + 1),
                kCellSize * (cell.row + 1));
}

bool IsRedNumber(int number) {
    for (int pocket = 0; pocket < kPocketCount; ++pocket)
        if (WheelOrder[pocket] == number) return PocketColour(pocket) == kRed;
    return false;
}

// The printed box of an outside spot, or for a spot of the block the cell
// of its chip place, reaching the block's edge where it lies on one.
RectF AimZone(int spot) {
    if (spot == ZeroSpot) return Rect(kPrintedBlockLeft, kPrintedZeroTop, kPrintedBlockRight, kPrintedBlockTop);
    constexpr std::array<int, 6> kEvenMoney = {LowSpot, EvenSpot, RedSpot, BlackSpot, OddSpot, HighSpot};
    for (std::size_t i = 0; i < kEvenMoney.size(); ++i) {
        const int top = kPrintedBlockTop + int(i) * kPrintedEvenMoneyBox;
        if (kEvenMoney[i] == spot) return Rect(kPrintedOutsideLeft, top, kPrintedDozenLeft, top + kPrintedEvenMoneyBox);
    }
    for (std::size_t i = 0; i < DozenSpots.size(); ++i) {
        const int top = kPrintedBlockTop + int(i) * kPrintedDozenBox;
        if (DozenSpots[i] == spot) return Rect(kPrintedDozenLeft, top, kPrintedBlockLeft, top + kPrintedDozenBox);
    }
    for (std::size_t i = 0; i < ColumnSpots.size(); ++i) {
        const int left = kPrintedBlockLeft + int(i) * kPrintedNumberBox;
        if (ColumnSpots[i] == spot)
            return Rect(left, kPrintedBlockBottom, left + kPrintedNumberBox, kPrintedColumnBottom);
    }
    // A spot of the zero line has its cell too: a band as high as a chip,
    // centred on the printed line, that lies over the foot of the zero's box
    // and the top of the first row's zones (a later bet's zone lies over an
    // earlier one's).
    const GridCell cell = CellOfSpot(spot);
    RectF zone = CellRect(cell);
    if (cell.column == kFirstBlockColumn) zone.left = kPrintedBlockLeft;
    if (cell.column == kLastBlockColumn) zone.right = kPrintedBlockRight;
    if (cell.row == kFirstBlockRow) zone.top = kPrintedBlockTop;
    if (cell.row == kLastBlockRow) zone.bottom = kPrintedBlockBottom;
    return zone;
}

// The kind of a bet of the zero line, by how many numbers it covers.
BetKind ZeroLineKind(const ZeroLineSpot& line) {
    switch (NumberSet(line.numbers).count()) {
        case 2: return BetKind::Split;
        case 3: return BetKind::Trio;
        default: return BetKind::FirstFour;
    }
}

// Every spot of the grid and of the zero line as a bet: its kind and numbers
// from the table it is found in, its place and zone from where it is printed.
BetCatalog MakeStandardBets() {
    std::array<Bet, kLayoutSpotCount + 1> bets{};
    auto cover = [&](int spot, BetKind kind, int number) {
        Bet& bet = bets[static_cast<std::size_t>(spot)];
        bet.kind = kind;
        bet.numbers |= std::uint64_t{1} << number;
    };
    for (int n = 0; n <= 36; ++n) {
        cover(StraightSpot[n], BetKind::Straight, n);
        if (n == 0) continue;
        for (const auto* table : {&SplitAbove, &SplitBelow, &SplitLeft, &SplitRight})
            if (const int spot = (*table)[n]; spot > 0) cover(spot, BetKind::Split, n);
        for (const auto* table : {&CornerUpLeft, &CornerUpRight, &CornerDownLeft, &CornerDownRight})
            if (const int spot = (*table)[n]; spot > 0) cover(spot, BetKind::Corner, n);
        const int numberRow = (n - 1) / 3;
        cover(StreetSpot[numberRow], BetKind::Street, n);
        if (numberRow < static_cast<int>(SixLineSpot.size())) cover(SixLineSpot[numberRow], BetKind::SixLine, n);
        if (numberRow > 0) cover(SixLineSpot[numberRow - 1], BetKind::SixLine, n);
        cover(DozenSpots[(n - 1) / 12], BetKind::Dozen, n);
        cover(ColumnSpots[(n - 1) % 3], BetKind::Column, n);
        cover(n <= 18 ? LowSpot : HighSpot, n <= 18 ? BetKind::Low : BetKind::High, n);
        cover(n % 2 == 0 ? EvenSpot : OddSpot, n % 2 == 0 ? BetKind::Even : BetKind::Odd, n);
        cover(IsRedNumber(n) ? RedSpot : BlackSpot, IsRedNumber(n) ? BetKind::Red : BetKind::Black, n);
    }
    for (const ZeroLineSpot& line : ZeroLineSpots) {
        Bet& bet = bets[static_cast<std::size_t>(line.spot)];
        bet.kind = ZeroLineKind(line);
        bet.numbers = line.numbers;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        bets[static_cast<std::size_t>(DozenSpots[i])].ordinal = int(i) + 1;
        bets[static_cast<std::size_t>(DozenSpots[i])].name = kDozenNames[i + 1];
        bets[static_cast<std::size_t>(ColumnSpots[i])].ordinal = int(i) + 1;
        bets[static_cast<std::size_t>(ColumnSpots[i])].name = kColumnNames[i + 1];
    }

    BetCatalog catalog;
    for (const BetKindWords& words : kStandardKinds) catalog.AddKind(words);
    for (int spot = 1; spot <= kLayoutSpotCount; ++spot) {
        Bet& bet = bets[static_cast<std::size_t>(spot)];
        bet.returns = kStandardReturns[static_cast<std::size_t>(bet.kind)];
        bet.place = CellRect(CellOfSpot(spot));
        bet.zone = AimZone(spot);
        catalog.Add(bet);
    }
    return catalog;
}

bool HoldsPoint(const RectF& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }

}  // namespace

RectF BetCatalog::PlaceOf(int player, int bet) const {
    return Holds(bet) ? Shifted((*this)[bet].place, LayoutOriginX(player)) : RectF{};
}

RectF BetCatalog::ZoneOf(int player, int bet) const {
    return Holds(bet) ? Shifted((*this)[bet].zone, LayoutOriginX(player)) : RectF{};
}

int BetCatalog::BetAt(int player, int x, int y) const {
    // In layout pixels, so the zones are read as they are kept.
    const int layoutX = x - LayoutOriginX(player);
    for (int bet = count_; bet >= 1; --bet)
        if (HoldsPoint((*this)[bet].zone, layoutX, y)) return bet;
    return 0;
}

std::vector<PayoutLine> BetCatalog::PayoutCard() const {
    // Kinds that return alike stand together: the trio beside the street,
    // the first four beside the corner.
    std::vector<PayoutLine> card;
    for (int kind = 0; kind < kindCount_; ++kind) {
        const std::string_view words = kinds_[static_cast<std::size_t>(kind)].card;
        for (int bet = 1; bet <= count_; ++bet) {
            const Bet& b = (*this)[bet];
            if (static_cast<int>(b.kind) != kind) continue;
            const bool listed = std::any_of(card.begin(), card.end(), [&](const PayoutLine& line) {
                return line.card == words && line.returns == b.returns;
            });
            if (!listed) card.push_back({kinds_[static_cast<std::size_t>(kind)].card, b.returns});
        }
    }
    std::stable_sort(card.begin(), card.end(),
                     [](const PayoutLine& a, const PayoutLine& b) { return a.returns > b.returns; });
    return card;
}

const BetCatalog& StandardBets() {
    static const BetCatalog catalog = MakeStandardBets();
    return catalog;
}

RectF SpotRect(int player, int spot, const BetCatalog& bets) { return bets.PlaceOf(player, spot); }

}  // namespace tandora
