#include "analysis/ChartSeries.h"

#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
constexpr std::int64_t kReferenceDateMs = 978307200000;

} // namespace

QString shortestDecimal(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString TimeSeriesDataPoint::id() const {
    const double seconds = static_cast<double>(date - kReferenceDateMs) / 1000.0;
    return series + QLatin1Char('-') + shortestDecimal(seconds) + QLatin1Char('-') + shortestDecimal(value);
}

QString BarChartDataPoint::id() const {
    return label + QLatin1Char('-') + shortestDecimal(value);
}

QString StackedBarSegment::id() const {
    return label + QLatin1Char('-') + category + QLatin1Char('-') + shortestDecimal(value);
}

int compareByCodePoints(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x == y) continue;
        // UTF-16 order differs from code point order only where surrogates meet
        // U+E000..U+FFFF; lifting surrogates above that block restores it.
        auto fix = [](char16_t u) -> int {
            if (u >= 0xD800 && u <= 0xDFFF) return u + 0x2000;
            if (u >= 0xE000) return u - 0x800;
            return u;
        };
        return fix(x) < fix(y) ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::vector<TimeSeriesDataPoint> downsampleSeries(const std::vector<TimeSeriesDataPoint>& points,
                                                  int maxPointsPerSeries, bool peaksOnly) {
    const int budget = std::max(maxPointsPerSeries, peaksOnly ? 1 : 2);

    struct Group {
        QString name;
        std::vector<std::uint32_t> members; // indices into `points`, input order
    };
    std::vector<Group> groups;
    QHash<QString, std::size_t> groupIndex;
    // Series are few and usually interleaved; their names share buffers, so a
    // pointer check against each known series finds most points' group without
    // hashing.
    auto groupOf = [&](const QString& name) {
        for (std::size_t g = 0; g < groups.size() && g < 8; ++g)
            if (groups[g].name.size() == name.size() && groups[g].name.constData() == name.constData())
                return g;
        auto it = groupIndex.constFind(name);
        if (it == groupIndex.cend()) {
            groups.push_back({name, {}});
            it = groupIndex.insert(name, groups.size() - 1);
        }
        return *it;
    };
    for (std::size_t i = 0; i < points.size(); ++i)
        groups[groupOf(points[i].series)].members.push_back(static_cast<std::uint32_t>(i));

    auto dateOf = [&](std::uint32_t i) { return points[i].date; };
    std::vector<std::pair<std::int64_t, std::uint32_t>> keyed;
    auto sortByDate = [&](std::vector<std::uint32_t>& indices) {
        auto earlier = [&](std::uint32_t x, std::uint32_t y) { return dateOf(x) < dateOf(y); };
        if (std::is_sorted(indices.begin(), indices.end(), earlier)) return;
        // Sorting (date, input index) pairs is stable by construction and keeps
        // the keys together in memory.
        keyed.clear();
        keyed.reserve(indices.size());
        for (std::uint32_t i : indices)
            keyed.emplace_back(dateOf(i), i);
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t k = 0; k < keyed.size(); ++k)
            indices[k] = keyed[k].second;
    };

    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return compareByCodePoints(a.name, b.name) < 0; });

    std::vector<TimeSeriesDataPoint> result;
    std::vector<std::uint32_t> kept;
    for (Group& group : groups) {
        std::vector<std::uint32_t>& sorted = group.members;
        sortByDate(sorted);
        kept.clear();
        if (sorted.size() <= static_cast<std::size_t>(budget)) {
            kept = sorted;
        } else {
            const std::int64_t start = dateOf(sorted.front());
            const double span = static_cast<double>(dateOf(sorted.back()) - start) / 1000.0;
            if (span <= 0) {
                kept.push_back(sorted.front());
            } else {
                const int bucketCount = peaksOnly ? budget : budget / 2;
                const double bucketWidth = span / bucketCount;
                constexpr double inf = std::numeric_limits<double>::infinity();
                double minValue = inf, maxValue = -inf;
                std::int64_t minAt = -1, maxAt = -1;
                auto emitBucket = [&] {
                    if (!(maxValue > -inf)) return;
                    // Only +inf values seen: the maximum stands for both ends.
                    if (minAt < 0) minAt = maxAt;
                    const auto lo = static_cast<std::uint32_t>(minAt);
                    const auto hi = static_cast<std::uint32_t>(maxAt);
                    if (peaksOnly) {
                        kept.push_back(hi);
                    } else if (dateOf(lo) <= dateOf(hi)) {
                        kept.push_back(lo);
                        kept.push_back(hi);
                    } else {
                        kept.push_back(hi);
                        kept.push_back(lo);
                    }
                };
                std::int64_t current = 0;
                for (std::uint32_t i : sorted) {
                    const double offset = static_cast<double>(points[i].date - start) / 1000.0;
                    const std::int64_t bucket = std::min<std::int64_t>(
                        static_cast<std::int64_t>(offset / bucketWidth), bucketCount - 1);
                    if (bucket != current) {
                        current = bucket;
                        emitBucket();
                        minValue = inf;
                        maxValue = -inf;
                        minAt = maxAt = -1;
                    }
                    const double v = points[i].value;
                    if (v < minValue) {
                        minValue = v;
                        minAt = i;
                    }
                    if (v > maxValue) {
                        maxValue = v;
                        maxAt = i;
                    }
                }
                emitBucket();
            }
        }
        // Kept points of a thinned series are already in date order; this only
        // reorders a short series given out of order.
        sortByDate(kept);
        result.reserve(result.size() + kept.size());
        for (std::uint32_t i : kept)
            result.push_back(points[i]);
    }
    return result;
}

} // namespace quorvane
