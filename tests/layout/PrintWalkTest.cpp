// Every screen's print and every shown table's print of a real window, in
// every interface language, over the layout walk's logs (sample logs with
// long names, the seven-log incident), a few entries with big figures and
// long addresses and 120 Data API requests of a busy server's shape (long
// database and layout names, queries, scripts): no figure is cut
// ("16,088,…") or broken after its decimal mark ("6." over "9 ms"), no time is
// split across lines, and every printed request keeps its endpoint whole.

#include "LayoutFixtures.h"
#include "components/print/PrintText.h"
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

// The faults of one document's text as pdftotext -layout writes it, one line each.
QStringList printFaults(const QString& text) {
    QStringList faults;
    const QStringList lines = text.split(u'\n');
    // The text of `line` from column `at` on.
    const auto from = [](const QString& line, qsizetype at) {
        return at < line.size() ? line.mid(at) : QString();
    };
    static const QRegularExpression cut(QStringLiteral("\\d[.,:]?\u2026"));
    // A cell that ends where a figure or a time goes on: after a decimal mark
    // ("6." over "9 ms"), after a date (its time below), after the minutes
    // (the seconds below) or inside a Japanese time ("0時33" over "分08秒").
    static const QRegularExpression brokenEnd(QStringLiteral(
        "(?<![\\w.,:/-])(?:(?<mark>\\d+[.,])|(?<date>\\d{4}/\\d{2}/\\d{2}|\\d{1,2}\\.\\d{1,2}\\.\\d{4}|"
        "\\d{1,2}/\\d{1,2}/\\d{4}|\\d{4}-\\d{2}-\\d{2}|[A-Z][a-z]{2} \\d{1,2}, "
        "\\d{4})|(?<minutes>\\d{1,2}:\\d{2})|"
        "(?<kanji>\\d{1,2}\u6642\\d*\u5206?))(?=\\s{2,}|$)"));
    static const std::pair<const char*, QRegularExpression> continuations[] = {
        {"mark", QRegularExpression(QStringLiteral("^\\s{0,2}\\d"))},
        {"date", QRegularExpression(QStringLiteral("^\\s{0,2}\\d{1,2}[:.\u6642]\\d"))},
        {"minutes", QRegularExpression(QStringLiteral("^\\s{0,2}[:.]\\d{2}"))},
        {"kanji", QRegularExpression(QStringLiteral("^\\s{0,2}[\\d\u5206\u79d2]"))},
    };
    static const QRegularExpression splitJapaneseTime(
        QStringLiteral("\\d\u6642\\d*(?:\u5206\\d*)?(?![\\d\u5206\u79d2])"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto where = [&] { return QStringLiteral("line %1: ").arg(i + 1); };
        if (line.contains(cut)) faults << where() + QStringLiteral("cut figure: ") + line.trimmed();
        if (line.contains(splitJapaneseTime))
            faults << where() + QStringLiteral("time split: ") + line.trimmed();
        if (i + 1 >= lines.size()) continue;
        for (auto match = brokenEnd.globalMatch(line); match.hasNext();) {
            const auto m = match.next();
            // Continued right below, in the same column: the cell went on to a second line.
            const qsizetype at = m.capturedStart(0);
            const QString& next = lines[i + 1];
            // A line that starts a row of its own (text in the first column) continues nothing
            // to the right of it.
            if (next.startsWith(u'\f') || (at > 0 && next.size() > at - 1 && !next[at - 1].isSpace()) ||
                (at > 0 && !next.isEmpty() && !next[0].isSpace()))
                continue;
            const QString below = from(next, std::max<qsizetype>(at - 1, 0));
            const bool continued =
                std::any_of(std::begin(continuations), std::end(continuations), [&](const auto& c) {
                    return m.capturedLength(QString::fromLatin1(c.first)) > 0 &&
                           c.second.match(below).hasMatch();
                });
            if (continued)
                faults << where() + QStringLiteral("figure or time broken: ") + line.trimmed() +
                              QStringLiteral(" / ") + lines[i + 1].trimmed();
        }
    }
    return faults;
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
        EXPECT_EQ(!printFaults(QString::fromUtf8(c.text)).isEmpty(), c.fault) << c.text;
}

// The endpoints a document prints that are not whole: every printed
// endpoint ("/fmi/…", read in the order the page draws its text, blanks
// removed) must continue as one of the logged endpoints does. `printed`
// counts those that do.
QStringList cutEndpoints(const QString& rawText, const QSet<QString>& logged, int& printed) {
    // Blanks removed, and ligatures ("ﬀ" in "_offset") read as their letters.
    QString text = rawText.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    text.remove(QChar{kPrintContinuationMark}); // where a piece too wide for its column broke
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

class PrintWalkTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(PrintWalkTest, EveryPrintShowsFiguresWhole) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    inspect::InspectedWindow window;
    std::vector<ParseResult> logs = fixtureLogs();
    for (ParseResult& result : bigFigureLogs())
        logs.push_back(std::move(result));
    ParseOutcome requests = parseLogFile(dataApiRequestsLog(), builtinLogParsers());
    ASSERT_TRUE(std::holds_alternative<ParseResult>(requests));
    logs.push_back(std::move(std::get<ParseResult>(requests)));
    // Every endpoint the logs hold, as the pages read without blanks.
    QSet<QString> endpoints;
    const auto addEndpoint = [&](QString endpoint) {
        endpoint = endpoint.normalized(QString::NormalizationForm_KC);
        endpoint.remove(QRegularExpression(QStringLiteral("\\s+")));
        if (!endpoint.isEmpty()) endpoints.insert(endpoint);
    };
    for (const ParseResult& result : logs) {
        if (!result.entries) continue;
        if (result.type == LogType::fmdapi)
            for (const FmdapiEntry& e : result.entries->as<FmdapiEntry>())
                addEndpoint(e.endpoint.toQString());
        if (result.type == LogType::fmodata)
            for (const FmodataEntry& e : result.entries->as<FmodataEntry>())
                addEndpoint(e.endpoint.toQString());
    }
    ASSERT_GE(endpoints.size(), 120);
    window.ingest(logs);
    // QUORVANE_PRINT_WALK_DIR keeps the files, one folder per language, to be looked at.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString kept = qEnvironmentVariable("QUORVANE_PRINT_WALK_DIR");
    const QDir dir(kept.isEmpty() ? temporary.path() : kept + u'/' + language);
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const std::vector<inspect::PrintedFile> files = window.printWalk(dir.path());
    QStringList faults;
    int tables = 0;
    int printedEndpoints = 0;
    for (const inspect::PrintedFile& file : files) {
        tables += file.table ? 1 : 0;
        for (const QString& fault : printFaults(test::pdfText(file.path)))
            faults << dir.relativeFilePath(file.path) + u' ' + fault;
        // In drawing order, a cell's lines follow each other.
        const QString raw = test::runTool(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-raw"), file.path, QStringLiteral("-")});
        for (const QString& fault : cutEndpoints(raw, endpoints, printedEndpoints))
            faults << dir.relativeFilePath(file.path) + u' ' + fault;
    }
    EXPECT_GE(printedEndpoints, 100) << "the Data API and OData tables print their requests";
    EXPECT_GE(files.size(), 20u) << "every screen prints";
    EXPECT_GE(tables, 10) << "every shown table prints";
    EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ": " << faults.size() << " faults:\n"
                                  << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintWalkTest, ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane
