/*
 * Turns the model's English texts and descriptions into what the window shows or a screen reader
 * says. Fixed words are looked up as they are, while sentences are translated as templates whose
 * numbered places are then filled with names and numbers, so a translation may reorder them. The
 * QT_TRANSLATE_NOOP lists only mark texts for extraction; the lookup itself happens at run time in
 * Translated. A text that is not recognised passes through in English.
 */
#include "ui/look/game_words.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

#include "model/result_line.h"
#include "ui/look/language.h"

namespace tandora {
namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP: a lookup under another context would
// miss the translation and give the English back.
constexpr char kContext[] = "GameWords";

// Every word the model hands the window, for the translators' files.
constexpr std::array kModelWords = {
    QT_TRANSLATE_NOOP("GameWords", "RED"),        QT_TRANSLATE_NOOP("GameWords", "BLACK"),
    QT_TRANSLATE_NOOP("GameWords", "GREEN"),      QT_TRANSLATE_NOOP("GameWords", "LOW"),
    QT_TRANSLATE_NOOP("GameWords", "HIGH"),       QT_TRANSLATE_NOOP("GameWords", "EVEN"),
    QT_TRANSLATE_NOOP("GameWords", "ODD"),        QT_TRANSLATE_NOOP("GameWords", "1st dozen"),
    QT_TRANSLATE_NOOP("GameWords", "2nd dozen"),  QT_TRANSLATE_NOOP("GameWords", "3rd dozen"),
    QT_TRANSLATE_NOOP("GameWords", "1st column"), QT_TRANSLATE_NOOP("GameWords", "2nd column"),
    QT_TRANSLATE_NOOP("GameWords", "3rd column"),
};

// The words of the bet catalog's kinds, for the translators' files: the
// catalog hands them over at run time, and a kind not listed here is said
// in the catalog's English.
[[maybe_unused]] constexpr std::array kBetWords = {
    QT_TRANSLATE_NOOP("GameWords", "straight %1"),   QT_TRANSLATE_NOOP("GameWords", "split %1"),
    QT_TRANSLATE_NOOP("GameWords", "street %1"),     QT_TRANSLATE_NOOP("GameWords", "corner %1"),
    QT_TRANSLATE_NOOP("GameWords", "six-line %1"),   QT_TRANSLATE_NOOP("GameWords", "%1, %2"),
    QT_TRANSLATE_NOOP("GameWords", "%1, every third number from %2"),
    QT_TRANSLATE_NOOP("GameWords", "low, %1"),       QT_TRANSLATE_NOOP("GameWords", "high, %1"),
    QT_TRANSLATE_NOOP("GameWords", "even numbers"),  QT_TRANSLATE_NOOP("GameWords", "odd numbers"),
    QT_TRANSLATE_NOOP("GameWords", "red numbers"),   QT_TRANSLATE_NOOP("GameWords", "black numbers"),
    QT_TRANSLATE_NOOP("GameWords", "trio %1"),       QT_TRANSLATE_NOOP("GameWords", "first four %1"),
};

QString Translated(const char* english) { return QCoreApplication::translate(kContext, english); }

// The numbers come out in ascending order, which Range relies on when it takes the first and last
// as its bounds.
std::vector<int> NumbersOf(const NumberSet& set) {
    std::vector<int> numbers;
    for (std::size_t n = 0; n < set.size(); ++n)
        if (set.test(n)) numbers.push_back(static_cast<int>(n));
    return numbers;
}

// "1", "1 and 2", "1, 2 and 3".
QString Listed(const std::vector<int>& numbers) {
    QString text;
    // Each pass wraps the text so far in a template: 1, 2, 3 gives "1", then "1, 2", then "1, 2
    // and 3". Only the last number takes the "and" form, so a pair goes straight to it; an empty
    // list gives an empty text.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i == 0)
            text = NumberText(numbers[i]);
        else if (i + 1 == numbers.size())
            text = Translated(QT_TRANSLATE_NOOP("GameWords", "%1 and %2")).arg(text, NumberText(numbers[i]));
        else
            text = Translated(QT_TRANSLATE_NOOP("GameWords", "%1, %2")).arg(text, NumberText(numbers[i]));
    }
    return text;
}

// The list must not be empty, as front and back are read unchecked; SpotWords tests for that
// before calling.
QString Range(const std::vector<int>& numbers) {
    return Translated(QT_TRANSLATE_NOOP("GameWords", "%1 to %2"))
        .arg(NumberText(numbers.front()), NumberText(numbers.back()));
}

// A colour other than these three gives an empty text, and ResultWords then leaves out both the
// word and the space before it.
QString ColourWord(Rgb colour) {
    switch (colour) {
        case kRed: return Translated(QT_TRANSLATE_NOOP("GameWords", "red"));
        case kBlack: return Translated(QT_TRANSLATE_NOOP("GameWords", "black"));
        case kGreen: return Translated(QT_TRANSLATE_NOOP("GameWords", "green"));
        default: return {};
    }
}

// The fixes the model offers after "Insufficient funds".
constexpr std::array kFixes = {
    QT_TRANSLATE_NOOP("GameWords", "Take chips off (CLEAR BETS) until the balance is 0 or more."),
    QT_TRANSLATE_NOOP("GameWords", "Take another 1000 with REBUY to play on."),
};

}  // namespace

QString GameWord(const std::string& english) {
    for (const char* word : kModelWords)
        if (english == word) return Translated(word);
    return QString::fromStdString(english);
}

QString ResultLineWords(const GameState& state) {
    static constexpr char kSeparator[] = " \u00B7 ";
    QString line = NumberText(state.ResultNumber);
    if (const std::string name = ColourName(state.ResultColor); !name.empty()) line += QLatin1Char(' ') + GameWord(name);
    // A text that is empty or "---" is left out together with its separator, so no dot stands
    // without a word after it.
    for (const std::string* text : {&state.HighLowText, &state.OddEvenText, &state.DozenText, &state.ColumnText})
        if (!text->empty() && *text != "---") line += QString::fromUtf8(kSeparator) + GameWord(*text);
    return line;
}

QString NoticeWords(const std::string& notice) {
    static const std::string kFunds = ": Insufficient funds\n";
    // Searched from the end because the part before the phrase is free text: a name that itself
    // contains the phrase stays whole.
    const std::size_t at = notice.rfind(kFunds);
    if (at == std::string::npos) return QString::fromStdString(notice);
    const std::string fix = notice.substr(at + kFunds.size());
    for (const char* known : kFixes) {
        // The fix has to match a known one to the last character. Otherwise the whole notice is
        // returned as the model wrote it, never half translated.
        if (fix != known) continue;
        return Translated(QT_TRANSLATE_NOOP("GameWords", "%1: Insufficient funds"))
                   .arg(QString::fromStdString(notice.substr(0, at))) +
               QLatin1Char('\n') + Translated(known);
    }
    return QString::fromStdString(notice);
}

QString SpotWords(const SpotDescription& spot) {
    if (spot.spot == 0) return {};
    const std::vector<int> numbers = NumbersOf(spot.numbers);
    // The order matters: the name, when there is one, fills %1 and the numbers take the next
    // place. With the template "%1, %2", the name "1st dozen" and the range 1 to 12, the text
    // becomes "1st dozen, 1 to 12".
    QStringList arguments;
    if (spot.name != nullptr) arguments += Translated(spot.name);
    if (spot.words.numbers == NumberWords::Listed) arguments += Listed(numbers);
    if (spot.words.numbers == NumberWords::Range && !numbers.empty()) arguments += Range(numbers);
    QString text = Translated(spot.words.speech);
    if (arguments.size() == 1) text = text.arg(arguments[0]);
    // Both are filled in one call, so a percent sign and digit inside the first argument is not
    // taken for a place to fill.
    if (arguments.size() == 2) text = text.arg(arguments[0], arguments[1]);
    // The finished text becomes an argument of a further template, so a translation can put the
    // chip before or after the spot. A stake of 0 adds nothing.
    if (spot.stake != 0)
        text = Translated(QT_TRANSLATE_NOOP("GameWords", "%1, chip %2 on it")).arg(text, NumberText(spot.stake));
    return text;
}

QString ResultWords(const ResultDescription& result) {
    QString text = NumberText(result.number);
    if (const QString colour = ColourWord(result.colour); !colour.isEmpty()) text += QLatin1Char(' ') + colour;
    for (std::size_t i = 0; i < result.players.size(); ++i) {
        const PlayerOutcome& player = result.players[i];
        // A player without a name is called by position, counted from 1: the first in the list is
        // "Player 1".
        const QString name = player.name.empty()
                                 ? Translated(QT_TRANSLATE_NOOP("GameWords", "Player %1")).arg(i + 1)
                                 : QString::fromStdString(player.name);
        text += QStringLiteral("; ");
        // A win of 0 has a sentence of its own. Name and amounts go into one arg call, so a
        // player's name containing "%2" is shown as typed and does not swallow the win.
        text += player.win == 0
                    ? Translated(QT_TRANSLATE_NOOP("GameWords", "%1 wins nothing, balance %2"))
                          .arg(name, NumberText(player.balance))
                    : Translated(QT_TRANSLATE_NOOP("GameWords", "%1 wins %2, balance %3"))
                          .arg(name, NumberText(player.win), NumberText(player.balance));
    }
    return text;
}

}  // namespace tandora
