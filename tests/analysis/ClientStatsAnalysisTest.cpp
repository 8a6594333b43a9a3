// The Client Stats figures over small hand-made entry lists: totals, client
// rows and their order, the outlier rule at its boundary, the remote-calls
// series, the chart data and sums at the 64-bit limit.

#include "analysis/ClientStatsAnalysis.h"

#include "model/Formatting.h"

#include <QRegularExpression>
#include <QSet>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace quorvane {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct Line {
    const char* client;
    std::int64_t elapsed = 0;
    std::int64_t calls = 0;
    const char* stamp = "2024-03-05 10:00:00.000 +0000";
    EpochMs at = 1'709'632'800'000;
    std::int64_t wait = 0;
    std::int64_t io = 0;
    std::int64_t bytesIn = 0;
    std::int64_t bytesOut = 0;
};

std::vector<ClientStatsEntry> entries(const std::vector<Line>& lines) {
    std::vector<ClientStatsEntry> out;
    for (const Line& l : lines) {
        ClientStatsEntry e;
        e.timestamp = l.at;
        e.timestampRaw = Text(std::string_view(l.stamp));
        e.clientName = Text(std::string_view(l.client));
        e.elapsedTime = l.elapsed;
        e.remoteCalls = l.calls;
        e.waitTime = l.wait;
        e.ioTime = l.io;
        e.networkBytesIn = l.bytesIn;
        e.networkBytesOut = l.bytesOut;
        out.push_back(e);
    }
    return out;
}

ClientStatsResults compute(const std::vector<Line>& lines) {
    const std::vector<ClientStatsEntry> list = entries(lines);
    return computeClientStatsResults(std::span<const ClientStatsEntry>(list));
}

// One line per total, clients "c0", "c1", ….
std::vector<Line> clientsWithTotals(const std::vector<std::int64_t>& totals) {
    static std::vector<std::string> names;
    names.resize(std::max(names.size(), totals.size()));
    std::vector<Line> lines;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        names[i] = "c" + std::to_string(i);
        lines.push_back({names[i].c_str(), totals[i]});
    }
    return lines;
}

TEST(ClientStatsResults, NoEntriesGiveZerosAndEmptyLists) {
    const ClientStatsResults r = compute({});
    EXPECT_EQ(r.summary, ClientStatsSummary{});
    EXPECT_TRUE(r.clientSummary.empty());
    EXPECT_TRUE(r.anomalousClients.empty());
    EXPECT_TRUE(r.remoteCallsTimeSeries.empty());
}

TEST(ClientStatsResults, ClientRowsAddUpPerExactNameLargestElapsedFirst) {
    const ClientStatsResults r = compute({
        {"Alpha", 5, 1, "t1", 1000, 1, 2, 10, 20},
        {"alpha", 9, 2},
        {"Beta", 7, 3},
        {"Alpha", 4, 4, "t1", 1000, 3, 1, 5, 6}, // a second line of Alpha in the same interval
        {"Beta", -50, 0},                        // a negative time never lowers a maximum below 0
    });
    EXPECT_EQ(r.summary.uniqueClients, 3);
    EXPECT_EQ(r.summary.totalCalls, 10);
    EXPECT_EQ(r.summary.totalElapsed, 5 + 9 + 7 + 4 - 50);
    EXPECT_EQ(r.summary.maxElapsed, 9);
    EXPECT_EQ(r.summary.totalNetwork, 41);
    ASSERT_EQ(r.clientSummary.size(), 3u);
    // Equal totals: by name, code point order.
    EXPECT_EQ(r.clientSummary[0], (ClientSummaryRow{Text("Alpha"), 5, 9, 4, 3, 15, 26, 2, 5}));
    EXPECT_EQ(r.clientSummary[1], (ClientSummaryRow{Text("alpha"), 2, 9, 0, 0, 0, 0, 1, 9}));
    EXPECT_EQ(r.clientSummary[2], (ClientSummaryRow{Text("Beta"), 3, -43, 0, 0, 0, 0, 2, 7}));
}

TEST(ClientStatsResults, RowsComeOutByElapsedDescending) {
    const ClientStatsResults r = compute(clientsWithTotals({5, 9, 7}));
    std::vector<std::int64_t> order;
    for (const auto& row : r.clientSummary)
        order.push_back(row.elapsed);
    EXPECT_EQ(order, (std::vector<std::int64_t>{9, 7, 5}));
}

struct OutlierCase {
    const char* name;
    std::vector<std::int64_t> totals;
    std::vector<const char*> outliers;
};

class ClientOutliers : public ::testing::TestWithParam<OutlierCase> {};

TEST_P(ClientOutliers, AreStrictlyAboveMeanPlusTwoPopulationDeviations) {
    std::vector<std::string_view> expected(GetParam().outliers.begin(), GetParam().outliers.end());
    const std::vector<Text> found = compute(clientsWithTotals(GetParam().totals)).anomalousClients;
    EXPECT_EQ(std::vector<std::string_view>(found.begin(), found.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Client, ClientOutliers,
    ::testing::Values(OutlierCase{"one", {1'000'000}, {}}, OutlierCase{"twoFarApart", {1, 1'000'000'000}, {}},
                      // mean 333,400, deviation 471,357.4: threshold 1,276,114.8
                      OutlierCase{"threeNone", {100, 100, 1'000'000}, {}},
                      // mean 100,090, deviation 299,970: threshold 700,030
                      OutlierCase{
                          "tenOneOutlier", {100, 100, 100, 100, 100, 100, 100, 100, 100, 1'000'000}, {"c9"}},
                      // mean 200, deviation 400: the threshold is exactly 1000
                      OutlierCase{"equalToThreshold", {0, 0, 0, 0, 1000}, {}},
                      OutlierCase{"justAbove", {0, 0, 0, 0, 0, 1000}, {"c5"}},
                      OutlierCase{"allEqual", {7, 7, 7, 7}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClientStatsResults, RemoteCallsAddUpPerIntervalTextAtItsFirstDate) {
    const ClientStatsResults r = compute({
        {"a", 0, 3, "10:00", 2000},
        {"b", 0, 4, "10:00", 2999}, // same text: only its calls count
        {"c", 0, 5, "10:00", 2000},
        {"a", 0, 1, "09:59", 1000},
    });
    ASSERT_EQ(r.remoteCallsTimeSeries.size(), 2u);
    EXPECT_EQ(r.remoteCallsTimeSeries[0], (TimeSeriesDataPoint{1000, remoteCallsSeriesName(), 1}));
    EXPECT_EQ(r.remoteCallsTimeSeries[1], (TimeSeriesDataPoint{2000, remoteCallsSeriesName(), 12}));
}

// A log written in order (timestamp texts never going back) is read as
// runs of neighbouring lines; it gives the same series as the grouping of
// any other log: one line with an earlier text at the end (which the runs
// cannot take) adds its own point and changes no other.
TEST(ClientStatsResults, ALogWrittenInOrderGivesTheSameSeriesAsAnyOther) {
    static std::vector<std::string> stamps;
    stamps.clear();
    for (int i = 0; i < 600; ++i)
        stamps.push_back("2024-03-05 10:" + std::to_string(1000 + i));
    std::vector<Line> lines;
    for (std::size_t i = 0; i < 6'000; ++i) {
        const std::size_t t = i / 10;
        // Runs saturate and then fall back; a later run of one date follows in place.
        const std::int64_t calls = i % 10 == 0 ? kMax : (i % 10 == 1 ? 1 : -static_cast<std::int64_t>(i % 3));
        lines.push_back({"a", 0, calls, stamps[t].c_str(), static_cast<EpochMs>(1000 * (t / 2))});
    }
    const ClientStatsResults inOrder = compute(lines);
    ASSERT_EQ(inOrder.remoteCallsTimeSeries.size(), 600u);
    EXPECT_EQ(inOrder.remoteCallsTimeSeries[0].value,
              static_cast<double>(kMax - 0 - 2 - 0 - 1 - 2 - 0 - 1 - 2));
    EXPECT_EQ(inOrder.remoteCallsTimeSeries[1].date, 0);
    EXPECT_EQ(inOrder.remoteCallsTimeSeries[2].date, 1000);

    lines.push_back({"a", 0, 0, "", 9'999'999});
    std::vector<TimeSeriesDataPoint> expected = inOrder.remoteCallsTimeSeries;
    expected.push_back({9'999'999, remoteCallsSeriesName(), 0});
    EXPECT_EQ(compute(lines).remoteCallsTimeSeries, expected);
}

TEST(ClientStatsResults, SumsStopAtTheLimitInsteadOfWrapping) {
    const ClientStatsResults r = compute({
        {"a", kMax - 1, kMax, "t", 0, kMax, 0, kMax, kMax},
        {"a", 10, 10, "t", 0, 10, 0, 1, 1},
        {"b", std::numeric_limits<std::int64_t>::min(), 0},
    });
    EXPECT_EQ(r.summary.totalCalls, kMax);
    EXPECT_EQ(r.summary.totalNetwork, kMax);
    ASSERT_EQ(r.clientSummary.size(), 2u);
    EXPECT_EQ(r.clientSummary[0].elapsed, kMax);
    EXPECT_EQ(r.clientSummary[0].wait, kMax);
    EXPECT_EQ(r.clientSummary[0].bytesIn, kMax);
    EXPECT_EQ(r.summary.totalElapsed, kMax + std::numeric_limits<std::int64_t>::min()); // max, then min added
    EXPECT_EQ(r.remoteCallsTimeSeries.at(0).value, static_cast<double>(kMax));
}

// A log long enough to be summed in segments on several cores: every figure
// as one pass in log order gives it, clients and intervals first seen late
// included, and sums that saturate and then fall again far apart.
TEST(ClientStatsResults, ALongLogAddsUpAsOnePassInOrder) {
    constexpr std::size_t kLines = 300'000;
    static const char* const kClients[] = {"c0", "c1", "c2", "c3"};
    static const char* const kStamps[] = {"t0", "t1", "t2"};
    std::vector<Line> lines;
    lines.reserve(kLines + 2);
    for (std::size_t i = 0; i < kLines; ++i)
        lines.push_back({kClients[i % 3], static_cast<std::int64_t>(i % 7), 1,
                         kStamps[i < kLines / 2 ? 0 : 1],
                         static_cast<EpochMs>(i < kLines / 2 ? 1000 : 2000)});
    lines.push_back({"late", 5, 2, "t2", 500}); // last client and interval, earliest date
    const ClientStatsResults r = compute(lines);
    std::int64_t elapsed = 5;
    std::array<std::int64_t, 3> perClient{};
    for (std::size_t i = 0; i < kLines; ++i) {
        elapsed += static_cast<std::int64_t>(i % 7);
        perClient[i % 3] += static_cast<std::int64_t>(i % 7);
    }
    EXPECT_EQ(r.summary.uniqueClients, 4);
    EXPECT_EQ(r.summary.totalCalls, static_cast<std::int64_t>(kLines) + 2);
    EXPECT_EQ(r.summary.totalElapsed, elapsed);
    EXPECT_EQ(r.summary.maxElapsed, 6);
    ASSERT_EQ(r.clientSummary.size(), 4u);
    for (const ClientSummaryRow& row : r.clientSummary) {
        if (row.client == std::string_view("late")) {
            EXPECT_EQ(row.count, 1);
            continue;
        }
        const auto c = static_cast<std::size_t>(row.client.view().back() - '0');
        EXPECT_EQ(row.elapsed, perClient[c]) << row.client.view();
        EXPECT_EQ(row.count, static_cast<std::int64_t>(kLines / 3));
    }
    ASSERT_EQ(r.remoteCallsTimeSeries.size(), 3u);
    EXPECT_EQ(r.remoteCallsTimeSeries[0], (TimeSeriesDataPoint{500, remoteCallsSeriesName(), 2}));
    EXPECT_EQ(r.remoteCallsTimeSeries[1],
              (TimeSeriesDataPoint{1000, remoteCallsSeriesName(), static_cast<double>(kLines / 2)}));

    // Saturated at the start, then +1 (lost) and -1 at the end: one pass in
    // order ends one below the limit; the end's own sum (0) would not.
    std::vector<Line> edge(kLines, Line{"a", 0, 0});
    edge.front().elapsed = kMax;
    edge[kLines - 2].elapsed = 1;
    edge.back().elapsed = -1;
    const ClientStatsResults e = compute(edge);
    EXPECT_EQ(e.summary.totalElapsed, kMax - 1);
    ASSERT_EQ(e.clientSummary.size(), 1u);
    EXPECT_EQ(e.clientSummary[0].elapsed, kMax - 1);
}

// Clients and intervals grouped on several cores, each core owning some of
// the names: the same figures as one core, with many clients of equal totals
// (ordered by name), clients seen first late, an interval text logged again
// at another date, and one client's sum that saturates and falls back.
TEST(ClientStatsResults, EveryCutOfTheWorkGivesTheSameFigures) {
    static std::vector<std::string> names, stamps;
    names.clear();
    stamps.clear();
    for (int i = 0; i < 3000; ++i)
        names.push_back((i % 2 ? "Ann (PC-" : "Bob (Mac-") + std::to_string(i) + ") [10.0.0." +
                        std::to_string(i % 256) + "]");
    for (int i = 0; i < 700; ++i)
        stamps.push_back("2024-03-05 10:" + std::to_string(i));
    std::vector<Line> lines;
    for (std::size_t i = 0; i < 20'000; ++i) {
        const std::size_t c = i < 15'000 ? (i * 7) % 2500 : 2500 + i % 500;
        const std::size_t t = i / 29;
        lines.push_back({names[c].c_str(), static_cast<std::int64_t>((i * 13) % 50),
                         static_cast<std::int64_t>(i % 5), stamps[t].c_str(),
                         static_cast<EpochMs>(1000 * t + (i % 3 == 0 ? 500'000 : 0)),
                         static_cast<std::int64_t>(i % 4), 1, 2, 3});
    }
    lines[10].elapsed = kMax;
    lines[10 + 2500].elapsed = 5;
    lines[10 + 5000].elapsed = -7;
    const std::vector<ClientStatsEntry> list = entries(lines);
    const ClientStatsResults one = computeClientStatsResults(std::span<const ClientStatsEntry>(list), {1, 1});
    ASSERT_EQ(one.clientSummary.size(), 3000u);
    for (const GroupSplit split : {GroupSplit{1, 5}, GroupSplit{7, 1}, GroupSplit{6, 16}}) {
        SCOPED_TRACE(testing::Message()
                     << split.segments << " segments, " << split.partitions << " partitions");
        const ClientStatsResults cut =
            computeClientStatsResults(std::span<const ClientStatsEntry>(list), split);
        EXPECT_EQ(cut.summary, one.summary);
        EXPECT_TRUE(cut.clientSummary == one.clientSummary);
        EXPECT_EQ(cut.anomalousClients, one.anomalousClients);
        EXPECT_EQ(cut.remoteCallsTimeSeries, one.remoteCallsTimeSeries);
    }
}

// The rows name their clients by the bytes of the log's text: the results
// keep that text alive after the log is closed, and let it go with them.
TEST(ClientStatsResults, KeepTheLogTextTheirNamesReadAlive) {
    auto text = std::make_shared<const std::string>("Anna (PC) [10.0.0.1]Bert (Mac) [10.0.0.2]");
    const std::weak_ptr<const std::string> watch = text;
    std::vector<ClientStatsEntry> rows(3);
    rows[0].clientName = Text(std::string_view(*text).substr(0, 20));
    rows[1].clientName = Text(std::string_view(*text).substr(20));
    rows[2].clientName = rows[0].clientName;
    rows[0].elapsedTime = 7;
    auto view = std::make_unique<EntryView<ClientStatsEntry>>(
        FilteredEntries(std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                             std::vector<LogEntryList::Owner>{text}),
                        nullptr));
    text.reset();
    auto results = std::make_unique<ClientStatsResults>(computeClientStatsResults(*view));
    view.reset(); // the log is closed while the figures are shown
    ASSERT_FALSE(watch.expired());
    ASSERT_EQ(results->clientSummary.size(), 2u);
    EXPECT_EQ(results->clientSummary[0].client.toQString(), QStringLiteral("Anna (PC) [10.0.0.1]"));
    EXPECT_EQ(results->clientSummary[1].client.toQString(), QStringLiteral("Bert (Mac) [10.0.0.2]"));
    results.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ClientProcessingTime, IsTheRestOfElapsedNeverNegative) {
    const struct {
        std::int64_t elapsed, wait, io, processing;
    } cases[] = {
        {100, 20, 30, 50},
        {100, 80, 30, 0},    // wait + I/O above elapsed
        {kMax, -5, 0, kMax}, // saturates instead of wrapping
        {std::numeric_limits<std::int64_t>::min(), kMax, kMax, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(processingTime(c.elapsed, c.wait, c.io), c.processing) << c.elapsed << " " << c.wait;
}

TEST(ClientCharts, LabelsAreCutPerCharacterAndEveryClientKeepsItsBar) {
    // 43 characters, the 42nd differing; "é" written as e + combining accent.
    const QString stem = QString::fromUtf8("Re\u0301ception desk workstation number twe");
    const QString a = stem + QStringLiteral("lve--A");
    const QString b = stem + QStringLiteral("lve--B");
    const QByteArray bytesA = a.toUtf8(), bytesB = b.toUtf8();
    std::vector<ClientSummaryRow> rows = {
        {Text(std::string_view(bytesA.constData(), static_cast<std::size_t>(bytesA.size()))), 0, 9000, 1000,
         2000},
        {Text(std::string_view(bytesB.constData(), static_cast<std::size_t>(bytesB.size()))), 0, 100, 80,
         30}};
    const auto bars = clientElapsedBars(rows, 10, 30);
    ASSERT_EQ(bars.size(), 2u);
    // A cut label ends in "…": it never reads as another client.
    EXPECT_EQ(bars[0].label, leadingGraphemes(a, 30) + QChar(0x2026));
    EXPECT_EQ(bars[0].label.size(), 32); // the accent does not count as a character
    EXPECT_EQ(bars[0].value, 9000);
    EXPECT_EQ(bars[0].wholeLabel, a); // the tool tip names the client whole

    const auto segments = clientTimeBreakdown(rows, 8, 40);
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[0].label, segments[3].label); // equal cut labels…
    EXPECT_EQ(segments[0].bar, std::optional(0));    // …still two bars
    EXPECT_EQ(segments[3].bar, std::optional(1));
    EXPECT_EQ(segments[2].category, processingCategoryName());
    EXPECT_DOUBLE_EQ(segments[2].value, 6.0);
    EXPECT_DOUBLE_EQ(segments[5].value, 0.0); // wait + I/O above elapsed
    EXPECT_EQ(segments[0].wholeLabel, a);
    EXPECT_EQ(segments[3].wholeLabel, b);
    EXPECT_TRUE(segments[0].label.endsWith(QChar(0x2026)));
    EXPECT_EQ(clientTimeBreakdown(rows, 8, std::nullopt)[0].label, a);
    EXPECT_EQ(clientTimeBreakdown(rows, 8, std::nullopt)[0].wholeLabel, QString());
}

// Addresses cut at 30 and 40 characters, on every side of the cut: a cut
// label ends in "…" and its tool tip names the client; a whole one has neither.
// A cut never shows part of a figure: the label is the client's start up to
// the cut, less a figure the cut falls in, and no digit stands against the
// mark ("[172.16.1…" reads as another address, "Office 3…" as a cut number).
TEST(ClientCharts, ACutLabelEndsInAnEllipsisAndItsToolTipNamesTheClient) {
    static const QRegularExpression kFigureCut(QStringLiteral("\\d[.,:]?\u2026"));
    static const QRegularExpression kWordCharacter(QStringLiteral("[^\\d.,:\\s\\[(]"));
    const QString host = QStringLiteral("Accounting workstation 3 ");
    for (const QString& address : {QStringLiteral("[172.16.1.75]"), QStringLiteral("[192.168.100.200]"),
                                   QStringLiteral("[10.0.0.1]"), QStringLiteral("[fe80::1]")}) {
        for (qsizetype length = 0; length <= 20; ++length) {
            const QString client = host.left(length) + address;
            const QByteArray bytes = client.toUtf8();
            const std::vector<ClientSummaryRow> rows = {
                {Text(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))), 0, 9000,
                 1000, 2000}};
            for (qsizetype limit : {30, 40}) {
                const bool cut = client.size() > limit;
                const QString label = limit == 30 ? clientElapsedBars(rows, 10, limit)[0].label
                                                  : clientTimeBreakdown(rows, 8, limit)[0].label;
                const QString whole = limit == 30 ? clientElapsedBars(rows, 10, limit)[0].wholeLabel
                                                  : clientTimeBreakdown(rows, 8, limit)[0].wholeLabel;
                if (!cut) {
                    EXPECT_EQ(label, client);
                } else {
                    ASSERT_TRUE(label.endsWith(QChar(0x2026))) << label.toStdString();
                    const QString kept = label.chopped(1);
                    EXPECT_TRUE(client.startsWith(kept.trimmed())) << label.toStdString();
                    EXPECT_LE(kept.size(), limit) << label.toStdString();
                    EXPECT_FALSE(label.contains(kFigureCut)) << label.toStdString();
                    // Only a figure and what opens it are left out.
                    EXPECT_FALSE(client.mid(kept.size(), limit - kept.size()).contains(kWordCharacter))
                        << label.toStdString();
                }
                EXPECT_EQ(whole, cut ? client : QString()) << client.toStdString();
            }
        }
    }
}

} // namespace
} // namespace quorvane
