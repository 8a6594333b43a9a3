#include "parsers/WpeLogParser.h"

#include "parsers/common/ParserSupport.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr const char* kWpeParserName = "WPE";
constexpr std::size_t kMinColumns = 9;
// Older engines write five columns: timestamp, level, two columns of "-" and
// the message. Such a line keeps its timestamp, level and message; its other
// fields stay empty. Any other short line (a current line cut short, say) is
// reported as too short.
constexpr std::size_t kShortColumns = 5;

// The level words of the engine's logger, in any letter case.
bool isLevelWord(std::string_view word) {
    static constexpr std::string_view kLevels[] = {"INFO",  "WARNING", "WARN",   "ERROR", "SEVERE", "FATAL",
                                                   "DEBUG", "TRACE",   "CONFIG", "FINE",  "FINER",  "FINEST"};
    return std::any_of(std::begin(kLevels), std::end(kLevels), [&](std::string_view level) {
        return std::equal(word.begin(), word.end(), level.begin(), level.end(), [](char a, char b) {
            return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
        });
    });
}

bool isHeaderLine(std::string_view line) {
    return line.find("[TIMESTAMP_GMT]") != std::string_view::npos ||
           line.find("[WPC_HOSTNAME]") != std::string_view::npos;
}

// Trimming the line also strips the tabs in front of empty trailing columns
// (an empty message, say). This counts the columns lost that way so such a
// line is still read, with those columns empty, rather than dropped.
std::size_t strippedTrailingColumns(std::string_view line, std::string_view trimmed) {
    const auto end = static_cast<std::size_t>(trimmed.data() - line.data()) + trimmed.size();
    const std::string_view tail = line.substr(end);
    return static_cast<std::size_t>(std::count(tail.begin(), tail.end(), '\t'));
}

} // namespace

ClientAddress splitClientAddress(std::string_view client) {
    if (!client.empty() && client.front() == '[') {
        const std::size_t close = client.find(']');
        if (close != std::string_view::npos) {
            const std::string_view address = client.substr(1, close - 1);
            const std::string_view after = client.substr(close + 1);
            if (!after.empty() && after.front() == ':') return {address, after.substr(1)};
            return {address, {}};
        }
    }
    const std::size_t colon = client.find(':');
    if (colon == std::string_view::npos) return {client, {}};
    // Two or more colons: an IPv6 address written without brackets, no port.
    if (client.find(':', colon + 1) != std::string_view::npos) return {client, {}};
    return {client.substr(0, colon), client.substr(colon + 1)};
}

ParserOutput<WpeEntry> parseWpeLog(const LogLines& lines, TextArena& /*arena*/) {
    ParserOutput<WpeEntry> out;
    reserveLarge(out.entries, lines.size());
    TabFields fields;

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (index == 0 && isHeaderLine(line)) continue;

        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;

        fields.split(trimmed);
        const std::size_t count = fields.size();
        const std::size_t written = count + strippedTrailingColumns(line, trimmed);
        const auto column = [&](std::size_t i) { return i < count ? fields[i] : std::string_view{}; };
        const bool shortShape = written < kMinColumns &&
                                (count == kShortColumns || written == kShortColumns) && column(2) == "-" &&
                                column(3) == "-" && isLevelWord(trimSpacesTabs(column(1)));
        if (written < kMinColumns && !shortShape) {
            out.diagnostics.push_back(
                makeDiagnostic(kWpeParserName, tooFewFieldsReason(count, kMinColumns), line));
            continue;
        }

        const std::string_view timestampRaw = trimSpacesTabs(column(0));
        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampRaw);
        if (!timestamp) {
            // A short line without a timestamp is neither shape: reported as too short.
            out.diagnostics.push_back(makeDiagnostic(kWpeParserName,
                                                     shortShape ? tooFewFieldsReason(count, kMinColumns)
                                                                : timestampNotParseableReason(timestampRaw),
                                                     line));
            continue;
        }

        if (shortShape) {
            out.entries.push_back(WpeEntry{
                .id = 0,
                .timestamp = *timestamp,
                .timestampRaw = Text(timestampRaw),
                .hostname = {},
                .clientIP = {},
                .clientPort = {},
                .accountName = {},
                .moduleType = {},
                .severity = Text(column(1)),
                .fmErrorCode = 0,
                .returnBytes = 0,
                .message =
                    Text(count >= kShortColumns ? fields.restFrom(kShortColumns - 1) : std::string_view{}),
            });
            continue;
        }

        const ClientAddress client = splitClientAddress(trimSpacesTabs(column(2)));
        out.entries.push_back(WpeEntry{
            .id = 0,
            .timestamp = *timestamp,
            .timestampRaw = Text(timestampRaw),
            .hostname = Text(trimSpacesTabs(column(1))),
            .clientIP = Text(client.address),
            .clientPort = Text(client.port),
            .accountName = Text(column(3)),
            .moduleType = Text(column(4)),
            .severity = Text(column(5)),
            .fmErrorCode = intOrZero(column(6)),
            .returnBytes = intOrZero(column(7)),
            .message = Text(count > kMinColumns - 1 ? fields.restFrom(kMinColumns - 1) : std::string_view{}),
        });
    }
    return out;
}

} // namespace quorvane
