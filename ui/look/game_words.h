// The model's words as the window shows them: the model writes them in
// English, without Qt; here they are said in the language installed, and
// under English they come out exactly as the model writes them.
#pragma once

#include <QString>

#include <string>

#include "model/game_state.h"
#include "model/table_description.h"

namespace tandora {

// One of the model's words ("RED", "LOW", "2nd dozen", ...) in the language
// installed; a text that is none of them is given back as it is.
QString GameWord(const std::string& english);

// The result line the table shows when the ball stops ("5 RED · LOW · ODD ·
// 1st dozen · 2nd column"), word by word.
QString ResultLineWords(const GameState& state);

// A notice of the game ("Ann: Insufficient funds" and what to do about it).
QString NoticeWords(const std::string& notice);

// What a screen reader says of a spot ("split 17 and 20, chip 5 on it") and
// of a result ("14 red; Ann wins 36, balance 1032; ...").
QString SpotWords(const SpotDescription& spot);
QString ResultWords(const ResultDescription& result);

}  // namespace tandora
