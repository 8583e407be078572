/*
 * Keeps undo and redo for one betting round by noting the stakes before and after a change. Done
 * steps of both players share one queue, while undone steps wait in a list per player. Undo and
 * Redo pass a step through Apply, which checks it against the table before changing anything, and
 * then move it to the other side. A new betting round empties it all.
 */
#include "model/bet_history.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "model/clear_bets.h"
#include "model/table_geometry.h"

namespace tandora {

std::int32_t BetHistory::StakeOn(int player, int spot) const {
    return game_.State().Stake(player, spot);
}

// Steps of an earlier round are dropped even while the wheel spins; the result says whether bets
// may change now.
bool BetHistory::InThisRound() {
    if (round_ != game_.BettingRound()) Forget();
    return !game_.State().Spinning;
}

// The const counterpart of InThisRound: it reports steps of an earlier round as unusable but
// leaves them in place.
bool BetHistory::Usable() const { return round_ == game_.BettingRound() && !game_.State().Spinning; }

void BetHistory::Forget() {
    done_.clear();
    for (std::vector<Undone>& undone : undone_) undone.clear();
    round_ = game_.BettingRound();
}

void BetHistory::Record(Step step) {
    if (step.empty()) return;
    // What the player could redo no longer follows from the table; the
    // other player's steps are untouched by this one.
    UndoneOf(step.front().player).clear();
    done_.push_back(std::move(step));
    if (done_.size() > kMaxSteps) done_.pop_front();
}

void BetHistory::PlaceChip(int player, int spot) {
    ChangeSpot(player, spot, [&] { game_.PlaceChip(player, spot); });
}

void BetHistory::PlaceChip(int player, int spot, int chip) {
    ChangeSpot(player, spot, [&] { game_.PutChip(player, spot, chip, Game::Charge::IfAffordable); });
}

void BetHistory::RemoveChip(int player, int spot) {
    ChangeSpot(player, spot, [&] { game_.RemoveChip(player, spot); });
}

// The stake is read on both sides of the change, so whatever the game refuses leaves no step and
// keeps the player's redo list.
void BetHistory::ChangeSpot(int player, int spot, const std::function<void()>& change) {
    InThisRound();
    if (!IsPlayer(player) || !game_.Bets().Holds(spot)) return;
    const std::int32_t before = StakeOn(player, spot);
    change();
    const std::int32_t after = StakeOn(player, spot);
    if (after != before) Record({{player, spot, before, after}});
}

int BetHistory::ClearBets(int player) {
    InThisRound();
    if (!IsPlayer(player)) return 0;
    Step step;
    // Noted before clearing, since the old stakes cannot be read from the table afterwards.
    for (int spot = 1; spot <= game_.Bets().Count(); ++spot)
        if (const std::int32_t stake = StakeOn(player, spot); stake != 0) step.push_back({player, spot, stake, 0});
    const int cleared = tandora::ClearBets(game_, player);
    // Keep only what did come off (all of it, unless a spin runs).
    std::erase_if(step, [&](const Change& change) { return StakeOn(change.player, change.spot) != 0; });
    Record(std::move(step));
    return cleared;
}

// Searches from the newest step back; player 0 matches either player. A reverse iterator's base
// lies one past its element, so std::prev gives the forward iterator that Undo needs for erase.
std::deque<BetHistory::Step>::const_iterator BetHistory::LatestDone(int player) const {
    for (auto step = done_.rbegin(); step != done_.rend(); ++step)
        if (player == 0 || step->front().player == player) return std::prev(step.base());
    return done_.end();
}

bool BetHistory::DoubleStakes(int player) {
    InThisRound();
    if (!IsPlayer(player)) return false;
    Step step;
    for (int spot = 1; spot <= game_.Bets().Count(); ++spot)
        if (const std::int32_t stake = StakeOn(player, spot); stake != 0) step.push_back({player, spot, stake, 0});
    if (!game_.DoubleStakes(player)) return false;
    // The 0 put in above was a placeholder; the real stake is read back once the doubling has
    // succeeded.
    for (Change& change : step) change.after = StakeOn(change.player, change.spot);
    Record(std::move(step));
    return true;
}

// For player 0 the step undone last wins: if the newest orders are 4 for player 1 and 7 for player
// 2, the answer is 2.
int BetHistory::RedoPlayer(int player) const {
    if (player != 0) return IsPlayer(player) && !UndoneOf(player).empty() ? player : 0;
    const std::vector<Undone>& first = UndoneOf(1);
    const std::vector<Undone>& second = UndoneOf(2);
    if (first.empty()) return second.empty() ? 0 : 2;
    if (second.empty()) return 1;
    return first.back().order > second.back().order ? 1 : 2;
}

bool BetHistory::CanUndo() const { return CanUndo(0); }

bool BetHistory::CanUndo(int player) const {
    if (player != 0 && !IsPlayer(player)) return false;
    return Usable() && LatestDone(player) != done_.end();
}

bool BetHistory::CanRedo() const { return CanRedo(0); }

// Balances and stakes are not looked at here, so Redo may still return false after this says true.
bool BetHistory::CanRedo(int player) const { return Usable() && RedoPlayer(player) != 0; }

bool BetHistory::Apply(const Step& step, bool forward) {
    // The spots must hold what the step left (or found): a chip changed past
    // the history means the history no longer tells this table's story.
    for (const Change& change : step) {
        // Undoing 5 to 10 needs 10 on the spot, redoing it needs 5. Forget destroys the list that
        // holds `step`, so nothing may read `step` after it.
        if (StakeOn(change.player, change.spot) != (forward ? change.before : change.after)) {
            Forget();
            return false;
        }
    }
    if (forward) {
        // Redo puts chips down as PlaceChip does, so it asks PlaceChip's
        // question first, for every chip of the step, before changing any:
        // a chip costs the difference from the stake it replaces, and each
        // chip of a player is paid from what the ones before it left.
        std::array<std::int64_t, 2> left = {game_.State().Account(1).Balance, game_.State().Account(2).Balance};
        // With a balance of 30, stakes of 20 and 15 on two empty spots fail: the first leaves 10,
        // less than 15. A removal has a negative cost, which adds to what is left, and is not
        // refused.
        for (const Change& change : step) {
            std::int64_t& balance = left[static_cast<std::size_t>(change.player - 1)];
            const std::int64_t cost = std::int64_t{change.after} - change.before;
            if (change.after != 0 && cost > balance) return false;
            balance -= cost;
        }
    }
    const Game::Charge charge = forward ? Game::Charge::IfAffordable : Game::Charge::Always;
    auto put = [&](const Change& change) {
        const std::int32_t stake = forward ? change.after : change.before;
        if (stake == 0)
            game_.RemoveChip(change.player, change.spot);
        else
            game_.PutStake(change.player, change.spot, stake, charge);
    };
    if (forward) {
        for (const Change& change : step) put(change);
    } else {
        // Undo runs backwards, so the changes come off in the reverse of the order redo makes
        // them.
        for (auto change = step.rbegin(); change != step.rend(); ++change) put(*change);
    }
    return true;
}

bool BetHistory::Undo() { return Undo(0); }

bool BetHistory::Undo(int player) {
    if (player != 0 && !IsPlayer(player)) return false;
    if (!InThisRound()) return false;
    const auto latest = LatestDone(player);
    if (latest == done_.end()) return false;
    if (!Apply(*latest, false)) return false;
    // Copied out first, because erase destroys the step that `latest` points to.
    Step step = *latest;
    done_.erase(latest);
    UndoneOf(step.front().player).push_back({std::move(step), ++undos_});
    return true;
}

bool BetHistory::Redo() { return Redo(0); }

bool BetHistory::Redo(int player) {
    if (!InThisRound()) return false;
    const int whose = RedoPlayer(player);
    if (whose == 0) return false;
    std::vector<Undone>& undone = UndoneOf(whose);
    // A step refused for its cost stays in the list and can be redone later; after a mismatch the
    // list is already empty, so back() must not be reached.
    if (!Apply(undone.back().step, true)) return false;
    // Pushed directly, as Record would clear the player's remaining redo steps.
    done_.push_back(std::move(undone.back().step));
    undone.pop_back();
    return true;
}

}  // namespace tandora
