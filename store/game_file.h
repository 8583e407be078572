// The game in progress as a file: a small versioned JSON document, written
// whole or not at all, and read back only when every value in it is sound.
//
//   {
//     "format": "Tandora game", "version": 2,
//     "players": [ { "name": "Player 1", "balance": 870, "totalStake": 130, "win": 36,
//                    "stakes": [ [1, 10], [59, 20], [151, 100] ] },      <- [spot, value]
//                  { ... player 2 ... } ],
//     "selectedChip": 4, "ball": 18, "resultShown": true,
//     "lastNumbers": [5, 0, 32], "resultCounts": [2, 0, 1],            <- both optional
//     "session": { "spins": 3, "biggestWins": [180, 0],                <- optional
//                  "lastSpins": [ [32, 990, 1000], [0, 970, 995], [5, 1170, 995] ] }  <- [number, balance 1, balance 2]
//     "spin": { "startInterval": 17, "decayDivisor": 40 }                <- a spin in progress; version 2 on
//   }
// Version 1 is the same without a spin in progress; it still loads.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "model/kept_game.h"

namespace tandora {

inline constexpr int kGameFileVersion = 2;
// The oldest version this game still reads.
inline constexpr int kOldestGameFileVersion = 1;
// Far above the largest game (two names as long as a box takes, every spot
// taken) and small enough to read at once.
inline constexpr qint64 kMaxGameFileBytes = 1024 * 1024;

QByteArray EncodeGame(const KeptGame& game);

// The game in the bytes, or why there is none. A game comes back only when
// the document is whole, of this version, and CheckKeptGame accepts it.
struct DecodedGame {
    std::optional<KeptGame> game;
    QString fault;
};
DecodedGame DecodeGame(const QByteArray& bytes);

// game.json in the application's data folder (XDG_DATA_HOME moves it).
QString DefaultGamePath();

struct LoadedGame {
    std::optional<KeptGame> game;  // a sound save
    // One line for the player when a save was there but could not be used; it
    // has been put aside beside itself under a name with the time.
    QString notice;
    // The unusable save could not be put aside: writing a new one would
    // replace it, so the game must not save.
    bool mustNotSave = false;
};
// No file at path is a fresh start without a word.
LoadedGame LoadGame(const QString& path);

// Writes the game through a temporary file renamed over the old one, so the
// file is the old game or the new one, never a part. Empty when written,
// otherwise why not.
QString SaveGame(const QString& path, const KeptGame& game);

}  // namespace tandora
