// The game's languages: which one the system asks for, the model's words said
// at the window's edge (exactly the model's own under English), each
// translation loading and changing the window's words at once, the switch
// keeping its choice, and every word fitting its place at 1x in each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>
#include <string>

#include "model/bet_layout.h"
#include "model/english_words.h"
#include "model/result_line.h"
#include "model/table_description.h"
#include "model/wheel.h"
#include "tests/support/window_rig.h"
#include "ui/look/game_words.h"
#include "ui/look/language.h"
#include "ui/look/settings_file.h"
#include "ui/panels/table_controls.h"
#include "ui/widgets/language_switch.h"

namespace tandora::testing {
namespace {

// Leaves the game speaking English whatever a test did.
class LanguageTest : public ::testing::Test {
protected:
    // GoogleTest calls this after each test of the fixture, also when an ASSERT left the body
    // early. GameLanguage() is shared by the whole process, so a test that ended in Italian would
    // otherwise hand Italian words to the next one.
    void TearDown() override { GameLanguage().Apply(QStringLiteral("en")); }
};

// The environment goes in as a function, so each case states the variables it needs without
// changing those of the test process.
TEST(SystemLanguage, TakesTheFirstLanguageTheGameSpeaks) {
    struct Case {
        // Holds the variables that are set; a name missing from the map is looked up as unset.
        std::map<std::string, QString> env;
        QString expected;
    };
    // A language the game lacks ends in English, but English that is asked for counts as a match:
    // LANGUAGE "en_US:fr" stops at en. With "pt:it:fr", pt is passed over, it is taken and fr is
    // not reached. Country, encoding and modifier make no difference here, so "es_ES@euro" gives
    // es.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANG", "es_ES@euro"}}, "es"},
        {{{"LANG", "it_IT"}}, "it"},
        {{{"LANG", "pt_BR.UTF-8"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        // LANGUAGE is a list of preferences, taken in order.
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "pt:it:fr"}}, "it"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_US:fr"}}, "en"},
        // ... under the C locale too, and with no locale at all.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
        {{{"LANGUAGE", "de_CH"}}, "de"},
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
    };
    for (const Case& c : cases) {
        // Stands in for getenv. An unset variable gives a null QString rather than a failure,
        // which is what the cases without LANG rely on.
        const auto env = [&c](const char* name) {
            const auto found = c.env.find(name);
            return found == c.env.end() ? QString() : found->second;
        };
        EXPECT_EQ(SystemLanguage(env), c.expected) << c.expected.toStdString();
    }
}

// A kept code decides as long as the game speaks it, even English on a French system. An empty
// code and an unknown one such as "klingon" both fall through to the system's answer.
TEST(ChosenLanguage, TheKeptChoiceWinsOverTheSystem) {
    const auto french = [](const char* name) { return QString::fromLatin1(name) == "LANG" ? QStringLiteral("fr_FR") : QString(); };
    EXPECT_EQ(ChosenLanguage(QStringLiteral("de"), french), "de");
    EXPECT_EQ(ChosenLanguage(QStringLiteral("en"), french), "en");
    EXPECT_EQ(ChosenLanguage(QString(), french), "fr");
    EXPECT_EQ(ChosenLanguage(QStringLiteral("klingon"), french), "fr");
}

TEST_F(LanguageTest, NumbersAreWrittenWithoutGroupingInEveryLanguage) {
    // Also before any language is applied, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The American locale set as default just above would group this as 1,000, so plain digits
    // show that NumberText does not follow the default's grouping.
    EXPECT_EQ(NumberText(1000), "1000");
    EXPECT_EQ(NumberText(-123456), "-123456");
    for (const QString& code : GameLanguages()) {
        ASSERT_TRUE(GameLanguage().Apply(code));
        EXPECT_EQ(NumberText(1032), "1032") << code.toStdString();
    }
}

// No expected text is written out here: the model's own English functions are the yardstick.
// Rewording a sentence in the model without its counterpart at the window's edge makes this test
// fail.
TEST_F(LanguageTest, UnderEnglishTheModelsWordsAreShownAsTheModelWritesThem) {
    ASSERT_TRUE(GameLanguage().Apply(QStringLiteral("en")));
    GameState state;
    for (int player : {1, 2}) {
        for (int spot = 1; spot <= 157; ++spot) {
            SpotDescription described = DescribeSpot(state, player, spot);
            EXPECT_EQ(SpotWords(described).toStdString(), SayInEnglish(described)) << spot;
            // Changes the description alone, not the state, so the same spot is worded a second
            // time with 25 on it.
            described.stake = 25;
            EXPECT_EQ(SpotWords(described).toStdString(), SayInEnglish(described)) << spot;
        }
    }
    for (int n = 0; n <= 36; ++n) {
        // No spin is run, so the result fields are filled in by hand for each number. All of them
        // have to be set before the comparison, as both sides take the same state.
        state.ResultNumber = n;
        state.ResultColor = NumberColour(n);
        const ResultTexts texts = ResultTextsOf(n);
        state.HighLowText = texts.HighLow;
        state.OddEvenText = texts.OddEven;
        state.DozenText = texts.Dozen;
        state.ColumnText = texts.Column;
        EXPECT_EQ(ResultLineWords(state).toStdString(), ResultLine(state)) << n;
        // Ann's win runs from 0 at n = 0 to 1296 at n = 36, so her part is tried with and without
        // a win. The second player has an empty name and wins nothing.
        const ResultDescription result{n, state.ResultColor, {{{"Ann", 36 * n, 1032}, {"", 0, 940}}}};
        EXPECT_EQ(ResultWords(result).toStdString(), SayInEnglish(result)) << n;
    }
    // The first two are notices of the two known kinds; the third matches neither and has to come
    // through unchanged.
    for (const char* notice : {"Ann: Insufficient funds\nTake chips off (CLEAR BETS) until the balance is 0 or more.",
                               "Player 2: Insufficient funds\nTake another 1000 with REBUY to play on.",
                               "something else"})
        EXPECT_EQ(NoticeWords(notice).toStdString(), notice);
}

TEST_F(LanguageTest, EachTranslationLoadsAndSaysTheTableWords) {
    struct Case {
        QString code, red, low, odd, dozen, balance, trio, firstFour;
    };
    const Case cases[] = {
        {"fr", "ROUGE", "MANQUE", "IMPAIR", "2e douzaine", "SOLDE", "trio 0, 2 et 3", "quatre premiers 0, 1, 2 et 3"},
        {"de", "ROT", "NIEDRIG", "UNGERADE", "2. Dutzend", "SALDO", "Trio 0, 2 und 3", "Erste Vier 0, 1, 2 und 3"},
        {"es", "ROJO", "FALTA", "IMPAR", "2.ª docena", "SALDO", "trío 0, 2 y 3", "primeros cuatro 0, 1, 2 y 3"},
        {"it", "ROSSO", "MANQUE", "DISPARI", "2ª dozzina", "SALDO", "trio 0, 2 e 3", "primi quattro 0, 1, 2 e 3"},
    };
    const GameState state;
    // Qt's own translations are a separate install, so the test asks whether they are there
    // instead of requiring them. The French file stands for the set: its presence is the answer
    // expected for all four languages.
    const bool qtTranslations =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_TRUE(GameLanguage().Apply(c.code));
        EXPECT_EQ(GameLanguage().Code(), c.code);
        EXPECT_EQ(GameLanguage().QtTranslated(), qtTranslations);
        EXPECT_EQ(GameWord("RED"), c.red);
        EXPECT_EQ(GameWord("LOW"), c.low);
        EXPECT_EQ(GameWord("ODD"), c.odd);
        EXPECT_EQ(GameWord("2nd dozen"), c.dozen);
        // This caption belongs to the panel's own translation context, not to the model's words,
        // so it is looked up through Qt instead of GameWord.
        EXPECT_EQ(QCoreApplication::translate("tandora::PlayerPanel", "BALANCE"), c.balance);
        // The zero line's trio 0/2/3 and first four.
        EXPECT_EQ(SpotWords(DescribeSpot(state, 1, 156)), c.trio);
        EXPECT_EQ(SpotWords(DescribeSpot(state, 2, 157)), c.firstFour);
        // Not one of the model's words: given back as it is.
        EXPECT_EQ(GameWord("Ann"), "Ann");
        // The player's name has to survive while the sentence round it is translated. The test
        // checks that the English word is gone rather than fixing the wording of each language.
        const QString notice = NoticeWords("Ann: Insufficient funds\nTake another 1000 with REBUY to play on.");
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Ann"))) << notice.toStdString();
        EXPECT_FALSE(notice.contains(QStringLiteral("Insufficient"))) << notice.toStdString();
    }
    // A language the game does not speak leaves it in English.
    EXPECT_TRUE(GameLanguage().Apply(QStringLiteral("pt")));
    // Apply has just returned true for a language the game lacks, so its result does not tell
    // whether the wanted language was taken; Code() does. The loop ended in Italian, so English
    // here is a real change back.
    EXPECT_EQ(GameLanguage().Code(), "en");
    EXPECT_EQ(GameWord("RED"), "RED");
}

TEST_F(LanguageTest, TheFrenchSentenceOfAResult) {
    ASSERT_TRUE(GameLanguage().Apply(QStringLiteral("fr")));
    // The empty name is worded as the default "Joueur 2", and a win of 0 as "ne gagne rien"
    // instead of a number.
    const ResultDescription result{14, kRed, {{{"Ann", 36, 1032}, {"", 0, 940}}}};
    EXPECT_EQ(ResultWords(result), QStringLiteral("14 rouge; Ann gagne 36, solde 1032; Joueur 2 ne gagne rien, solde 940"));
    GameState state;
    // Index 2 is the third column, since ColumnSpots counts from 0: 3, 6, 9 and so on up to 36.
    const SpotDescription column = DescribeSpot(state, 1, ColumnSpots[2]);
    EXPECT_EQ(SpotWords(column), QStringLiteral("3e colonne, un numéro sur trois de 3 à 36"));
}

// Finds the words of a label or, failing that, of a button with this object name. A name that fits
// neither gives "<no name>" text, so the comparison fails with the missing control in its message
// and no null pointer is followed.
QString Text(WindowRig& rig, const char* name) {
    if (auto* label = rig.window.findChild<QLabel*>(QLatin1String(name))) return label->text();
    if (auto* button = rig.window.findChild<QAbstractButton*>(QLatin1String(name))) return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Every label and push button of the window whose words are wider than it is.
QStringList Overflowing(WindowRig& rig) {
    QStringList wide;
    for (const QLabel* label : rig.window.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so this works on a
        // window that was never shown. Labels that wrap are left out because their width says
        // nothing about whether the text fits; the leader mark is measured by height further down.
        if (!label->isVisibleTo(&rig.window) || label->wordWrap() || label->text().isEmpty()) continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            wide << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (const QPushButton* button : rig.window.findChildren<QPushButton*>()) {
        // Hidden until the player is out of chips; measured all the same.
        if (button->text().isEmpty()) continue;
        // Keeps four pixels of the button's width free of text: a button 70 wide may carry words
        // up to 66 wide.
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 4)
            wide << button->objectName() + QStringLiteral(": ") + button->text();
    }
    // The advice lines, shown only when a player is short, with either text.
    for (const char* name : {names::kPlayer1.advice, names::kPlayer2.advice}) {
        const QLabel* advice = rig.window.findChild<QLabel*>(QLatin1String(name));
        // Both texts are measured whichever one the label holds now, since a longer translation
        // could overflow only once a player is short.
        for (const char* text : {"Out of chips", "Take chips off"}) {
            const QString said = QCoreApplication::translate("tandora::PlayerStanding", text);
            // A missing label is listed as too wide, so a renamed control fails the test instead
            // of being passed over.
            if (!advice || advice->fontMetrics().horizontalAdvance(said) > advice->contentsRect().width())
                wide << QLatin1String(name) + QStringLiteral(": ") + said;
        }
    }
    return wide;
}

TEST_F(LanguageTest, TheSwitchChangesEveryWordAtOnceAndKeepsTheChoice) {
    // The choice is written to a file in this folder, away from the player's own settings. The
    // folder is declared before the window and so outlives it; it is deleted at the end of the
    // test.
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("tandora.conf"));
    WindowRig rig({.settingsFile = settings});
    auto* languages = rig.Find<LanguageSwitch>(names::kLanguageSwitch);
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->count(), 5);

    // In the same order as the English list below, which is compared with it entry by entry, both
    // at the start and after the return to English.
    const char* const words[] = {names::kPlayButton,          names::kNewGameButton,        names::kPlayer1.stakeCaption,
                                 names::kPlayer1.winCaption,  names::kPlayer2.balanceCaption, names::kPlayer1.clearButton};
    const QStringList english = {"PLAY", "NEW GAME", "BET", "WIN", "BALANCE", "CLEAR BETS"};
    QStringList shown;
    for (const char* name : words) shown << Text(rig, name);
    EXPECT_EQ(shown, english);
    EXPECT_EQ(rig.edit[1]->text(), "Player 1");
    EXPECT_EQ(languages->ShownCode(), "EN");
    QStringList named;
    for (int i = 0; i < languages->count(); ++i) named << languages->itemText(i);
    EXPECT_EQ(named, QStringList({"English", "Fran\u00E7ais", "Deutsch", "Espa\u00F1ol", "Italiano"}))
        << "the list names each language in its own words";
    // The list is opened before it is measured, so that its view has been laid out and the
    // viewport width is the one a player would see.
    languages->showPopup();
    const QFontMetrics metrics(languages->view()->font());
    for (const QString& name : named) {
        EXPECT_LE(metrics.horizontalAdvance(name), languages->view()->viewport()->width()) << name.toStdString();
    }
    languages->hidePopup();

    struct Case {
        QString code, play, bet, player1;
    };
    const Case cases[] = {{"fr", "JOUER", "MISE", "Joueur 1"},
                          {"de", "SPIELEN", "EINSATZ", "Spieler 1"},
                          {"es", "JUGAR", "APUESTA", "Jugador 1"},
                          {"it", "GIOCA", "PUNTATA", "Giocat. 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Emits the combo box's signal for a pick by the user. Setting the current index from code
        // would not emit activated, so the switch would not act on it.
        languages->activated(languages->findData(c.code));
        // Qt posts the change of language to the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(GameLanguage().Code(), c.code);
        EXPECT_EQ(languages->ShownCode(), c.code.toUpper());
        EXPECT_EQ(Text(rig, names::kPlayButton), c.play);
        EXPECT_EQ(Text(rig, names::kPlayer1.stakeCaption), c.bet);
        // The default name follows the language; a typed one would stay.
        EXPECT_EQ(rig.edit[1]->text(), c.player1);
        // A new SettingsFile on the same path is opened for each language, so the answer comes
        // from what was stored and not from the switch.
        EXPECT_EQ(SettingsFile(settings).Value(settings_key::kLanguage), c.code);
        const QStringList wide = Overflowing(rig);
        EXPECT_TRUE(wide.isEmpty()) << wide.join(QStringLiteral(", ")).toStdString();
        // A short name and a three-digit lead are shown whole, inside the mark.
        rig.window.Controls().ShowLead(QStringLiteral("Ann"), 928);
        const auto* leader = rig.Find<QLabel>(names::kLeaderMark);
        ASSERT_NE(leader, nullptr);
        EXPECT_TRUE(leader->text().contains(QStringLiteral("Ann")) && leader->text().contains(QStringLiteral("928")))
            << leader->text().toStdString();
        // Lays the text out with word wrap in the width the mark has, so what can run over is the
        // height: a name or a lead that wraps onto one line too many fails below.
        const QRect needs = leader->fontMetrics().boundingRect(
            leader->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, leader->text());
        EXPECT_LE(needs.height(), leader->contentsRect().height()) << leader->text().toStdString();
    }

    // A typed name against a default one: on the return from Italian, "Giocat. 1" becomes "Player
    // 1" again while "Bob" has to stay.
    rig.edit[2]->setText(QStringLiteral("Bob"));
    languages->activated(languages->findData(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    shown.clear();
    for (const char* name : words) shown << Text(rig, name);
    EXPECT_EQ(shown, english);
    EXPECT_EQ(rig.edit[1]->text(), "Player 1");
    EXPECT_EQ(rig.edit[2]->text(), "Bob");
    EXPECT_EQ(SettingsFile(settings).Value(settings_key::kLanguage), QStringLiteral("en"));
    const QStringList wide = Overflowing(rig);
    EXPECT_TRUE(wide.isEmpty()) << wide.join(QStringLiteral(", ")).toStdString();
}

TEST_F(LanguageTest, AWindowMadeInALanguageShowsItFromTheStart) {
    // Applied before the window exists and with no settings file given, so no change of language
    // reaches the window: its words must come out French as it is built.
    ASSERT_TRUE(GameLanguage().Apply(QStringLiteral("fr")));
    WindowRig rig({});
    EXPECT_EQ(Text(rig, names::kPlayButton), "JOUER");
    EXPECT_EQ(Text(rig, names::kPlayer2.winCaption), "GAIN");
    EXPECT_EQ(rig.edit[2]->text(), "Joueur 2");
    EXPECT_EQ(rig.Find<LanguageSwitch>(names::kLanguageSwitch)->ShownCode(), "FR");
}

}  // namespace
}  // namespace tandora::testing
