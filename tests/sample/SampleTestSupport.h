#pragma once

// Helpers shared by the sample generator tests: a fixed "now", seeded random
// sources, and the parser table the generated text is read back with.

#include "parsers/LogParsers.h"
#include "parsers/ParserSupport.h"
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
inline QDateTime sampleNow() { return QDateTime(QDate(2026, 4, 2), QTime(12, 0), QTimeZone("Europe/Berlin")); }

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

inline std::string text(const QString& s) { return s.toStdString(); }

// ---- Stand-ins for parsers the table may still lack -------------------------
// The Event and Access parsers accept a line of five tab fields: a readable
// timestamp, one of the three severity words, a numeric event ID, the server
// and the message (for Access a message that starts with the quoted client).
// These stand-ins check exactly that, strictly, and report anything else.

template <typename Entry>
ParserOutput<Entry> readServerLog(const LogLines& lines, const char* parserName, bool clientMessage) {
    ParserOutput<Entry> out;
    TabFields fields;
    for (const std::string_view raw : lines) {
        const std::string_view line = trimWhitespaceAndNewlines(raw);
        if (line.empty()) continue;
        const auto report = [&](const QString& reason) {
            out.diagnostics.push_back(makeDiagnostic(parserName, reason, raw));
        };
        if (!lineStartsWithTimestamp(line)) {
            report(QStringLiteral("Line doesn't start with a timestamp"));
            continue;
        }
        fields.split(line);
        if (fields.size() < 5) {
            report(tooFewFieldsReason(fields.size(), 5));
            continue;
        }
        const auto time = parseLogTimestamp(fields[0]);
        if (!time) {
            report(timestampNotParseableReason(fields[0]));
            continue;
        }
        const std::string_view severity = fields[1];
        if (severity != "Information" && severity != "Warning" && severity != "Error")
            report(QStringLiteral("Unknown severity: ") + QString::fromUtf8(severity.data(), severity.size()));
        const auto eventId = parseInt64Strict(fields[2]);
        if (!eventId) report(QStringLiteral("Event ID not numeric"));
        const std::string_view description = fields.restFrom(4);
        Entry entry;
        entry.timestamp = *time;
        entry.timestampRaw = trimSpacesTabs(fields[0]);
        entry.severityRaw = severity;
        entry.eventId = eventId.value_or(0);
        entry.server = fields[3];
        entry.description = description;
        if constexpr (std::is_same_v<Entry, AccessLogEntry>) {
            if (clientMessage) {
                constexpr std::string_view marker = "Client \"";
                const std::size_t close = description.find('"', marker.size());
                if (!description.starts_with(marker) || close == std::string_view::npos) {
                    report(QStringLiteral("No quoted client"));
                    continue;
                }
                entry.clientName = description.substr(marker.size(), close - marker.size());
            }
        }
        out.entries.push_back(entry);
    }
    return out;
}

inline ParserOutput<EventLogEntry> standInEventParser(const LogLines& lines, TextArena&) {
    return readServerLog<EventLogEntry>(lines, "EventLog", false);
}
inline ParserOutput<AccessLogEntry> standInAccessParser(const LogLines& lines, TextArena&) {
    return readServerLog<AccessLogEntry>(lines, "AccessLog", true);
}

// The built-in parsers, with the stand-ins for any English parser missing.
inline const LogParserTable& sampleTestParsers() {
    static const LogParserTable table = [] {
        LogParserTable t = builtinLogParsers();
        if (!t.english[index(LogType::event)]) t.english[index(LogType::event)] = &eraseParser<standInEventParser>;
        if (!t.english[index(LogType::access)])
            t.english[index(LogType::access)] = &eraseParser<standInAccessParser>;
        return t;
    }();
    return table;
}

// Parses lines as a file of the type would be, keeping the diagnostics.
inline ParseResult parseKeepingDiagnostics(LogType type, const SampleLines& lines) {
    return parseLogTextAs(type, false, sampleFileName(type), joinSampleLines(lines), sampleTestParsers());
}

} // namespace quorvane::test
