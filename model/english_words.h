// The table's descriptions said in English, for a screen reader. Every word
// the model says aloud is in english_words.cpp; another language says the
// same descriptions with its own formatter.
#pragma once

#include <string>

#include "model/table_description.h"

namespace tandora {

// "split 17 and 20, chip 5 on it", "six-line 13 to 18", "2nd dozen, 13 to 24";
// the chip's part only when a chip lies there. "" for an empty description.
std::string SayInEnglish(const SpotDescription& spot);

// "14 red; Ann wins 36, balance 1032; Bob wins nothing, balance 940". A
// player whose name box is empty is "Player 1" or "Player 2".
std::string SayInEnglish(const ResultDescription& result);

}  // namespace tandora
