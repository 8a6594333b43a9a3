#include "parsers/LogParsers.h"

#include "parsers/FacLogParser.h"
#include "parsers/FmdapiLogParser.h"
#include "parsers/FmodataLogParser.h"

namespace quorvane {

const LogParserTable& builtinLogParsers() {
    static const LogParserTable table = [] {
        LogParserTable t;
        t.english[index(LogType::fmdapi)] = &eraseParser<parseFmdapiLog>;
        t.english[index(LogType::fmodata)] = &eraseParser<parseFmodataLog>;
        t.english[index(LogType::fac)] = &eraseParser<parseFacLog>;
        return t;
    }();
    return table;
}

} // namespace quorvane
