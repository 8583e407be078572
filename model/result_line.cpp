/*
 * Builds the one-line text of a result from its number, colour and four texts; the GameState
 * overload hands the state's fields to the other one.
 */
#include "model/result_line.h"

namespace tandora {

std::string ColourName(Rgb colour) {
    switch (colour) {
        case kRed: return "RED";
        case kBlack: return "BLACK";
        case kGreen: return "GREEN";
        default: return "";
    }
}

std::string ResultLine(std::int32_t number, Rgb colour, const std::string& highLow, const std::string& oddEven,
                       const std::string& dozen, const std::string& column) {
    static constexpr char kSeparator[] = " \u00B7 ";
    std::string line = std::to_string(number);
    if (const std::string name = ColourName(colour); !name.empty()) line += " " + name;
    // The separator goes in front of each text that is kept, so a skipped one leaves no stray dot
    // behind.
    for (const std::string* text : {&highLow, &oddEven, &dozen, &column})
        if (!text->empty() && *text != "---") line += kSeparator + *text;
    return line;
}

std::string ResultLine(const GameState& state) {
    return ResultLine(state.ResultNumber, state.ResultColor, state.HighLowText, state.OddEvenText, state.DozenText,
                      state.ColumnText);
}

}  // namespace tandora
