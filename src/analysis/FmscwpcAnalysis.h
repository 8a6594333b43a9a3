#pragma once

// The figures of the Web Publishing crash log: the entries, the distinct
// thread names (compared exactly, so letter case counts) and the entries
// that carry a stack trace (one frame or more). Pure; any thread.

#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <cstdint>

namespace quorvane {

struct FmscwpcSummary {
    std::int64_t events = 0;
    std::int64_t uniqueThreads = 0;
    std::int64_t stackTraces = 0;
    friend bool operator==(const FmscwpcSummary&, const FmscwpcSummary&) = default;
};

FmscwpcSummary computeFmscwpcSummary(const EntryView<FmscwpcEntry>& entries);

} // namespace quorvane
