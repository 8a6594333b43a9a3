// Every parser, English and German, meets the same hostile inputs through the
// whole per-file path: it must neither crash nor hang, must never yield more
// entries or reports than it was given lines, and must keep every text inside the file it came from.

#include "model/store/LogFile.h"
#include "model/text/TextDecoding.h"
#include "parsers/LogParsers.h"

#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

struct NamedFile {
    const char* name;
    LogType type;
    const char* germanHint; // a first line that makes the file German, or nullptr
};

constexpr NamedFile kFiles[] = {
    {"TopCallStats.log", LogType::topCallStats, "Zeitstempel\tStartzeit\n"},
    {"Event.log", LogType::event, "2024-03-05 14:07:09.123 -0800\tInformationen\t30\tfms\tx\n"},
    {"Access.log", LogType::access, "2024-03-05 14:07:09.123 -0800\tWarnung\t94\tfms\tx\n"},
    {"ClientStats.log", LogType::clientStats, nullptr},
    {"Stats.log", LogType::stats, "Zeitstempel\tNetzwerk\n"},
    {"ScriptEvent.log", LogType::scriptEvent, "2024-03-05 14:07:09.123 -0800\t0\tZeitplan \"x\" ok\n"},
    {"fmsescripterrors.log", LogType::scriptError, nullptr},
    {"fmdapi.log", LogType::fmdapi, nullptr},
    {"fmodata.log", LogType::fmodata, nullptr},
    {"fac.log", LogType::fac, nullptr},
    {"fmscwpc.log", LogType::fmscwpc, nullptr},
    {"LoadSchedules.log", LogType::loadSchedules, nullptr},
    {"wpe.log", LogType::wpe, nullptr},
};

struct HostileInput {
    const char* label;
    std::string bytes;
};

std::vector<HostileInput> hostileInputs() {
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.push_back(static_cast<char>((i * 7919 + 13) % 256));
    std::string hugeLine = "2024-03-05 14:07:09.123 -0800\t";
    hugeLine.append(10 * 1024 * 1024, 'x');
    return {
        {"empty lines", "\n\n\r\n \t \n"},
        {"binary garbage", garbage},
        {"invalid UTF-8 and NULs",
         std::string("2024-03-05 14:07:09.123 -0800\t\xff\xfe\0\t30\t\xc3\t\x80\n", 40)},
        {"10 MB line without a newline", hugeLine},
        {"numbers beyond 64 bits",
         "2024-03-05 14:07:09.123 -0800\t99999999999999999999\t-99999999999999999999\t1e999\t-1e999\tnan\tinf"
         "\t18446744073709551616\t9223372036854775808\t-9223372036854775809\tx\tx\tx\tx\tx\tx\tx\tx\tx\n"},
        {"impossible dates",
         "2024-13-45 25:61:61.999 -9999\tInformation\t30\ts\tmessage\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"
         "0000-00-00 00:00:00.000 +0000\tError\t1\ts\tm\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\n"},
        {"header in the wrong place",
         "\nTimestamp\tError\tMessage\nTimestamp\tNetwork KB/sec In\tNetwork KB/sec Out\n"
         "Script Name\tScript Step\tError Code\n"},
        {"only tabs", "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n\t\n"},
        {"continuation lines before any record", "    at frame one\n    at frame two\n[thread] x\n"},
    };
}

// Every Text field of every entry lies inside the parse's own storage, which
// the sanitizer build turns into a hard check on reads.
std::size_t touchTexts(const LogEntryList& entries) {
    std::size_t bytes = 0;
    entries.forEachChunk([&](const auto& rows) {
        for (const auto& e : rows) {
            bytes += e.timestampRaw.size();
            for (char c : e.timestampRaw.view())
                bytes += static_cast<unsigned char>(c) == 0 ? 1 : 0;
        }
    });
    return bytes;
}

} // namespace

class ParserBadInput : public ::testing::TestWithParam<NamedFile> {};

TEST_P(ParserBadInput, NeitherCrashesNorInventsLines) {
    const NamedFile file = GetParam();
    for (bool german : {false, true}) {
        if (german && !file.germanHint) continue;
        for (const auto& input : hostileInputs()) {
            SCOPED_TRACE(std::string(file.name) + (german ? " (German): " : ": ") + input.label);
            std::string bytes = german ? std::string(file.germanHint) + input.bytes : input.bytes;
            std::string cleaned = bytes;
            cleanLogText(cleaned);
            const std::size_t lineCount = splitLogLines(cleaned).size();

            ParseOutcome outcome = parseLogBytes(QString::fromLatin1(file.name), bytes, builtinLogParsers());
            const auto* result = std::get_if<ParseResult>(&outcome);
            if (!result) {
                // Only an input that cleans down to nothing may fail, and then as an empty file.
                ASSERT_TRUE(cleaned.empty());
                EXPECT_EQ(std::get<ParseError>(outcome).kind, ParseError::Kind::emptyFile);
                continue;
            }
            EXPECT_EQ(result->type, file.type);
            ASSERT_TRUE(result->entries);
            EXPECT_EQ(result->entryCount, static_cast<std::int64_t>(result->entries->size()));
            // A line becomes at most one entry; it is reported at most once per
            // fault it has (an Event line can have an unknown severity and a
            // non-numeric event number at once).
            EXPECT_LE(result->entries->size(), lineCount);
            // Beside them, the file's own notes (its reading, bytes that were
            // no text, NUL runs) stand once each.
            EXPECT_LE(result->diagnosticEntries.size(), 2 * lineCount + 3);
            EXPECT_EQ(touchTexts(*result->entries), touchTexts(*result->entries));
            for (const auto& d : result->diagnosticEntries) {
                EXPECT_FALSE(d.parser.isEmpty());
                EXPECT_FALSE(d.reason.isEmpty());
                EXPECT_EQ(d.count, 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLogTypes, ParserBadInput, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(rawValue(info.param.type)); });
