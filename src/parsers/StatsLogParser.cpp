/*
 * Turns the lines of a stats log into StatsEntry values. Both public functions run the same
 * template, whose compile-time flag picks the float reader and is also handed on to
 * readTabRecords. That helper passes the fields of a record to a callback, which fills the entry
 * purely by column position, so the order of the columns is the whole contract.
 */
#include "parsers/StatsLogParser.h"

#include "parsers/common/ParserSupport.h"
#include "parsers/common/StatsNumbers.h"

namespace quorvane {

namespace {

constexpr const char* kStatsParserName = "ServerStats";
// One more than 17, the highest index the callback reads; reading a further column means raising
// this too.
constexpr std::size_t kStatsColumnCount = 18;

template <bool German> ParserOutput<StatsEntry> parseStats(const LogLines& lines) {
    const auto real = [](std::string_view field) {
        return German ? statsFloatOrZeroGerman(field) : statsFloatOrZero(field);
    };

    return readTabRecords<StatsEntry>(lines, {kStatsParserName, kStatsColumnCount, trimWhitespace, German},
                                      [&](StatsEntry& e, const TabFields& fields) {
                                          // Column 0, the timestamp, is not assigned here. Rates,
                                          // percentages and per-call times go through `real`,
                                          // while counts use intOrZero in both languages, so the
                                          // German flag changes only how the former are read.
                                          e.networkKBSecIn = real(fields[1]);
                                          e.networkKBSecOut = real(fields[2]);
                                          e.diskKBSecRead = real(fields[3]);
                                          e.diskKBSecWritten = real(fields[4]);
                                          e.cacheHitPercent = real(fields[5]);
                                          e.cacheUnsavedPercent = real(fields[6]);
                                          e.proClients = intOrZero(fields[7]);
                                          e.openDatabases = intOrZero(fields[8]);
                                          e.odbcClients = intOrZero(fields[9]);
                                          e.webDirectClients = intOrZero(fields[10]);
                                          e.customWebClients = intOrZero(fields[11]);
                                          e.remoteCallsSec = real(fields[12]);
                                          e.remoteCallsInProgress = intOrZero(fields[13]);
                                          e.elapsedTimePerCall = real(fields[14]);
                                          e.waitTimePerCall = real(fields[15]);
                                          e.ioTimePerCall = real(fields[16]);
                                          e.goClients = intOrZero(fields[17]);
                                      });
}

} // namespace

ParserOutput<StatsEntry> parseStatsLog(const LogLines& lines, TextArena& /*arena*/) {
    return parseStats<false>(lines);
}

ParserOutput<StatsEntry> parseStatsLogGerman(const LogLines& lines, TextArena& /*arena*/) {
    return parseStats<true>(lines);
}

} // namespace quorvane
