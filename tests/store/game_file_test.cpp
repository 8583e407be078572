/*
 * Holds the saved game to its promises: a kept game goes to JSON bytes and comes back equal, and
 * what cannot be read is refused with a reason. EncodeGame and DecodeGame are tried in memory,
 * SaveGame and LoadGame on real files in temporary folders. Bad and older saves are mostly made by
 * taking the JSON of SampleGame apart, changing a field and writing it out again, so many
 * expectations rest on that sample's numbers. A refused file is moved to a game.json.bad- name
 * beside the save, which frees the path, so checks of the folder come after the load.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "model/bet_layout.h"
#include "model/kept_game.h"
#include "store/game_file.h"
#include "tests/support/kept_games.h"

namespace tandora {
namespace {

// A file that cannot be opened reads as no bytes, just like an empty one, so a caller that cares
// must first check that the file is there.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function, and the calling test goes on. The file is closed when
// the function ends, so the bytes are written out before a test loads them.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Files in the folder besides the save itself.
QStringList Aside(const QDir& folder) {
    // The System filter is needed for FIFOs and broken links, which QDir otherwise leaves out of
    // its list. Without it a non-file that was put aside would not be counted.
    return folder.entryList({QStringLiteral("game.json.bad-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

using testing::SampleGame;

TEST(GameFile, RandomGamesComeBackWhole) {
    // The fixed seed gives the same games on each run, so the round named in a failure can be
    // reached again.
    std::mt19937 rng(1515);
    for (int round = 0; round < 300; ++round) {
        const KeptGame game = testing::RandomGame(rng);
        // The game is checked before it is encoded, so a round trip that fails points at the
        // encoder or decoder and not at a game that was never valid.
        ASSERT_EQ(CheckKeptGame(game), "") << "round " << round;
        const DecodedGame back = DecodeGame(EncodeGame(game));
        ASSERT_TRUE(back.game) << "round " << round << ": " << back.fault.toStdString();
        EXPECT_EQ(*back.game, game) << "round " << round;
    }
}

// A number at its bound is kept as it is; one past it is kept at the bound,
// and the loader takes back whatever was written.
struct BoundCase {
    const char* what;
    // Writes the value into the sample, together with whatever else must change for the game to
    // stay consistent with it.
    std::function<void(KeptGame&, std::int64_t)> set;
    std::int64_t at;    // the bound
    std::int64_t past;  // a value beyond it
};

// Held in 64 bits so that kInt32Max + 1 in the table is 2147483648 and does not overflow.
const std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Rows marked far past or far below go to the ends of 64 bits. There even adding the 130 of stakes
// to the balance would overflow, so the bound must be applied without forming such a sum.
const BoundCase kBounds[] = {
    {"red count", [](KeptGame& g, std::int64_t v) { g.resultCounts[0] = v; }, kInt32Max, kInt32Max + 1},
    {"black count far past", [](KeptGame& g, std::int64_t v) { g.resultCounts[1] = v; }, kInt32Max,
     std::numeric_limits<std::int64_t>::max()},
    {"zero count", [](KeptGame& g, std::int64_t v) { g.resultCounts[2] = v; }, kInt32Max, kInt32Max + 1},
    // The sample's strip shows no black.
    {"count below zero", [](KeptGame& g, std::int64_t v) { g.resultCounts[1] = v; }, 0, -1},
    // Player 1 of the sample has 130 on the layout: the balance goes up to what
    // makes the money the player owns kMoneyLimit.
    {"balance high", [](KeptGame& g, std::int64_t v) { g.players[0].balance = v; }, kMoneyLimit - 130, kMoneyLimit - 129},
    {"balance far past", [](KeptGame& g, std::int64_t v) { g.players[0].balance = v; }, kMoneyLimit - 130,
     std::numeric_limits<std::int64_t>::max()},
    {"balance low", [](KeptGame& g, std::int64_t v) { g.players[1].balance = v; }, -kMoneyLimit, -kMoneyLimit - 1},
    {"balance far below", [](KeptGame& g, std::int64_t v) { g.players[1].balance = v; }, -kMoneyLimit,
     std::numeric_limits<std::int64_t>::min()},
    {"return", [](KeptGame& g, std::int64_t v) { g.players[1].win = v; }, kInt32Max, kInt32Max + 5},
    // The sample's result again and again, counted, in a game kept without a session.
    {"last numbers",
     [](KeptGame& g, std::int64_t v) {
         // The strip is filled with copies of one number, so the comparison shows how many are
         // kept but not which end loses the extra one.
         g.lastNumbers.assign(std::size_t(v), 5);
         // The 5 is red, and the red count is one above the strip's bound in both games. It
         // therefore covers even the longer strip, and the two games differ in nothing but the
         // strip's length.
         g.resultCounts = {std::int64_t(kMaxKeptNumbers) + 1, 0, 0};
         g.session = {};
     },
     std::int64_t(kMaxKeptNumbers), std::int64_t(kMaxKeptNumbers) + 1},
    {"name length", [](KeptGame& g, std::int64_t v) { g.players[0].name.assign(std::size_t(v), 'n'); },
     std::int64_t(kMaxNameLength), std::int64_t(kMaxNameLength) + 1},
    {"rebuys", [](KeptGame& g, std::int64_t v) { g.players[1].rebuys = v; }, kMaxRebuys, kMaxRebuys + 1},
    {"biggest return", [](KeptGame& g, std::int64_t v) { g.session.biggestWins[0] = v; }, kInt32Max, kInt32Max + 1},
    {"spins played",
     [](KeptGame& g, std::int64_t v) {
         g.session.spins = v;
         // A session must keep as many spins as it played, up to kKeptSpins, so a huge spin count
         // needs a full list beside it. With the sample's three spins the save would be refused.
         g.session.lastSpins.assign(SessionTallies::kKeptSpins, {5, 1000, 990});
         // The kept spins are now all 5s, so the strip is cut to a single 5 and both tell of the
         // same spins.
         g.lastNumbers = {5};
     },
     SessionTallies::kMaxSpins, SessionTallies::kMaxSpins + 1},
    {"spins kept",
     [](KeptGame& g, std::int64_t v) {
         // The spins played stay at 5000 in both games, well above the list's length, so only the
         // number of spins kept is put to the test.
         g.session.spins = 5000;
         g.session.lastSpins.assign(std::size_t(v), {5, 1000, 990});
         g.lastNumbers = {5};
     },
     std::int64_t(SessionTallies::kKeptSpins), std::int64_t(SessionTallies::kKeptSpins) + 1},
};

// The game at its bound shows that the bound is not too tight, the one past it that the excess is
// cut. A red count of 2147483647 and one of 2147483648 must both load as 2147483647.
TEST(GameFile, EveryBoundedNumberIsWrittenAtMostAtItsBoundAndLoadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(c.what);
        KeptGame atBound = SampleGame();
        c.set(atBound, c.at);
        KeptGame pastBound = SampleGame();
        c.set(pastBound, c.past);
        for (const KeptGame* game : {&atBound, &pastBound}) {
            // SaveGame answers with the reason it failed, so an empty answer means the game was
            // written.
            ASSERT_EQ(SaveGame(path, *game), QString());
            const LoadedGame loaded = LoadGame(path);
            ASSERT_TRUE(loaded.game) << loaded.notice.toStdString();
            // Cutting a number to its bound is silent: the player gets no notice, and the file
            // counts as a good save.
            EXPECT_TRUE(loaded.notice.isEmpty());
            EXPECT_EQ(*loaded.game, atBound) << "kept at the bound";
        }
        EXPECT_TRUE(Aside(QDir(dir.path())).isEmpty()) << "nothing put aside";
    }
}

TEST(GameFile, AWideCharacterAtTheNameBoundIsLeftOutWhole) {
    KeptGame game = SampleGame();
    // One short of the bound, then a character of two UTF-16 units (U+1F3B2).
    game.players[0].name = std::string(kMaxNameLength - 1, 'n') + "\xF0\x9F\x8E\xB2";
    const DecodedGame back = DecodeGame(EncodeGame(game));
    ASSERT_TRUE(back.game) << back.fault.toStdString();
    // Cutting exactly at the bound would keep the first half of a surrogate pair, which is no
    // character by itself. The whole character goes, and the name ends one unit short of the
    // bound.
    EXPECT_EQ(back.game->players[0].name, std::string(kMaxNameLength - 1, 'n'));
}

TEST(GameFile, SavedGamesLoadAsTheyWereAndReplaceTheLastOne) {
    QTemporaryDir dir;
    // The temporary folder starts out empty, so the first SaveGame has to make both folders on the
    // way. The later rounds write over the file already there.
    const QString path = dir.filePath(QStringLiteral("deeper/folder/game.json"));
    std::mt19937 rng(77);
    for (int round = 0; round < 20; ++round) {
        const KeptGame game = testing::RandomGame(rng);
        ASSERT_EQ(SaveGame(path, game), QString());
        const LoadedGame loaded = LoadGame(path);
        ASSERT_TRUE(loaded.game) << loaded.notice.toStdString();
        EXPECT_EQ(*loaded.game, game);
        EXPECT_TRUE(loaded.notice.isEmpty());
    }
    // Nothing but the save is left in its folder: no temporary file, nothing put aside.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("deeper/folder"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("game.json")});
}

// A missing file gives no game, as a bad one does, but differs in its empty notice. Saving stays
// allowed, so the new game can take the place.
TEST(GameFile, NoSaveIsAFreshStartWithoutAWord) {
    QTemporaryDir dir;
    const LoadedGame loaded = LoadGame(dir.filePath(QStringLiteral("game.json")));
    EXPECT_FALSE(loaded.game);
    EXPECT_TRUE(loaded.notice.isEmpty());
    EXPECT_FALSE(loaded.mustNotSave);
}

// The result is always well-formed JSON, so a save made this way gets past the parser and is
// refused, if at all, for what it says.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root = QJsonDocument::fromJson(EncodeGame(SampleGame())).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// Sets a field of player 1 (index 0) or 2.
std::function<void(QJsonObject&)> PlayerField(int index, const char* key, QJsonValue value) {
    // toArray and toObject return copies, so the changed player must be put back into the list and
    // the list into the root, or the edit is lost. The key is captured as a pointer and must
    // outlive the returned function, as a string literal does.
    return [=](QJsonObject& root) {
        QJsonArray players = root[QLatin1String("players")].toArray();
        QJsonObject player = players[index].toObject();
        player[QLatin1String(key)] = value;
        players[index] = player;
        root[QLatin1String("players")] = players;
    };
}

// Sets a field of the session.
std::function<void(QJsonObject&)> SessionField(const char* key, QJsonValue value) {
    // As with the players, the session is a copy until it is assigned back. Calls can follow one
    // another on the same root, each building on the last.
    return [=](QJsonObject& root) {
        QJsonObject session = root[QLatin1String("session")].toObject();
        session[QLatin1String(key)] = value;
        root[QLatin1String("session")] = session;
    };
}

// The saying is chosen to pick out one particular check, so a save that is refused for some other
// reason still fails the test.
struct BadSave {
    const char* name;
    QByteArray bytes;
    const char* saying;  // a part of the line shown
};

std::vector<BadSave> BadSaves() {
    const QByteArray good = EncodeGame(SampleGame());
    // Replaces one field at the top of the sample and leaves the rest, so a refusal comes from
    // that field or from its disagreement with the others.
    const auto field = [](const char* key, QJsonValue value) {
        return Edited([=](QJsonObject& root) { root[QLatin1String(key)] = value; });
    };
    return {
        {"empty", QByteArray(), "JSON"},
        {"cut off in the middle", good.left(good.size() / 2), "JSON"},
        {"cut off before the last brace", good.left(good.lastIndexOf('}')), "JSON"},
        {"garbage", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\xff\xfe garbage", 20), "JSON"},
        {"a good save with garbage after it", good + "}x", "JSON"},
        {"a list, not a game", "[1, 2, 3]", "not a saved game"},
        {"another program's document", R"({"format": "Something else", "version": 1})", "not a saved game"},
        {"version 3", field("version", 3), "version 3"},
        {"version 0", field("version", 0), "version 0"},
        {"version as text", field("version", QStringLiteral("1")), "version"},
        {"stake past what a spot holds",
         Edited([](QJsonObject& root) {
             // 2147483648 is one more than a signed 32-bit number holds. The 1 is widened before
             // the shift so that the shift itself does not overflow.
             PlayerField(0, "stakes", QJsonArray{QJsonArray{1, 10}, QJsonArray{59, 20}, QJsonArray{151, qint64(1) << 31}})(root);
             // The total is raised to match, 10 + 20 + 2147483648, so the sum is right and the
             // stake itself is what gets refused.
             PlayerField(0, "totalStake", 30 + (qint64(1) << 31))(root);
         }),
         "stake of 2147483648 on spot 151"},
        {"stake one past the zero line", Edited(PlayerField(1, "stakes", QJsonArray{QJsonArray{18, 5}, QJsonArray{158, 500}})),
         "not on the layout"},
        {"stake on no spot at all", Edited(PlayerField(1, "stakes", QJsonArray{QJsonArray{18, 5}, QJsonArray{400, 500}})),
         "not on the layout"},
        {"totals that do not add up", Edited(PlayerField(0, "totalStake", 131)), "not the sum"},
        {"balance past the money limit", Edited(PlayerField(1, "balance", qint64(kMoneyLimit) + 1)), "out of range"},
        {"balance below the money limit", Edited(PlayerField(0, "balance", -qint64(kMoneyLimit) - 1)), "out of range"},
        {"balance and stakes past the money limit", Edited(PlayerField(1, "balance", qint64(kMoneyLimit) - 504)),
         "more than a player may own"},
        {"balance past 64 bits", Edited(PlayerField(0, "balance", 1e300)), "whole number"},
        {"balance with a fraction", Edited(PlayerField(0, "balance", 2.5)), "whole number"},
        {"name that is a number", Edited(PlayerField(1, "name", 7)), "name is not text"},
        {"rebuys below none", Edited(PlayerField(1, "rebuys", -1)), "rebuy count"},
        {"rebuys past what a count holds", Edited(PlayerField(0, "rebuys", qint64(kMaxRebuys) + 1)), "rebuy count"},
        {"rebuys as text", Edited(PlayerField(0, "rebuys", QStringLiteral("2"))), "whole number"},
        {"selected chip 10", field("selectedChip", 10), "selected chip"},
        {"one player", Edited([](QJsonObject& root) {
             QJsonArray players = root[QLatin1String("players")].toArray();
             players.removeLast();
             root[QLatin1String("players")] = players;
         }),
         "two players"},
        {"a stake of three numbers", Edited(PlayerField(1, "stakes", QJsonArray{QJsonArray{18, 5, 1}})), "pairs"},
        {"a field missing", Edited([](QJsonObject& root) { root.remove(QLatin1String("ball")); }), "pocket"},
        {"last numbers off the wheel", field("lastNumbers", QJsonArray{5, 40}), "last number"},
        // Parts each in range that disagree: the sample shows the 5, newest of 5, 0, 32 counted 2, 0, 1.
        {"the result 28 beside a strip of 1, 2, 3",
         Edited([](QJsonObject& root) {
             // The ball is kept as a pocket of the wheel, not as the number in it: pocket 5 holds
             // the 28. The strip runs from newest to oldest, so it claims 1 as the result.
             root[QLatin1String("ball")] = 5;
             root[QLatin1String("lastNumbers")] = QJsonArray{1, 2, 3};
         }),
         "the result 28 is not the newest of the last numbers"},
        {"counts below what the strip shows", field("resultCounts", QJsonArray{0, 0, 1}), "count of 0 red results"},
        {"a session whose latest spin is not the result",
         Edited(SessionField("lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{0, 970, 995}, QJsonArray{6, 1170, 995}})),
         "session's latest spin"},
        {"larger than a save can be", QByteArray(kMaxGameFileBytes + 1, ' '), "too large"},
        {"a session that is no record", field("session", QJsonArray{3}), "session is not a record"},
        {"a session's spins as text", Edited(SessionField("spins", QStringLiteral("3"))), "spins is not a whole number"},
        {"a session of one biggest return", Edited(SessionField("biggestWins", QJsonArray{180})), "not two"},
        {"a session's spin of two numbers",
         Edited(SessionField("lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{0, 970}, QJsonArray{5, 1170, 995}})),
         "[number, balance 1, balance 2, stake 1, stake 2, rebuys 1, rebuys 2]"},
        {"a session's spin of four numbers",
         Edited(SessionField("lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{0, 970, 995, 5}, QJsonArray{5, 1170, 995}})),
         "[number, balance 1, balance 2, stake 1, stake 2, rebuys 1, rebuys 2]"},
        {"a session's number off the wheel",
         Edited(SessionField("lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{37, 970, 995}, QJsonArray{5, 1170, 995}})),
         "session's number 37"},
        {"a session's balance past the money limit",
         Edited(SessionField("lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{0, qint64(kMoneyLimit) + 1, 995},
                                                     QJsonArray{5, 1170, 995}})),
         "balance of the session"},
        {"a session keeping fewer spins than played", Edited(SessionField("spins", 4)), "keeps 3 spins of 4"},
        {"a spin in progress that is no record", field("spin", QJsonArray{20, 40}), "spin in progress is not a record"},
        {"a spin in progress without its divisor", field("spin", QJsonObject{{QLatin1String("startInterval"), 20}}),
         "decay divisor"},
        {"a spin in progress PLAY never drew",
         Edited([](QJsonObject& root) {
             // The sample carries a return for player 1. It is cleared, as in a game kept at PLAY,
             // so that the draws are left as the thing to refuse.
             PlayerField(0, "win", 0)(root);
             root[QLatin1String("spin")] =
                 QJsonObject{{QLatin1String("startInterval"), 5}, {QLatin1String("decayDivisor"), 40}};
         }),
         "never draws"},
        {"a session keeping 1001 spins", Edited([](QJsonObject& root) {
             QJsonArray spins;
             // Taking i % 37 keeps each number on the wheel, from 0 to 36. The last is 1000 % 37 =
             // 1, which is not the sample's result 5, yet the notice must speak of the length.
             for (int i = 0; i < 1001; ++i) spins.append(QJsonArray{i % 37, 1000, 1000});
             // The count of spins played is raised to 1001 as well, so it agrees with the list and
             // the list's length is the fault named.
             SessionField("spins", 1001)(root);
             SessionField("lastSpins", spins)(root);
         }),
         "too many"},
    };
}

TEST(GameFile, ASaveFromBeforeRebuysWereCountedLoadsWithNone) {
    const QByteArray older = Edited([](QJsonObject& root) {
        QJsonArray players = root[QLatin1String("players")].toArray();
        for (qsizetype i = 0; i < players.size(); ++i) {
            QJsonObject player = players[i].toObject();
            player.remove(QLatin1String("rebuys"));
            players[i] = player;
        }
        // Without this the root would keep its old players, rebuys included, and the test would
        // load a save of today.
        root[QLatin1String("players")] = players;
    });
    // Shows that the edit took hold before anything is concluded from the load. The whole text is
    // searched, so no rebuys field is left for either player.
    ASSERT_FALSE(older.contains("rebuys"));
    const DecodedGame decoded = DecodeGame(older);
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    KeptGame expected = SampleGame();
    // Player 2 is the one with rebuys in the sample, so this is the only number that has to
    // change.
    expected.players[1].rebuys = 0;
    EXPECT_EQ(*decoded.game, expected);
    EXPECT_TRUE(EncodeGame(SampleGame()).contains("\"rebuys\": 2"));
}

// A session kept before it held the stakes and rebuys after each spin: its
// spins load with none, and are written with them from then on.
TEST(GameFile, ASessionFromBeforeStakesAndRebuysWereKeptLoadsWithNone) {
    // The older form has three numbers for each spin: the result and the two balances. Today's has
    // seven, with two stakes and two rebuy counts after them, and lengths in between, such as
    // four, are refused.
    const QByteArray older = Edited(SessionField(
        "lastSpins", QJsonArray{QJsonArray{32, 990, 1000}, QJsonArray{0, 970, 995}, QJsonArray{5, 1170, 995}}));
    const DecodedGame decoded = DecodeGame(older);
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    KeptGame expected = SampleGame();
    // The spins run from oldest to newest, the other way round from the strip, so the 5 that is
    // the result stands last. The stakes and rebuys are not given and keep their defaults.
    expected.session.lastSpins = {{32, 990, 1000}, {0, 970, 995}, {5, 1170, 995}};
    EXPECT_EQ(*decoded.game, expected);
    const DecodedGame again = DecodeGame(EncodeGame(SampleGame()));
    ASSERT_TRUE(again.game) << again.fault.toStdString();
    EXPECT_EQ(again.game->session, SampleGame().session) << "stakes and rebuys are kept";
}

// A save as the game writes it today, stakes by spot: the stakes come back on
// the same spots of the same players, and are kept again as they were read.
TEST(GameFile, ASaveOfTodayPutsEveryStakeBackOnItsSpot) {
    // Written out as text and not encoded, so a change made to the encoder and decoder alike still
    // shows here. The numbers must agree with one another: pocket 12 holds the 14, newest of the
    // strip; 14 and 3 make the two reds counted; the stakes add up to 50 + 10 = 60 and 5 + 10 =
    // 15.
    const QByteArray today = R"({
    "ball": 12,
    "format": "Tandora game",
    "lastNumbers": [14, 3],
    "players": [
        {"balance": 940, "name": "Ann", "rebuys": 0, "stakes": [[1, 50], [59, 10]], "totalStake": 60, "win": 0},
        {"balance": 985, "name": "Bob", "rebuys": 1, "stakes": [[18, 5], [151, 10]], "totalStake": 15, "win": 36}
    ],
    "resultCounts": [2, 0, 1],
    "resultShown": true,
    "selectedChip": 4,
    "version": 1
})";
    const DecodedGame decoded = DecodeGame(today);
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    GameState state;
    RestoreKeptGame(state, *decoded.game);
    // The spots are named here but numbered in the text, which ties RedSpot to 59 and the last of
    // ColumnSpots to 151. If the layout were renumbered, stakes in existing saves would move to
    // other bets, and this test would fail.
    const std::map<std::pair<int, int>, std::int32_t> expected = {
        {{1, 1}, 50}, {{1, RedSpot}, 10}, {{2, 18}, 5}, {{2, ColumnSpots[2]}, 10}};
    for (int player : {1, 2})
        for (int spot = 0; spot <= kMaxBets; ++spot) {
            // Spots not in the list are expected to be empty, so a stake that lands on a wrong
            // spot or with the wrong player is caught as well.
            const auto found = expected.find({player, spot});
            EXPECT_EQ(state.Stake(player, spot), found == expected.end() ? 0 : found->second)
                << "player " << player << ", spot " << spot;
        }
    EXPECT_EQ(state.Account(1).TotalStake, 60);
    EXPECT_EQ(state.Account(2).Balance, 985);
    // The save holds no result number by itself; the 14 comes from the ball's pocket, 12.
    EXPECT_EQ(state.ResultNumber, 14);
    const KeptGame kept = KeepGame(state, "Ann", "Bob");
    for (int index : {0, 1}) EXPECT_EQ(kept.players[index].stakes, decoded.game->players[index].stakes) << index;
}

// The zero line's bets are spots 152 to 157 of the same list: a save with
// stakes on them is written, read and kept again as it was, in the format
// and version of a save of the grid alone.
TEST(GameFile, StakesOnTheZeroLineGoRoundTheSave) {
    KeptGame game = SampleGame();
    game.players[0].stakes = {{1, 10}, {152, 5}, {155, 20}, {157, 500}};
    // 10 + 5 + 20 + 500. Both totals must be set along with the stakes, or CheckKeptGame would
    // find that they do not add up.
    game.players[0].totalStake = 535;
    game.players[1].stakes = {{151, 100}, {153, 1}, {154, 2}, {156, 50}};
    game.players[1].totalStake = 153;
    ASSERT_EQ(CheckKeptGame(game), "");
    const QByteArray bytes = EncodeGame(game);
    EXPECT_TRUE(bytes.contains("\"version\": 2"));
    const DecodedGame decoded = DecodeGame(bytes);
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    EXPECT_EQ(*decoded.game, game);

    GameState state;
    RestoreKeptGame(state, *decoded.game);
    EXPECT_EQ(state.Stake(1, 157), 500);
    EXPECT_EQ(state.Stake(2, 153), 1);
    // Spot 155 is staked by player 1 alone, so this shows that the two players' stakes are not
    // mixed.
    EXPECT_EQ(state.Stake(2, 155), 0);
    const KeptGame kept = KeepGame(state, game.players[0].name, game.players[1].name);
    for (int index : {0, 1}) EXPECT_EQ(kept.players[index].stakes, game.players[index].stakes) << index;

    // One past the zero line is no spot.
    QByteArray past = bytes;
    // The text is changed directly and the total stays right, so the spot is the one thing wrong.
    // This relies on the encoder putting a comma straight after the spot's number.
    past.replace("157,", "158,");
    // If the encoder's layout changed and nothing was replaced, the good save would be decoded
    // below; this stops the test first.
    ASSERT_NE(past, bytes);
    const DecodedGame refused = DecodeGame(past);
    EXPECT_FALSE(refused.game);
    EXPECT_TRUE(refused.fault.contains(QStringLiteral("spot 158, which is not on the layout"))) << refused.fault.toStdString();
}

TEST(GameFile, EveryKindOfBadSaveIsKeptAsideAndNeverLoaded) {
    for (const BadSave& c : BadSaves()) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, so exactly one file put aside is expected every time.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.json"));
        WriteAll(path, c.bytes);

        const LoadedGame loaded = LoadGame(path);

        EXPECT_FALSE(loaded.game);
        // The bad file has been moved out of the way, so a later save cannot destroy it and saving
        // stays allowed.
        EXPECT_FALSE(loaded.mustNotSave);
        EXPECT_NE(loaded.notice.indexOf(QLatin1String(c.saying)), -1) << loaded.notice.toStdString();
        EXPECT_FALSE(loaded.notice.contains(QLatin1Char('\n'))) << "one line";
        EXPECT_FALSE(QFile::exists(path)) << "the place is free for the new game";
        const QStringList aside = Aside(QDir(dir.path()));
        ASSERT_EQ(aside.size(), 1);
        // The notice names the file it was moved to, so the player can find it.
        EXPECT_TRUE(loaded.notice.contains(aside.front()));
        EXPECT_EQ(ReadAll(dir.filePath(aside.front())), c.bytes) << "kept byte for byte";
    }
}

struct NonFile {
    const char* kind;
    // Puts the thing at the path and tells whether that worked, so a case that could not be set up
    // is not taken for one that was handled.
    std::function<bool(const QString& path)> make;
    const char* saying;
};

const NonFile kNonFiles[] = {
    {"folder", [](const QString& path) { return QDir().mkdir(path); }, "a folder"},
    // A FIFO with no writer would hold a plain open forever.
    {"FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "a FIFO"},
    {"link to nowhere", [](const QString& path) { return QFile::link(path + QStringLiteral(".gone"), path); }, "not found"},
    {"link to itself", [](const QString& path) { return QFile::link(path, path); }, "loop"},
};

// A broken link or a loop cannot be opened, but it must not be taken for a missing save, which
// starts a new game without a notice. Each kind has to be named in the notice and moved aside.
TEST(GameFile, ANonFileInThePlaceOfTheSaveIsPutAsideWithoutWaiting) {
    for (const NonFile& c : kNonFiles) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.json"));
        ASSERT_TRUE(c.make(path));
        const LoadedGame loaded = LoadGame(path);
        EXPECT_FALSE(loaded.game);
        EXPECT_TRUE(loaded.notice.contains(QLatin1String(c.saying))) << loaded.notice.toStdString();
        // QFileInfo::exists follows links and is false for a broken one even while the link is
        // still there, so the link itself is asked for too.
        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
        EXPECT_EQ(Aside(QDir(dir.path())).size(), 1);
        // With the place free again, an ordinary save must work there and load back.
        EXPECT_EQ(SaveGame(path, SampleGame()), QString());
        EXPECT_TRUE(LoadGame(path).game);
    }
}

TEST(GameFile, BadSavesOfTheSameSecondEachKeepTheirOwnName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    for (int n = 0; n < 3; ++n) {
        // A bare number is no saved game, so each load moves the file aside and the next round
        // writes a new one at the same path.
        WriteAll(path, QByteArray::number(n));
        EXPECT_FALSE(LoadGame(path).game);
    }
    const QStringList aside = Aside(QDir(dir.path()));
    ASSERT_EQ(aside.size(), 3);
    QStringList contents;
    for (const QString& name : aside) contents << QString::fromLatin1(ReadAll(dir.filePath(name)));
    // The names put aside need not sort in the order the files were made, so the contents are
    // sorted before they are compared. An earlier file overwritten by a later one would be missing
    // here.
    contents.sort();
    EXPECT_EQ(contents, (QStringList{"0", "1", "2"}));
}

TEST(GameFile, AnOlderSaveWithoutASessionLoadsWithAnEmptyOne) {
    QJsonObject root = QJsonDocument::fromJson(EncodeGame(SampleGame())).object();
    // Makes sure there is a session to take away; otherwise the test would pass without trying
    // anything.
    ASSERT_TRUE(root.contains(QLatin1String("session")));
    root.remove(QLatin1String("session"));
    const DecodedGame decoded = DecodeGame(QJsonDocument(root).toJson());
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    KeptGame expected = SampleGame();
    expected.session = {};
    EXPECT_EQ(*decoded.game, expected);
    // And a game without spins is written as before, without one.
    EXPECT_FALSE(QJsonDocument::fromJson(EncodeGame(expected)).object().contains(QLatin1String("session")));
}

// A game kept at PLAY carries the spin's draws and comes back with them; a
// save of version 1, from before spins were kept, loads as it was.
TEST(GameFile, ASpinInProgressIsKeptWithItsDrawsAndOlderSavesStillLoad) {
    KeptGame atPlay = SampleGame();
    // While a spin is in progress there is no return yet, so the one the sample carries is cleared
    // to keep the game consistent.
    atPlay.players[0].win = 0;
    atPlay.spin = SpinDraws{17, 63};
    const QByteArray bytes = EncodeGame(atPlay);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(root.value(QLatin1String("version")).toInt(), kGameFileVersion);
    EXPECT_EQ(root.value(QLatin1String("spin")).toObject().value(QLatin1String("decayDivisor")).toInt(), 63);
    DecodedGame decoded = DecodeGame(bytes);
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    EXPECT_EQ(*decoded.game, atPlay);
    // A game with no spin in progress leaves the field out altogether, which is why the same text
    // can be relabelled as version 1 below.
    EXPECT_FALSE(QJsonDocument::fromJson(EncodeGame(SampleGame())).object().contains(QLatin1String("spin")));

    QJsonObject older = QJsonDocument::fromJson(EncodeGame(SampleGame())).object();
    older[QLatin1String("version")] = 1;
    decoded = DecodeGame(QJsonDocument(older).toJson());
    ASSERT_TRUE(decoded.game) << decoded.fault.toStdString();
    // The version belongs to the file and not to the kept game, so the older save compares equal
    // to the sample.
    EXPECT_EQ(*decoded.game, SampleGame());
}

// The largest game there can be: names as long as a box takes of characters
// JSON writes six bytes each, a 500 on every spot and a full session at every
// limit. It fits a save and comes back whole.
TEST(GameFile, TheLargestGameWithItsSessionFitsASave) {
    KeptGame game = SampleGame();
    for (KeptPlayer& player : game.players) {
        player.name.assign(kMaxNameLength, '\x01');
        // The lowest 32-bit number, -2147483648, takes eleven characters, one more than the
        // highest, so it makes the longest text a balance can have.
        player.balance = std::numeric_limits<std::int32_t>::min();
        player.stakes.clear();
        for (int spot = 1; spot <= kLayoutSpotCount; ++spot) player.stakes.push_back({spot, 500});
        player.totalStake = 500 * kLayoutSpotCount;
    }
    game.ballPosition = 24;  // the 36
    // Pocket 24 holds the 36, so the strip must begin with it. The 36 is red, which is why the
    // whole strip is counted under the first of the three counts.
    game.lastNumbers.assign(kMaxKeptNumbers, 36);
    game.resultCounts = {std::int64_t(kMaxKeptNumbers), 0, 0};
    game.session.spins = SessionTallies::kMaxSpins;
    game.session.biggestWins = {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
    game.session.lastSpins.assign(SessionTallies::kKeptSpins,
                                  {36, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()});
    ASSERT_EQ(CheckKeptGame(game), "");
    const QByteArray bytes = EncodeGame(game);
    // LoadGame refuses a file above kMaxGameFileBytes as too large, so a valid game that encoded
    // to more could be saved but never loaded again. Raising any limit on names, stakes or kept
    // spins has to keep this true.
    EXPECT_LT(bytes.size(), kMaxGameFileBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    ASSERT_EQ(SaveGame(path, game), QString());
    const LoadedGame loaded = LoadGame(path);
    ASSERT_TRUE(loaded.game) << loaded.notice.toStdString();
    EXPECT_EQ(*loaded.game, game);
}

TEST(GameFile, ALinkToASaveIsWrittenThroughAndStaysALink) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("elsewhere/game.json"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    const QString path = dir.filePath(QStringLiteral("game.json"));
    ASSERT_EQ(SaveGame(real, SampleGame()), QString());
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working directory.
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/game.json"), path));
    KeptGame changed = SampleGame();
    changed.selectedChip = 9;
    // Replacing the file at this path by a rename would put a plain file where the link was and
    // leave the real save old. The link has to be followed first.
    ASSERT_EQ(SaveGame(path, changed), QString());
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link is kept";
    const LoadedGame loaded = LoadGame(real);
    ASSERT_TRUE(loaded.game);
    EXPECT_EQ(loaded.game->selectedChip, 9) << "written through to the file it leads to";
}

// Something that is no regular file, put where the save goes while the game
// runs: the save is refused and the thing left exactly as it was.
TEST(GameFile, ASaveIsNeverWrittenOverWhatIsNoRegularFile) {
    const struct {
        const char* what;
        std::function<bool(const QString& thing)> make;
        const char* saying;
    } cases[] = {
        {"FIFO", [](const QString& thing) { return ::mkfifo(QFile::encodeName(thing).constData(), 0600) == 0; },
         "a FIFO"},
        {"folder", [](const QString& thing) { return QDir().mkdir(thing); }, "a folder"},
        // A character device of our own making, as root can make one; others
        // see the same refusal through a FIFO above.
        {"device", [](const QString& thing) {
             return ::mknod(QFile::encodeName(thing).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
         }, "a character device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString thing = dir.filePath(QStringLiteral("thing"));
        // Making a device node needs a privilege an ordinary user lacks, so that case is passed
        // over. A FIFO or folder that cannot be made is a failure.
        if (!c.make(thing)) {
            EXPECT_STREQ(c.what, "device") << "only a device may be beyond this user";
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(thing).constData(), &before), 0);
        // The thing is tried first by its own path and then through a link to it. The link is made
        // only in the second round, so the first save meets the thing alone.
        for (const QString& path : {thing, dir.filePath(QStringLiteral("game.json"))}) {
            if (path != thing) {
                ASSERT_TRUE(QFile::link(thing, path));
            }
            const QString why = SaveGame(path, SampleGame());
            EXPECT_TRUE(why.contains(QLatin1String(c.saying))) << why.toStdString();
            struct stat after {};
            ASSERT_EQ(::lstat(QFile::encodeName(thing).constData(), &after), 0);
            // An unchanged inode shows that no new file was renamed over the thing; comparing the
            // mode alone would not tell two nodes of the same kind apart.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the same node, not replaced";
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("game.json"))).isSymLink());
        // The two entries are the thing and the link to it. The System filter is needed for the
        // FIFO and the device to be listed at all.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(), 2)
            << "no temporary file left behind";
    }
}

TEST(GameFile, ASaveThatCannotBeWrittenSaysWhyAndLeavesTheOldOne) {
    QTemporaryDir dir;
    // A file where the folder should be: no one, root included, can save below it.
    const QString blocker = dir.filePath(QStringLiteral("data"));
    WriteAll(blocker, "not a folder");
    // SaveGame makes missing folders, as the deeper/folder test shows, but here a file stands in
    // the way. It must report the failure and not clear the file to make room.
    EXPECT_FALSE(SaveGame(blocker + QStringLiteral("/game.json"), SampleGame()).isEmpty());
    EXPECT_EQ(ReadAll(blocker), QByteArray("not a folder"));
}

}  // namespace
}  // namespace tandora
