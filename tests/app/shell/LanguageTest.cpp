// The interface language: the stored preference, the translation chosen at
// start-up, the compiled translations, and the language menu with its restart.

#include "app/import/LanguagePicker.h"
#include "app/settings/DiagnosticsSettingsView.h"
#include "app/settings/ToggleSwitch.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "components/AlertBox.h"
#include "components/DismissibleAlert.h"
#include "components/OutsideText.h"
#include "components/filters/FilterIndicatorBar.h"
#include "model/Formatting.h"
#include "model/LogType.h"
#include "model/ModelTestHelpers.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/BlockedSettings.h"
#include "support/Eventually.h"
#include "support/SettingsOnDisk.h"
#include "support/SettingsWindowTab.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// The file as written, once every write asked for is made.
QString readText(const QString& path) {
    return QString::fromUtf8(test::settingsFileBytes(path));
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper: the
// calling test goes on and then fails on what it reads.
void writeText(const QString& path, const QByteArray& text) {
    ASSERT_TRUE(test::writeSettingsFile(path, text));
}

// Each settings file is new to the process, so QSettings reads it from disk
// rather than from its in-process cache.
class SettingsFiles {
public:
    // The count goes up before it is used, so the names run s1.ini, s2.ini and so on. The folder
    // goes with this object, so the tests declare it before the settings they open in it.
    QString next() { return dir_.filePath(QStringLiteral("s%1.ini").arg(++count_)); }
    std::unique_ptr<SettingsState> open(const QString& path) {
        return std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat));
    }
    // A settings file holding the given INI text under [General].
    std::unique_ptr<SettingsState> withStored(const QByteArray& iniLine, QString* pathOut = nullptr) {
        // The text must be on disk before a QSettings is made for the path, since that is when the
        // file is read. An empty iniLine leaves just the section heading, which stands for a file
        // without the key.
        const QString path = next();
        writeText(path, "[General]\n" + iniLine + "\n");
        if (pathOut) *pathOut = path;
        return open(path);
    }

private:
    QTemporaryDir dir_;
    int count_ = 0;
};

} // namespace

// --- the stored preference ---

TEST(LanguageSettingTest, ChoiceIsWrittenAtOnceAndReadBack) {
    SettingsFiles files;
    const QString path = files.next();
    {
        // The inner block ends this state before the path is opened again below, so the value read
        // back comes through a new SettingsState and not from this one's memory.
        auto settings = files.open(path);
        EXPECT_TRUE(settings->appleLanguages().isEmpty());
        QSignalSpy changed(settings.get(), &SettingsState::appleLanguagesChanged);
        settings->setAppleLanguages({QStringLiteral("ja")});
        EXPECT_EQ(changed.count(), 1);
        settings->setAppleLanguages({QStringLiteral("ja")});
        EXPECT_EQ(changed.count(), 1); // written again, but nothing changed
    }
    // A list of one code is stored as the bare code, not as a serialised variant.
    EXPECT_TRUE(readText(path).contains(QStringLiteral("AppleLanguages=ja")));
    EXPECT_EQ(files.open(path)->appleLanguages(), QStringList{QStringLiteral("ja")});

    // Going back to the system's languages removes the key.
    files.open(path)->setAppleLanguages({});
    // The state that removed the key was a temporary and is already gone here; readText still
    // waits for its write, so the missing key is the final content of the file.
    EXPECT_FALSE(readText(path).contains(QStringLiteral("AppleLanguages")));
    EXPECT_TRUE(files.open(path)->appleLanguages().isEmpty());
}

TEST(LanguageSettingTest, StoredFormsAreRead) {
    struct Case {
        const char* ini;
        QStringList expected;
    };
    // QSettings splits an unquoted comma into a list, so "pt-BR, de" is read as two codes in their
    // order. A missing key, an empty value and an invalid variant all come out as an empty list,
    // which stands for the system's languages.
    const Case cases[] = {
        {"", {}},
        {"AppleLanguages=de-CH", {QStringLiteral("de-CH")}},
        {"AppleLanguages=pt-BR, de", {QStringLiteral("pt-BR"), QStringLiteral("de")}},
        {"AppleLanguages=", {}},
        {"AppleLanguages=@Invalid()", {}},
        {"AppleLanguages=@ByteArray(de)", {}}, // not texts: unusable
    };
    SettingsFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        QString path;
        // withStored fills path while the expression runs, so the next line can read the same file
        // through the static reader. Both ways of reading must give the same list, whether or not
        // a SettingsState exists.
        EXPECT_EQ(files.withStored(c.ini, &path)->appleLanguages(), c.expected);
        EXPECT_EQ(SettingsState::readAppleLanguages(QSettings(path, QSettings::IniFormat)), c.expected);
    }
}

TEST(LanguageSettingTest, UnusableStoredValueSurvivesUntilAnotherLanguageIsChosen) {
    SettingsFiles files;
    QString path;
    // From the start the memory and the file differ here: the key is present, but its value reads
    // as an empty list. Setting an empty list is then no change, and must not be taken as a
    // request to remove the key.
    auto settings = files.withStored("AppleLanguages=@ByteArray(de)", &path);
    settings->setAppleLanguages({}); // the value in memory already: keep the stored one
    EXPECT_TRUE(readText(path).contains(QStringLiteral("@ByteArray(de)")));
    settings->setAppleLanguages({QStringLiteral("fr")});
    EXPECT_TRUE(readText(path).contains(QStringLiteral("AppleLanguages=fr")));
}

// --- which language a preference stands for, and which translation loads ---

TEST(AppLanguageTest, RawValuesAndNamesInMenuOrder) {
    QStringList raw, names;
    // The order of kAppLanguages is the order of the menu, and the picker tests below rely on it
    // when they choose an item by its index.
    for (AppLanguage language : kAppLanguages) {
        raw << rawValue(language);
        names << displayName(language);
        EXPECT_EQ(appLanguageFromRawValue(rawValue(language)), language);
    }
    EXPECT_EQ(raw.join(u','), QStringLiteral("system,en,de,ja,fr,es,it"));
    EXPECT_EQ(names.join(u','), QStringLiteral("System,English,Deutsch,日本語,Français,Español,Italiano"));
    // This lookup takes exact raw values only. Reducing a code such as de-DE to its language is
    // the work of languageForPreference, tested next.
    EXPECT_EQ(appLanguageFromRawValue(QStringLiteral("de-DE")), std::nullopt);
}

TEST(AppLanguageTest, StoredPreferenceStandsForTheLanguageOfItsFirstCode) {
    struct Case {
        QStringList stored;
        AppLanguage expected;
    };
    // The region is dropped, so de-CH and de-DE both give German. The first code decides alone:
    // with pt-BR before de the result is system, because Portuguese is not offered and the second
    // code is not tried.
    const Case cases[] = {
        {{}, AppLanguage::system},
        {{QStringLiteral("en")}, AppLanguage::english},
        {{QStringLiteral("de-DE")}, AppLanguage::german},
        {{QStringLiteral("de-CH"), QStringLiteral("fr")}, AppLanguage::german},
        {{QStringLiteral("fr")}, AppLanguage::french},
        {{QStringLiteral("ja-JP")}, AppLanguage::japanese},
        {{QStringLiteral("es-419")}, AppLanguage::spanish},
        {{QStringLiteral("it")}, AppLanguage::italian},
        {{QStringLiteral("pt-BR"), QStringLiteral("de")}, AppLanguage::system}, // only the first code counts
        {{QString()}, AppLanguage::system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.join(u',').toStdString());
        EXPECT_EQ(languageForPreference(c.stored), c.expected);
    }
}

TEST(AppLanguageTest, TranslationComesFromTheChoiceOrElseTheSystemLanguages) {
    struct Case {
        QStringList stored;
        QStringList system;
        AppLanguage expected;
    };
    const QString de = QStringLiteral("de-DE"), enUS = QStringLiteral("en-US");
    // An offered stored choice wins. Without one, the system's list is walked in order and the
    // first offered language is taken: pt-BR is passed over and fr-FR gives French. Case does not
    // matter, a hyphen or an underscore may divide the subtags, and English is the result when
    // nothing matches. A stored pt-BR is not offered either, so the system's it-IT decides.
    const Case cases[] = {
        {{}, {de, QStringLiteral("de")}, AppLanguage::german},
        {{}, {enUS, de}, AppLanguage::english}, // English first: no translation
        {{}, {QStringLiteral("pt-BR"), QStringLiteral("fr-FR")}, AppLanguage::french},
        {{}, {QStringLiteral("ja_JP")}, AppLanguage::japanese},
        {{}, {QStringLiteral("IT-it")}, AppLanguage::italian},
        {{}, {QStringLiteral("es-419")}, AppLanguage::spanish},
        {{}, {QStringLiteral("C")}, AppLanguage::english},
        {{}, {QStringLiteral("enx"), QStringLiteral("deu")}, AppLanguage::english}, // whole subtags only
        {{}, {}, AppLanguage::english},
        {{QStringLiteral("ja")}, {de}, AppLanguage::japanese},
        {{QStringLiteral("en")}, {de}, AppLanguage::english},
        {{QStringLiteral("de-CH")}, {enUS}, AppLanguage::german},
        {{QStringLiteral("pt-BR")}, {QStringLiteral("it-IT")}, AppLanguage::italian}, // shown as System
    };
    for (const Case& c : cases) {
        // The outer QString gives toStdString() a real string to work on, even where joining with
        // + yields a string builder expression.
        SCOPED_TRACE(QString(c.stored.join(u',') + u'|' + c.system.join(u',')).toStdString());
        EXPECT_EQ(interfaceLanguage(c.stored, c.system), c.expected);
    }
}

// --- the compiled translations ---

TEST(AppTranslationTest, GermanTranslationTranslatesKnownTexts) {
    EXPECT_EQ(displayName(LogType::event), QStringLiteral("Event Log"));
    {
        std::unique_ptr<QTranslator> german = loadAppTranslator(AppLanguage::german);
        ASSERT_NE(german, nullptr);
        // Installing does not hand over ownership, so the pointer must live as long as the
        // translation is wanted. displayName looks its text up at each call, which is why the same
        // call gives English before this block, German in it and English after it.
        QCoreApplication::installTranslator(german.get());
        EXPECT_EQ(displayName(LogType::event), QStringLiteral("Ereignisprotokoll"));
        EXPECT_EQ(displayName(LogType::access), QStringLiteral("Zugriffsprotokoll"));
        // A translation is found by its context and its source text together. The context is the
        // class name with its namespace, so renaming or moving LanguagePicker without updating the
        // translations would lose this text.
        EXPECT_EQ(QCoreApplication::translate("quorvane::LanguagePicker", "Language"),
                  QStringLiteral("Sprache"));
        EXPECT_EQ(displayName(AppLanguage::german), QStringLiteral("Deutsch")); // never translated
    } // the translator removes itself
    EXPECT_EQ(displayName(LogType::event), QStringLiteral("Event Log"));
}

TEST(AppTranslationTest, EveryLanguageHasItsCompiledTranslationAndEnglishNeedsNone) {
    EXPECT_EQ(loadAppTranslator(AppLanguage::english), nullptr);
    // system is not a language of its own: interfaceLanguage has to settle it into a real one
    // before there is anything to load.
    EXPECT_EQ(loadAppTranslator(AppLanguage::system), nullptr);
    const std::pair<AppLanguage, const char*> expected[] = {{AppLanguage::german, "Sprache"},
                                                            {AppLanguage::japanese, "言語"},
                                                            {AppLanguage::french, "Langue"},
                                                            {AppLanguage::spanish, "Idioma"},
                                                            {AppLanguage::italian, "Lingua"}};
    for (const auto& [language, text] : expected) {
        SCOPED_TRACE(rawValue(language).toStdString());
        std::unique_ptr<QTranslator> translator = loadAppTranslator(language);
        ASSERT_NE(translator, nullptr);
        // The translator is asked directly and is not installed, so each language is checked
        // without touching what the rest of the process shows. QTranslator returns a null string
        // for a text it lacks, so a missing entry fails here.
        EXPECT_EQ(translator->translate("quorvane::LanguagePicker", "Language"), QString::fromUtf8(text));
    }
}

// A count picks its language's plural form: French writes 0 and 1 in the
// singular, Japanese has one form.
TEST(AppTranslationTest, CountsTakeTheirLanguagesPluralForms) {
    // A default-constructed QLocale is a copy of the current default, so this keeps it for the end
    // of the test. The counts are then written with US digits and grouping on each machine.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // German puts 0 in the plural where French does not, so one rule for all would fail a case
    // here. In Japanese the number stands after the words, which shows that the place of the
    // number belongs to the translation as well.
    const struct {
        AppLanguage language;
        std::int64_t count;
        const char* text;
    } cases[] = {
        {AppLanguage::french, 0, "0 ligne correspondante"},
        {AppLanguage::french, 2, "2 lignes correspondantes"},
        {AppLanguage::german, 0, "0 passende Zeilen"},
        {AppLanguage::spanish, 2, "2 filas coincidentes"},
        {AppLanguage::japanese, 2, "\u4e00\u81f4\u3059\u308b\u884c: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString() + ' ' + std::to_string(c.count));
        std::unique_ptr<QTranslator> translator = loadAppTranslator(c.language);
        ASSERT_NE(translator, nullptr);
        QCoreApplication::installTranslator(translator.get());
        EXPECT_EQ(FilterIndicatorBar::matchCountText(c.count), QString::fromUtf8(c.text));
        // Taken out before the next case, so that a text missing from the next language cannot be
        // supplied by this one.
        QCoreApplication::removeTranslator(translator.get());
    }
    QLocale::setDefault(before);
}

TEST(AppTranslationTest, StartUpInstallsTheStoredChoice) {
    // installAppTranslations also changes the process-wide default locale, as the locale test
    // below reads back, and that would otherwise carry over into later tests.
    test::ScopedDefaultLocale restored{QLocale()};
    QCoreApplication& app = *QCoreApplication::instance();
    // The stored choice goes before the system's list, so German is installed although the system
    // asks for en-US. The returned value is the language in effect, not the preference.
    EXPECT_EQ(installAppTranslations(app, {QStringLiteral("de")}, {QStringLiteral("en-US")}),
              AppLanguage::german);
    EXPECT_EQ(displayName(LogType::access), QStringLiteral("Zugriffsprotokoll"));
    // Qt's own texts too: key names in help and menus, the standard buttons.
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
              QStringLiteral("Strg+N"));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    // The installed translators are direct children of the application, and a QTranslator removes
    // itself when it is deleted. Deleting them therefore takes back the whole start-up, both the
    // program's texts and Qt's.
    qDeleteAll(app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_EQ(displayName(LogType::access), QStringLiteral("Access Log"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+N"));

    EXPECT_EQ(installAppTranslations(app, {}, {QStringLiteral("en-GB")}), AppLanguage::english);
    // English is the language of the source texts, so no translator is added. The check means
    // something only because those of the German start were deleted above.
    EXPECT_TRUE(app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

// Figures, counts and dates follow the interface language, with the system's
// region where the two make a locale.
TEST(AppTranslationTest, TheInterfaceLanguageChoosesTheLocale) {
    // The expected value is a prefix. "de_" leaves the region open, since German with the region
    // of en_US makes no known locale, while fr_CH keeps its region and gives de_CH, and es_US does
    // exist. The C locale brings no region to keep.
    const struct {
        AppLanguage language;
        const char* system;
        const char* locale;
    } cases[] = {
        {AppLanguage::german, "en_US", "de_"},    {AppLanguage::german, "de_AT", "de_AT"},
        {AppLanguage::german, "fr_CH", "de_CH"},  {AppLanguage::english, "en_GB", "en_GB"},
        {AppLanguage::english, "de_DE", "en_"},   {AppLanguage::system, "C", "en_"},
        {AppLanguage::japanese, "en_US", "ja_"},  {AppLanguage::french, "fr_CA", "fr_CA"},
        {AppLanguage::spanish, "es_MX", "es_MX"}, {AppLanguage::spanish, "en_US", "es_US"},
        {AppLanguage::italian, "C", "it_"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(interfaceLocale(c.language, QLocale(QString::fromLatin1(c.system)))
                        .name()
                        .startsWith(QString::fromLatin1(c.locale)))
            << c.system << " " << rawValue(c.language).toStdString() << ": "
            << interfaceLocale(c.language, QLocale(QString::fromLatin1(c.system))).name().toStdString();

    // Start-up makes it the default, so that a German interface groups German
    // counts whatever the system's language.
    test::ScopedDefaultLocale restored{QLocale()};
    QCoreApplication& app = *QCoreApplication::instance();
    installAppTranslations(app, {QStringLiteral("de")}, {QStringLiteral("en-US")});
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // German groups 6962 with a narrow no-break space (U+202F) and English, below, with a comma. A
    // test that expects a plain space here would fail though the two look alike.
    EXPECT_EQ(formatDecimal(6'962), QStringLiteral("6\u202F962"));
    // Without this the German translators would still be installed under the English start that
    // follows.
    qDeleteAll(app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    installAppTranslations(app, {QStringLiteral("en")}, {QStringLiteral("de-DE")});
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(formatDecimal(6'962), QStringLiteral("6,962"));
}

// --- the language menu ---

namespace {

// Runs a LanguagePicker on its own, with no main window, over a real settings file. Launching and
// quitting are replaced by counters, so a test can follow a restart to its end without starting a
// process or ending the one it runs in.
class LanguagePickerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a folder
    // to write its settings to.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // An application over a settings file that holds `iniLine`.
    void start(const QByteArray& iniLine = {}) {
        // Each of these is built from the ones below it, so they go in the reverse of the order
        // they are made in. A test may call start() several times, and assigning straight over
        // app_ would leave the old picker and state pointing at a deleted application.
        picker_.reset();
        context_.reset();
        state_.reset();
        app_.reset();
        // A new file each time: QSettings caches the files it has read.
        settingsPath_ = dir_.filePath(QStringLiteral("settings%1.ini").arg(++starts_));
        writeText(settingsPath_, "[General]\n" + iniLine + "\n");
        // The settings file is written by now, so the new QSettings finds the preference as it
        // would at a real start.
        app_ = std::make_unique<Application>(std::make_unique<DataStore>(builtinLogParsers()),
                                             std::make_unique<SettingsState>(std::make_unique<QSettings>(
                                                 settingsPath_, QSettings::IniFormat)));
        state_ = std::make_unique<AppState>(app_->data());
        context_ = std::make_unique<WindowContext>(WindowContext{*state_, app_->settings(), *app_});
        picker_ = std::make_unique<LanguagePicker>(*context_);
        // The launcher looks at launchSucceeds_ when it is called, not when it is set. A test can
        // therefore make the launch fail after start(), and false stands for a new instance that
        // could not be started.
        picker_->setLauncher([this] {
            ++launches_;
            return launchSucceeds_;
        });
        picker_->setTerminator([this] { ++terminations_; });
    }

    QStringList menuTexts() const {
        QStringList texts;
        for (QAction* action : picker_->languageMenu()->actions())
            texts << action->text();
        return texts;
    }
    QString checkedItem() const {
        QStringList checked;
        // The mark is an icon on the action, not its checked state. The marked names are joined,
        // so two marks would give "System,Deutsch" and fail a comparison with a single name.
        for (QAction* action : picker_->languageMenu()->actions())
            if (!action->icon().isNull()) checked << action->text(); // the checkmark
        return checked.join(u',');
    }
    QMessageBox* openBox(const char* name) const {
        // A box that was answered may still be a child until its deferred deletion runs, so being
        // found by name is not enough: it must be visible. The result is null when no such box is
        // open.
        for (auto* box : picker_->findChildren<QMessageBox*>(QString::fromLatin1(name)))
            if (box->isVisible()) return box;
        return nullptr;
    }
    // A missing box or button fails the test, but returns only from this helper, so the lines
    // after the call still run.
    void click(const char* box, const char* button) {
        QMessageBox* dialog = openBox(box);
        ASSERT_NE(dialog, nullptr) << box;
        auto* target = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(target, nullptr) << button;
        target->click();
        // Deletions put off with deleteLater() wait for an event loop, and none runs here. Sending
        // them now lets the next lookup see only the boxes that are still in use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Chooses `language` and lets its write finish: the restart prompt comes with its outcome.
    void choose(AppLanguage language) {
        picker_->select(language);
        // Without the flush the write could still be under way, and the next line of a test would
        // look for a restart prompt that has not come yet.
        SettingsFile::flushAll();
    }
    void loadOneLog() {
        const QString path = dir_.filePath(QStringLiteral("Event.log"));
        // One tab-separated line of an event log is enough: the restart only has to find that
        // there is an entry to lose.
        writeText(path, "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms.example\tServer started\n");
        app_->data().parseFiles({path});
        // Parsing goes on after parseFiles returns, so the count below is meaningful only once
        // isParsing() turns false.
        ASSERT_TRUE(test::waitUntil([&] { return !app_->data().isParsing(); }));
        ASSERT_GT(app_->data().totalEntryCount(), 0);
    }
    // Lets the deferred termination run.
    void settle() {
        // The condition never holds, so the wait runs to its limit of 50. The result is ignored on
        // purpose, since running out of time is the expected end.
        test::waitUntil([] { return false; }, 50);
    }

    QTemporaryDir dir_;
    QString settingsPath_;
    int starts_ = 0;
    // Members are destroyed from the last to the first: the picker goes before the context, state
    // and application it uses, and the folder with the settings file goes last. Changing the order
    // of these declarations changes that.
    std::unique_ptr<Application> app_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<WindowContext> context_;
    std::unique_ptr<LanguagePicker> picker_;
    bool launchSucceeds_ = true;
    int launches_ = 0;
    int terminations_ = 0;
};

} // namespace

TEST_F(LanguagePickerTest, LabelAndCheckmarkFollowTheStoredPreference) {
    struct Case {
        QByteArray ini;
        AppLanguage current;
        QString label;
        QString checked;
    };
    // The button shows the chosen language's own name, but the word "Language" when the choice is
    // System. A stored pt-BR is not offered, so it looks the same as having no preference.
    const Case cases[] = {
        {"", AppLanguage::system, QStringLiteral("Language"), QStringLiteral("System")},
        {"AppleLanguages=de-DE", AppLanguage::german, QStringLiteral("Deutsch"), QStringLiteral("Deutsch")},
        {"AppleLanguages=fr", AppLanguage::french, QStringLiteral("Français"), QStringLiteral("Français")},
        {"AppleLanguages=pt-BR", AppLanguage::system, QStringLiteral("Language"), QStringLiteral("System")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        start(c.ini);
        EXPECT_EQ(picker_->currentLanguage(), c.current);
        EXPECT_EQ(picker_->text(), c.label);
        EXPECT_EQ(checkedItem(), c.checked);
        EXPECT_EQ(menuTexts().join(u','),
                  QStringLiteral("System,English,Deutsch,日本語,Français,Español,Italiano"));
    }
}

TEST_F(LanguagePickerTest, ChoosingTheCurrentLanguageDoesNothing) {
    // The stored code has a region on purpose. The menu item stands for plain "de", so storing the
    // choice again would turn de-DE into de; comparing languages instead of codes is what keeps
    // the user's value.
    start("AppleLanguages=de-DE");
    QSignalSpy changed(&app_->settings(), &SettingsState::appleLanguagesChanged);
    picker_->languageMenu()->actions().at(2)->trigger(); // Deutsch
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(picker_->showRestartPrompt());
    EXPECT_TRUE(readText(settingsPath_).contains(QStringLiteral("AppleLanguages=de-DE")));
    EXPECT_EQ(checkedItem(), QStringLiteral("Deutsch"));
}

TEST_F(LanguagePickerTest, ChoosingAnotherLanguageStoresItAndAsksToRestart) {
    start("AppleLanguages=de");
    picker_->languageMenu()->actions().at(0)->trigger(); // System
    // Reading the file also waits for the write, and the prompt asked for on the next line comes
    // only with its outcome. Checking the prompt first could find it not yet shown.
    EXPECT_FALSE(readText(settingsPath_).contains(QStringLiteral("AppleLanguages")));
    EXPECT_TRUE(picker_->showRestartPrompt());
    EXPECT_EQ(picker_->text(), QStringLiteral("Language"));
    QMessageBox* prompt = openBox("restartPrompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QStringLiteral("Restart to change language"));
    EXPECT_EQ(prompt->informativeText(),
              QStringLiteral("Quorvane needs to restart for the language change to take effect."));

    // Answering "Later" closes the question and leaves the choice stored; only the launch count
    // must stay at 0.
    click("restartPrompt", "laterButton");
    EXPECT_FALSE(picker_->showRestartPrompt());
    EXPECT_EQ(launches_, 0);

    picker_->select(AppLanguage::japanese);
    EXPECT_EQ(app_->settings().appleLanguages(), QStringList{QStringLiteral("ja")});
    EXPECT_TRUE(readText(settingsPath_).contains(QStringLiteral("AppleLanguages=ja")));
    EXPECT_TRUE(picker_->showRestartPrompt());
    EXPECT_EQ(picker_->text(), QStringLiteral("日本語"));
    EXPECT_EQ(checkedItem(), QStringLiteral("日本語")); // before the restart, too
}

TEST_F(LanguagePickerTest, RestartNowStartsANewInstanceAndEndsThisOne) {
    start();
    choose(AppLanguage::italian);
    click("restartPrompt", "restartNowButton");
    EXPECT_EQ(launches_, 1);
    EXPECT_EQ(terminations_, 0); // from the event loop, not inside the click
    // The launch happened inside the click, but the end of the program is queued. The count can
    // rise to 1 only when the event loop gets a turn.
    settle();
    EXPECT_EQ(terminations_, 1);
}

TEST_F(LanguagePickerTest, RestartingAsksBeforeDiscardingLoadedLogs) {
    start();
    loadOneLog();
    choose(AppLanguage::french);

    click("restartPrompt", "restartNowButton");
    // Nothing may start before the second question is answered: a launch at this point could not
    // be taken back by Cancel.
    EXPECT_EQ(launches_, 0);
    QMessageBox* confirm = openBox("discardDataPrompt");
    ASSERT_NE(confirm, nullptr);
    confirm->button(QMessageBox::Cancel)->click();
    // The wait gives a termination queued by mistake the time to show up, so that the zero below
    // is not merely early.
    settle();
    EXPECT_EQ(launches_, 0);
    EXPECT_EQ(terminations_, 0);
    EXPECT_EQ(app_->settings().appleLanguages(),
              QStringList{QStringLiteral("fr")}); // stays stored, as after "Later"

    // It has to be another language than before. French is still the current choice after the
    // cancel, and choosing it again would do nothing and bring no prompt.
    choose(AppLanguage::spanish);
    click("restartPrompt", "restartNowButton");
    click("discardDataPrompt", "discardAndRestartButton");
    settle();
    // Still counted from start(), so 1 also shows that the cancelled round launched nothing.
    EXPECT_EQ(launches_, 1);
    EXPECT_EQ(terminations_, 1);
}

TEST_F(LanguagePickerTest, ARelaunchThatCannotStartKeepsTheApplicationRunning) {
    start();
    // start() does not reset this, so it can be set afterwards; it holds for the rest of the test.
    launchSucceeds_ = false;
    choose(AppLanguage::german);
    click("restartPrompt", "restartNowButton");
    settle();
    EXPECT_EQ(launches_, 1);
    // The order of launch first and quit second matters here: quitting before the outcome is known
    // would leave the user with no running instance at all.
    EXPECT_EQ(terminations_, 0);
    QMessageBox* alert = openBox("relaunchFailedAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Quorvane could not restart."));
    EXPECT_EQ(app_->settings().appleLanguages(), QStringList{QStringLiteral("de")});
}

// --- the language chosen with clicks, saved or not ---

namespace {

// Opens the picker's menu with a click and clicks the item of `code` in it,
// as a user does (the menu runs its own event loop inside the click).
void chooseWithClicks(LanguagePicker& picker, const QString& code) {
    QMenu* menu = picker.languageMenu();
    // The actions are found by object name, "language_" and the raw value, such as language_fr.
    // The texts in the menu would not do as well, being names in seven different languages.
    QAction* item = menu->findChild<QAction*>(QStringLiteral("language_") + code);
    ASSERT_NE(item, nullptr) << code.toStdString();
    bool clicked = false;
    QTimer poll;
    // The click that opens the menu does not return until the menu closes, so code placed after it
    // would come too late to choose an item. The timer fires inside the menu's own event loop and
    // makes the second click from there.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, menu, [&] {
        // The item's place is known only once the menu is on screen, so the timer keeps trying
        // until then. The flag is set before the click because the click can run events itself,
        // and the item must be clicked only once.
        if (clicked || !menu->isVisible()) return;
        clicked = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    });
    poll.start();
    QTest::mouseClick(&picker, Qt::LeftButton);
    poll.stop();
    ASSERT_TRUE(clicked) << "the menu did not open";
}

// Searches everything below the window, since the boxes need not be its direct children, and
// passes over boxes that are closed but not yet deleted.
QMessageBox* shownBox(QWidget& window, const QString& name) {
    for (auto* box : window.findChildren<QMessageBox*>(name))
        if (box->isVisible()) return box;
    return nullptr;
}

// Accepts a null box and reports it as a failure, so a caller can pass on the result of a lookup
// directly.
void clickButton(QMessageBox* box, const char* name) {
    ASSERT_NE(box, nullptr);
    auto* button = box->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// An application whose settings are at `path`, with one window on screen
// and that window's language picker, whose restart counts the launches it
// asks for and ends nothing.
struct PickerWindow {
    explicit PickerWindow(const QString& path)
        : app(std::make_unique<DataStore>(builtinLogParsers()),
              std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat))) {
        installBuiltinParts(app);
        window = app.newWindow();
        // A constructor cannot use ASSERT macros, so a failure is told by leaving picker null.
        // Each test has to check it before going on.
        if (!QTest::qWaitForWindowExposed(window)) return;
        picker = window->findChild<LanguagePicker*>(QStringLiteral("languagePicker"));
        if (!picker) return;
        // The launcher keeps a pointer to this object, so a PickerWindow must stay where it was
        // made: on the stack in one test, behind a unique_ptr in BlockedPickerWindow.
        picker->setLauncher([this] {
            ++launches;
            return true;
        });
        picker->setTerminator([] {});
    }
    Application app;
    MainWindow* window = nullptr;
    LanguagePicker* picker = nullptr; // none when the window did not show
    int launches = 0;
};

// A picker window over settings that cannot be written: a file stands where
// their folder must be, which stops root too.
struct BlockedPickerWindow {
    // The order of these members is needed: each initialiser uses the one before it, from the
    // folder to the blocking file to the path to the window. On destruction the window goes first,
    // while the folder still exists.
    QTemporaryDir dir;
    QString blocker = dir.filePath(QStringLiteral("Halvadore"));
    QString path = test::settingsPathBlockedAt(blocker, QStringLiteral("Quorvane.conf"));
    std::unique_ptr<PickerWindow> shown = std::make_unique<PickerWindow>(path);
};

} // namespace

// A language chosen with clicks in a window: where the settings file can be
// written, the restart question comes as before; where it cannot (a file
// stands where the settings folder must be, which stops root too), the window
// says the settings were not saved and, instead of offering a restart that
// would start in the old language, the question says that the language could
// not be saved and why, with no restart to choose.
TEST(LanguageChoiceTest, TheQuestionAfterAChoiceTellsWhetherItWasSaved) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "not writable");
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("Halvadore"));
        const QString path = writable ? dir.filePath(QStringLiteral("Quorvane.conf"))
                                      : test::settingsPathBlockedAt(blocker, QStringLiteral("Quorvane.conf"));
        // An empty path means the obstacle could not be set up, and the rest would then test
        // nothing.
        ASSERT_FALSE(path.isEmpty());
        PickerWindow shown(path);
        ASSERT_NE(shown.picker, nullptr);
        MainWindow* window = shown.window;
        LanguagePicker* picker = shown.picker;
        // A reference, not a copy, so the check at the end sees the launches counted in the
        // meantime.
        const int& launches = shown.launches;

        // A failed ASSERT leaves only the helper it is in. The wrapper makes it end this test as
        // well, instead of going on with a choice that was never made.
        ASSERT_NO_FATAL_FAILURE(chooseWithClicks(*picker, QStringLiteral("fr")));
        if (writable) {
            // The label follows the choice at once, before the outcome of the write is known.
            EXPECT_EQ(picker->text(), QStringLiteral("Français"));
            EXPECT_EVENTUALLY(shownBox(*window, QStringLiteral("restartPrompt")));
            // The line above waits but only records a failure. Looking the box up again and
            // asserting it keeps the lines below from using a null pointer.
            QMessageBox* prompt = shownBox(*window, QStringLiteral("restartPrompt"));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->informativeText(),
                      QStringLiteral("Quorvane needs to restart for the language change to take effect."));
            EXPECT_EQ(test::storedSetting(path, SettingsState::kAppleLanguagesKey).toString(),
                      QStringLiteral("fr"));
            ASSERT_NO_FATAL_FAILURE(clickButton(prompt, "laterButton"));
            EXPECT_EVENTUALLY(!picker->showRestartPrompt());
            EXPECT_TRUE(
                window->findChildren<DismissibleAlert*>(QStringLiteral("settingsNotSavedNotice")).isEmpty());
            continue;
        }
        EXPECT_EVENTUALLY(shownBox(*window, QStringLiteral("languageNotSavedAlert")));
        QMessageBox* alert = shownBox(*window, QStringLiteral("languageNotSavedAlert"));
        ASSERT_NE(alert, nullptr);
        // The reason names both the settings file and the file in its way. Native separators are
        // used because the messages show paths in the form of the platform.
        const QString why = QStringLiteral("%1 cannot be made: %2 is a file, not a folder.")
                                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(blocker));
        EXPECT_EQ(alert->text(), QStringLiteral("The language could not be saved"));
        EXPECT_EQ(withoutBreakOpportunities(alert->informativeText()),
                  why +
                      QStringLiteral(" A restart would start Quorvane in the language it had before, so none "
                                     "is offered."));
        EXPECT_EQ(alert->findChild<QPushButton*>(QStringLiteral("restartNowButton")), nullptr);
        // One button, so there is nothing to choose but to acknowledge.
        EXPECT_EQ(alert->buttons().size(), 1);
        EXPECT_FALSE(picker->showRestartPrompt());
        EXPECT_EQ(shownBox(*window, QStringLiteral("restartPrompt")), nullptr);
        // The window names what was not kept, as for any setting.
        const auto notices =
            window->findChildren<DismissibleAlert*>(QStringLiteral("settingsNotSavedNotice"));
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(withoutBreakOpportunities(notices.front()->alert()->message()),
                  SettingsState::languageNotSavedText() + u' ' + why);

        QTest::mouseClick(alert->button(QMessageBox::Ok), Qt::LeftButton);
        EXPECT_EVENTUALLY(!shownBox(*window, QStringLiteral("languageNotSavedAlert")));
        // A late outcome of the write could still bring up a restart question. The flush and the
        // event processing bring it forward, so that finding no prompt below is a real result.
        SettingsFile::flushAll();
        QCoreApplication::processEvents();
        EXPECT_EQ(shownBox(*window, QStringLiteral("restartPrompt")), nullptr);
        EXPECT_EQ(launches, 0);
        EXPECT_TRUE(QFileInfo(blocker).isFile()) << "nothing was written";
    }
}

// A language that could not be saved, then "Capture parser unknowns"
// switched in the settings window while the settings still cannot be
// written: each is told, the switch in the settings window, and its notice
// says the state in force after every click; the main window's notice stays
// the language's.
TEST(LanguageChoiceTest, ASettingChangedAfterALanguageNotSavedIsToldOfItsOwn) {
    BlockedPickerWindow blocked;
    ASSERT_FALSE(blocked.path.isEmpty());
    PickerWindow& shown = *blocked.shown;
    ASSERT_NE(shown.picker, nullptr);
    const QString& blocker = blocked.blocker;
    const QString& path = blocked.path;
    Application& app = shown.app;
    MainWindow* window = shown.window;
    const QString why = u' ' + QStringLiteral("%1 cannot be made: %2 is a file, not a folder.")
                                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(blocker));
    const auto texts = [](QWidget& in) {
        QStringList out;
        // A notice counts if it was not hidden itself, even when the window around it is not on
        // screen. Comparing the whole list also catches a notice shown twice.
        for (DismissibleAlert* notice :
             in.findChildren<DismissibleAlert*>(QStringLiteral("settingsNotSavedNotice")))
            if (!notice->isHidden()) out << withoutBreakOpportunities(notice->alert()->message());
        return out;
    };

    ASSERT_NO_FATAL_FAILURE(chooseWithClicks(*shown.picker, QStringLiteral("fr")));
    EXPECT_EVENTUALLY(shownBox(*window, QStringLiteral("languageNotSavedAlert")));
    QMessageBox* alert = shownBox(*window, QStringLiteral("languageNotSavedAlert"));
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->button(QMessageBox::Ok), Qt::LeftButton);
    const QStringList language{SettingsState::languageNotSavedText() + why};
    EXPECT_EVENTUALLY(texts(*window) == language);

    auto* diagnostics = test::openSettingsTab<DiagnosticsSettingsView>(app);
    ASSERT_NE(diagnostics, nullptr);
    // Asked for after the tab was opened, because opening it is what brings the settings window
    // up.
    QDialog* settingsWindow = app.settingsWindow();
    // The capture setting starts switched on, so the first click turns it off and each further one
    // flips it: off, on, off, on, off.
    for (const bool on : {false, true, false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        QTest::mouseClick(diagnostics->captureSwitch(), Qt::LeftButton);
        // Unlike the language, this setting can take effect without a restart, so the new value
        // holds in memory although its write fails.
        ASSERT_EQ(app.settings().diagnosticUnknownsEnabled(), on);
        SettingsFile::flushAll();
        const QStringList capture{
            QStringLiteral(
                "\u201cCapture parser unknowns\u201d is %1 until you quit, but could not be saved.")
                .arg(on ? QStringLiteral("on") : QStringLiteral("off")) +
            why};
        EXPECT_EVENTUALLY(texts(*settingsWindow) == capture);
        // Repeats the comparison so that a failure prints both lists; the waiting check above can
        // only say that they never matched.
        EXPECT_EQ(texts(*settingsWindow), capture);
        // Each window keeps to its own setting: the new failure must neither replace the
        // language's notice nor add one beside it.
        EXPECT_EQ(texts(*window), language);
    }
    EXPECT_TRUE(QFileInfo(blocker).isFile()) << "nothing was written";
    settingsWindow->close();
    window->close();
}

// A language that could not be saved is taken back, since only a start could
// bring it into effect: the picker shows the language in force, a later write
// of the settings (once they can be written) stores nothing of it, and
// choosing it again tries again.
TEST(LanguageChoiceTest, ALanguageThatCouldNotBeSavedIsTakenBack) {
    BlockedPickerWindow blocked;
    ASSERT_FALSE(blocked.path.isEmpty());
    PickerWindow& shown = *blocked.shown;
    ASSERT_NE(shown.picker, nullptr);
    const QString& blocker = blocked.blocker;
    const QString& path = blocked.path;
    Application& app = shown.app;
    MainWindow* window = shown.window;
    LanguagePicker* picker = shown.picker;
    const auto checked = [&] {
        QStringList codes;
        // Collects the raw codes kept in the actions, not their names, so the result can be
        // compared without any translated text.
        for (QAction* action : picker->languageMenu()->actions())
            if (!action->icon().isNull()) codes << action->data().toString();
        return codes;
    };
    const auto chooseGermanAndAnswer = [&](const char* box) {
        ASSERT_NO_FATAL_FAILURE(chooseWithClicks(*picker, QStringLiteral("de")));
        EXPECT_EVENTUALLY(shownBox(*window, QString::fromLatin1(box)));
        QMessageBox* shown = shownBox(*window, QString::fromLatin1(box));
        ASSERT_NE(shown, nullptr) << box;
        // Serves both boxes: the alert has an OK button, the restart question has none and is
        // answered with "Later". Either way no restart is asked for.
        QAbstractButton* answer = shown->button(QMessageBox::Ok);
        if (!answer) answer = shown->findChild<QPushButton*>(QStringLiteral("laterButton"));
        ASSERT_NE(answer, nullptr);
        QTest::mouseClick(answer, Qt::LeftButton);
        // Waits until the box is gone, so that the next attempt cannot find this one and take it
        // for its own.
        EXPECT_EVENTUALLY(!shownBox(*window, QString::fromLatin1(box)));
    };

    // Twice while the settings cannot be written: each choice is tried and told.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The second attempt is the real proof. Had German stayed the current language after the
        // first, choosing it again would do nothing and no alert would come.
        ASSERT_NO_FATAL_FAILURE(chooseGermanAndAnswer("languageNotSavedAlert"));
        EXPECT_EQ(picker->text(), QStringLiteral("Language"));
        EXPECT_EQ(picker->currentLanguage(), AppLanguage::system);
        EXPECT_EQ(checked(), QStringList{QStringLiteral("system")});
        EXPECT_EQ(app.settings().appleLanguages(), QStringList{});
    }

    // Writable again: the next write of the settings stores nothing of it.
    ASSERT_TRUE(QFile::remove(blocker));
    // Any other setting would do: the point is a write of the file that has nothing to do with the
    // language.
    app.settings().setDiagnosticUnknownsEnabled(false);
    const QString written = QString::fromUtf8(test::settingsFileBytes(path));
    // Checked before the missing key, since a file that was never written would lack
    // AppleLanguages too.
    EXPECT_TRUE(written.contains(QStringLiteral("diagnosticUnknownsEnabled=false"))) << written.toStdString();
    EXPECT_FALSE(written.contains(QStringLiteral("AppleLanguages"))) << written.toStdString();
    EXPECT_EQ(SettingsState::readAppleLanguages(QSettings(path, QSettings::IniFormat)), QStringList{});

    // Chosen again, it is saved, and the restart is offered.
    ASSERT_NO_FATAL_FAILURE(chooseGermanAndAnswer("restartPrompt"));
    EXPECT_EQ(picker->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("de")});
    EXPECT_EQ(test::storedSetting(path, SettingsState::kAppleLanguagesKey).toString(), QStringLiteral("de"));
    window->close();
}
