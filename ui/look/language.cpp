#include "ui/look/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tandora {

const QStringList& GameLanguages() {
    static const QStringList languages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
                                          QStringLiteral("es"), QStringLiteral("it")};
    return languages;
}

QString LanguageName(const QString& code) {
    if (code == QLatin1String("fr")) return QStringLiteral("Fran\u00E7ais");
    if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (code == QLatin1String("es")) return QStringLiteral("Espa\u00F1ol");
    if (code == QLatin1String("it")) return QStringLiteral("Italiano");
    return QStringLiteral("English");
}

namespace {

// "fr_FR.UTF-8" -> "fr"; "C" and "POSIX" say nothing of a language.
QString LanguagePart(const QString& value) {
    QString code = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    return code;
}

}  // namespace

QString SystemLanguage(const std::function<QString(const char*)>& environment) {
    // LANGUAGE is a list of preferences; the others name one locale each.
    // Unlike gettext, LANGUAGE counts under the C locale too: Qt shows every
    // language's letters whatever the locale's character set.
    const QString all = environment("LC_ALL");
    const QString messages = environment("LC_MESSAGES");
    const QString lang = environment("LANG");
    const QString locale = !all.isEmpty() ? all : !messages.isEmpty() ? messages : lang;
    QStringList wanted = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString& each : wanted) {
        const QString code = LanguagePart(each);
        if (GameLanguages().contains(code)) return code;
        // English in the list before any language the game speaks: English.
        if (code == QLatin1String("c") || code == QLatin1String("posix")) return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

QString ChosenLanguage(const QString& kept, const std::function<QString(const char*)>& environment) {
    if (GameLanguages().contains(kept)) return kept;
    return SystemLanguage(environment);
}

Language::Language() = default;

Language::~Language() { Remove(); }

void Language::Remove() {
    // After the application has gone there is nothing to take them out of.
    if (QCoreApplication::instance()) {
        if (game_) QCoreApplication::removeTranslator(game_.get());
        if (qt_) QCoreApplication::removeTranslator(qt_.get());
    }
    game_.reset();
    qt_.reset();
    qtLoaded_ = false;
}

bool Language::Apply(const QString& code) {
    Remove();
    code_ = QStringLiteral("en");
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    bool loaded = true;
    if (code != QLatin1String("en") && GameLanguages().contains(code)) {
        auto game = std::make_unique<QTranslator>();
        if (game->load(QStringLiteral(":/i18n/tandora_%1.qm").arg(code))) {
            QCoreApplication::installTranslator(game.get());
            game_ = std::move(game);
            code_ = code;
            locale = QLocale(code);
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                qt_ = std::move(qt);
                qtLoaded_ = true;
            }
        } else {
            loaded = false;
        }
    }
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
    return loaded;
}

Language& GameLanguage() {
    static Language language;
    return language;
}

QString NumberText(long long value) {
    // Without grouping whatever the default locale says, also before any
    // language has been applied.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

}  // namespace tandora
