/*
 * Turns a kept game into JSON and back, and moves it to and from disk. EncodeGame bounds the
 * numbers and writes them; DecodeGame checks the format and version first, lets Reader check the
 * shape of each value, and leaves the meaning to CheckKeptGame. LoadGame puts a save it cannot use
 * aside before it returns, so that a later SaveGame does not replace it. Faults travel as text,
 * ready to be put into the notice for the player.
 */
#include "store/game_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "files/gate.h"

namespace tandora {

namespace {

const QLatin1String kFormat("Tandora game");

QJsonArray NumberList(const std::vector<std::int64_t>& numbers) {
    QJsonArray list;
    // The cast picks one QJsonValue constructor; where std::int64_t is long, the call would be
    // ambiguous without it.
    for (std::int64_t n : numbers) list.append(static_cast<qint64>(n));
    return list;
}

// Reading: each function leaves its fault in `fault` and returns false at the
// first thing that is not as written by EncodeGame.
class Reader {
public:
    // The first fault stands, because callers stop at the first false and Fail is the one place
    // that writes it here.
    QString fault;

    // A missing key arrives as an undefined value and fails here like a wrong type, so a field
    // read this way is required. out is written only on success. For 2.5 the two conversions give
    // 0 and 1, which differ, so it is refused; for 7 both give 7.
    bool Whole(const QJsonValue& value, const QString& what, std::int64_t& out) {
        // A whole number converts the same whatever the default; a fraction,
        // a string or a number past 64 bits gives back the default.
        if (!value.isDouble() || value.toInteger(0) != value.toInteger(1)) return Fail(what + " is not a whole number");
        out = value.toInteger();
        return true;
    }

    bool Text(const QJsonValue& value, const QString& what, std::string& out) {
        if (!value.isString()) return Fail(what + " is not text");
        out = value.toString().toStdString();
        return true;
    }

    bool Flag(const QJsonValue& value, const QString& what, bool& out) {
        if (!value.isBool()) return Fail(what + " is not true or false");
        out = value.toBool();
        return true;
    }

    bool List(const QJsonValue& value, const QString& what, std::vector<std::int64_t>& out) {
        if (!value.isArray()) return Fail(what + " is not a list");
        const QJsonArray list = value.toArray();
        // The length is checked before a single number is copied, so an overlong list costs no
        // more than its parsing.
        if (static_cast<std::size_t>(list.size()) > kMaxKeptNumbers) return Fail(what + " is too long");
        out.clear();
        for (const QJsonValue& item : list) {
            std::int64_t n = 0;
            if (!Whole(item, what, n)) return false;
            out.push_back(n);
        }
        return true;
    }

    // Checks types and shape only; whether the spots, stakes and balance make sense together is
    // left to CheckKeptGame. index counts from 0, the messages from 1. After a false, out may be
    // partly filled and must not be used.
    bool Player(const QJsonValue& value, int index, KeptPlayer& out) {
        const QString who = QStringLiteral("player %1").arg(index + 1);
        if (!value.isObject()) return Fail(who + " is not a record");
        const QJsonObject p = value.toObject();
        if (!Text(p.value(QLatin1String("name")), who + "'s name", out.name) ||
            !Whole(p.value(QLatin1String("balance")), who + "'s balance", out.balance) ||
            !Whole(p.value(QLatin1String("totalStake")), who + "'s total stake", out.totalStake) ||
            !Whole(p.value(QLatin1String("win")), who + "'s return", out.win))
            return false;
        // Saves from before rebuys were counted have none.
        const QJsonValue rebuys = p.value(QLatin1String("rebuys"));
        // Zero stands when the key is absent. A key that is present but not a whole number still
        // refuses the save, so damage is not taken for an old file.
        out.rebuys = 0;
        if (!rebuys.isUndefined() && !Whole(rebuys, who + "'s rebuys", out.rebuys)) return false;
        const QJsonValue stakes = p.value(QLatin1String("stakes"));
        if (!stakes.isArray()) return Fail(who + "'s stakes are not a list");
        out.stakes.clear();
        for (const QJsonValue& item : stakes.toArray()) {
            const QJsonArray pair = item.toArray();
            // toArray gives an empty array for anything that is not one, so the check can come
            // after it. It must come before pair[0] and pair[1] are read: [59, 20] passes as spot
            // 59 with 20 on it, [59] does not.
            if (!item.isArray() || pair.size() != 2) return Fail(who + "'s stakes are not [spot, value] pairs");
            KeptStake stake;
            if (!Whole(pair[0], who + "'s spot", stake.spot) || !Whole(pair[1], who + "'s stake", stake.value))
                return false;
            out.stakes.push_back(stake);
        }
        return true;
    }

    // The session as SessionObject writes it: a whole list of whole numbers,
    // bounded before anything is built from it.
    bool Session(const QJsonValue& value, KeptSession& out) {
        // The start of every message from this function, so the notice tells which part of the
        // save was at fault.
        const QString what = QStringLiteral("the session");
        if (!value.isObject()) return Fail(what + " is not a record");
        const QJsonObject session = value.toObject();
        if (!Whole(session.value(QLatin1String("spins")), what + "'s spins", out.spins)) return false;
        const QJsonValue wins = session.value(QLatin1String("biggestWins"));
        // Exactly two, one for each player, because the loop below fills both places of
        // biggestWins by index.
        if (!wins.isArray() || wins.toArray().size() != 2) return Fail(what + "'s biggest returns are not two");
        for (int index = 0; index < 2; ++index)
            if (!Whole(wins.toArray()[index], what + "'s biggest return", out.biggestWins[index])) return false;
        const QJsonValue spins = session.value(QLatin1String("lastSpins"));
        if (!spins.isArray()) return Fail(what + "'s last spins are not a list");
        const QJsonArray list = spins.toArray();
        if (static_cast<std::size_t>(list.size()) > SessionTallies::kKeptSpins) return Fail(what + "'s last spins are too many");
        out.lastSpins.clear();
        for (const QJsonValue& item : list) {
            // The size is settled before any index is used: three or seven numbers, and nothing
            // between, so a list cut short is refused and not read as an older one.
            const QJsonArray spin = item.toArray();
            // A game kept before the stakes and rebuys were has the first three alone.
            if (!item.isArray() || (spin.size() != 3 && spin.size() != 7))
                return Fail(what + "'s last spins are not [number, balance 1, balance 2, stake 1, stake 2, "
                                   "rebuys 1, rebuys 2] lists");
            KeptSpin kept;
            if (!Whole(spin[0], what + "'s number", kept.number) || !Whole(spin[1], what + "'s balance", kept.balance1) ||
                !Whole(spin[2], what + "'s balance", kept.balance2))
                return false;
            // The indexes 3 to 6 exist only in the long form; for the short one the test stops at
            // the size and the stakes and rebuys stay as KeptSpin sets them.
            if (spin.size() == 7 &&
                (!Whole(spin[3], what + "'s stake", kept.stake1) || !Whole(spin[4], what + "'s stake", kept.stake2) ||
                 !Whole(spin[5], what + "'s rebuys", kept.rebuys1) || !Whole(spin[6], what + "'s rebuys", kept.rebuys2)))
                return false;
            out.lastSpins.push_back(kept);
        }
        return true;
    }

    // {"startInterval": 17, "decayDivisor": 40}: what PLAY drew for the spin in progress.
    bool Spin(const QJsonValue& value, SpinDraws& out) {
        const QString what = QStringLiteral("the spin in progress");
        if (!value.isObject()) return Fail(what + " is not a record");
        const QJsonObject spin = value.toObject();
        // The second value is read only if the first was sound, so the fault names the first wrong
        // one.
        return Whole(spin.value(QLatin1String("startInterval")), what + "'s start interval", out.startInterval) &&
               Whole(spin.value(QLatin1String("decayDivisor")), what + "'s decay divisor", out.decayDivisor);
    }

private:
    bool Fail(const QString& why) {
        fault = why;
        return false;
    }
};

// {"spins": 31, "biggestWins": [1800, 72], "lastSpins": [[5, 1020, 980, 15, 0, 0, 1], ...]}, oldest
// spin first: the number, the balances, the stakes left on the table and the rebuys.
QJsonObject SessionObject(const KeptSession& session) {
    QJsonArray spins;
    // Writes the seven-number form every time, in the order Session reads by index; the two must
    // change together. A game loaded from three-number lists is saved back with seven.
    for (const KeptSpin& spin : session.lastSpins)
        spins.append(QJsonArray{static_cast<qint64>(spin.number), static_cast<qint64>(spin.balance1),
                                static_cast<qint64>(spin.balance2), static_cast<qint64>(spin.stake1),
                                static_cast<qint64>(spin.stake2), static_cast<qint64>(spin.rebuys1),
                                static_cast<qint64>(spin.rebuys2)});
    return QJsonObject{
        {QLatin1String("spins"), static_cast<qint64>(session.spins)},
        {QLatin1String("biggestWins"),
         QJsonArray{static_cast<qint64>(session.biggestWins[0]), static_cast<qint64>(session.biggestWins[1])}},
        {QLatin1String("lastSpins"), spins},
    };
}

QString WithoutPath(const std::string& error, const std::string& path) {
    return QString::fromLocal8Bit(files::WhatIsWrong(error, path));
}

// UTC does not jump with summer time, and the form has no colon, which some file systems refuse in
// a name. It is exact to the second, so two calls can give the same text.
QString TimeStamp() { return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

// Keeps a save that cannot be used beside itself as <name>.bad-<time>, never
// over another such file. Empty when it could not be moved.
QString PutAside(const QString& path) {
    const QString base = path + QStringLiteral(".bad-") + TimeStamp();
    QString aside = base;
    // exists follows a link and says no for one that leads nowhere, hence the second test. If the
    // first name is taken the next tried ends in -2, then -3, until one is free.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) aside = base + QStringLiteral("-%1").arg(n);
    // QFile::rename does not replace an existing file, so a name taken since the loop makes this
    // fail and the caller gets an empty string.
    return QFile::rename(path, aside) ? aside : QString();
}

}  // namespace

QByteArray EncodeGame(const KeptGame& kept) {
    // Numbers past their bounds are written at the bound, so the loader
    // takes back whatever the writer wrote.
    const KeptGame game = BoundedForKeeping(kept);
    QJsonArray players;
    // The order of the list is the only thing that tells player 1 from player 2, as DecodeGame
    // reads them back by index.
    for (const KeptPlayer& player : game.players) {
        QJsonArray stakes;
        for (const KeptStake& stake : player.stakes)
            stakes.append(QJsonArray{static_cast<qint64>(stake.spot), static_cast<qint64>(stake.value)});
        players.append(QJsonObject{
            {QLatin1String("name"), QString::fromStdString(player.name)},
            {QLatin1String("balance"), static_cast<qint64>(player.balance)},
            {QLatin1String("totalStake"), static_cast<qint64>(player.totalStake)},
            {QLatin1String("win"), static_cast<qint64>(player.win)},
            {QLatin1String("rebuys"), static_cast<qint64>(player.rebuys)},
            {QLatin1String("stakes"), stakes},
        });
    }
    QJsonObject root{
        {QLatin1String("format"), kFormat},
        {QLatin1String("version"), kGameFileVersion},
        {QLatin1String("players"), players},
        {QLatin1String("selectedChip"), static_cast<qint64>(game.selectedChip)},
        {QLatin1String("ball"), static_cast<qint64>(game.ballPosition)},
        {QLatin1String("resultShown"), game.resultShown},
    };
    // An empty list, an untouched session or no running spin leaves its key out. DecodeGame takes
    // a missing key as just that, so the game comes back equal.
    if (!game.lastNumbers.empty()) root.insert(QLatin1String("lastNumbers"), NumberList(game.lastNumbers));
    if (!game.resultCounts.empty()) root.insert(QLatin1String("resultCounts"), NumberList(game.resultCounts));
    if (game.session != KeptSession{}) root.insert(QLatin1String("session"), SessionObject(game.session));
    if (game.spin)
        root.insert(QLatin1String("spin"),
                    QJsonObject{{QLatin1String("startInterval"), static_cast<qint64>(game.spin->startInterval)},
                                {QLatin1String("decayDivisor"), static_cast<qint64>(game.spin->decayDivisor)}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Every early return leaves decoded.game empty with a fault set; the game is handed over only at
// the end, so a caller can test game alone.
DecodedGame DecodeGame(const QByteArray& bytes) {
    DecodedGame decoded;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        decoded.fault = QStringLiteral("not readable JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
        return decoded;
    }
    if (!document.isObject()) {
        decoded.fault = QStringLiteral("not a saved game");
        return decoded;
    }
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("format")).toString() != kFormat) {
        decoded.fault = QStringLiteral("not a saved game");
        return decoded;
    }
    Reader reader;
    std::int64_t version = 0;
    // The version is read before any other field, because it decides whether the rest can be read
    // at all.
    if (!reader.Whole(root.value(QLatin1String("version")), QStringLiteral("the version"), version)) {
        decoded.fault = reader.fault;
        return decoded;
    }
    if (version < kOldestGameFileVersion || version > kGameFileVersion) {
        decoded.fault = QStringLiteral("version %1, this game reads versions %2 to %3")
                            .arg(version)
                            .arg(kOldestGameFileVersion)
                            .arg(kGameFileVersion);
        return decoded;
    }

    KeptGame game;
    const QJsonValue players = root.value(QLatin1String("players"));
    // From here ok guards each step: after the first failure nothing more is read, and
    // reader.fault keeps the reason. The size is checked first because the loop takes index 0 and
    // 1 unasked.
    bool ok = players.isArray() && players.toArray().size() == 2;
    if (!ok) reader.fault = QStringLiteral("not two players");
    for (int index = 0; ok && index < 2; ++index) ok = reader.Player(players.toArray()[index], index, game.players[index]);
    ok = ok && reader.Whole(root.value(QLatin1String("selectedChip")), QStringLiteral("the selected chip"), game.selectedChip) &&
         reader.Whole(root.value(QLatin1String("ball")), QStringLiteral("the ball's pocket"), game.ballPosition) &&
         reader.Flag(root.value(QLatin1String("resultShown")), QStringLiteral("resultShown"), game.resultShown);
    for (const auto& [key, list] : {std::pair{QLatin1String("lastNumbers"), &game.lastNumbers},
                                    std::pair{QLatin1String("resultCounts"), &game.resultCounts}})
        if (ok && root.contains(key)) ok = reader.List(root.value(key), key, *list);
    if (ok && root.contains(QLatin1String("session"))) ok = reader.Session(root.value(QLatin1String("session")), game.session);
    // Version 1 knew no spin in progress.
    if (ok && version >= 2 && root.contains(QLatin1String("spin"))) {
        // The optional must hold a value before Spin can fill it. If Spin then fails, the whole
        // game is dropped with it.
        game.spin.emplace();
        ok = reader.Spin(root.value(QLatin1String("spin")), *game.spin);
    }
    if (!ok) {
        decoded.fault = reader.fault;
        return decoded;
    }
    // Runs last, since it judges the values together and needs all of them read. Its empty answer
    // means the game is accepted.
    if (const std::string fault = CheckKeptGame(game); !fault.empty()) {
        decoded.fault = QString::fromStdString(fault);
        return decoded;
    }
    decoded.game = std::move(game);
    return decoded;
}

QString DefaultGamePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game.json");
}

LoadedGame LoadGame(const QString& path) {
    LoadedGame loaded;
    const QFileInfo place(path);
    // A link that leads nowhere is something in the save's place, to be kept.
    if (!place.exists() && !place.isSymLink()) return loaded;
    // The gate takes the path as bytes in the encoding of the file system, not as a QString.
    const std::string native = QFile::encodeName(path).toStdString();
    const files::GatedRead read = files::ReadGated(native, kMaxGameFileBytes);
    QString fault;
    // A failed read and a failed decode both end in a fault and go on to PutAside; only a sound
    // game returns from inside this branch.
    if (read.error.empty()) {
        DecodedGame decoded = DecodeGame(QByteArray::fromStdString(read.bytes));
        if (decoded.game) {
            loaded.game = std::move(decoded.game);
            return loaded;
        }
        fault = decoded.fault;
    } else {
        // The line names the file anyway.
        fault = WithoutPath(read.error, native);
    }
    // Moving the file away frees the path for the new game while the old bytes stay for the
    // player.
    const QString aside = PutAside(path);
    if (aside.isEmpty()) {
        // The unusable save is still at path, so this notice gives the full path, and the flag
        // tells the caller to keep from writing there.
        loaded.mustNotSave = true;
        loaded.notice = QStringLiteral("The saved game %1 could not be used (%2) nor moved aside; new game, not saved")
                            .arg(QDir::toNativeSeparators(path), fault);
    } else {
        // Beside the save, so its name is enough to find it.
        loaded.notice =
            QStringLiteral("The saved game could not be used (%1); kept as %2; new game").arg(fault, QFileInfo(aside).fileName());
    }
    return loaded;
}

QString SaveGame(const QString& path, const KeptGame& game) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath makes missing parent folders too and succeeds when the folder is already there, so
    // this runs before every save.
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
    // Through the gate: a link is written through to its file, and whatever
    // is not a regular file (a device, a FIFO) is never written.
    const std::string native = QFile::encodeName(path).toStdString();
    // The limit is the same one LoadGame reads with, so the two must stay equal.
    return WithoutPath(files::WriteGated(native, EncodeGame(game).toStdString(), kMaxGameFileBytes), native);
}

}  // namespace tandora
