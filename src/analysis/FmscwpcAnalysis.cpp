/*
 * One pass counts the entries and those with at least one stack frame, while a set of views into
 * the entries' text yields the distinct threads.
 */
#include "analysis/FmscwpcAnalysis.h"

#include <string_view>
#include <unordered_set>

namespace quorvane {

FmscwpcSummary computeFmscwpcSummary(const EntryView<FmscwpcEntry>& entries) {
    FmscwpcSummary summary;
    std::unordered_set<std::string_view> threads;
    for (const FmscwpcEntry& e : entries) {
        ++summary.events;
        threads.insert(e.thread.view());
        if (e.stackDepth >= 1) ++summary.stackTraces;
    }
    summary.uniqueThreads = static_cast<std::int64_t>(threads.size());
    return summary;
}

} // namespace quorvane
