// One context line per entry, byte for byte, for each of the thirteen logs.

#include "ai/context/EntryContextLines.h"

#include "ai/AssistantTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace std::literals;
using namespace quorvane::test;

namespace {

QString linesOf(LogType type, const FilteredEntries& entries,
                const DescribeTarget& describe = unchangedTarget) {
    return entryAIContextLine(type, entries, describe);
}

// Repeats whole pieces, so a count of characters holds only if the piece is one character. "e"
// with its accent is three bytes in UTF-8, and 200 of them make 600 bytes but 200 characters.
std::string repeated(const char* piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

TEST(EntryContextLines, OneLinePerLogType) {
    AssistantData d;
    TopCallStatsEntry top;
    top.timestampRaw = Text("2024-03-05 10:00:00.123 +0530");
    top.operation = Text("Query");
    top.target = Text("Orders::table(130)");
    // Does not show in the expected line: the database is handed to the describer along with the
    // target, and the one used here leaves the target as it is.
    top.database = OptText("Sales");
    // The three times take three units: 1'500'000 µs becomes 1.50 s, 999 stays in µs just below
    // the step to ms, and 250'000 becomes 250.0 ms.
    top.elapsedTime = 1'500'000;
    top.waitTime = 999;
    top.ioTime = 250'000;
    top.clientName = Text("Anna (Mac) [10.0.0.5]");

    EventLogEntry event;
    event.timestampRaw = Text("2024-03-05 10:00:01");
    event.severity = Severity::warning;
    event.eventId = 30;
    event.category = EventCategory::clientDisconnect;
    event.description = Text("Client \"Anna\" no longer responding; connection closed.");

    AccessLogEntry access;
    access.timestampRaw = Text("2024-03-05 10:00:02");
    access.action = AccessAction::openDatabase;
    access.clientName = OptText("Anna");
    access.database = OptText("Sales");
    access.accountName = OptText("admin");
    access.ipAddress = OptText("10.0.0.5");

    ClientStatsEntry client;
    client.timestampRaw = Text("2024-03-05 10:00:03");
    client.clientName = Text("Anna");
    // Printed as plain digits, 12345, without the thousands separator that the summaries use.
    client.remoteCalls = 12345;
    client.elapsedTime = 60'000'000;
    // The two sides of the step between units: 1023 is still in bytes, and 1024 is 1.0 KB.
    client.networkBytesIn = 1023;
    client.networkBytesOut = 1024;

    StatsEntry stats;
    stats.timestampRaw = Text("2024-03-05 10:00:04");
    stats.proClients = 12;
    stats.goClients = 3;
    stats.webDirectClients = 0;
    // Rounds up to 100.0% at one decimal, so a line can show a full cache that is not quite full.
    stats.cacheHitPercent = 99.95;
    // An exact tie in binary, expected as the even neighbour 10.2.
    stats.remoteCallsSec = 10.25;
    stats.elapsedTimePerCall = 1500.9;

    ScriptEventEntry script;
    script.timestampRaw = Text("2024-03-05 10:00:05");
    script.errorCode = 401;
    script.scheduleName = OptText("Nightly");
    script.scriptName = OptText("Import");
    // Printed bare as "Step:7". The script error below has a step name as well, and there the
    // number follows it as "[#4]".
    script.scriptStepNumber = 7;
    script.message = Text("No records match the request");

    ScriptErrorEntry scriptError;
    scriptError.timestampRaw = Text("2024-03-05 10:00:06");
    // This log's line prints the code from its raw text, where the script event above has a
    // number.
    scriptError.errorCodeRaw = Text("102");
    scriptError.filename = Text("Sales");
    scriptError.scriptName = Text("Export");
    scriptError.scriptStep = Text("Set Field");
    scriptError.scriptStepNumber = 4;
    scriptError.username = Text("admin");
    scriptError.parameter = Text("{\"id\":1}");

    FmdapiEntry dapi;
    dapi.timestampRaw = Text("2024-03-05 10:00:07");
    dapi.httpMethod = Text("POST");
    dapi.endpoint = Text("/fmi/data/vLatest/databases/Sales/sessions");
    dapi.errorCode = 212;
    dapi.accountName = Text("api");
    dapi.ipAddress = Text("10.0.0.9");

    FmodataEntry odata;
    odata.timestampRaw = Text("2024-03-05 10:00:08");
    odata.httpMethod = Text("GET");
    odata.endpoint = Text("/fmi/odata/v4/Sales/Orders");
    // A request without an error still prints "Error:0", so every OData line has the same columns.
    odata.errorCode = 0;
    odata.accountName = Text("reader");
    odata.ipAddress = Text("10.0.0.10");

    FacEntry fac;
    fac.timestampRaw = Text("2024-03-05 10:00:09");
    fac.severity = Text("ERROR");
    // Component and category share one column, joined by a slash: "AdminAPI/Auth".
    fac.component = Text("AdminAPI");
    fac.category = Text("Auth");
    fac.errorCode = Text("E401");
    fac.message = Text("Invalid token");

    FmscwpcEntry wpc;
    wpc.timestampRaw = Text("2024-03-05 10:00:10");
    wpc.thread = Text("0x1f");
    wpc.stackDepth = 14;
    wpc.message = Text("Crashed in fmwipd");

    LoadSchedulesEntry load;
    load.timestampRaw = Text("2024-03-05 10:00:11");
    // No message is set for this entry, so the line ends in "-" and keeps its last column.
    load.status = LoadScheduleStatus::missingFile;
    load.scheduleName = OptText("Backup");

    WpeEntry wpe;
    wpe.timestampRaw = Text("2024-03-05 10:00:12");
    wpe.moduleType = Text("WebDirect");
    wpe.severity = Text("Error");
    // A negative code keeps its sign: "Error:-1".
    wpe.fmErrorCode = -1;
    wpe.accountName = Text("guest");
    wpe.message = Text("Session ended");

    // The selections are made while the table is built, so every record above must be complete by
    // this point; a field changed later would not be sure to reach the line.
    const struct {
        LogType type;
        FilteredEntries entries;
        const char* line;
    } cases[] = {
        {LogType::topCallStats, d.selection(std::vector{top}),
         "[TopCall] 2024-03-05 10:00:00.123 +0530 | Query on Orders::table(130) | Elapsed:1.50\u00A0s "
         "Wait:999\u00A0µs "
         "IO:250.0\u00A0ms | Client:Anna (Mac) [10.0.0.5]"},
        {LogType::event, d.selection(std::vector{event}),
         "[Event] 2024-03-05 10:00:01 | Warning | ID:30 | Client Disconnect | Client \"Anna\" no longer "
         "responding; connection closed."},
        {LogType::access, d.selection(std::vector{access}),
         "[Access] 2024-03-05 10:00:02 | Open DB | Client:Anna | DB:Sales | Account:admin | IP:10.0.0.5"},
        {LogType::clientStats, d.selection(std::vector{client}),
         "[ClientStats] 2024-03-05 10:00:03 | Anna | Calls:12345 | Elapsed:1.0\u00A0min | NetIn:1023\u00A0B "
         "NetOut:1.0\u00A0KB"},
        {LogType::stats, d.selection(std::vector{stats}),
         "[Stats] 2024-03-05 10:00:04 | Pro:12 Go:3 WD:0 | Cache:100.0% | Calls/sec:10.2 | "
         "Elapsed:1.5\u00A0ms"},
        {LogType::scriptEvent, d.selection(std::vector{script}),
         "[Script] 2024-03-05 10:00:05 | Error:401 | Schedule:Nightly | Script:Import Step:7 | No records "
         "match the request"},
        {LogType::scriptError, d.selection(std::vector{scriptError}),
         "[ScriptError] 2024-03-05 10:00:06 | Error:102 | File:Sales | Script:Export Step:Set Field [#4] | "
         "Account:admin | Param:{\"id\":1}"},
        {LogType::fmdapi, d.selection(std::vector{dapi}),
         "[DAPI] 2024-03-05 10:00:07 | POST /fmi/data/vLatest/databases/Sales/sessions | Error:212 | "
         "Account:api | IP:10.0.0.9"},
        {LogType::fmodata, d.selection(std::vector{odata}),
         "[OData] 2024-03-05 10:00:08 | GET /fmi/odata/v4/Sales/Orders | Error:0 | Account:reader | "
         "IP:10.0.0.10"},
        {LogType::fac, d.selection(std::vector{fac}),
         "[FAC] 2024-03-05 10:00:09 | ERROR | AdminAPI/Auth | Error:E401 | Invalid token"},
        {LogType::fmscwpc, d.selection(std::vector{wpc}),
         "[WPC] 2024-03-05 10:00:10 | Thread:0x1f | Depth:14 | Crashed in fmwipd"},
        {LogType::loadSchedules, d.selection(std::vector{load}),
         "[Sched] 2024-03-05 10:00:11 | Missing File | Backup | -"},
        {LogType::wpe, d.selection(std::vector{wpe}),
         "[WPE] 2024-03-05 10:00:12 | WebDirect | Error | Error:-1 | guest | Session ended"},
    };
    // The raw value of the type is added to a failure, since all thirteen logs share this one
    // check.
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.type, c.entries).toStdString(), c.line) << rawValue(c.type);

    // Records of another log give no lines; so does an empty list.
    EXPECT_EQ(linesOf(LogType::access, d.selection(std::vector{event})), QString());
    EXPECT_EQ(linesOf(LogType::event, d.selection(std::vector<EventLogEntry>{})), QString());
}

TEST(EntryContextLines, AbsentFieldsCutsAndOrder) {
    AssistantData d;
    // All four optional fields are left unset, and each prints "-" so that the columns stay in
    // place.
    AccessLogEntry bare;
    bare.timestampRaw = Text("t1");
    bare.action = AccessAction::denied;
    EXPECT_EQ(linesOf(LogType::access, d.selection(std::vector{bare})),
              QStringLiteral("[Access] t1 | Denied | Client:- | DB:- | Account:- | IP:-"));

    // The same for schedule, script and step number, but the error code is a plain number and
    // prints its default, 0.
    ScriptEventEntry script;
    script.timestampRaw = Text("t2");
    script.message = Text("m");
    EXPECT_EQ(linesOf(LogType::scriptEvent, d.selection(std::vector{script})),
              QStringLiteral("[Script] t2 | Error:0 | Schedule:- | Script:- Step:- | m"));

    // Missing values look different in this log. File and script are plain texts, so when empty
    // they leave their label with nothing after it, not "-". A step number that is not set drops
    // the "[#n]" part, and an empty parameter drops the whole "Param" column.
    ScriptErrorEntry plain;
    plain.timestampRaw = Text("t3");
    plain.errorCodeRaw = Text("9");
    plain.scriptStep = Text("Go to Layout");
    plain.username = Text("u");
    EXPECT_EQ(linesOf(LogType::scriptError, d.selection(std::vector{plain})),
              QStringLiteral("[ScriptError] t3 | Error:9 | File: | Script: Step:Go to Layout | Account:u"));

    // Cuts count characters as the user sees them: "e" with a combining
    // acute accent is one character of two code units.
    const std::string accented = repeated("e\xCC\x81", 250);
    // One description is over the limit and one exactly on it. The first has 250 characters in 500
    // code units and must keep 200 characters, which is 400 units; a cut at 200 units would leave
    // only 100 characters. The second has 200 and stays whole.
    EventLogEntry longEvent, exact;
    longEvent.timestampRaw = Text("t4");
    longEvent.description = d.keep(accented);
    exact.timestampRaw = Text("t5");
    exact.description = d.keep(repeated("x", 200));
    const QString lines = linesOf(LogType::event, d.selection(std::vector{longEvent, exact}));
    const QStringList split = lines.split(QLatin1Char('\n'));
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split[0], QStringLiteral("[Event] t4 | Other | ID:0 | Other | ") +
                            QString::fromUtf8(repeated("e\xCC\x81", 200)));
    EXPECT_TRUE(split[1].endsWith(QString(200, QLatin1Char('x'))));
    // Lines are joined by a newline, with none after the last.
    EXPECT_FALSE(lines.endsWith(QLatin1Char('\n')));

    // A copy of the entry above with a long parameter. Parameters have a shorter limit, 120
    // characters, and as the line must end right after them, no mark follows the cut.
    ScriptErrorEntry param = plain;
    param.parameter = d.keep(repeated("p", 300));
    EXPECT_TRUE(linesOf(LogType::scriptError, d.selection(std::vector{param}))
                    .endsWith(QStringLiteral(" | Param:") + QString(120, QLatin1Char('p'))));

    // Top Call Stats targets go through the describer, with the database.
    TopCallStatsEntry top;
    top.timestampRaw = Text("t6");
    top.operation = Text("Query");
    top.target = Text("T(1)");
    top.database = OptText("Sales");
    // Puts both of its arguments into the result, so "T(1)@Sales" proves that target and database
    // arrived; a lost database would show as "@none".
    const DescribeTarget describe = [](const QString& target, const std::optional<QString>& db) -> QString {
        return target + QStringLiteral("@") + db.value_or(QStringLiteral("none"));
    };
    // Times never set print as "0 µs", and the empty client name leaves a bare "Client:" at the
    // end.
    EXPECT_EQ(
        linesOf(LogType::topCallStats, d.selection(std::vector{top}), describe),
        QStringLiteral(
            "[TopCall] t6 | Query on T(1)@Sales | Elapsed:0\u00A0µs Wait:0\u00A0µs IO:0\u00A0µs | Client:"));
}

// A text of the log longer than 200 characters (a damaged or hostile log's
// million-character name) goes into a line as its first 200 characters and
// "…"; one of 200 goes in whole. The free texts cut without a mark keep
// their cut.
TEST(EntryContextLines, LogTextsAreBoundedWithAMark) {
    AssistantData d;
    // 5 characters times 202,000, a little over a million.
    const std::string huge = repeated("name ", 202'000);
    const std::string exact = repeated("e\xCC\x81", 200); // 200 characters of two code units
    // substr counts bytes, which equals characters only because this text is plain ASCII. 200
    // bytes are 40 whole pieces, so a space stands just before the "…".
    const QString hugeStart = QString::fromUtf8(huge.substr(0, 200)) + QChar(0x2026);
    // Each row puts the text under test into one field of a new record and leaves the others at
    // their defaults, so a long line can come only from that field. The functions hold d by
    // reference, so d has to outlive the table.
    const struct {
        const char* field;
        std::function<FilteredEntries(Text)> entry;
        LogType type;
    } fields[] = {
        {"Access client",
         [&](Text t) {
             AccessLogEntry e;
             e.clientName = OptText(t);
             return d.selection(std::vector{e});
         },
         LogType::access},
        {"Top Call Stats target",
         [&](Text t) {
             TopCallStatsEntry e;
             e.target = t;
             return d.selection(std::vector{e});
         },
         LogType::topCallStats},
        {"Top Call Stats client",
         [&](Text t) {
             TopCallStatsEntry e;
             e.clientName = t;
             return d.selection(std::vector{e});
         },
         LogType::topCallStats},
        {"Script Events schedule",
         [&](Text t) {
             ScriptEventEntry e;
             e.scheduleName = OptText(t);
             return d.selection(std::vector{e});
         },
         LogType::scriptEvent},
        {"Script Errors file",
         [&](Text t) {
             ScriptErrorEntry e;
             e.filename = t;
             return d.selection(std::vector{e});
         },
         LogType::scriptError},
        {"Data API endpoint",
         [&](Text t) {
             FmdapiEntry e;
             e.endpoint = t;
             return d.selection(std::vector{e});
         },
         LogType::fmdapi},
        {"Admin Console component",
         [&](Text t) {
             FacEntry e;
             e.component = t;
             return d.selection(std::vector{e});
         },
         LogType::fac},
        {"WPE account",
         [&](Text t) {
             WpeEntry e;
             e.accountName = t;
             return d.selection(std::vector{e});
         },
         LogType::wpe},
    };
    // Each field is tried twice, once far over the limit and once exactly on it, so both a missing
    // cut and a cut one character too early fail.
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        const QString cut = linesOf(f.type, f.entry(d.keep(huge)));
        // The failure message takes only the first 300 characters, as an uncut line would print a
        // million.
        EXPECT_TRUE(cut.contains(hugeStart)) << cut.left(300).toStdString();
        // The cut field takes 201 characters; the rest of the 400 leaves room for the labels and
        // shows that the long text does not go on after the mark.
        EXPECT_LT(cut.size(), 400);
        // 200 characters but 400 code units: a limit counted in code units would cut this text and
        // add the mark.
        const QString whole = linesOf(f.type, f.entry(d.keep(exact)));
        EXPECT_TRUE(whole.contains(QString::fromUtf8(exact)));
        EXPECT_FALSE(whole.contains(QChar(0x2026)));
    }
    // A described target is bounded as it is written.
    TopCallStatsEntry top;
    top.target = Text("T(1)");
    // Ignores its arguments and returns the million characters. The target itself has four, so a
    // bound applied only before the describer would let the long name through.
    const DescribeTarget longName = [&](const QString&, const std::optional<QString>&) {
        return QString::fromUtf8(huge);
    };
    // The next column must follow the mark directly, so nothing of the long name is left between
    // them.
    EXPECT_TRUE(linesOf(LogType::topCallStats, d.selection(std::vector{top}), longName)
                    .contains(QStringLiteral(" on ") + hugeStart + QStringLiteral(" | Elapsed:")));
}
