/*
 * Fills one table, indexed by log type, with the parser functions, their diagnostic names and a
 * flag for record starts. The table is built on the first call, and later calls return the same
 * object. A new log type needs its parser and its name entered here, and its flag where that
 * applies.
 */
#include "parsers/LogParsers.h"

#include "parsers/AccessLogParser.h"
#include "parsers/ClientStatsLogParser.h"
#include "parsers/EventLogParser.h"
#include "parsers/FacLogParser.h"
#include "parsers/FmdapiLogParser.h"
#include "parsers/FmodataLogParser.h"
#include "parsers/FmscwpcLogParser.h"
#include "parsers/LoadSchedulesLogParser.h"
#include "parsers/ScriptErrorLogParser.h"
#include "parsers/ScriptEventLogParser.h"
#include "parsers/StatsLogParser.h"
#include "parsers/TopCallStatsLogParser.h"
#include "parsers/WpeLogParser.h"

namespace quorvane {

const LogParserTable& builtinLogParsers() {
    // Initialisation of a local static runs once, even when several threads make the first call
    // together, and the reference returned stays valid until the program's static objects are
    // destroyed.
    static const LogParserTable table = [] {
        LogParserTable t;
        // The parser is a template argument, so parsers with different entry types can share one
        // table of function pointers.
        t.english[index(LogType::topCallStats)] = &eraseParser<parseTopCallStatsLog>;
        t.german[index(LogType::topCallStats)] = &eraseParser<parseTopCallStatsLogGerman>;
        t.english[index(LogType::event)] = &eraseParser<parseEventLog>;
        t.german[index(LogType::event)] = &eraseParser<parseEventLogGerman>;
        t.english[index(LogType::access)] = &eraseParser<parseAccessLog>;
        t.german[index(LogType::access)] = &eraseParser<parseAccessLogGerman>;
        // No German slot is set for this type, nor for the others that have just an English line
        // below; those slots keep what LogParserTable gives them.
        t.english[index(LogType::clientStats)] = &eraseParser<parseClientStatsLog>;
        t.english[index(LogType::stats)] = &eraseParser<parseStatsLog>;
        t.german[index(LogType::stats)] = &eraseParser<parseStatsLogGerman>;
        t.english[index(LogType::fmdapi)] = &eraseParser<parseFmdapiLog>;
        t.english[index(LogType::fmodata)] = &eraseParser<parseFmodataLog>;
        t.english[index(LogType::fac)] = &eraseParser<parseFacLog>;
        t.english[index(LogType::scriptEvent)] = &eraseParser<parseScriptEventsLog>;
        t.german[index(LogType::scriptEvent)] = &eraseParser<parseScriptEventsLogGerman>;
        t.english[index(LogType::scriptError)] = &eraseParser<parseScriptErrorsLog>;
        t.english[index(LogType::fmscwpc)] = &eraseParser<parseFmscwpcLog>;
        t.english[index(LogType::loadSchedules)] = &eraseParser<parseLoadSchedulesLog>;
        t.english[index(LogType::wpe)] = &eraseParser<parseWpeLog>;
        // These names have to agree with the ones the parsers put in their own diagnostics, such
        // as "FAC" and "WebPublishing"; the event and access names come from shared constants and
        // cannot drift apart.
        const std::pair<LogType, const char*> names[] = {
            {LogType::topCallStats, "TopCallStats"},
            {LogType::event, kEventLogParserName},
            {LogType::access, kAccessLogParserName},
            {LogType::clientStats, "ClientStats"},
            {LogType::stats, "ServerStats"},
            {LogType::scriptEvent, "ScriptEvent"},
            {LogType::scriptError, "ScriptError"},
            {LogType::fmdapi, "DataAPI"},
            {LogType::fmodata, "OData"},
            {LogType::fac, "FAC"},
            {LogType::fmscwpc, "WebPublishing"},
            {LogType::loadSchedules, "LoadSchedules"},
            {LogType::wpe, "WPE"},
        };
        for (const auto& [type, name] : names)
            t.diagnosticNames[index(type)] = name;
        // The other types keep the table's default. Event records, for one, may run on over the
        // lines that follow.
        for (LogType type :
             {LogType::event, LogType::access, LogType::stats, LogType::topCallStats, LogType::clientStats})
            t.recordStartsAtTimestamp[index(type)] = true;
        return t;
    }();
    return table;
}

} // namespace quorvane
