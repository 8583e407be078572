/*
 * Turns a spot's or a result's description into one spoken sentence. For a spot, the numbers of
 * its set are listed or cut to a range, then filled into the speech pattern that the description
 * brings with it, and the stake is added at the end. A result needs no pattern: its number and
 * colour come first, then one part for each player. Nothing is kept between calls.
 */
#include "model/english_words.h"

#include <cstddef>
#include <vector>

namespace tandora {
namespace {

// The words, in one place; a bet's own words are in the bet catalog.
constexpr const char* kComma = ", ";
constexpr const char* kAnd = " and ";
constexpr const char* kTo = " to ";
constexpr const char* kChipOn = ", chip ";
constexpr const char* kOnIt = " on it";
constexpr const char* kRedWord = "red";
constexpr const char* kBlackWord = "black";
constexpr const char* kGreenWord = "green";
constexpr const char* kWins = " wins ";
constexpr const char* kWinsNothing = " wins nothing";
constexpr const char* kBalance = ", balance ";
constexpr const char* kPlayer = "Player ";
constexpr const char* kNextPart = "; ";

// The numbers come out in ascending order, which Listed and Range rely on.
std::vector<int> NumbersOf(const NumberSet& set) {
    std::vector<int> numbers;
    for (std::size_t n = 0; n < set.size(); ++n)
        if (set.test(n)) numbers.push_back(static_cast<int>(n));
    return numbers;
}

// "1", "1 and 2", "1, 2 and 3".
std::string Listed(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The last number is joined by "and", the ones between by a comma; with two numbers the
        // second is already the last, so no comma appears.
        if (i > 0) text += i + 1 == numbers.size() ? kAnd : kComma;
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Needs at least one number, as front() and back() are undefined on an empty vector; the caller
// tests for that. Only the two ends are said, so gaps between them would go unheard.
std::string Range(const std::vector<int>& numbers) {
    return std::to_string(numbers.front()) + kTo + std::to_string(numbers.back());
}

// The pattern with %1 and %2 replaced by the arguments, in one pass, so an
// argument is never read as a pattern.
std::string Filled(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives index 0 and "%2" index 1. A character below '1' wraps to a huge index, and a
        // pattern's last character gets arguments.size(), so both fail the test below and the '%'
        // is copied as it stands.
        const std::size_t index = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (pattern[i] == '%' && index < arguments.size()) {
            text += arguments[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string ColourWord(Rgb colour) {
    switch (colour) {
        case kRed: return kRedWord;
        case kBlack: return kBlackWord;
        case kGreen: return kGreenWord;
        default: return "";
    }
}

}  // namespace

std::string SayInEnglish(const SpotDescription& spot) {
    if (spot.spot == 0) return "";
    const std::vector<int> numbers = NumbersOf(spot.numbers);
    std::vector<std::string> arguments;
    // Order matters: a name takes %1 and pushes the numbers to %2; without a name the numbers are
    // %1.
    if (spot.name != nullptr) arguments.emplace_back(spot.name);
    if (spot.words.numbers == NumberWords::Listed) arguments.push_back(Listed(numbers));
    if (spot.words.numbers == NumberWords::Range && !numbers.empty()) arguments.push_back(Range(numbers));
    std::string text = Filled(spot.words.speech, arguments);
    if (spot.stake != 0) text += kChipOn + std::to_string(spot.stake) + kOnIt;
    return text;
}

std::string SayInEnglish(const ResultDescription& result) {
    std::string text = std::to_string(result.number);
    // A colour without a word leaves the number alone, with no trailing space.
    if (const std::string colour = ColourWord(result.colour); !colour.empty()) text += " " + colour;
    for (std::size_t i = 0; i < result.players.size(); ++i) {
        const PlayerOutcome& player = result.players[i];
        text += kNextPart;
        text += player.name.empty() ? kPlayer + std::to_string(i + 1) : player.name;
        text += player.win == 0 ? std::string(kWinsNothing) : kWins + std::to_string(player.win);
        text += kBalance + std::to_string(player.balance);
    }
    return text;
}

}  // namespace tandora
