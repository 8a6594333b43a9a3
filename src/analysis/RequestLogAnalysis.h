#pragma once

// The figures of the request logs (Data API, OData, Web Publishing Engine),
// one computation configured per log: the error count and the distinct
// addresses, accounts and databases; a breakdown per address, account and
// database (the databases only where the log names them) listing the other
// values each key was seen with; the count of every HTTP method (module type
// in the WPE log); the FileMaker error codes met; and the requests-and-errors
// timeline. Also the narrowing of the entry table by the screens' filters.
// Pure functions over an immutable snapshot; any thread.
//
// What a log counts as an error differs on purpose: the Data API and OData
// logs mean a line whose level is exactly "ERROR" (so a line may carry an
// error code and still be no error), the WPE log a line whose error code is
// not 0. The error-code list of every log counts each code other than 0,
// whatever the level.

#include "analysis/BucketTimeline.h"
#include "analysis/ChartSeries.h"
#include "analysis/grouping/TextKey.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

// How a request log is laid out for the shared computation.
struct RequestLogLayout {
    bool hasDatabase = true;   // the log names databases: a third breakdown
    bool thinTimeline = false; // the timeline is thinned to kRequestTimelinePointBudget points a series
};

inline constexpr int kRequestTimelinePointBudget = 1000;

// The database an OData request addresses: the first match of
// "/fmi/odata/v4/([^/]+)" in the endpoint, case-sensitive.
std::optional<std::string_view> odataDatabase(std::string_view endpoint);

// What the computation reads of each log's entries.
template <typename E> struct RequestLog;

template <> struct RequestLog<FmdapiEntry> {
    static constexpr RequestLogLayout layout{true, false};
    static bool isError(const FmdapiEntry& e) { return e.level == std::string_view("ERROR"); }
    static std::int64_t errorCode(const FmdapiEntry& e) { return e.errorCode; }
    static std::string_view ip(const FmdapiEntry& e) { return e.ipAddress; }
    static std::string_view account(const FmdapiEntry& e) { return e.accountName; }
    static std::optional<std::string_view> database(const FmdapiEntry& e) {
        return e.database ? std::optional<std::string_view>(e.database.value().view()) : std::nullopt;
    }
    static std::string_view category(const FmdapiEntry& e) { return e.httpMethod; }
};

template <> struct RequestLog<FmodataEntry> {
    static constexpr RequestLogLayout layout{true, false};
    static bool isError(const FmodataEntry& e) { return e.level == std::string_view("ERROR"); }
    static std::int64_t errorCode(const FmodataEntry& e) { return e.errorCode; }
    static std::string_view ip(const FmodataEntry& e) { return e.ipAddress; }
    static std::string_view account(const FmodataEntry& e) { return e.accountName; }
    static std::optional<std::string_view> database(const FmodataEntry& e) {
        return odataDatabase(e.endpoint);
    }
    static std::string_view category(const FmodataEntry& e) { return e.httpMethod; }
};

template <> struct RequestLog<WpeEntry> {
    static constexpr RequestLogLayout layout{false, true};
    static bool isError(const WpeEntry& e) { return e.fmErrorCode != 0; }
    static std::int64_t errorCode(const WpeEntry& e) { return e.fmErrorCode; }
    static std::string_view ip(const WpeEntry& e) { return e.clientIP; }
    static std::string_view account(const WpeEntry& e) { return e.accountName; }
    static std::optional<std::string_view> database(const WpeEntry&) { return std::nullopt; }
    static std::string_view category(const WpeEntry& e) { return e.moduleType; }
};

// The breakdowns, in the order of the screens' panels.
enum class RequestBreakdown { ip, account, database };

struct RequestSummary {
    std::int64_t errorCount = 0;
    std::int64_t uniqueIPs = 0;      // the empty address counts
    std::int64_t uniqueAccounts = 0; // the empty account does not
    std::int64_t uniqueDatabases = 0;
    friend bool operator==(const RequestSummary&, const RequestSummary&) = default;
};

// One row of a breakdown panel. `id` (= `primaryLabel`) is the key; the
// columns list, per other field, the distinct values met with the key,
// sorted by code point and joined with ", " (empty when there were none):
//   address → accounts, databases, methods;  account → addresses, databases,
//   methods;  database → addresses, accounts, methods  (no databases in WPE).
struct RequestBreakdownRow {
    QString id;
    QString primaryLabel;
    std::int64_t requests = 0;
    std::int64_t errors = 0;
    QStringList columns;
    friend bool operator==(const RequestBreakdownRow&, const RequestBreakdownRow&) = default;
};

// One row of the error-code list: the code, the catalogue's message (or
// "Unknown") and the number of entries with that code.
struct RequestErrorCodeRow {
    std::int64_t id = 0;
    QString description;
    std::int64_t count = 0;
    friend bool operator==(const RequestErrorCodeRow&, const RequestErrorCodeRow&) = default;
};

struct RequestLogResults {
    RequestSummary summary;
    // By requests, most first; equal counts in order of first appearance.
    std::vector<RequestBreakdownRow> ipBreakdownRows;
    std::vector<RequestBreakdownRow> accountBreakdownRows;
    std::vector<RequestBreakdownRow> databaseBreakdownRows;
    // Entries per method (module type), in order of first appearance.
    std::vector<std::pair<QString, std::int64_t>> categoryCounts;
    // By count, most first; equal counts in order of first appearance.
    std::vector<RequestErrorCodeRow> errorCodeRows;
    // "Requests" then "Errors" per bucket.
    std::vector<TimeSeriesDataPoint> timelineSeries;
    double timelineBucketSeconds = kDefaultTimelineBucketSeconds;
    std::int64_t timelineLeftOut = 0;
    OptionalDateRange timelineChartedRange;

    const std::vector<RequestBreakdownRow>& breakdownRows(RequestBreakdown breakdown) const;
};

// The localized series names of the timeline and the description of a code
// the catalogue lacks.
QString requestsSeriesName();
QString requestErrorsSeriesName();
QString unknownErrorCodeText();

// The counting pass behind computeRequestLogResults, one call per entry.
class RequestTally {
public:
    explicit RequestTally(RequestLogLayout layout);
    ~RequestTally();
    RequestTally(const RequestTally&) = delete;
    RequestTally& operator=(const RequestTally&) = delete;

    // The texts must stay valid until finish().
    void add(bool isError, std::int64_t errorCode, std::string_view ip, std::string_view account,
             std::optional<std::string_view> database, std::string_view category);
    // Everything but the timeline.
    RequestLogResults finish();

private:
    struct State;
    std::unique_ptr<State> d_;
};

// The whole computation over any range of one log's entries.
template <std::ranges::input_range Entries>
RequestLogResults computeRequestLogResults(const Entries& entries) {
    using E = std::ranges::range_value_t<Entries>;
    using Log = RequestLog<E>;
    RequestTally tally(Log::layout);
    for (const E& e : entries)
        tally.add(Log::isError(e), Log::errorCode(e), Log::ip(e), Log::account(e), Log::database(e),
                  Log::category(e));
    RequestLogResults results = tally.finish();
    const std::array<QString, 2> names = {requestsSeriesName(), requestErrorsSeriesName()};
    BucketTimeline timeline =
        bucketTimeline(entries, names, [](const E& e) -> std::uint32_t { return Log::isError(e) ? 3u : 1u; });
    results.timelineSeries = Log::layout.thinTimeline
                                 ? downsampleSeries(timeline.points, kRequestTimelinePointBudget, false)
                                 : std::move(timeline.points);
    results.timelineBucketSeconds = timeline.bucketSeconds;
    results.timelineLeftOut = timeline.leftOut;
    results.timelineChartedRange = timeline.chartedRange;
    return results;
}

// The table's filters; absent means "any".
struct RequestTableFilters {
    bool errorsOnly = false;
    OptionalDateRange range; // both ends included
    std::optional<std::int64_t> errorCode;
    std::optional<QString> ip;
    std::optional<QString> account;
    std::optional<QString> database; // entries without a database never match

    // A selection or the range is set; the errors-only switch alone does not count.
    bool hasActiveFilters() const { return range || errorCode || ip || account || database; }
    bool isEmpty() const { return !errorsOnly && !hasActiveFilters(); }
    const std::optional<QString>& selection(RequestBreakdown breakdown) const;
    std::optional<QString>& selection(RequestBreakdown breakdown);
    friend bool operator==(const RequestTableFilters&, const RequestTableFilters&) = default;
};

// The entries that pass every set filter, in their order.
template <typename E>
EntryView<E> filterRequestEntries(const EntryView<E>& entries, const RequestTableFilters& filters) {
    using Log = RequestLog<E>;
    if (filters.isEmpty() || entries.empty()) return entries;
    const auto key = [](const std::optional<QString>& text) {
        return text ? std::optional<TextKey>(TextKey(*text)) : std::nullopt;
    };
    const std::optional<TextKey> ip = key(filters.ip), account = key(filters.account),
                                 database = key(filters.database);
    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const E& e = entries[i];
        if (filters.errorsOnly && !Log::isError(e)) continue;
        if (filters.range && !filters.range->contains(e.timestamp)) continue;
        if (filters.errorCode && Log::errorCode(e) != *filters.errorCode) continue;
        if (ip && !ip->matches(Log::ip(e))) continue;
        if (account && !account->matches(Log::account(e))) continue;
        if (database) {
            const std::optional<std::string_view> name = Log::database(e);
            if (!name || !database->matches(*name)) continue;
        }
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<E>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

} // namespace quorvane
