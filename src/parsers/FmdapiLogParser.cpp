/*
 * Supplies the step from a request row to a Data API entry and leaves the reading of the lines to
 * readRequestLog, which receives that step as a callback. Only the database is derived, from the
 * row's endpoint.
 */
#include "parsers/FmdapiLogParser.h"

#include "parsers/common/RequestLogReader.h"

#include <algorithm>

namespace quorvane {

OptText databaseFromDataAPIEndpoint(std::string_view endpoint) {
    // Same result as the first match of "/databases/([^/]+)": an occurrence
    // followed directly by "/" or by nothing does not count, a later one may.
    constexpr std::string_view marker = "/databases/";
    std::size_t at = endpoint.find(marker);
    while (at != std::string_view::npos) {
        const std::size_t start = at + marker.size();
        // Without a further slash find returns npos, which min turns into the end of the text:
        // "/databases/Sales" gives "Sales".
        const std::size_t end = std::min(endpoint.find('/', start), endpoint.size());
        if (end > start) return OptText(endpoint.substr(start, end - start));
        // In "/databases//databases/Sales" the match at 0 has an empty name, and the one at 11
        // gives "Sales".
        at = endpoint.find(marker, at + 1);
    }
    return std::nullopt;
}

ParserOutput<FmdapiEntry> parseFmdapiLog(const LogLines& lines, TextArena& /*arena*/) {
    return readRequestLog<FmdapiEntry>(lines, "DataAPI", [](const RequestLogRow& row) {
        return FmdapiEntry{
            .timestamp = row.timestamp,
            .timestampRaw = Text(row.timestampRaw),
            .errorCode = row.errorCode,
            .level = Text(row.level),
            .ipAddress = Text(row.ipAddress),
            .accountName = Text(row.accountName),
            .httpMethod = Text(row.httpMethod),
            .endpoint = Text(row.endpoint),
            .usage = row.usage,
            .database = databaseFromDataAPIEndpoint(row.endpoint),
        };
    });
}

} // namespace quorvane
