#pragma once

// The Web Publishing crash log: "timestamp [thread] message" lines, where the
// stack trace of an error follows as further lines of the same thread whose
// messages start with the frame number.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

namespace quorvane {

// One FmscwpcEntry per error line, its stack-frame lines folded into the
// message (joined by line feeds) and counted in stackDepth. Diagnostics under
// the parser name "WebPublishing" for lines without a bracketed thread or with
// an unreadable timestamp.
ParserOutput<FmscwpcEntry> parseFmscwpcLog(const LogLines& lines, TextArena& arena);

} // namespace quorvane
