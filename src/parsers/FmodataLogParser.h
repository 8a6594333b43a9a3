#pragma once

// The OData log: the Data API log's line layout, without a database column.
// Some servers write it without the account column as well: timestamp, error,
// level, IP address, method, endpoint, size; such lines are read by meaning.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

namespace quorvane {

// Reads an OData log; lines it cannot read are reported as "OData".
ParserOutput<FmodataEntry> parseFmodataLog(const LogLines& lines, TextArena& arena);

} // namespace quorvane
