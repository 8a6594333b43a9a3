// Every screen's print and every shown table's print of a real window, in
// every interface language, over the layout walk's logs (sample logs with
// long names, the seven-log incident), a few entries with big figures and
// long addresses and 120 Data API requests of a busy server's shape (long
// database and layout names, queries, scripts), and over Data API and OData
// requests of another shape (deep paths, %-escaped and non-ASCII names,
// numbers in queries): no figure is cut ("16,088,…") or broken after its
// decimal mark ("6." over "9 ms"), no time is split across lines, no value is
// broken inside a number or a %-escape without the continuation mark, the
// text holds no ligature glyph, and every printed request keeps its endpoint
// whole, and every table cell shows its value whole or cut at its end (and
// then listed). Long client names and accounts wrap, marked, instead of
// shrinking the sheets below 0.8.

#include "LayoutFixtures.h"
#include "app/shell/ScreenRegistry.h"
#include "components/print/PrintText.h"
#include "screenwalk/PrintChecks.h"
#include "screenwalk/ScreenWalk.h"
#include "support/PrintTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Entries with the biggest figures and the longest addresses a busy server writes.
std::vector<ParseResult> bigFigureLogs() {
    const std::pair<LogType, std::string> logs[] = {
        {LogType::clientStats,
         "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\tElapsed "
         "Time\tWait Time\tI/O Time\tClient name\n"
         "2024-03-05 10:02:00.000 +0000\t987654321\t1987654321\t16088123\t12\t19266412345\t335512345\t"
         "3371234567\tOlivia Grant (Laptop) [2001:db8:85a3::8a2e:370:7334]\n"
         "2024-03-05 10:03:00.000 +0000\t87654321\t187654321\t112045\t3\t6900\t29800\t14800\t"
         "Olivia Grant (Laptop) [2001:db8:85a3::8a2e:370:7334]\n"},
        {LogType::topCallStats,
         "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\tNetwork Bytes "
         "Out\tElapsed Time\tWait Time\tI/O Time\tClient name\n"
         "2024-03-05 10:02:10.000 +0000\t100000.000000\t100670.123456\t670123456\tQuery\t"
         "ProjectTracker::Notes(203)\t1987654321\t987654321\t670123456\t822012345\t54000\t"
         "Olivia Grant (Laptop-Development-Workstation-7) [192.168.100.200]\n"},
        {LogType::access,
         "2024-03-05 10:02:20.000 +0000\tInformation\t94\tfms01.demo.example\tClient \"Olivia Grant "
         "(Laptop) [2001:0db8:85a3:0000:0000:8a2e:0370:7334]\" opening database \"ProjectTracker\" as "
         "\"ogrant\".\n"},
        {LogType::fmdapi,
         "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage\n"
         "2024-03-05 10:02:30.000 +0000\t0\tINFO\t2001:db8:85a3::8a2e:370:7334\togrant\tPATCH\t"
         "/fmi/data/vLatest/databases/ProjectTracker/layouts/Notes/records/1234567\t1987654321\n"},
    };
    std::vector<ParseResult> results;
    for (const auto& [type, text] : logs)
        results.push_back(parseLogTextAs(type, false,
                                         QStringLiteral("Big-%1.log").arg(static_cast<int>(type)),
                                         std::string(text), builtinLogParsers()));
    return results;
}

TEST(PrintFaults, FindsCutAndBrokenFigures) {
    const struct {
        const char* text;
        bool fault;
    } cases[] = {
        {"Olivia Grant   16,088,\u2026   3371.2\u2026", true},
        {"Olivia Grant   6.       14.8 ms\n               9 ms", true},
        {"2026/12/08 0\u664233\n\u520608\u79d2", true},
        {"05.03.2024       Disconnect\n00:33:08         Client", true},
        {"2026/12/08 0:33:08   192.168.10.42   29.8 ms\n2026/12/08 0:33:09   10.0.0.1        6.9 ms", false},
        {"2026/12/08 0\u664233\u520608\u79d2   Opening \u2026", false},
        {"Version 19.6.   Opening the file\n                 again", false},
        {"00:00   12:00   22:00\n\fQuorvane      Sessions   15 d\u00e9c. 2026 02:45", false},
        {"22:00   Sessions\n2:45    Today", false},
        {"Mar 5   Error   could not be opened: error 816.\nMar 5   Error   could not be opened: error 802.",
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!inspect::layoutFaults(QString::fromUtf8(c.text)).isEmpty(), c.fault) << c.text;
}

// Lines of a cell read back from where pdftotext places their words: a value
// broken inside a number, a %-escape
// or an address ("8a2e:" over "0370:7334]", "fe80::" over "1ff:…") where
// its line was full is a fault unless the line ends in the continuation
// mark; the next row, another column, a line that ended short of its column
// (a line of its own), a table target's "::" and a percent sign after a
// figure are none.
TEST(PrintFaults, FindsValuesBrokenWithoutTheMark) {
    constexpr double kLine = 8.7; // a 7.5 pt cell line as pdftotext measures it
    const struct {
        const char* first;
        const char* second;
        double step; // from the first line's top to the second's
        double dx;   // from the first line's left edge to the second's
        double room; // left between the first line and its column's end
        bool fault;
    } cases[] = {
        {"records?script.prerequest.param=1", "2", kLine, 0, 0, true},
        {"/layouts/Layout%2", "0(JSON)/records", kLine, 0, 0, true},
        {"Invoice%", "20Response", kLine, 0, 2, true},
        {"Schedule \"Hourly Data Sync\" scheduled for 2/", "20/2024 1:09 PM.", kLine, 0, 20, true},
        {"Elapsed 6.", "9 ms", kLine, 0, 0, true},
        {"/layouts/Layout%2\u21a9", "0(JSON)/records", kLine, 0, 0, false},
        {"records?script.prerequest.param=1", "2", 1.6 * kLine, 0, 0, false},
        {"records?script.prerequest.param=1", "2", kLine, 40, 0, false},
        {"0 Draco::Thread::ProcessMessage + 164", "1 Draco::Memory::AllocateBlock + 139", kLine, 0, 80,
         false},
        {"CPU 95%", "20 clients", kLine, 0, 0, false},
        {"records/", "2443455", kLine, 0, 0, false},
        {"Layout%20", "(JSON)", kLine, 0, 0, false},
        {"scheduled for 10:", "02 AM", kLine, 0, 0, true},
        {"[2001:0db8:85a3:", "0000:8a2e:0370:7334]", kLine, 0, 0, true},
        {"\"2001:0db8:85a3:0000:0000:8a2e:", "0370:7334\" using", kLine, 0, 0, true},
        {"Client Stats fe80::", "1ff:fe23:4567:890a]", kLine, 0, 0, true},
        {"\"2001:0db8:85a3:0000:0000:8a2e:\u21a9", "0370:7334\" using", kLine, 0, 0, false},
        {"Invoices.fmp12::", "definitions(4)", kLine, 0, 0, false},
    };
    for (const auto& c : cases) {
        const std::vector<inspect::PdfWord> words{
            {1, QRectF(36, 100, 120, kLine), QString::fromUtf8(c.first)},
            {1, QRectF(36 + c.dx, 100 + c.step, 60, kLine), QString::fromUtf8(c.second)},
            // The next column, 6 pt of padding after the first one's end.
            {1, QRectF(156 + c.room + 6, 100, 30, kLine), QStringLiteral("Pro")}};
        EXPECT_EQ(!inspect::brokenValues(words).isEmpty(), c.fault) << c.first << " / " << c.second;
    }
    EXPECT_EQ(inspect::ligatureCount(QString::fromUtf8("fe80::1\uFB00:fe23 o\uFB03ce \uFB01eld office")), 3);
}

// Table cells read back from where pdftotext places their words and compared
// with the values the print drew in them: a value that lost characters, or
// shows "…" and then goes on, or the mark inside a line, is a fault; a value
// broken at its marks or inside a word with the mark, or cut where its cell
// ends, and the words of the cell beside it, are none.
TEST(PrintFaults, FindsCellsThatDoNotShowTheirValueWhole) {
    const QString account = QStringLiteral(
        "integration.service.account.for.the.office.field.offset@subsidiary-affiliate.example.com");
    const QString account2 = QString::fromUtf8(
        "j\u00fcrgen.gr\u00f6\u00dfe-wei\u00dfenb\u00e4cker@stra\u00dfenbau-m\u00fcller.example.de");
    const QString odata = QStringLiteral("/Kunden?$filter=contains(Kunde,%27M%C3%BCller%27)");
    const QString escaped = QStringLiteral("/databases/%E5%96%B6%E6%A5%AD%E7%AE%A1%E7%90%86");
    const QString address = QStringLiteral("opening from \"2001:0db8:85a3:0000:0000:8a2e:0370:7334\"");
    const struct {
        QString value;
        std::vector<const char*> lines; // as printed, top to bottom
        int page;                       // where the words are
        const char* fault;              // the start of the fault's kind, or nothing
    } cases[] = {
        {account,
         {"integration.service.account.for.\u21a9", "the.office.field.offset@subsidia\u2026",
          "affiliate.example.com"},
         1,
         "value cut with"},
        {account, {"integration.service.account.for.", "affiliate.example.com"}, 1, "characters lost"},
        {account,
         {"integration.service\u21a9.account.for.the.office.field.offset@subsidiary-affiliate.example.com"},
         1,
         "continuation mark"},
        {account,
         {"integration.service.account.for.the.office.field.offset@subsidiary-affiliate.example.com"},
         2,
         "value not printed"},
        {account,
         {"integration.service.account.for.\u21a9", "the.office.field.offset@subsidiary-\u21a9",
          "affiliate.example.com"},
         1,
         nullptr},
        {account, {"integration.service.account.for.\u21a9", "the.office \u2026"}, 1, nullptr},
        {QStringLiteral("Anna Keller (iPad)"), {"Anna Keller", "(iPad)"}, 1, nullptr},
        {QStringLiteral("Loading\u2026 again"), {"Loading\u2026", "again"}, 1, nullptr},
        {QStringLiteral("\u5c71\u7530 \u592a\u90ce (PC)"), {"\u5c71\u7530 \u592a\u90ce", "(PC)"}, 1, nullptr},
        {QStringLiteral("\u7d4c\u7406\u90e8\u9023\u643a"),
         {"\u7d4c\u7406\u90e8", "\u9023\u643a"},
         1,
         nullptr},
        // Broken inside a word without the mark: after ",", "-", a single ":".
        {odata, {"/Kunden?$filter=contains(Kunde,", "%27M%C3%BCller%27)"}, 1, "broken inside a value"},
        {odata, {"/Kunden?$filter=contains(Kunde,\u21a9", "%27M%C3%BCller%27)"}, 1, nullptr},
        {account2,
         {"j\u00fcrgen.gr\u00f6\u00dfe-wei\u00dfenb\u00e4cker@stra\u00dfenbau-", "m\u00fcller.example.de"},
         1,
         "broken inside a value"},
        {address,
         {"opening from \"2001:0db8:85a3:0000:0000:8a2e:", "0370:7334\""},
         1,
         "broken inside a value"},
        {address, {"opening from \"2001:0db8:85a3:0000:0000:8a2e:\u21a9", "0370:7334\""}, 1, nullptr},
        // A carriage return kept in a value prints as its mark; a mark the
        // fonts do not have prints as nothing.
        {QStringLiteral("connection closed\u21b5by the client"),
         {"connection closed\u21b5by the client"},
         1,
         nullptr},
        {QStringLiteral("connection closed\u21b5by the client"),
         {"connection closedby the client"},
         1,
         "characters lost"},
        // Cut where the cell ends: listed, and a fault inside an escape or an address.
        {escaped, {"/databases/%E5%96%B6%E6%A5%A\u2026"}, 1, "cut inside a %-escape"},
        {address, {"opening from \"2001:0db8:85a3:00\u2026"}, 1, "cut inside an address"},
    };
    constexpr double kLine = 8.7;
    for (const auto& c : cases) {
        std::vector<inspect::PdfWord> words;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            double x = 36;
            for (const QString& word : QString::fromUtf8(c.lines[k]).split(u' ')) {
                const double width = 4.0 * static_cast<double>(word.size());
                words.push_back(
                    {c.page, QRectF(x, 100 + kLine * static_cast<double>(k), width, kLine), word});
                x += width + 2;
            }
        }
        // The cell to the right, and the next row below.
        words.push_back({1, QRectF(250, 100, 30, kLine), QStringLiteral("GET")});
        words.push_back({1, QRectF(36, 100 + kLine * 4, 30, kLine), QStringLiteral("ogrant")});
        const printedcells::Cell cell{0, QRectF(36, 100, 200, kLine * static_cast<double>(c.lines.size())),
                                      c.value};
        int checked = 0;
        QStringList cut;
        const QStringList faults = inspect::cellFaults(words, {cell}, &checked, &cut);
        const std::string what = c.value.toStdString() + " as " + c.lines.front();
        if (c.fault) {
            ASSERT_EQ(faults.size(), 1) << what;
            EXPECT_TRUE(faults.front().contains(QString::fromUtf8(c.fault))) << faults.front().toStdString();
        } else {
            EXPECT_TRUE(faults.isEmpty()) << what << ": " << faults.join(u'\n').toStdString();
            EXPECT_EQ(checked, 1) << what;
        }
        // Every value cut at its end, and only those, is listed (a cut that is a fault is not).
        const bool cutAtEnd = QString::fromUtf8(c.lines.back()).endsWith(QChar(0x2026)) && !c.fault;
        EXPECT_EQ(cut.size(), cutAtEnd ? 1 : 0) << what << ": " << cut.join(u'\n').toStdString();
        if (cutAtEnd && !cut.isEmpty()) {
            EXPECT_TRUE(cut.front().contains(QStringLiteral("cut at its end"))) << what;
        }
    }
}

// The endpoints a document prints that are not whole: every printed
// endpoint ("/fmi/…", read in the order the page draws its text, blanks and
// continuation marks removed) must continue as one of the logged endpoints
// does, letter for letter. `printed` counts those that do.
QStringList cutEndpoints(const QString& rawText, const QSet<QString>& logged, int& printed) {
    QString text = rawText;
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    text.remove(QChar{kPrintContinuationMark});
    QStringList faults;
    const QString start = QStringLiteral("/fmi/");
    for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) {
        const QStringView rest = QStringView(text).mid(at);
        const bool whole = std::any_of(logged.begin(), logged.end(),
                                       [&](const QString& endpoint) { return rest.startsWith(endpoint); });
        if (whole)
            ++printed;
        else
            faults << QStringLiteral("endpoint not whole: ") + rest.left(120).toString();
    }
    return faults;
}

// The Data API requests of the print walk and of `screen_bench --print`.
QString dataApiRequestsLog() {
    return QStringLiteral(QUORVANE_TEST_DATA_DIR "/print/fmdapi-2024-03-05.log");
}

// The log files `paths`, parsed as a load parses them.
std::vector<ParseResult> parsedLogs(const QStringList& paths) {
    std::vector<ParseResult> logs;
    for (const QString& path : paths) {
        ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        if (auto* result = std::get_if<ParseResult>(&outcome))
            logs.push_back(std::move(*result));
        else
            ADD_FAILURE() << path.toStdString() << " did not parse";
    }
    return logs;
}

// Every endpoint the Data API and OData logs hold, as the pages read without blanks.
QSet<QString> loggedEndpoints(const std::vector<ParseResult>& logs) {
    QSet<QString> endpoints;
    const auto add = [&](QString endpoint) {
        endpoint.remove(QRegularExpression(QStringLiteral("\\s+")));
        if (!endpoint.isEmpty()) endpoints.insert(endpoint);
    };
    for (const ParseResult& result : logs) {
        if (!result.entries) continue;
        if (result.type == LogType::fmdapi)
            for (const FmdapiEntry& e : result.entries->as<FmdapiEntry>())
                add(e.endpoint.toQString());
        if (result.type == LogType::fmodata)
            for (const FmodataEntry& e : result.entries->as<FmodataEntry>())
                add(e.endpoint.toQString());
    }
    return endpoints;
}

// What a print walk's files show.
struct WalkResult {
    std::vector<inspect::PrintedFile> files;
    std::vector<inspect::PrintCheck> checks; // one per file (the files are gone with the walk)
    QStringList faults;
    int tables = 0;
    int printedEndpoints = 0;
    int continued = 0;
};

class PrintWalkTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }

    // Prints every screen of a window over `logs` into a folder of its own
    // (kept under QUORVANE_PRINT_WALK_DIR/<name>/<language> when set) and
    // checks every file.
    WalkResult printAndCheck(const QString& name, const std::vector<ParseResult>& logs) {
        const QString language = QString::fromLatin1(GetParam());
        inspect::installLanguage(language);
        inspect::InspectedWindow window;
        window.ingest(logs);
        QTemporaryDir temporary;
        EXPECT_TRUE(temporary.isValid());
        const QString kept = qEnvironmentVariable("QUORVANE_PRINT_WALK_DIR");
        const QDir dir(kept.isEmpty() ? temporary.path() : kept + u'/' + name + u'/' + language);
        EXPECT_TRUE(dir.mkpath(QStringLiteral(".")));
        const QSet<QString> endpoints = loggedEndpoints(logs);
        WalkResult result;
        result.files = window.printWalk(dir.path());
        for (const inspect::PrintedFile& file : result.files) {
            result.tables += file.table ? 1 : 0;
            const inspect::PrintCheck& check =
                result.checks.emplace_back(inspect::checkPrintedFile(file.path, file.cells));
            result.continued += check.continued;
            for (const QString& fault : check.faults)
                result.faults << dir.relativeFilePath(file.path) + u' ' + fault;
            // In drawing order, a cell's lines follow each other.
            const QString raw = test::runTool(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-raw"), file.path, QStringLiteral("-")});
            for (const QString& fault : cutEndpoints(raw, endpoints, result.printedEndpoints))
                result.faults << dir.relativeFilePath(file.path) + u' ' + fault;
        }
        return result;
    }
};

TEST_P(PrintWalkTest, EveryPrintShowsFiguresWhole) {
    std::vector<ParseResult> logs = fixtureLogs();
    for (ParseResult& result : bigFigureLogs())
        logs.push_back(std::move(result));
    for (ParseResult& result : parsedLogs({dataApiRequestsLog()}))
        logs.push_back(std::move(result));
    ASSERT_GE(loggedEndpoints(logs).size(), 120);
    const WalkResult walk = printAndCheck(QStringLiteral("all"), logs);
    EXPECT_GE(walk.printedEndpoints, 100) << "the Data API and OData tables print their requests";
    EXPECT_GE(walk.files.size(), 20u) << "every screen prints";
    EXPECT_GE(walk.tables, 10) << "every shown table prints";
    EXPECT_TRUE(walk.faults.isEmpty()) << GetParam() << ": " << walk.faults.size() << " faults:\n"
                                       << walk.faults.join(u'\n').toStdString();
}

// Requests of other shapes than the busy server's (make-fmdapi-requests.py
// --deep, --odata): every value prints whole or marked where it breaks.
TEST_P(PrintWalkTest, DeepRequestsPrintEveryValueWhole) {
    const std::vector<ParseResult> logs =
        parsedLogs({QStringLiteral(QUORVANE_TEST_DATA_DIR "/print/fmdapi-2024-03-06.log"),
                    QStringLiteral(QUORVANE_TEST_DATA_DIR "/print/fmodata-2024-03-06.log")});
    ASSERT_EQ(logs.size(), 2u);
    const WalkResult walk = printAndCheck(QStringLiteral("deep"), logs);
    EXPECT_GE(walk.printedEndpoints, 100) << "the Data API and OData tables print their requests";
    EXPECT_TRUE(walk.faults.isEmpty()) << GetParam() << ": " << walk.faults.size() << " faults:\n"
                                       << walk.faults.join(u'\n').toStdString();
}

// Accounts, client names and targets of many lengths beside long endpoints
// and messages (make-long-values.py): in their narrow columns each value
// breaks, marked, where it must, and no printed table cell loses characters
// or shows "…" inside its value.
TEST_P(PrintWalkTest, LongValuesInNarrowColumnsPrintWhole) {
    QStringList paths;
    for (const char* name : {"fmdapi", "fmodata", "wpe", "topcallstats", "access"})
        paths << QStringLiteral(QUORVANE_TEST_DATA_DIR "/print/%1-2024-03-07.log").arg(QLatin1String(name));
    const std::vector<ParseResult> logs = parsedLogs(paths);
    ASSERT_EQ(logs.size(), 5u);
    const WalkResult walk = printAndCheck(QStringLiteral("long-values"), logs);
    int cells = 0;
    for (const inspect::PrintCheck& check : walk.checks)
        cells += check.cellsChecked;
    EXPECT_GE(cells, 500) << "the printed tables' cells are compared with their values";
    EXPECT_GE(walk.continued, 10) << "words wider than their columns break, marked";
    EXPECT_TRUE(walk.faults.isEmpty()) << GetParam() << ": " << walk.faults.size() << " faults:\n"
                                       << walk.faults.join(u'\n').toStdString();
}

// Accounts and client names of 50 to 200 characters beside full IPv6
// addresses, databases that differ only in their end, a %-escaped database
// name and OData filters with commas (make-long-accounts.py): every sheet
// prints at 0.8 or more, its table text at 6 pt or more, the names breaking
// (marked) rather than the sheet shrinking; no line breaks inside a value
// without the mark; every value cut at its end is listed, none inside a
// %-escape or an address.
TEST_P(PrintWalkTest, LongAccountsPrintAtEightyPercentOrMore) {
    QStringList paths;
    for (const char* name : {"fmdapi", "fmodata", "wpe", "access", "clientstats"})
        paths << QStringLiteral(QUORVANE_TEST_DATA_DIR "/print/long-accounts/%1-2024-03-08.log")
                     .arg(QLatin1String(name));
    const std::vector<ParseResult> logs = parsedLogs(paths);
    ASSERT_EQ(logs.size(), 5u);
    const WalkResult walk = printAndCheck(QStringLiteral("long-accounts"), logs);
    int cells = 0;
    QStringList cut;
    for (std::size_t i = 0; i < walk.checks.size(); ++i) {
        const inspect::PrintCheck& check = walk.checks[i];
        cells += check.cellsChecked;
        cut += check.cut;
        EXPECT_TRUE(check.read) << walk.files[i].path.toStdString();
        EXPECT_GE(check.leastScale, 0.8) << GetParam() << ": " << walk.files[i].path.toStdString();
    }
    EXPECT_GE(cells, 300) << "the printed tables' cells are compared with their values";
    EXPECT_GE(walk.continued, 10) << "accounts wider than their columns break, marked";
    for (const QString& value : cut)
        EXPECT_TRUE(value.contains(QStringLiteral("cut at its end: "))) << value.toStdString();
    EXPECT_TRUE(walk.faults.isEmpty()) << GetParam() << ": " << walk.faults.size() << " faults:\n"
                                       << walk.faults.join(u'\n').toStdString();
}

// An Access log of clients, each opening and closing two databases twice,
// named `names[i]` from one of five full IPv6 addresses.
ParseResult accessLog(const std::vector<const char*>& names) {
    static const char* const addresses[] = {
        "2001:0db8:85a3:0000:0000:8a2e:0370:7334", "fe80:0000:0000:0000:01ff:fe23:4567:890a",
        "2a02:0810:0d40:2b00:71c5:3f4e:9a1b:6c2d", "2001:0db8:0000:0042:0000:8a2e:0370:0001",
        "fd12:3456:789a:0001:0000:0000:0000:00ff"};
    std::string text;
    int minute = 0;
    const auto line = [&](const std::string& client, int event, const std::string& what) {
        char stamp[40];
        std::snprintf(stamp, sizeof stamp, "2024-03-05 %02d:%02d:00.000 +0000", 9 + minute / 60, minute % 60);
        ++minute;
        text += std::string(stamp) + "\tInformation\t" + std::to_string(event) +
                "\tfms01.demo.example\tClient \"" + client + "\" " + what + "\n";
    };
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string address = addresses[i % std::size(addresses)];
            const std::string client = std::string(names[i]) + " [" + address + "]";
            line(client, 638, "opening a connection from \"" + address + "\" using \"Pro 22.0.4 [fmapp]\".");
            for (const char* database : {"Invoices", "Field_Office_Logistics"}) {
                line(client, 94, std::string("opening database \"") + database + "\" as \"fieldsync\".");
                line(client, 98, std::string("closing database \"") + database + "\" as \"fieldsync\".");
            }
            line(client, 22, "closing a connection.");
        }
    return parseLogTextAs(LogType::access, false, QStringLiteral("Access.log"), std::move(text),
                          builtinLogParsers());
}

// Client names of 70 to 90 characters (long host names among them) with full
// IPv6 addresses wrap over up to three lines in the Access print instead of
// shrinking its pages: its text stays at 0.8 or more of the size it has with
// short names.
TEST_P(PrintWalkTest, LongClientNamesKeepTheAccessPrintLegible) {
    const std::vector<const char*> longNames{
        "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office Frankfurt, MacBook Pro 16)",
        "Maximilian Sch\u00f6nberger (ipadpro12.cardiology.outpatient.stjosef.hospital.example.org)",
        "Olivia Grant (Laptop-Development-Workstation-Office-Building-7-Floor-3-Desk-42-Window)",
        "\u5c71\u7530 \u592a\u90ce (keirihonsha7f.kaigishitsu2.shinagawa.tokyo.corp.example.co.jp)",
        "fieldsync (zebratc58.warehousenorth.logistics.eucentral.fieldoffice.example.net)",
        "Hana Nov\u00e1kov\u00e1, Cardiology (hana-ipad.cardiology.outpatient.clinic.example.org)"};
    const std::vector<const char*> shortNames{"Isabel Ortega (iMac)",  "Max Sch\u00f6nberger (iPad)",
                                              "Olivia Grant (Laptop)", "\u5c71\u7530 \u592a\u90ce (PC)",
                                              "Field Office (TC58)",   "Hana Nov\u00e1kov\u00e1 (iPad)"};
    const auto accessScale = [&](const char* name, const std::vector<const char*>& names) {
        std::vector<ParseResult> logs;
        logs.push_back(accessLog(names));
        EXPECT_EQ(logs.back().entryCount, 72);
        const WalkResult walk = printAndCheck(QString::fromLatin1(name), logs);
        EXPECT_TRUE(walk.faults.isEmpty()) << name << ": " << walk.faults.join(u'\n').toStdString();
        const auto access =
            std::find_if(walk.files.begin(), walk.files.end(), [](const inspect::PrintedFile& f) {
                return !f.table && f.screen == screenTitle(ActiveView::log(LogType::access));
            });
        if (access == walk.files.end()) {
            ADD_FAILURE() << "the Access screen did not print";
            return 0.0;
        }
        const inspect::PrintCheck& check = walk.checks[std::size_t(access - walk.files.begin())];
        EXPECT_GE(check.leastScale, 0.5) << "the product name heads every sheet";
        return check.leastScale;
    };
    const double shortScale = accessScale("access-short", shortNames);
    const double longScale = accessScale("access-long", longNames);
    EXPECT_GE(longScale, 0.8 * shortScale)
        << GetParam() << ": long names " << longScale << ", short names " << shortScale;
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintWalkTest, ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane
