// The request logs' shared computation (Data API, OData, WPE) and the table
// filters over small hand-made entry lists.

#include "analysis/RequestLogAnalysis.h"

#include "model/LogEntryList.h"
#include "model/Timestamps.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// A whole hour, so buckets of 60, 300 and 3,600 seconds can start exactly here. Buckets of 14,400
// seconds cannot: they lie on multiples counted from the epoch, and the one holding 10:00 starts
// at 08:00.
const EpochMs kT0 = epochMsFromCivil(2024, 3, 5, 10, 0, 0);

// A text over a literal (which outlives the entry); null reads as empty.
Text text(const char* s) {
    // Passing a null pointer on as a string would be undefined, so null becomes a default Text
    // here. The result refers to the caller's bytes, which therefore have to live as long as the
    // entry does.
    return s ? Text(s) : Text();
}

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// A null database gives an entry with no database at all, which differs from an empty one. The
// other fields are plain texts, so a missing account is written as "".
FmdapiEntry dapi(EpochMs t, const char* level, std::int64_t code, const char* ip, const char* account,
                 const char* method, const char* database = nullptr) {
    FmdapiEntry e;
    e.timestamp = t;
    e.level = text(level);
    e.errorCode = code;
    e.ipAddress = text(ip);
    e.accountName = text(account);
    e.httpMethod = text(method);
    e.endpoint = text("/fmi/data/vLatest/databases/x/layouts/y/records");
    e.database = database ? OptText(database) : OptText();
    return e;
}

// There is no database parameter because the computation derives the database from the endpoint,
// as odataDatabase() does.
FmodataEntry odata(EpochMs t, const char* level, std::int64_t code, const char* ip, const char* account,
                   const char* method, const char* endpoint) {
    FmodataEntry e;
    e.timestamp = t;
    e.level = text(level);
    e.errorCode = code;
    e.ipAddress = text(ip);
    e.accountName = text(account);
    e.httpMethod = text(method);
    e.endpoint = text(endpoint);
    return e;
}

// The code comes before the address here and there is no level. The severity is filled in only to
// show that it has no influence on what counts as an error.
WpeEntry wpe(EpochMs t, std::int64_t code, const char* ip, const char* account, const char* module,
             const char* severity = "INFO") {
    WpeEntry e;
    e.timestamp = t;
    e.fmErrorCode = code;
    e.clientIP = text(ip);
    e.accountName = text(account);
    e.moduleType = text(module);
    e.severity = text(severity);
    return e;
}

// The list is held by a shared pointer because the view is used after this function has returned.
// The owners are empty since the texts refer to literals or to arrays of the calling test. The
// null second argument sets no restriction, so the view shows the whole list.
template <typename E> EntryView<E> viewOf(std::vector<E> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<E>(FilteredEntries(list, nullptr));
}

// One expected breakdown row. The columns hold the row's other fields, each already joined with ",
// ": for an address these are accounts, databases and methods, and for WPE just accounts and
// modules.
struct RowText {
    const char* key;
    std::int64_t requests;
    std::int64_t errors;
    std::vector<const char*> columns;
};

// Compares rows by position, so the order is part of the expectation.
void expectRows(const std::vector<RequestBreakdownRow>& rows, const std::vector<RowText>& expected) {
    // The loop indexes both lists, so unequal sizes have to stop it. ASSERT leaves only this
    // helper, and the calling test goes on with its next check.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].id, q(expected[i].key));
        EXPECT_EQ(rows[i].primaryLabel, rows[i].id);
        EXPECT_EQ(rows[i].requests, expected[i].requests);
        EXPECT_EQ(rows[i].errors, expected[i].errors);
        QStringList columns;
        for (const char* c : expected[i].columns)
            columns << q(c);
        EXPECT_EQ(rows[i].columns, columns);
    }
}

// ---- what counts as an error -------------------------------------------------------------------

struct ErrorCase {
    const char* level; // ignored by WPE
    std::int64_t code;
    bool dapiError;  // Data API and OData: the level is exactly "ERROR"
    bool wpeError;   // WPE: the code is not 0
    bool codeListed; // every log lists every code but 0
};

// Runs one entry per case through all three logs. The level and the code vary independently,
// because the Data API and OData judge by the level while WPE judges by the code.
class RequestErrorPredicate : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RequestErrorPredicate, EachLogCountsItsOwnErrorsAndListsEveryCodeButZero) {
    const ErrorCase& c = GetParam();
    // True only if the single row is this very code, counted once. A false result could mean no
    // row or a wrong row, which is why the Data API part also checks for emptiness.
    const auto listed = [&](const std::vector<RequestErrorCodeRow>& rows) {
        return rows.size() == 1 && rows[0].id == c.code && rows[0].count == 1;
    };
    const RequestLogResults d =
        computeRequestLogResults(std::vector{dapi(kT0, c.level, c.code, "1", "a", "GET")});
    EXPECT_EQ(d.summary.errorCount, c.dapiError ? 1 : 0);
    // The breakdown rows keep their own error count, so it is checked apart from the summary.
    // at(0) throws if the row is missing, where an index would read past the end.
    EXPECT_EQ(d.ipBreakdownRows.at(0).errors, c.dapiError ? 1 : 0);
    EXPECT_EQ(listed(d.errorCodeRows), c.codeListed);
    EXPECT_EQ(d.errorCodeRows.empty(), !c.codeListed);

    const RequestLogResults o =
        computeRequestLogResults(std::vector{odata(kT0, c.level, c.code, "1", "a", "GET", "/x")});
    EXPECT_EQ(o.summary.errorCount, c.dapiError ? 1 : 0);
    EXPECT_EQ(listed(o.errorCodeRows), c.codeListed);

    // The level goes in as the severity. With "ERROR" and code 0 the expected error count is still
    // 0.
    const RequestLogResults w =
        computeRequestLogResults(std::vector{wpe(kT0, c.code, "1", "a", "XML", c.level)});
    EXPECT_EQ(w.summary.errorCount, c.wpeError ? 1 : 0);
    EXPECT_EQ(w.accountBreakdownRows.at(0).errors, c.wpeError ? 1 : 0);
    EXPECT_EQ(listed(w.errorCodeRows), c.codeListed);
}

// The cases separate the two rules. "ERROR" with 0 is a Data API error without a listed code,
// while "INFO" with 952 is no Data API error and yet has its code listed. The spellings "error"
// and "Error" show that case matters, and -1 shows that a negative code is a code like the others.
INSTANTIATE_TEST_SUITE_P(
    Request, RequestErrorPredicate,
    ::testing::Values(ErrorCase{"ERROR", 0, true, false, false}, ErrorCase{"ERROR", 401, true, true, true},
                      ErrorCase{"error", 401, false, true, true}, ErrorCase{"Error", 0, false, false, false},
                      ErrorCase{"INFO", 952, false, true, true}, ErrorCase{"INFO", -1, false, true, true},
                      ErrorCase{"", 0, false, false, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a case name, and requires the
        // names to be unique. This text has blanks and possibly a minus sign, so it goes through
        // the helper.
        return test::caseName(std::string("level ") + info.param.level + " code " +
                              std::to_string(info.param.code));
    });

TEST(RequestErrorCodes, MostFrequentFirstWithTheCatalogueMessageOrUnknown) {
    std::vector<FmdapiEntry> entries;
    for (int i = 0; i < 3; ++i)
        entries.push_back(dapi(kT0, "ERROR", 401, "1", "a", "GET"));
    // Placed before the 952 entries on purpose: by first appearance alone 99999 would come second,
    // but its count of 1 puts it behind 952 with 3.
    entries.push_back(dapi(kT0, "INFO", 99999, "1", "a", "GET"));
    for (int i = 0; i < 3; ++i)
        entries.push_back(dapi(kT0, "INFO", 952, "1", "a", "GET"));
    // The 952 and 99999 entries have the level "INFO", so the list of codes does not depend on
    // whether an entry counts as an error.
    const RequestLogResults r = computeRequestLogResults(entries);
    ASSERT_EQ(r.errorCodeRows.size(), 3u);
    // Equal counts keep the order in which the codes first appeared.
    EXPECT_EQ(r.errorCodeRows[0].id, 401);
    EXPECT_EQ(r.errorCodeRows[0].description, QStringLiteral("No records match the request"));
    EXPECT_EQ(r.errorCodeRows[1].id, 952);
    EXPECT_EQ(r.errorCodeRows[2].id, 99999);
    EXPECT_EQ(r.errorCodeRows[2].description, QStringLiteral("Unknown"));
    EXPECT_EQ(r.errorCodeRows[2].count, 1);
}

// ---- the OData database ------------------------------------------------------------------------

TEST(ODataDatabase, FirstMatchOfTheV4PathCaseSensitive) {
    // The name runs up to the next slash or the end of the text, so a query string stays part of
    // it: "Sales?$top=5". An empty name is no match and the search goes on. In
    // "/fmi/odata/v4//fmi/odata/v4/Inner/x" the first prefix is followed directly by a slash, so
    // the second one supplies "Inner".
    const struct {
        const char* endpoint;
        const char* database; // null: none
    } cases[] = {
        {"/fmi/odata/v4/Sales/Customers('7')", "Sales"},
        {"/fmi/odata/v4/Sales", "Sales"},
        {"https://host/fmi/odata/v4/Sales?$top=5", "Sales?$top=5"},
        {"/fmi/odata/v4/", nullptr},
        {"/fmi/odata/v4//fmi/odata/v4/Inner/x", "Inner"},
        {"/FMI/odata/v4/Sales", nullptr},
        {"/fmi/odata/v3/Sales", nullptr},
        {"/fmi/data/vLatest/databases/Sales", nullptr},
        {"/fmi/odata/v4/Caf\u00e9/T", "Caf\u00e9"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto database = odataDatabase(c.endpoint);
        EXPECT_EQ(database.has_value(), c.database != nullptr) << c.endpoint;
        // EXPECT does not stop the test, so both sides are checked again before either is
        // dereferenced.
        if (database && c.database) {
            EXPECT_EQ(*database, std::string_view(c.database)) << c.endpoint;
        }
    }
}

// ---- breakdowns --------------------------------------------------------------------------------

// Two addresses, an empty address, an entry without account, an entry without
// database, methods met in any order, names that sort by code point.
std::vector<FmdapiEntry> dataApiFixture() {
    // The entries lie one millisecond apart, and the filter cases further down name them by that
    // offset, 0 to 4. Changing, adding or reordering an entry therefore alters the expected rows
    // here as well as the kept lists there.
    return {
        dapi(kT0 + 0, "INFO", 0, "10.0.0.1", "zoe", "POST", "Sales"),
        dapi(kT0 + 1, "ERROR", 401, "10.0.0.1", "Adam", "GET", "Sales"),
        dapi(kT0 + 2, "INFO", 0, "10.0.0.1", "", "GET", "\u00c9tat"),
        dapi(kT0 + 3, "INFO", 0, "10.0.0.2", "zoe", "DELETE"),
        dapi(kT0 + 4, "ERROR", 0, "", "zoe", "", "Sales"),
    };
}

TEST(RequestBreakdowns, DataApiRowsListTheOtherFieldsSortedByCodePoint) {
    const RequestLogResults r = computeRequestLogResults(dataApiFixture());
    // The figures are errors, addresses, accounts and databases. The empty address counts as an
    // address, which makes three, but the empty account does not count, which leaves zoe and Adam.
    EXPECT_EQ(r.summary, (RequestSummary{2, 3, 2, 2}));
    expectRows(r.ipBreakdownRows, {{"10.0.0.1", 3, 1, {"Adam, zoe", "Sales, \u00c9tat", "GET, POST"}},
                                   {"10.0.0.2", 1, 0, {"zoe", "", "DELETE"}},
                                   {"", 1, 1, {"zoe", "Sales", ""}}});
    expectRows(r.accountBreakdownRows, {{"zoe", 3, 1, {", 10.0.0.1, 10.0.0.2", "Sales", ", DELETE, POST"}},
                                        {"Adam", 1, 1, {"10.0.0.1", "Sales", "GET"}}});
    expectRows(r.databaseBreakdownRows, {{"Sales", 3, 2, {", 10.0.0.1", "Adam, zoe", ", GET, POST"}},
                                         {"\u00c9tat", 1, 0, {"10.0.0.1", "", "GET"}}});
    EXPECT_EQ(r.breakdownRows(RequestBreakdown::account), r.accountBreakdownRows);
    // The categories stay in the order in which they first appeared and are not sorted by count:
    // POST with 1 stands before GET with 2. The empty method is a category of its own.
    EXPECT_EQ(r.categoryCounts, (std::vector<std::pair<QString, std::int64_t>>{
                                    {q("POST"), 1}, {q("GET"), 2}, {q("DELETE"), 1}, {q(""), 1}}));
}

TEST(RequestBreakdowns, ODataTakesTheDatabaseFromTheEndpoint) {
    const std::vector<FmodataEntry> entries = {
        odata(kT0, "INFO", 0, "10.0.0.1", "zoe", "GET", "/fmi/odata/v4/Sales/Customers"),
        odata(kT0, "ERROR", 0, "10.0.0.1", "zoe", "PATCH", "/fmi/odata/v4/Sales/Orders(4)"),
        odata(kT0, "INFO", 0, "10.0.0.2", "", "GET", "/fmi/odata/v4/$metadata/"),
        odata(kT0, "INFO", 0, "10.0.0.2", "", "GET", "/other"),
    };
    const RequestLogResults r = computeRequestLogResults(entries);
    EXPECT_EQ(r.summary, (RequestSummary{1, 2, 1, 2}));
    expectRows(r.databaseBreakdownRows, {{"Sales", 2, 1, {"10.0.0.1", "zoe", "GET, PATCH"}},
                                         {"$metadata", 1, 0, {"10.0.0.2", "", "GET"}}});
    expectRows(r.ipBreakdownRows, {{"10.0.0.1", 2, 1, {"zoe", "Sales", "GET, PATCH"}},
                                   {"10.0.0.2", 2, 0, {"", "$metadata", "GET"}}});
}

TEST(RequestBreakdowns, WpeHasTwoBreakdownsOfAccountsOrAddressesAndModules) {
    const std::vector<WpeEntry> entries = {
        wpe(kT0, 0, "10.0.0.1", "zoe", "XML"),
        wpe(kT0, 802, "10.0.0.1", "", "JSON"),
        wpe(kT0, 0, "10.0.0.2", "zoe", "XML"),
    };
    // WPE entries bring no database, so that figure is 0 and its list stays empty. The module type
    // takes the place of the method, both in the last column and in the category counts.
    const RequestLogResults r = computeRequestLogResults(entries);
    EXPECT_EQ(r.summary, (RequestSummary{1, 2, 1, 0}));
    expectRows(r.ipBreakdownRows,
               {{"10.0.0.1", 2, 1, {"zoe", "JSON, XML"}}, {"10.0.0.2", 1, 0, {"zoe", "XML"}}});
    expectRows(r.accountBreakdownRows, {{"zoe", 2, 0, {"10.0.0.1, 10.0.0.2", "XML"}}});
    EXPECT_TRUE(r.databaseBreakdownRows.empty());
    EXPECT_EQ(r.categoryCounts,
              (std::vector<std::pair<QString, std::int64_t>>{{q("XML"), 2}, {q("JSON"), 1}}));
}

// The address "a" has two requests and leads. "c" and "b" have one each and stay as met, which a
// sort by name would reverse.
TEST(RequestBreakdowns, EqualRequestCountsKeepTheOrderOfFirstAppearance) {
    std::vector<FmdapiEntry> entries;
    for (const char* ip : {"c", "a", "b", "a"})
        entries.push_back(dapi(kT0, "INFO", 0, ip, "", "GET"));
    const RequestLogResults r = computeRequestLogResults(entries);
    ASSERT_EQ(r.ipBreakdownRows.size(), 3u);
    EXPECT_EQ(r.ipBreakdownRows[0].id, q("a"));
    EXPECT_EQ(r.ipBreakdownRows[1].id, q("c"));
    EXPECT_EQ(r.ipBreakdownRows[2].id, q("b"));
}

// Without entries there is no span to derive a width from, and the bucket width is then 300
// seconds. A single entry, by contrast, has a span of 0 and gets 60.
TEST(RequestBreakdowns, NoEntriesGiveZerosAndEmptyLists) {
    const RequestLogResults r = computeRequestLogResults(std::vector<FmdapiEntry>{});
    EXPECT_EQ(r.summary, RequestSummary{});
    EXPECT_TRUE(r.ipBreakdownRows.empty() && r.accountBreakdownRows.empty() &&
                r.databaseBreakdownRows.empty());
    EXPECT_TRUE(r.categoryCounts.empty());
    EXPECT_TRUE(r.errorCodeRows.empty());
    EXPECT_TRUE(r.timelineSeries.empty());
    EXPECT_EQ(r.timelineBucketSeconds, 300);
}

// ---- timeline ----------------------------------------------------------------------------------

struct SpanCase {
    double spanSeconds;
    double bucket;
};

// Rebuilds the expected bucket grid from the span and compares it with the series point by point.
class RequestTimelineBuckets : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RequestTimelineBuckets, WidthFollowsTheSpanAndBucketsStartOnMultiplesOfIt) {
    // The earliest entry 30 s into an hour, one error at the end.
    const EpochMs first = kT0 + 30'000;
    const EpochMs last = first + static_cast<EpochMs>(GetParam().spanSeconds * 1000);
    const RequestLogResults r = computeRequestLogResults(
        std::vector{dapi(first, "INFO", 0, "1", "", "GET"), dapi(last, "ERROR", 0, "1", "", "GET")});
    const double bucket = GetParam().bucket;
    EXPECT_EQ(r.timelineBucketSeconds, bucket);
    const auto bucketMs = static_cast<EpochMs>(bucket * 1000);
    // Integer division rounds down to a multiple of the width. This holds for times after the
    // epoch only, as it rounds toward zero; the test with a negative time covers the other side.
    const EpochMs base = first / bucketMs * bucketMs;
    // Both end buckets count, hence the 1. For a span of 3,600 seconds the base is 10:00:00 and
    // the last entry is at 11:00:30, so 3,630 / 300 gives 12, and there are 13 buckets.
    const auto buckets = static_cast<std::size_t>((last - base) / bucketMs + 1);
    // The series holds two points per bucket, Requests first and Errors second, including the
    // buckets without entries. The index arithmetic in the loop relies on this alternation.
    ASSERT_EQ(r.timelineSeries.size(), 2 * buckets);
    for (std::size_t i = 0; i < buckets; ++i) {
        const TimeSeriesDataPoint& requests = r.timelineSeries[2 * i];
        const TimeSeriesDataPoint& errors = r.timelineSeries[2 * i + 1];
        EXPECT_EQ(requests.date, base + bucketMs * static_cast<EpochMs>(i));
        EXPECT_EQ(errors.date, requests.date);
        EXPECT_EQ(requests.series, QStringLiteral("Requests"));
        EXPECT_EQ(errors.series, QStringLiteral("Errors"));
    }
    double requests = 0, errors = 0;
    for (const auto& p : r.timelineSeries)
        (p.series == QStringLiteral("Requests") ? requests : errors) += p.value;
    // The failed entry is also a request, so the sums are 2 and 1, not 1 and 1.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(r.timelineSeries.back().value, 1); // the error sits in the last bucket
    EXPECT_EQ(r.timelineLeftOut, 0);
}

// Each limit is tested from both sides: one hour, one day and seven days, where the limit itself
// already takes the wider bucket. Beyond that the number of buckets decides. 1,500 days make about
// 9,000 buckets of 4 hours and keep them, while 1,700 days would need about 10,200 and get whole
// days. For 69,000 days a width of 6 days would still give 11,500 buckets, and 7 days give about
// 9,860.
INSTANTIATE_TEST_SUITE_P(
    Request, RequestTimelineBuckets,
    ::testing::Values(SpanCase{0, 60}, SpanCase{3520, 60}, SpanCase{3599, 60}, SpanCase{3600, 300},
                      SpanCase{86399, 300}, SpanCase{86400, 3600}, SpanCase{604799, 3600},
                      SpanCase{604800, 14400}, SpanCase{40 * 86400.0, 14400},
                      // Longer than 10,000 buckets of 4 hours: wider
                      // buckets, whole days, every entry charted.
                      SpanCase{1500 * 86400.0, 14400}, SpanCase{1700 * 86400.0, 86400},
                      SpanCase{9998 * 86400.0, 86400}, SpanCase{10000 * 86400.0, 2 * 86400},
                      SpanCase{69000 * 86400.0, 7 * 86400}),
    [](const auto& info) { return "span" + std::to_string(static_cast<long long>(info.param.spanSeconds)); });

TEST(RequestTimeline, EntriesHalfAMinuteAndFiftyNineMinutesInGiveOneHundredAndTwentyPoints) {
    const RequestLogResults r =
        computeRequestLogResults(std::vector{dapi(kT0 + 30'000, "INFO", 0, "1", "", "GET"),
                                             dapi(kT0 + (59 * 60 + 10) * 1000, "INFO", 0, "1", "", "GET")});
    // The span is 3,520 seconds, just under an hour. The minutes 10:00 to 10:59 make 60 buckets
    // with two points each.
    EXPECT_EQ(r.timelineBucketSeconds, 60);
    ASSERT_EQ(r.timelineSeries.size(), 120u);
    EXPECT_EQ(r.timelineSeries.front().date, kT0);
    EXPECT_EQ(r.timelineSeries[2].value, 0); // an empty bucket still has its points
}

TEST(RequestTimeline, BucketsBeforeTheEpochStartOnMultiplesToo) {
    const EpochMs before = -90'000; // 1969-12-31 23:58:30
    const RequestLogResults r =
        computeRequestLogResults(std::vector{dapi(before, "INFO", 0, "1", "", "GET")});
    // -90,000 / 60,000 is -1.5. Rounding toward zero would start the bucket at -60,000, after its
    // own entry, so the start has to be rounded down to -120,000.
    ASSERT_EQ(r.timelineSeries.size(), 2u);
    EXPECT_EQ(r.timelineSeries[0].date, -120'000);
}

TEST(RequestTimeline, WpeThinsLongTimelinesAndTheOthersDoNot) {
    std::vector<WpeEntry> w;
    std::vector<FmdapiEntry> d;
    // One entry every four hours: 1,500 buckets of 14,400 s.
    for (int i = 0; i < 1500; ++i) {
        // The LL suffix is needed: 1,499 times 14,400,000 is about 21.6 billion, far beyond a
        // 32-bit int.
        w.push_back(wpe(kT0 + i * 14'400'000LL, 0, "1", "", "XML"));
        d.push_back(dapi(kT0 + i * 14'400'000LL, "INFO", 0, "1", "", "GET"));
    }
    const RequestLogResults thin = computeRequestLogResults(w);
    const RequestLogResults full = computeRequestLogResults(d);
    EXPECT_EQ(full.timelineSeries.size(), 2u * 1500);
    // The budget applies to each of the two series, hence the factor 2. The lower bound below
    // rules out a result that meets the budget by being empty.
    EXPECT_LE(thin.timelineSeries.size(), 2u * kRequestTimelinePointBudget);
    EXPECT_GT(thin.timelineSeries.size(), 0u);
}

TEST(RequestTimeline, AnOutlierDateLeavesItselfOutInsteadOfMillionsOfBuckets) {
    std::vector<FmdapiEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back(dapi(kT0 + i * 60'000LL, "INFO", 0, "1", "", "GET"));
    // The years 1 and 9999 lie on either side of the cluster, so entries have to be left out at
    // both ends. The remaining 49 minutes then decide the bucket width, which stays at 60 seconds.
    entries.push_back(dapi(epochMsFromCivil(1, 1, 1, 0, 0, 0), "INFO", 0, "1", "", "GET"));
    entries.push_back(dapi(epochMsFromCivil(9999, 12, 31, 23, 59, 59), "ERROR", 0, "1", "", "GET"));
    const RequestLogResults r = computeRequestLogResults(entries);
    EXPECT_EQ(r.timelineLeftOut, 2);
    EXPECT_EQ(r.timelineBucketSeconds, 60);
    EXPECT_EQ(r.timelineSeries.size(), 2u * 50);
    // The range is optional, so it has to be present before its lower bound is read.
    ASSERT_TRUE(r.timelineChartedRange);
    EXPECT_EQ(r.timelineChartedRange->lower, kT0);
    EXPECT_EQ(r.summary.errorCount, 1); // the figures still count every entry
}

// The earlier cluster has three entries and the later one five, so the number of entries decides
// and not which comes first. The five lie within one minute and share a bucket.
TEST(RequestTimeline, FarApartClustersChartTheLargerOne) {
    std::vector<FmdapiEntry> entries;
    const EpochMs later = epochMsFromCivil(2400, 1, 1, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
        entries.push_back(dapi(kT0 + i * 1000LL, "INFO", 0, "1", "", "GET"));
    for (int i = 0; i < 5; ++i)
        entries.push_back(dapi(later + i * 1000LL, "INFO", 0, "1", "", "GET"));
    const RequestLogResults r = computeRequestLogResults(entries);
    EXPECT_EQ(r.timelineLeftOut, 3);
    ASSERT_EQ(r.timelineSeries.size(), 2u);
    EXPECT_EQ(r.timelineSeries[0].date, later);
    EXPECT_EQ(r.timelineSeries[0].value, 5);
}

// ---- filters -----------------------------------------------------------------------------------

struct FilterCase {
    const char* name;
    RequestTableFilters filters;
    std::vector<std::int64_t> seconds; // the kept entries, by their second after kT0
    // The expected result of hasActiveFilters(). errorsOnly on its own does not make the filters
    // active, although it does drop entries.
    bool active;
};

class RequestFiltering : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RequestFiltering, KeepsTheEntriesThatPassEverySetFilterInOrder) {
    const EntryView<FmdapiEntry> all = viewOf(dataApiFixture());
    std::vector<std::int64_t> kept;
    for (const FmdapiEntry& e : filterRequestEntries(all, GetParam().filters))
        kept.push_back((e.timestamp - kT0));
    EXPECT_EQ(kept, GetParam().seconds);
    EXPECT_EQ(GetParam().filters.hasActiveFilters(), GetParam().active);
}

// Starts from filters with nothing set, which keep every entry, and lets a case change just the
// fields it is about within the list of values.
RequestTableFilters make(auto&& edit) {
    RequestTableFilters f;
    edit(f);
    return f;
}

// A filter set to an empty key is still set: the case emptyIP keeps just the entry whose address
// is empty, and does not switch the filter off. A database filter drops entries that have no
// database, and a key that no entry has gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Request, RequestFiltering,
    ::testing::Values(
        FilterCase{"none", {}, {0, 1, 2, 3, 4}, false},
        FilterCase{"errorsOnly", make([](auto& f) { f.errorsOnly = true; }), {1, 4}, false},
        FilterCase{"rangeBoundsIncluded",
                   make([](auto& f) {
                       f.range = DateRange{kT0 + 1, kT0 + 3};
                   }),
                   {1, 2, 3},
                   true},
        FilterCase{"errorCode", make([](auto& f) { f.errorCode = 401; }), {1}, true},
        FilterCase{"emptyIP", make([](auto& f) { f.ip = QString(); }), {4}, true},
        FilterCase{"account", make([](auto& f) { f.account = q("zoe"); }), {0, 3, 4}, true},
        FilterCase{"accountIsCaseSensitive", make([](auto& f) { f.account = q("Zoe"); }), {}, true},
        FilterCase{
            "databaseDropsEntriesWithout", make([](auto& f) { f.database = q("\u00c9tat"); }), {2}, true},
        FilterCase{"together",
                   make([](auto& f) {
                       // The filters are combined with "and". Errors are entries 1 and 4, zoe has
                       // 0, 3 and 4, and Sales has 0, 1 and 4, so only 4 passes all three.
                       f.errorsOnly = true;
                       f.account = q("zoe");
                       f.database = q("Sales");
                   }),
                   {4},
                   true},
        FilterCase{"goneKeyMatchesNothing", make([](auto& f) { f.ip = q("10.9.9.9"); }), {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequestFilterKeys, ODataDatabaseFilterReadsTheEndpoint) {
    const auto all = viewOf(std::vector{odata(kT0, "INFO", 0, "1", "", "GET", "/fmi/odata/v4/Sales/T"),
                                        odata(kT0 + 1, "INFO", 0, "1", "", "GET", "/x")});
    RequestTableFilters f;
    f.database = q("Sales");
    EXPECT_EQ(filterRequestEntries(all, f).size(), 1u);
}

TEST(RequestFilterKeys, AKeyFromBytesThatAreNoUtf8StillFindsItsEntries) {
    // The entries refer to this array, so it has to stay in scope until the last check. The byte
    // 0xFF never occurs in valid UTF-8.
    const char broken[] = "10.0.0.\xff";
    const auto all =
        viewOf(std::vector{dapi(kT0, "INFO", 0, broken, "", "GET"), dapi(kT0, "INFO", 0, "1", "", "GET")});
    const RequestLogResults r = computeRequestLogResults(all);
    RequestTableFilters f;
    // The key is a QString and cannot carry the invalid byte as it was, so encoding it again would
    // not give the entry's bytes. The filter has to match the entry all the same. Both addresses
    // have one request, so the first one met is row 0.
    f.ip = r.ipBreakdownRows.at(0).id;
    EXPECT_EQ(filterRequestEntries(all, f).size(), 1u);
}

} // namespace
} // namespace quorvane
