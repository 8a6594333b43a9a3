#pragma once

// Numbers of log entries in four bytes. Almost every number a log writes fits
// in 32 bits (counts, byte counts per interval, microseconds, figures with a
// few decimals), so records keep them in four bytes and send the rare value
// that does not fit to a side store, keeping every value exact: a field reads
// back exactly the std::int64_t or double it was given.
//
// The side store belongs to the data: a parse opens a NumberSpillScope over
// the NumberSpills its entries keep alive (beside their file text), and the
// words go when the last list holding those entries goes (Clear All, a log
// dropped). Values made outside any scope (tests, a figure built on the fly)
// go to a process-wide store that is never freed.
// Both types are trivially copyable and 4-byte aligned, and convert implicitly
// from and to their wide type, so records read as before.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace quorvane {

namespace detail {

// The process-wide index of spilled 64-bit words: blocks of 1024 words that
// never move while their store lives; a word's index names its block and its
// place there. Blocks are handed to stores and taken back when a store goes,
// and their numbers are used again. Reading is lock-free on any thread that
// learned the index from a record published after the write.
class SpillBlocks {
public:
    static constexpr unsigned kBlockBits = 10;
    static constexpr std::uint32_t kBlockSize = std::uint32_t{1} << kBlockBits;
    static constexpr std::size_t kMaxBlocks = std::size_t{1} << 19; // 2^29 words in all

    std::uint64_t at(std::uint32_t index) const {
        std::uint64_t* const& slot = blocks_[index >> kBlockBits];
        return std::atomic_ref(const_cast<std::uint64_t*&>(slot))
            .load(std::memory_order_acquire)[index & (kBlockSize - 1)];
    }
    // A fresh block: its number and its words. Throws std::bad_alloc when
    // every block number is in use.
    std::uint32_t take(std::uint64_t*& words);
    void giveBack(std::uint32_t block);
    // Blocks held by stores now (for tests and benchmarks).
    std::size_t blocksInUse() const;

private:
    // Read and written through std::atomic_ref: a plain array is set up at
    // compile time, whatever its length.
    std::uint64_t* blocks_[kMaxBlocks] = {};
    mutable std::mutex mutex_;
    std::uint32_t next_ = 0;                     // never handed out from here on
    std::vector<std::uint32_t>* free_ = nullptr; // given back, to be used again
    std::size_t inUse_ = 0;
};

// Zero-initialised static storage: the table costs memory only where blocks are.
extern SpillBlocks gSpillBlocks;

// Into the store of the scope open on this thread, or the process-wide one.
std::uint32_t spillWord(std::uint64_t word);
// Two words at consecutive indexes (in one block); returns the first.
std::uint32_t spillPair(std::uint64_t first, std::uint64_t second);

} // namespace detail

// Spilled words of one piece of data. Filled by one thread at a time (the one
// whose scope names it), read by any; gives its blocks back when destroyed,
// so it must outlive every record that refers to it.
class NumberSpills {
public:
    NumberSpills() = default;
    ~NumberSpills();
    NumberSpills(const NumberSpills&) = delete;
    NumberSpills& operator=(const NumberSpills&) = delete;

    std::uint32_t append(std::uint64_t word);
    std::uint32_t appendPair(std::uint64_t first, std::uint64_t second);
    bool isEmpty() const { return blocks_.empty(); }
    std::size_t blockCount() const { return blocks_.size(); }

private:
    std::vector<std::uint32_t> blocks_;
    std::uint64_t* words_ = nullptr; // of the last block
    std::uint32_t base_ = 0;         // index of its first word
    std::uint32_t used_ = detail::SpillBlocks::kBlockSize;
};

// While alive, numbers and long texts made on this thread spill into
// `spills`. Nests; restores the previous store when it ends.
class NumberSpillScope {
public:
    explicit NumberSpillScope(NumberSpills& spills);
    ~NumberSpillScope();
    NumberSpillScope(const NumberSpillScope&) = delete;
    NumberSpillScope& operator=(const NumberSpillScope&) = delete;

private:
    NumberSpills* previous_;
};

// A signed 64-bit integer kept in four bytes when it lies in [-2^30, 2^31).
class CompactInt {
public:
    constexpr CompactInt() = default;
    CompactInt(std::int64_t value) {
        if (value >= kMinDirect && value <= std::numeric_limits<std::int32_t>::max())
            raw_ = static_cast<std::int32_t>(value);
        else
            raw_ = static_cast<std::int32_t>(
                static_cast<std::int64_t>(detail::spillWord(static_cast<std::uint64_t>(value))) +
                std::numeric_limits<std::int32_t>::min());
    }
    operator std::int64_t() const {
        if (raw_ >= kMinDirect) return raw_;
        return static_cast<std::int64_t>(detail::gSpillBlocks.at(
            static_cast<std::uint32_t>(std::int64_t{raw_} - std::numeric_limits<std::int32_t>::min())));
    }
    std::int64_t value() const { return *this; }

private:
    // Below this the field holds the side table index (offset by INT32_MIN).
    static constexpr std::int32_t kMinDirect = -(std::int32_t{1} << 30);
    std::int32_t raw_ = 0;
};

// An optional signed 64-bit integer in four bytes: absent, or a value kept as
// CompactInt keeps it (values below -2^30 or from 2^31 on in the side table).
class CompactOptInt {
public:
    constexpr CompactOptInt() = default;
    constexpr CompactOptInt(std::nullopt_t) {}
    CompactOptInt(std::int64_t value) {
        if (value >= kMinDirect && value <= std::numeric_limits<std::int32_t>::max())
            raw_ = static_cast<std::int32_t>(value);
        else
            raw_ = static_cast<std::int32_t>(
                static_cast<std::int64_t>(detail::spillWord(static_cast<std::uint64_t>(value))) +
                kFirstSpilled);
    }
    CompactOptInt(std::optional<std::int64_t> value) {
        if (value) *this = CompactOptInt(*value);
    }
    bool has_value() const { return raw_ != kAbsent; }
    explicit operator bool() const { return has_value(); }
    // Only valid when has_value(); an absent value reads as 0.
    std::int64_t value() const {
        if (raw_ >= kMinDirect) return raw_;
        if (raw_ == kAbsent) return 0;
        return static_cast<std::int64_t>(
            detail::gSpillBlocks.at(static_cast<std::uint32_t>(std::int64_t{raw_} - kFirstSpilled)));
    }
    std::int64_t operator*() const { return value(); }
    std::int64_t value_or(std::int64_t fallback) const { return has_value() ? value() : fallback; }
    operator std::optional<std::int64_t>() const {
        return has_value() ? std::optional<std::int64_t>(value()) : std::nullopt;
    }

    friend bool operator==(CompactOptInt a, CompactOptInt b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.value() == b.value());
    }
    friend bool operator==(CompactOptInt a, std::int64_t b) { return a.has_value() && a.value() == b; }

private:
    static constexpr std::int32_t kMinDirect = -(std::int32_t{1} << 30);
    static constexpr std::int32_t kAbsent = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kFirstSpilled = std::int64_t{kAbsent} + 1; // side table index 0
    std::int32_t raw_ = kAbsent;
};

// A double kept in four bytes when it is n / 10^k exactly (as the division
// gives it) for some |n| < 2^28 and k ≤ 6: the figures logs write with a few
// decimals. Every other value (more digits, NaN, infinities, -0.0) goes to the
// side table whole.
class CompactReal {
public:
    constexpr CompactReal() = default;
    CompactReal(double value);
    operator double() const {
        const std::uint32_t scale = raw_ >> kValueBits;
        if (scale == kSpilled) return std::bit_cast<double>(detail::gSpillBlocks.at(raw_ & kValueMask));
        // Sign-extends the 29-bit value.
        const auto n = static_cast<std::int32_t>(raw_ << (32 - kValueBits)) >> (32 - kValueBits);
        return scale == 0 ? static_cast<double>(n) : static_cast<double>(n) / kPowersOfTen[scale];
    }
    double value() const { return *this; }

private:
    static constexpr unsigned kValueBits = 29;
    static constexpr std::uint32_t kValueMask = (std::uint32_t{1} << kValueBits) - 1;
    static constexpr std::uint32_t kSpilled = 7;
    static constexpr double kPowersOfTen[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    std::uint32_t raw_ = 0; // scale in the top three bits, then n (or the side table index)
};

static_assert(sizeof(CompactInt) == 4 && alignof(CompactInt) == 4);
static_assert(sizeof(CompactReal) == 4 && alignof(CompactReal) == 4);
static_assert(sizeof(CompactOptInt) == 4 && alignof(CompactOptInt) == 4);

} // namespace quorvane
