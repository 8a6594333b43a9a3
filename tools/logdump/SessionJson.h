#pragma once

// JSON Lines of the server activity timeline's sessions for logdump
// --sessions: one record per session, "record":"session" and its fields in
// record order; enumerations by case name, times in UTC ISO 8601 with
// milliseconds or null; ids are left out (they are new on every build).

#include "analysis/timeline/GanttSession.h"

#include <string>

namespace quorvane::tools {

std::string sessionJson(const GanttSession& session);

} // namespace quorvane::tools
