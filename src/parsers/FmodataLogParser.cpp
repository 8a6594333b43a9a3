#include "parsers/FmodataLogParser.h"

#include "parsers/common/RequestLogReader.h"

namespace quorvane {

namespace {

// The server writes IPv4 clients as IPv4-mapped IPv6 addresses; keep the plain
// IPv4 form so they group with the other logs' addresses.
std::string_view withoutMappedPrefix(std::string_view address) {
    constexpr std::string_view prefix = "::ffff:";
    if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    return address;
}

} // namespace

ParserOutput<FmodataEntry> parseFmodataLog(const LogLines& lines, TextArena& /*arena*/) {
    return readRequestLog<FmodataEntry>(
        lines, "OData",
        [](const RequestLogRow& row) {
            return FmodataEntry{
                .timestamp = row.timestamp,
                .timestampRaw = Text(row.timestampRaw),
                .errorCode = row.errorCode,
                .level = Text(row.level),
                .ipAddress = Text(withoutMappedPrefix(row.ipAddress)),
                .accountName = Text(row.accountName),
                .httpMethod = Text(row.httpMethod),
                .endpoint = Text(row.endpoint),
                .usage = row.usage,
            };
        },
        RequestLayouts::alsoWithoutAccount);
}

} // namespace quorvane
