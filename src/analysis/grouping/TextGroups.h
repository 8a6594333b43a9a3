#pragma once

// Totals per distinct text of one field over a pass of many entries (a log
// may name a new client on every line), on all cores and without merging:
// the entries are first split into consecutive segments, and each segment
// sorts its entries by the hash of their text into partitions; then each
// partition is one task, which walks its entries segment by segment, so in
// log order, and owns every group whose text falls into it. A group's value
// therefore sees its entries exactly as one pass in order would, and no two
// tasks ever share a group.
//
// The texts are views into the entries' storage, which must outlive the
// groups. Pure; any thread.

#include "analysis/grouping/EntrySegments.h"
#include "analysis/grouping/TextHash.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace quorvane {

// How a pass is cut: segments of the entries (the hashing), partitions of
// the texts (the grouping). Any shape gives the same groups.
struct GroupSplit {
    std::size_t segments = 1;
    std::size_t partitions = 1;
};

// The shape for a pass over n entries on this machine.
inline GroupSplit groupSplit(std::size_t n) {
    const std::size_t segments = segmentCount(n);
    if (segments == 1) return {1, 1};
    return {segments, 2 * parallelWorkers()};
}

// The groups of one partition, numbered in order of first appearance.
template <typename Value> struct TextGroupPart {
    std::vector<std::string_view> texts;
    std::vector<Value> values;
    std::vector<std::uint32_t> firstPlaces; // the place in the pass of each group's first entry
};

template <typename Value> struct TextGroups {
    std::vector<TextGroupPart<Value>> parts;

    // The number of the first group of each part when all are counted in
    // part order, and the total at the end.
    std::vector<std::uint32_t> offsets() const {
        std::vector<std::uint32_t> out{0};
        for (const TextGroupPart<Value>& part : parts)
            out.push_back(out.back() + static_cast<std::uint32_t>(part.values.size()));
        return out;
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const TextGroupPart<Value>& part : parts)
            n += part.values.size();
        return n;
    }
};

// Groups the entries for which take(e) holds by the text key(e) (a
// std::string_view), calling add(value, e, first) for each in log order,
// `first` on the group's first entry.
template <typename Value, typename Entries, typename Take, typename Key, typename Add>
TextGroups<Value> groupByText(const Entries& entries, Take take, Key key, Add add, GroupSplit split) {
    using Entry = std::remove_cvref_t<decltype(*entries.begin())>;
    struct Placed {
        const Entry* entry;
        std::uint32_t place;
        std::uint32_t hash; // the low half, which places the text in its partition's table
    };
    const std::size_t n = entries.size();
    const std::size_t segments =
        std::max<std::size_t>(1, std::min(split.segments, std::max<std::size_t>(1, n)));
    const std::size_t partitions = std::max<std::size_t>(1, split.partitions);

    // buckets[segment * partitions + partition]: the segment's entries of the partition, in order.
    std::vector<std::vector<Placed>> buckets(segments * partitions);
    runInParallel(segments, [&](std::size_t k) {
        const std::size_t start = segmentStart(n, segments, k);
        const std::size_t end = segmentStart(n, segments, k + 1);
        std::vector<Placed>* mine = &buckets[k * partitions];
        for (std::size_t p = 0; p < partitions; ++p)
            mine[p].reserve((end - start) / partitions + 16);
        std::string_view last;
        std::uint64_t lastHash = 0;
        bool hasLast = false;
        auto it = detail::entryAt(entries, start);
        for (std::size_t i = start; i < end; ++i, ++it) {
            const Entry& e = *it;
            if (!take(e)) continue;
            const std::string_view text = key(e);
            // Neighbouring lines often share the text (one interval's timestamp).
            if (!hasLast || text != last) {
                last = text;
                lastHash = textHash(text);
                hasLast = true;
            }
            const std::size_t p = static_cast<std::size_t>(((lastHash >> 32) * partitions) >> 32);
            mine[p].push_back({&e, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(lastHash)});
        }
    });

    TextGroups<Value> groups;
    groups.parts.resize(partitions);
    runInParallel(partitions, [&](std::size_t p) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < segments; ++k)
            count += buckets[k * partitions + p].size();
        if (count == 0) return;
        TextGroupPart<Value>& part = groups.parts[p];
        // Room for a group per entry: only the pages the groups fill are used
        // (in huge pages where there are many: fresh memory is slow to come by).
        reserveLarge(part.texts, count);
        reserveLarge(part.values, count);
        reserveLarge(part.firstPlaces, count);
        // At most one group per entry: a table of at least twice that never grows.
        std::size_t capacity = 16;
        while (capacity < 2 * count)
            capacity *= 2;
        const std::size_t mask = capacity - 1;
        // A slot holds the group number + 1 (0: free) and the text's hash.
        struct Slot {
            std::uint32_t number;
            std::uint32_t hash;
        };
        std::vector<Slot> table;
        reserveLarge(table, capacity);
        table.resize(capacity, Slot{0, 0});
        for (std::size_t k = 0; k < segments; ++k) {
            std::vector<Placed>& bucket = buckets[k * partitions + p];
            for (const Placed& placed : bucket) {
                const std::string_view text = key(*placed.entry);
                std::size_t at = placed.hash & mask;
                while (table[at].number != 0 &&
                       (table[at].hash != placed.hash || part.texts[table[at].number - 1] != text))
                    at = (at + 1) & mask;
                if (table[at].number == 0) {
                    table[at] = {static_cast<std::uint32_t>(part.values.size() + 1), placed.hash};
                    part.texts.push_back(text);
                    part.firstPlaces.push_back(placed.place);
                    add(part.values.emplace_back(), *placed.entry, true);
                } else {
                    add(part.values[table[at].number - 1], *placed.entry, false);
                }
            }
            std::vector<Placed>().swap(bucket);
        }
    });
    return groups;
}

// The items of all parts in the order `less` (a strict weak order; items
// equal under it come out in part order, each part's in its order). On all
// cores: the items are dealt by value into ranges cut at a sample's
// quantiles, which keeps equal items together, and each range is sorted on
// its own task.
template <typename T, typename Less> std::vector<T> sortParts(std::vector<std::vector<T>> parts, Less less) {
    std::size_t total = 0;
    for (const std::vector<T>& part : parts)
        total += part.size();
    std::vector<T> out;
    if (total < 2 * kMinSegmentEntries || parts.size() < 2) {
        out.reserve(total);
        for (std::vector<T>& part : parts)
            out.insert(out.end(), part.begin(), part.end());
        std::stable_sort(out.begin(), out.end(), less);
        return out;
    }
    const std::size_t ranges = std::min<std::size_t>(2 * parallelWorkers(), 4096);
    // An even sample over all items, sorted; its quantiles cut the ranges.
    std::vector<T> sample;
    const std::size_t step = std::max<std::size_t>(1, total / (ranges * 64));
    std::size_t taken = 0, base = 0; // the next item to sample, the first of the part
    for (const std::vector<T>& part : parts) {
        for (; taken < base + part.size(); taken += step)
            sample.push_back(part[taken - base]);
        base += part.size();
    }
    std::sort(sample.begin(), sample.end(), less);
    std::vector<T> cuts;
    for (std::size_t r = 1; r < ranges; ++r)
        cuts.push_back(sample[r * sample.size() / ranges]);
    // The range of every item, and how many items of each part fall in each range.
    std::vector<std::vector<std::uint16_t>> rangeOf(parts.size());
    std::vector<std::size_t> counts(parts.size() * ranges, 0);
    runInParallel(parts.size(), [&](std::size_t p) {
        rangeOf[p].resize(parts[p].size());
        for (std::size_t i = 0; i < parts[p].size(); ++i) {
            const auto r = static_cast<std::size_t>(
                std::upper_bound(cuts.begin(), cuts.end(), parts[p][i], less) - cuts.begin());
            rangeOf[p][i] = static_cast<std::uint16_t>(r);
            ++counts[p * ranges + r];
        }
    });
    // Range by range, part by part: where each part's items of a range go.
    std::vector<std::size_t> starts(ranges + 1, 0), at(parts.size() * ranges);
    std::size_t next = 0;
    for (std::size_t r = 0; r < ranges; ++r) {
        starts[r] = next;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            at[p * ranges + r] = next;
            next += counts[p * ranges + r];
        }
    }
    starts[ranges] = next;
    reserveLarge(out, total);
    out.resize(total);
    runInParallel(parts.size(), [&](std::size_t p) {
        std::size_t* place = &at[p * ranges];
        for (std::size_t i = 0; i < parts[p].size(); ++i)
            out[place[rangeOf[p][i]]++] = std::move(parts[p][i]);
        std::vector<T>().swap(parts[p]);
    });
    runInParallel(ranges, [&](std::size_t r) {
        std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(starts[r]),
                         out.begin() + static_cast<std::ptrdiff_t>(starts[r + 1]), less);
    });
    return out;
}

// The same, each part's items made by make(p) on its own task first.
template <typename T, typename Make, typename Less>
std::vector<T> sortParts(std::size_t count, Make make, Less less) {
    std::vector<std::vector<T>> parts(count);
    runInParallel(count, [&](std::size_t p) { parts[p] = make(p); });
    return sortParts(std::move(parts), less);
}

} // namespace quorvane
