#pragma once

// Cuts a list into consecutive chunks of `size` elements (the last one may be
// shorter), in order: the rows of each printed table page.

#include <cstdint>
#include <ranges>
#include <vector>

namespace quorvane {

// No chunks for an empty list or a size below 1.
template <std::ranges::forward_range Range>
std::vector<std::vector<std::ranges::range_value_t<Range>>> chunked(const Range& items, std::int64_t size) {
    std::vector<std::vector<std::ranges::range_value_t<Range>>> chunks;
    if (size < 1) return chunks;
    auto it = std::ranges::begin(items);
    const auto end = std::ranges::end(items);
    while (it != end) {
        auto& chunk = chunks.emplace_back();
        for (std::int64_t n = 0; n < size && it != end; ++n, ++it)
            chunk.push_back(*it);
    }
    return chunks;
}

} // namespace quorvane
