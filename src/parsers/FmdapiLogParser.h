#pragma once

// The Data API log: one tab-separated request per line.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

#include <string_view>

namespace quorvane {

// Reads a Data API log; lines it cannot read are reported as "DataAPI".
ParserOutput<FmdapiEntry> parseFmdapiLog(const LogLines& lines, TextArena& arena);

// The database named in a Data API endpoint: the text after the first
// "/databases/" that is followed by anything but "/", up to the next "/",
// unchanged (no percent-decoding). Absent when there is none. The result views
// `endpoint`.
OptText databaseFromDataAPIEndpoint(std::string_view endpoint);

} // namespace quorvane
