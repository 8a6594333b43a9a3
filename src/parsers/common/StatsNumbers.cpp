#include "parsers/common/StatsNumbers.h"

#include "model/Numeric.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace quorvane {

namespace {

bool startsWithCSpace(std::string_view s) {
    switch (s.front()) {
    case '\0':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
        return true;
    default:
        return false;
    }
}

bool isAsciiHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Plain decimals ("123.25", "-0.5") are nearly every field of these logs. When
// the digits fit 53 bits and at most 22 follow the point, one division by an
// exact power of ten is correctly rounded, so the result equals strtod's;
// anything else goes the general way.
std::optional<double> readPlainDecimal(std::string_view s) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = s.data();
    const char* const end = p + s.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    for (; p != end && *p >= '0' && *p <= '9' && digits < 19; ++p, ++digits)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    std::size_t fractionDigits = 0;
    if (p != end && *p == '.') {
        ++p;
        for (; p != end && *p >= '0' && *p <= '9' && digits < 19; ++p, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    if (p != end || digits == 0 || mantissa > (std::uint64_t{1} << 53) || fractionDigits > 22)
        return std::nullopt;
    const double value = static_cast<double>(mantissa) / kPow10[fractionDigits];
    return negative ? -value : value;
}

// For a mantissa[exponent] text that from_chars found out of range: whether
// its magnitude is above 1 (overflow) rather than below (underflow). Digits
// count `digitWeight` exponent steps each (1 for decimal, 4 bits for hex).
bool isOverflow(std::string_view s, char exponentMark, std::int64_t digitWeight) {
    const char marks[] = {exponentMark, static_cast<char>(exponentMark - 'a' + 'A')};
    const std::size_t markAt = s.find_first_of(std::string_view{marks, 2});
    const std::string_view mantissa = s.substr(0, markAt);
    const std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    std::int64_t scale = 0;
    if (!whole.empty()) {
        scale = static_cast<std::int64_t>(whole.size()) * digitWeight;
    } else {
        const std::size_t zeros = fraction.find_first_not_of('0');
        scale = -static_cast<std::int64_t>(zeros == std::string_view::npos ? fraction.size() : zeros) *
                digitWeight;
    }
    std::int64_t exponent = 0;
    if (markAt != std::string_view::npos) {
        std::string_view e = s.substr(markAt + 1);
        bool negative = false;
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            negative = e.front() == '-';
            e.remove_prefix(1);
        }
        // Exponents beyond any double's reach only need their sign.
        constexpr std::int64_t kCap = std::int64_t{1} << 40;
        for (char c : e)
            exponent = std::min(exponent * 10 + (c - '0'), kCap);
        if (negative) exponent = -exponent;
    }
    return scale + exponent > 0;
}

// The part after the sign, in the forms parseDoubleC leaves out: hexadecimal
// and out-of-range values.
std::optional<double> parseUnsignedFallback(std::string_view s) {
    const bool hex = s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    if (hex) {
        s.remove_prefix(2);
        // strtod needs a hex digit or point right after "0x"; from_chars would
        // also take a sign or "inf" there.
        if (s.empty() || !(isAsciiHexDigit(s.front()) || s.front() == '.')) return std::nullopt;
    }
    double value = 0;
    const auto fmt = hex ? std::chars_format::hex : std::chars_format::general;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, fmt);
    if (ptr != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc()) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;
    return isOverflow(s, hex ? 'p' : 'e', hex ? 4 : 1) ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::optional<double> parseDoubleStrtodC(std::string_view field) {
    if (field.empty() || startsWithCSpace(field)) return std::nullopt;
    if (auto value = readPlainDecimal(field)) return value;
    if (auto value = parseDoubleC(field)) return value;

    bool negative = false;
    std::string_view s = field;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
    auto value = parseUnsignedFallback(s);
    if (value && negative) *value = -*value;
    return value;
}

double statsFloatOrZero(std::string_view field) {
    return parseDoubleStrtodC(field).value_or(0.0);
}

double statsFloatOrZeroGerman(std::string_view field) {
    if (auto value = parseDoubleStrtodC(field)) return *value;
    if (field.find(',') == std::string_view::npos) return 0.0;

    // Numbers are short; keep the common case off the heap.
    char small[64];
    std::string large;
    char* buffer = small;
    if (field.size() > sizeof small) {
        large.resize(field.size());
        buffer = large.data();
    }
    for (std::size_t i = 0; i < field.size(); ++i)
        buffer[i] = field[i] == ',' ? '.' : field[i];
    return parseDoubleStrtodC(std::string_view{buffer, field.size()}).value_or(0.0);
}

} // namespace quorvane
