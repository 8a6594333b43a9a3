#pragma once

// The data records of the charts and the reduction of long time series. They
// live below the user interface because the views' background computations
// build them; the charts in components/charts/ draw them.
//
// Dates are milliseconds since the Unix epoch (UTC), like entry timestamps.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

// A closed range of dates, both ends included. `lower` <= `upper` for every
// range the charts produce.
struct DateRange {
    std::int64_t lower = 0;
    std::int64_t upper = 0;

    bool contains(std::int64_t t) const { return t >= lower && t <= upper; }
    friend bool operator==(const DateRange&, const DateRange&) = default;
};
using OptionalDateRange = std::optional<DateRange>;

// One point of one named series of a time chart.
struct TimeSeriesDataPoint {
    std::int64_t date = 0; // ms since the epoch
    QString series;
    double value = 0.0;

    // Series, date as seconds since 2001-01-01 UTC and value, joined by hyphens;
    // numbers in their shortest round-trip form.
    QString id() const;
    friend bool operator==(const TimeSeriesDataPoint&, const TimeSeriesDataPoint&) = default;
};

// One bar of a bar chart.
struct BarChartDataPoint {
    QString label;
    double value = 0.0;
    // The whole text a cut label stands for, named by the bar's tool tip;
    // empty when the label is whole.
    QString wholeLabel{};

    QString id() const; // label-value
    friend bool operator==(const BarChartDataPoint&, const BarChartDataPoint&) = default;
};

// One segment of a stacked bar: `label` names the bar, `category` the segment.
// Segments stack on one bar per distinct `label`; segments that carry a `bar`
// key stack per key instead, so two bars may carry the same (cut) label.
struct StackedBarSegment {
    QString label;
    QString category;
    double value = 0.0;
    std::optional<int> bar{};
    // The whole text a cut label stands for, named by the bar's tool tip;
    // empty when the label is whole.
    QString wholeLabel{};

    QString id() const; // label-category-value
    friend bool operator==(const StackedBarSegment&, const StackedBarSegment&) = default;
};

// Shortest decimal text that reads back to the same double ("1", "0.1", "nan").
QString shortestDecimal(double value);

// Thins every series that holds more than `maxPointsPerSeries` points by time
// buckets that keep their extremes: with `peaksOnly` false, budget / 2 buckets
// each giving its minimum and maximum in time order; with it true, budget
// buckets each giving its maximum. Shorter series pass unchanged. The result is
// sorted by series name (ordinal, by code point) and then by date, stably.
// A budget under 2 (under 1 with `peaksOnly`) counts as 2 (1). Pure; any thread.
std::vector<TimeSeriesDataPoint> downsampleSeries(const std::vector<TimeSeriesDataPoint>& points,
                                                  int maxPointsPerSeries, bool peaksOnly);

// Ordinal comparison by Unicode code points (not UTF-16 units, not locale).
int compareByCodePoints(const QString& a, const QString& b);

} // namespace quorvane
