/*
 * Stores the 64-bit words that do not fit a four-byte field, and decides for a double whether it
 * fits. A compact value or a long text calls spillWord() or spillPair(), which pick the store of
 * the scope open on this thread or else the locked process-wide one. That store appends to its
 * current block and takes a new one from gSpillBlocks when it is full; the index it returns is all
 * the record keeps, and reading goes through gSpillBlocks directly. Destroying a store frees its
 * blocks and their numbers are used again, so the records must be gone first.
 */
#include "model/CompactNumbers.h"

#include "model/text/Text.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <new>

namespace quorvane {

namespace detail {

// constinit turns any need for a run-time constructor into a compile error, so values built while
// other statics are initialised can already spill here.
constinit SpillBlocks gSpillBlocks;

// The 8 KiB block is allocated and zeroed before the lock is taken, which keeps the critical
// section short. If that allocation fails, no number has been used up; if the numbers run out, the
// unique_ptr frees the block again.
std::uint32_t SpillBlocks::take(std::uint64_t*& words) {
    auto block = std::make_unique<std::uint64_t[]>(kBlockSize);
    const std::lock_guard lock(mutex_);
    std::uint32_t b;
    if (free_ && !free_->empty()) {
        b = free_->back();
        free_->pop_back();
    } else if (next_ < kMaxBlocks) {
        b = next_++;
    } else {
        // 2^19 blocks of 2^10 words give 2^29 indexes, exactly what the 29 bits of CompactReal can
        // hold, so kMaxBlocks cannot grow without changing that layout.
        throw std::bad_alloc();
    }
    words = block.release();
    // This publishes the pointer, not the words, which are written later; a reader sees those
    // through the publication of the record that holds the index.
    std::atomic_ref(blocks_[b]).store(words, std::memory_order_release);
    ++inUse_;
    return b;
}

void SpillBlocks::giveBack(std::uint32_t block) {
    // The slot is emptied before the number goes on the free list. The other way round, another
    // thread could take the number and store its block, and this exchange would wipe it out.
    std::uint64_t* words = std::atomic_ref(blocks_[block]).exchange(nullptr, std::memory_order_acq_rel);
    delete[] words;
    const std::lock_guard lock(mutex_);
    if (!free_) free_ = new std::vector<std::uint32_t>(); // never destroyed: stores may outlive statics
    free_->push_back(block);
    --inUse_;
}

std::size_t SpillBlocks::blocksInUse() const {
    const std::lock_guard lock(mutex_);
    return inUse_;
}

namespace {

thread_local NumberSpills* currentSpills = nullptr;

// Values made outside any scope; shared by every thread, never freed.
struct ProcessSpills {
    // NumberSpills does no locking of its own, so every append to the shared store has to hold
    // this mutex.
    std::mutex mutex;
    NumberSpills spills;
};

ProcessSpills& processSpills() {
    static ProcessSpills* spills = new ProcessSpills(); // never destroyed: entries may outlive statics
    return *spills;
}

} // namespace

std::uint32_t spillWord(std::uint64_t word) {
    // No lock is needed here, because a scope's store is filled only by the thread that opened the
    // scope.
    if (currentSpills) return currentSpills->append(word);
    ProcessSpills& shared = processSpills();
    const std::lock_guard lock(shared.mutex);
    return shared.spills.append(word);
}

std::uint32_t spillPair(std::uint64_t first, std::uint64_t second) {
    if (currentSpills) return currentSpills->appendPair(first, second);
    ProcessSpills& shared = processSpills();
    const std::lock_guard lock(shared.mutex);
    return shared.spills.appendPair(first, second);
}

} // namespace detail

NumberSpills::~NumberSpills() {
    for (std::uint32_t b : blocks_)
        detail::gSpillBlocks.giveBack(b);
}

std::uint32_t NumberSpills::append(std::uint64_t word) {
    // used_ starts at the block size, so the first append to an empty store takes a block as well.
    // The reserve comes before take() so that push_back cannot throw and lose a block already
    // taken. With block number 3, base_ is 3072 and the sixth word gets index 3077, which at()
    // splits back into block 3, place 5.
    if (used_ == detail::SpillBlocks::kBlockSize) {
        blocks_.reserve(blocks_.size() + 1);
        base_ = detail::gSpillBlocks.take(words_) << detail::SpillBlocks::kBlockBits;
        blocks_.push_back(base_ >> detail::SpillBlocks::kBlockBits);
        used_ = 0;
    }
    words_[used_] = word;
    return base_ + used_++;
}

std::uint32_t NumberSpills::appendPair(std::uint64_t first, std::uint64_t second) {
    // Both in one block: the last word of a block stays unused when a pair would straddle it.
    if (used_ + 1 >= detail::SpillBlocks::kBlockSize) used_ = detail::SpillBlocks::kBlockSize;
    const std::uint32_t at = append(first);
    append(second);
    return at;
}

NumberSpillScope::NumberSpillScope(NumberSpills& spills)
    : previous_(detail::currentSpills) {
    detail::currentSpills = &spills;
}

// Scopes on one thread have to end in the reverse order of their opening, as local variables do;
// otherwise a store that is already gone could become current again.
NumberSpillScope::~NumberSpillScope() {
    detail::currentSpills = previous_;
}

// Tries scales 0 to 6 and keeps the first that reads back exactly. For 12.5, scale 0 gives 12,
// which does not match; scale 1 gives 125, and 125 / 10 is 12.5, so raw_ holds scale 1 and 125.
CompactReal::CompactReal(double value) {
    constexpr double kLimit = static_cast<double>(std::int32_t{1} << (kValueBits - 1));
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::uint32_t scale = 0; scale < kSpilled; ++scale) {
        const double scaled = value * kPowersOfTen[scale];
        if (!(std::fabs(scaled) < kLimit)) break; // larger scales only grow; NaN stops here too
        const auto n = static_cast<std::int32_t>(std::nearbyint(scaled));
        // Rounding can reach the limit although the check above passed: 268435455.6 becomes
        // 268435456, or 2^28, one more than a signed 29-bit field holds.
        if (n >= static_cast<std::int32_t>(kLimit) || n < -static_cast<std::int32_t>(kLimit)) break;
        const double back =
            scale == 0 ? static_cast<double>(n) : static_cast<double>(n) / kPowersOfTen[scale];
        // back is computed just as operator double computes it, so a match guarantees an exact
        // round trip. Comparing bits instead of values keeps -0.0 apart from 0.0 and sends it to
        // the side store.
        if (std::bit_cast<std::uint64_t>(back) == bits) {
            // The mask cuts off the upper sign bits of a negative n, which would otherwise
            // overwrite the scale; reading extends the sign again.
            raw_ = (scale << kValueBits) | (static_cast<std::uint32_t>(n) & kValueMask);
            return;
        }
    }
    raw_ = (kSpilled << kValueBits) | detail::spillWord(bits);
}

} // namespace quorvane

namespace quorvane::detail {

// A text that does not fit the eight bytes keeps its pointer and size in the
// side table (see Text.h).
std::uint64_t TextRef::spill(std::uint64_t address, std::size_t size) {
    // Only the address and the size are stored, not the characters, so the text itself has to stay
    // in place for as long as the reference is used.
    return spillPair(address, static_cast<std::uint64_t>(size)) | (kSpilledSize << kAddressBits);
}

const char* TextRef::spilledData(std::uint64_t index) {
    return reinterpret_cast<const char*>(
        static_cast<std::uintptr_t>(gSpillBlocks.at(static_cast<std::uint32_t>(index))));
}

std::size_t TextRef::spilledSize(std::uint64_t index) {
    // The size is the second word of the pair, hence index + 1; this relies on appendPair()
    // keeping both words in one block.
    return static_cast<std::size_t>(gSpillBlocks.at(static_cast<std::uint32_t>(index) + 1));
}

} // namespace quorvane::detail
