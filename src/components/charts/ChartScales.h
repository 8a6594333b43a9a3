#pragma once

// Scales (data value → position and back) and the choice of axis ticks for
// numbers and dates. Pure computations; QtCore only.

#include "model/Timestamps.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

// Maps [d0, d1] onto [r0, r1] linearly. A zero-width domain maps everything to
// the middle of the range.
struct LinearScale {
    double d0 = 0, d1 = 1;
    double r0 = 0, r1 = 1;

    double map(double value) const;
    double invert(double position) const;
};

// Maps [d0, d1] (both > 0) onto [r0, r1] by the decimal logarithm. Values at
// or below 0 map to r0.
struct LogScale {
    double d0 = 1, d1 = 10;
    double r0 = 0, r1 = 1;

    double map(double value) const;
    double invert(double position) const;
};

// `count` equal bands over [r0, r1] with `padding` (0…1, share of a step) between
// them and half of it at each end.
struct BandScale {
    int count = 0;
    double r0 = 0, r1 = 1;
    double padding = 0.2;

    double step() const;
    double bandwidth() const;
    double start(int index) const; // leading edge of band `index`
    double center(int index) const { return start(index) + bandwidth() / 2; }
    // The band under `position`, or none between bands or outside the range.
    std::optional<int> indexAt(double position) const;
};

// Evenly spaced "nice" values (steps of 1, 2, 2.5 or 5 times a power of ten)
// covering [lower, upper] with about `targetCount` intervals.
struct NiceTicks {
    double lower = 0;
    double upper = 1;
    double step = 0.2;
    std::vector<double> values;
};

struct NiceTickOptions {
    int targetCount = 5;
    bool includeZero = false;  // stretch the domain to reach 0
    bool integerSteps = false; // never step by less than 1 (labels that truncate to integers)
};

// Non-finite bounds are ignored; an empty or zero-width domain becomes [0, 1]
// (or the value and 0, with includeZero).
NiceTicks niceTicks(double min, double max, const NiceTickOptions& options = {});

// Nice ticks whose labels all differ. A label that rounds (whole microseconds,
// whole bytes) would read "0 µs, 0 µs, 1 µs" over a short domain; whole steps
// are tried next, then fewer ticks.
struct LabelledTicks {
    NiceTicks ticks;
    std::vector<QString> labels;
};
LabelledTicks
distinctlyLabelledTicks(double min, double max, NiceTickOptions options,
                        const std::function<std::vector<QString>(const std::vector<double>&)>& label);

// Ticks for a logarithmic axis over [min, max] (both > 0): the powers of ten in
// the domain, with 2× and 5× added when there would be fewer than 3 ticks.
std::vector<double> logTicks(double min, double max);

// A date tick: where it stands and what it reads.
struct DateTick {
    std::int64_t ms = 0;
    QString label;
};

// The step between date ticks, in ms for fixed steps and in months for calendar ones.
struct DateTickStep {
    enum class Unit { millisecond, day, month } unit = Unit::millisecond;
    std::int64_t amount = 1000;
};

// The smallest step of the ladder (1 s … 12 h, 1, 2, 7 days, 1, 3, 6 months,
// 1, 2, 5, 10 … years) that gives at most `targetCount` intervals.
DateTickStep chooseDateTickStep(std::int64_t start, std::int64_t end, int targetCount);

// Ticks within [start, end], aligned to the wall clock of `zone` (whole minutes,
// hours, local midnights, first days of months and years). Labels: "HH:mm:ss"
// below a minute, "HH:mm" below a day with "MMM d" at midnights, "MMM d" for
// days and weeks, "MMM" for months ("yyyy" in January), "yyyy" for years.
std::vector<DateTick> dateTicks(std::int64_t start, std::int64_t end, int targetCount,
                                const QTimeZone& zone = localTimeZone(), const QLocale& locale = QLocale());

// Ticks on the whole hours of `zone` within [start, end] whose hour of the day
// is a multiple of `strideHours` (a day's axis: every hour, every 3 hours),
// each labelled with the hour in the locale's way ("3 AM" where the locale
// uses a 12-hour clock, "03:00" otherwise). On a day with a change of offset
// the ticks follow the wall clock: a skipped hour has none, a repeated one two.
std::vector<DateTick> hourTicks(std::int64_t start, std::int64_t end, int strideHours,
                                const QTimeZone& zone = localTimeZone(), const QLocale& locale = QLocale());
// The hour of `ms` as hourTicks labels it.
QString hourLabel(std::int64_t ms, const QTimeZone& zone, const QLocale& locale);

// A finite tick value truncated toward zero: "1.5K" style through formatCount,
// or plain digits. Not a number (or out of the 64-bit range) gives "".
QString compactCountLabel(double value);
QString plainIntegerLabel(double value);

} // namespace quorvane
