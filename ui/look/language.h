// The language the game speaks: English as written in the code, or one of
// the translations built into the game. Chosen by the player (kept in the
// settings) or, until then, taken from the system's LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, in that order.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tandora {

// "en" first, then every language the game has a translation for.
const QStringList& GameLanguages();

// The language's own name for itself ("Français"), for the switch.
QString LanguageName(const QString& code);

// The first language the environment asks for that the game speaks; "en"
// when none does. `environment` gives a variable's value (empty when unset).
QString SystemLanguage(const std::function<QString(const char*)>& environment);

// The kept choice when it is one the game speaks, otherwise the system's.
QString ChosenLanguage(const QString& kept, const std::function<QString(const char*)>& environment);

// Installs the game's translation and Qt's own (for the dialogs' buttons,
// when Debian's Qt translations are there) and makes the language's locale
// the default, for numbers. One per application; the last Apply wins.
class Language {
public:
    Language();
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // false when the game's translation for `code` cannot be loaded (the
    // game then speaks English).
    bool Apply(const QString& code);
    const QString& Code() const { return code_; }
    // Whether Qt's own translation was found for the language.
    bool QtTranslated() const { return qtLoaded_; }

private:
    void Remove();

    QString code_ = QStringLiteral("en");
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
    bool qtLoaded_ = false;
};

// The game's one language, for the start and the switch in the window.
Language& GameLanguage();

// The number as the game's language writes it (no grouping: the game's
// amounts are short, and English writes them as it always has).
QString NumberText(long long value);

}  // namespace tandora
