#pragma once

// The Server Stats log: one line per sampling interval, 18 tab-separated
// columns taken by position (timestamp, then network, disk, cache, client and
// remote-call figures), headed by a column-name line. Diagnostics are reported
// under the name "ServerStats".

#include "model/store/LogFile.h"

namespace quorvane {

// English logs. Floating-point columns are read in the C locale; unreadable
// numbers become 0 without a diagnostic. Thread-safe, no shared state.
ParserOutput<StatsEntry> parseStatsLog(const LogLines& lines, TextArena& arena);

// Logs of a server running in German ("Zeitstempel" header): the same columns,
// with a decimal comma accepted in the floating-point columns.
ParserOutput<StatsEntry> parseStatsLogGerman(const LogLines& lines, TextArena& arena);

} // namespace quorvane
