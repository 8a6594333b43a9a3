#pragma once

// Fakes and small builders shared by the model tests: stand-in parsers with
// predictable output, hand-made parse results, UTC instants built with Qt (so
// expectations do not reuse the calendar code under test) and a scoped locale.

#include "model/store/LogFile.h"
#include "support/TestSupport.h"
#include "support/WorkerGate.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::test {

// Milliseconds since the epoch of a UTC wall-clock time, computed by Qt.
inline EpochMs utcMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC).toMSecsSinceEpoch();
}

inline std::string_view view(const std::string& s) {
    return s;
}

// Sets the default locale for one test and puts the previous one back.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale previous_;
};

inline QLocale englishUS() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// ---------------------------------------------------------------------------
// Fake parsers. A line "<timestamp>\t<rest>" becomes one entry; blank lines and
// lines that do not begin with a digit (headers) are skipped; a line whose
// timestamp does not read is reported. Each fake marks the entries it makes
// with its language where the record has a convenient text field.

inline constexpr const char* kFakeParserName = "Fake";

inline void markLanguage(auto&, bool) {}
inline void markLanguage(EventLogEntry& e, bool german) {
    e.severityRaw = Text(std::string_view(german ? "de" : "en"));
}
inline void markLanguage(AccessLogEntry& e, bool german) {
    e.severityRaw = Text(std::string_view(german ? "de" : "en"));
}
inline void markLanguage(StatsEntry& e, bool german) {
    e.goClients = german ? 49 : 1;
}
inline void markLanguage(TopCallStatsEntry& e, bool german) {
    e.operation = Text(std::string_view(german ? "de" : "en"));
}
inline void markLanguage(ScriptEventEntry& e, bool german) {
    e.message = Text(std::string_view(german ? "de" : "en"));
}

// The event fake keeps the rest of the line in an assembled (arena) text, so
// tests can see that such texts outlive the parse.
inline void keepRest(auto&, std::string_view, TextArena&) {}
inline void keepRest(EventLogEntry& e, std::string_view rest, TextArena& arena) {
    e.description = arena.join({"<", rest, ">"});
}

template <typename E, bool German = false> ParsedRows fakeParse(const LogLines& lines, TextArena& arena) {
    std::vector<E> rows;
    std::vector<DiagnosticEntry> diagnostics;
    for (std::string_view line : lines) {
        if (line.empty() || line.front() < '0' || line.front() > '9') continue;
        const std::size_t tab = line.find('\t');
        const std::string_view stamp = line.substr(0, tab);
        const std::string_view rest =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        const auto ms = parseLogTimestamp(stamp);
        if (!ms) {
            diagnostics.push_back(makeDiagnostic(
                kFakeParserName, QStringLiteral("Timestamp not parseable: ") + qs(stamp), line));
            continue;
        }
        E e;
        e.timestamp = *ms;
        e.timestampRaw = Text(stamp);
        markLanguage(e, German);
        keepRest(e, rest, arena);
        rows.push_back(e);
    }
    return ParsedRows{EntryVector(std::move(rows)), std::move(diagnostics)};
}

// The schedule-loading log has no timestamps: entries carry the parse time and
// an empty timestamp text. It also reports every line, which the per-file
// parse must drop for this type.
inline constexpr EpochMs kFakeParseTime = 1'700'000'000'000;
inline ParsedRows fakeLoadSchedules(const LogLines& lines, TextArena&) {
    std::vector<LoadSchedulesEntry> rows;
    std::vector<DiagnosticEntry> diagnostics;
    for (std::string_view line : lines) {
        if (line.empty()) continue;
        LoadSchedulesEntry e;
        e.timestamp = kFakeParseTime;
        e.rawLine = Text(line);
        rows.push_back(e);
        diagnostics.push_back(makeDiagnostic(kFakeParserName, QStringLiteral("never reported"), line));
    }
    return ParsedRows{EntryVector(std::move(rows)), std::move(diagnostics)};
}

// A parser that waits at a gate before parsing, so a test can act while a
// parse is under way.
using ParserGate = WorkerGate;

inline ParserGate& parserGate() {
    static ParserGate gate;
    return gate;
}

template <typename E> ParsedRows gatedParse(const LogLines& lines, TextArena& arena) {
    parserGate().pass();
    return fakeParse<E>(lines, arena);
}

// English fakes for every type, German fakes for the five types that have a
// German variant; the Admin Console fake waits at the gate.
inline LogParserTable fakeParserTable() {
    LogParserTable table;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((table.english[I] = &fakeParse<EntryOf_t<static_cast<LogType>(I)>>), ...);
    }
    (std::make_index_sequence<kLogTypeCount>{});
    table.english[index(LogType::loadSchedules)] = &fakeLoadSchedules;
    table.english[index(LogType::fac)] = &gatedParse<FacEntry>;
    table.german[index(LogType::event)] = &fakeParse<EventLogEntry, true>;
    table.german[index(LogType::access)] = &fakeParse<AccessLogEntry, true>;
    table.german[index(LogType::stats)] = &fakeParse<StatsEntry, true>;
    table.german[index(LogType::topCallStats)] = &fakeParse<TopCallStatsEntry, true>;
    table.german[index(LogType::scriptEvent)] = &fakeParse<ScriptEventEntry, true>;
    return table;
}

// ---------------------------------------------------------------------------
// Hand-made results for the store's merge.

template <typename E>
ParseResult makeParseResult(const QString& filename, std::vector<E> rows,
                            std::vector<DiagnosticEntry> diagnostics = {}) {
    ParseResult result;
    result.filename = filename;
    result.type = logTypeOf<E>;
    result.entryCount = static_cast<std::int64_t>(rows.size());
    result.entries = std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                          std::vector<LogEntryList::Owner>{});
    result.diagnosticEntries = std::move(diagnostics);
    return result;
}

// An entry of record type E at a time; the timestamp text is a fixed literal
// unless the entry should have none.
template <typename E> E entryAt(EpochMs ms, bool hasTimestampText = true) {
    E e;
    e.timestamp = ms;
    e.timestampRaw = Text(std::string_view(hasTimestampText ? "2024-01-01 00:00:00.000 +0000" : ""));
    return e;
}

// Writes bytes to a file; returns false when that fails.
inline bool writeFile(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

} // namespace quorvane::test
