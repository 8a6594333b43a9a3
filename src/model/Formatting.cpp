#include "model/Formatting.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Numeric.h"

namespace quorvane {

QString formatDuration(std::int64_t us) {
    const double d = static_cast<double>(us);
    if (us <= 999) return QString::asprintf("%.0f \u00B5s", d);
    if (us <= 999'999) return QString::asprintf("%.1f ms", d / 1'000.0);
    if (us > 59'999'999) return QString::asprintf("%.1f min", d / 60'000'000.0);
    return QString::asprintf("%.2f s", d / 1'000'000.0);
}

QString formatBytes(std::int64_t n) {
    const double d = static_cast<double>(n);
    if (n <= 1'023) return QString::number(n) + QStringLiteral(" B");
    if (n < 1'048'576) return QString::asprintf("%.1f KB", d / 1'024.0);
    if (n < 1'073'741'824) return QString::asprintf("%.1f MB", d / 1'048'576.0);
    return QString::asprintf("%.2f GB", d / 1'073'741'824.0);
}

QString formatCount(std::int64_t n) {
    const double d = static_cast<double>(n);
    if (n <= 999) return QString::number(n);
    if (n <= 9'999) return QString::asprintf("%.1fK", d / 1'000.0);
    if (n <= 999'999) return QString::asprintf("%.0fK", d / 1'000.0);
    return QString::asprintf("%.1fM", d / 1'000'000.0);
}

QString formatDecimal(std::int64_t count) { return QLocale().toString(static_cast<qlonglong>(count)); }

double median(std::span<const double> values) {
    if (values.empty()) return 0;
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), totalOrderLess);
    const std::size_t n = sorted.size();
    if (n % 2 == 1) return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double standardDeviation(std::span<const double> values) {
    const double n = static_cast<double>(values.size());
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / n);
}

} // namespace quorvane
