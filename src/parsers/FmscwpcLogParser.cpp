#include "parsers/FmscwpcLogParser.h"

#include "model/text/Utf8Chars.h"
#include "parsers/common/ParserSupport.h"

#include <string>

namespace quorvane {

namespace {

constexpr const char* kFmscwpcParserName = "WebPublishing";

bool startsWithNumeric(std::string_view text) {
    const utf8::DecodedChar first = utf8::decodeAt(text, 0);
    return first.length > 0 && utf8::isNumeric(first.cp);
}

// The error line whose stack frames are still being collected.
struct OpenEntry {
    bool open = false;
    EpochMs timestamp = 0;
    std::string_view timestampRaw;
    std::string_view thread;
    std::string_view firstMessage;
    std::int64_t stackDepth = 0;
};

} // namespace

ParserOutput<FmscwpcEntry> parseFmscwpcLog(const LogLines& lines, TextArena& arena) {
    ParserOutput<FmscwpcEntry> out;
    OpenEntry current;
    // The frame messages of the open entry, each preceded by a line feed; one
    // buffer for the whole file, copied into the arena when the entry closes.
    std::string frames;

    const auto complete = [&] {
        if (!current.open) return;
        const Text message =
            current.stackDepth == 0 ? Text(current.firstMessage) : arena.join({current.firstMessage, frames});
        out.entries.push_back(FmscwpcEntry{
            .id = 0,
            .timestamp = current.timestamp,
            .timestampRaw = Text(current.timestampRaw),
            .thread = Text(current.thread),
            .message = message,
            .stackDepth = current.stackDepth,
        });
        current.open = false;
        frames.clear();
    };

    for (const std::string_view line : lines) {
        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty() || !lineStartsWithTimestamp(trimmed)) continue;

        const std::size_t open = trimmed.find('[');
        const std::size_t close = open == std::string_view::npos ? open : trimmed.find(']', open + 1);
        if (close == std::string_view::npos) {
            out.diagnostics.push_back(
                makeDiagnostic(kFmscwpcParserName, QStringLiteral("No [Thread] bracket section"), line));
            continue;
        }
        const std::string_view timestampRaw = trimSpacesTabs(trimmed.substr(0, open));
        const std::string_view thread = trimmed.substr(open + 1, close - open - 1);
        const std::string_view message = trimSpacesTabs(trimmed.substr(close + 1));

        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampRaw);
        if (!timestamp) {
            out.diagnostics.push_back(
                makeDiagnostic(kFmscwpcParserName, timestampNotParseableReason(timestampRaw), line));
            continue;
        }

        // A frame after a run of NUL bytes may be another error's: the one
        // before the run ends there.
        if (current.open && thread == current.thread && startsWithNumeric(message) && !followsNulRun(line)) {
            frames.push_back('\n');
            frames.append(message);
            ++current.stackDepth;
            continue;
        }

        complete();
        current = OpenEntry{true, *timestamp, timestampRaw, thread, message, 0};
    }
    complete();
    return out;
}

} // namespace quorvane
