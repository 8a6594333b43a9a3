#pragma once

// JSON Lines rendering of parse results for logdump: one object per file,
// entry and diagnostic, fields in record order, enumerations by case name.

#include "model/store/LogFile.h"

#include <cstdint>
#include <string>

namespace quorvane::tools {

// The file's record. A parsed file without one entry has the error the
// application lists for it; one that changed while it was read, a warning.
// "fileSize" is the bytes read, or for a file that was not parsed (NUL bytes
// only, over the size limit, …) `sizeOnDisk`: the bytes on disk either way.
std::string fileRecordJson(const QString& filename, const ParseOutcome& outcome, std::int64_t sizeOnDisk = 0);
void appendEntriesJson(const LogEntryList& entries, std::string& out);
std::string diagnosticJson(const DiagnosticEntry& d);

// A JSON string literal (quotes included) for UTF-8 text.
void appendJsonString(std::string& out, std::string_view text);

} // namespace quorvane::tools
