#pragma once

// The Load Schedules log, written when the server imports its schedules: a
// line per loaded schedule with its type, a line per schedule whose file is
// missing, and a summary with the count.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

namespace quorvane {

// One LoadSchedulesEntry per non-empty line, in line order. The lines carry no
// timestamp: every entry gets the time of the call as `timestamp` and an empty
// `timestampRaw`. Nothing is ever rejected, so the diagnostics stay empty.
ParserOutput<LoadSchedulesEntry> parseLoadSchedulesLog(const LogLines& lines, TextArena& arena);

} // namespace quorvane
