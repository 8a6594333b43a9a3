#pragma once

// JSON Lines rendering of parse results for logdump: one object per file,
// entry, diagnostic and timeline session, fields in record order, enumerations by case name.

#include "analysis/GanttSession.h"
#include "model/LogFile.h"

#include <string>

namespace quorvane::tools {

std::string fileRecordJson(const QString& filename, const ParseOutcome& outcome, bool german);
void appendEntriesJson(const LogEntryList& entries, std::string& out);
std::string diagnosticJson(const DiagnosticEntry& d);
// One timeline session: "record":"session", its fields in record order
// (enumerations by case name, times in UTC ISO 8601 with milliseconds or
// null), without its id.
std::string sessionJson(const GanttSession& session);

// A JSON string literal (quotes included) for UTF-8 text.
void appendJsonString(std::string& out, std::string_view text);

} // namespace quorvane::tools
