#include "model/CompactNumbers.h"

#include "model/text/Text.h"

#include <cmath>
#include <mutex>
#include <new>

namespace quorvane {

namespace detail {

std::uint64_t* SpillTable::block(std::size_t b) {
    if (b >= kMaxBlocks) throw std::bad_alloc();
    std::uint64_t* p = blocks_[b].load(std::memory_order_acquire);
    if (p) return p;
    static std::mutex growing;
    const std::lock_guard lock(growing);
    p = blocks_[b].load(std::memory_order_relaxed);
    if (!p) {
        p = new std::uint64_t[kBlockSize];
        blocks_[b].store(p, std::memory_order_release);
    }
    return p;
}

std::uint32_t SpillTable::append(std::uint64_t word) {
    const std::uint32_t i = next_.fetch_add(1, std::memory_order_relaxed);
    block(i >> kBlockBits)[i & (kBlockSize - 1)] = word;
    return i;
}

std::uint32_t SpillTable::appendPair(std::uint64_t first, std::uint64_t second) {
    // Two slots in one block: skip the last slot of a block when the pair would
    // straddle it.
    std::uint32_t i = next_.load(std::memory_order_relaxed);
    for (;;) {
        const std::uint32_t start = (i & (kBlockSize - 1)) == kBlockSize - 1 ? i + 1 : i;
        if (next_.compare_exchange_weak(i, start + 2, std::memory_order_relaxed)) {
            i = start;
            break;
        }
    }
    std::uint64_t* b = block(i >> kBlockBits);
    b[i & (kBlockSize - 1)] = first;
    b[(i & (kBlockSize - 1)) + 1] = second;
    return i;
}

SpillTable& numberSpills() {
    static SpillTable* table = new SpillTable(); // never destroyed: entries may outlive statics
    return *table;
}

} // namespace detail

CompactReal::CompactReal(double value) {
    constexpr double kLimit = static_cast<double>(std::int32_t{1} << (kValueBits - 1));
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::uint32_t scale = 0; scale < kSpilled; ++scale) {
        const double scaled = value * kPowersOfTen[scale];
        if (!(std::fabs(scaled) < kLimit)) break; // larger scales only grow; NaN stops here too
        const auto n = static_cast<std::int32_t>(std::nearbyint(scaled));
        if (n >= static_cast<std::int32_t>(kLimit) || n < -static_cast<std::int32_t>(kLimit)) break;
        const double back =
            scale == 0 ? static_cast<double>(n) : static_cast<double>(n) / kPowersOfTen[scale];
        if (std::bit_cast<std::uint64_t>(back) == bits) {
            raw_ = (scale << kValueBits) | (static_cast<std::uint32_t>(n) & kValueMask);
            return;
        }
    }
    raw_ = (kSpilled << kValueBits) | detail::numberSpills().append(bits);
}

} // namespace quorvane

namespace quorvane::detail {

// A text that does not fit the eight bytes keeps its pointer and size in the
// side table (see Text.h).
std::uint64_t TextRef::spill(std::uint64_t address, std::size_t size) {
    return numberSpills().appendPair(address, static_cast<std::uint64_t>(size)) |
           (kSpilledSize << kAddressBits);
}

const char* TextRef::spilledData(std::uint64_t index) {
    return reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(numberSpills().at(static_cast<std::uint32_t>(index))));
}

std::size_t TextRef::spilledSize(std::uint64_t index) {
    return static_cast<std::size_t>(numberSpills().at(static_cast<std::uint32_t>(index) + 1));
}

} // namespace quorvane::detail
