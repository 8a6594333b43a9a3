#include "model/EntryView.h"

#include <algorithm>
#include <limits>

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

FilteredEntries selectEntryIds(const LogEntryListPtr& list, const std::vector<EntryId>& ids) {
    if (!list) return {};
    // A chunk's ids are consecutive from its first entry's, so one search
    // over the chunks' first ids finds any entry.
    struct Chunk {
        EntryId firstId;
        std::size_t start;
        std::size_t size;
    };
    std::vector<Chunk> chunks;
    chunks.reserve(list->chunkCount());
    for (std::size_t k = 0; k < list->chunkCount(); ++k) {
        const std::size_t start = list->chunkStart(k);
        chunks.push_back({list->id(start), start, list->chunk(k)->size()});
    }
    std::sort(chunks.begin(), chunks.end(),
              [](const Chunk& a, const Chunk& b) { return a.firstId < b.firstId; });
    auto rows = std::make_shared<RowIndices>();
    rows->reserve(ids.size());
    for (const EntryId id : ids) {
        const auto after = std::upper_bound(chunks.begin(), chunks.end(), id,
                                            [](EntryId value, const Chunk& c) { return value < c.firstId; });
        if (after == chunks.begin()) continue;
        const Chunk& chunk = *(after - 1);
        if (id - chunk.firstId >= chunk.size) continue;
        const std::size_t row = chunk.start + static_cast<std::size_t>(id - chunk.firstId);
        if (row > std::numeric_limits<std::uint32_t>::max()) continue;
        rows->push_back(static_cast<std::uint32_t>(row));
    }
    return FilteredEntries(list, std::move(rows));
}

} // namespace quorvane
