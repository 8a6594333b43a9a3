#pragma once

// Timestamp reading and line helpers shared by every parser.

#include "model/LogEntryList.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

using LogLines = std::vector<std::string_view>;

class FileText;

// Reads a log timestamp. The FileMaker shape "2024-03-05 14:07:09.123 -0800"
// takes a byte-scanning fast path (separators unchecked, fraction dropped, text
// after the offset ignored); anything else goes to a strict ISO 8601 reader
// ("2024-03-05T14:07:09.123Z", 1 to 9 fraction digits, Z or ±hh:mm).
// Spaces and tabs around the text are ignored. Thread-safe, allocation-free.
std::optional<EpochMs> parseLogTimestamp(std::string_view text);

// True when the line begins "yyyy-mm-dd hh:mm:ss" (separators checked).
bool lineStartsWithTimestamp(std::string_view line);

// Splits at line feeds; one carriage return before a line feed (or at the very
// end) is dropped; a trailing line feed yields no extra empty line. The views
// point into `text`.
LogLines splitLogLines(std::string_view text);

// What cleaning changed in a text that its reader should hear of; offsets are
// bytes into the cleaned text, ascending.
struct CleaningNotes {
    bool utf16 = false;          // the bytes were UTF-16
    std::size_t droppedNuls = 0; // NUL characters taken out
    // Where a U+FFFD was put in for bytes that were no text, and where a
    // carriage return was left inside its line: at least the first of each
    // line, not every one (a damaged file may hold millions).
    std::vector<std::size_t> replacedAt;
    std::vector<std::size_t> loneReturnsAt;
};

// Cleans a file's bytes: UTF-16 (detectUtf16) becomes UTF-8; then a leading
// byte-order mark and every NUL go and each invalid sequence becomes U+FFFD,
// so that the text is valid UTF-8 and no line is ever lost to an odd byte.
// Lines ended by a carriage return alone, throughout or from some point on,
// get a line feed there (breakLinesAtCarriageReturns). Plain UTF-8 is
// cleaned in place.
void cleanLogText(std::string& bytes, CleaningNotes* notes = nullptr);
void cleanLogText(FileText& text, CleaningNotes* notes = nullptr);

// Whether a text ends its lines in a carriage return alone (as classic Mac OS
// wrote them): its first line break is a lone CR and lone CRs are most of its
// first 64 breaks (a line feed and CR LF count as one other break each). A
// text that ends its lines otherwise keeps a lone CR inside a line. Reads
// the text up to its 64th break, at most once through.
bool endsLinesWithCarriageReturns(std::string_view text);
// Turns lone carriage returns (ones not followed by a line feed) that end a
// line into line feeds, in place; the size stays. In a text that ends its
// lines in CR alone that is every one. In any other it is one that the start
// of a new entry (lineStartsWithTimestamp) follows, every other one between
// the same two line feeds as such a one, and one that only more CRs stand
// between and a line feed. The others stay inside their lines; the offset of
// the first of each line goes to `keptAt` (one at the very end of the text,
// which the line splitter drops, counts as neither). True when it changed any.
// Reads the text once, and a second time only where it holds lone CRs.
bool breakLinesAtCarriageReturns(char* text, std::size_t size, std::vector<std::size_t>* keptAt = nullptr);

// Earliest and latest timestamp of the entries; none for an empty list.
std::optional<std::pair<EpochMs, EpochMs>> timestampRange(const LogEntryList& entries);

template <typename E> std::optional<std::pair<EpochMs, EpochMs>> timestampRange(std::span<const E> entries) {
    if (entries.empty()) return std::nullopt;
    EpochMs lo = entries.front().timestamp, hi = lo;
    for (const auto& e : entries) {
        if (e.timestamp < lo) lo = e.timestamp;
        if (e.timestamp > hi) hi = e.timestamp;
    }
    return std::pair{lo, hi};
}

// Milliseconds since the epoch for a UTC civil date and time. Out-of-range
// fields roll over (month 13 is January of the next year).
EpochMs epochMsFromCivil(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                         std::int64_t minute, std::int64_t second, std::int64_t millisecond = 0);

// Display texts in the user's locale and time zone: medium date and time
// ("Mar 5, 2024 2:07:09 PM") and the day label ("Mar 5, 2024").
QString formatDateTime(EpochMs ms);
// The same in the calendar of `zone`.
QString formatDateTime(EpochMs ms, const QTimeZone& zone);

// Open while one thread formats many instants in a row (a table's search,
// sort or export over its rows): the locale and the time zone are then read
// once, by the first formatDateTime, instead of at every call. Nests.
class DateTimeBatch {
public:
    DateTimeBatch();
    ~DateTimeBatch();
    DateTimeBatch(const DateTimeBatch&) = delete;
    DateTimeBatch& operator=(const DateTimeBatch&) = delete;
};
QString formatDay(EpochMs ms);

// A date-time pattern without its time-zone field ("t") and what belongs to
// it: the brackets around it and the spaces and commas that set it apart
// ("H:mm:ss (t)" gives "H:mm:ss", "t HH:mm:ss" gives "HH:mm:ss"). Quoted
// text is kept whole.
QString withoutZoneField(QString pattern);
// The locale's time of day to the second, without a time zone: its short
// time with the seconds added ("H:mm:ss", "h:mm:ss AP").
QString timeOfDayPattern(const QLocale& locale);

} // namespace quorvane
