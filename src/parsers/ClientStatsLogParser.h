#pragma once

// The Client Stats log: per sampling interval one line per connected client,
// tab-separated (timestamp, network bytes in and out, remote calls, calls in
// progress, elapsed, wait and I/O time, client name), headed by a column-name
// line. All numbers are integers, so one parser serves every language.
// Diagnostics are reported under the name "ClientStats".

#include "model/store/LogFile.h"

namespace quorvane {

// Unreadable numbers become 0 without a diagnostic; a client name holding tabs
// comes through whole. Thread-safe, no shared state.
ParserOutput<ClientStatsEntry> parseClientStatsLog(const LogLines& lines, TextArena& arena);

} // namespace quorvane
