#pragma once

// Text fields of log entries are views into the immutable text of the file they
// came from (or into the parse's arena for the few texts a parser assembles).
// The owning storage is kept alive by the entry list that holds the entries, so
// a Text is valid exactly as long as some LogEntries holding it exists.

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

class Text {
public:
    constexpr Text() = default;
    constexpr Text(std::string_view s) : data_(s.data()), size_(static_cast<std::uint32_t>(s.size())) {}

    constexpr std::string_view view() const { return {data_, size_}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr const char* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    QString toQString() const { return QString::fromUtf8(data_, static_cast<qsizetype>(size_)); }

    friend constexpr bool operator==(Text a, Text b) { return a.view() == b.view(); }
    friend constexpr bool operator==(Text a, std::string_view b) { return a.view() == b; }

private:
    const char* data_ = "";
    std::uint32_t size_ = 0;
};

// An optional text in 16 bytes: a null pointer means absent; a present text,
// even an empty one, always has a non-null pointer.
class OptText {
public:
    constexpr OptText() = default;
    constexpr OptText(std::nullopt_t) {}
    constexpr OptText(Text t) : data_(t.data()), size_(static_cast<std::uint32_t>(t.size())) {}
    constexpr OptText(std::string_view s)
        : data_(s.data() ? s.data() : ""), size_(static_cast<std::uint32_t>(s.size())) {}

    constexpr bool has_value() const { return data_ != nullptr; }
    constexpr explicit operator bool() const { return has_value(); }
    // Only valid when has_value(); an absent text reads as empty.
    constexpr Text value() const { return has_value() ? Text(std::string_view{data_, size_}) : Text(); }
    constexpr Text operator*() const { return value(); }
    constexpr std::string_view valueOr(std::string_view fallback) const {
        return has_value() ? std::string_view{data_, size_} : fallback;
    }
    // Null QString when absent, so callers can tell absent from empty.
    QString toQString() const {
        return has_value() ? QString::fromUtf8(data_, static_cast<qsizetype>(size_)) : QString();
    }

    friend constexpr bool operator==(OptText a, OptText b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || a.value() == b.value();
    }

private:
    const char* data_ = nullptr;
    std::uint32_t size_ = 0;
};

} // namespace quorvane
