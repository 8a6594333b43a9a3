// Feeds arbitrary bytes, cleaned and split as a file would be, to one parser.
#include "model/store/LogFile.h"
#include "model/text/TextDecoding.h"
#include "parsers/LogParsers.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quorvane;

// The log type and language of the fuzz target: each target adds a small
// generated file defining them, so this file is compiled once for all.
extern const char* const kFuzzLogType;
extern const bool kFuzzGerman;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LogType type = [] {
        auto t = logTypeFromRawValue(kFuzzLogType);
        if (!t) std::abort();
        return *t;
    }();
    const LogParserTable& table = builtinLogParsers();
    const ParseFn parser = kFuzzGerman ? table.german[index(type)] : table.english[index(type)];
    if (!parser) return 0;

    std::string text(reinterpret_cast<const char*>(data), size);
    cleanLogText(text);
    const LogLines lines = splitLogLines(text);
    TextArena arena;
    ParsedRows rows = parser(lines, arena);
    // Touch every entry's texts so a view past its storage is caught.
    std::size_t bytes = 0;
    std::visit(
        [&](const auto& v) {
            for (const auto& e : v)
                bytes += e.timestampRaw.size();
        },
        rows.rows);
    return bytes == SIZE_MAX ? 1 : 0;
}
