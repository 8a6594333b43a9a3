#pragma once

// The Admin Console log: tab-separated lifecycle lines of the admin server and
// structured alert lines of the form
//   <timestamp> - <severity>: <source> <ip> <component> <category> <code> "<message>"

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

#include <string_view>

namespace quorvane {

// Reads an Admin Console log; lines it cannot read are reported as "FAC".
ParserOutput<FacEntry> parseFacLog(const LogLines& lines, TextArena& arena);

// The notification type of an alert message: the first of the known alert names
// the message contains (CPU_USAGE_EXCEED_SOFT_LIMIT, CPU_USAGE_EXCEED_HARD_LIMIT,
// MEMORY_USAGE_EXCEED, CERTIFICATE_EXPIRED, CERTIFICATE_EXPIRING, DISK_SPACE_LOW),
// else the word after "type: " (or "type:"), both matched case-sensitively;
// absent when neither is found or the word is empty. The result views `message`.
OptText classifyFacNotification(std::string_view message);

} // namespace quorvane
