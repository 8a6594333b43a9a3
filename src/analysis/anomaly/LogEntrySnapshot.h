#pragma once

// The entries anomaly detection looks at, frozen for one analysis run: the
// date-filtered entries of the ten log types that have a detection rule. The
// lists share the store's immutable entry lists (no entry is copied, and no
// pointer is held that emptying the store could free), so the snapshot can be
// handed to a worker thread and outlives "Clear All".

#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <algorithm>
#include <functional>

namespace quorvane {

struct LogEntrySnapshot {
    EntryView<StatsEntry> statsEntries;
    EntryView<EventLogEntry> eventEntries;
    EntryView<AccessLogEntry> accessEntries;
    EntryView<TopCallStatsEntry> topCallStatsEntries;
    EntryView<ClientStatsEntry> clientStatsEntries;
    EntryView<ScriptEventEntry> scriptEventEntries;
    EntryView<FmdapiEntry> fmdapiEntries;
    EntryView<FmodataEntry> fmodataEntries;
    EntryView<FacEntry> facEntries;
    EntryView<WpeEntry> wpeEntries;

    // On the GUI thread, from a window's state: for each of the ten types that
    // the store has loaded, the window's date-filtered entries (both bounds
    // included, store order); an empty list for the others. `State` is the
    // window's AppState, or anything with the same two accessors.
    template <typename State> static LogEntrySnapshot capture(State& state) {
        const auto loaded = state.data().loadedLogTypes();
        return fromSelections([&](LogType type) {
            const bool isLoaded = std::find(loaded.begin(), loaded.end(), type) != loaded.end();
            return isLoaded ? state.filteredEntries(type) : FilteredEntries();
        });
    }

    // From one selection per log type, asked once for each of the ten types.
    static LogEntrySnapshot fromSelections(const std::function<FilteredEntries(LogType)>& selection);
};

} // namespace quorvane
