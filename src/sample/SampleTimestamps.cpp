/*
 * Chooses the instants of the sample entries and writes them as local or UTC text. The timestamp
 * functions draw seconds since the epoch, either uniform, evenly spaced, weighted by working hours
 * or crowded into load windows. SampleZone turns such an instant into calendar fields, using
 * offset changes collected once at construction, and SampleDateFormatter prints those fields.
 * Working-hour weights go through the same conversion, so they follow local time. Dates come back
 * in ascending order, which the writers can rely on.
 */
#include "sample/SampleTimestamps.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvane {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// The offsets are prepared for a margin around the range: evenly spaced dates
// may start a little before it.
constexpr std::int64_t kZoneMarginMs = 2 * kMsPerDay;

// Division in C++ cuts toward zero, which is wrong for instants before 1970: -1 ms divided by a
// day would give day 0, while this gives day -1. The divisor must not be 0.
std::int64_t divideRoundingDown(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Proleptic Gregorian date of a day count since 1970-01-01.
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0. Years then start in March and a leap day falls at the very
    // end, so it does not disturb the month arithmetic. For 1970-01-01 the value is 719468.
    days += 719468;
    // The calendar repeats every 146097 days, or 400 years. Subtracting 146096 first makes
    // negative values round down. Day 719468 lies in era 4, with 135080 days left over.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing by 365, which gives a year from 0 to 399. In the
    // example, (135080 - 92 + 3 - 0) / 365 is 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and the factor 153 / 5 reproduces their pattern of 31 and 30
    // days. Day 306 of the example year gives month 10, which is January, and day 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the March-based year before, so they add one: 369 +
    // 1600 + 1 is 1970.
    year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int zoneOffsetAt(const QTimeZone& zone, std::int64_t ms) {
    // An invalid zone counts as UTC.
    if (!zone.isValid()) return 0;
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

// Collects the digits from the right, pads with zeros and then writes them in reverse, so 7 with
// width 2 becomes "07". The value must not be negative. A number wider than the width is written
// in full, and 0 still yields one digit.
void appendDigits(std::string& out, int value, int width) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 11);
    for (int i = n; i < width; ++i)
        out.push_back('0');
    while (n > 0)
        out.push_back(buffer[--n]);
}

void appendDateAndTime(std::string& out, const SampleLocalTime& t, char separator) {
    // Fixed widths, largest unit first, make these texts sort like the times they show as long as
    // the offset stays the same.
    appendDigits(out, t.year, 4);
    out.push_back('-');
    appendDigits(out, t.month, 2);
    out.push_back('-');
    appendDigits(out, t.day, 2);
    out.push_back(separator);
    appendDigits(out, t.hour, 2);
    out.push_back(':');
    appendDigits(out, t.minute, 2);
    out.push_back(':');
    appendDigits(out, t.second, 2);
}

// "+hhmm" / "-hhmm"
void appendOffset(std::string& out, int offsetSeconds) {
    out.push_back(offsetSeconds < 0 ? '-' : '+');
    // The sign is already written, so hours and minutes come from the absolute value: -12600
    // seconds is 210 minutes and gives "-0330". Seconds left over in an offset are dropped.
    const int minutes = std::abs(offsetSeconds) / 60;
    appendDigits(out, minutes / 60, 2);
    appendDigits(out, minutes % 60, 2);
}

// A reversed, infinite or NaN range counts as 0, so all dates drawn from it fall on the start.
double spanOf(SampleTime start, SampleTime end) {
    const double range = end - start;
    return std::isfinite(range) && range > 0 ? range : 0;
}

// Picks a window with equal chance for each date, whatever its length, so a short window is more
// crowded. With a count above 0 the list must not be empty; the callers pass 0 when there are no
// windows.
void appendSpikeDates(std::vector<SampleTime>& dates, std::int64_t count,
                      const std::vector<SampleInterval>& spikeWindows, SampleRandom& random) {
    for (std::int64_t i = 0; i < count; ++i) {
        const SampleInterval& window = random.pick(spikeWindows);
        dates.push_back(window.start + random.real(0, window.duration));
    }
}

// The share of the spike functions that goes into the windows: count × 0.4,
// truncated (exact in integers).
std::int64_t spikeShare(std::int64_t count) {
    // Multiplying first keeps the fraction: 500 gives 200 and 7 gives 2. Counts of 1 and 2 give 0.
    return count * 2 / 5;
}

} // namespace

SampleZone::SampleZone(const QTimeZone& zone, SampleTime from, SampleTime to)
    : zone_(zone) {
    if (!zone.isValid()) return; // UTC
    // Taking the smaller and the larger date lets the two ends arrive in either order.
    coveredFromMs_ = sampleMilliseconds(std::min(from, to)) - kZoneMarginMs;
    coveredToMs_ = sampleMilliseconds(std::max(from, to)) + kZoneMarginMs;
    // This offset holds from the start of the covered span until the first recorded change.
    firstOffset_ = zoneOffsetAt(zone, coveredFromMs_);
    if (zone.hasTransitions()) {
        const QTimeZone::OffsetDataList changes =
            zone.transitions(QDateTime::fromMSecsSinceEpoch(coveredFromMs_, QTimeZone::utc()),
                             QDateTime::fromMSecsSinceEpoch(coveredToMs_, QTimeZone::utc()));
        for (const QTimeZone::OffsetData& change : changes)
            transitions_.emplace_back(change.atUtc.toMSecsSinceEpoch(), change.offsetFromUtc);
    } else {
        // Without a list of changes, one offset serves only if the zone has no daylight time and
        // both ends agree. Otherwise each instant is looked up in the zone itself.
        lookupNeeded_ = zone.hasDaylightTime() || zoneOffsetAt(zone, coveredToMs_) != firstOffset_;
    }
}

int SampleZone::offsetSeconds(SampleTime t) const {
    if (!zone_.isValid()) return 0;
    const std::int64_t ms = sampleMilliseconds(t);
    // The prepared list says nothing about instants outside the covered span, so those ask the
    // zone directly: slower, but still right.
    if (lookupNeeded_ || ms < coveredFromMs_ || ms > coveredToMs_) return zoneOffsetAt(zone_, ms);
    // The last change at or before the instant decides.
    const auto after =
        std::upper_bound(transitions_.begin(), transitions_.end(), ms,
                         [](std::int64_t value, const auto& change) { return value < change.first; });
    // An instant exactly on a change already gets the new offset, because upper_bound steps past
    // equal entries. If no change lies before it, the first offset applies.
    return after == transitions_.begin() ? firstOffset_ : std::prev(after)->second;
}

SampleLocalTime SampleZone::local(SampleTime t) const {
    SampleLocalTime out;
    out.offsetSeconds = offsetSeconds(t);
    // Shifting the instant by its offset lets the rest of the method split it as if it were UTC.
    // Each local day then has exactly 86,400,000 ms, even when the clocks change.
    const std::int64_t localMs = sampleMilliseconds(t) + std::int64_t{out.offsetSeconds} * 1000;
    const std::int64_t days = divideRoundingDown(localMs, kMsPerDay);
    std::int64_t msOfDay = localMs - days * kMsPerDay;
    civilFromDays(days, out.year, out.month, out.day);
    // Monday is 1 and Sunday 7. Day 0 gives (0 + 7 + 3) % 7 + 1 = 4, Thursday; the added 7 keeps
    // the remainder positive for days before 1970.
    out.weekday = static_cast<int>(((days % 7) + 7 + 3) % 7) + 1; // 1970-01-01 was a Thursday
    out.hour = static_cast<int>(msOfDay / 3'600'000);
    msOfDay %= 3'600'000;
    out.minute = static_cast<int>(msOfDay / 60'000);
    msOfDay %= 60'000;
    out.second = static_cast<int>(msOfDay / 1000);
    out.millisecond = static_cast<int>(msOfDay % 1000);
    return out;
}

std::int64_t sampleMilliseconds(SampleTime t) {
    // Rounds down, also before 1970, so an instant never moves to a later millisecond. The offset
    // lookup and the calendar fields both use this value and therefore agree. t must be finite.
    return static_cast<std::int64_t>(std::floor(t * 1000.0));
}

void SampleDateFormatter::append(std::string& out, SampleTime t, const SampleZone& zone) const {
    switch (style_) {
    case Style::log: {
        const SampleLocalTime local = zone.local(t);
        appendDateAndTime(out, local, ' ');
        out.push_back('.');
        appendDigits(out, local.millisecond, 3);
        out.push_back(' ');
        appendOffset(out, local.offsetSeconds);
        return;
    }
    case Style::fac: {
        const SampleLocalTime local = zone.local(t);
        appendDateAndTime(out, local, ' ');
        out.push_back(' ');
        appendOffset(out, local.offsetSeconds);
        return;
    }
    case Style::odata: {
        // A default zone has offset 0, so this style writes UTC and ignores the zone passed in.
        const SampleLocalTime utc = SampleZone().local(t);
        appendDateAndTime(out, utc, 'T');
        out.push_back('.');
        appendDigits(out, utc.millisecond, 3);
        out.push_back('Z');
        return;
    }
    }
}

// Returns the chance that a candidate date is kept. The tests run in order and each relies on the
// earlier returns: "hour <= 16" means 9 to 16 here, and the last line covers 21 to 23. An hour
// counts whole, so 16 lasts until 16:59.
double activityWeight(SampleTime t, const SampleZone& zone) {
    const SampleLocalTime local = zone.local(t);
    const int hour = local.hour;
    if (local.weekday >= 6) return hour >= 10 && hour <= 16 ? 0.05 : 0.01;
    if (hour <= 6) return 0.01;
    if (hour == 7) return 0.15;
    if (hour == 8) return 0.5;
    if (hour <= 16) return 1.0;
    if (hour == 17) return 0.6;
    if (hour <= 20) return 0.15;
    return 0.02;
}

std::vector<SampleTime> uniformTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                          SampleRandom& random) {
    std::vector<SampleTime> dates;
    if (count < 1) return dates;
    const double range = spanOf(start, end);
    dates.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        dates.push_back(start + random.real(0, range));
    std::sort(dates.begin(), dates.end());
    return dates;
}

// Divides the range into count steps and shifts each date by up to a tenth of a step either way.
// Neighbours stay at least 0.8 steps apart, so no sort is needed. With 336 dates over 14 days, a
// step is 3600 seconds and the shift at most 360. The first date can fall before start; even a
// single date over 14 days moves by 1.4 days at most, within the two-day margin of SampleZone.
std::vector<SampleTime> evenlySpacedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                               SampleRandom& random) {
    std::vector<SampleTime> dates;
    if (count < 1) return dates;
    const double step = spanOf(start, end) / static_cast<double>(count);
    dates.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        dates.push_back(start + step * static_cast<double>(i) + random.real(-0.1 * step, 0.1 * step));
    return dates;
}

std::vector<SampleTime> activityWeightedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                   const SampleZone& zone, SampleRandom& random) {
    std::vector<SampleTime> dates;
    if (count < 1) return dates;
    const double range = spanOf(start, end);
    dates.reserve(static_cast<std::size_t>(count));
    // Every weight is at least 0.01, so the loop ends.
    while (static_cast<std::int64_t>(dates.size()) < count) {
        // Draws a date and keeps it with the chance activityWeight gives, so a weekday noon is
        // kept 100 times as often as a weekday night. Rejected dates use up draws too, so the
        // number of draws varies from run to run.
        const SampleTime candidate = start + random.real(0, range);
        if (random.real(0, 1) < activityWeight(candidate, zone)) dates.push_back(candidate);
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::vector<SampleTime> spikeWeightedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                const std::vector<SampleInterval>& spikeWindows,
                                                SampleRandom& random) {
    std::vector<SampleTime> dates;
    if (count < 1) return dates;
    // Of 500 dates, 200 go into the windows and 300 are spread over the whole range, where some
    // may hit a window as well. Without windows all dates are spread.
    const std::int64_t spikeCount = spikeWindows.empty() ? 0 : spikeShare(count);
    const double range = spanOf(start, end);
    dates.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count - spikeCount; ++i)
        dates.push_back(start + random.real(0, range));
    appendSpikeDates(dates, spikeCount, spikeWindows, random);
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::vector<SampleTime> activitySpikeTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                const std::vector<SampleInterval>& spikeWindows,
                                                const SampleZone& zone, SampleRandom& random) {
    if (count < 1) return {};
    const std::int64_t spikeCount = spikeWindows.empty() ? 0 : spikeShare(count);
    // This part is at least 1 for any positive count, since the spike share is at most two fifths.
    std::vector<SampleTime> dates = activityWeightedTimestamps(count - spikeCount, start, end, zone, random);
    dates.reserve(static_cast<std::size_t>(count));
    appendSpikeDates(dates, spikeCount, spikeWindows, random);
    // The first part arrives sorted, but the window dates behind it do not, so the whole list is
    // sorted again.
    std::sort(dates.begin(), dates.end());
    return dates;
}

} // namespace quorvane
