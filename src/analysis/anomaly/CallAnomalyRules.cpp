// The Top Call Stats rule (slow-call and lock-wait shares per window) and the
// Client Stats rule (clients whose total elapsed time stands out).

#include "analysis/anomaly/AnomalyRuleSupport.h"
#include "analysis/anomaly/AnomalyRules.h"
#include "analysis/grouping/TextGroups.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

using namespace anomaly;

namespace {

// Entries, not clients or windows: with nine or fewer, both rules return an empty list before any
// grouping.
constexpr std::size_t kMinEntries = 10;
constexpr std::size_t kMinWindows = 3;
// In microseconds, so 5 s. The comparison is strict: a peak of exactly 5,000,000 stays a warning.
constexpr std::int64_t kSlowCriticalPeakMicros = 5'000'000;
constexpr std::int64_t kLockMinElapsedMicros = 100'000;
constexpr double kLockShareFloor = 30.0;
// Reached rather than exceeded: the tenth lock call in a window already makes its anomaly
// critical.
constexpr std::int64_t kLockCriticalCount = 10;
constexpr std::size_t kMaxOperations = 3;

// Both tests are strict and the half is an integer division. An elapsed time of 100,000 fails
// whatever the wait; at 250,001 the half is 125,000, so a wait of 125,001 qualifies and 125,000
// does not.
bool isLockCall(const TopCallStatsEntry& e) {
    return e.elapsedTime > kLockMinElapsedMicros && e.waitTime > e.elapsedTime / 2;
}

// What the first pass learns about one window, kept until the limits over all windows are known.
// The shares are percentages of the window's entries, and slowPeak has a meaning only while
// slowCount is above 0.
struct CallWindow {
    OrderRange range;
    std::int64_t slowCount = 0;
    std::int64_t lockCount = 0;
    std::int64_t slowPeak = 0;
    double slowShare = 0;
    double lockShare = 0;
};

} // namespace

// Works in two passes, because a window is judged against the mean and deviation of all windows:
// the first pass measures each window, the second compares it with the two limits. Slow-call
// anomalies come first in the result, then the lock anomalies, each group in window order.
std::vector<Anomaly> detectTopCallAnomalies(const EntryView<TopCallStatsEntry>& entries,
                                            const DetectionThresholds& t) {
    std::vector<Anomaly> slow, locks;
    if (entries.size() < kMinEntries) return slow;
    const TimeOrder order(entries);
    const std::vector<OrderRange> ranges = groupIntoTimeWindows(order, kWindowSecs);
    if (ranges.size() < kMinWindows) return slow;

    // A limit that is not a number makes no call slow; one beyond the 64-bit
    // range is clamped to it.
    const bool slowLimitValid = !std::isnan(t.slowCallThresholdMicros);
    const std::int64_t slowLimit = saturatingToInt64(t.slowCallThresholdMicros);
    // Shared by the counting loop and the later search for operation names, so the names come from
    // the same calls that were counted. A call lasting exactly the limit is not slow.
    const auto isSlow = [&](const TopCallStatsEntry& e) {
        return slowLimitValid && e.elapsedTime > slowLimit;
    };

    std::vector<CallWindow> windows;
    windows.reserve(ranges.size());
    std::vector<double> slowShares, lockShares;
    for (const OrderRange& range : ranges) {
        CallWindow w{range};
        for (std::size_t k = range.begin; k < range.end; ++k) {
            const TopCallStatsEntry& e = order.entry(k);
            if (isSlow(e)) {
                // The first slow call sets the peak whatever its value. Comparing with the initial
                // 0 alone would lose a negative one: with a limit of -10, an elapsed time of -5 is
                // slow and the peak must be -5, not 0.
                if (w.slowCount == 0 || e.elapsedTime > w.slowPeak) w.slowPeak = e.elapsedTime;
                ++w.slowCount;
            }
            // Independent of the slow test, so one call can count in both columns.
            if (isLockCall(e)) ++w.lockCount;
        }
        // The lower bound of 1 keeps the divisions below defined even for an empty range. Three
        // slow calls among 12 entries give a share of 25.0.
        const double size = static_cast<double>(std::max<std::size_t>(range.size(), 1));
        w.slowShare = static_cast<double>(w.slowCount) / size * 100.0;
        w.lockShare = static_cast<double>(w.lockCount) / size * 100.0;
        slowShares.push_back(w.slowShare);
        lockShares.push_back(w.lockShare);
        windows.push_back(w);
    }

    // The baseline includes every window, also those flagged below, so an extreme window raises
    // the limit it is measured against. Shares of 0 count too and pull the mean down.
    const Baseline slowBase = baselineOf(slowShares);
    const double slowLimitShare =
        raisedLimit(slowBase.mean + t.statsSigma * slowBase.sd, t.slowCallMinPercent);
    const Baseline lockBase = baselineOf(lockShares);
    const double lockLimitShare = raisedLimit(lockBase.mean + t.statsSigma * lockBase.sd, kLockShareFloor);

    for (const CallWindow& w : windows) {
        // Range bounds are positions in `order`, not in `entries`, and the end is exclusive, so
        // the last entry stands at end - 1.
        const EpochMs first = order.timestamp(w.range.begin);
        const EpochMs last = order.timestamp(w.range.end - 1);
        // The count test keeps out a window without slow calls even if the limit were negative,
        // when a share of 0 would pass; such a window has no peak to report.
        if (w.slowShare > slowLimitShare && w.slowCount > 0) {
            // Distinct operation names of the slow calls, the first three in time order.
            std::vector<QString> operations;
            // Holds the same names as `operations`, as views, so a repeated name is recognised
            // without building a QString. The loop ends as soon as the third name is in, which
            // also keeps each search to two names at most.
            std::vector<std::string_view> seen;
            for (std::size_t k = w.range.begin; k < w.range.end && seen.size() < kMaxOperations; ++k) {
                const TopCallStatsEntry& e = order.entry(k);
                if (!isSlow(e) || std::find(seen.begin(), seen.end(), e.operation.view()) != seen.end())
                    continue;
                seen.push_back(e.operation.view());
                operations.push_back(e.operation.toQString());
            }
            // Severity follows the longest slow call, not how many there were or how large their
            // share is.
            Anomaly a = makeAnomaly(LogType::topCallStats, AnomalyType::slowCall,
                                    w.slowPeak > kSlowCriticalPeakMicros ? AnomalySeverity::critical
                                                                         : AnomalySeverity::warning,
                                    first, last, w.slowCount);
            // Metric and threshold describe a single call, in microseconds: the peak and the
            // slow-call limit. The window share that triggered the anomaly appears only in the
            // summary.
            a.metric = static_cast<double>(w.slowPeak);
            a.threshold = t.slowCallThresholdMicros;
            a.summary =
                phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 slow calls (%2% of window, peak %3)"),
                       integerText(w.slowCount), formatFixed(w.slowShare, 0), formatDuration(w.slowPeak));
            // The names must be copied before `operations` is moved into the facts below;
            // afterwards the vector can no longer be relied on to hold them.
            QStringList names(operations.begin(), operations.end());
            a.detail =
                phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Operations: %1"), names.join(QStringLiteral(", ")));
            AnomalyFacts facts;
            facts.operations = std::move(operations);
            a.facts = std::make_shared<const AnomalyFacts>(std::move(facts));
            slow.push_back(std::move(a));
        }
        // Not an alternative to the slow test: one window can yield both kinds. Metric and
        // threshold stay as makeAnomaly sets them.
        if (w.lockShare > lockLimitShare && w.lockCount > 0) {
            Anomaly a = makeAnomaly(LogType::topCallStats, AnomalyType::recordLocking,
                                    w.lockCount >= kLockCriticalCount ? AnomalySeverity::critical
                                                                      : AnomalySeverity::warning,
                                    first, last, w.lockCount);
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 record locking events (%2% of window)"),
                               integerText(w.lockCount), formatFixed(w.lockShare, 0));
            a.detail = phrase(QT_TRANSLATE_NOOP(
                "AnomalyRules", "Wait time dominates elapsed time — likely record lock contention"));
            locks.push_back(std::move(a));
        }
    }
    std::move(locks.begin(), locks.end(), std::back_inserter(slow));
    return slow;
}

// Sums elapsed time per client, then flags totals above mean plus sigma deviations. Among n values
// none can lie more than sqrt(n - 1) population deviations above the mean, so a sigma of 3 can be
// passed only from 11 clients on, however many entries there are.
std::vector<Anomaly> detectClientStatsAnomalies(const EntryView<ClientStatsEntry>& entries,
                                                const DetectionThresholds& t) {
    std::vector<Anomaly> out;
    if (entries.size() < kMinEntries) return out;
    // Each client's elapsed total, entries and time span, grouped on all
    // cores; then the clients in order of first appearance, the order their
    // totals are summed in.
    struct ClientTotal {
        std::int64_t total = 0;
        std::int64_t entryCount = 0;
        EpochMs first = 0;
        EpochMs last = 0;
    };
    const TextGroups<ClientTotal> groups = groupByText<ClientTotal>(
        entries, [](const ClientStatsEntry&) { return true; },
        [](const ClientStatsEntry& e) { return e.clientName.view(); },
        [](ClientTotal& c, const ClientStatsEntry& e, bool) {
            c.total = saturatingAdd(c.total, e.elapsedTime);
            const EpochMs time = e.timestamp;
            // An entryCount of 0 marks a client's first entry, so the count must be raised after
            // the two times are set. Otherwise `first` would be compared with its initial 0 and
            // stay there for later timestamps. Entries need not arrive in time order.
            c.first = c.entryCount == 0 ? time : std::min(c.first, time);
            c.last = c.entryCount == 0 ? time : std::max(c.last, time);
            ++c.entryCount;
        },
        groupSplit(entries.size()));
    // Locates one client: `part` and `number` index the parallel arrays in groups.parts, and
    // firstPlace is the sort key.
    struct ClientRef {
        std::uint32_t firstPlace;
        std::uint32_t part;
        std::uint32_t number;
    };
    // Floating-point sums depend on the order of their terms. Sorting by first place gives an
    // order that does not follow from how the clients were split into parts.
    const std::vector<ClientRef> clients = sortParts<ClientRef>(
        groups.parts.size(),
        [&](std::size_t p) {
            std::vector<ClientRef> refs;
            refs.reserve(groups.parts[p].values.size());
            for (std::uint32_t i = 0; i < groups.parts[p].values.size(); ++i)
                refs.push_back({groups.parts[p].firstPlaces[i], static_cast<std::uint32_t>(p), i});
            return refs;
        },
        [](const ClientRef& a, const ClientRef& b) { return a.firstPlace < b.firstPlace; });
    const auto clientAt = [&](std::size_t c) -> const ClientTotal& {
        return groups.parts[clients[c].part].values[clients[c].number];
    };
    // Mean and population deviation of the totals, computed as
    // standardDeviation does, without a copy of them (a log may hold millions
    // of clients).
    const std::size_t count = clients.size();
    const auto totalOf = [&](std::size_t c) { return static_cast<double>(clientAt(c).total); };
    double sum = 0;
    for (std::size_t c = 0; c < count; ++c)
        sum += totalOf(c);
    const double mean = sum / static_cast<double>(count);
    double squares = 0;
    for (std::size_t c = 0; c < count; ++c)
        squares += (totalOf(c) - mean) * (totalOf(c) - mean);
    const double sd = std::sqrt(squares / static_cast<double>(count));
    // One client alone has no deviation and so no outlier. The negated form also stops on NaN,
    // which `sd <= 0` would let through.
    if (!(sd > 0)) return out;
    // With a mean of 100, a deviation of 20 and a sigma of 3, totals above 160 are warnings and
    // totals above 220 are critical.
    const double limit = mean + t.clientOutlierSigma * sd;
    const double criticalBound = mean + 2.0 * t.clientOutlierSigma * sd;

    // The outliers in client order.
    struct Outlier {
        // `client` is a position in `clients`, not in a part; clientAt and the name lookup below
        // both go through it.
        std::size_t client;
        std::int64_t entryCount = 0;
        EpochMs first = 0;
        EpochMs last = 0;
    };
    std::vector<Outlier> outliers;
    for (std::size_t c = 0; c < count; ++c)
        if (totalOf(c) > limit)
            outliers.push_back({c, clientAt(c).entryCount, clientAt(c).first, clientAt(c).last});
    if (outliers.empty()) return out;

    for (const Outlier& o : outliers) {
        const double total = totalOf(o.client);
        Anomaly a = makeAnomaly(LogType::clientStats, AnomalyType::clientOutlier,
                                total > criticalBound ? AnomalySeverity::critical : AnomalySeverity::warning,
                                o.first, o.last, o.entryCount);
        a.metric = total;
        a.threshold = limit;
        // A view carries its own length and need not end in a null character, so the size is
        // passed to fromUtf8 explicitly.
        const std::string_view name = groups.parts[clients[o.client].part].texts[clients[o.client].number];
        const QString clientName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        AnomalyFacts facts;
        facts.clientName = clientName;
        a.facts = std::make_shared<const AnomalyFacts>(std::move(facts));
        a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Client outlier: %1"), clientName);
        a.detail =
            phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Total elapsed %1 — exceeds mean + %2σ threshold"),
                   formatDuration(clientAt(o.client).total), formatFixed(t.clientOutlierSigma, 0));
        out.push_back(std::move(a));
    }
    return out;
}

} // namespace quorvane
