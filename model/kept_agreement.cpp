#include "model/kept_agreement.h"

#include <algorithm>
#include <array>

#include "model/wheel.h"

namespace tandora {

namespace {

std::string Number(std::int64_t number) { return std::to_string(number); }

// The counts of red, black and zero must each cover what the strip shows: the
// counts run over the whole session, the strip over its latest results.
std::string CheckCounts(const KeptGame& game) {
    if (game.resultCounts.size() != 3) return {};
    std::array<std::int64_t, 3> shown{};
    for (std::int64_t number : game.lastNumbers) {
        const Rgb colour = NumberColour(static_cast<std::int32_t>(number));
        ++shown[colour == kRed ? 0 : colour == kBlack ? 1 : 2];
    }
    static constexpr const char* kKinds[] = {"red", "black", "zero"};
    for (std::size_t kind = 0; kind < 3; ++kind)
        if (game.resultCounts[kind] < shown[kind])
            return "the count of " + Number(game.resultCounts[kind]) + " " + kKinds[kind] + " results is below the " +
                   Number(shown[kind]) + " of the last numbers";
    return {};
}

// A game kept before sessions or before the strip was kept has one of them
// shorter than the other, so only the spins both hold are compared.
std::string CheckSessionAgainstStrip(const KeptGame& game) {
    const std::vector<KeptSpin>& spins = game.session.lastSpins;
    const std::size_t both = std::min(spins.size(), game.lastNumbers.size());
    for (std::size_t back = 0; back < both; ++back) {
        const std::int64_t inSession = spins[spins.size() - 1 - back].number;
        if (inSession != game.lastNumbers[back])
            return "the session's spin " + Number(inSession) + " is not the last number " +
                   Number(game.lastNumbers[back]) + " it should be";
    }
    return {};
}

// The result shown is the ball's pocket; it is the newest of the last numbers
// and the session's latest spin wherever those are kept.
std::string CheckResult(const KeptGame& game) {
    if (!game.resultShown) return {};
    const std::int64_t result = WheelOrder[static_cast<std::size_t>(game.ballPosition)];
    if (!game.lastNumbers.empty() && game.lastNumbers.front() != result)
        return "the result " + Number(result) + " is not the newest of the last numbers, " +
               Number(game.lastNumbers.front());
    if (!game.session.lastSpins.empty() && game.session.lastSpins.back().number != result)
        return "the result " + Number(result) + " is not the session's latest spin, " +
               Number(game.session.lastSpins.back().number);
    return {};
}

}  // namespace

std::string CheckKeptAgreement(const KeptGame& game) {
    for (auto check : {CheckResult, CheckCounts, CheckSessionAgainstStrip})
        if (std::string fault = check(game); !fault.empty()) return fault;
    return {};
}

}  // namespace tandora
