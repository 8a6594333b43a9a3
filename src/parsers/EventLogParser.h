#pragma once

// The FileMaker Server Event log: tab-separated records (timestamp, severity,
// event ID, server, description) whose description may continue on the lines
// that follow. English and German logs differ only in the severity words and
// in the words the category classifier looks for.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

#include <cstdint>
#include <string_view>

namespace quorvane {

// Diagnostics report lines under this parser name.
inline constexpr const char* kEventLogParserName = "EventLog";

ParserOutput<EventLogEntry> parseEventLog(const LogLines& lines, TextArena& arena);
ParserOutput<EventLogEntry> parseEventLogGerman(const LogLines& lines, TextArena& arena);

// The category of an event from its number, severity and whole description
// (continuation lines included), for English and German descriptions.
EventCategory classifyEventCategory(std::int64_t eventId, Severity severity, std::string_view description);
EventCategory classifyEventCategoryGerman(std::int64_t eventId, Severity severity,
                                          std::string_view description);

} // namespace quorvane
