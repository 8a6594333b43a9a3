/*
 * Answers a log type's entries from the store, narrowed to the date window when either end of it
 * is set.
 */
#include "ai/context/StoreContextSource.h"

#include "model/store/DataStore.h"

namespace quorvane {

FilteredEntries StoreContextSource::filteredEntries(LogType type) {
    const LogEntryListPtr list = data_.entries(type);
    if (!list) return {};
    if (!windowStart && !windowEnd) return FilteredEntries(list, nullptr);
    return selectDateWindow(list, windowStart, windowEnd);
}

} // namespace quorvane
