#include "parsers/ClientStatsLogParser.h"

#include "parsers/ParserSupport.h"

namespace quorvane {

namespace {

constexpr const char* kParserName = "ClientStats";
constexpr std::size_t kMinFields = 9;
constexpr std::size_t kClientNameColumn = 8;

} // namespace

ParserOutput<ClientStatsEntry> parseClientStatsLog(const LogLines& lines, TextArena& /*arena*/) {
    ParserOutput<ClientStatsEntry> out;
    reserveLarge(out.entries, lines.size());
    TabFields fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Only the very first line can be the column-name line.
        if (i == 0 && line.find("Timestamp") != std::string_view::npos) continue;

        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;

        fields.split(trimmed);
        if (fields.size() < kMinFields) {
            out.diagnostics.push_back(
                makeDiagnostic(kParserName, tooFewFieldsReason(fields.size(), kMinFields), line));
            continue;
        }

        const std::string_view timestampText = trimSpacesTabs(fields[0]);
        const auto timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            out.diagnostics.push_back(
                makeDiagnostic(kParserName, timestampNotParseableReason(timestampText), line));
            continue;
        }

        ClientStatsEntry& e = out.entries.emplace_back();
        e.timestamp = *timestamp;
        e.timestampRaw = timestampText;
        e.networkBytesIn = intOrZero(fields[1]);
        e.networkBytesOut = intOrZero(fields[2]);
        e.remoteCalls = intOrZero(fields[3]);
        e.remoteCallsInProgress = intOrZero(fields[4]);
        e.elapsedTime = intOrZero(fields[5]);
        e.waitTime = intOrZero(fields[6]);
        e.ioTime = intOrZero(fields[7]);
        e.clientName = fields.restFrom(kClientNameColumn);
    }
    return out;
}

} // namespace quorvane
