#include "model/EntryView.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <variant>

namespace quorvane {

namespace {

// Calls run(first, last) for each run of consecutive rows [first, last) of
// the list inside [start, end], in order. A chunk written in time order gives
// at most one run, found by binary search; any other chunk is walked.
template <typename Run>
void forEachRunInWindow(const LogEntryList& list, std::optional<EpochMs> start, std::optional<EpochMs> end,
                        Run run) {
    for (std::size_t k = 0; k < list.chunkCount(); ++k) {
        const EntryChunk& chunk = *list.chunk(k);
        const std::size_t base = list.chunkStart(k);
        std::visit(
            [&](const auto& entries) {
                using E = typename std::decay_t<decltype(entries)>::value_type;
                if (chunk.isTimeOrdered()) {
                    auto first = entries.begin(), last = entries.end();
                    if (start)
                        first = std::partition_point(first, last,
                                                     [&](const E& e) { return e.timestamp < *start; });
                    if (end)
                        last = std::partition_point(first, last,
                                                    [&](const E& e) { return e.timestamp <= *end; });
                    if (first != last)
                        run(base + static_cast<std::size_t>(first - entries.begin()),
                            base + static_cast<std::size_t>(last - entries.begin()));
                    return;
                }
                std::optional<std::size_t> from;
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    const E& e = entries[i];
                    const bool inside = e.timestampRaw.empty() ||
                                        ((!start || e.timestamp >= *start) && (!end || e.timestamp <= *end));
                    if (inside && !from) from = i;
                    if (!inside && from) {
                        run(base + *from, base + i);
                        from.reset();
                    }
                }
                if (from) run(base + *from, base + entries.size());
            },
            chunk.rows());
    }
}

} // namespace

FilteredEntries selectDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                                 std::optional<EpochMs> end) {
    if (!list) return {};
    if (!start && !end) return FilteredEntries(list, nullptr);
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t selected = 0;
    forEachRunInWindow(*list, start, end, [&](std::size_t first, std::size_t last) {
        runs.emplace_back(first, last);
        selected += last - first;
    });
    if (selected == list->size()) return FilteredEntries(list, nullptr);
    auto rows = std::make_shared<RowIndices>(selected);
    auto out = rows->begin();
    for (const auto& [first, last] : runs) {
        std::iota(out, out + static_cast<std::ptrdiff_t>(last - first), static_cast<std::uint32_t>(first));
        out += static_cast<std::ptrdiff_t>(last - first);
    }
    return FilteredEntries(list, std::move(rows));
}

std::size_t countInDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                              std::optional<EpochMs> end) {
    if (!list) return 0;
    if (!start && !end) return list->size();
    std::size_t selected = 0;
    forEachRunInWindow(*list, start, end,
                       [&](std::size_t first, std::size_t last) { selected += last - first; });
    return selected;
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
