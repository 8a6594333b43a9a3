// The Event and Access log rules: single events that always matter, error
// bursts, and clusters of disconnects and denials.

#include "analysis/anomaly/AnomalyRuleSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

namespace quorvane {

using namespace anomaly;

namespace {

// Used twice: each such entry is reported on its own, and the error bursts leave it out.
constexpr std::int64_t kCrashEventId = 701;
constexpr std::int64_t kScheduleBlockedEventId = 1238;
// The mass disconnect summary says "under 1 minute" as fixed text, so the wording has to be
// changed along with this value.
constexpr double kMassDisconnectWindowSecs = 60.0;

// One anomaly per entry: the entry's moment, its description as the detail.
Anomaly singleEvent(const EventLogEntry& e, AnomalyType type, AnomalySeverity severity, QString summary) {
    // A single entry spans no period, so std::nullopt stands where the cluster rules pass the time
    // of their last entry.
    Anomaly a = makeAnomaly(LogType::event, type, severity, e.timestamp, std::nullopt, 1);
    a.summary = std::move(summary);
    a.detail = e.description.toQString();
    return a;
}

// Clusters of the entries `keep` selects, as anomalies of one kind with the
// count as metric and the minimum as threshold.
template <typename Entries, typename Keep, typename Make>
void appendClusters(const Entries& entries, Keep keep, double windowSecs, std::int64_t minCount, Make make,
                    std::vector<Anomaly>& out) {
    // Filtering happens while the order is built, so cluster bounds are positions among the kept
    // entries only. Times must therefore be read through `order`, not from `entries`.
    const TimeOrder order(entries, keep);
    for (const OrderRange& cluster : findTimeClusters(order, windowSecs, minCount)) {
        const EpochMs first = order.timestamp(cluster.begin);
        const EpochMs last = order.timestamp(cluster.end - 1);
        const auto count = static_cast<std::int64_t>(cluster.size());
        Anomaly a = make(first, last, count);
        // Set after `make` returns, so these two replace whatever `make` put there. The callers'
        // functions only have to choose type, severity and texts.
        a.metric = static_cast<double>(count);
        a.threshold = static_cast<double>(minCount);
        out.push_back(std::move(a));
    }
}

} // namespace

// The result is grouped by kind: crashes, aborted schedules, blocked schedules, error bursts, then
// disconnect clusters. Separate loops over the same entries keep that grouping, with the first
// three kinds in entry order. The tests do not exclude one another, so an aborted-schedule entry
// with event ID 1238 yields two anomalies.
std::vector<Anomaly> detectEventAnomalies(const EntryView<EventLogEntry>& entries,
                                          const DetectionThresholds& t) {
    std::vector<Anomaly> out;
    const std::size_t n = entries.size();

    for (std::size_t i = 0; i < n; ++i)
        if (entries[i].eventId == kCrashEventId)
            out.push_back(
                singleEvent(entries[i], AnomalyType::processCrash, AnomalySeverity::critical,
                            phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Process crash (Event 701)"))));
    // Recognised by category, unlike crashes and blocked schedules, which are matched by event ID.
    for (std::size_t i = 0; i < n; ++i)
        if (entries[i].category == EventCategory::scheduleAborted)
            out.push_back(singleEvent(entries[i], AnomalyType::scheduleAbort, AnomalySeverity::warning,
                                      phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Schedule aborted"))));
    for (std::size_t i = 0; i < n; ++i)
        if (entries[i].eventId == kScheduleBlockedEventId)
            out.push_back(
                singleEvent(entries[i], AnomalyType::scheduleBlocked, AnomalySeverity::warning,
                            phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Schedule blocked from running"))));

    // Error bursts, windowed over the error entries alone. Omitted event IDs
    // act only here; an error with event ID 1238 still counts.
    const std::set<std::int64_t>& omitted = omittedCodes(t, LogType::event);
    // Crashes and aborted schedules already have an anomaly each from the loops above; counting
    // them here as well would report them twice.
    const TimeOrder errors(entries, [&](const EventLogEntry& e) {
        return e.severity == Severity::error && e.eventId != kCrashEventId &&
               e.category != EventCategory::scheduleAborted && !omitted.contains(e.eventId);
    });
    // Three times the minimum makes a burst critical: with a minimum of 5, windows of 5 to 14
    // errors are warnings and 15 is critical. The saturating product keeps a very large minimum
    // from overflowing.
    const std::int64_t burstCritical = saturatingMultiply(t.errorBurstMinCount, 3);
    for (const OrderRange& w : groupIntoTimeWindows(errors, kWindowSecs)) {
        const auto count = static_cast<std::int64_t>(w.size());
        // Reaching the minimum is enough, so with a minimum of 5 a window of five errors is
        // reported and one of four is not.
        if (count < t.errorBurstMinCount) continue;
        Anomaly a = makeAnomaly(LogType::event, AnomalyType::errorEvent,
                                count >= burstCritical ? AnomalySeverity::critical : AnomalySeverity::warning,
                                errors.timestamp(w.begin), errors.timestamp(w.end - 1), count);
        a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 errors in 5 minutes"), integerText(count));
        // Only the earliest error of the window lends its description; the others show up in the
        // count alone.
        a.detail = errors.entry(w.begin).description.toQString();
        out.push_back(std::move(a));
    }

    // Critical from twice the minimum on: with 5, clusters of 5 to 9 are warnings and 10 is
    // critical.
    const std::int64_t clusterCritical = saturatingMultiply(t.disconnectClusterMinCount, 2);
    appendClusters(
        entries, [](const EventLogEntry& e) { return e.category == EventCategory::clientDisconnect; },
        t.disconnectClusterWindowSecs, t.disconnectClusterMinCount,
        [&](EpochMs first, EpochMs last, std::int64_t count) {
            Anomaly a =
                makeAnomaly(LogType::event, AnomalyType::disconnectCluster,
                            count >= clusterCritical ? AnomalySeverity::critical : AnomalySeverity::warning,
                            first, last, count);
            // The seconds shown are the actual distance between the first and last disconnect, not
            // the permitted window. Integer division drops the rest, so 1,999 ms reads as 1 s, and
            // disconnects at the same moment read as 0 s.
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 disconnects in %2s"), integerText(count),
                               integerText((last - first) / 1000));
            a.detail = phrase(
                QT_TRANSLATE_NOOP("AnomalyRules",
                                  "Cluster of %1 client disconnects — may indicate server instability"),
                integerText(count));
            return a;
        },
        out);
    return out;
}

// Runs the same clustering twice over the access log, with denials first in the result and
// disconnects after them. An entry has a single action, so it can never belong to both kinds.
std::vector<Anomaly> detectAccessAnomalies(const EntryView<AccessLogEntry>& entries,
                                           const DetectionThresholds& t) {
    std::vector<Anomaly> out;
    // Same doubling as for disconnect clusters: with a minimum of 5, the tenth denial turns the
    // cluster critical.
    const std::int64_t deniedCritical = saturatingMultiply(t.accessDeniedMinCount, 2);
    appendClusters(
        entries, [](const AccessLogEntry& e) { return e.action == AccessAction::denied; }, kWindowSecs,
        t.accessDeniedMinCount,
        [&](EpochMs first, EpochMs last, std::int64_t count) {
            Anomaly a =
                makeAnomaly(LogType::access, AnomalyType::accessDenied,
                            count >= deniedCritical ? AnomalySeverity::critical : AnomalySeverity::warning,
                            first, last, count);
            // The five minutes are fixed wording and do not follow kWindowSecs, which sets the
            // actual window, so the two must be kept in step.
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 access denied in 5 minutes"),
                               integerText(count));
            a.detail =
                phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Possible brute force or misconfigured client"));
            return a;
        },
        out);
    appendClusters(
        entries, [](const AccessLogEntry& e) { return e.action == AccessAction::disconnect; },
        kMassDisconnectWindowSecs, t.massDisconnectMinCount,
        [&](EpochMs first, EpochMs last, std::int64_t count) {
            // There is no warning level here: a cluster that reaches the minimum is critical at
            // once, so that minimum alone decides whether anything is reported.
            Anomaly a = makeAnomaly(LogType::access, AnomalyType::massDisconnect, AnomalySeverity::critical,
                                    first, last, count);
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 disconnects in under 1 minute"),
                               integerText(count));
            a.detail = phrase(QT_TRANSLATE_NOOP(
                "AnomalyRules", "Mass disconnection event — possible server crash or network failure"));
            return a;
        },
        out);
    return out;
}

} // namespace quorvane
