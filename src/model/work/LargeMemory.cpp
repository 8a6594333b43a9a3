/*
 * Hints to the kernel and to glibc's allocator about large buffers: back them with huge pages,
 * fault them in early, or give their memory back. Each depends on a platform macro and does
 * nothing where that is not defined. Address ranges are rounded inward, so only whole pages inside
 * the caller's buffer are touched.
 */
#include "model/work/LargeMemory.h"

#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorvane {

void adviseHugePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = 2 * 1024 * 1024;
    // From 4 MB on, a whole aligned 2 MB stretch fits wherever the buffer starts.
    if (!data || bytes < 2 * kHuge) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // A 5 MB buffer starting at 1 MB is advised from 2 MB to 6 MB.
    const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void returnLargeBuffersToSystem() {
#if defined(__GLIBC__)
    constexpr int kLargeBuffer = 1024 * 1024;
    // Later requests of this size or more normally get a mapping of their own, which goes back to
    // the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer); // a fixed bound: it no longer grows
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemoryInBackground(std::shared_ptr<const void> held) {
    startOnWorkPool([held = std::move(held)]() mutable {
        // Let go before trimming: if this was the last holder, the trim can return that memory
        // too.
        held.reset();
        releaseFreedMemory();
    });
}

void prefaultForWrite(void* data, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::uintptr_t kSlice = 8 * 1024 * 1024;
    if (!data || bytes < kSlice) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end <= begin) return;
    // Rounded up, so 20 MB makes three slices, the last of 4 MB.
    const std::size_t slices = (end - begin + kSlice - 1) / kSlice;
    runInParallel(slices, [&](std::size_t i) {
        const std::uintptr_t from = begin + i * kSlice;
        const std::uintptr_t to = std::min<std::uintptr_t>(end, from + kSlice);
        // Failure (an older kernel) only means the pages come on first touch.
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
#else
    (void)data;
    (void)bytes;
#endif
}

void releasePagesOf(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_DONTNEED)
    constexpr std::uintptr_t kPage = 4096;
    if (!data) return;
    // Rounding outward would discard neighbours' data on shared pages. With 10000 bytes from
    // offset 100 of a page, only the one page from 4096 to 8192 is dropped.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace quorvane
