#pragma once

// Large parse buffers (a 200 MB file, a million entries) are touched once from
// start to end. Asking the kernel for huge pages there halves the cost of the
// first touch on Linux; elsewhere this is a no-op.

#include <cstddef>
#include <vector>

namespace quorvane {

// Advises huge pages for the 2 MB-aligned part of [data, data + bytes).
void adviseHugePages(void* data, std::size_t bytes);

// Reserves room for `count` elements and advises huge pages for it. Reserved
// but untouched room costs address space only, not memory.
template <typename T> void reserveLarge(std::vector<T>& v, std::size_t count) {
    v.reserve(count);
    adviseHugePages(v.data(), v.capacity() * sizeof(T));
}

} // namespace quorvane
