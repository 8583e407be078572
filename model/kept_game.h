// A game as it is kept between runs: what the players would miss if it were
// gone (money, chips, names, the selected chip, where the ball stands, the
// last results), in a plain record that a file can be read into and checked
// before any of it reaches the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/bet_catalog.h"
#include "model/game_state.h"
#include "model/session_tallies.h"
#include "model/spin_draws.h"

namespace tandora {

// A stake on a player's layout: the bet it lies on (1..157 on the standard
// layout: a game kept before the zero line had its bets, 1..151, reads as it
// did) and its amount (a chip's value, or any other up to kMaxStake).
struct KeptStake {
    std::int64_t spot = 0;
    std::int64_t value = 0;
    friend bool operator==(const KeptStake&, const KeptStake&) = default;
};

struct KeptPlayer {
    std::string name;  // UTF-8
    std::int64_t balance = 1000;
    std::int64_t totalStake = 0;
    std::int64_t win = 0;
    std::vector<KeptStake> stakes;  // one entry per chip on the layout, by rising spot
    std::int64_t rebuys = 0;        // 0..kMaxRebuys; a save without it had none
    friend bool operator==(const KeptPlayer&, const KeptPlayer&) = default;
};

// A settled spin of the session: the number and both balances after it,
// each player's stakes on the table and rebuys taken by then (0 in a game
// kept before they were).
struct KeptSpin {
    std::int64_t number = 0;
    std::int64_t balance1 = 0;
    std::int64_t balance2 = 0;
    std::int64_t stake1 = 0;
    std::int64_t stake2 = 0;
    std::int64_t rebuys1 = 0;
    std::int64_t rebuys2 = 0;
    friend bool operator==(const KeptSpin&, const KeptSpin&) = default;
};

// The session since NEW GAME: the spins played, each player's biggest return
// and the last min(spins, SessionTallies::kKeptSpins) spins, the oldest first.
struct KeptSession {
    std::int64_t spins = 0;
    std::array<std::int64_t, 2> biggestWins{};
    std::vector<KeptSpin> lastSpins;
    friend bool operator==(const KeptSession&, const KeptSession&) = default;
};

// Numbers are 64 bits wide so that a record read from outside holds whatever
// it was given, and CheckKeptGame can say what is wrong with it instead of a
// conversion quietly wrapping it into range.
struct KeptGame {
    std::array<KeptPlayer, 2> players;  // player 1, player 2
    std::int64_t selectedChip = 1;
    std::int64_t ballPosition = 0;  // pocket index 0..36
    bool resultShown = false;       // a spin has stopped: the result read-out shows the ball's pocket
    // The last results, newest first, and the counts of red, black and zero
    // results; both empty when nothing of the kind is kept.
    std::vector<std::int64_t> lastNumbers;
    std::vector<std::int64_t> resultCounts;
    KeptSession session;  // empty in a game kept before sessions were
    // A spin that had started and not yet stopped: the rest of the record is
    // the table as the spin began (the ball in its pocket at PLAY), and these
    // draws finish it to its result.
    std::optional<SpinDraws> spin;
    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

inline constexpr std::size_t kMaxKeptNumbers = 64;
// As long as a name box takes (QLineEdit's limit), in code points.
inline constexpr std::size_t kMaxNameLength = 32767;

// Empty when the record is a game the rules could have reached; otherwise one
// sentence saying what is wrong. A game that fails here is never loaded.
std::string CheckKeptGame(const KeptGame& game, const BetCatalog& bets = StandardBets());
// The same for the session alone (CheckKeptGame asks it too).
std::string CheckKeptSession(const KeptSession& session);

// The record with every bounded number brought to its bound (balances to
// within kMoneyLimit with the stakes, returns and result counts to 0..2^31-1), the list of last numbers
// cut to kMaxKeptNumbers and each name to kMaxNameLength: what is written is
// what CheckKeptGame takes back, however long the game ran.
KeptGame BoundedForKeeping(KeptGame game);

// The record of a running game; the names are the players' current names.
KeptGame KeepGame(const GameState& state, const std::string& name1, const std::string& name2,
                  const BetCatalog& bets = StandardBets());

// Puts a sound record's values into the state (stakes, totals, returns,
// balances, selected chip, ball and result). Leaves ExeFolder alone and the
// game between spins. Only for a record CheckKeptGame accepts (with the
// game's catalog).
void RestoreKeptGame(GameState& state, const KeptGame& game);

// The session as kept, and back; RestoreSession only for a record
// CheckKeptSession accepts.
KeptSession KeepSession(const SessionTallies& tallies);
SessionTallies RestoreSession(const KeptSession& session);

// The chip (1..9) worth value; 0 when no chip is.
int ChipOfValue(std::int64_t value);

}  // namespace tandora
