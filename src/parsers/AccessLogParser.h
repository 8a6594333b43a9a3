#pragma once

// The FileMaker Server Access log: client connections, databases opened and
// closed, access denied. Same line shape as the Event log; the action and the
// client fields (name, type, database, account, address, application) are read
// from the whole description.
//
// The client-field functions return views into the description they are given.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace quorvane {

// Diagnostics report lines under this parser name.
inline constexpr const char* kAccessLogParserName = "AccessLog";

ParserOutput<AccessLogEntry> parseAccessLog(const LogLines& lines, TextArena& arena);
ParserOutput<AccessLogEntry> parseAccessLogGerman(const LogLines& lines, TextArena& arena);

// The action of an entry from its event ID and description: English and
// German keywords.
AccessAction accessActionFromText(std::int64_t eventId, std::string_view description);
AccessAction accessActionForEvent(std::int64_t eventId, std::string_view description);

// The text between the first occurrence of a marker (which ends in a double
// quote) and the next double quote; markers are tried in order. An empty
// value is a value. For the marker `Client "` the value is cut before its last
// " [" (the bracketed address) and, when cut, trimmed of white space.
OptText quotedValueAfterMarkers(std::string_view description, std::span<const std::string_view> markers);
OptText quotedValueAfterMarkers(std::string_view description,
                                std::initializer_list<std::string_view> markers);

// The quoted client name after `Client "`, without its bracketed address.
OptText accessClientName(std::string_view description);

// The client application after `using "` (German `unter Verwendung von "`),
// cut before its last " ["; none when empty.
OptText accessAppVersion(std::string_view description);
OptText accessAppVersionLocalized(std::string_view description);

// The address in the first bracket pair: an IPv6-like text (hex digits,
// colons, dots, at least one colon) or an IPv4-like one (numbers and dots,
// at least one dot). When that pair holds no address, the last bracket pair
// inside the quoted client name is examined the same way (web clients are
// named `Client "[WebDirect] (203.0.113.9) [203.0.113.9]"`); text after the
// name's closing quote never gives the address.
OptText accessClientIPAddress(std::string_view description);

// The address in the parentheses of a connect line's "from" clause, after the
// client name: `from "laptop-7.local (203.0.113.5)"` gives 203.0.113.5. None
// when the clause has no parentheses or they hold no address (`from
// "FileMaker Script"`). The parser uses it for event 638 when the client name
// holds no address.
OptText accessFromClauseAddress(std::string_view description);

// "Pro", "WebDirect", "ODBC", "Go", "Data API", "CWP" or "PSoS" from words of
// the description (English words, also in German logs).
OptText accessClientType(std::string_view description);

} // namespace quorvane
