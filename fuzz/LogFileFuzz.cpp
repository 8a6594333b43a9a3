// The whole per-file path on arbitrary bytes: cleaning, detection by name and
// first line, the German decision and dispatch. The first byte picks a name.
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<QString, 16> names = {
        QStringLiteral("Event.log"),
        QStringLiteral("Access.log"),
        QStringLiteral("Stats.log"),
        QStringLiteral("ClientStats.log"),
        QStringLiteral("TopCallStats.log"),
        QStringLiteral("scriptEvent.log"),
        QStringLiteral("fmsescripterrors.log"),
        QStringLiteral("fmdapi.log"),
        QStringLiteral("fmodata.log"),
        QStringLiteral("fac.log"),
        QStringLiteral("fmscwpc.log"),
        QStringLiteral("LoadSchedules.log"),
        QStringLiteral("wpe_20240101.log"),
        QStringLiteral("export.txt"),
        QStringLiteral("fmshelper.log"),
        QStringLiteral("unknown.txt"),
    };
    if (size == 0) return 0;
    const QString& name = names[data[0] % names.size()];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    ParseOutcome outcome = parseLogBytes(name, std::move(bytes), builtinLogParsers());
    if (auto* result = std::get_if<ParseResult>(&outcome)) {
        if (!result->entries || static_cast<std::int64_t>(result->entries->size()) != result->entryCount)
            __builtin_trap();
    }
    return 0;
}
