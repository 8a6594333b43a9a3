#pragma once

#include "model/store/LogFile.h"

namespace quorvane {

// The parser of every log type, English and German, for parseLogFile.
const LogParserTable& builtinLogParsers();

} // namespace quorvane
