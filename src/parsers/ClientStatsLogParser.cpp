/*
 * Turns each tab-separated client statistics line into one entry. The shared tab reader walks the
 * lines and hands the split fields to the callback, which fills in seven numbers and the client
 * name.
 */
#include "parsers/ClientStatsLogParser.h"

#include "parsers/common/ParserSupport.h"

namespace quorvane {

namespace {

constexpr const char* kClientStatsParserName = "ClientStats";
constexpr std::size_t kMinFields = 9;
// Index 8 is the ninth field, so it is the last one that kMinFields asks for; the two constants
// must change together.
constexpr std::size_t kClientStatsNameColumn = 8;

} // namespace

ParserOutput<ClientStatsEntry> parseClientStatsLog(const LogLines& lines, TextArena& /*arena*/) {
    return readTabRecords<ClientStatsEntry>(lines, {kClientStatsParserName, kMinFields, trimSpacesTabs},
                                            [](ClientStatsEntry& e, const TabFields& fields) {
                                                e.networkBytesIn = intOrZero(fields[1]);
                                                e.networkBytesOut = intOrZero(fields[2]);
                                                e.remoteCalls = intOrZero(fields[3]);
                                                e.remoteCallsInProgress = intOrZero(fields[4]);
                                                e.elapsedTime = intOrZero(fields[5]);
                                                e.waitTime = intOrZero(fields[6]);
                                                e.ioTime = intOrZero(fields[7]);
                                                // The name "a<tab>b" is split into fields 8 and 9,
                                                // so fields[8] alone would give just "a".
                                                e.clientName = Text(fields.restFrom(kClientStatsNameColumn));
                                            });
}

} // namespace quorvane
