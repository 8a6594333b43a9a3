/*
 * Turns incidents into what a reader sees and keeps a selection alive when the incident list is
 * rebuilt. The list helpers filter, page and re-find incidents; the text helpers format times, log
 * names and counts. One incident then goes through breakDownIncident, which splits its anomalies
 * by log and collects the event sequence, the matched cause patterns, the key details and the
 * troubleshooting hints. The functions work on their arguments and return new values, so they keep
 * no state between calls and can be called in any order.
 */
#include "analysis/anomaly/LogCorrelation.h"

#include "model/ErrorCodes.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// Supplies tr() under the context "LogCorrelation". The QT_TRANSLATE_NOOP marks further down name
// the same context, and a text marked under another one would not be found at run time.
struct CorrelationText {
    Q_DECLARE_TR_FUNCTIONS(LogCorrelation)
};

// The count a plural text is chosen by.
int pluralCount(std::size_t n) {
    // The cap comes before the cast, because a count above the int range would otherwise turn into
    // an unrelated, possibly negative, number and pick the wrong plural form.
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

// A plural text chosen by `n` with its number grouped as every count the user
// reads ("101,982 anomalies"): the translation puts the plain number where its
// %n stands, and that number is the only one in it.
QString withGroupedCount(QString text, std::size_t n) {
    // Uses the same cap as the tr() calls of the callers, so the digits searched for are the ones
    // %n produced. Passing a different `n` here than to tr() would leave the text ungrouped.
    const int shown = pluralCount(n);
    return text.replace(QString::number(shown), formatDecimal(shown));
}

bool hasType(const std::set<AnomalyType>& types, AnomalyType t) {
    return types.contains(t);
}

// Adds up the entries behind the anomalies of the given types, not the anomalies themselves: two
// script error bursts of 30 and 25 entries give 55, not 2. An incident without such an anomaly
// gives 0.
std::int64_t entryTotal(const Incident& incident, std::initializer_list<AnomalyType> types) {
    std::int64_t total = 0;
    for (const Anomaly& a : incident.anomalies)
        if (std::find(types.begin(), types.end(), a.anomalyType) != types.end())
            total = saturatingAdd(total, a.entryCount);
    return total;
}

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it as it is; the lookup happens
// here, at each call, so the texts follow the translation installed at that moment.
QStringList translated(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out.append(CorrelationText::tr(t));
    return out;
}

QDateTime localTime(EpochMs ms) {
    return QDateTime::fromMSecsSinceEpoch(ms); // local time
}

} // namespace

// --- the incident list ----------------------------------------------------------

std::vector<Incident> filterIncidents(const std::vector<Incident>& incidents,
                                      std::optional<AnomalySeverity> severity) {
    // Without a severity nothing is filtered and the whole list is copied. A given severity must
    // match exactly, so asking for warning leaves critical incidents out. The order is kept, but
    // positions in the result are not positions in the full list.
    if (!severity) return incidents;
    std::vector<Incident> out;
    for (const Incident& i : incidents)
        if (i.severity == *severity) out.push_back(i);
    return out;
}

// Pages count from 0. With 12 incidents and 5 per page, page 0 holds positions 0 to 4, page 2 the
// last two, and page 3 is empty. A negative page or a page size below 1 gives an empty page as
// well.
std::vector<Incident> pageOfIncidents(const std::vector<Incident>& filtered, std::int64_t pageIndex,
                                      std::int64_t perPage) {
    if (pageIndex < 0 || perPage < 1) return {};
    const auto count = static_cast<std::int64_t>(filtered.size());
    // Tested by division before the multiplication below: a page index that passes keeps `start`
    // at or under the count, so the product cannot overflow however large the index was.
    if (pageIndex > count / perPage) return {};
    const std::int64_t start = pageIndex * perPage;
    const std::int64_t end = std::min(count, start + perPage);
    // Reached when the count is an exact multiple of the page size: 10 incidents at 5 per page let
    // page 2 through the test above, but it would start at 10, just past the last one.
    if (start >= end) return {};
    return {filtered.begin() + start, filtered.begin() + end};
}

// Rounds up, so a partly filled last page counts: 11 incidents at 5 per page give (11 + 4) / 5 =
// 3. No incidents give 0 pages, which clampIncidentPage has to allow for.
std::int64_t incidentPageCount(std::size_t count, std::int64_t perPage) {
    if (perPage < 1) return 0;
    const auto n = static_cast<std::int64_t>(count);
    return (n + perPage - 1) / perPage;
}

std::int64_t clampIncidentPage(std::int64_t pageIndex, std::size_t count, std::int64_t perPage) {
    // Held at 0 or more because an empty list has 0 pages and would make this -1, and std::clamp
    // requires a lower bound that is not above the upper one. Page 7 of 11 incidents at 5 per page
    // becomes page 2; with an empty list the result is page 0.
    const std::int64_t last = std::max<std::int64_t>(0, incidentPageCount(count, perPage) - 1);
    return std::clamp<std::int64_t>(pageIndex, 0, last);
}

bool sameAnomaly(const Anomaly& a, const Anomaly& b) {
    // Comparing the pointers first settles two cases at once: both without facts, and both sharing
    // one object. Only when both point to different objects are the contents compared; facts on
    // one side alone make the anomalies differ.
    const bool sameFacts = a.facts == b.facts || (a.facts && b.facts && *a.facts == *b.facts);
    const auto sameNumber = [](const std::optional<double>& x, const std::optional<double>& y) {
        // Not-a-number figures count as equal to each other.
        if (x.has_value() != y.has_value()) return false;
        // The isnan test is needed because NaN never equals itself, so without it an anomaly with
        // such a figure would not even match its own copy.
        return !x || *x == *y || (std::isnan(*x) && std::isnan(*y));
    };
    return a.timestamp == b.timestamp && a.endTimestamp == b.endTimestamp && a.logType == b.logType &&
           a.severity == b.severity && a.anomalyType == b.anomalyType && a.summary == b.summary &&
           a.detail == b.detail && a.entryCount == b.entryCount && sameNumber(a.metric, b.metric) &&
           sameNumber(a.threshold, b.threshold) && sameFacts;
}

// Finds the first incident with the same content, for when the list was rebuilt but this incident
// did not change. Members are compared position by position, so the same anomalies in another
// order do not count as equal. followIncident is the looser match.
std::optional<std::size_t> findEqualIncident(const Incident& previous,
                                             const std::vector<Incident>& incidents) {
    for (std::size_t i = 0; i < incidents.size(); ++i) {
        const Incident& c = incidents[i];
        // The times are a cheap way to reject most candidates, but the size test is also a
        // precondition: the loop below indexes both member lists with the same `k`.
        if (c.startTime != previous.startTime || c.endTime != previous.endTime ||
            c.anomalies.size() != previous.anomalies.size())
            continue;
        bool equal = true;
        for (std::size_t k = 0; equal && k < c.anomalies.size(); ++k)
            equal = sameAnomaly(c.anomalies[k], previous.anomalies[k]);
        if (equal) return i;
    }
    return std::nullopt;
}

// Identifies an anomaly by time, log and type only. Severity, texts, counts and figures are left
// out, so an anomaly still has the same mark after those have changed, which sameAnomaly would
// report as different.
AnomalyMark markOf(const Anomaly& anomaly) {
    return {anomaly.timestamp, anomaly.logType, anomaly.anomalyType};
}

namespace {

// Sorted for two users: sharedMarks walks two lists in step, and followIncident takes the earliest
// and latest time from the two ends. The second use holds only while marks are ordered by time
// before anything else. Repeated marks are kept.
std::vector<AnomalyMark> sortedMarks(const Incident& incident) {
    std::vector<AnomalyMark> marks;
    marks.reserve(incident.anomalies.size());
    for (const Anomaly& a : incident.anomalies)
        marks.push_back(markOf(a));
    std::sort(marks.begin(), marks.end());
    return marks;
}

// How many marks the two sorted lists share, each mark counted as often as
// both hold it.
std::size_t sharedMarks(const std::vector<AnomalyMark>& a, const std::vector<AnomalyMark>& b) {
    std::size_t shared = 0;
    // Advances whichever list is behind and both on a match, so each mark is paired at most once.
    // The lists 1, 1, 2 and 1, 2, 2 share two marks: one 1 and one 2. Unsorted input would skip
    // over matches.
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared;
}

} // namespace

// Finds the incident that continues `previous` after its members have changed: the one with the
// most marks in common. If `previous` had five anomalies and a new list splits them three and two,
// the incident with three is chosen.
std::optional<std::size_t> followIncident(const Incident& previous, const std::vector<Incident>& incidents) {
    const std::vector<AnomalyMark> marks = sortedMarks(previous);
    // The loop reads the first and last mark, which an empty list does not have.
    if (marks.empty()) return std::nullopt;
    std::optional<std::size_t> best;
    std::size_t bestShared = 0;
    for (std::size_t i = 0; i < incidents.size(); ++i) {
        const Incident& c = incidents[i];
        // Its anomalies begin between its start and its end: one that lies
        // apart from all of `previous`'s shares none.
        if (c.endTime < marks.front().time || c.startTime > marks.back().time) continue;
        const std::size_t shared = sharedMarks(marks, sortedMarks(c));
        // Starting from 0 with a strict comparison means an incident that shares nothing is never
        // chosen, and of several with equal counts the earliest in the list wins.
        if (shared > bestShared) {
            best = i;
            bestShared = shared;
        }
    }
    return best;
}

// --- shared texts ----------------------------------------------------------------

QString correlationTimestamp(EpochMs time) {
    return localTime(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString incidentTimeRangeText(EpochMs start, EpochMs end) {
    // The end repeats the date only if it falls on another day. The days are compared in local
    // time, like the printed text, so an incident from 23:50 to 00:10 shows both dates while one
    // from 09:00 to 09:20 shows one.
    const QDateTime s = localTime(start);
    const QDateTime e = localTime(end);
    const QString endText =
        s.date() == e.date() ? e.toString(QStringLiteral("HH:mm:ss")) : correlationTimestamp(end);
    return correlationTimestamp(start) + QStringLiteral(" \u2013 ") + endText;
}

// Orders logs by the name the user reads rather than by enum value, which is the order the set
// gives. Each name is fetched once and kept beside its type, so the comparisons do not build it
// again; equal names stay in set order.
std::vector<LogType> logTypesByName(const std::set<LogType>& types) {
    std::vector<std::pair<QString, LogType>> named;
    for (LogType t : types)
        named.emplace_back(displayName(t), t);
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LogType> out;
    for (const auto& [name, t] : named)
        out.push_back(t);
    return out;
}

QString contributingLogsText(const Incident& incident) {
    QStringList names;
    for (LogType t : logTypesByName(incident.logTypes()))
        names.append(displayName(t));
    return names.join(QStringLiteral(", "));
}

QString incidentCountText(std::size_t count) {
    // One has a text of its own because without a loaded translation tr() only fills in the
    // number, and the source text would read "1 incidents". The same holds for anomalyCountText.
    if (count == 1) return CorrelationText::tr("1 incident");
    return withGroupedCount(CorrelationText::tr("%n incidents", nullptr, pluralCount(count)), count);
}

QString anomalyCountText(std::size_t count) {
    if (count == 1) return CorrelationText::tr("1 anomaly");
    return withGroupedCount(CorrelationText::tr("%n anomalies", nullptr, pluralCount(count)), count);
}

// --- grouping ----------------------------------------------------------------------

std::map<AnomalyType, std::vector<Anomaly>> anomaliesByType(const std::vector<Anomaly>& anomalies) {
    // Within each type the anomalies keep the order they were given in; types without an anomaly
    // have no key.
    std::map<AnomalyType, std::vector<Anomaly>> out;
    for (const Anomaly& a : anomalies)
        out[a.anomalyType].push_back(a);
    return out;
}

// Keeps only the anomalies of one log, highest severity first. The stable sort leaves anomalies of
// equal severity in the incident's order; a log that did not contribute gives an empty list.
std::vector<Anomaly> anomaliesOfLogBySeverity(const Incident& incident, LogType logType) {
    std::vector<Anomaly> out;
    for (const Anomaly& a : incident.anomalies)
        if (a.logType == logType) out.push_back(a);
    std::stable_sort(out.begin(), out.end(),
                     [](const Anomaly& a, const Anomaly& b) { return a.severity > b.severity; });
    return out;
}

// Sorts a copy, so the incident keeps its own order. Anomalies with equal timestamps stay as they
// were, which also decides which of them eventSequence meets first.
std::vector<Anomaly> anomaliesByTime(const Incident& incident) {
    std::vector<Anomaly> out = incident.anomalies;
    std::stable_sort(out.begin(), out.end(),
                     [](const Anomaly& a, const Anomaly& b) { return a.timestamp < b.timestamp; });
    return out;
}

// Shows how the incident unfolded by keeping the first anomaly of each type. Script errors at
// 10:00 and 10:02 with a slow call at 10:01 give two entries: the 10:00 script error, then the
// slow call.
std::vector<Anomaly> eventSequence(const Incident& incident) {
    std::vector<Anomaly> out;
    std::set<AnomalyType> seen;
    // The loop owns the temporary list for its whole run, so its elements can be moved from
    // without touching the incident.
    for (Anomaly& a : anomaliesByTime(incident))
        if (seen.insert(a.anomalyType).second) out.push_back(std::move(a));
    return out;
}

// --- root-cause patterns ---------------------------------------------------------

std::vector<MatchedPattern> matchRootCausePatterns(const Incident& incident, std::size_t loadedLogTypeCount) {
    // The patterns look at which anomaly types occur anywhere in the incident, not at their order
    // or overlap. Each is tested on its own, so several can match at once, and the result keeps
    // the order of the tests rather than ranking by severity or confidence.
    std::set<AnomalyType> T;
    for (const Anomaly& a : incident.anomalies)
        T.insert(a.anomalyType);
    const std::set<LogType> L = incident.logTypes();
    // Slow calls count as a slow period here, while patterns 1, 2 and 10 ask for an elapsed spike
    // itself. This flag also separates pairs: script errors lead to pattern 4 when it is set and
    // to 7 when it is not, so the two never appear together, and patterns 6 and 8 exclude each
    // other in the same way.
    const bool spike = hasType(T, AnomalyType::elapsedSpike) || hasType(T, AnomalyType::slowCall);
    const bool apiErrors = hasType(T, AnomalyType::apiError) || hasType(T, AnomalyType::odataError);
    std::vector<MatchedPattern> out;

    // 1. A backup flushed the cache.
    if (hasType(T, AnomalyType::cacheHitDrop) && hasType(T, AnomalyType::elapsedSpike)) {
        // A drop in cache hits with a spike does not name a backup as the cause. That takes either
        // an event log anomaly whose detail mentions one, in any letter case, or an aborted
        // schedule.
        const bool backup =
            std::any_of(incident.anomalies.begin(), incident.anomalies.end(), [](const Anomaly& a) {
                return a.logType == LogType::event &&
                       a.detail.contains(QStringLiteral("backup"), Qt::CaseInsensitive);
            });
        if (backup || hasType(T, AnomalyType::scheduleAbort))
            out.push_back(
                {CorrelationText::tr("Backup Performance Impact"),
                 CorrelationText::tr(
                     "A backup schedule appears to have caused cache flushing, leading to elevated "
                     "elapsed times and potential client impact."),
                 QStringLiteral("High"),
                 translated({QT_TRANSLATE_NOOP("LogCorrelation", "Schedule backups during off-peak hours"),
                             QT_TRANSLATE_NOOP("LogCorrelation",
                                               "Consider progressive backups to reduce cache impact"),
                             QT_TRANSLATE_NOOP("LogCorrelation",
                                               "Monitor cache hit ratio recovery time after backups"),
                             QT_TRANSLATE_NOOP("LogCorrelation",
                                               "Verify backup storage I/O is not saturating the disk")}),
                 PatternSeverity::warning});
    }

    // 2. CPU or memory alerts with slow calls.
    if (hasType(T, AnomalyType::facAlert) && hasType(T, AnomalyType::elapsedSpike)) {
        // The words are matched in capitals only, so a summary saying "Memory" does not count.
        // Whoever changes the wording of these summaries has to keep it in step with this test, or
        // the pattern stops matching without any error.
        const bool resource =
            std::any_of(incident.anomalies.begin(), incident.anomalies.end(), [](const Anomaly& a) {
                return a.logType == LogType::fac &&
                       (a.summary.contains(QStringLiteral("CPU"), Qt::CaseSensitive) ||
                        a.summary.contains(QStringLiteral("MEMORY"), Qt::CaseSensitive));
            });
        if (resource)
            out.push_back(
                {CorrelationText::tr("Server Resource Exhaustion"),
                 CorrelationText::tr(
                     "Admin Console reported CPU or memory alerts coinciding with performance degradation. "
                     "The "
                     "server may be under-provisioned or experiencing runaway processes."),
                 QStringLiteral("High"),
                 translated({QT_TRANSLATE_NOOP("LogCorrelation",
                                               "Check for runaway scripts or PSOS sessions consuming CPU"),
                             QT_TRANSLATE_NOOP("LogCorrelation",
                                               "Review server RAM allocation vs. cache size settings"),
                             QT_TRANSLATE_NOOP(
                                 "LogCorrelation",
                                 "Consider increasing server resources or reducing concurrent user load"),
                             QT_TRANSLATE_NOOP(
                                 "LogCorrelation",
                                 "Check for antivirus scans or OS updates running during this window")}),
                 PatternSeverity::critical});
    }

    // 3. Calls waiting on locks beside slow periods.
    if (hasType(T, AnomalyType::recordLocking) && spike)
        out.push_back(
            {CorrelationText::tr("Record Locking Contention"),
             CorrelationText::tr(
                 "Wait time dominated operations detected alongside performance spikes. Multiple clients or "
                 "scripts are likely competing for the same records."),
             hasType(T, AnomalyType::disconnectCluster) ? QStringLiteral("High") : QStringLiteral("Medium"),
             translated({QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Identify the locked table/records from TopCallStats targets"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Review script steps that hold locks for extended periods"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Consider Commit Records steps in long-running scripts"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Check for users leaving records open in connected layouts")}),
             PatternSeverity::warning});

    // 4. Failing scripts in a slow period.
    if (hasType(T, AnomalyType::scriptError) && spike)
        out.push_back(
            {CorrelationText::tr("Script Error Cascade"),
             CorrelationText::tr("Script execution errors coincided with performance issues. Failing scripts "
                                 "may be retrying, "
                                 "creating load, or leaving records in inconsistent states."),
             QStringLiteral("Medium"),
             translated({QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Check which scripts are failing and their error codes"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Review script error handling \u2014 are failed scripts "
                                           "retrying aggressively?"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Verify scripts are not leaving records locked on error"),
                         QT_TRANSLATE_NOOP("LogCorrelation",
                                           "Check if scheduled scripts are running during peak usage")}),
             PatternSeverity::warning});

    // 5. Crashes or everybody thrown out at once.
    const bool crash = hasType(T, AnomalyType::processCrash);
    // A process crash is enough alone and gives high confidence. Without one, both kinds of
    // disconnect anomaly are required and the confidence drops to medium; either kind alone
    // matches nothing here.
    if (crash || (hasType(T, AnomalyType::massDisconnect) && hasType(T, AnomalyType::disconnectCluster)))
        out.push_back(
            {CorrelationText::tr("Server Crash / Instability"),
             CorrelationText::tr(
                 "Process crashes and/or mass disconnections detected. The FileMaker Server process may have "
                 "crashed and restarted."),
             crash ? QStringLiteral("High") : QStringLiteral("Medium"),
             translated(
                 {QT_TRANSLATE_NOOP("LogCorrelation", "Check Event Log for Event 701 crash details"),
                  QT_TRANSLATE_NOOP("LogCorrelation", "Review crash logs (fmscwpc) for stack traces"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Check if the crash correlates with specific client operations"),
                  QT_TRANSLATE_NOOP("LogCorrelation", "Verify server is running the latest FMS patch"),
                  QT_TRANSLATE_NOOP("LogCorrelation", "Monitor for recurring crashes at similar times")}),
             PatternSeverity::critical});

    // 6. Data API or OData errors in a slow period.
    if (apiErrors && (L.contains(LogType::fmdapi) || L.contains(LogType::fmodata)) && spike)
        out.push_back(
            {CorrelationText::tr("API Load Impact"),
             CorrelationText::tr(
                 "Data API errors coincide with performance degradation. Heavy API traffic may be "
                 "contributing "
                 "to server load, or the performance issues are causing API timeouts."),
             QStringLiteral("Medium"),
             translated(
                 {QT_TRANSLATE_NOOP("LogCorrelation", "Review Data API request volume and error codes"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Check if API clients are retrying failed requests (amplifying load)"),
                  QT_TRANSLATE_NOOP("LogCorrelation", "Consider API rate limiting if not already configured"),
                  QT_TRANSLATE_NOOP(
                      "LogCorrelation",
                      "Verify API session management \u2014 leaked sessions consume resources")}),
             PatternSeverity::warning});

    // 7. Script errors alone.
    if (hasType(T, AnomalyType::scriptError) && !spike) {
        // The total counts log entries and the number below counts anomalies. Bursts of 30 and 25
        // errors read as 55 errors across 2 bursts, and 55 is over 50, so confidence is high;
        // exactly 50 stays medium.
        const std::int64_t total = entryTotal(incident, {AnomalyType::scriptError});
        const auto bursts =
            std::count_if(incident.anomalies.begin(), incident.anomalies.end(),
                          [](const Anomaly& a) { return a.anomalyType == AnomalyType::scriptError; });
        // There is at least one burst, since the condition above found the type. In the plural
        // text tr() fills %n first and leaves %1 for arg(), which then sets the total in either
        // wording.
        out.push_back(
            {CorrelationText::tr("Persistent Script Errors"),
             (bursts == 1
                  ? CorrelationText::tr("%1 script errors detected across 1 burst. These may indicate "
                                        "unhandled errors in scheduled or triggered scripts.")
                  : CorrelationText::tr("%1 script errors detected across %n bursts. These may indicate "
                                        "unhandled errors in scheduled or triggered scripts.",
                                        nullptr, pluralCount(static_cast<std::size_t>(bursts))))
                 .arg(QString::number(total)),
             total > 50 ? QStringLiteral("High") : QStringLiteral("Medium"),
             translated(
                 {QT_TRANSLATE_NOOP(
                      "LogCorrelation",
                      "Review the error codes in the anomaly details above to identify the root "
                      "cause"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Check if scripts have proper error handling (Set Error "
                                    "Capture + If Get(LastError))"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Look for PSoS calls where found set may be empty \u2014 "
                                    "a common source of benign 401 errors"),
                  QT_TRANSLATE_NOOP("LogCorrelation", "Use the Omit Errors filter in Detection Thresholds to "
                                                      "exclude known noise error codes")}),
             PatternSeverity::info});
    }

    // 8. Request errors alone.
    if (apiErrors && !spike) {
        // Both request error types are added into one figure, as the text speaks of API errors
        // without telling them apart.
        const std::int64_t total = entryTotal(incident, {AnomalyType::apiError, AnomalyType::odataError});
        // Collected from the error anomalies rather than from the incident's own log list, so a
        // log that contributed something else is not blamed. The set names each log once however
        // many anomalies it has.
        std::set<LogType> logs;
        for (const Anomaly& a : incident.anomalies)
            if (a.anomalyType == AnomalyType::apiError || a.anomalyType == AnomalyType::odataError)
                logs.insert(a.logType);
        QStringList names;
        for (LogType t : logs)
            names.append(displayName(t));
        // The set yields enum order, so the names are sorted again for the reader.
        names.sort(Qt::CaseSensitive);
        out.push_back(
            {CorrelationText::tr("API Error Spike"),
             CorrelationText::tr(
                 "%1 API errors from %2 without corresponding server performance degradation. The errors may "
                 "be "
                 "client-side issues or expected application behavior.")
                 .arg(QString::number(total), names.join(QStringLiteral(", "))),
             QStringLiteral("Medium"),
             translated(
                 {QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Review the specific error codes \u2014 some (like 401) "
                                    "may indicate expected application logic"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Check if API clients are sending malformed requests or "
                                    "hitting missing layouts"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Verify related table configurations if errors reference "
                                    "empty relationships"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Use the Omit Errors filter to exclude known benign error codes from "
                                    "detection")}),
             PatternSeverity::info});
    }

    // 9. Server errors and nothing else.
    if (hasType(T, AnomalyType::errorEvent) && L == std::set<LogType>{LogType::event})
        out.push_back(
            {CorrelationText::tr("Event Log Error Burst"),
             CorrelationText::tr(
                 "%1 server errors detected in the Event Log. Review the event IDs and descriptions to "
                 "determine "
                 "severity.")
                 .arg(QString::number(entryTotal(incident, {AnomalyType::errorEvent}))),
             QStringLiteral("Medium"),
             translated(
                 {QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Check the specific event IDs in the anomaly details above"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Look for recurring event IDs that may indicate a persistent issue"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Cross-reference with Event Log view for full context around each error"),
                  QT_TRANSLATE_NOOP("LogCorrelation",
                                    "Use the Omit Errors filter to exclude known benign event "
                                    "IDs from detection")}),
             PatternSeverity::info});

    // 10. Slow periods that only the statistics show.
    if (hasType(T, AnomalyType::elapsedSpike) && L == std::set<LogType>{LogType::stats}) {
        // Silence in other logs means something only if other logs are loaded. With one log type
        // the text asks for more logs and gives three recommendations; with two or more it points
        // to an outside cause and adds a fourth, to check the individual log views.
        const bool several = loadedLogTypeCount > 1;
        QStringList recommendations = translated(
            {QT_TRANSLATE_NOOP("LogCorrelation",
                               "Check for external factors: OS updates, antivirus scans, backup storage I/O"),
             QT_TRANSLATE_NOOP("LogCorrelation",
                               "Use the Performance Troubleshooter for detailed elapsed time drill-down"),
             QT_TRANSLATE_NOOP("LogCorrelation", "Review server hardware utilization during this window")});
        if (several)
            recommendations.append(CorrelationText::tr(
                "Narrow the date range around this spike and check individual log views for context"));
        out.push_back(
            {CorrelationText::tr("Performance Degradation"),
             several ? CorrelationText::tr(
                           "Elapsed time spikes detected in server stats, but no anomalies were found in "
                           "other loaded log types during this window. The cause may be external to "
                           "FileMaker Server.")
                     : CorrelationText::tr(
                           "Elapsed time spikes detected in server stats. Load additional log types (Event, "
                           "TopCallStats, ClientStats) for deeper analysis."),
             QStringLiteral("Low"), recommendations, PatternSeverity::info});
    }
    // Can be empty: an incident made up only of slow calls, for example, meets none of the
    // conditions.
    return out;
}

// The patterns store confidence as fixed English words, which are compared here as plain keys and
// translated only for display. A new level has to be added here too, or it is shown untranslated,
// as the last line returns unknown words unchanged.
QString localizedConfidence(const QString& confidence) {
    if (confidence == QLatin1String("High")) return CorrelationText::tr("High");
    if (confidence == QLatin1String("Medium")) return CorrelationText::tr("Medium");
    if (confidence == QLatin1String("Low")) return CorrelationText::tr("Low");
    return confidence;
}

// --- key details -------------------------------------------------------------------

namespace {

// Keys in first-seen order with their counts, most counted first (ties keep
// first-seen order).
template <typename Key> std::vector<std::pair<Key, std::int64_t>> ranked(const std::vector<Key>& seen) {
    // A plain list instead of a map, because a map would lose the first-seen order that breaks
    // ties. B, A, A, C becomes A with 2, then B and C with 1 each. Every key is searched for from
    // the front, so the work grows with keys times distinct keys.
    std::vector<std::pair<Key, std::int64_t>> tally;
    for (const Key& k : seen) {
        auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& p) { return p.first == k; });
        if (it == tally.end())
            tally.emplace_back(k, 1);
        else
            ++it->second;
    }
    // Has to be stable, or keys with equal counts could change places, and with them the entries
    // that fit under the caller's limit.
    std::stable_sort(tally.begin(), tally.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return tally;
}

// Case matters in both steps, so names that differ only in letter case stay separate. The list is
// taken by value and the caller's own is left as it was.
QStringList sortedUnique(QStringList items) {
    items.sort(Qt::CaseSensitive);
    items.removeDuplicates();
    return items;
}

} // namespace

// Works in two steps: one pass over the anomalies gathers raw values by type, repeats included,
// then each kind that has values becomes a section. The sections appear in a fixed order whatever
// the order of the anomalies, and a kind without values gets no heading.
std::vector<KeyDetail> computeKeyDetails(const Incident& incident) {
    constexpr std::size_t kTopLimit = 5;
    std::vector<QString> scripts;
    std::vector<std::int64_t> scriptCodes;
    QStringList apiCodes, operations, clients;
    std::optional<double> peak;
    for (const Anomaly& a : incident.anomalies) {
        // May be null, as facts are optional. The cases that read it check first and skip the
        // anomaly; elapsed spikes use the metric instead and need no facts.
        const AnomalyFacts* f = a.facts.get();
        switch (a.anomalyType) {
        case AnomalyType::scriptError:
            if (!f) break;
            // One mention per script and burst, as the burst's detail lists them.
            // Only codes the catalogue has a text for are named: an unknown
            // number says nothing a reader could act on.
            for (const ScriptErrorBreakdown& s : f->scripts) {
                scripts.push_back(s.scriptName);
                // A code is added once for each script entry that lists it, so the ranking below
                // reflects how widely a code occurs, not how many log entries carried it.
                for (std::int64_t code : s.errorCodes)
                    if (fmErrorMessage(code)) scriptCodes.push_back(code);
            }
            break;
        case AnomalyType::apiError:
        case AnomalyType::odataError:
            if (f)
                for (std::int64_t code : f->errorCodes)
                    if (fmErrorMessage(code)) apiCodes.append(fmErrorDisplayText(code));
            break;
        case AnomalyType::slowCall:
            if (f)
                for (const QString& op : f->operations)
                    operations.append(op);
            break;
        case AnomalyType::clientOutlier:
            if (f) clients.append(f->clientName);
            break;
        case AnomalyType::elapsedSpike:
            // NaN has to be kept out: were it taken as the first peak, every later comparison with
            // it would be false and no real value could replace it.
            if (a.metric && !std::isnan(*a.metric) && (!peak || *a.metric > *peak)) peak = a.metric;
            break;
        default:
            break;
        }
    }

    std::vector<KeyDetail> out;
    if (!scripts.empty()) {
        QStringList items;
        for (const auto& [name, count] : ranked(scripts)) {
            // Checked before appending, so at most five scripts are listed, those with the most
            // mentions. On a tie at the limit the script seen first gets the place.
            if (static_cast<std::size_t>(items.size()) == kTopLimit) break;
            // The script name goes in after tr() has resolved %n, so a name that happens to
            // contain "%n" is shown as it is.
            items.append(count == 1 ? CorrelationText::tr("%1 (1 burst)").arg(name)
                                    : CorrelationText::tr("%1 (%n bursts)", nullptr,
                                                          pluralCount(static_cast<std::size_t>(count)))
                                          .arg(name));
        }
        out.push_back({CorrelationText::tr("Top Failing Scripts"), items});
    }
    if (!scriptCodes.empty()) {
        QStringList items;
        // Ranked like the scripts and cut at the same limit, but shown without counts: the order
        // alone tells which codes are most frequent.
        for (const auto& [code, count] : ranked(scriptCodes)) {
            if (static_cast<std::size_t>(items.size()) == kTopLimit) break;
            items.append(fmErrorDisplayText(code));
        }
        out.push_back({CorrelationText::tr("Script Error Codes"), items});
    }
    // Unlike the ranked lists above, API codes and slow operations are sorted as text, stripped of
    // repeats and not limited in number.
    if (!apiCodes.isEmpty()) out.push_back({CorrelationText::tr("API Error Codes"), sortedUnique(apiCodes)});
    if (!operations.isEmpty())
        out.push_back({CorrelationText::tr("Slow Operations"), sortedUnique(operations)});
    // Client names stay in the incident's order, one for each outlier anomaly that has facts.
    if (!clients.isEmpty()) out.push_back({CorrelationText::tr("Outlier Clients"), clients});
    // Unset if no elapsed spike had a usable metric. The double goes through a helper because a
    // plain cast of a value outside the 64-bit range is undefined.
    if (peak)
        out.push_back({CorrelationText::tr("Peak Elapsed Time"), {formatDuration(saturatingToInt64(*peak))}});
    return out;
}

// --- general troubleshooting --------------------------------------------------------

QStringList generalTroubleshootingItems(const Incident& incident) {
    // The hints follow from which logs contributed and what they showed, in a fixed order. Unlike
    // the patterns, this list is never empty, because the export hint at the end has no condition.
    const std::set<LogType> logs = incident.logTypes();
    QStringList items;
    if (logs.contains(LogType::stats))
        items.append(CorrelationText::tr(
            "Use the Performance Troubleshooter for deeper elapsed time analysis (WHEN \u2192 "
            "WHO \u2192 WHAT)"));
    if (logs.contains(LogType::event))
        items.append(CorrelationText::tr(
            "Check Event Log view for full server event history around this time window"));
    if (logs.contains(LogType::topCallStats))
        items.append(CorrelationText::tr(
            "Review Top Call Stats to identify specific expensive operations and target tables"));
    // Either kind of disconnect is enough for the network hint, while the crash pattern without a
    // process crash needs both.
    const bool disconnects =
        std::any_of(incident.anomalies.begin(), incident.anomalies.end(), [](const Anomaly& a) {
            return a.anomalyType == AnomalyType::disconnectCluster ||
                   a.anomalyType == AnomalyType::massDisconnect;
        });
    if (disconnects)
        items.append(CorrelationText::tr("Verify network infrastructure stability during this period"));
    // Both times are in milliseconds, so the limit is 30 minutes: 1,800 seconds times 1,000. An
    // incident of exactly that length does not get the hint.
    if (incident.endTime - incident.startTime > 1'800'000)
        items.append(
            CorrelationText::tr(
                "This incident spans %1 \u2014 consider whether multiple root causes may be involved")
                .arg(incident.durationText()));
    items.append(
        CorrelationText::tr("Export log data to CSV for offline analysis or sharing with Claris support"));
    return items;
}

// --- the incident analysis -----------------------------------------------------------

IncidentLogBlock logBlockOf(LogType logType, std::vector<Anomaly> anomalies) {
    // The anomalies come by value, so a caller that is done with its list can move it in and the
    // rows are built without another copy.
    IncidentLogBlock block;
    block.logType = logType;
    // Has to be read before the list is moved into the rows at the end.
    block.anomalyCount = anomalies.size();
    std::map<AnomalyType, std::size_t> counts;
    for (const Anomaly& a : anomalies)
        ++counts[a.anomalyType];
    block.typeCounts.assign(counts.begin(), counts.end());
    // The map hands the types over in enum order; this puts them in the order of their raw values
    // instead.
    std::stable_sort(block.typeCounts.begin(), block.typeCounts.end(),
                     [](const auto& a, const auto& b) { return rawValue(a.first) < rawValue(b.first); });
    // Rows show the highest severity first, and those of equal severity keep the order they
    // arrived in, the same rule as in anomaliesOfLogBySeverity.
    std::stable_sort(anomalies.begin(), anomalies.end(),
                     [](const Anomaly& a, const Anomaly& b) { return a.severity > b.severity; });
    // Held through a shared pointer to a const list: copies of the block share one set of rows
    // instead of duplicating the anomalies, and none of them can change the rows under another.
    block.rows = std::make_shared<const std::vector<Anomaly>>(std::move(anomalies));
    return block;
}

// Gathers all that is shown for one incident. `loadedLogTypeCount` is passed on to the patterns,
// where it only affects the wording and advice for spikes seen in the statistics alone.
IncidentBreakdown breakDownIncident(const Incident& incident, std::size_t loadedLogTypeCount) {
    IncidentBreakdown out;
    out.logTypes = logTypesByName(incident.logTypes());
    std::map<LogType, std::vector<Anomaly>> byLog;
    for (const Anomaly& a : incident.anomalies)
        byLog[a.logType].push_back(a);
    // Going through the sorted log types instead of the map gives the blocks the same order as
    // `logTypes`, so an index means the same log in both. Each list is moved out and `byLog` is
    // spent afterwards; the steps below read the incident itself.
    for (LogType t : out.logTypes)
        out.blocks.push_back(logBlockOf(t, std::move(byLog[t])));
    out.sequence = eventSequence(incident);
    out.patterns = matchRootCausePatterns(incident, loadedLogTypeCount);
    out.keyDetails = computeKeyDetails(incident);
    out.troubleshooting = generalTroubleshootingItems(incident);
    return out;
}

} // namespace quorvane
