// The bets of a layout as data: for each bet its kind, the numbers it covers,
// what it returns, where its chip is drawn, the printed box or line a point
// falls in to aim at it, and the words it is said in. The settlement, the aim,
// the keyboard cursor, the lit numbers, the screen reader, the help page's
// payout card and the paint tool all read it here, so a new bet is one entry
// (plus its picture and, for a new kind, its words).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/ports.h"
#include "model/table_geometry.h"

namespace tandora {

// Bit n is set when the set holds number n (0..36).
using NumberSet = std::bitset<37>;

// Room for the bets of a layout: bet numbers run from 1 to at most kMaxBets.
// The stakes of a game are kept for this many, whatever the catalog holds.
inline constexpr int kMaxBets = 192;
// Room for the kinds of bet.
inline constexpr int kMaxBetKinds = 32;

// The kinds of bet of the standard layout; a catalog may add kinds after
// FirstFour. The zero is a straight on 0, and a split of the zero line a
// split; the trio (0, 1, 2 or 0, 2, 3) returns what a street does and the
// first four (0, 1, 2, 3) what a corner does, but each is a bet of its own.
enum class BetKind : int {
    Straight, Split, Street, Corner, SixLine, Dozen, Column, Low, High, Even, Odd, Red, Black, Trio, FirstFour
};
inline constexpr int kStandardBetKinds = 15;

// How a bet's words give its numbers: not at all ("red numbers"), one by one
// ("split 17 and 20") or as a range ("six-line 13 to 18").
enum class NumberWords { None, Listed, Range };

// What the bets of a kind share: how they are said and the line of the help
// page's payout card they fall under. Both are English; the window says them
// again in its language, and a kind it has no words for keeps these.
struct BetKindWords {
    // The screen reader's words: %1 stands for the bet's numbers, or for its
    // name when it has one, and then %2 for its numbers.
    const char* speech = "";
    NumberWords numbers = NumberWords::None;
    // What the payout card calls the kind; kinds with the same words and the
    // same return share one line of the card.
    const char* card = "";
    friend bool operator==(const BetKindWords&, const BetKindWords&) = default;
};

struct Bet {
    BetKind kind = BetKind::Straight;
    int ordinal = 0;              // 1..3 for a dozen or a column bet, 0 for any other kind
    const char* name = nullptr;   // said before its numbers ("2nd dozen"); none for most
    std::uint64_t numbers = 0;    // bit n: a chip on the bet wins on number n
    std::int32_t returns = 0;     // per unit staked when it wins, stake included
    RectF place;                  // where its chip is drawn, on player 1's layout
    RectF zone;                   // where a point aims at it, on player 1's layout; right and bottom exclusive

    NumberSet Numbers() const { return NumberSet(numbers); }
    constexpr bool Covers(int number) const { return number >= 0 && number <= 36 && ((numbers >> number) & 1U) != 0; }
};

// One line of the payout card: what the kinds on it are called and what they
// return, stake included.
struct PayoutLine {
    const char* card = "";
    std::int32_t returns = 0;
};

// The bets of a layout, numbered from 1 in the order they were added, and
// the kinds they are of. Copyable: a copy may be given more bets and kinds.
class BetCatalog {
public:
    constexpr BetCatalog() = default;

    constexpr int Count() const { return count_; }
    constexpr bool Holds(int bet) const { return bet >= 1 && bet <= count_; }
    // The bet numbered `bet`, which the catalog holds.
    constexpr const Bet& operator[](int bet) const { return bets_[static_cast<std::size_t>(bet)]; }

    constexpr int KindCount() const { return kindCount_; }
    constexpr bool HoldsKind(BetKind kind) const {
        return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kindCount_;
    }
    constexpr const BetKindWords& Words(BetKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }

    // A new kind after the ones held; the kind it is. Kind 0 (Straight), with
    // nothing added, when there is no more room.
    constexpr BetKind AddKind(const BetKindWords& words) {
        if (kindCount_ >= kMaxBetKinds) return BetKind::Straight;
        kinds_[static_cast<std::size_t>(kindCount_)] = words;
        return static_cast<BetKind>(kindCount_++);
    }
    // A new bet after the ones held; its number. 0, with nothing added, when
    // there is no more room or its kind is not held.
    constexpr int Add(const Bet& bet) {
        if (count_ >= kMaxBets || !HoldsKind(bet.kind)) return 0;
        bets_[static_cast<std::size_t>(++count_)] = bet;
        return count_;
    }

    // A bet's chip place and aim zone on a player's layout (player 2's, or
    // player 1's for any other number); empty for a bet not held.
    RectF PlaceOf(int player, int bet) const;
    RectF ZoneOf(int player, int bet) const;

    // The bet a point of the table picture aims at on a player's layout; 0
    // where no bet's zone holds it. Where zones overlap, a later bet's lies
    // over an earlier one's.
    int BetAt(int player, int x, int y) const;

    // The lines of the payout card: each kind the catalog has bets of, with
    // what its bets return, from the largest return down and, for the same
    // return, in the order of the kinds; a line said once.
    std::vector<PayoutLine> PayoutCard() const;

private:
    std::array<Bet, kMaxBets + 1> bets_{};  // entry 0 is no bet
    std::array<BetKindWords, kMaxBetKinds> kinds_{};
    int count_ = 0;
    int kindCount_ = 0;
};

// The 157 bets of the printed layout: the 151 numbered as the layout's grid
// numbers its spots, then the six of the zero line (model/bet_layout.h), with
// the kinds of BetKind.
const BetCatalog& StandardBets();

// The picture rectangle of a player's spot: its bet's chip place.
RectF SpotRect(int player, int spot, const BetCatalog& bets = StandardBets());

}  // namespace tandora
