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

// A pointer kept as two 32-bit halves, so that a text needs only 4-byte
// alignment: records with many text fields then take 12 bytes per text
// instead of 16 (a million Access entries hold nine texts each).
class PointerBits {
public:
    PointerBits() = default;
    explicit PointerBits(const char* p) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        low_ = static_cast<std::uint32_t>(bits);
        high_ = static_cast<std::uint32_t>(bits >> 32);
    }
    const char* get() const {
        return reinterpret_cast<const char*>(
            static_cast<std::uintptr_t>((std::uint64_t{high_} << 32) | low_));
    }
    bool isNull() const { return (low_ | high_) == 0; }

private:
    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0;
};

} // namespace detail

class Text {
public:
    Text() = default;
    explicit Text(std::string_view s)
        : data_(s.data())
        , size_(static_cast<std::uint32_t>(s.size())) {}
    explicit Text(const char* s)
        : Text(std::string_view(s)) {}
    explicit Text(std::string&&) = delete;
    explicit Text(const std::string&&) = delete;

    std::string_view view() const { return {data(), size_}; }
    operator std::string_view() const { return view(); }
    const char* data() const { return data_.isNull() ? "" : data_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    QString toQString() const { return QString::fromUtf8(data(), static_cast<qsizetype>(size_)); }

    friend bool operator==(Text a, Text b) { return a.view() == b.view(); }
    friend bool operator==(Text a, std::string_view b) { return a.view() == b; }

private:
    detail::PointerBits data_; // null reads as ""
    std::uint32_t size_ = 0;
};

// An optional text in the same 12 bytes: a null pointer means absent; a
// present text, even an empty one, always has a non-null pointer.
class OptText {
public:
    OptText() = default;
    OptText(std::nullopt_t) {}
    OptText(Text t)
        : data_(t.data())
        , size_(static_cast<std::uint32_t>(t.size())) {}
    // Present; the same rules as Text(std::string_view).
    explicit OptText(std::string_view s)
        : data_(s.data() ? s.data() : "")
        , size_(static_cast<std::uint32_t>(s.size())) {}
    explicit OptText(const char* s)
        : OptText(std::string_view(s)) {}
    explicit OptText(std::string&&) = delete;
    explicit OptText(const std::string&&) = delete;

    bool has_value() const { return !data_.isNull(); }
    explicit operator bool() const { return has_value(); }
    // Only valid when has_value(); an absent text reads as empty.
    Text value() const { return has_value() ? Text(std::string_view{data_.get(), size_}) : Text(); }
    Text operator*() const { return value(); }
    std::string_view valueOr(std::string_view fallback) const {
        return has_value() ? std::string_view{data_.get(), size_} : fallback;
    }
    // Null QString when absent, so callers can tell absent from empty.
    QString toQString() const {
        return has_value() ? QString::fromUtf8(data_.get(), static_cast<qsizetype>(size_)) : QString();
    }

    friend bool operator==(OptText a, OptText b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || a.value() == b.value();
    }

private:
    detail::PointerBits data_;
    std::uint32_t size_ = 0;
};

static_assert(sizeof(Text) == 12 && alignof(Text) == 4);
static_assert(sizeof(OptText) == 12 && alignof(OptText) == 4);

} // namespace quorvane
