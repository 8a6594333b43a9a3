/*
 * Answers a source's questions about loaded logs and target names from its store, and copies a
 * source into a snapshot. The snapshot's constructor gathers the state and the entry lists without
 * selecting anything. Its filteredEntries then makes a missing selection on first read and keeps
 * it.
 */
#include "ai/context/AIContextSource.h"

#include "model/store/DataStore.h"

namespace quorvane {

std::vector<LogType> AIContextSource::loadedLogTypes() const {
    return data().loadedLogTypes();
}

DescribeTarget AIContextSource::describeTarget() const {
    return describeTargetFor(data());
}

ContextSnapshot::ContextSnapshot(AIContextSource& window)
    : view_(window.activeView())
    , dateStart_(window.dateStart())
    , dateEnd_(window.dateEnd())
    , troubleshooter_(window.troubleshooterContext())
    , correlationStep_(window.logCorrelationStep())
    , incident_(window.logCorrelationSelectedIncident())
    , ganttDay_(window.ganttSelectedDate())
    , loaded_(window.loadedLogTypes())
    , describeTarget_(window.describeTarget()) {
    // Every text reads only loaded logs.
    for (LogType type : loaded_) {
        lists_[index(type)] = window.data().entries(type);
        // An empty optional here marks a log whose selection is still to be made.
        entries_[index(type)] = window.keptEntries(type);
    }
}

FilteredEntries ContextSnapshot::filteredEntries(LogType type) {
    std::optional<FilteredEntries>& entries = entries_[index(type)];
    if (!entries) {
        const LogEntryListPtr& list = lists_[index(type)];
        // A log that was not loaded has no list and gives an empty selection.
        if (!list) return {};
        // Stored in the snapshot without a lock, which is why two threads must not read it at
        // once.
        entries = selectDateWindow(list, dateStart_, dateEnd_);
    }
    return *entries;
}

} // namespace quorvane
