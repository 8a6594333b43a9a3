// The anomaly snapshot taken from a window's state: the date-filtered entries
// of the ten detected logs, shared with the store rather than copied, and
// still readable after "Clear All".

#include "analysis/anomaly/LogEntrySnapshot.h"

#include "analysis/anomaly/AnomalyDetection.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

constexpr EpochMs kT0 = 1709632800000; // 2024-03-05 10:00:00 UTC

template <typename E> ParseResult resultOf(LogType type, std::vector<E> entries) {
    ParseResult r;
    r.filename = QStringLiteral("%1.log").arg(id(type));
    r.type = type;
    r.entryCount = static_cast<std::int64_t>(entries.size());
    r.entries = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return r;
}

TEST(LogEntrySnapshot, TakesTheWindowsDateFilteredEntriesWithoutCopying) {
    DataStore store;
    std::vector<AccessLogEntry> denials(6);
    for (std::size_t i = 0; i < denials.size(); ++i) {
        denials[i].timestamp = kT0 + static_cast<EpochMs>(i) * 1000;
        denials[i].timestampRaw = Text("2024-03-05 10:00:00");
        denials[i].action = AccessAction::denied;
    }
    denials[5].timestamp = kT0 + 86'400'000; // outside the window below
    std::vector<EventLogEntry> crashes(1);
    crashes[0].timestamp = kT0 - 86'400'000; // the store holds Event entries, none in the window
    crashes[0].timestampRaw = Text("2024-03-04 10:00:00");
    crashes[0].eventId = 701;
    store.ingest(resultOf(LogType::access, std::move(denials)));
    store.ingest(resultOf(LogType::event, std::move(crashes)));

    AppState state(store);
    state.setDateStart(kT0);
    state.setDateEnd(kT0 + 3'600'000);
    const LogEntrySnapshot snapshot = LogEntrySnapshot::capture(state);

    ASSERT_EQ(snapshot.accessEntries.size(), 5u);
    EXPECT_EQ(&snapshot.accessEntries[0], &state.filteredAccessEntries()[0]) << "shared, not copied";
    EXPECT_TRUE(snapshot.eventEntries.empty()); // so the Event rule does not run
    EXPECT_TRUE(snapshot.statsEntries.empty());

    // Emptying the store leaves the snapshot's entries alive for a run in progress.
    state.clearAllData();
    EXPECT_EQ(store.loadedLogTypes().size(), 0u);
    const std::vector<Anomaly> found = detectAnomalies(snapshot, DetectionThresholds::defaults());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].anomalyType, AnomalyType::accessDenied);
    EXPECT_EQ(found[0].entryCount, 5);
}

} // namespace
