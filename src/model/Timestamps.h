#pragma once

// Timestamp reading shared by every parser, and the texts that show dates
// and times on screen.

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

// Reads a log timestamp. The FileMaker shape "2024-03-05 14:07:09.123 -0800"
// takes a byte-scanning fast path (separators unchecked, fraction dropped, text
// after the offset ignored); anything else goes to a strict ISO 8601 reader
// ("2024-03-05T14:07:09.123Z", 1 to 9 fraction digits, Z or ±hh:mm).
// Spaces and tabs around the text are ignored. Thread-safe, allocation-free.
std::optional<EpochMs> parseLogTimestamp(std::string_view text);

// True when the line begins "yyyy-mm-dd hh:mm:ss" (separators checked).
bool lineStartsWithTimestamp(std::string_view line);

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

// The user's time zone, as QTimeZone::systemTimeZone() gives it, read from
// the system at most once a second (and again when TZ changes): reading it
// costs a look into the file system, too much for every row of a list.
// Any thread.
QTimeZone localTimeZone();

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
