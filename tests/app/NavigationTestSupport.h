#pragma once

// Real parse results for the sidebar and overview tests: Event logs of any
// length, and one sample log of every type parsed by the built-in parsers,
// plus a window's context over a store that holds them.

#include "app/AppState.h"
#include "app/Application.h"
#include "app/SettingsState.h"
#include "model/DataStore.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"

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

// An application over a store with the built-in parsers and settings in a
// temporary file, one window state and its context.
inline QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromLatin1(s);
    return out;
}

inline QStringList toList(const std::vector<const char*>& list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromLatin1(s);
    return out;
}

class NavigationFixture : public ::testing::Test {
protected:
    void load(std::initializer_list<LogType> types) {
        for (LogType type : types)
            store().ingest(sampleLog(type));
    }
    DataStore& store() { return app.data(); }

    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(builtinLogParsers()),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat))};
    AppState state{app.data()};
    WindowContext context{state, app.settings(), app};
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
