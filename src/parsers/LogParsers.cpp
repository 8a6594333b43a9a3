#include "parsers/LogParsers.h"

namespace quorvane {

const LogParserTable& builtinLogParsers() {
    // Log types without a parser of their own yet yield no entries.
    static const LogParserTable table{};
    return table;
}

} // namespace quorvane
