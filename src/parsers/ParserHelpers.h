#pragma once

// Helpers shared by the Event and Access log parsers: the German severity
// words, keyword tests, a lower-casing buffer for repeated case-insensitive
// searches, and the record reader both logs share (they have the same line
// shape: timestamp, severity, event ID, server, description, with
// continuation lines).

#include "model/LogEnums.h"
#include "parsers/ParserSupport.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The severity of a German severity word ("Informationen", "Warnung", "Fehler");
// exact, case-sensitive match of the whole word, no trimming.
std::optional<Severity> germanSeverityLevel(std::string_view word);

// True when the text, lower-cased (full Unicode mapping), contains any of the
// lower-cased keywords. Keywords are tried in order; an empty list is false.
bool containsAnyKeyword(std::string_view text, std::span<const std::string_view> keywords);
bool containsAnyKeyword(std::string_view text, std::initializer_list<std::string_view> keywords);

// The same test without lower-casing.
bool containsAnyKeywordCaseSensitive(std::string_view text, std::span<const std::string_view> keywords);
bool containsAnyKeywordCaseSensitive(std::string_view text, std::initializer_list<std::string_view> keywords);

// Byte position of the last occurrence of c in text, searching from the end.
std::optional<std::size_t> lastIndexOf(char c, std::string_view text);

// A text lower-cased with the full Unicode mapping (İ becomes i + U+0307; all
// other characters take their simple lower case). Short texts stay on the
// stack, so lower-casing a log line once per entry costs no allocation.
class LowercasedText {
public:
    explicit LowercasedText(std::string_view text);
    LowercasedText(const LowercasedText&) = delete;
    LowercasedText& operator=(const LowercasedText&) = delete;

    std::string_view view() const { return view_; }
    bool contains(std::string_view lowercaseNeedle) const {
        return view_.find(lowercaseNeedle) != std::string_view::npos;
    }
    // For needles already in lower case.
    bool containsAny(std::initializer_list<std::string_view> lowercaseNeedles) const {
        for (std::string_view n : lowercaseNeedles)
            if (contains(n)) return true;
        return false;
    }

private:
    static constexpr std::size_t kInlineSize = 1024;
    std::array<char, kInlineSize> inline_;
    std::string heap_;
    std::string_view view_;
};

// "Unknown severity: <word>"
QString unknownSeverityReason(std::string_view word);
// "Event ID not numeric: <text>"
QString eventIdNotNumericReason(std::string_view text);

// One Event or Access record as read from its lines, before the log's own
// fields (category, action, client fields) are derived from the description.
struct SeverityLogRecord {
    EpochMs timestamp = 0;
    Text timestampRaw;
    Severity severity = Severity::other;
    Text severityRaw;
    std::int64_t eventId = 0;
    Text server;
    Text description; // continuation lines joined with "\n"
};

// Reads the records of an Event or Access log. A line that starts with a
// timestamp opens a record (at least five tab fields: timestamp, severity,
// event ID, server, description); other non-blank lines continue the open
// record's description or, with none open, are dropped. `readSeverity` maps
// the trimmed severity word to a Severity (none: reported, `other`);
// `complete` turns a finished record into the log's entry.
//
// Per line this touches no heap once its buffers have grown; only a record
// with continuation lines copies its joined description into the arena.
template <typename Entry, typename ReadSeverity, typename Complete>
ParserOutput<Entry> readSeverityLogRecords(const LogLines& lines, TextArena& arena, const char* parserName,
                                           ReadSeverity&& readSeverity, Complete&& complete) {
    constexpr std::size_t kMinFields = 5;

    ParserOutput<Entry> out;
    out.entries.reserve(lines.size() / 2);

    TabFields fields;
    SeverityLogRecord record;
    bool pending = false;
    std::string_view firstDescriptionLine;
    std::vector<std::string_view> continuationLines;
    std::string joined;

    auto finishRecord = [&] {
        if (!pending) return;
        pending = false;
        if (continuationLines.empty()) {
            record.description = firstDescriptionLine;
        } else {
            joined.assign(firstDescriptionLine);
            for (std::string_view line : continuationLines) {
                joined.push_back('\n');
                joined.append(line);
            }
            record.description = arena.copy(joined);
            continuationLines.clear();
        }
        out.entries.push_back(complete(static_cast<const SeverityLogRecord&>(record)));
    };

    for (std::string_view rawLine : lines) {
        const std::string_view line = trimWhitespaceAndNewlines(rawLine);
        if (line.empty()) continue;
        if (!lineStartsWithTimestamp(line)) {
            if (pending) continuationLines.push_back(line);
            continue;
        }
        finishRecord();

        fields.split(line);
        if (fields.size() < kMinFields) {
            out.diagnostics.push_back(makeDiagnostic(parserName, tooFewFieldsReason(fields.size(), kMinFields), rawLine));
            continue;
        }
        const std::string_view timestampText = trimSpacesTabs(fields[0]);
        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            out.diagnostics.push_back(makeDiagnostic(parserName, timestampNotParseableReason(timestampText), rawLine));
            continue;
        }
        const std::string_view severityText = trimSpacesTabs(fields[1]);
        const std::optional<Severity> severity = readSeverity(severityText);
        if (!severity) out.diagnostics.push_back(makeDiagnostic(parserName, unknownSeverityReason(severityText), rawLine));
        const std::string_view eventIdText = trimSpacesTabs(fields[2]);
        const std::optional<std::int64_t> eventId = parseInt64Strict(eventIdText);
        if (!eventId)
            out.diagnostics.push_back(makeDiagnostic(parserName, eventIdNotNumericReason(eventIdText), rawLine));

        record.timestamp = *timestamp;
        record.timestampRaw = timestampText;
        record.severity = severity.value_or(Severity::other);
        record.severityRaw = severityText;
        record.eventId = eventId.value_or(0);
        record.server = trimSpacesTabs(fields[3]);
        firstDescriptionLine = fields.restFrom(4);
        pending = true;
    }
    finishRecord();
    return out;
}

} // namespace quorvane
