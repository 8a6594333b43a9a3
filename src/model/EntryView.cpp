#include "model/EntryView.h"

namespace quorvane {

FilteredEntries selectDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                                 std::optional<EpochMs> end) {
    if (!list) return {};
    auto rows = std::make_shared<RowIndices>();
    std::uint32_t row = 0;
    list->forEachChunk([&](const auto& entries) {
        for (const auto& e : entries) {
            const bool inside = e.timestampRaw.empty() ||
                                ((!start || e.timestamp >= *start) && (!end || e.timestamp <= *end));
            if (inside) rows->push_back(row);
            ++row;
        }
    });
    if (rows->size() == list->size()) return FilteredEntries(list, nullptr);
    rows->shrink_to_fit();
    return FilteredEntries(list, std::move(rows));
}

} // namespace quorvane
