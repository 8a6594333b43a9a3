/*
 * Decides which language the interface uses and installs the matching translations. The stored
 * preference is tried first, then the system's preferred languages in order, then English.
 * installAppTranslations runs this choice, sets the default locale from it and installs up to two
 * translators, one for the application and one for Qt. The short codes from rawValue tie the steps
 * together: they are matched against preferences and also name the translation files.
 */
#include "app/shell/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvane {

namespace {

// The languages that have a meaning of their own, in the order a stored code
// is matched against them.
constexpr std::array<AppLanguage, 6> kInterfaceLanguages = {AppLanguage::english,  AppLanguage::german,
                                                            AppLanguage::japanese, AppLanguage::french,
                                                            AppLanguage::spanish,  AppLanguage::italian};

// The primary language subtag of a code as the system writes it ("de-DE",
// "de_DE", "de").
QStringView primarySubtag(const QString& code) {
    // Both "de-DE" and "de_DE" stop at index 2 and give "de"; a code without a separator is
    // returned whole. The result is a view into the code, which must outlive it.
    qsizetype end = 0;
    while (end < code.size() && code.at(end) != u'-' && code.at(end) != u'_')
        ++end;
    return QStringView(code).first(end);
}

// The language whose translation is in force; English until one is installed.
AppLanguage installedLanguage = AppLanguage::english;

} // namespace

// These codes are compared with stored preferences and built into file names, so changing one
// breaks both uses.
QString rawValue(AppLanguage language) {
    switch (language) {
    case AppLanguage::system:
        return QStringLiteral("system");
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::german:
        return QStringLiteral("de");
    case AppLanguage::japanese:
        return QStringLiteral("ja");
    case AppLanguage::french:
        return QStringLiteral("fr");
    case AppLanguage::spanish:
        return QStringLiteral("es");
    case AppLanguage::italian:
        return QStringLiteral("it");
    }
    return QStringLiteral("system");
}

// Matches the whole code exactly, so "de-DE" gives nullopt here although languageForPreference
// accepts it.
std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw) {
    for (AppLanguage language : kAppLanguages)
        if (rawValue(language) == raw) return language;
    return std::nullopt;
}

// Languages appear under their own names, untranslated, so users can find theirs whatever the
// interface language is. Only "System" is translated.
QString displayName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system:
        return QCoreApplication::translate("quorvane::LanguagePicker", "System");
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::german:
        return QStringLiteral("Deutsch");
    case AppLanguage::japanese:
        return QStringLiteral("日本語");
    case AppLanguage::french:
        return QStringLiteral("Français");
    case AppLanguage::spanish:
        return QStringLiteral("Español");
    case AppLanguage::italian:
        return QStringLiteral("Italiano");
    }
    return QString();
}

AppLanguage languageForPreference(const QStringList& storedCodes) {
    if (storedCodes.isEmpty()) return AppLanguage::system;
    // Only the first stored code counts. It is matched by prefix, so "de-DE" gives German, while
    // an unknown code falls back to the system choice.
    const QString& code = storedCodes.first();
    for (AppLanguage language : kInterfaceLanguages)
        if (code.startsWith(rawValue(language))) return language;
    return AppLanguage::system;
}

// Never returns system. With nothing stored and system languages "pt-BR", "de-AT", the first has
// no match and the second gives German.
AppLanguage interfaceLanguage(const QStringList& storedCodes, const QStringList& systemLanguages) {
    const AppLanguage chosen = languageForPreference(storedCodes);
    if (chosen != AppLanguage::system) return chosen;
    // Like the platform: the first preferred language the application has.
    for (const QString& code : systemLanguages) {
        const QStringView subtag = primarySubtag(code);
        for (AppLanguage language : kInterfaceLanguages)
            if (subtag.compare(rawValue(language), Qt::CaseInsensitive) == 0) return language;
    }
    return AppLanguage::english;
}

// Null means there is nothing to install: the language is English or system, or the file did not
// load. Otherwise the caller owns the translator.
std::unique_ptr<QTranslator> loadAppTranslator(AppLanguage language) {
    if (language == AppLanguage::system || language == AppLanguage::english) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/quorvane_") + rawValue(language) + QStringLiteral(".qm")))
        return nullptr;
    return translator;
}

QLocale interfaceLocale(AppLanguage language, const QLocale& system) {
    QLocale::Language wanted = QLocale::English;
    switch (language) {
    case AppLanguage::system:
    case AppLanguage::english:
        break;
    case AppLanguage::german:
        wanted = QLocale::German;
        break;
    case AppLanguage::japanese:
        wanted = QLocale::Japanese;
        break;
    case AppLanguage::french:
        wanted = QLocale::French;
        break;
    case AppLanguage::spanish:
        wanted = QLocale::Spanish;
        break;
    case AppLanguage::italian:
        wanted = QLocale::Italian;
        break;
    }
    // A system locale already in the wanted language is kept whole, with its regional formats.
    if (system.language() == wanted) return system;
    // Tries the interface language with the system's territory, such as German with Austria.
    // QLocale may substitute another locale when it has no data for the pair, so the language is
    // checked before the result is used.
    const QLocale regional(wanted, system.territory());
    return regional.language() == wanted ? regional : QLocale(wanted);
}

AppLanguage installAppTranslations(QCoreApplication& app, const QStringList& storedCodes,
                                   const QStringList& systemLanguages) {
    const AppLanguage language = interfaceLanguage(storedCodes, systemLanguages);
    QLocale::setDefault(interfaceLocale(language, QLocale::system()));
    // Reset first, so a language whose translation does not load is not recorded as installed.
    installedLanguage = AppLanguage::english;
    if (std::unique_ptr<QTranslator> own = loadAppTranslator(language)) {
        // installTranslator does not take ownership, so the application becomes the parent before
        // the unique_ptr lets go.
        own->setParent(&app);
        QCoreApplication::installTranslator(own.release());
        installedLanguage = language;
    }
    if (language != AppLanguage::english) {
        // Qt's standard dialogs and buttons, when the installation carries them.
        auto* qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_") + rawValue(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // The chosen language, even when its translation did not load; installedInterfaceLanguage
    // reports English in that case.
    return language;
}

AppLanguage installedInterfaceLanguage() {
    return installedLanguage;
}

} // namespace quorvane
