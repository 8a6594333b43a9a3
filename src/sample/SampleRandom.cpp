#include "sample/SampleRandom.h"

namespace quorvane {

namespace {

// 2^53: every multiple of 2^-53 in [0, 1] is a double, so k / 2^53 for k in
// 0 … 2^53 is uniform over the closed unit interval.
constexpr std::uint64_t kRealSteps = std::uint64_t{1} << 53;

} // namespace

std::int64_t SampleRandom::integer(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    // bounded() excludes its upper bound, so the span is one larger.
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<std::int64_t>(generator_.generate64()); // the full 64-bit range
    return low + static_cast<std::int64_t>(generator_.bounded(quint64(span)));
}

double SampleRandom::real(double low, double high) {
    const std::uint64_t k = generator_.bounded(quint64(kRealSteps + 1));
    if (k == kRealSteps) return high; // exactly, whatever the rounding of low + (high - low)
    return low + (high - low) * (static_cast<double>(k) / static_cast<double>(kRealSteps));
}

std::size_t SampleRandom::index(std::size_t size) {
    if (size <= 1) return 0;
    return static_cast<std::size_t>(generator_.bounded(quint64(size)));
}

std::string SampleRandom::hex8() {
    static constexpr char kDigits[] = "0123456789abcdef";
    const quint32 bits = generator_.generate();
    std::string out(8, '0');
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(i)] = kDigits[(bits >> (28 - 4 * i)) & 0xF];
    return out;
}

} // namespace quorvane
