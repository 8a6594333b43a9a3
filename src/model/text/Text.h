#pragma once

// Text fields of log entries are views: a Text owns no bytes. The bytes belong
// to the immutable text of the file the entry came from (TextStorage::text) or
// to the parse's arena for the few texts a parser assembles (TextArena), and
// the entry chunk that holds the entries keeps that storage alive. A Text is
// therefore valid exactly as long as the chunk holding it (or, for a literal,
// forever).
//
// Making one is always spelled out, `Text(view)`, and only from bytes that
// outlive it: a file's text, an arena, a string literal. A temporary string
// cannot be made into a Text at all (that would dangle as soon as the
// statement ends); copy such text into the parse's arena instead.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

namespace detail {

// Where a text's bytes are and how many, in eight bytes kept as two 32-bit
// halves (4-byte alignment): the pointer in the low 48 bits, the size in the
// high 16. A text of 65535 bytes or more (or, on a system that hands out
// pointers above 2^48, any text there) keeps its pointer and size in the
// side store of CompactNumbers.h instead and notes the index in the low bits;
// such texts are rare (a description of many continuation lines) and their two
// words go with the data they belong to. Records with many text fields take
// 8 bytes per text instead of 16 (a million Access entries hold nine texts
// each).
class TextRef {
public:
    TextRef() = default;
    TextRef(const char* p, std::size_t size) {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        std::uint64_t bits;
        if (size < kSpilledSize && address <= kAddressMask)
            bits = address | (static_cast<std::uint64_t>(size) << kAddressBits);
        else
            bits = spill(address, size);
        low_ = static_cast<std::uint32_t>(bits);
        high_ = static_cast<std::uint32_t>(bits >> 32);
    }
    bool isNull() const { return (low_ | high_) == 0; }
    const char* data() const {
        const std::uint64_t bits = this->bits();
        if ((bits >> kAddressBits) == kSpilledSize) return spilledData(bits & kAddressMask);
        return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(bits & kAddressMask));
    }
    std::size_t size() const {
        const std::uint64_t bits = this->bits();
        const std::uint64_t size = bits >> kAddressBits;
        return size == kSpilledSize ? spilledSize(bits & kAddressMask) : static_cast<std::size_t>(size);
    }

private:
    static constexpr unsigned kAddressBits = 48;
    static constexpr std::uint64_t kAddressMask = (std::uint64_t{1} << kAddressBits) - 1;
    static constexpr std::uint64_t kSpilledSize = 0xFFFF;

    std::uint64_t bits() const { return (std::uint64_t{high_} << 32) | low_; }
    static std::uint64_t spill(std::uint64_t address, std::size_t size);
    static const char* spilledData(std::uint64_t index);
    static std::size_t spilledSize(std::uint64_t index);

    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0;
};

} // namespace detail

class Text {
public:
    Text() = default;
    explicit Text(std::string_view s)
        : ref_(s.data(), s.size()) {}
    explicit Text(const char* s)
        : Text(std::string_view(s)) {}
    explicit Text(std::string&&) = delete;
    explicit Text(const std::string&&) = delete;

    std::string_view view() const {
        return ref_.isNull() ? std::string_view() : std::string_view(ref_.data(), ref_.size());
    }
    operator std::string_view() const { return view(); }
    const char* data() const { return ref_.isNull() ? "" : ref_.data(); }
    std::size_t size() const { return ref_.size(); }
    bool empty() const { return size() == 0; }
    QString toQString() const {
        const std::string_view v = view();
        return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    }

    friend bool operator==(Text a, Text b) { return a.view() == b.view(); }
    friend class OptText;
    friend bool operator==(Text a, std::string_view b) { return a.view() == b; }

private:
    detail::TextRef ref_; // null reads as ""
};

// An optional text in the same 8 bytes: a null pointer means absent; a
// present text, even an empty one, always has a non-null pointer.
class OptText {
public:
    OptText() = default;
    OptText(std::nullopt_t) {}
    // Present, even when t is empty. Shares t's place (a long text is not
    // stored in the side table again).
    OptText(Text t)
        : ref_(t.ref_.isNull() ? detail::TextRef("", 0) : t.ref_) {}
    // Present; the same rules as Text(std::string_view).
    explicit OptText(std::string_view s)
        : ref_(s.data() ? s.data() : "", s.size()) {}
    explicit OptText(const char* s)
        : OptText(std::string_view(s)) {}
    explicit OptText(std::string&&) = delete;
    explicit OptText(const std::string&&) = delete;

    bool has_value() const { return !ref_.isNull(); }
    explicit operator bool() const { return has_value(); }
    // Only valid when has_value(); an absent text reads as empty.
    Text value() const {
        Text out;
        if (has_value()) out.ref_ = ref_;
        return out;
    }
    Text operator*() const { return value(); }
    std::string_view valueOr(std::string_view fallback) const {
        return has_value() ? std::string_view{ref_.data(), ref_.size()} : fallback;
    }
    // Null QString when absent, so callers can tell absent from empty.
    QString toQString() const {
        return has_value() ? QString::fromUtf8(ref_.data(), static_cast<qsizetype>(ref_.size())) : QString();
    }

    friend bool operator==(OptText a, OptText b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || a.value() == b.value();
    }

private:
    detail::TextRef ref_;
};

static_assert(sizeof(Text) == 8 && alignof(Text) == 4);
static_assert(sizeof(OptText) == 8 && alignof(OptText) == 4);

} // namespace quorvane
