#pragma once

// The Data API and OData logs share one line layout: a tab-separated request
// per line, read by position, with an optional header as the first line:
//   timestamp, error, level, IP address, account, method, endpoint[, usage]
// Both parsers read it here and differ only in how they build their record.

#include "parsers/ParserSupport.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// One request line's columns. Texts are views into the line, untrimmed except
// for the timestamp (and the outer ends of the line as a whole).
struct RequestLogRow {
    EpochMs timestamp = 0;
    std::string_view timestampRaw;
    std::int64_t errorCode = 0;
    std::string_view level;
    std::string_view ipAddress;
    std::string_view accountName;
    std::string_view httpMethod;
    std::string_view endpoint;
    std::int64_t usage = 0;
};

inline constexpr std::size_t kRequestLogMinFields = 7;

// Reads every line; `makeEntry(const RequestLogRow&)` turns a readable line into
// a record. Lines that cannot be read are reported under `parserName`.
template <typename E, typename MakeEntry>
ParserOutput<E> readRequestLog(const LogLines& lines, const char* parserName, MakeEntry&& makeEntry) {
    return readTabRecords<E>(lines, {parserName, kRequestLogMinFields},
                             [&](E& entry, const TabFields& fields) {
                                 const RequestLogRow row{
                                     .timestamp = entry.timestamp,
                                     .timestampRaw = entry.timestampRaw.view(),
                                     .errorCode = intOrZero(fields[1]),
                                     .level = fields[2],
                                     .ipAddress = fields[3],
                                     .accountName = fields[4],
                                     .httpMethod = fields[5],
                                     .endpoint = fields[6],
                                     .usage = fields.size() > 7 ? intOrZero(fields[7]) : 0,
                                 };
                                 entry = makeEntry(row);
                             });
}

} // namespace quorvane
