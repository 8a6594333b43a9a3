#pragma once

// Helpers shared by the Event and Access log parsers: the German severity
// words, keyword tests, a lower-casing buffer for repeated case-insensitive
// searches, and the record reader both logs share (they have the same line
// shape: timestamp, severity, event ID, server, description, with
// continuation lines).

#include "model/LogEnums.h"
#include "parsers/common/ParserSupport.h"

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

// Finds in one pass which of up to 64 keywords occur in a text (exact bytes;
// give it lower-case keywords and a LowercasedText for case-insensitive tests).
// Bit i of the answer is set when keyword i occurs. Built at compile time.
class KeywordScanner {
public:
    static constexpr std::size_t kMaxKeywords = 64;

    constexpr KeywordScanner(std::initializer_list<std::string_view> keywords) {
        for (std::string_view k : keywords) {
            if (count_ == kMaxKeywords) break;
            const std::uint64_t bit = std::uint64_t{1} << count_;
            words_[count_++] = k;
            // An empty keyword keeps its slot (so indices stay put) but is never found.
            if (k.empty()) continue;
            const auto first = static_cast<unsigned char>(k.front());
            byFirstByte_[first] |= bit;
            if (k.size() == 1) {
                for (unsigned second = 0; second < 256; ++second)
                    markPair(first, second);
            } else {
                markPair(first, static_cast<unsigned char>(k[1]));
            }
        }
    }

    std::uint64_t scan(std::string_view text) const {
        const std::uint64_t all =
            count_ == kMaxKeywords ? ~std::uint64_t{0} : (std::uint64_t{1} << count_) - 1;
        std::uint64_t found = 0;
        const std::size_t n = text.size();
        if (n == 0) return 0;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        // Most positions are ruled out by their first two bytes, which no
        // keyword begins with; only the rest are compared in full.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const unsigned pair = (unsigned{bytes[i]} << 8) | bytes[i + 1];
            if (!((pairs_[pair >> 6] >> (pair & 63)) & 1)) continue;
            found |= matchAt(text, i, byFirstByte_[bytes[i]] & ~found);
            if (found == all) return found;
        }
        return found | matchAt(text, n - 1, byFirstByte_[bytes[n - 1]] & ~found);
    }

private:
    constexpr void markPair(unsigned first, unsigned second) {
        const unsigned pair = (first << 8) | second;
        pairs_[pair >> 6] |= std::uint64_t{1} << (pair & 63);
    }

    // The candidates among `candidates` that occur at position i.
    std::uint64_t matchAt(std::string_view text, std::size_t i, std::uint64_t candidates) const {
        std::uint64_t found = 0;
        const std::size_t left = text.size() - i;
        while (candidates) {
            const int b = __builtin_ctzll(candidates);
            candidates &= candidates - 1;
            const std::string_view w = words_[static_cast<std::size_t>(b)];
            if (left < w.size()) continue;
            // Keywords are short; a plain loop beats a call to memcmp.
            std::size_t k = 1;
            while (k < w.size() && text[i + k] == w[k])
                ++k;
            if (k == w.size()) found |= std::uint64_t{1} << b;
        }
        return found;
    }

    std::array<std::uint64_t, 1024> pairs_{}; // one bit per leading byte pair of some keyword
    std::array<std::uint64_t, 256> byFirstByte_{};
    std::array<std::string_view, kMaxKeywords> words_{};
    std::size_t count_ = 0;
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
    // Room for one entry per line, the most there can be: the pages a log
    // with continuation lines never fills are never touched, whereas growing
    // the vector would copy every entry once more.
    reserveLarge(out.entries, lines.size());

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
            record.description = Text(firstDescriptionLine);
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
            out.diagnostics.push_back(
                makeDiagnostic(parserName, tooFewFieldsReason(fields.size(), kMinFields), rawLine));
            continue;
        }
        const std::string_view timestampText = trimSpacesTabs(fields[0]);
        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            out.diagnostics.push_back(
                makeDiagnostic(parserName, timestampNotParseableReason(timestampText), rawLine));
            continue;
        }
        const std::string_view severityText = trimSpacesTabs(fields[1]);
        const std::optional<Severity> severity = readSeverity(severityText);
        if (!severity)
            out.diagnostics.push_back(
                makeDiagnostic(parserName, unknownSeverityReason(severityText), rawLine));
        const std::string_view eventIdText = trimSpacesTabs(fields[2]);
        const std::optional<std::int64_t> eventId = parseInt64Strict(eventIdText);
        if (!eventId)
            out.diagnostics.push_back(
                makeDiagnostic(parserName, eventIdNotNumericReason(eventIdText), rawLine));

        record.timestamp = *timestamp;
        record.timestampRaw = Text(timestampText);
        record.severity = severity.value_or(Severity::other);
        record.severityRaw = Text(severityText);
        record.eventId = eventId.value_or(0);
        record.server = Text(trimSpacesTabs(fields[3]));
        firstDescriptionLine = fields.restFrom(4);
        pending = true;
    }
    finishRecord();
    return out;
}

} // namespace quorvane
