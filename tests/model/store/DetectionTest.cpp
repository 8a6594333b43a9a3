// Recognising a file's log type from its name and from its first line.

#include "model/store/LogTypeDetection.h"

#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

// The rows pin matching of the whole normalised name, not a search for a known word inside it:
// ScriptEvent.log must not come out as event, nor ClientStats.log as stats, although both contain
// the shorter name. Letter case is ignored, and a tail after .log such as .1, .bak or .gz does no
// harm, while event.txt and a bare event give no type. A number goes when a hyphen or underscore
// leads to it or brackets enclose it, so event-copy-2.log is event but event3.log is nothing.
TEST(DetectFromFilenameTest, NormalisesCopiesRotationsAndNumbers) {
    // Some names fit two rules, and their rows fix which one wins. For example,
    // wpe_access_20240101.log also contains access, yet the wpe prefix decides. That prefix has to
    // stand at the very start, which rules out mywpe.log, and wpe.txt fails for want of .log.
    const struct {
        const char* name;
        // An empty optional stands for a name that fits no known log, which keeps "unknown" apart
        // from the real LogType values.
        std::optional<LogType> expected;
    } cases[] = {
        // The plain names.
        {"Event.log", LogType::event},
        {"Access.log", LogType::access},
        {"TopCallStats.log", LogType::topCallStats},
        {"ClientStats.log", LogType::clientStats},
        {"Stats.log", LogType::stats},
        {"ScriptEvent.log", LogType::scriptEvent},
        {"fmdapi.log", LogType::fmdapi},
        {"fmodata.log", LogType::fmodata},
        {"fac.log", LogType::fac},
        {"fmscwpc.log", LogType::fmscwpc},
        {"LoadSchedules.log", LogType::loadSchedules},
        {"fmsescripterror.log", LogType::scriptError},
        {"FMSEScriptErrors.log", LogType::scriptError},
        // Copies, rotations and numbering.
        {"Event (3).log", LogType::event},
        {"event_old.log", LogType::event},
        {"EVENT-COPY.LOG", LogType::event},
        {"event.log.2024-01-01", LogType::event},
        {"event.log.1", LogType::event},
        {"event.log.bak", LogType::event},
        {"access.logs.txt", LogType::access},
        {"event-copy-2.log", LogType::event},
        {"event copy.log", std::nullopt}, // the blank before "copy" stays
        {"Access-2024-01-15.log", LogType::access},
        {"stats_12old.log", LogType::stats},
        {"Stats-1.log", LogType::stats},
        {"clientstats (12).log", LogType::clientStats},
        {"event 3.log", std::nullopt},
        {"event3.log", std::nullopt},
        // Digits and blanks of any script count as digits and blanks.
        {"event-\u0663.log", LogType::event},         // Arabic-Indic three
        {"access_\u0967\u0968.log", LogType::access}, // Devanagari twelve
        {"event\u00A0(2).log", LogType::event},       // a no-break space before the number
        {"stats (\uFF12).log", LogType::stats},       // a full-width two
        {"event\u00A03.log", std::nullopt},           // a blank without brackets still stays
        // The Web Publishing Engine logs by prefix and suffix.
        {"wpe_access_20240101.log", LogType::wpe},
        {"wpe.log", LogType::wpe},
        {"WPE_debug.log", LogType::wpe},
        {"mywpe.log", std::nullopt},
        {"wpe.txt", std::nullopt},
        // "old" is removed inside words as well.
        {"holdings.log", std::nullopt},
        // Names that say nothing.
        {"export.txt", std::nullopt},
        {"event.txt", std::nullopt},
        {"event", std::nullopt},
        {"", std::nullopt},
        {"server.log", std::nullopt},
        {"topcallstats.log.gz", LogType::topCallStats},
    };
    for (const auto& c : cases) {
        // The check below sits in a loop, so a failure would report the same source line for any
        // row; the trace adds the name that failed. EXPECT lets the remaining rows run after a
        // mismatch.
        SCOPED_TRACE(c.name);
        // The names hold non-ASCII characters as UTF-8 bytes, so they have to be decoded as such.
        // Read byte by byte, the single digit U+0663 would turn into two unrelated characters and
        // its row would fail.
        EXPECT_EQ(detectLogTypeFromFilename(QString::fromUtf8(c.name)), c.expected);
    }
}

// Here matching is case-sensitive, unlike for file names, and several rows fit more than one
// shape, so the order of the rules matters. A script event header wins over the access words
// behind it, and a Usage column turns the same header into fmodata. A timestamped line with a tab
// is event unless something more specific, such as a quoted Client, claims it.
TEST(DetectFromFirstLineTest, HeadersAndLineShapes) {
    const struct {
        const char* what;
        std::string line;
        // Near misses expect no type: an ISO timestamp with a T, a timestamped line with blanks in
        // place of tabs, or a leading blank before "Loaded". Loosening a rule to accept more lines
        // is likely to break one of these.
        std::optional<LogType> expected;
    } cases[] = {
        {"script error header", "Timestamp\tFilename\tScript Name\tScript Step\tError Code",
         LogType::scriptError},
        {"top call stats header",
         "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In",
         LogType::topCallStats},
        {"client stats header",
         "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress",
         LogType::clientStats},
        {"server stats header", "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read",
         LogType::stats},
        {"WPE timestamp header", "[TIMESTAMP_GMT] [WPC_HOSTNAME] [CLIENT_IP:PORT]", LogType::wpe},
        {"WPE host header", "[WPC_HOSTNAME]\t[CLIENT_IP]", LogType::wpe},
        {"script event header", "Timestamp\tError\tMessage", LogType::scriptEvent},
        // The header with a Usage column is the OData log.
        {"OData header", "Timestamp\tError\tMessage\tUsage", LogType::fmodata},
        {"script event header beats access words", "Timestamp\tError\tMessage\tClient \"x\"",
         LogType::scriptEvent},
        {"access line",
         "2024-03-05 14:07:09.123 -0800\tInformation\t94\tsrv\tClient \"Ann (Mac) [10.0.0.2]\" opened",
         LogType::access},
        {"event line", "2024-03-05 14:07:09.123 -0800\tInformation\t30\tserver\tServer started",
         LogType::event},
        {"admin console line", "2024-03-05 14:07:09.123 -0800\tWarning - Engine: \"CPU usage high\"",
         LogType::fac},
        {"crash line", "2024-03-05 14:07:09.123 -0800\t[Thread 12] something failed", LogType::fmscwpc},
        // Brackets and the three admin console marks together: the admin console wins.
        {"admin console beats crash", "2024-03-05 14:07:09\t[x] - a: \"b\"", LogType::fac},
        {"timestamped line without a tab", "2024-03-05 14:07:09.123 -0800 Information 30 server",
         std::nullopt},
        {"ISO timestamped line", "2024-03-05T14:07:09.123Z\tInformation\t30", std::nullopt},
        {"schedule list", "Loaded 12 schedules", LogType::loadSchedules},
        {"schedule list with a blank first", " Loaded 12 schedules", std::nullopt},
        {"Data API header", "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage",
         std::nullopt},
        {"German statistics header", "Zeitstempel\tNetzwerk KB/Sek. ein", std::nullopt},
        {"empty line", "", std::nullopt},
        {"case matters", "timestamp\terror\tmessage", std::nullopt},
        {"anything else", "hello world", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The line is handed over as a std::string, not as a QString like the file name above, so
        // no decoding step is needed here.
        EXPECT_EQ(detectLogTypeFromFirstLine(c.line), c.expected);
    }
}
