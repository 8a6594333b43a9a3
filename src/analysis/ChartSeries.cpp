/*
 * Gives chart records their text ids and cuts long time series down to a point budget. The ids
 * join a record's fields with numbers printed by shortestDecimal. downsampleSeries gathers point
 * indices by series name, orders the groups with compareByCodePoints and passes each group to
 * thinSeries, so points are copied only once it is known which ones stay.
 */
#include "analysis/ChartSeries.h"

#include "analysis/grouping/SeriesThinning.h"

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
    // to_chars writes no terminating zero, so the length comes from result.ptr. The shortest form
    // of a double takes well under 64 characters, so the buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString TimeSeriesDataPoint::id() const {
    // A date of 978307200500 becomes 0.5, so value 3 gives "name-0.5-3"; a date before 2001 is
    // negative and adds a second hyphen.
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
            // U+FF5E becomes 0xF75E, and 0xD83D, the first unit of U+1F600, becomes 0xF83D, so
            // U+FF5E sorts first.
            if (u >= 0xD800 && u <= 0xDFFF) return u + 0x2000;
            if (u >= 0xE000) return u - 0x800;
            return u;
        };
        return fix(x) < fix(y) ? -1 : 1;
    }
    // Without a differing unit the shorter text is a prefix of the longer one and goes first.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::vector<TimeSeriesDataPoint> downsampleSeries(const std::vector<TimeSeriesDataPoint>& points,
                                                  int maxPointsPerSeries, bool peaksOnly) {
    const int budget = maxPointsPerSeries;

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
        // Equal names in separate buffers, and series past the eighth, are matched here by their
        // text.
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
    auto valueOf = [&](std::uint32_t i) { return points[i].value; };
    // Sorting moves the groups, which leaves the positions in groupIndex stale: groupOf must not
    // be called after this.
    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return compareByCodePoints(a.name, b.name) < 0; });

    std::vector<TimeSeriesDataPoint> result;
    for (Group& group : groups) {
        const std::vector<std::uint32_t> kept =
            thinSeries(std::move(group.members), dateOf, valueOf, budget, peaksOnly);
        result.reserve(result.size() + kept.size());
        for (std::uint32_t i : kept)
            result.push_back(points[i]);
    }
    return result;
}

} // namespace quorvane
