#include "analysis/anomaly/LogEntrySnapshot.h"

namespace quorvane {

LogEntrySnapshot LogEntrySnapshot::fromSelections(const std::function<FilteredEntries(LogType)>& selection) {
    const auto of = [&]<typename E>(EntryView<E>& field) { field = EntryView<E>(selection(logTypeOf<E>)); };
    LogEntrySnapshot s;
    of(s.statsEntries);
    of(s.eventEntries);
    of(s.accessEntries);
    of(s.topCallStatsEntries);
    of(s.clientStatsEntries);
    of(s.scriptEventEntries);
    of(s.fmdapiEntries);
    of(s.fmodataEntries);
    of(s.facEntries);
    of(s.wpeEntries);
    return s;
}

} // namespace quorvane
