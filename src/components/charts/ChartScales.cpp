/*
 * Converts data values to axis positions and back, and picks tick values and labels for linear,
 * logarithmic, date and hour axes. The scales hold only a domain, a range or a band layout and
 * compute afresh on each call. Numeric ticks go from a rough step through niceStep to whole
 * multiples of it, and distinctlyLabelledTicks repeats that with coarser options while
 * neighbouring labels are equal. Date ticks take a step from a sorted ladder, align the first tick
 * to the local clock or calendar, then walk to the end.
 */
#include "components/charts/ChartScales.h"

#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {

// Values outside [d0, d1] are not clamped but carry on along the same line, and r0 may exceed r1:
// with [0, 10] onto [200, 0], 2.5 gives 200 + 0.25 × -200 = 150.
double LinearScale::map(double value) const {
    if (d1 == d0) return (r0 + r1) / 2;
    return r0 + (value - d0) / (d1 - d0) * (r1 - r0);
}

double LinearScale::invert(double position) const {
    if (r1 == r0) return d0;
    return d0 + (position - r0) / (r1 - r0) * (d1 - d0);
}

double LogScale::map(double value) const {
    // The negated comparisons also catch NaN, which a plain value <= 0 would let through to the
    // logarithm.
    if (!(value > 0) || !(d0 > 0) || !(d1 > 0)) return r0;
    const double l0 = std::log10(d0), l1 = std::log10(d1);
    if (l1 == l0) return (r0 + r1) / 2;
    return r0 + (std::log10(value) - l0) / (l1 - l0) * (r1 - r0);
}

double LogScale::invert(double position) const {
    if (r1 == r0 || !(d0 > 0) || !(d1 > 0)) return d0;
    const double l0 = std::log10(d0), l1 = std::log10(d1);
    return std::pow(10.0, l0 + (position - r0) / (r1 - r0) * (l1 - l0));
}

double BandScale::step() const {
    if (count <= 0) return 0;
    // Each band sits centred in its own step, half the padding on either side.
    return (r1 - r0) / count;
}

double BandScale::bandwidth() const {
    return step() * (1 - padding);
}

// Half the padding goes before the band: 4 bands over [0, 100] with padding 0.2 have a step of 25
// and a width of 20, so band 1 covers 27.5 to 47.5. The index is not checked against count.
double BandScale::start(int index) const {
    return r0 + step() * index + step() * padding / 2;
}

std::optional<int> BandScale::indexAt(double position) const {
    if (count <= 0) return std::nullopt;
    const double s = step();
    if (s == 0) return std::nullopt;
    const double offset = (position - r0) / s;
    // Written so that NaN fails too, since casting NaN or an out-of-range double to int is
    // undefined.
    if (!(offset >= 0) || offset >= count) return std::nullopt;
    const int index = static_cast<int>(offset);
    // Tells a hit on the band from one on its padding. With 4 bands over [0, 100], position 50
    // falls in step 2, whose band starts at 52.5, so nothing is hit.
    const double within = position - start(index);
    if (within < 0 || within > bandwidth()) return std::nullopt;
    return index;
}

namespace {

double niceStep(double rough, bool integerSteps) {
    if (!(rough > 0) || !std::isfinite(rough)) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / magnitude;
    // The nice fraction nearest the rough one (on a log scale), so a domain is
    // split into about the asked number of steps, never far fewer.
    double nice = 10;
    // Each limit is about the geometric mean of two neighbouring fractions, such as 1.42 for √(1 ×
    // 2). A rough step of 19.4 has magnitude 10 and fraction 1.94, so it becomes 20.
    for (auto [limit, candidate] : {std::pair{1.42, 1.0}, {2.24, 2.0}, {3.54, 2.5}, {7.08, 5.0}})
        if (fraction < limit) {
            nice = candidate;
            break;
        }
    double step = nice * magnitude;
    if (integerSteps) {
        step = std::max(step, 1.0);
        // 2.5 is not a whole step; 2 is the nice whole step below it.
        if (step != std::floor(step)) step = std::floor(step);
    }
    return step;
}

} // namespace

// For 0 to 97 with a target of 5, the rough step 19.4 becomes 20 and the values run from 0 to 100.
// The target only guides the step, so the number of intervals may differ from it.
NiceTicks niceTicks(double min, double max, const NiceTickOptions& options) {
    bool haveMin = std::isfinite(min), haveMax = std::isfinite(max);
    if (!haveMin && !haveMax)
        min = max = 0;
    else if (!haveMin)
        min = max;
    else if (!haveMax)
        max = min;
    if (min > max) std::swap(min, max);
    if (options.includeZero) {
        min = std::min(min, 0.0);
        max = std::max(max, 0.0);
    }
    // A single value is widened by half its size on both sides, so 5 becomes [2.5, 7.5], while 0
    // becomes [0, 1]. Otherwise the span would be 0.
    if (min == max) {
        // Only possible with includeZero when both are 0.
        const double half = std::abs(min) * 0.5;
        if (half == 0) {
            max = 1;
        } else {
            min -= half;
            max += half;
        }
    }
    const int target = std::max(1, options.targetCount);
    const double step = niceStep((max - min) / target, options.integerSteps);

    NiceTicks ticks;
    ticks.step = step;
    // The small tolerance keeps a bound that already lies on a tick: 0.3 / 0.1 comes out just
    // below 3, and a bare floor would add a needless tick at 0.2.
    ticks.lower = std::floor(min / step + 1e-9) * step;
    ticks.upper = std::ceil(max / step - 1e-9) * step;
    if (ticks.upper <= ticks.lower) ticks.upper = ticks.lower + step;
    const auto first = static_cast<long long>(std::llround(ticks.lower / step));
    const auto count = static_cast<long long>(std::llround((ticks.upper - ticks.lower) / step));
    // Round to the step's decimals so 3 × 0.1 reads 0.3, not 0.30000000000000004.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))) + 1, 0, 15);
    const double scale = std::pow(10.0, decimals);
    ticks.values.reserve(static_cast<std::size_t>(std::max(0LL, count) + 1));
    for (long long i = 0; i <= count; ++i) {
        // Multiplying a whole index avoids the error that adding the step again and again would
        // build up.
        const double v = static_cast<double>(first + i) * step;
        const double rounded = std::round(v * scale) / scale;
        ticks.values.push_back(rounded == 0 ? 0.0 : rounded);
    }
    return ticks;
}

// Tries integer steps first, then lowers the target by one each round, working on its own copy of
// the options. A target of 1 ends the loop even if labels still repeat.
LabelledTicks
distinctlyLabelledTicks(double min, double max, NiceTickOptions options,
                        const std::function<std::vector<QString>(const std::vector<double>&)>& label) {
    LabelledTicks out;
    for (;;) {
        out.ticks = niceTicks(min, max, options);
        out.labels = label(out.ticks.values);
        // Comparing neighbours is enough because the values ascend, so labels made equal by
        // rounding stand side by side.
        const bool distinct = std::adjacent_find(out.labels.begin(), out.labels.end()) == out.labels.end();
        if (distinct || options.targetCount <= 1) return out;
        if (!options.integerSteps)
            options.integerSteps = true;
        else
            --options.targetCount;
    }
}

// For 20 to 300 the powers of ten give only 100, so the second pass collects 20, 50, 100 and 200.
// Bounds that are not positive and finite give no ticks.
std::vector<double> logTicks(double min, double max) {
    std::vector<double> ticks;
    if (!(min > 0) || !(max > 0) || !std::isfinite(min) || !std::isfinite(max)) return ticks;
    if (min > max) std::swap(min, max);
    const int lo = static_cast<int>(std::floor(std::log10(min) - 1e-9));
    const int hi = static_cast<int>(std::ceil(std::log10(max) + 1e-9));
    auto collect = [&](std::initializer_list<double> multipliers) {
        ticks.clear();
        for (int e = lo; e <= hi; ++e)
            for (double m : multipliers) {
                const double v = m * std::pow(10.0, e);
                // The exponents may reach past both ends, so this test trims the values; its
                // tolerance is relative because they can span many magnitudes.
                if (v >= min * (1 - 1e-9) && v <= max * (1 + 1e-9)) ticks.push_back(v);
            }
    };
    collect({1.0});
    if (ticks.size() < 3) collect({1.0, 2.0, 5.0});
    return ticks;
}

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;

// amount counts in unit (milliseconds, days or months) and spaces the actual ticks; approxMs
// serves only to choose a step.
struct LadderStep {
    DateTickStep::Unit unit;
    std::int64_t amount;
    std::int64_t approxMs;
};

constexpr std::int64_t kDayMs = 24 * kHour;
constexpr std::int64_t kMonthMs = 30 * kDayMs;

// Must stay sorted by approxMs, since chooseDateTickStep takes the first entry that fits. The
// steps below a day all divide 24 hours evenly, which lets them line up with local midnight.
constexpr std::array<LadderStep, 28> kLadder = {{
    {DateTickStep::Unit::millisecond, 1 * kSecond, 1 * kSecond},
    {DateTickStep::Unit::millisecond, 2 * kSecond, 2 * kSecond},
    {DateTickStep::Unit::millisecond, 5 * kSecond, 5 * kSecond},
    {DateTickStep::Unit::millisecond, 10 * kSecond, 10 * kSecond},
    {DateTickStep::Unit::millisecond, 15 * kSecond, 15 * kSecond},
    {DateTickStep::Unit::millisecond, 30 * kSecond, 30 * kSecond},
    {DateTickStep::Unit::millisecond, 1 * kMinute, 1 * kMinute},
    {DateTickStep::Unit::millisecond, 2 * kMinute, 2 * kMinute},
    {DateTickStep::Unit::millisecond, 5 * kMinute, 5 * kMinute},
    {DateTickStep::Unit::millisecond, 10 * kMinute, 10 * kMinute},
    {DateTickStep::Unit::millisecond, 15 * kMinute, 15 * kMinute},
    {DateTickStep::Unit::millisecond, 30 * kMinute, 30 * kMinute},
    {DateTickStep::Unit::millisecond, 1 * kHour, 1 * kHour},
    {DateTickStep::Unit::millisecond, 2 * kHour, 2 * kHour},
    {DateTickStep::Unit::millisecond, 3 * kHour, 3 * kHour},
    {DateTickStep::Unit::millisecond, 6 * kHour, 6 * kHour},
    {DateTickStep::Unit::millisecond, 12 * kHour, 12 * kHour},
    {DateTickStep::Unit::day, 1, kDayMs},
    {DateTickStep::Unit::day, 2, 2 * kDayMs},
    {DateTickStep::Unit::day, 7, 7 * kDayMs},
    {DateTickStep::Unit::month, 1, kMonthMs},
    {DateTickStep::Unit::month, 3, 3 * kMonthMs},
    {DateTickStep::Unit::month, 6, 6 * kMonthMs},
    {DateTickStep::Unit::month, 12, 12 * kMonthMs},
    {DateTickStep::Unit::month, 24, 24 * kMonthMs},
    {DateTickStep::Unit::month, 60, 60 * kMonthMs},
    {DateTickStep::Unit::month, 120, 120 * kMonthMs},
    {DateTickStep::Unit::month, 1200, 1200 * kMonthMs},
}};

} // namespace

DateTickStep chooseDateTickStep(std::int64_t start, std::int64_t end, int targetCount) {
    // Subtracting as doubles avoids 64-bit overflow for bounds that lie far apart.
    const double span = static_cast<double>(end) - static_cast<double>(start);
    const int target = std::max(1, targetCount);
    // A 24-hour span with a target of 6 passes over 3 h (8 intervals) and settles on 6 h (4).
    for (const LadderStep& s : kLadder)
        if (span / static_cast<double>(s.approxMs) <= target) return {s.unit, s.amount};
    return {kLadder.back().unit, kLadder.back().amount};
}

std::vector<DateTick> dateTicks(std::int64_t start, std::int64_t end, int targetCount, const QTimeZone& zone,
                                const QLocale& locale) {
    std::vector<DateTick> ticks;
    if (end < start) std::swap(start, end);
    if (end == start) return ticks;
    const DateTickStep step = chooseDateTickStep(start, end, targetCount);
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(start, zone);

    // The first tick at or after `start`, aligned to the wall clock.
    QDateTime tick;
    switch (step.unit) {
    case DateTickStep::Unit::millisecond: {
        // Align on the local clock: offset from the epoch in local time.
        const std::int64_t offset = static_cast<std::int64_t>(first.offsetFromUtc()) * 1000;
        const std::int64_t local = start + offset;
        // The remainder is made non-negative because % follows the sign of the dividend and times
        // before 1970 can be negative. With 15-minute steps, 10:07 goes down to 10:00 here and up
        // to 10:15 on the next line.
        std::int64_t aligned = local - (((local % step.amount) + step.amount) % step.amount);
        if (aligned < local) aligned += step.amount;
        tick = QDateTime::fromMSecsSinceEpoch(aligned - offset, zone);
        break;
    }
    case DateTickStep::Unit::day: {
        QDate day = first.date();
        if (QDateTime(day, QTime(0, 0), zone).toMSecsSinceEpoch() < start) day = day.addDays(1);
        if (step.amount == 7) {
            // Both day numbers run from Monday 1 to Sunday 7, so a Wednesday with weeks starting
            // on Monday moves (1 - 3 + 7) % 7 = 5 days on.
            const int shift = (static_cast<int>(locale.firstDayOfWeek()) - day.dayOfWeek() + 7) % 7;
            day = day.addDays(shift);
        } else if (step.amount > 1) {
            // Anchoring to the Julian day number rather than to start keeps ticks on the same
            // dates when the domain shifts.
            const qint64 jd = day.toJulianDay();
            day = day.addDays((step.amount - jd % step.amount) % step.amount);
        }
        tick = QDateTime(day, QTime(0, 0), zone);
        break;
    }
    case DateTickStep::Unit::month: {
        QDate day(first.date().year(), first.date().month(), 1);
        if (QDateTime(day, QTime(0, 0), zone).toMSecsSinceEpoch() < start) day = day.addMonths(1);
        const auto amount = static_cast<int>(step.amount);
        // Counting months from year 0 puts multiples on calendar boundaries: for a step of 3, May
        // leaves remainder 1 and moves 2 months to July, and a step of 60 lands on years divisible
        // by 5.
        const int monthIndex = day.year() * 12 + day.month() - 1;
        const int shift = (amount - monthIndex % amount) % amount;
        day = day.addMonths(shift);
        tick = QDateTime(day, QTime(0, 0), zone);
        break;
    }
    }

    auto label = [&](const QDateTime& t) {
        switch (step.unit) {
        case DateTickStep::Unit::millisecond:
            if (step.amount < kMinute) return locale.toString(t, QStringLiteral("HH:mm:ss"));
            if (t.time() == QTime(0, 0)) return locale.toString(t, QStringLiteral("MMM d"));
            return locale.toString(t, QStringLiteral("HH:mm"));
        case DateTickStep::Unit::day:
            return locale.toString(t, QStringLiteral("MMM d"));
        case DateTickStep::Unit::month:
            if (step.amount >= 12 || t.date().month() == 1) return locale.toString(t, QStringLiteral("yyyy"));
            return locale.toString(t, QStringLiteral("MMM"));
        }
        return QString();
    };

    // Bounded so that a pathological zone can never loop for long.
    for (int guard = 0; guard < 1000 && tick.isValid(); ++guard) {
        const std::int64_t ms = tick.toMSecsSinceEpoch();
        if (ms > end) break;
        if (ms >= start && (ticks.empty() || ms > ticks.back().ms)) ticks.push_back({ms, label(tick)});
        switch (step.unit) {
        case DateTickStep::Unit::millisecond:
            tick = tick.addMSecs(step.amount);
            break;
        case DateTickStep::Unit::day:
            // Days and months are rebuilt from the date instead of adding hours, so a day of 23 or
            // 25 hours still leads to the next local midnight.
            tick = QDateTime(tick.date().addDays(step.amount), QTime(0, 0), zone);
            break;
        case DateTickStep::Unit::month:
            tick = QDateTime(tick.date().addMonths(static_cast<int>(step.amount)), QTime(0, 0), zone);
            break;
        }
    }
    return ticks;
}

QString hourLabel(std::int64_t ms, const QTimeZone& zone, const QLocale& locale) {
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, zone);
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const bool twelveHour = format.contains(QLatin1String("AP"), Qt::CaseInsensitive) ||
                            format.contains(QLatin1Char('a')) || format.contains(QLatin1Char('A'));
    return locale.toString(t, twelveHour ? QStringLiteral("h AP") : QStringLiteral("HH:mm"));
}

std::vector<DateTick> hourTicks(std::int64_t start, std::int64_t end, int strideHours, const QTimeZone& zone,
                                const QLocale& locale) {
    std::vector<DateTick> ticks;
    if (end < start || strideHours < 1) return ticks;
    // Walk whole hours of absolute time from the first whole local hour; the
    // wall clock decides which of them are ticks. Bounded for any domain.
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(start, zone);
    const QTime clock = first.time();
    // Takes off the minutes, seconds and milliseconds: a start at 10:20 goes back to 10:00, which
    // lies before the domain, so the walk begins at 11:00.
    std::int64_t t =
        start - (static_cast<std::int64_t>(clock.minute()) * 60'000 + clock.second() * 1000 + clock.msec());
    if (t < start) t += kHour;
    for (int guard = 0; guard < 24 * 400 && t <= end; ++guard, t += kHour) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(t, zone);
        // The stride counts from local midnight, so 5 gives hours 0, 5, 10, 15 and 20 and then
        // starts again at 0.
        if (local.time().minute() != 0 || local.time().hour() % strideHours != 0) continue;
        ticks.push_back({t, hourLabel(t, zone, locale)});
    }
    return ticks;
}

QString compactCountLabel(double value) {
    const auto whole = checkedToInt64(value);
    return whole ? formatCount(*whole) : QString();
}

QString plainIntegerLabel(double value) {
    const auto whole = checkedToInt64(value);
    return whole ? QString::number(*whole) : QString();
}

} // namespace quorvane
