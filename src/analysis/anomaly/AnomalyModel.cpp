/*
 * Supplies the names and icons of anomaly kinds and severities, and derives an incident's span,
 * severity and texts from its anomalies. The name tables are indexed by enum value, and the kind
 * table serves persisted names, lookups and display alike. An incident computes its times and
 * severity once, on construction, while its duration, log types and summary are worked out at each
 * call. Later changes to its anomaly list would therefore reach the summary but not the stored
 * times or severity.
 */
#include "analysis/anomaly/AnomalyModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>

namespace quorvane {

namespace {

// The incident summaries read on the correlation screen.
struct IncidentText {
    // Gives a plain struct a static tr() in this context, under which translations of the summary
    // texts must be filed.
    Q_DECLARE_TR_FUNCTIONS(LogCorrelation)
};

struct AnomalyTypeInfo {
    const char* rawValue; // also the English display name
    const char* icon;
};

// Rows must follow the enum's order: slowCall has value 10 and so reads the eleventh row. A
// missing row would still compile, leaving null pointers at the end. The macro only marks a name
// for translation; the lookup happens in displayName.
const std::array<AnomalyTypeInfo, kAnomalyTypeCount> kTypeInfo = {{
    {QT_TRANSLATE_NOOP("AnomalyType", "Elapsed Spike"), "chart.line.uptrend.xyaxis"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Cache Hit Drop"), "memorychip"},
    {QT_TRANSLATE_NOOP("AnomalyType", "High Remote Calls"), "phone.arrow.up.right"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Error Event"), "exclamationmark.triangle"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Process Crash"), "xmark.octagon"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Disconnect Cluster"), "person.2.slash"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Schedule Aborted"), "calendar.badge.exclamationmark"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Schedule Blocked"), "nosign"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Access Denied"), "lock.slash"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Mass Disconnect"), "wifi.slash"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Slow Call"), "tortoise"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Record Locking"), "lock"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Client Outlier"), "person.badge.clock"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Script Error"), "scroll"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Data API Error"), "network.slash"},
    {QT_TRANSLATE_NOOP("AnomalyType", "OData Error"), "externaldrive.connected.to.line.below"},
    {QT_TRANSLATE_NOOP("AnomalyType", "Admin Alert"), "bell.badge"},
}};

const std::array<const char*, 3> kSeverityNames = {
    QT_TRANSLATE_NOOP("AnomalySeverity", "Info"),
    QT_TRANSLATE_NOOP("AnomalySeverity", "Warning"),
    QT_TRANSLATE_NOOP("AnomalySeverity", "Critical"),
};

} // namespace

std::optional<AnomalySeverity> anomalySeverityFromRawValue(std::int64_t raw) {
    // The range is checked before the cast because the enum is one byte wide: 256 would otherwise
    // wrap to 0 and pass as info.
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<AnomalySeverity>(raw);
}

QString displayName(AnomalySeverity severity) {
    return QCoreApplication::translate("AnomalySeverity", kSeverityNames[static_cast<std::size_t>(severity)]);
}

std::string_view rawValue(AnomalyType type) {
    return kTypeInfo[static_cast<std::size_t>(type)].rawValue;
}

std::optional<AnomalyType> anomalyTypeFromRawValue(std::string_view raw) {
    for (AnomalyType type : kAllAnomalyTypes)
        if (rawValue(type) == raw) return type;
    return std::nullopt;
}

QString displayName(AnomalyType type) {
    return QCoreApplication::translate("AnomalyType", kTypeInfo[static_cast<std::size_t>(type)].rawValue);
}

QString iconName(AnomalyType type) {
    return QString::fromLatin1(kTypeInfo[static_cast<std::size_t>(type)].icon);
}

Incident::Incident(std::vector<Anomaly> list)
    : id(QUuid::createUuid())
    , anomalies(std::move(list)) {
    assert(!anomalies.empty());
    if (anomalies.empty()) return;
    // Seeding from the first anomaly is needed because the default start time of 0 would win every
    // minimum against later timestamps. With assertions disabled, an empty list returns above and
    // keeps the defaults.
    startTime = anomalies.front().timestamp;
    endTime = anomalies.front().end();
    severity = anomalies.front().severity;
    for (const Anomaly& a : anomalies) {
        startTime = std::min(startTime, a.timestamp);
        // The latest end need not belong to the last anomaly: one covering 0 to 300 s outlasts a
        // single moment at 100 s.
        endTime = std::max(endTime, a.end());
        severity = std::max(severity, a.severity);
    }
}

QString Incident::durationText() const {
    // Whole seconds, truncated toward zero; the difference of two parsed
    // timestamps cannot overflow.
    const std::int64_t s = (endTime - startTime) / 1000;
    // Units below the two shown are dropped, not rounded: 59,999 ms gives "59s", and 3,725 s gives
    // "1h 2m".
    if (s <= 59) return QString::number(s) + QLatin1Char('s');
    if (s <= 3599) return QStringLiteral("%1m %2s").arg(s / 60).arg(s % 60);
    return QStringLiteral("%1h %2m").arg(s / 3600).arg((s % 3600) / 60);
}

std::set<LogType> Incident::logTypes() const {
    std::set<LogType> types;
    for (const Anomaly& a : anomalies)
        types.insert(a.logType);
    return types;
}

QString Incident::summaryText() const {
    // Counts per type in first-seen order; the stable sort keeps that order
    // among types of equal count.
    std::vector<std::pair<AnomalyType, std::int64_t>> groups;
    for (const Anomaly& a : anomalies) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == a.anomalyType; });
        if (it == groups.end())
            groups.emplace_back(a.anomalyType, 1);
        else
            ++it->second;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Cutting after the sort keeps the most frequent kinds. The log types counted below still
    // cover all anomalies, including those of kinds cut here.
    if (groups.size() > 4) groups.resize(4);

    QStringList parts;
    for (const auto& [type, count] : groups)
        parts.append(QString::number(count) + QLatin1Char(' ') + displayName(type));
    const std::size_t n = logTypes().size();
    const QString joined = parts.join(QStringLiteral(", "));
    if (n == 1) return IncidentText::tr("1 log type: %1").arg(joined);
    // The count selects the plural form and is capped so that it fits an int; %1 stays in place
    // until arg() fills in the joined list.
    return IncidentText::tr("%n log types: %1", nullptr, static_cast<int>(std::min<std::size_t>(n, 1000)))
        .arg(joined);
}

} // namespace quorvane
