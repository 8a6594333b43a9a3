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
    // The window's own selections (kept by it), shared: every text reads
    // only loaded logs.
    for (LogType type : loaded_)
        entries_[index(type)] = window.filteredEntries(type);
}

} // namespace quorvane
