#pragma once

// The interface languages the user can choose, and the translations that the
// choice (or, without one, the system's languages) loads at start-up.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class QCoreApplication;
class QTranslator;

namespace quorvane {

// In menu order. `system` follows the system's preferred languages.
enum class AppLanguage { system, english, german, japanese, french, spanish, italian };

inline constexpr std::array<AppLanguage, 7> kAppLanguages = {
    AppLanguage::system, AppLanguage::english, AppLanguage::german, AppLanguage::japanese,
    AppLanguage::french, AppLanguage::spanish, AppLanguage::italian};

// "system", or the language code stored for the language ("en", "de", …).
QString rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw);
// The language's name in that language; only "System" is translated.
QString displayName(AppLanguage language);

// The language a stored preference list stands for: the first of English,
// German, Japanese, French, Spanish and Italian whose code begins the list's
// first code ("de-CH" is German); `system` for an empty list or any other code.
AppLanguage languageForPreference(const QStringList& storedCodes);

// The language the interface runs in: the stored choice, or, when that stands
// for `system`, the first of the system's preferred languages (in order) that
// has a translation or is English. English when nothing matches. Never `system`.
AppLanguage interfaceLanguage(const QStringList& storedCodes, const QStringList& systemLanguages);

// The application's compiled translation for a language, or null for English
// (the source texts) and for a language without one.
std::unique_ptr<QTranslator> loadAppTranslator(AppLanguage language);

// The locale every figure, count and date is written in while the interface
// runs in `language`: that language with the system's region where the two
// make a locale ("de" on an Austrian system is de_AT), else the language's
// own region; the system's locale itself when it speaks the language.
QLocale interfaceLocale(AppLanguage language, const QLocale& system);

// Installs the translations of the interface language on the application (the
// application owns them): the application's own and, where the Qt installation
// has them, Qt's for its standard dialogs. Call before the first window is
// built. Makes interfaceLocale of the language the default locale, so that
// the texts and the figures beside them read in one language. Returns the
// language in force.
AppLanguage installAppTranslations(QCoreApplication& app, const QStringList& storedCodes,
                                   const QStringList& systemLanguages);
// The language whose translation the last installAppTranslations put in force:
// English before it runs, and when the interface language has no translation.
AppLanguage installedInterfaceLanguage();

} // namespace quorvane
