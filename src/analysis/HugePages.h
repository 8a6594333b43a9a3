#pragma once

// Asks the system to back a large buffer that is about to be filled with
// huge pages where it can: a fresh buffer of hundreds of megabytes then takes
// a few hundred page faults instead of tens of thousands. Only a hint; the
// contents and their meaning do not change. Any thread.

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quorvane {

inline void adviseHugePages(const void* data, std::size_t bytes) {
#ifdef __linux__
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    if (bytes < 2 * kHuge) return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Reserves room for n items in `items` (still empty) and gives the hint.
template <typename Vector> void reserveHuge(Vector& items, std::size_t n) {
    items.reserve(n);
    adviseHugePages(items.data(), n * sizeof(typename Vector::value_type));
}

} // namespace quorvane
