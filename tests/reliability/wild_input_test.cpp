// A seeded storm of input through the real window: mouse presses, moves and
// releases of every button anywhere on and far off the table, presses of PLAY,
// spin ticks run to completion and chip selections, with the game's invariants
// checked after every single event.
//
// Three storms of 100,000 events each. TANDORA_STORM_SEED runs the one storm of
// that seed instead (a failure prints its seed and the number of the event that
// broke an invariant); TANDORA_STORM_EVENTS sets the length.
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "model/bet_catalog.h"
#include "model/aim.h"
#include "model/bet_layout.h"
#include "model/wheel.h"
#include "tests/model/rules.h"
#include "tests/support/window_rig.h"
#include "tests/support/layer_stakes.h"

namespace tandora::reliability {
namespace {

using tandora::testing::Message;
using tandora::testing::WindowRig;

// The folder that holds the generated pix/, ending with '/'.
std::string GeneratedPixParent() {
    // absolutePath drops the last path component, so a pix directory named without a trailing
    // slash yields the folder above it. The slash is put back so that callers can append "pix/".
    return QFileInfo(QStringLiteral(TANDORA_PIX_DIR)).absolutePath().toStdString() + "/";
}

using tandora::testing::EuropeanColour;
using tandora::testing::NumberCell;

// An unset or empty variable gives the fallback. Base 0 lets the text be decimal, hexadecimal with
// 0x or octal with a leading 0; text that is no number at all reads as 0, not as the fallback.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

using Stakes = tandora::testing::LayerStakes;
using tandora::testing::StakesByLayer;

// --- the rules the storm checks against, stated from the layout's geometry --

// Column of the left edge of the block of numbers: streets lie on the rows of
// numbers, six-lines on the rows between them.
constexpr int kEdgeColumn = 4;

// What one player's chips return for the number n: every chip whose cell
// touches the number's cell inside the block pays 36 (the number itself), 18
// (a line beside it) or 9 (a corner), the edge pays the street and the
// six-lines, and the boxes outside pay for the number's properties.
std::int64_t ExpectedReturn(int n, const Stakes& stakes, int player) {
    // SpotAt and the named box spots are the same for both players; adding this offset turns such
    // a spot into the player's own layer.
    const int offset = player == 2 ? Player2LayerOffset : 0;
    // Cells off the grid and cells without a spot count as an empty stake, so the neighbour sums
    // below need no bounds checks of their own.
    auto stakeAt = [&](int row, int column) -> std::int64_t {
        if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return 0;
        const int spot = SpotAt(row, column);
        return spot > 0 ? stakes[spot + offset] : 0;
    };
    auto stakeOn = [&](int spot) -> std::int64_t { return stakes[spot + offset]; };

    const auto cell = NumberCell(n);
    // All factors are gross returns with the stake included: a chip of 10 on the number itself
    // gives 360 here, and CheckChange subtracts the total stake separately.
    std::int64_t win = 36 * stakeAt(cell.row, cell.column);

    // The line under the zero's box, grid row 2, which the grid leaves empty:
    // a chip there covers the zero and the numbers of the first row its cell
    // touches (at the edge, the whole row), 36 shared among them.
    constexpr std::array<int, kGridColumns> kZeroLine = {0, 0, 0, 0, 157, 152, 155, 153, 156, 154, 0};
    // The number of fields a zero line chip covers is counted from the geometry. With 1, 2 and 3
    // in columns 5, 7 and 9, a chip in column 5 touches only the 1 and returns 36 / 2 = 18 times
    // its stake, one in column 6 touches 1 and 2 and returns 12 times, and the edge covers all
    // four fields and returns 9 times.
    for (int column = kEdgeColumn; column < kGridColumns; ++column) {
        if (kZeroLine[column] == 0) continue;
        // The zero itself is the first covered field, so the divisor is at least 2.
        int covered = 1;
        bool coversN = n == 0;
        for (int first = 1; first <= 3; ++first)
            if (column == kEdgeColumn || std::abs(NumberCell(first).column - column) <= 1) {
                ++covered;
                coversN = coversN || first == n;
            }
        // LayerOfSpot is needed here instead of the plain offset, because the zero line's layers
        // of both players lie behind all the grid layers. The division is exact, as covered is 2,
        // 3 or 4.
        if (coversN) win += 36 / covered * stakes[LayerOfSpot(player, kZeroLine[column])];
    }
    // Zero must leave here: the tests for low and even would otherwise pay it, and (0 - 1) % 3 is
    // -1, an index in front of the first column spot.
    if (n == 0) return win;

    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            // The number's own cell is already counted, and the edge column is left out because
            // chips there are streets and six-lines, not splits and corners.
            if ((dr == 0 && dc == 0) || cell.column + dc <= kEdgeColumn) continue;
            // A neighbour moved in both directions is a corner, one moved in a single direction is
            // a split.
            win += (dr != 0 && dc != 0 ? 9 : 18) * stakeAt(cell.row + dr, cell.column + dc);
        }
    win += 12 * stakeAt(cell.row, kEdgeColumn);
    // The six-lines above and below the number's row both contain it, so each pays if it holds a
    // chip.
    win += 6 * stakeAt(cell.row - 1, kEdgeColumn) + 6 * stakeAt(cell.row + 1, kEdgeColumn);

    // In each of these pairs exactly one box wins for any number from 1 to 36.
    win += 2 * stakeOn(EuropeanColour(n) == kRed ? RedSpot : BlackSpot);
    win += 2 * stakeOn(n <= 18 ? LowSpot : HighSpot);
    win += 2 * stakeOn(n % 2 == 0 ? EvenSpot : OddSpot);
    // Counting from 0 makes the divisions fall on the right box: 17 gives 16 / 12 = 1, the second
    // dozen, and 16 % 3 = 1, the second column.
    win += 3 * stakeOn(DozenSpots[(n - 1) / 12]);
    win += 3 * stakeOn(ColumnSpots[(n - 1) % 3]);
    return win;
}

// The search starts behind entry 0, since chips are numbered from 1. A stake of 0 therefore has to
// be handled by the caller as an empty spot.
bool IsChipValue(std::int32_t v) {
    return std::find(ChipValues.begin() + 1, ChipValues.end(), v) != ChipValues.end();
}

// The stake entries are the layers of the spots: the grid's of player 1 and
// of player 2, then the zero line's of player 1 and of player 2.
constexpr int kLineLayers = kLayoutSpotCount - kSpotCount;
// Player 2's grid layers end at Player2LayerOffset + kSpotCount; the zero line blocks follow
// without a gap.
constexpr int kFirstLineLayer = Player2LayerOffset + kSpotCount + 1;

// The second range takes in player 2's grid layers and both zero line blocks at once, as they are
// contiguous. Entry 0 and whatever lies between the two ranges belong to no spot, and CheckRecord
// wants them empty.
bool IsSpotEntry(int entry) {
    return (entry >= 1 && entry <= kSpotCount) ||
           (entry > Player2LayerOffset && entry < kFirstLineLayer + 2 * kLineLayers);
}

// Only meaningful for entries that IsSpotEntry accepts. The zero line has to be tested first,
// because player 1's line layers also lie above Player2LayerOffset.
int OwnerOf(int entry) {
    if (entry >= kFirstLineLayer) return entry < kFirstLineLayer + kLineLayers ? 1 : 2;
    return entry > Player2LayerOffset ? 2 : 1;
}

// The inverse of the layer numbering, with the player dropped. The remainder folds player 2's zero
// line block onto the same spots as player 1's.
int SpotOfEntry(int entry) {
    if (entry >= kFirstLineLayer) return kSpotCount + 1 + (entry - kFirstLineLayer) % kLineLayers;
    return entry > Player2LayerOffset ? entry - Player2LayerOffset : entry;
}

Money BalanceOf(const GameState& s, int p) { return s.Account(p).Balance; }
// The writable overload exists for TopUpBrokePlayers; the checks read through the const one.
Money& BalanceOf(GameState& s, int p) { return s.Account(p).Balance; }
Money TotalOf(const GameState& s, int p) { return s.Account(p).TotalStake; }
Money WinOf(const GameState& s, int p) { return s.Account(p).Win; }

// --- the storm ----------------------------------------------------------------

constexpr std::array<Qt::MouseButton, 6> kButtons = {Qt::LeftButton, Qt::RightButton,   Qt::MiddleButton,
                                                     Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton4};

// Move, Press and Release go to the table view as mouse events, Play clicks the window's button,
// Tick calls the spin's step directly, and Repaint lets Qt deal with its pending events.
enum class Kind { Move, Press, Release, Play, Tick, Repaint };

// The point is in the view's own pixels and may lie far outside it. Next fills it in for every
// kind, but only the mouse kinds use it.
struct Event {
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    int x = 0, y = 0;
};

// The names stand in the same order as kButtons, and a change to one list needs the same change in
// the other. Two buttons read as "left+right".
std::string ButtonNames(Qt::MouseButtons buttons) {
    static constexpr const char* kNames[] = {"left", "right", "middle", "back", "forward", "extra 4"};
    std::string names;
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (buttons & kButtons[i]) {
            if (!names.empty()) names += '+';
            names += kNames[i];
        }
    return names.empty() ? "nothing" : names;
}

// The held buttons are those from before the event, so a press shows what was already down when it
// came.
std::string Describe(const Event& e, Qt::MouseButtons held) {
    std::ostringstream out;
    switch (e.kind) {
        case Kind::Move: out << "move"; break;
        case Kind::Press: out << "press " << ButtonNames(e.button); break;
        case Kind::Release: out << "release " << ButtonNames(e.button); break;
        case Kind::Play: out << "PLAY"; break;
        case Kind::Tick: out << "tick"; break;
        case Kind::Repaint: out << "event loop pass"; break;
    }
    if (e.kind == Kind::Move || e.kind == Kind::Press || e.kind == Kind::Release)
        out << " at (" << e.x << ", " << e.y << ") holding " << ButtonNames(held);
    return out.str();
}

// The counts show afterwards whether the storm really reached the situations it is for. A tick
// counts in ticks even when no ball runs, but in spinTicks only during a spin.
struct Tally {
    long events = 0, moves = 0, presses = 0, releases = 0, plays = 0, ticks = 0, spinTicks = 0;
    long spins = 0, refused = 0, finishingPlays = 0, placed = 0, removed = 0, selected = 0;
    long farLeftReleases = 0, releasesWhileSpinning = 0, topUps = 0, frameChecks = 0;
};

// Drives the rig with random events and checks the game after each one. All its choices come from
// one seeded generator and depend on the game's state and the buttons held, so a seed repeats its
// storm as long as the game answers the same way. The rig is only referred to and must outlive the
// storm.
class Storm {
public:
    Storm(WindowRig& rig, std::uint64_t seed) : rig_(rig), seed_(seed), rng_(seed) {}

    // Runs until the count is reached or an invariant breaks; the failure
    // names the event.
    ::testing::AssertionResult Run(long count) {
        for (long n = 0; n < count; ++n) {
            // The top-up has to come before the snapshot. After it, the added money would look
            // like a balance that moved by itself and CheckChange would report it.
            TopUpBrokePlayers();
            const GameState before = rig_.State();
            const std::size_t messagesBefore = rig_.messages.size();
            const Event e = Next(before.Spinning);
            // Deliver changes held_, so the buttons are kept for the description.
            const Qt::MouseButtons heldBefore = held_;
            Deliver(e);
            ++tally.events;
            // The event is recorded before the checks, so the one that breaks an invariant is the
            // last line of the failure report.
            recent_.push_back(Describe(e, heldBefore));
            if (recent_.size() > 12) recent_.pop_front();

            // The first fault stops the remaining checks. The record is checked first because the
            // later checks take its stakes as the measure for the picture and the payouts.
            std::string fault = CheckRecord(rig_.State());
            if (fault.empty()) fault = CheckScene(rig_.State());
            if (fault.empty()) fault = CheckReadOuts(rig_.State());
            if (fault.empty()) fault = CheckChange(e, before, rig_.State(), messagesBefore);
            // Composing the whole picture is done only after every 500th event, which makes 200
            // times in a storm of 100,000.
            if (fault.empty() && n % 500 == 499) fault = CheckFrame();
            if (!fault.empty()) return Failure(n, fault);
        }
        return ::testing::AssertionSuccess();
    }

    Tally tally;

private:
    // Both ends are included. The standard does not fix how this distribution uses the generator,
    // so a seed may give a different storm with another standard library.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Chance(30) is true for the draws 0 to 29, which is 30 in 100.
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    Event Next(bool spinning) {
        Event e;
        const int roll = Pick(0, 99);
        if (spinning) {
            // Ticks are most of what happens while the ball runs.
            e.kind = roll < 70 ? Kind::Tick : roll < 82 ? Kind::Move : roll < 88 ? Kind::Press
                   : roll < 96 ? Kind::Release : roll < 99 ? Kind::Play : Kind::Repaint;
        } else {
            // The thresholds are cumulative: 35 moves, 24 presses, 34 releases, 2 presses of PLAY,
            // 3 ticks and 2 event loop passes in 100. Releases get a large share because chips are
            // placed, removed and chosen by them.
            e.kind = roll < 35 ? Kind::Move : roll < 59 ? Kind::Press : roll < 93 ? Kind::Release
                   : roll < 95 ? Kind::Play : roll < 98 ? Kind::Tick : Kind::Repaint;
        }
        if (e.kind == Kind::Press) {
            // Mostly a button not yet held; now and then a press the view has
            // already seen, as after a lost event.
            e.button = kButtons[std::size_t(Pick(0, int(kButtons.size()) - 1))];
            // Half of the other draws are turned into the left button, which brings its share to
            // 1/6 + 5/12 = 7/12. The draw does not look at held_.
            if (e.button != Qt::LeftButton && Chance(50)) e.button = Qt::LeftButton;
        } else if (e.kind == Kind::Release) {
            std::vector<Qt::MouseButton> down;
            for (Qt::MouseButton b : kButtons)
                if (held_ & b) down.push_back(b);
            // The remaining 15 in 100, and each release with nothing held, take any of the six
            // buttons, so the view also gets releases without a press.
            if (!down.empty() && Chance(85))
                e.button = down[std::size_t(Pick(0, int(down.size()) - 1))];
            else
                e.button = kButtons[std::size_t(Pick(0, int(kButtons.size()) - 1))];
        }
        QPoint p = PickPoint();
        if (e.kind == Kind::Release && !spinning) {
            // Besides the wild releases, some that players make on purpose:
            // chips taken off, above all when a balance is below 0, and put down.
            const GameState& s = rig_.State();
            // Player 1 goes first when both are below 0, the same order in which CheckChange
            // expects PLAY to name the player. 0 means nobody, and OccupiedSpot then takes chips
            // of either.
            const int broke = s.Balance1 < 0 ? 1 : s.Balance2 < 0 ? 2 : 0;
            std::optional<Target> target;
            // With a player below 0 both chances count, 30 and then 6 of the remaining 70, about
            // 34 in 100 together; otherwise it is 6.
            if ((broke && Chance(30)) || Chance(6)) target = OccupiedSpot(broke);
            if (target) {
                e.button = Qt::RightButton;
            } else if (Chance(25)) {
                // This is also reached when a chip was to be taken off but none lies on the table.
                // The button need not be held beforehand.
                target = Target{Pick(1, 2), Pick(1, kLayoutSpotCount)};
                e.button = Qt::LeftButton;
            }
            if (target) p = PointOnSpot(target->player, target->spot);
        }
        e.x = p.x();
        e.y = p.y();
        return e;
    }

    struct Target {
        int player, spot;
    };
    // A spot holding a chip, of the given player or of either (0).
    std::optional<Target> OccupiedSpot(int player) {
        std::vector<int> entries;
        const Stakes stakes = StakesByLayer(rig_.State());
        // Each entry with a stake belongs to a spot, or CheckRecord would have ended the storm, so
        // OwnerOf may be asked about it.
        for (int entry = 0; entry < int(stakes.size()); ++entry)
            if (stakes[std::size_t(entry)] != 0 && (player == 0 || OwnerOf(entry) == player)) entries.push_back(entry);
        if (entries.empty()) return std::nullopt;
        const int entry = entries[std::size_t(Pick(0, int(entries.size()) - 1))];
        return Target{OwnerOf(entry), SpotOfEntry(entry)};
    }

    // A point whose release falls on the spot: one of its chip place that the aim gives it.
    QPoint PointOnSpot(int player, int spot) {
        const RectF r = SpotRect(player, spot);
        // Points of the 20 x 20 place are drawn until the aim assigns one to this spot, since
        // neighbouring spots can claim part of it. The loop ends only if the aim leaves each spot
        // at least one pixel of its place.
        while (true) {
            const QPoint p(int(r.left) + Pick(0, 19), int(r.top) + Pick(0, 19));
            if (AimedSpot(player, p.x(), p.y()) == spot) return p;
        }
    }

    QPoint PickPoint() {
        // These are the buttons held before the event. The farthest points are kept for a drag
        // with the left button; without one their share goes to the nearer wild points.
        const bool dragging = held_ & Qt::LeftButton;
        const int roll = Pick(0, 99);
        if (roll < 25) return {Pick(0, TableView::kWidth - 1), Pick(0, TableView::kHeight - 1)};
        if (roll < 50) return PointOnSpot(Pick(1, 2), Pick(1, kLayoutSpotCount));
        if (roll < 62) {
            // The selectors are counted row by row: k = 5 is column 2 of row 1, with its corner at
            // (350, 340).
            const int k = Pick(0, 8);
            return {270 + 40 * (k % 3) + Pick(0, 19), 300 + 40 * (k / 3) + Pick(0, 19)};
        }
        if (roll < 74) {
            // On and next to the edges of the zones, the tray strip and the view.
            static constexpr int xs[] = {-1, 0, 10, 50, 90, 210, 220, 250, 380, 420, 430, 470, 510, 630, 639, 640};
            static constexpr int ys[] = {-1, 0, 10, 50, 530, 570, 580, 599, 600};
            // The shift by up to one pixel puts points on both sides of each edge, where an
            // off-by-one in a zone would show.
            return {xs[Pick(0, std::size(xs) - 1)] + Pick(-1, 1), ys[Pick(0, std::size(ys) - 1)] + Pick(-1, 1)};
        }
        if (roll < 90 || !dragging) return {Pick(-3000, 3640), Pick(-3000, 3600)};
        // Far away, as far as a window system reports.
        const double reach = std::pow(10.0, Pick(30, 90) / 10.0);
        // The distance runs from 10 to the power 3 up to 10 to the power 9, evenly over the
        // exponents. Even the largest plus 639 still fits a 32-bit int. The two signs are drawn
        // separately, so all four directions occur.
        return {int(Pick(0, 1) ? reach : -reach) + Pick(0, 639), int(Pick(0, 1) ? -reach : reach) + Pick(0, 599)};
    }

    void SendMouse(QEvent::Type type, Qt::MouseButton button, int x, int y) {
        TableView& view = rig_.View();
        // The middle of the pixel, so that rounding in either direction is not decided by an edge.
        const QPointF local(x + 0.5, y + 0.5);
        const Qt::KeyboardModifiers modifiers = Chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
        // Qt's convention is that the button state includes the button of a press and no longer
        // that of a release. Deliver must therefore update held_ before it calls this.
        QMouseEvent event(type, local, view.mapToGlobal(local), button, held_, modifiers);
        // sendEvent returns only after the view has handled the event, so the checks can follow at
        // once.
        QCoreApplication::sendEvent(&view, &event);
    }

    void Deliver(const Event& e) {
        switch (e.kind) {
            case Kind::Move:
                ++tally.moves;
                SendMouse(QEvent::MouseMove, Qt::NoButton, e.x, e.y);
                break;
            case Kind::Press:
                ++tally.presses;
                held_ |= e.button;
                SendMouse(QEvent::MouseButtonPress, e.button, e.x, e.y);
                break;
            case Kind::Release: {
                ++tally.releases;
                // Both this and the spin test below look at the state before the release, so they
                // have to stay ahead of the lines that change it.
                const bool farLeft = e.button == Qt::LeftButton && (held_ & Qt::LeftButton) &&
                                     !QRect(0, 0, TableView::kWidth, TableView::kHeight).contains(e.x, e.y);
                if (farLeft) ++tally.farLeftReleases;
                if (rig_.State().Spinning) ++tally.releasesWhileSpinning;
                held_ &= ~Qt::MouseButtons(e.button);
                SendMouse(QEvent::MouseButtonRelease, e.button, e.x, e.y);
                break;
            }
            case Kind::Play:
                ++tally.plays;
                // Each press of PLAY finds the rig's clock at a new reading drawn from the seed,
                // so it does not depend on the real time.
                rig_.clock.now = std::uint32_t(Pick(0, 86'399'999));
                QTest::mouseClick(rig_.play, Qt::LeftButton);
                break;
            case Kind::Tick:
                ++tally.ticks;
                // Counted before the tick, because the stop tick clears Spinning and would
                // otherwise be missed. Ticks that a press of PLAY runs to finish a spin are not
                // counted; the test expects no clicks from them.
                if (rig_.State().Spinning) ++tally.spinTicks;
                rig_.window.Input().Tick();
                break;
            case Kind::Repaint:
                QCoreApplication::processEvents();
                break;
        }
    }

    // A player whose money on and off the table is nearly gone gets more from
    // outside the game, between events, so the storm keeps betting.
    void TopUpBrokePlayers() {
        GameState& s = rig_.State();
        if (s.Spinning) return;
        for (int p : {1, 2}) {
            // Money on the table counts too. A player with -60 and 100 staked still has 40 and
            // gets nothing, so balances below 0 last long enough for PLAY to be refused.
            if (BalanceOf(s, p) + TotalOf(s, p) >= 20) continue;
            BalanceOf(s, p) += 3000;
            // The balance was written straight into the state, past the game's own code, so the
            // read-out must be told or CheckReadOuts would fail.
            rig_.window.Readouts().ShowBalance(p, BalanceOf(s, p));
            ++tally.topUps;
        }
    }

    // Checks what must hold of the state at any moment, whatever the event was. Like the other
    // checks it returns an empty string when all is well and the fault in words otherwise.
    std::string CheckRecord(const GameState& s) const {
        std::int64_t sums[3] = {0, 0, 0};
        for (int p : {1, 2})
            for (int bet = 0; bet <= kMaxBets; ++bet)
                if ((bet < 1 || bet > kLayoutSpotCount) && s.Stake(p, bet) != 0)
                    return "player " + std::to_string(p) + "'s stake entry " + std::to_string(bet) + " holds " +
                           std::to_string(s.Stake(p, bet));
        // The same stakes seen by layer. This also covers entries that belong to no spot and so
        // never appear in the per-player loop above.
        const Stakes stakes = StakesByLayer(s);
        for (int entry = 0; entry < int(stakes.size()); ++entry) {
            const std::int32_t stake = stakes[std::size_t(entry)];
            if (!IsSpotEntry(entry)) {
                if (stake != 0) return "stake entry " + std::to_string(entry) + " holds " + std::to_string(stake);
                continue;
            }
            if (stake != 0 && !IsChipValue(stake))
                return "stake entry " + std::to_string(entry) + " holds " + std::to_string(stake) +
                       ", which is no chip's value";
            sums[OwnerOf(entry)] += stake;
        }
        for (int p : {1, 2})
            if (sums[p] != TotalOf(s, p))
                return "player " + std::to_string(p) + "'s total stake is " + std::to_string(TotalOf(s, p)) +
                       " but the stakes add up to " + std::to_string(sums[p]);
        if (s.SelectedChip < 1 || s.SelectedChip > 9) return "selected chip " + std::to_string(s.SelectedChip);
        // The timer is enabled exactly while the ball runs, even though its ticks are cut off from
        // the window in this test.
        if (rig_.window.Timer().Enabled() != s.Spinning) return "the spin timer runs apart from the spin";
        return {};
    }

    std::string CheckScene(const GameState& s) const {
        const TableView& view = rig_.View();
        if (view.LayerCount() != kLayerCount) return "the scene has " + std::to_string(view.LayerCount()) + " layers";
        const Stakes stakes = StakesByLayer(s);
        for (int entry = 0; entry < int(stakes.size()); ++entry) {
            if (!IsSpotEntry(entry)) continue;
            const auto layer = view.Layer(entry);
            const std::int32_t stake = stakes[std::size_t(entry)];
            // A chip is visible if and only if its spot has a stake. The sprite is compared only
            // for visible chips, so a hidden layer may keep an old one.
            if (layer->shown != (stake != 0))
                return "chip layer " + std::to_string(entry) + (layer->shown ? " shown" : " hidden") +
                       " with a stake of " + std::to_string(stake);
            if (stake != 0 && ChipValues[std::size_t(layer->sprite)] != stake)
                return "chip layer " + std::to_string(entry) + " shows chip " + std::to_string(layer->sprite) +
                       " for a stake of " + std::to_string(stake);
        }
        if (view.Layer(CursorLayer)->sprite != s.SelectedChip)
            return "the cursor chip shows chip " + std::to_string(view.Layer(CursorLayer)->sprite) + " with chip " +
                   std::to_string(s.SelectedChip) + " selected";
        const auto ball = view.Layer(BallLayer);
        // The ball's position can lie between pockets during a spin; it is drawn at the nearest
        // one.
        if (!ball->shown || !(ball->rect == BallRect(int(std::lround(s.BallPosition)))))
            return "the ball is not drawn at pocket " + std::to_string(std::lround(s.BallPosition));
        return {};
    }

    std::string CheckReadOuts(const GameState& s) const {
        auto shows = [](const SevenSegment* readOut, std::int64_t value) {
            // A value beyond the display's range has to show as the nearest limit while FullValue
            // still holds the true amount.
            return readOut->Value() == std::clamp<std::int64_t>(value, readOut->Minimum(), readOut->Maximum()) &&
                   readOut->FullValue() == value;
        };
        for (int p : {1, 2}) {
            const std::string who = "player " + std::to_string(p) + "'s ";
            if (!shows(rig_.bet[p], TotalOf(s, p))) return who + "BET read-out disagrees with the total stake";
            if (!shows(rig_.win[p], WinOf(s, p))) return who + "WIN read-out disagrees with the return";
            if (!shows(rig_.balance[p], BalanceOf(s, p))) return who + "BALANCE read-out disagrees with the balance";
            // A balance of exactly 0 is still white, which matches PLAY being refused only below
            // 0.
            const QColor lit = BalanceOf(s, p) < 0 ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF);
            if (rig_.balance[p]->HighColour() != lit) return who + "balance is lit in the wrong colour";
        }
        if (!shows(rig_.result, s.ResultNumber)) return "the result read-out disagrees with the result";
        return {};
    }

    // What one event may have changed.
    std::string CheckChange(const Event& e, const GameState& before, const GameState& after,
                            std::size_t messagesBefore) {
        // Compares the state before and after one event. The cases are taken in order: the end of
        // a spin, a running spin, a press of PLAY, then everything else; each returns, so later
        // ones can rely on the earlier ones not applying.
        for (std::size_t i = messagesBefore; i < rig_.messages.size(); ++i)
            if (rig_.messages[i].kind == MessageKind::Error)
                return "error box: " + rig_.messages[i].text.toStdString();
        if (QApplication::activeModalWidget()) return "a modal box is open";
        const std::size_t newMessages = rig_.messages.size() - messagesBefore;

        // A press of PLAY during a spin runs its remaining ticks at once: it
        // ends the spin as its stop tick would have.
        const bool finishing = e.kind == Kind::Play && before.Spinning;
        const bool stopTick = (e.kind == Kind::Tick || finishing) && before.Spinning && !after.Spinning;
        if (stopTick) {
            ++tally.spins;
            if (finishing) ++tally.finishingPlays;
            if (!tandora::testing::SameStakes(after, before) || after.SelectedChip != before.SelectedChip)
                return "the stop tick changed the stakes or the chip";
            for (int p : {1, 2}) {
                // The chips from before the tick are paid on the number that the tick has set, so
                // a stake altered during settlement could not hide a wrong return.
                const std::int64_t expected = ExpectedReturn(after.ResultNumber, StakesByLayer(before), p);
                if (WinOf(after, p) != expected)
                    return "player " + std::to_string(p) + " returned " + std::to_string(WinOf(after, p)) + " on " +
                           std::to_string(after.ResultNumber) + ", the chips return " + std::to_string(expected);
                if (TotalOf(after, p) != TotalOf(before, p)) return "the stop tick changed a total stake";
                // The chips stay down after a spin and are paid for again. With a balance of 40,
                // 100 staked and no return the balance becomes -60, which is how a player comes to
                // be refused; with a return of 360 it becomes 300. The sum is formed in 64 bits so
                // that it cannot overflow.
                if (std::int64_t(BalanceOf(after, p)) != BalanceOf(before, p) + expected - TotalOf(before, p))
                    return "player " + std::to_string(p) + "'s balance went from " +
                           std::to_string(BalanceOf(before, p)) + " to " + std::to_string(BalanceOf(after, p)) +
                           " with a return of " + std::to_string(expected) + " and a total stake of " +
                           std::to_string(TotalOf(before, p));
            }
            return newMessages == 0 ? std::string() : "a message during the spin";
        }

        // Leaves out the selected chip and the fields of the spin, which the callers treat
        // separately.
        auto sameMoney = [&] {
            return tandora::testing::SameStakes(after, before) && after.TotalStake1 == before.TotalStake1 &&
                   after.TotalStake2 == before.TotalStake2 && after.Balance1 == before.Balance1 &&
                   after.Balance2 == before.Balance2 && after.Win1 == before.Win1 && after.Win2 == before.Win2;
        };

        if (before.Spinning) {
            // A press of PLAY that did end the spin was dealt with above as a stop tick, so the
            // ball must still be running here.
            if (finishing) return "a press of PLAY during the spin did not finish it";
            if (!sameMoney() || after.SelectedChip != before.SelectedChip)
                return "money, stakes or the chip changed while the ball was running";
            if (!after.Spinning) return "the spin ended without its stop tick";
            // A tick may move the ball and is let off the full comparison; any other event must
            // leave the whole state as it was.
            if (e.kind != Kind::Tick && !(after == before)) return "something other than a tick moved the spin";
            return newMessages == 0 ? std::string() : "a message during the spin";
        }

        // Between spins a chip only moves money between balance and table: putting down 50 lowers
        // the balance by 50 and raises the total stake by 50. Starting a spin keeps the sum as
        // well.
        for (int p : {1, 2})
            if (BalanceOf(after, p) + TotalOf(after, p) != BalanceOf(before, p) + TotalOf(before, p))
                return "player " + std::to_string(p) + "'s balance plus total stake moved between spins";

        if (e.kind == Kind::Play) {
            const int broke = before.Balance1 < 0 ? 1 : before.Balance2 < 0 ? 2 : 0;
            if (broke == 0) {
                if (!after.Spinning) return "PLAY with both balances at 0 or more started no spin";
                // The old return is cleared when the spin starts, but the chips remain for it.
                if (after.Win1 != 0 || after.Win2 != 0 || !tandora::testing::SameStakes(after, before))
                    return "the start of a spin kept a return or moved a stake";
                return newMessages == 0 ? std::string() : "a message at the start of a spin";
            }
            ++tally.refused;
            if (!(after == before)) return "a refused PLAY changed the game";
            if (newMessages != 1) return "a refused PLAY gave " + std::to_string(newMessages) + " messages";
            // The notice names the fix: chips to take off, or else a rebuy.
            const QString fix = TotalOf(before, broke) > 0
                                    ? QStringLiteral("Take chips off (CLEAR BETS) until the balance is 0 or more.")
                                    : QStringLiteral("Take another 1000 with REBUY to play on.");
            // The name is read from the player's edit box, so the notice has to use what stands
            // there at this moment.
            const QString expected = rig_.edit[broke]->text() + QStringLiteral(": Insufficient funds\n") + fix;
            if (rig_.messages.back().kind != MessageKind::Notice || rig_.messages.back().text != expected)
                return "a refused PLAY said \"" + rig_.messages.back().text.toStdString() + "\"";
            return {};
        }
        if (newMessages != 0) return "a message without a press of PLAY";
        if (after.Spinning) return "a spin started without PLAY";

        // Presses, moves, idle ticks and event loop passes end here. Placing, removing and
        // choosing a chip all happen on a release.
        if (e.kind != Kind::Release) {
            if (!sameMoney() || after.SelectedChip != before.SelectedChip)
                return "something other than a release changed a stake or the chip";
            return {};
        }
        const Stakes stakesAfter = StakesByLayer(after), stakesBefore = StakesByLayer(before);
        for (std::size_t entry = 0; entry < stakesAfter.size(); ++entry) {
            if (stakesAfter[entry] == stakesBefore[entry]) continue;
            // A chip replaced by one of another value counts as put down, since the entry changed
            // without becoming empty.
            if (stakesAfter[entry] == 0)
                ++tally.removed;
            else
                ++tally.placed;
        }
        if (after.SelectedChip != before.SelectedChip) ++tally.selected;
        return {};
    }

    // The picture the view keeps batch by batch is the one its layers make.
    std::string CheckFrame() {
        ++tally.frameChecks;
        // Repainting only what changed can leave traces of old chips behind; a picture built anew
        // from the same layers has none, so the two must be equal.
        return rig_.View().Frame() == testing::ComposedAfresh(rig_.View()) ? std::string()
                                                                : "the shown picture is not what the layers make";
    }

    ::testing::AssertionResult Failure(long n, const std::string& fault) {
        // The event number counts from 0, so a storm set to that number plus one events still
        // includes the one that failed.
        std::ostringstream out;
        out << "seed " << seed_ << ", event " << n << ": " << fault
            << "\nrepeat with TANDORA_STORM_SEED=" << seed_ << "; the last events were:";
        for (const std::string& line : recent_) out << "\n  " << line;
        return ::testing::AssertionFailure() << out.str();
    }

    WindowRig& rig_;
    const std::uint64_t seed_;
    std::mt19937_64 rng_;
    // The storm's own account of the buttons that are down, starting with none. It goes into each
    // mouse event and steers the choice of releases and far points.
    Qt::MouseButtons held_;
    std::deque<std::string> recent_;
};

// The first seed has a second role: its test is the one that runs when the environment names a
// seed, while the others are skipped.
constexpr std::uint64_t kSeeds[] = {20261214, 4099, 77777};

class WildInput : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WildInput, EveryEventKeepsTheGameWhole) {
    std::uint64_t seed = GetParam();
    // This asks only whether the variable is set. Set but empty, it still limits the run to one
    // storm, and EnvNumber then keeps the first seed.
    if (std::getenv("TANDORA_STORM_SEED")) {
        // One storm, the one asked for.
        if (seed != kSeeds[0]) GTEST_SKIP() << "TANDORA_STORM_SEED runs one storm";
        seed = EnvNumber("TANDORA_STORM_SEED", seed);
    }
    const long events = long(EnvNumber("TANDORA_STORM_EVENTS", 100000));
    std::cout << "storm seed " << seed << ", " << events << " events\n";

    WindowRig rig{{.clock = true, .click = true}};
    // Ticks come only from the storm, never from the clock.
    QObject::disconnect(&rig.window.Timer(), &QtSpinTimer::Ticked, &rig.window, nullptr);
    rig.window.show();
    rig.Activate();
    ASSERT_TRUE(rig.View().SceneBuilt()) << (rig.messages.empty() ? "" : rig.messages.front().text.toStdString());
    // rfind with position 0 can only match at the start, so this asks whether the first opened
    // file lies in the generated pix folder.
    ASSERT_EQ(rig.View().OpenedFiles().front().rfind(GeneratedPixParent() + "pix/", 0), 0u);

    Storm storm(rig, seed);
    // The result is kept and asserted only after the tally has been printed, so a failed storm
    // still shows how far it came.
    const ::testing::AssertionResult kept = storm.Run(events);

    const Tally& t = storm.tally;
    std::cout << t.events << " events: " << t.moves << " moves, " << t.presses << " presses, " << t.releases
              << " releases (" << t.farLeftReleases << " of the left button far off the view, "
              << t.releasesWhileSpinning << " during spins), " << t.plays << " presses of PLAY (" << t.refused
              << " refused, " << t.finishingPlays << " during spins), " << t.ticks << " ticks, " << t.spins
              << " spins; " << t.placed << " chips put down, " << t.removed << " taken off, " << t.selected
              << " chips chosen; " << t.topUps << " top-ups; " << t.frameChecks << " frame checks\n";

    ASSERT_TRUE(kept);

    // The storm reached every kind of situation it is meant to test.
    if (events >= 100000) {
        // These floors apply only to full-length storms; a shorter one may well miss a situation
        // without anything being wrong.
        EXPECT_GE(t.spins, 100);
        EXPECT_GE(t.refused, 20);
        EXPECT_GE(t.finishingPlays, 20);
        EXPECT_GE(t.placed, 1000);
        EXPECT_GE(t.removed, 200);
        EXPECT_GE(t.selected, 100);
        EXPECT_GE(t.farLeftReleases, 100);
        EXPECT_GE(t.releasesWhileSpinning, 1000);
    }
    // Every tick of a running spin, and only those, clicked.
    EXPECT_EQ(rig.click.clicks, t.spinTicks);
}

INSTANTIATE_TEST_SUITE_P(Storms, WildInput, ::testing::ValuesIn(kSeeds),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             // The parameter becomes part of the test's name, so each seed can be
                             // picked with a test filter.
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tandora::reliability
