#include "model/EntryView.h"

namespace quorvane {

FilteredEntries selectDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                                 std::optional<EpochMs> end) {
    if (!list) return {};
    auto rows = std::make_shared<RowIndices>();
    std::visit(
        [&](const auto& entries) {
            const std::size_t n = entries.size();
            for (std::size_t i = 0; i < n; ++i) {
                const auto& e = entries[i];
                const bool inside = e.timestampRaw.empty() ||
                                    ((!start || e.timestamp >= *start) && (!end || e.timestamp <= *end));
                if (inside) rows->push_back(static_cast<std::uint32_t>(i));
            }
        },
        list->rows());
    if (rows->size() == list->size()) return FilteredEntries(list, nullptr);
    rows->shrink_to_fit();
    return FilteredEntries(list, std::move(rows));
}

} // namespace quorvane
