#pragma once

// One Top Call Stats target's totals over a set of calls. The Top Call Stats
// view lists the most expensive targets with it and the performance
// troubleshooter ranks its slowest targets the same way: by total elapsed
// time, largest first (`rankTargets`). Pure; any thread.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

struct TargetSummary {
    QString target;                  // as logged
    std::optional<QString> database; // of the target's first call
    std::int64_t calls = 0;
    std::int64_t totalElapsed = 0; // µs, saturating
    friend bool operator==(const TargetSummary&, const TargetSummary&) = default;
};

// The targets are summed by their text: it names one row of a list.
inline QString rowKey(const TargetSummary& row) {
    return row.target;
}

// Largest total elapsed first; equal totals in target order, so the ranking
// never depends on where the rows came from. Keeps the first `limit`.
void rankTargets(std::vector<TargetSummary>& targets, std::size_t limit);

} // namespace quorvane
