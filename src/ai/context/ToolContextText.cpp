/*
 * Turns the state of three analysis tools into English text for a prompt. Each text is gathered as
 * a list of lines and joined by line feeds at the end, so a heading that begins with its own line
 * feed leaves a blank line above it. The timeline text is made in stages: the date-filtered Event
 * and Access entries become sessions, the sessions are narrowed to the chosen day, and those that
 * remain are totalled and then listed. The day filter can also be run on its own, from entries and
 * a day passed in directly.
 */
#include "ai/context/ToolContextText.h"

#include "ai/context/AIContextSource.h"
#include "analysis/anomaly/LogCorrelation.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "analysis/timeline/GanttTimeline.h"
#include "model/ErrorCodes.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/text/TextUtil.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

using L = QLatin1StringView;

constexpr std::size_t kTopRecords = 10;
constexpr qsizetype kDetailCharacters = 200;
constexpr std::size_t kSessionLines = 100;

// Fixed English labels: the model reads them whatever the interface language.
QString severityLabel(AnomalySeverity severity) {
    switch (severity) {
    case AnomalySeverity::info:
        return QStringLiteral("Info");
    case AnomalySeverity::warning:
        return QStringLiteral("Warning");
    case AnomalySeverity::critical:
        return QStringLiteral("Critical");
    }
    return QString();
}

// The raw value is a view with its own length, so the size is passed along instead of relying on a
// terminating zero.
QString typeLabel(AnomalyType type) {
    const std::string_view raw = rawValue(type);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString percent(double value) {
    return formatFixed(value, 0);
}

} // namespace

// Wait and I/O are shown as shares of the total elapsed time, and processing is what remains. With
// 200 elapsed, 50 wait and 30 I/O, the line reads 25, 15 and 60 percent.
QString troubleshooterAIContextText(AIContextInputs& window, const DescribeTarget& describeTarget) {
    const TroubleshooterAIContext& context = window.troubleshooterContext();
    if (context.currentStep < 3 || context.totalCalls < 1) return QString();
    // A caller may pass an empty describeTarget; the fallback gives the target list below
    // something it can call.
    const DescribeTarget describe = describeTarget ? describeTarget : DescribeTarget(unchangedTarget);
    QStringList lines{QStringLiteral("PERFORMANCE TROUBLESHOOTER \u2014 Drill-Down Analysis")};
    if (context.selectedClient) lines << L("CLIENT: ") + boundedText(*context.selectedClient);
    if (context.selectedTimeRange)
        lines << L("TIME WINDOW: ") + contextTimestamp(context.selectedTimeRange->first) + L(" to ") +
                     contextTimestamp(context.selectedTimeRange->second);
    double waitShare = 0, ioShare = 0;
    // Below 1 both shares stay 0, which avoids a division by zero; processing then reads 100.
    if (context.totalElapsed >= 1) {
        const double elapsed = static_cast<double>(context.totalElapsed);
        waitShare = static_cast<double>(context.totalWait) / elapsed * 100.0;
        ioShare = static_cast<double>(context.totalIO) / elapsed * 100.0;
    }
    // When wait and I/O add up to more than the elapsed time, the remainder stops at 0: shares of
    // 80 and 40 would otherwise leave -20.
    const double processingShare = std::max(0.0, 100.0 - waitShare - ioShare);
    lines << QStringLiteral("\nBOTTLENECK ANALYSIS:") << L("- Dominant: ") + context.dominantBottleneck
          << L("- Total calls: ") + formatDecimal(context.totalCalls)
          << L("- Time breakdown: Wait ") + percent(waitShare) + L("% | I/O ") + percent(ioShare) +
                 L("% | Processing ") + percent(processingShare) + L("%");
    // Writes one ranked list in the order it was given, cut after kTopRecords, and leaves out the
    // heading too when there are no records. `name` supplies the label: operations use their
    // stored name, targets go through `describe`.
    const auto ranked = [&](const std::vector<TroubleshooterRanked>& records, const QString& heading,
                            const auto& name) {
        if (records.empty()) return;
        lines << heading;
        for (std::size_t i = 0; i < records.size() && i < kTopRecords; ++i)
            lines << L("- ") + boundedText(name(records[i])) + L(": ") + formatDuration(records[i].elapsed) +
                         L(" (") + formatDecimal(records[i].calls) + L(" calls)");
    };
    ranked(context.topOperations, QStringLiteral("\nTOP OPERATIONS BY ELAPSED:"),
           [](const TroubleshooterRanked& r) { return r.name; });
    ranked(context.topTargets, QStringLiteral("\nTOP TARGETS (tables):"),
           [&](const TroubleshooterRanked& r) { return describe(r.name, std::nullopt); });
    return lines.join(QLatin1Char('\n'));
}

QString logCorrelationAIContext(AIContextInputs& window) {
    const std::shared_ptr<const Incident>& incident = window.logCorrelationSelectedIncident();
    if (!incident) return QString();
    QStringList typeNames;
    for (LogType type : incident->logTypes())
        typeNames << englishName(type);
    // Sorted by name so that the text does not depend on the order in which logTypes() yields the
    // types.
    typeNames.sort();
    // The incident is const and may be shared, so its anomalies are copied before sorting. The
    // stable sort leaves anomalies with equal timestamps in the order the incident holds them.
    std::vector<Anomaly> sequence = incident->anomalies;
    std::stable_sort(sequence.begin(), sequence.end(),
                     [](const Anomaly& a, const Anomaly& b) { return a.timestamp < b.timestamp; });

    QStringList lines{
        QStringLiteral("LOG CORRELATION \u2014 Root Cause Analysis"),
        L("INCIDENT: ") + contextTimestamp(incident->startTime) + L(" to ") +
            contextTimestamp(incident->endTime) + L(" (duration: ") + incident->durationText() + L(")"),
        L("SEVERITY: ") + severityLabel(incident->severity),
        L("CONTRIBUTING LOG TYPES: ") + typeNames.join(QStringLiteral(", ")),
        L("\nANOMALY SEQUENCE (") + QString::number(sequence.size()) + L(" anomalies):"),
    };
    for (const Anomaly& a : sequence) {
        QString line = L("- [") + contextTimestamp(a.timestamp) + L("] [") + severityLabel(a.severity) +
                       L("] [") + englishName(a.logType) + L("] ") + typeLabel(a.anomalyType) + L(": ") +
                       boundedText(a.summary);
        if (!a.detail.isEmpty())
            line += QStringLiteral(" \u2014 ") + firstGraphemes(a.detail, kDetailCharacters);
        // The numbers appear only as a pair, since a value says little without its threshold.
        // Presence is what is tested, so a measured 0 is still printed.
        if (a.metric && a.threshold)
            line += L(" (value: ") + formatFixed(*a.metric, 1) + L(", threshold: ") +
                    formatFixed(*a.threshold, 1) + L(")");
        lines << line;
    }
    lines << QStringLiteral("\nANOMALY BREAKDOWN:");
    // Largest group first; equal counts in type order.
    std::vector<std::pair<AnomalyType, std::size_t>> counts;
    for (const auto& [type, group] : anomaliesByType(sequence))
        counts.push_back({type, group.size()});
    // Needs to be stable: counts of 2, 5 and 2 become 5, 2, 2, with the two equal groups still in
    // the order the loop above met them.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [type, count] : counts)
        lines << L("- ") + typeLabel(type) + L(": ") + QString::number(count);
    return lines.join(QLatin1Char('\n'));
}

std::vector<GanttSession> ganttAISessions(AIContextInputs& window) {
    return ganttAISessions(window.filteredEntries(LogType::event), window.filteredEntries(LogType::access),
                           window.ganttSelectedDate());
}

// Sessions are built from all the given entries first and filtered by day afterwards, so the day
// boundary does not cut a session before it is built. `day` must be the start of a day in the
// local time zone, because it is compared with ganttDayStart for equality.
std::vector<GanttSession> ganttAISessions(const FilteredEntries& events, const FilteredEntries& access,
                                          std::optional<EpochMs> day) {
    std::vector<GanttSession> sessions =
        GanttDataBuilder::buildSessions(EntryView<EventLogEntry>(events), EntryView<AccessLogEntry>(access));
    if (!day) return sessions;
    const QTimeZone zone = localTimeZone();
    // Adding a calendar day in the zone, not 24 hours, gives the right end for days of 23 or 25
    // hours when the clocks change.
    const QDateTime next = QDateTime::fromMSecsSinceEpoch(*day, zone).addDays(1);
    // Without a usable end of day nothing is filtered, and all sessions are returned.
    if (!next.isValid()) return sessions;
    const EpochMs dayEnd = next.toMSecsSinceEpoch();
    // Sessions that start on the day, and those that began before it and
    // run into it.
    std::erase_if(sessions, [&](const GanttSession& s) {
        // The predicate answers true for sessions to remove. Testing the start day first keeps a
        // session of zero length that begins exactly at midnight, which the overlap test below
        // would reject.
        if (ganttDayStart(s.startTime, zone) == *day) return false;
        // A session without an end is taken to end when it started, so one begun on an earlier day
        // is removed. A session from 23:50 to 00:10 is kept for both days, while one that ends
        // exactly at midnight does not reach the next day.
        const EpochMs end = s.endTime.value_or(s.startTime);
        return !(s.startTime < dayEnd && end > *day);
    });
    return sessions;
}

// From 60 seconds on, whole seconds are split by integer division. 125 gives 125 / 60 = 2 and 125
// % 60 = 5, so "2m 5s"; 3725 gives 1 hour with 125 seconds left, so "1h 2m", and the last 5
// seconds are dropped.
QString ganttAIDuration(double seconds) {
    // NaN fails each comparison below and would fall through to the hours form, so it is shown as
    // "0ms", and so are infinities.
    if (!std::isfinite(seconds)) seconds = 0;
    if (seconds < 1) return formatFixed(seconds * 1000.0, 0) + L("ms");
    if (seconds < 60) return formatFixed(seconds, 1) + L("s");
    const std::int64_t whole = saturatingToInt64(seconds);
    if (seconds < 3600) return QString::number(whole / 60) + L("m ") + QString::number(whole % 60) + L("s");
    return QString::number(whole / 3600) + L("h ") + QString::number(whole % 3600 / 60) + L("m");
}

namespace {

// The type, start, duration, status and script are written for each session; the other parts are
// left out when the session has no value for them.
QString sessionLine(const GanttSession& s) {
    QString line = L("- [") + rawValue(s.sessionType) + L("] ") + contextTimestamp(s.startTime);
    if (s.endTime) line += QStringLiteral(" \u2192 ") + contextTimestamp(*s.endTime);
    line += L(" | ") + s.durationText() + L(" | ") + rawValue(s.status);
    if (s.scheduleName) line += L(" | Schedule: ") + boundedText(*s.scheduleName);
    line += L(" | Script: ") + boundedText(s.scriptName);
    if (s.accountName) line += L(" | Account: ") + boundedText(*s.accountName);
    if (s.scriptingErrorCode) {
        line += L(" | Error: ") + QString::number(*s.scriptingErrorCode);
        // A code without a known message still shows its number.
        if (const std::optional<QString> message = fmErrorMessage(*s.scriptingErrorCode))
            line += L(" (") + *message + L(")");
    }
    if (s.abortReason) line += L(" | Abort reason: ") + boundedText(*s.abortReason);
    if (!s.databases.empty()) {
        QStringList names;
        for (const QString& name : s.databases)
            names << boundedText(name);
        line += L(" | DBs: ") + names.join(QStringLiteral(", "));
    }
    return line;
}

} // namespace

// The totals cover all the sessions and only the list at the end is cut to kSessionLines, so the
// summary stays complete when session lines are left out.
QString ganttAIContext(AIContextInputs& window) {
    const std::vector<GanttSession> sessions = ganttAISessions(window);
    if (sessions.empty()) return QString();
    std::int64_t schedules = 0, psos = 0, timedOut = 0, aborted = 0, scriptingErrors = 0, running = 0;
    std::optional<EpochMs> earliestStart, latestEnd;
    std::vector<double> durations;
    for (const GanttSession& s : sessions) {
        if (s.sessionType == GanttSessionType::schedule) ++schedules;
        if (s.sessionType == GanttSessionType::psos) ++psos;
        // Completed sessions add to no counter, as the PROBLEMS line names only the other states.
        // There is no default case, so a compiler can warn when a new status is not handled here.
        switch (s.status) {
        case GanttSessionStatus::timeout:
            ++timedOut;
            break;
        case GanttSessionStatus::aborted:
            ++aborted;
            break;
        case GanttSessionStatus::scriptingError:
            ++scriptingErrors;
            break;
        case GanttSessionStatus::running:
            ++running;
            break;
        case GanttSessionStatus::completed:
            break;
        }
        // value_or seeds the minimum with the session's own start the first time round.
        earliestStart = std::min(earliestStart.value_or(s.startTime), s.startTime);
        if (s.endTime) {
            latestEnd = std::max(latestEnd.value_or(*s.endTime), *s.endTime);
            // Timestamps are in milliseconds and ganttAIDuration takes seconds. Sessions without
            // an end add no duration.
            durations.push_back(static_cast<double>(*s.endTime - s.startTime) / 1000.0);
        }
    }
    const QString n = QString::number(sessions.size());
    QStringList lines{
        QStringLiteral("SCRIPT TIMELINE \u2014 Schedule & PSoS Session Analysis"),
        QStringLiteral("\nSUMMARY:"),
        L("- Total sessions: ") + n + L(" (") + QString::number(schedules) + L(" schedules, ") +
            QString::number(psos) + L(" PSoS)"),
    };
    QStringList problems;
    if (timedOut > 0) problems << QString::number(timedOut) + L(" timed out");
    if (aborted > 0) problems << QString::number(aborted) + L(" aborted");
    if (scriptingErrors > 0)
        problems << QString::number(scriptingErrors) + L(" scripting error") +
                        (scriptingErrors == 1 ? QString() : QStringLiteral("s"));
    if (running > 0) problems << QString::number(running) + L(" still running (no end time)");
    if (!problems.isEmpty()) lines << L("- PROBLEMS: ") + problems.join(QStringLiteral(", "));
    // The range needs at least one ended session. Its start may still come from a session that has
    // no end.
    if (earliestStart && latestEnd)
        lines << L("- Time range: ") + contextTimestamp(*earliestStart) + L(" to ") +
                     contextTimestamp(*latestEnd);
    // The check also guards front() and the division by the size. Sessions of 10 and 20 seconds
    // beside one without an end give an average of "15.0s" and a maximum of "20.0s".
    if (!durations.empty()) {
        double sum = 0, longest = durations.front();
        for (double d : durations) {
            sum += d;
            longest = std::max(longest, d);
        }
        lines << L("- Avg duration: ") + ganttAIDuration(sum / static_cast<double>(durations.size())) +
                     L(", max: ") + ganttAIDuration(longest);
    }
    if (sessions.size() <= kSessionLines)
        lines << QStringLiteral("\nSESSIONS:");
    else
        lines << L("\nSESSIONS (showing first ") + QString::number(kSessionLines) + L(" of ") + n + L("):");
    for (std::size_t i = 0; i < sessions.size() && i < kSessionLines; ++i)
        lines << sessionLine(sessions[i]);
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvane
