// Large logs are read in slices and parsed in pieces on several threads; the
// result must be exactly what one thread reading line by line gives: the same
// entries and diagnostics in the same order, whatever falls at a cut.

#include "logdump/EntryJson.h"
#include "model/store/LogFile.h"
#include "model/work/ParallelWork.h"
#include "parsers/LogParsers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace quorvane;

namespace {

// One block of each log, with what a cut must not separate or confuse:
// continuation lines, blank lines, malformed lines, a line that starts with a
// date but is not a record, a second column-name line.
struct PiecewiseCase {
    const char* name;
    LogType type;
    const char* filename;
    const char* header;
    const char* block;
};

const PiecewiseCase kCases[] = {
    {"event", LogType::event, "Event.log", "",
     "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tServer started\n"
     "2024-03-05 14:07:10.123 -0800\tError\t20\tsrv\tSchedule \"Nightly\" failed\n"
     "    at com.example.Worker.run(Worker.java:42)\n"
     "\n"
     "    caused by: timeout\n"
     "2024-03-05 garbage without columns\n"
     "2024-03-05 14:07:11.123 -0800\tWarnung\tX\tsrv\tbad severity and id\n"},
    {"access", LogType::access, "Access.log", "",
     "2024-03-05 14:07:09.123 -0800\tInformation\t94\tsrv\tClient \"Anna (PC-1) [10.0.0.1]\" opening "
     "database "
     "\"Sales\" as \"anna\".\n"
     "continued text\n"
     "2024-03-05 14:07:09.500 -0800\tInformation\n"
     "2024-03-05 14:07:10.123 -0800\tInformation\t22\tsrv\tClient \"Bo\" no longer responding.\n"},
    {"stats", LogType::stats, "Stats.log", "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\n",
     "2024-03-05 14:07:09.123 -0800\t1.5\t2\t3\t4\t90\t0\t5\t1\t2\t0\t0\t3.5\t1\t10\t2\t3\t1\n"
     "2024-03-05 14:07:24.123 -0800\t1\t2\n"
     "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\n"
     "not a timestamp\t1\t2\t3\t4\t90\t0\t5\t1\t2\t0\t0\t3.5\t1\t10\t2\t3\t1\n"
     "\n"},
    {"topcallstats", LogType::topCallStats, "TopCallStats.log",
     "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\n",
     "2024-03-05 14:07:09.123 -0800\t1.000\t2.000\t1000\tQuery\tSales::Invoices(131)\t1\t2\t3\t4\t5\t6\t7\t"
     "Anna (PC-1) [10.0.0.1]\n"
     "2024-03-05 14:07:10.123 -0800\t1\t2\n"},
    {"clientstats", LogType::clientStats, "ClientStats.log", "Timestamp\tRemote Calls\n",
     "2024-03-05 14:07:09.123 -0800\t5\t1\t2\t3\t4\t5\t6\t7\tAnna (PC-1) [10.0.0.1]\n"
     "2024-03-05 14:07:10.123 -0800\tx\n"},
};

std::string largeLog(const PiecewiseCase& c, std::size_t bytes) {
    std::string text = c.header;
    while (text.size() < bytes)
        text += c.block;
    // The last line without its line break.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string dump(const ParseOutcome& outcome) {
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) return "error: " + std::get<ParseError>(outcome).message().toStdString();
    std::string out;
    tools::appendEntriesJson(*result->entries, out);
    for (const DiagnosticEntry& d : result->diagnosticEntries)
        out += tools::diagnosticJson(d) + '\n';
    return out;
}

class PiecewiseParse : public ::testing::TestWithParam<PiecewiseCase> {
protected:
    void SetUp() override {
        savedThreads_ = workPool().maxThreadCount();
        workPool().setMaxThreadCount(4); // pieces even on a one-core machine
    }
    void TearDown() override { workPool().setMaxThreadCount(savedThreads_); }

private:
    int savedThreads_ = 1;
};

TEST_P(PiecewiseParse, GivesExactlyWhatOneThreadGives) {
    const PiecewiseCase& c = GetParam();
    const std::string text = largeLog(c, 200 * 1024 + 777);

    LogParserTable oneThread = builtinLogParsers();
    oneThread.recordStartsAtTimestamp = {};
    oneThread.readSliceBytes = std::int64_t{1} << 40;
    // Small pieces and slices, so that a small text is cut in many places.
    LogParserTable pieces = builtinLogParsers();
    pieces.minPieceBytes = 16 * 1024;
    pieces.readSliceBytes = 40 * 1024 + 3;
    const std::string expected = dump(parseLogBytes(QString::fromLatin1(c.filename), text, oneThread));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(c.filename));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
    file.close();
    const ParseOutcome outcome = parseLogFile(path, pieces);

    ASSERT_TRUE(std::holds_alternative<ParseResult>(outcome));
    EXPECT_EQ(std::get<ParseResult>(outcome).type, c.type);
    // The pieces' chunks are built at once; their ids still run in file order.
    const LogEntryList& entries = *std::get<ParseResult>(outcome).entries;
    EXPECT_GT(entries.chunkCount(), 1u);
    for (std::size_t i = 1; i < entries.size(); ++i)
        ASSERT_EQ(entries.id(i), entries.id(i - 1) + 1) << "entry " << i;
    EXPECT_EQ(std::get<ParseResult>(outcome).fileSize, static_cast<std::int64_t>(text.size()));
    // Compared as a whole; on a mismatch show where it starts, not everything.
    const std::string got = dump(outcome);
    const auto firstDiff = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    EXPECT_TRUE(got == expected) << "differs at byte " << (firstDiff.first - got.begin()) << ": "
                                 << std::string(firstDiff.first, got.end()).substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(LargeLogs, PiecewiseParse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A crashed server's log: zero blocks wherever they fall, of every length
// from one NUL to a 4 KB page, so that pieces start among the lines a run
// cut, right after them, and on a line a run cut short. The pieces still
// parse at once and give exactly what one thread gives.
TEST_P(PiecewiseParse, ACrashedLogGivesInPiecesWhatOneThreadGives) {
    const PiecewiseCase& c = GetParam();
    std::string text = largeLog(c, 200 * 1024 + 777);
    const std::size_t lengths[] = {1, 3, 16, 47, 600, 4096};
    std::size_t k = 0;
    for (std::size_t at = 1500; at + 4096 < text.size(); at += 2311 + 97 * (k % 7), ++k)
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), lengths[k % std::size(lengths)], '\0');

    LogParserTable oneThread = builtinLogParsers();
    oneThread.recordStartsAtTimestamp = {};
    oneThread.readSliceBytes = std::int64_t{1} << 40;
    LogParserTable pieces = builtinLogParsers();
    pieces.minPieceBytes = 4 * 1024;
    const QString name = QString::fromLatin1(c.filename);
    const std::string expected = dump(parseLogBytes(name, text, oneThread));
    const ParseOutcome outcome = parseLogBytes(name, text, pieces);
    ASSERT_TRUE(std::holds_alternative<ParseResult>(outcome));
    if (c.type == LogType::event || c.type == LogType::access || c.type == LogType::stats) {
        EXPECT_GT(std::get<ParseResult>(outcome).entries->chunkCount(), 1u) << "parsed in pieces";
    }
    const std::string got = dump(outcome);
    const auto firstDiff = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    EXPECT_TRUE(got == expected) << "differs at byte " << (firstDiff.first - got.begin()) << ": "
                                 << std::string(firstDiff.first, got.end()).substr(0, 300);
}

TEST(RecordPieceStarts, CutsOnlyBeforeRecordLinesNearTheBoundaries) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t pieces;
        std::vector<std::size_t> starts;
    };
    const std::string rec = "2024-03-05 14:07:09.123 -0800\tInformation\t1\ts\td\n"; // 48 bytes
    const std::string cont = "    continued line of the record above\n";             // 39 bytes
    const std::string head = "2024-03-05 14:07:09 Timestamp\n";
    const Case cases[] = {
        {"one piece", rec + rec, 1, {0}},
        {"a record line right at the boundary", rec + rec, 2, {0, rec.size()}},
        {"empty text", "", 4, {0}},
        {"cut at the first record line after each boundary", rec + rec + rec + rec, 2, {0, 2 * rec.size()}},
        {"continuation lines are never a cut",
         rec + cont + cont + cont + rec,
         2,
         {0, rec.size() + 3 * cont.size()}},
        {"no record line before the next boundary: no cut", rec + cont + cont + cont + cont, 2, {0}},
        {"a column-name line is never a cut", rec + rec + head + rec, 2, {0, 2 * rec.size() + head.size()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::size_t> starts = recordPieceStarts(c.text, c.pieces);
        EXPECT_EQ(starts, c.starts);
    }
}

} // namespace
