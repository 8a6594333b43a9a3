#pragma once

// The Data API and OData logs share one line layout: a tab-separated request
// per line, read by position, with an optional header as the first line:
//   timestamp, error, level, IP address, account, method, endpoint[, usage]
// Both parsers read it here and differ only in how they build their record.
// The OData log is also written without the account column (see
// isRequestLineWithoutAccount).

#include "parsers/common/ParserSupport.h"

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

// Whether a line has the layout without an account column that the OData log
// is also written in: exactly seven columns, the fifth an HTTP method and the
// sixth an endpoint path, the seventh the response size:
//   timestamp, error, level, IP address, method, endpoint, size
// A seven-column line with an account has an account in the fifth column, and
// in the sixth a method, which never begins with "/".
inline bool isRequestLineWithoutAccount(const TabFields& fields) {
    if (fields.size() != kRequestLogMinFields) return false;
    const std::string_view method = fields[4];
    const bool isMethod =
        method == "GET" || method == "POST" || method == "PATCH" || method == "PUT" || method == "DELETE";
    return isMethod && fields[5].starts_with('/');
}

// The columns of a line, read by position. A line without an account column
// has no account, and its method, endpoint and size one column earlier (the
// size where the other layout has its usage).
inline RequestLogRow requestLogRow(EpochMs timestamp, std::string_view timestampRaw, const TabFields& fields,
                                   bool hasAccount = true) {
    const std::size_t at = hasAccount ? 5 : 4; // the method's column
    return RequestLogRow{
        .timestamp = timestamp,
        .timestampRaw = timestampRaw,
        .errorCode = intOrZero(fields[1]),
        .level = fields[2],
        .ipAddress = fields[3],
        .accountName = hasAccount ? fields[4] : std::string_view(),
        .httpMethod = fields[at],
        .endpoint = fields[at + 1],
        .usage = fields.size() > at + 2 ? intOrZero(fields[at + 2]) : 0,
    };
}

// Which layouts a log may be written in.
enum class RequestLayouts {
    withAccount,        // always the account column
    alsoWithoutAccount, // lines of the shape above read without one
};

// Reads every line; `makeEntry(const RequestLogRow&)` turns a readable line into
// a record. Lines that cannot be read are reported under `parserName`.
template <typename E, typename MakeEntry>
ParserOutput<E> readRequestLog(const LogLines& lines, const char* parserName, MakeEntry&& makeEntry,
                               RequestLayouts layouts = RequestLayouts::withAccount) {
    return readTabRecords<E>(
        lines, {parserName, kRequestLogMinFields}, [&](E& entry, const TabFields& fields) {
            const std::string_view raw = entry.timestampRaw.view();
            const bool withoutAccount =
                layouts == RequestLayouts::alsoWithoutAccount && isRequestLineWithoutAccount(fields);
            entry = makeEntry(requestLogRow(entry.timestamp, raw, fields, !withoutAccount));
        });
}

} // namespace quorvane
