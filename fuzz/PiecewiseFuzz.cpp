// Parsing in pieces against parsing in one go, on arbitrary bytes: a large
// log is cut before record lines and its pieces parsed at once; whatever the
// bytes, the entries and diagnostics must be exactly those of one thread. Here
// every text is cut (one piece per few bytes) so the cuts land everywhere.
#include "logdump/EntryJson.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"

#include <QString>
#include <QThreadPool>
#include <array>
#include <cstdint>
#include <string>

using namespace quorvane;

namespace {

std::string dump(const ParseOutcome& outcome) {
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) return "error";
    std::string out;
    tools::appendEntriesJson(*result->entries, out);
    for (const DiagnosticEntry& d : result->diagnosticEntries)
        out += tools::diagnosticJson(d) + '\n';
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<QString, 5> names = {
        QStringLiteral("Event.log"),       QStringLiteral("Access.log"),       QStringLiteral("Stats.log"),
        QStringLiteral("ClientStats.log"), QStringLiteral("TopCallStats.log"),
    };
    static const LogParserTable whole = [] {
        LogParserTable t = builtinLogParsers();
        t.recordStartsAtTimestamp = {};
        return t;
    }();
    static const LogParserTable pieces = [] {
        QThreadPool::globalInstance()->setMaxThreadCount(8);
        LogParserTable t = builtinLogParsers();
        t.minPieceBytes = 1;
        return t;
    }();
    if (size == 0) return 0;
    const QString& name = names[data[0] % names.size()];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (dump(parseLogBytes(name, bytes, whole)) != dump(parseLogBytes(name, bytes, pieces))) __builtin_trap();
    return 0;
}
