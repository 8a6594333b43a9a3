#pragma once

// JSON Lines rendering of parse results for logdump: one object per file,
// entry and diagnostic, fields in record order, enumerations by case name.

#include "model/store/LogFile.h"

#include <string>

namespace quorvane::tools {

// The file's record. A parsed file without one entry has the error the
// application lists for it; one that changed while it was read, a warning.
std::string fileRecordJson(const QString& filename, const ParseOutcome& outcome);
void appendEntriesJson(const LogEntryList& entries, std::string& out);
std::string diagnosticJson(const DiagnosticEntry& d);

// A JSON string literal (quotes included) for UTF-8 text.
void appendJsonString(std::string& out, std::string_view text);

} // namespace quorvane::tools
