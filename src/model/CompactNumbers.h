#pragma once

// Numbers of log entries in four bytes. Almost every number a log writes fits
// in 32 bits (counts, byte counts per interval, microseconds, figures with a
// few decimals), so records keep them in four bytes and send the rare value
// that does not fit to a process-wide side table, keeping every value exact:
// a field reads back exactly the std::int64_t or double it was given.
//
// Values sent to the side table stay there for the life of the process (eight
// bytes each, plus the four in the record); they are rare by construction.
// Both types are trivially copyable and 4-byte aligned, and convert implicitly
// from and to their wide type, so records read as before.

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

namespace quorvane {

namespace detail {

// An append-only table of 64-bit words, in blocks that never move. Appending
// is thread-safe; a word may be read on any thread that learned its index from
// a record published after the append.
class SpillTable {
public:
    static constexpr unsigned kBlockBits = 16;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
    static constexpr std::size_t kMaxBlocks = std::size_t{1} << 13; // 2^29 words in all

    // Stores the word and returns its index (below 2^29). Throws
    // std::bad_alloc when the table is full.
    std::uint32_t append(std::uint64_t word);
    // Stores two words at consecutive indexes and returns the first.
    std::uint32_t appendPair(std::uint64_t first, std::uint64_t second);
    std::uint64_t at(std::uint32_t index) const {
        return blocks_[index >> kBlockBits].load(std::memory_order_acquire)[index & (kBlockSize - 1)];
    }

private:
    std::uint64_t* block(std::size_t b);

    std::atomic<std::uint64_t*> blocks_[kMaxBlocks] = {};
    std::atomic<std::uint32_t> next_{0};
};

SpillTable& numberSpills();

} // namespace detail

// A signed 64-bit integer kept in four bytes when it lies in [-2^30, 2^31).
class CompactInt {
public:
    constexpr CompactInt() = default;
    CompactInt(std::int64_t value) {
        if (value >= kMinDirect && value <= std::numeric_limits<std::int32_t>::max())
            raw_ = static_cast<std::int32_t>(value);
        else
            raw_ = static_cast<std::int32_t>(
                static_cast<std::int64_t>(detail::numberSpills().append(static_cast<std::uint64_t>(value))) +
                std::numeric_limits<std::int32_t>::min());
    }
    operator std::int64_t() const {
        if (raw_ >= kMinDirect) return raw_;
        return static_cast<std::int64_t>(detail::numberSpills().at(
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
                static_cast<std::int64_t>(detail::numberSpills().append(static_cast<std::uint64_t>(value))) +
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
            detail::numberSpills().at(static_cast<std::uint32_t>(std::int64_t{raw_} - kFirstSpilled)));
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
        if (scale == kSpilled) return std::bit_cast<double>(detail::numberSpills().at(raw_ & kValueMask));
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
