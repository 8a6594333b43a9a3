// The rules over request and alert logs: script error bursts, the error rates
// of the Data API, OData and Web Publishing Engine, and Admin Console alerts.

#include "analysis/anomaly/AnomalyRuleSupport.h"
#include "analysis/anomaly/AnomalyRules.h"
#include "model/ErrorCodes.h"

#include <algorithm>
#include <map>

namespace quorvane {

using namespace anomaly;

namespace {

constexpr std::size_t kMinRequestEntries = 10;
constexpr std::size_t kMinRequestWindows = 3;
constexpr double kCriticalErrorRate = 50.0;

// "401 — No records match the request, 952 — …" for distinct ascending codes.
QString codeList(const std::vector<std::int64_t>& codes) {
    QStringList texts;
    for (std::int64_t code : codes)
        texts.append(fmErrorDisplayText(code));
    return texts.join(QStringLiteral(", "));
}

std::vector<std::int64_t> sortedDistinct(std::vector<std::int64_t> codes) {
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// The words one request log puts into its texts.
struct RequestLog {
    LogType logType;
    AnomalyType anomalyType;
    const char* summary; // "%1 … errors (%2% error rate)"
    const char* detail;  // "…codes: %1"
};

template <typename E, typename CodeOf>
std::vector<Anomaly> detectErrorRates(const EntryView<E>& entries, const DetectionThresholds& t,
                                      const RequestLog& log, CodeOf codeOf) {
    std::vector<Anomaly> out;
    // Every entry counts towards the minimum, omitted codes included.
    if (entries.size() < kMinRequestEntries) return out;
    const std::set<std::int64_t>& omitted = omittedCodes(t, log.logType);
    const auto isFailure = [&](const E& e) {
        const std::int64_t code = codeOf(e);
        return code != 0 && !omitted.contains(code);
    };
    const TimeOrder order(entries);
    const std::vector<OrderRange> windows = groupIntoTimeWindows(order, kWindowSecs);
    if (windows.size() < kMinRequestWindows) return out;

    std::vector<double> rates;
    rates.reserve(windows.size());
    for (const OrderRange& w : windows) {
        std::int64_t failures = 0;
        for (std::size_t k = w.begin; k < w.end; ++k)
            if (isFailure(order.entry(k))) ++failures;
        rates.push_back(100.0 * static_cast<double>(failures) /
                        static_cast<double>(std::max<std::size_t>(w.size(), 1)));
    }
    const Baseline base = baselineOf(rates);
    const double limit = raisedLimit(base.mean + t.statsSigma * base.sd, t.apiErrorMinPercent);

    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!(rates[i] > limit)) continue;
        const OrderRange& w = windows[i];
        std::vector<std::int64_t> codes;
        for (std::size_t k = w.begin; k < w.end; ++k) {
            const E& e = order.entry(k);
            if (isFailure(e)) codes.push_back(codeOf(e));
        }
        if (codes.empty()) continue;
        const auto failures = static_cast<std::int64_t>(codes.size());
        Anomaly a =
            makeAnomaly(log.logType, log.anomalyType,
                        rates[i] > kCriticalErrorRate ? AnomalySeverity::critical : AnomalySeverity::warning,
                        order.timestamp(w.begin), order.timestamp(w.end - 1), failures);
        std::vector<std::int64_t> distinct = sortedDistinct(std::move(codes));
        a.summary = phrase(log.summary, integerText(failures), formatFixed(rates[i], 0));
        a.detail = phrase(log.detail, codeList(distinct));
        AnomalyFacts facts;
        facts.errorCodes = std::move(distinct);
        a.facts = std::make_shared<const AnomalyFacts>(std::move(facts));
        out.push_back(std::move(a));
    }
    return out;
}

const char* const kErrorCodesDetail = QT_TRANSLATE_NOOP("AnomalyRules", "Error codes: %1");

} // namespace

std::vector<Anomaly> detectDataAPIAnomalies(const EntryView<FmdapiEntry>& entries,
                                            const DetectionThresholds& t) {
    static const RequestLog log{LogType::fmdapi, AnomalyType::apiError,
                                QT_TRANSLATE_NOOP("AnomalyRules", "%1 Data API errors (%2% error rate)"),
                                kErrorCodesDetail};
    return detectErrorRates(entries, t, log, [](const FmdapiEntry& e) { return e.errorCode; });
}

std::vector<Anomaly> detectODataAnomalies(const EntryView<FmodataEntry>& entries,
                                          const DetectionThresholds& t) {
    static const RequestLog log{LogType::fmodata, AnomalyType::odataError,
                                QT_TRANSLATE_NOOP("AnomalyRules", "%1 OData errors (%2% error rate)"),
                                kErrorCodesDetail};
    return detectErrorRates(entries, t, log, [](const FmodataEntry& e) { return e.errorCode; });
}

std::vector<Anomaly> detectWPEAnomalies(const EntryView<WpeEntry>& entries, const DetectionThresholds& t) {
    // The Web Publishing Engine reports under the Data API's anomaly type.
    static const RequestLog log{LogType::wpe, AnomalyType::apiError,
                                QT_TRANSLATE_NOOP("AnomalyRules", "%1 WPE errors (%2% error rate)"),
                                QT_TRANSLATE_NOOP("AnomalyRules", "FM Error codes: %1")};
    return detectErrorRates(entries, t, log, [](const WpeEntry& e) { return e.fmErrorCode; });
}

std::vector<Anomaly> detectScriptEventAnomalies(const EntryView<ScriptEventEntry>& entries,
                                                const DetectionThresholds& t) {
    std::vector<Anomaly> out;
    // Omitted codes are dropped before anything is counted; entries without a
    // code always stay.
    const std::set<std::int64_t>& omitted = omittedCodes(t, LogType::scriptEvent);
    const TimeOrder order(entries, [&](const ScriptEventEntry& e) {
        return !(e.fmErrorCode && omitted.contains(*e.fmErrorCode));
    });
    if (static_cast<std::int64_t>(order.size()) < t.scriptErrorMinCount) return out;
    const std::int64_t criticalCount = saturatingMultiply(t.scriptErrorMinCount, 3);

    for (const OrderRange& w : groupIntoTimeWindows(order, kWindowSecs)) {
        const auto n = static_cast<std::int64_t>(w.size());
        if (n < t.scriptErrorMinCount) continue;

        // The breakdown by script: most entries first, ties by name.
        struct Script {
            std::int64_t count = 0;
            std::vector<std::int64_t> codes;
        };
        std::map<std::string_view, Script> byName;
        std::vector<std::int64_t> allCodes;
        for (std::size_t k = w.begin; k < w.end; ++k) {
            const ScriptEventEntry& e = order.entry(k);
            if (e.fmErrorCode) allCodes.push_back(*e.fmErrorCode);
            if (!e.scriptName) continue;
            Script& s = byName[e.scriptName.value().view()];
            ++s.count;
            if (e.fmErrorCode) s.codes.push_back(*e.fmErrorCode);
        }
        std::vector<ScriptErrorBreakdown> scripts;
        for (auto& [name, s] : byName)
            scripts.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), s.count,
                               sortedDistinct(std::move(s.codes))});
        std::stable_sort(scripts.begin(), scripts.end(),
                         [](const auto& a, const auto& b) { return a.entryCount > b.entryCount; });

        QStringList lines;
        for (const ScriptErrorBreakdown& s : scripts) {
            QString line =
                s.scriptName + QStringLiteral(" (") + integerText(s.entryCount) + QStringLiteral("x)");
            if (!s.errorCodes.empty()) line += QStringLiteral(": ") + codeList(s.errorCodes);
            lines.append(line);
        }

        Anomaly a = makeAnomaly(LogType::scriptEvent, AnomalyType::scriptError,
                                n >= criticalCount ? AnomalySeverity::critical : AnomalySeverity::warning,
                                order.timestamp(w.begin), order.timestamp(w.end - 1), n);
        a.summary =
            phrase(QT_TRANSLATE_NOOP("AnomalyRules", "%1 script errors in 5 minutes"), integerText(n));
        a.detail = lines.join(QLatin1Char('\n'));
        AnomalyFacts facts;
        facts.scripts = std::move(scripts);
        facts.errorCodes = sortedDistinct(std::move(allCodes));
        a.facts = std::make_shared<const AnomalyFacts>(std::move(facts));
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<Anomaly> detectAdminConsoleAnomalies(const EntryView<FacEntry>& entries) {
    std::vector<Anomaly> out;
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const FacEntry& e = entries[i];
        const std::string_view type = e.notificationType.valueOr({});
        const bool critical =
            e.notificationType && (type == "CPU_USAGE" || type == "MEMORY_USAGE" || type == "DISK_SPACE_LOW");
        if (!critical && e.severity.view() != "Error") continue;
        Anomaly a = makeAnomaly(LogType::fac, AnomalyType::facAlert,
                                critical ? AnomalySeverity::critical : AnomalySeverity::warning, e.timestamp,
                                std::nullopt, 1);
        a.summary = e.notificationType ? e.notificationType.toQString() : e.category.toQString();
        a.detail = e.message.toQString();
        out.push_back(std::move(a));
    }
    return out;
}

} // namespace quorvane
