#pragma once

// Narrowing a screen's date-window entries for its table: the entries a
// predicate keeps, in their order, as a selection of the same shared list (no
// entry is copied). Runs on the GUI thread in one pass.

#include "analysis/ChartSeries.h"
#include "model/EntryView.h"

#include <memory>

namespace quorvane {

template <typename E, typename Keep> EntryView<E> selectEntries(const EntryView<E>& window, Keep keep) {
    auto rows = std::make_shared<RowIndices>();
    std::size_t i = 0;
    for (const E& e : window) {
        if (keep(e)) rows->push_back(static_cast<std::uint32_t>(window.selection().row(i)));
        ++i;
    }
    if (rows->size() == window.size()) return window;
    return EntryView<E>(FilteredEntries(window.selection().list(), std::move(rows)));
}

// The entries inside `range`, both ends included; all of them without one.
template <typename E> EntryView<E> entriesInRange(const EntryView<E>& window, OptionalDateRange range) {
    if (!range) return window;
    return selectEntries(window, [&](const E& e) { return range->contains(e.timestamp); });
}

} // namespace quorvane
