#pragma once

// Memory for the large, short-lived arrays of a sort over many rows. A table's
// first sort by a column writes tens of megabytes it has never touched, and
// faulting them in 4 KiB at a time costs more than the sort's own work; blocks
// of a megabyte or more are therefore asked for in whole huge pages where the
// system has them (Linux). The elements of a LargeVector are left uninitialised
// unless given a value.

#include "model/work/LargeMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvane::detail {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// At least `bytes` (rounded up to `*capacity`), to be freed with std::free.
inline void* allocateLarge(std::size_t bytes, std::size_t* capacity = nullptr) {
    void* memory = nullptr;
    if (bytes >= kHugePage / 2) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        memory = std::aligned_alloc(kHugePage, bytes);
        if (memory) adviseHugePages(memory, bytes);
    } else {
        memory = std::malloc(std::max<std::size_t>(bytes, 1));
    }
    if (!memory) throw std::bad_alloc();
    if (capacity) *capacity = bytes;
    return memory;
}

template <typename T> struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U> LargeAllocator(const LargeAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // Default-initialised: nothing written until the caller writes.
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U> bool operator==(const LargeAllocator<U>&) const { return true; }
};

template <typename T> using LargeVector = std::vector<T, LargeAllocator<T>>;

} // namespace quorvane::detail
