// The Event and Access log rules at their boundaries.

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Runs the Event and Access log rules on hand-made entries and compares their findings with exact
// text. Small builders set a time plus the few fields the rules look at, and operator+ joins lists
// into a mixed log. In the expected lists for events, single anomalies such as crashes come before
// error bursts; for access, denial clusters come before mass disconnects. Some rows give their
// entries out of time order, so a rule has to sort out the times itself before it groups them.
EventLogEntry ev(double secs, Severity severity, EventCategory category = EventCategory::other,
                 std::int64_t eventId = 1, std::string_view description = "entry") {
    EventLogEntry e;
    e.timestamp = at(secs);
    e.severity = severity;
    e.category = category;
    e.eventId = eventId;
    e.description = Text(description);
    return e;
}

// Category other leaves the event ID to decide whether an error is more than that: 701 also makes
// it a crash and 1238 a blocked schedule.
EventLogEntry err(double secs, std::int64_t eventId = 1, std::string_view description = "failed") {
    return ev(secs, Severity::error, EventCategory::other, eventId, description);
}

// ID and text are the same for each entry, so only count and spacing decide whether a burst forms.
std::vector<EventLogEntry> errorsAt(std::initializer_list<double> seconds, std::int64_t eventId = 1) {
    std::vector<EventLogEntry> out;
    for (double s : seconds)
        out.push_back(err(s, eventId));
    return out;
}

// Severity information keeps these out of the error bursts, so such a row tests the disconnect
// cluster alone. The times may be unsorted.
std::vector<EventLogEntry> disconnectsAt(std::vector<double> seconds) {
    std::vector<EventLogEntry> out;
    for (double s : seconds)
        out.push_back(ev(s, Severity::information, EventCategory::clientDisconnect, 22, "gone"));
    return out;
}

// Serves event and access entries alike. Both sides must already be vectors, because T cannot be
// deduced from a bare brace list; hence std::vector{err(...)} in the rows.
template <typename T> std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct EventCase {
    const char* name;
    std::vector<EventLogEntry> entries;
    std::function<void(DetectionThresholds&)> edit;
    // In these strings "@10--" is an anomaly at 10 s without an end time, and a dash after m= or
    // t= means there is no such value.
    std::vector<std::string> expected;
};

// A single anomaly needs one entry, and each kind keeps the input order: the abort at 20 s is
// listed before the one at 5 s. One entry can match twice, as category scheduleAborted with ID
// 1238 gives an aborted and a blocked finding. Bursts count an error with ID 1238 but leave out
// 701 and aborted schedules, so four plain errors with one of each stay below the minimum of 5.
TEST(EventRule, ReportsAtItsExactBoundaries) {
    const auto keep = [](DetectionThresholds&) {};
    // Copies type and codes, since the returned function runs later in the loop. Omission is per
    // log and touches bursts only: omitting 9 for event removes the fifth error, omitting it for
    // scriptEvent does not, and a crash with an omitted 701 is still reported.
    const auto omit = [](LogType type, std::set<std::int64_t> codes) {
        return [=](DetectionThresholds& t) { t.omittedErrorCodes[type] = codes; };
    };
    // Shared by the rows whose fifth counted error lies at 40 s, whatever its event ID.
    const std::string burst5 = "Error Event/Warning @0-40 n=5 m=- t=- | 5 errors in 5 minutes | failed";
    // Windows include their far edge: errors at 100 and 400 s pair up, 0 and 301 do not, and the
    // warning at 0 s opens no window. Disconnects at 0, 30, 60, 90 and 120 s make a cluster; with
    // 121 as the last they do not. A span of 99.9 s reads "99s" while the end time keeps its
    // fraction. With a minimum of 5, fifteen errors or ten disconnects are critical. Scaling up
    // the lowest 64-bit minimum would overflow, so the critical bound must saturate, and two
    // errors then exceed it.
    const EventCase cases[] = {
        {"one crash alone is reported",
         {ev(10, Severity::error, EventCategory::processCrash, 701, "fmsase crashed")},
         keep,
         {"Process Crash/Critical @10-- n=1 m=- t=- | Process crash (Event 701) | fmsase crashed"}},
        {"one entry can give two single anomalies, each in its own run",
         {ev(20, Severity::warning, EventCategory::scheduleAborted, 1238, "Schedule \"Nightly\" aborted"),
          ev(5, Severity::warning, EventCategory::scheduleAborted, 150, "Schedule \"B\" aborted")},
         keep,
         {"Schedule Aborted/Warning @20-- n=1 m=- t=- | Schedule aborted | Schedule \"Nightly\" aborted",
          "Schedule Aborted/Warning @5-- n=1 m=- t=- | Schedule aborted | Schedule \"B\" aborted",
          "Schedule Blocked/Warning @20-- n=1 m=- t=- | Schedule blocked from running | Schedule \"Nightly\" "
          "aborted"}},
        {"four errors are no burst", errorsAt({0, 10, 20, 30}), keep, {}},
        {"five errors are a warning", errorsAt({0, 10, 20, 30, 40}), keep, {burst5}},
        {"fifteen errors are critical",
         errorsAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
         keep,
         {"Error Event/Critical @0-14 n=15 m=- t=- | 15 errors in 5 minutes | failed"}},
        {"an error with event 1238 counts towards a burst",
         errorsAt({0, 10, 20, 30}) + std::vector{err(40, 1238)},
         keep,
         {"Schedule Blocked/Warning @40-- n=1 m=- t=- | Schedule blocked from running | failed", burst5}},
        {"errors with event 701 or an aborted schedule never count",
         errorsAt({0, 10, 20, 30}) +
             std::vector{err(40, 701), ev(41, Severity::error, EventCategory::scheduleAborted, 3, "failed")},
         keep,
         {"Process Crash/Critical @40-- n=1 m=- t=- | Process crash (Event 701) | failed",
          "Schedule Aborted/Warning @41-- n=1 m=- t=- | Schedule aborted | failed"}},
        {"an omitted 701 still reports the crash",
         {err(0, 701)},
         omit(LogType::event, {701}),
         {"Process Crash/Critical @0-- n=1 m=- t=- | Process crash (Event 701) | failed"}},
        {"an omitted event ID vanishes from bursts only",
         errorsAt({0, 10, 20, 30}) + std::vector{err(40, 9)},
         omit(LogType::event, {9}),
         {}},
        {"codes omitted for another log do nothing",
         errorsAt({0, 10, 20, 30}) + std::vector{err(40, 9)},
         omit(LogType::scriptEvent, {9}),
         {burst5}},
        {"the burst detail is the earliest error's description",
         std::vector{err(30, 1, "third"), err(0, 1, "first"), err(10, 1, "second")},
         [](DetectionThresholds& t) { t.errorBurstMinCount = 3; },
         {"Error Event/Warning @0-30 n=3 m=- t=- | 3 errors in 5 minutes | first"}},
        {"errors exactly 300 s apart share a window; other severities neither anchor nor extend",
         std::vector{ev(0, Severity::warning), err(100), ev(200, Severity::information), err(400)},
         [](DetectionThresholds& t) { t.errorBurstMinCount = 2; },
         {"Error Event/Warning @100-400 n=2 m=- t=- | 2 errors in 5 minutes | failed"}},
        {"errors 301 s apart do not",
         errorsAt({0, 301}),
         [](DetectionThresholds& t) { t.errorBurstMinCount = 2; },
         {}},
        {"five disconnects within 120 s are a warning cluster",
         disconnectsAt({120, 0, 60, 30, 90}),
         keep,
         {"Disconnect Cluster/Warning @0-120 n=5 m=5 t=5 | 5 disconnects in 120s | Cluster of 5 client "
          "disconnects — may indicate server instability"}},
        {"ten within 120 s are critical; the span is truncated to whole seconds",
         disconnectsAt({0, 10, 20, 30, 40, 50, 60, 70, 80, 99.9}),
         keep,
         {"Disconnect Cluster/Critical @0-99.9 n=10 m=10 t=5 | 10 disconnects in 99s | Cluster of 10 client "
          "disconnects — may indicate server instability"}},
        {"the cluster window comes from the thresholds", disconnectsAt({0, 30, 60, 90, 121}), keep, {}},
        {"a minimum far below zero saturates its critical bound",
         errorsAt({0, 1}),
         [](DetectionThresholds& t) { t.errorBurstMinCount = std::numeric_limits<std::int64_t>::min(); },
         {"Error Event/Critical @0-1 n=2 m=- t=- | 2 errors in 5 minutes | failed"}},
    };
    for (const EventCase& c : cases) {
        DetectionThresholds t = defaults();
        c.edit(t);
        // Compares whole lists, so a surplus finding or a changed order fails the row as well.
        EXPECT_EQ(describe(detectEventAnomalies(viewOf(c.entries), t)), c.expected) << c.name;
    }
}

AccessLogEntry access(double secs, AccessAction action) {
    AccessLogEntry e;
    e.timestamp = at(secs);
    e.action = action;
    return e;
}

std::vector<AccessLogEntry> accessAt(AccessAction action, std::vector<double> seconds) {
    std::vector<AccessLogEntry> out;
    for (double s : seconds)
        out.push_back(access(s, action));
    return out;
}

std::vector<double> spread(int count, double step) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i)
        out.push_back(i * step);
    return out;
}

// Has no threshold edit, unlike EventCase; these rows run with the defaults.
struct AccessCase {
    const char* name;
    std::vector<AccessLogEntry> entries;
    std::vector<std::string> expected;
};

// Five denials within 300 s, far edge included, form a cluster, and ten make it critical. Clusters
// do not overlap: the denials from 0 to 240 s form one, and the sixth at 360 s is left over and
// dropped. Mass disconnects need ten within 60 s and are critical from the start.
TEST(AccessRule, ReportsDenialClustersThenMassDisconnects) {
    const std::string denied5 = "Access Denied/Warning @0-240 n=5 m=5 t=5 | 5 access denied in 5 minutes | "
                                "Possible brute force or misconfigured client";
    // Begins with the separator because it follows a summary whose count varies between rows.
    const std::string mass = " | Mass disconnection event — possible server crash or network failure";
    // Twenty disconnects 3 s apart end at 57 s and give one finding with n=20, not two of ten. In
    // the row of mixed actions, 4 denials and 9 disconnects fall within 9 s; counted together,
    // these 13 would reach either minimum, so the actions must be told apart before counting.
    const AccessCase cases[] = {
        {"four denials are nothing", accessAt(AccessAction::denied, {0, 60, 120, 180}), {}},
        {"five within 300 s are a warning; the sixth alone is nothing",
         accessAt(AccessAction::denied, {360, 0, 60, 120, 180, 240}),
         {denied5}},
        {"a denial exactly 300 s after the first belongs",
         accessAt(AccessAction::denied, {0, 1, 2, 3, 300}),
         {"Access Denied/Warning @0-300 n=5 m=5 t=5 | 5 access denied in 5 minutes | Possible brute force or "
          "misconfigured client"}},
        {"ten denials are critical",
         accessAt(AccessAction::denied, spread(10, 10)),
         {"Access Denied/Critical @0-90 n=10 m=10 t=5 | 10 access denied in 5 minutes | Possible brute force "
          "or "
          "misconfigured client"}},
        {"nine disconnects within 60 s are nothing", accessAt(AccessAction::disconnect, spread(9, 5)), {}},
        {"ten within 60 s are critical",
         accessAt(AccessAction::disconnect, spread(10, 6)),
         {"Mass Disconnect/Critical @0-54 n=10 m=10 t=10 | 10 disconnects in under 1 minute" + mass}},
        {"twenty within 60 s make one cluster",
         accessAt(AccessAction::disconnect, spread(20, 3)),
         {"Mass Disconnect/Critical @0-57 n=20 m=20 t=10 | 20 disconnects in under 1 minute" + mass}},
        {"the window is a fixed 60 s", accessAt(AccessAction::disconnect, spread(10, 6.7)), {}},
        {"other actions never take part, denials count only as denials",
         accessAt(AccessAction::connect, spread(10, 1)) +
             accessAt(AccessAction::openDatabase, spread(10, 1)) +
             accessAt(AccessAction::denied, spread(4, 1)) + accessAt(AccessAction::disconnect, spread(9, 1)),
         {}},
        {"denials come before mass disconnects",
         accessAt(AccessAction::disconnect, spread(10, 1)) +
             accessAt(AccessAction::denied, {0, 60, 120, 180, 240}),
         {denied5, "Mass Disconnect/Critical @0-9 n=10 m=10 t=10 | 10 disconnects in under 1 minute" + mass}},
    };
    for (const AccessCase& c : cases)
        EXPECT_EQ(describe(detectAccessAnomalies(viewOf(c.entries), defaults())), c.expected) << c.name;
}

} // namespace
