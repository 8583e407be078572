/*
 * Turns a running GameState and its session tallies into plain 64-bit records, judges such
 * records, and writes them back. KeepGame and KeepSession copy out, and BoundedForKeeping brings a
 * record's figures and names within limits that the checks also use. CheckKeptGame goes through
 * players, table, spin and session in turn and ends with the agreement check, which relies on the
 * ranges tested before it. RestoreKeptGame and RestoreSession narrow values and use them as
 * indexes without testing them, so a record has to pass its check first. The functions share no
 * state; each check returns an empty string for a good record or a sentence about the first fault.
 */
#include "model/kept_game.h"

#include <algorithm>
#include <limits>
#include <set>

#include "model/bet_layout.h"
#include "model/kept_agreement.h"
#include "model/wheel.h"

namespace tandora {

namespace {

// Held in 64 bits so that comparing a record's value with it narrows nothing: 2147483648 is seen
// as one too many instead of wrapping.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Both ends count as in range, and debts are allowed as far down as winnings are up.
bool InMoneyRange(std::int64_t value) { return value >= -kMoneyLimit && value <= kMoneyLimit; }

// Takes the 0-based index used for the record's arrays; index 0 reads as "player 1" in the
// messages.
std::string Player(int index) { return "player " + std::to_string(index + 1); }

// Length in UTF-16 code units, as a name box counts; -1 when the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
long Utf16Length(const std::string& text) {
    long units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Read as unsigned because char may be signed; a lead byte such as 0xC3 would otherwise be
        // negative and pass the test for ASCII below.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 are left out of this range, as they could only begin overlong
            // forms of ASCII. The mask keeps the lead's own bits of the code point.
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return -1;
        }
        // The lead and its continuation bytes must all still be there: a lead that needs 2 more
        // bytes with only itself left gives 1 <= 2 and is refused. This also keeps the loop below
        // from reading past the end.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return -1;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return -1;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Only the longer forms need a test for overlong codes; a two-byte form starts at lead
        // 0xC2, which already gives at least 0x80. E0 80 80 would give 0 and is refused here.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF))) return -1;
        if (code >= 0xD800 && code <= 0xDFFF) return -1;
        // Code points past 0xFFFF take a surrogate pair in UTF-16, so U+1F600 counts as 2 where
        // U+20AC counts as 1.
        units += code > 0xFFFF ? 2 : 1;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return units;
}

// The order of the tests matters: each stake is ranged before it is added, and the balance and
// total stake are both known to be bounded before they are added together at the end.
std::string CheckPlayer(const KeptPlayer& player, int index, const BetCatalog& bets) {
    const std::string who = Player(index);
    const long nameLength = Utf16Length(player.name);
    if (nameLength < 0) return who + "'s name is not UTF-8 text";
    // The cast to an unsigned size is sound only because the negative result was turned away just
    // before.
    if (static_cast<std::size_t>(nameLength) > kMaxNameLength) return who + "'s name is longer than a name box takes";
    if (!InMoneyRange(player.balance)) return who + "'s balance " + std::to_string(player.balance) + " is out of range";
    if (player.win < 0 || player.win > kInt32Max)
        return who + "'s return " + std::to_string(player.win) + " is out of range";
    if (player.rebuys < 0 || player.rebuys > kMaxRebuys)
        return who + "'s rebuy count " + std::to_string(player.rebuys) + " is out of range";

    // Spots seen so far. A repeated spot has to be refused because RestoreKeptGame assigns stakes
    // by spot: the second would overwrite the first while the total still counted both.
    std::set<std::int64_t> spots;
    std::int64_t sum = 0;
    for (const KeptStake& stake : player.stakes) {
        if (stake.spot < 1 || stake.spot > bets.Count())
            return who + " has a chip on spot " + std::to_string(stake.spot) + ", which is not on the layout";
        if (!spots.insert(stake.spot).second)
            return who + " has two chips on spot " + std::to_string(stake.spot);
        // A stake is any amount a spot can hold: one chip, or a stack of them.
        if (stake.value < 1 || stake.value > kMaxStake)
            return who + "'s stake of " + std::to_string(stake.value) + " on spot " + std::to_string(stake.spot) +
                   " is out of range";
        sum += stake.value;
    }
    // The total is stored beside the stakes and restored as it stands, so it must match them
    // exactly; with no stakes it must be 0.
    if (player.totalStake != sum)
        return who + "'s total stake " + std::to_string(player.totalStake) + " is not the sum of the stakes, " +
               std::to_string(sum);
    // A few hundred stakes of at most 2^31 each: the sum cannot wrap.
    if (player.balance + player.totalStake > kMoneyLimit)
        return who + "'s balance and stakes together, " + std::to_string(player.balance + player.totalStake) +
               ", are more than a player may own";
    return {};
}

}  // namespace

// Entry 0 of ChipValues is passed over, which leaves 0 free to mean that no single chip has this
// value, as for an amount that takes a stack.
int ChipOfValue(std::int64_t value) {
    for (int chip = 1; chip < static_cast<int>(ChipValues.size()); ++chip)
        if (ChipValues[chip] == value) return chip;
    return 0;
}

std::string CheckKeptGame(const KeptGame& game, const BetCatalog& bets) {
    for (int index = 0; index < 2; ++index)
        if (std::string fault = CheckPlayer(game.players[index], index, bets); !fault.empty()) return fault;
    if (game.selectedChip < 1 || game.selectedChip >= static_cast<std::int64_t>(ChipValues.size()))
        return "the selected chip " + std::to_string(game.selectedChip) + " is not one of the nine";
    // The pocket later indexes WheelOrder, both in the agreement check and in RestoreKeptGame, so
    // this test must come before either.
    if (game.ballPosition < 0 || game.ballPosition >= kPocketCount)
        return "the ball's pocket " + std::to_string(game.ballPosition) + " is not on the wheel";
    if (game.lastNumbers.size() > kMaxKeptNumbers)
        return "more than " + std::to_string(kMaxKeptNumbers) + " last numbers";
    for (std::int64_t number : game.lastNumbers)
        if (number < 0 || number >= kPocketCount)
            return "the last number " + std::to_string(number) + " is not on the wheel";
    // A record may have no counts at all; the agreement check then skips them. Any other size than
    // three is refused because the counts are read by position.
    if (!game.resultCounts.empty() && game.resultCounts.size() != 3)
        return "the result counts are not three (red, black, zero)";
    for (std::int64_t count : game.resultCounts)
        if (count < 0 || count > kInt32Max) return "a result count of " + std::to_string(count) + " is out of range";
    if (game.spin && !CouldBeDrawn(*game.spin))
        return "the spin in progress has draws " + std::to_string(game.spin->startInterval) + " and " +
               std::to_string(game.spin->decayDivisor) + ", which PLAY never draws";
    // PLAY starts no spin for a player in debt, and clears both returns.
    for (int index = 0; game.spin && index < 2; ++index)
        if (game.players[index].balance < 0 || game.players[index].win != 0)
            return "the spin in progress could not have started with " + Player(index) + "'s balance and return";
    // Must stay ahead of the agreement check, which compares the session's spins with the last
    // numbers and the result and expects each part to be in range by itself.
    if (std::string fault = CheckKeptSession(game.session); !fault.empty()) return fault;
    return CheckKeptAgreement(game);
}

std::string CheckKeptSession(const KeptSession& session) {
    if (session.spins < 0 || session.spins > SessionTallies::kMaxSpins)
        return "the session's " + std::to_string(session.spins) + " spins are out of range";
    // The number of spin records follows from the spins played: after 3 spins there must be 3
    // records, and once more than kKeptSpins have been played, exactly kKeptSpins. The conversion
    // to unsigned is harmless since a negative count was refused above.
    const auto kept = static_cast<std::int64_t>(
        std::min(static_cast<std::uint64_t>(session.spins), static_cast<std::uint64_t>(SessionTallies::kKeptSpins)));
    if (static_cast<std::int64_t>(session.lastSpins.size()) != kept)
        return "the session keeps " + std::to_string(session.lastSpins.size()) + " spins of " +
               std::to_string(session.spins) + " played, not the last " + std::to_string(kept);
    for (int index = 0; index < 2; ++index) {
        const std::int64_t win = session.biggestWins[index];
        // Without a spin there can be no return, so a session of 0 spins must have both biggest
        // returns at 0.
        if (win < 0 || win > kInt32Max || (session.spins == 0 && win != 0))
            return Player(index) + "'s biggest return " + std::to_string(win) + " in the session is out of range";
    }
    // The records run from oldest to newest, and the first is compared with 0, so it may show any
    // rebuy count in range. Counts of 0, 1, 1 pass; 1 followed by 0 does not.
    std::array<std::int64_t, 2> rebuysBefore{};
    for (const KeptSpin& spin : session.lastSpins) {
        if (spin.number < 0 || spin.number >= kPocketCount)
            return "the session's number " + std::to_string(spin.number) + " is not on the wheel";
        if (!InMoneyRange(spin.balance1) || !InMoneyRange(spin.balance2))
            return "a balance of the session is out of range";
        // What a player owns after a spin, the balance and the stakes left
        // on the table, stays within the money limit as it does in play.
        if (spin.stake1 < 0 || spin.stake2 < 0 || spin.stake1 > kMoneyLimit || spin.stake2 > kMoneyLimit ||
            !InMoneyRange(spin.balance1 + spin.stake1) || !InMoneyRange(spin.balance2 + spin.stake2))
            return "a stake of the session is out of range";
        // Rebuys are only ever added within a session.
        const std::array<std::int64_t, 2> rebuys{spin.rebuys1, spin.rebuys2};
        for (int index = 0; index < 2; ++index) {
            if (rebuys[index] < 0 || rebuys[index] > kMaxRebuys)
                return Player(index) + "'s rebuys in the session are out of range";
            if (rebuys[index] < rebuysBefore[index])
                return Player(index) + "'s rebuys in the session go down";
        }
        rebuysBefore = rebuys;
    }
    return {};
}

KeptSession KeepSession(const SessionTallies& tallies) {
    KeptSession session;
    session.spins = tallies.Spins();
    session.biggestWins = {tallies.BiggestWin(1), tallies.BiggestWin(2)};
    // The order of the tallies is kept, the latest spin last, as the checks expect.
    for (const SpinRecord& spin : tallies.Records())
        session.lastSpins.push_back(
            {spin.number, spin.balance1, spin.balance2, spin.stake1, spin.stake2, spin.rebuys1, spin.rebuys2});
    return session;
}

// The reverse of KeepSession. The spin's number is narrowed to 32 bits here, which loses nothing
// once CheckKeptSession has held it to the wheel.
SessionTallies RestoreSession(const KeptSession& session) {
    std::vector<SpinRecord> records;
    records.reserve(session.lastSpins.size());
    for (const KeptSpin& spin : session.lastSpins)
        records.push_back({static_cast<std::int32_t>(spin.number), spin.balance1, spin.balance2, spin.stake1,
                           spin.stake2, spin.rebuys1, spin.rebuys2});
    return SessionTallies::Restored(session.spins, session.biggestWins, records);
}

// Works on its own copy, so the caller's record is unchanged. The balance's upper bound leaves
// room for the stakes: with 500 on the table it is kMoneyLimit - 500, which keeps the two together
// within what CheckPlayer allows. Stakes, total, pocket and spin are left as they are.
KeptGame BoundedForKeeping(KeptGame game) {
    for (KeptPlayer& player : game.players) {
        // Play never leaves more than this: StartSpin keeps what a player owns
        // within kMoneyLimit, and only a kept game starts below -kMoneyLimit.
        player.balance = std::clamp(player.balance, -kMoneyLimit,
                                    std::max(-kMoneyLimit, kMoneyLimit - std::clamp<std::int64_t>(player.totalStake, 0, kMoneyLimit)));
        player.win = std::clamp<std::int64_t>(player.win, 0, kInt32Max);
        // Cut at a character's start, never inside one.
        long units = 0;
        // Byte offset of the next character, while units counts UTF-16 units; the two part ways as
        // soon as a character is not ASCII.
        std::size_t at = 0;
        while (at < player.name.size()) {
            const auto lead = static_cast<unsigned char>(player.name[at]);
            // The width is taken from the lead byte alone, so this presumes well-formed UTF-8.
            const std::size_t width = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            const long charUnits = width == 4 ? 2 : 1;
            // A character that would overrun ends the name: with one unit left, a character of two
            // units is dropped whole and the name stays one unit short.
            if (static_cast<std::size_t>(units + charUnits) > kMaxNameLength) break;
            units += charUnits;
            at += width;
        }
        // Only ever shortens. A name whose last character is cut off can carry the offset past the
        // end, and resizing to that would append zero bytes.
        if (at < player.name.size()) player.name.resize(at);
    }
    for (KeptPlayer& player : game.players) player.rebuys = std::clamp<std::int64_t>(player.rebuys, 0, kMaxRebuys);
    // The newest number stands at the front, so cutting the tail drops the oldest. The session's
    // spins run the other way, which is why they are erased from the front below.
    if (game.lastNumbers.size() > kMaxKeptNumbers) game.lastNumbers.resize(kMaxKeptNumbers);
    for (std::int64_t& count : game.resultCounts) count = std::clamp<std::int64_t>(count, 0, kInt32Max);
    KeptSession& session = game.session;
    // Bounded before the number of spins to keep is worked out from it; a negative count would
    // otherwise turn into a huge size.
    session.spins = std::clamp<std::int64_t>(session.spins, 0, SessionTallies::kMaxSpins);
    for (std::int64_t& win : session.biggestWins) win = std::clamp<std::int64_t>(win, 0, kInt32Max);
    // The newest spins are the ones kept.
    const auto kept = static_cast<std::size_t>(
        std::min<std::int64_t>(session.spins, static_cast<std::int64_t>(SessionTallies::kKeptSpins)));
    if (session.lastSpins.size() > kept)
        session.lastSpins.erase(session.lastSpins.begin(),
                                session.lastSpins.end() - static_cast<std::ptrdiff_t>(kept));
    return game;
}

// Fills in the players, the chip, the ball and whether a result shows. The session, a spin in
// progress, the last numbers and the result counts are not set here.
KeptGame KeepGame(const GameState& state, const std::string& name1, const std::string& name2,
                  const BetCatalog& bets) {
    KeptGame game;
    const std::array<std::string, 2> names = {name1, name2};
    for (int index = 0; index < 2; ++index) {
        const int player = index + 1;
        KeptPlayer& kept = game.players[index];
        kept.name = names[index];
        const ConstPlayerAccount account = state.Account(player);
        kept.balance = account.Balance;
        kept.totalStake = account.TotalStake;
        kept.win = account.Win;
        kept.rebuys = account.Rebuys;
        // Spots without a stake are left out, since CheckPlayer refuses a stake below 1. Going
        // upwards lists each spot once, in ascending order.
        for (int spot = 1; spot <= bets.Count(); ++spot)
            if (const std::int32_t stake = state.Stake(player, spot); stake != 0)
                kept.stakes.push_back({spot, stake});
    }
    game.selectedChip = state.SelectedChip;
    // The state holds the ball as a double; the conversion drops any fraction, so 12.7 is kept as
    // pocket 12.
    game.ballPosition = static_cast<std::int64_t>(state.BallPosition);
    // The high/low text doubles as the sign that a result is on show; RestoreKeptGame empties it
    // when there is none, so the flag survives a round trip.
    game.resultShown = !state.HighLowText.empty();
    return game;
}

// Expects a record that CheckKeptGame accepts: spots and the pocket are used as indexes unchecked.
// ExeFolder is left alone, and the names and the session are not part of GameState.
void RestoreKeptGame(GameState& state, const KeptGame& game) {
    // Cleared first because the record lists only spots that hold a stake; chips of the game being
    // replaced would otherwise stay on the rest.
    state.Stakes1.fill(0);
    state.Stakes2.fill(0);
    for (int index = 0; index < 2; ++index) {
        const int player = index + 1;
        const KeptPlayer& kept = game.players[index];
        for (const KeptStake& stake : kept.stakes)
            state.Stake(player, static_cast<int>(stake.spot)) = static_cast<std::int32_t>(stake.value);
        // The account is a set of references, so although it is const itself, these assignments
        // write into the state.
        const PlayerAccount account = state.Account(player);
        account.Balance = kept.balance;
        account.TotalStake = kept.totalStake;
        account.Win = kept.win;
        account.Rebuys = kept.rebuys;
    }
    state.SelectedChip = static_cast<std::int32_t>(game.selectedChip);
    const int pocket = static_cast<int>(game.ballPosition);
    state.BallPosition = pocket;
    // The table comes back at rest even when the record holds a spin; starting that again is a
    // separate step, Game::RestartSpin.
    state.Spinning = false;
    if (game.resultShown) {
        // Number, colour and texts are all worked out from the pocket instead of being stored, so
        // they cannot disagree with where the ball lies.
        state.ResultNumber = WheelOrder[pocket];
        state.ResultColor = PocketColour(pocket);
        ResultTexts texts = ResultTextsOf(state.ResultNumber);
        state.HighLowText = std::move(texts.HighLow);
        state.OddEvenText = std::move(texts.OddEven);
        state.DozenText = std::move(texts.Dozen);
        state.ColumnText = std::move(texts.Column);
    } else {
        // The same values a fresh GameState has, so nothing of the previous game's result remains.
        state.ResultNumber = 0;
        state.ResultColor = kBlack;
        state.HighLowText.clear();
        state.OddEvenText.clear();
        state.DozenText.clear();
        state.ColumnText.clear();
    }
}

}  // namespace tandora
