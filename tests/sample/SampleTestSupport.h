#pragma once

// Helpers shared by the sample generator tests: a fixed "now", seeded random
// sources, and the parser table the generated text is read back with.

#include "parsers/LogParsers.h"
#include "parsers/common/ParserSupport.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "sample/SampleSession.h"
#include "sample/SampleWriters.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvane::test {

// Noon on 2 April 2026 in Berlin: the 14 days before it hold the change to
// summer time (29 March, 02:00 → 03:00).
inline QDateTime sampleNow() {
    return QDateTime(QDate(2026, 4, 2), QTime(12, 0), QTimeZone("Europe/Berlin"));
}

// A seeded generator with the sample draws on top.
struct SeededRandom {
    explicit SeededRandom(quint32 seed)
        : generator(seed) {}
    QRandomGenerator generator;
    SampleRandom random{generator};
};

// The session of the fixed range, built from its own seeded generator.
struct SessionFixture {
    explicit SessionFixture(quint32 seed = 7)
        : seeded(seed) {
        const auto [start, end] = sampleDateRange(sampleNow());
        session = makeSampleSession(start, end, sampleNow().timeZone(), seeded.random);
    }
    SeededRandom seeded;
    SampleSession session;
    SampleRandom& random() { return seeded.random; }
};

inline std::vector<std::string_view> tabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    forEachTabField(line, [&](std::string_view f) { fields.push_back(f); });
    return fields;
}

inline std::string text(const QString& s) {
    return s.toStdString();
}

// The parsers the application uses.
inline const LogParserTable& sampleTestParsers() {
    return builtinLogParsers();
}

// Parses lines as a file of the type would be, keeping the diagnostics.
inline ParseResult parseKeepingDiagnostics(LogType type, const SampleLines& lines) {
    return parseLogTextAs(type, false, sampleFileName(type), joinSampleLines(lines), sampleTestParsers());
}

} // namespace quorvane::test
