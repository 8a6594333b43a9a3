#pragma once

// The Top Call Stats log: one line per expensive remote call, 12 tab-separated
// columns taken by position (timestamp, start and end time, total elapsed,
// operation, target, bytes in and out, elapsed, wait and I/O time, client
// name), headed by a column-name line. Diagnostics are reported under the name
// "TopCallStats".

#include "model/store/LogFile.h"

#include <optional>
#include <string_view>

namespace quorvane {

// English logs. Start and end time are read in the C locale; unreadable numbers
// become 0 without a diagnostic. A client name holding tabs comes through whole.
// Thread-safe, no shared state.
ParserOutput<TopCallStatsEntry> parseTopCallStatsLog(const LogLines& lines, TextArena& arena);

// Logs of a server running in German ("Zeitstempel" header): the same columns,
// with a decimal comma accepted in the start and end time.
ParserOutput<TopCallStatsEntry> parseTopCallStatsLogGerman(const LogLines& lines, TextArena& arena);

// What a call's target says about the object it worked on.
struct TargetParts {
    // The text before the first "::" (present even when empty); the whole
    // target when it has no "::"; absent for an empty target.
    OptText database;
    // Always absent here: table names come from imported design reports.
    OptText tableName;
    // The number in the first "(digits)" after the first "::", when it reads
    // as a signed 64-bit integer.
    std::optional<std::int64_t> tableId;
};

// Takes a target such as "Invoices::table(204)::field definitions(7)" apart:
// database "Invoices", table 204. The texts view `target`. Never fails.
TargetParts extractTableId(std::string_view target);

} // namespace quorvane
