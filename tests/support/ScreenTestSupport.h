#pragma once

// Real parse results for the screen tests: Event logs of any length, and one
// sample log of every type parsed by the built-in parsers, plus one window's
// state and context over a store that holds them, without the application.

#include "components/cards/StatCard.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "state/AppState.h"
#include "state/ApplicationCommands.h"
#include "state/LoadedFileRecord.h"
#include "state/SettingsState.h"
#include "state/WindowContext.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace quorvane::test {

// `count` Event log lines a minute apart from `first` (UTC).
inline ParseResult eventLog(int count, const QDateTime& first,
                            const QString& name = QStringLiteral("Event.log")) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 80);
    for (int i = 0; i < count; ++i) {
        text += first.addSecs(60LL * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
        text += " +0000\tInformation\t30\tfms.example\tServer started\n";
    }
    ParseResult result = parseLogTextAs(LogType::event, false, name, std::move(text), builtinLogParsers());
    EXPECT_EQ(result.entryCount, count);
    return result;
}

// One sample log per type, generated once from a fixed seed and parsed by the
// real parsers.
inline const ParseResult& sampleLog(LogType type) {
    static const std::vector<ParseResult> results = [] {
        QRandomGenerator random(20240305);
        const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
        return generateSampleLogs(100, random, now, builtinLogParsers());
    }();
    for (const ParseResult& r : results)
        if (r.type == type) return r;
    ADD_FAILURE() << "no sample log of type " << rawValue(type);
    return results.front();
}

// The cards as "Title=value".
inline QStringList cardValues(const QList<StatCard*>& cards) {
    QStringList values;
    for (const StatCard* card : cards)
        values << card->title() + QLatin1Char('=') + card->value();
    return values;
}

inline QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

inline QStringList toList(const std::vector<const char*>& list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromLatin1(s);
    return out;
}

// The application's commands as screens give them, recorded instead of carried out.
class RecordingCommands : public ApplicationCommands {
public:
    explicit RecordingCommands(DataStore& store)
        : loadedFiles_(store) {}
    LoadedFileRecord& loadedFiles() const override { return loadedFiles_; }
    void chooseFiles(QWidget&) override { given << QStringLiteral("chooseFiles"); }
    void chooseFiles(AppState&, QWidget*) override { given << QStringLiteral("addFiles"); }
    void showSettings() override { given << QStringLiteral("showSettings"); }
    void showHelp() override { given << QStringLiteral("showHelp"); }
    void quit() override { given << QStringLiteral("quit"); }

    QStringList given;

private:
    mutable LoadedFileRecord loadedFiles_;
};

// A store with the built-in parsers, settings in a temporary file, one
// window's state and its context.
class ScreenFixture : public ::testing::Test {
protected:
    void load(std::initializer_list<LogType> types) {
        for (LogType type : types)
            store().ingest(sampleLog(type));
    }
    DataStore& store() { return store_; }

    QTemporaryDir dir;
    DataStore store_{builtinLogParsers()};
    SettingsState settings{
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)};
    AppState state{store_};
    RecordingCommands commands{store_};
    WindowContext context{state, settings, commands};
};

// Sets the default locale for the test's duration.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_ = QLocale();
};

} // namespace quorvane::test
