// Stored detection thresholds from arbitrary bytes: reading never fails as a
// whole, whatever was read writes back and reads back the same, and the rules
// run to the end under any thresholds (zero, negative, huge) over a small
// fixed set of logs.
#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "analysis/anomaly/IncidentGrouping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <limits>
#include <memory>

using namespace quorvane;

namespace {

// Entries start value-initialized, so a field that fill leaves alone keeps its default. The
// timestamp is set before fill runs.
template <typename E, typename Fill> EntryView<E> sampleLog(std::size_t n, Fill fill) {
    std::vector<E> entries(n);
    // The offsets stay below 2400 s and repeat only after 2400 entries. Entries 1 to 4 fall at
    // 719, 1438, 2157 and 476 s, so entry 4 is earlier than entry 3.
    for (std::size_t i = 0; i < n; ++i) {
        // Uneven steps across several five-minute windows, some out of order.
        entries[i].timestamp = 1'709'632'800'000 + static_cast<EpochMs>((i * 7919) % 2400) * 1000;
        fill(entries[i], i);
    }
    // The vector is moved into a const list that the view shares.
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<E>(FilteredEntries(list, nullptr));
}

// Built on the first call and then reused as const, so the outcome for an input depends on its
// bytes, not on earlier inputs.
const LogEntrySnapshot& sampleLogs() {
    static const LogEntrySnapshot snapshot = [] {
        // Adding anything positive to this in 64 bits overflows, so one such entry in a log tests
        // the rules' sums.
        constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
        LogEntrySnapshot s;
        // Times cycle from 0 to 16000. Entry 7 is 1e300, where the 8000 added to it is lost to
        // rounding.
        s.statsEntries = sampleLog<StatsEntry>(40, [](StatsEntry& e, std::size_t i) {
            e.elapsedTimePerCall = static_cast<double>(i % 5) * 4000.0 + (i == 7 ? 1e300 : 0.0);
            e.cacheHitPercent = 100.0 - static_cast<double>(i % 9);
            e.remoteCallsInProgress = i == 3 ? big : static_cast<std::int64_t>(i % 13);
        });
        s.eventEntries = sampleLog<EventLogEntry>(40, [](EventLogEntry& e, std::size_t i) {
            e.severity = i % 3 ? Severity::error : Severity::information;
            // Every fourth entry has id 701, the others 0 to 10.
            e.eventId = static_cast<std::int64_t>(i % 4 == 0 ? 701 : i % 11);
            e.category = i % 5 == 0 ? EventCategory::clientDisconnect : EventCategory::other;
        });
        s.accessEntries = sampleLog<AccessLogEntry>(40, [](AccessLogEntry& e, std::size_t i) {
            e.action = i % 2 ? AccessAction::denied : AccessAction::disconnect;
        });
        // The wait is 60% of the elapsed time, except at entry 0, where both are zero, and entry
        // 9, where elapsed is the maximum.
        s.topCallStatsEntries = sampleLog<TopCallStatsEntry>(40, [](TopCallStatsEntry& e, std::size_t i) {
            e.elapsedTime = i == 9 ? big : static_cast<std::int64_t>(i) * 200'000;
            e.waitTime = static_cast<std::int64_t>(i) * 120'000;
            e.operation = Text(i % 2 ? "Find" : "Sort");
        });
        // The maximum at entry 5 falls to client "A", which has 26 of the 40 entries.
        s.clientStatsEntries = sampleLog<ClientStatsEntry>(40, [](ClientStatsEntry& e, std::size_t i) {
            e.clientName = Text(i % 3 ? "A" : "B");
            e.elapsedTime = i == 5 ? big : static_cast<std::int64_t>(i) * 1000;
        });
        // Error codes are 1, 101 or 201. Entries 0 and 20 get neither code nor name.
        s.scriptEventEntries = sampleLog<ScriptEventEntry>(40, [](ScriptEventEntry& e, std::size_t i) {
            if (i % 4) e.fmErrorCode = static_cast<std::int64_t>(i % 3) * 100 + 1;
            if (i % 5) e.scriptName = Text(i % 2 ? "Import" : "Export");
        });
        s.fmdapiEntries =
            sampleLog<FmdapiEntry>(40, [](FmdapiEntry& e, std::size_t i) { e.errorCode = i % 3 ? 0 : 952; });
        // Errors fill the last nine entries by index, which are scattered in time.
        s.fmodataEntries = sampleLog<FmodataEntry>(
            40, [](FmodataEntry& e, std::size_t i) { e.errorCode = i > 30 ? 401 : 0; });
        s.facEntries = sampleLog<FacEntry>(5, [](FacEntry& e, std::size_t i) {
            e.severity = Text(i % 2 ? "Error" : "Info");
            if (i == 2) e.notificationType = Text("CPU_USAGE");
        });
        s.wpeEntries =
            sampleLog<WpeEntry>(40, [](WpeEntry& e, std::size_t i) { e.fmErrorCode = i % 4 ? 0 : 3; });
        return s;
    }();
    return snapshot;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Malformed bytes give a null document and so a null value here. Arrays are passed on to test
    // that a non-object is reported.
    const QJsonValue json = document.isObject()  ? QJsonValue(document.object())
                            : document.isArray() ? QJsonValue(document.array())
                                                 : QJsonValue();
    const DecodedThresholds decoded = decodeDetectionThresholds(json);
    if (!json.isObject() && decoded.errors.isEmpty()) __builtin_trap();

    // Only finite numbers are read, so whatever was read can be written.
    QString error;
    const std::optional<QJsonObject> encoded = encodeDetectionThresholds(decoded.thresholds, error);
    // The count is exact: a threshold added to or dropped from the encoding must change the 16
    // too.
    if (!encoded || encoded->size() != 16) __builtin_trap();
    // Going through text also tests that each number survives being printed and parsed.
    const QByteArray text = QJsonDocument(*encoded).toJson(QJsonDocument::Compact);
    const DecodedThresholds again = decodeDetectionThresholds(QJsonDocument::fromJson(text).object());
    if (!again.errors.isEmpty() || !(again.thresholds == decoded.thresholds)) __builtin_trap();

    // The findings are not checked. Both calls only have to return.
    const std::vector<Anomaly> anomalies = detectAnomalies(sampleLogs(), decoded.thresholds);
    (void)groupIntoIncidents(anomalies, decoded.thresholds.disconnectClusterWindowSecs,
                             decoded.thresholds.slowCallMinPercent);
    return 0;
}
