/*
 * Builds the plain texts a model reads about two tool screens: the performance troubleshooter's
 * drill-down and the incident selected in log correlation. Both texts come from findings the
 * source already holds, so no log entries are read here. With nothing to tell they are empty;
 * otherwise lines are collected in a list and joined with line feeds at the end. A heading that
 * begins with its own line feed therefore leaves a blank line above its section. The incident text
 * also uses the grouping by anomaly type, for its closing breakdown.
 */
#include "ai/ToolContextText.h"

#include "ai/AIContextSource.h"
#include "model/Formatting.h"
#include "model/TextUtil.h"

#include <QStringList>
#include <algorithm>

namespace quorvane {

namespace {

using L = QLatin1StringView;

// Applies to each ranking separately, so operations and targets together take at most twenty rows.
constexpr std::size_t kTopRecords = 10;
constexpr qsizetype kDetailCharacters = 200;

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
    // Reached for a value with no case above. Without a default label, a compiler can warn when an
    // enumerator is added and not handled.
    return QString();
}

QString typeLabel(AnomalyType type) {
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    const std::string_view raw = rawValue(type);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString percent(double value) {
    // No decimals and no percent sign: the callers append the sign themselves.
    return formatFixed(value, 0);
}

} // namespace

QString troubleshooterAIContextText(AIContextSource& window, const DescribeTarget& describeTarget) {
    const TroubleshooterAIContext& context = window.troubleshooterContext();
    // Both conditions must hold: step 2 with 500 calls still gives the empty text, and so does
    // step 3 with no calls.
    if (context.currentStep < 3 || context.totalCalls < 1) return QString();
    // Calling an empty std::function throws std::bad_function_call, so a missing describer is
    // replaced by the one that changes nothing.
    const DescribeTarget describe = describeTarget ? describeTarget : DescribeTarget(unchangedTarget);
    QStringList lines{QStringLiteral("PERFORMANCE TROUBLESHOOTER \u2014 Drill-Down Analysis")};
    if (context.selectedClient) lines << L("CLIENT: ") + *context.selectedClient;
    if (context.selectedTimeRange)
        lines << L("TIME WINDOW: ") + contextTimestamp(context.selectedTimeRange->first) + L(" to ") +
                     contextTimestamp(context.selectedTimeRange->second);
    double waitShare = 0, ioShare = 0;
    // Guards the division. With no elapsed time both shares stay 0, and the processing share below
    // comes out as 100.
    if (context.totalElapsed >= 1) {
        const double elapsed = static_cast<double>(context.totalElapsed);
        waitShare = static_cast<double>(context.totalWait) / elapsed * 100.0;
        ioShare = static_cast<double>(context.totalIO) / elapsed * 100.0;
    }
    // Processing is what the other two leave: elapsed 2000, wait 500 and I/O 300 give 25, 15 and
    // 60. Wait and I/O can add up to more than the elapsed time, and the clamp then shows 0
    // instead of a negative share.
    const double processingShare = std::max(0.0, 100.0 - waitShare - ioShare);
    lines << QStringLiteral("\nBOTTLENECK ANALYSIS:") << L("- Dominant: ") + context.dominantBottleneck
          << L("- Total calls: ") + formatDecimal(context.totalCalls)
          << L("- Time breakdown: Wait ") + percent(waitShare) + L("% | I/O ") + percent(ioShare) +
                 L("% | Processing ") + percent(processingShare) + L("%");
    // Takes the records in the order given, without sorting them, so the ranking must already be
    // made. An empty list drops its heading too.
    const auto ranked = [&](const std::vector<TroubleshooterRanked>& records, const QString& heading,
                            const auto& name) {
        if (records.empty()) return;
        lines << heading;
        for (std::size_t i = 0; i < records.size() && i < kTopRecords; ++i)
            lines << L("- ") + name(records[i]) + L(": ") + formatDuration(records[i].elapsed) + L(" (") +
                         formatDecimal(records[i].calls) + L(" calls)");
    };
    ranked(context.topOperations, QStringLiteral("\nTOP OPERATIONS BY ELAPSED:"),
           [](const TroubleshooterRanked& r) { return r.name; });
    // A ranked record is described by its name alone; no database is passed to narrow the lookup.
    ranked(context.topTargets, QStringLiteral("\nTOP TARGETS (tables):"),
           [&](const TroubleshooterRanked& r) { return describe(r.name, std::nullopt); });
    return lines.join(QLatin1Char('\n'));
}

// Copies the anomalies into their groups. The groups come in ascending type order, as std::map
// keeps its keys sorted, and inside a group the input order stays.
std::map<AnomalyType, std::vector<Anomaly>> anomaliesByType(const std::vector<Anomaly>& anomalies) {
    std::map<AnomalyType, std::vector<Anomaly>> groups;
    for (const Anomaly& anomaly : anomalies)
        groups[anomaly.anomalyType].push_back(anomaly);
    return groups;
}

QString logCorrelationAIContext(AIContextSource& window) {
    // This refers to the source's own pointer and takes no share in the incident, so the selection
    // must not change while the text is built.
    const std::shared_ptr<const Incident>& incident = window.logCorrelationSelectedIncident();
    if (!incident) return QString();
    QStringList typeNames;
    for (LogType type : incident->logTypes())
        typeNames << englishName(type);
    // Sorted by English name, so the line does not depend on the order in which the incident gives
    // its types.
    typeNames.sort();
    // The incident is const, so a copy is sorted. The stable sort leaves anomalies with equal
    // timestamps in the incident's order.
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
                       a.summary;
        if (!a.detail.isEmpty())
            line += QStringLiteral(" \u2014 ") + firstGraphemes(a.detail, kDetailCharacters);
        // The figures appear only as a pair, since a value without its threshold, or the reverse,
        // would give nothing to compare.
        if (a.metric && a.threshold)
            line += L(" (value: ") + formatFixed(*a.metric, 1) + L(", threshold: ") +
                    formatFixed(*a.threshold, 1) + L(")");
        lines << line;
    }
    lines << QStringLiteral("\nANOMALY BREAKDOWN:");
    // Largest group first; equal counts in type order.
    std::vector<std::pair<AnomalyType, std::size_t>> counts;
    // The map hands over the types in ascending order, and the stable sort keeps that order among
    // equals: counts 2, 5, 2 for the first three types come out as second, first, third.
    for (const auto& [type, group] : anomaliesByType(sequence))
        counts.push_back({type, group.size()});
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [type, count] : counts)
        lines << L("- ") + typeLabel(type) + L(": ") + QString::number(count);
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvane
