#include "model/Numeric.h"

#include <QJsonValue>
#include <QVariant>
#include <charconv>

namespace quorvane {

std::optional<std::int64_t> parseInt64Strict(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Up to 18 digits cannot overflow: the common case needs no checks.
    if (text.size() <= 18) {
        std::int64_t value = 0;
        for (char c : text) {
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
            if (digit > 9) return std::nullopt;
            value = value * 10 + static_cast<std::int64_t>(digit);
        }
        return negative ? -value : value;
    }
    // Accumulate as a negative number so that INT64_MIN is representable.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, c - '0', &value))
            return std::nullopt;
    }
    if (!negative) {
        if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<double> parseDoubleC(std::string_view text) {
    bool plus = false;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        plus = true;
    }
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> checkedToInt64(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    // 2^63 is exactly representable; every double below it converts safely.
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

std::int64_t saturatingToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (auto v = checkedToInt64(value)) return *v;
    return value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::optional<std::int64_t> jsonWholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong) return variant.toLongLong();
    const double d = value.toDouble();
    if (d != std::trunc(d)) return std::nullopt; // also NaN
    return checkedToInt64(d);
}

} // namespace quorvane
