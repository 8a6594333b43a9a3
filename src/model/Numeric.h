#pragma once

// Number helpers that never invoke undefined behaviour: strict integer reading,
// locale-independent floating-point reading, checked double→integer conversion,
// saturating sums, differences and products and a total order for doubles (NaN sorts last).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

class QJsonValue;

namespace quorvane {

// A JSON number that is a whole number within 64 bits (8192 and 8192.0 both
// count; 8192.5, numbers beyond the range and every other kind do not).
std::optional<std::int64_t> jsonWholeNumber(const QJsonValue& value);

// An optional sign ('+' or '-') followed by one or more ASCII digits, nothing
// else, within the signed 64-bit range.
std::optional<std::int64_t> parseInt64Strict(std::string_view text);

// A decimal floating-point number in the C locale (point as separator) over the
// whole text; accepts a leading '+'. No white space is skipped.
std::optional<double> parseDoubleC(std::string_view text);

// The value truncated toward zero, when finite and representable.
std::optional<std::int64_t> checkedToInt64(double value);

// Truncates toward zero, clamping to the 64-bit range; NaN becomes 0.
std::int64_t saturatingToInt64(double value);

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

constexpr std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

constexpr std::int64_t saturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_mul_overflow(a, b, &out))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    return out;
}

// Strict weak order over all doubles: numbers ascending, NaN after everything.
constexpr bool totalOrderLess(double a, double b) {
    const bool an = a != a, bn = b != b;
    if (an || bn) return !an && bn;
    return a < b;
}

} // namespace quorvane
