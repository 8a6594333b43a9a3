#pragma once

// Instants for the sample logs: where in the sample range the lines fall
// (uniform, evenly spaced, office-hours weighted, crowded into the load
// spikes) and how the logs write them.

#include "sample/SampleRandom.h"

#include <QTimeZone>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

// Seconds since 1970-01-01T00:00:00Z, with fractions.
using SampleTime = double;

// A closed time interval: a date lies inside when start ≤ date ≤ start + duration.
struct SampleInterval {
    SampleTime start = 0;
    double duration = 0; // seconds

    SampleTime end() const { return start + duration; }
    bool contains(SampleTime t) const { return start <= t && t <= start + duration; }
};

// A civil date and time in some zone.
struct SampleLocalTime {
    int year = 1970;
    int month = 1; // 1 … 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;       // 1 = Monday … 7 = Sunday
    int offsetSeconds = 0; // local time minus UTC
};

// The time zone the samples are written in. The offsets around a given range
// are looked up once, so that writing a million dates does not go through the
// time-zone database each time, and every date carries the offset in force at
// that instant (a daylight-saving change inside the range is written as such).
class SampleZone {
public:
    SampleZone() = default; // UTC
    SampleZone(const QTimeZone& zone, SampleTime from, SampleTime to);

    int offsetSeconds(SampleTime t) const;
    SampleLocalTime local(SampleTime t) const;

private:
    QTimeZone zone_;
    bool lookupNeeded_ = false; // no transition list: ask the zone each time
    std::int64_t coveredFromMs_ = 0;
    std::int64_t coveredToMs_ = 0;
    int firstOffset_ = 0;
    std::vector<std::pair<std::int64_t, int>> transitions_; // (UTC ms, offset from then on)
};

// The milliseconds of an instant, rounded down.
std::int64_t sampleMilliseconds(SampleTime t);

// The date texts of the sample logs.
class SampleDateFormatter {
public:
    enum class Style {
        log,   // "2024-03-05 14:07:09.123 -0800" in the sample zone
        fac,   // "2024-03-05 14:07:09 -0800" in the sample zone
        odata, // "2024-03-05T22:07:09.123Z", always UTC
    };
    constexpr explicit SampleDateFormatter(Style style)
        : style_(style) {}

    void append(std::string& out, SampleTime t, const SampleZone& zone) const;
    std::string string(SampleTime t, const SampleZone& zone) const {
        std::string out;
        append(out, t, zone);
        return out;
    }

private:
    Style style_;
};

inline constexpr SampleDateFormatter sampleLogDateFormatter{SampleDateFormatter::Style::log};
inline constexpr SampleDateFormatter sampleFacDateFormatter{SampleDateFormatter::Style::fac};
inline constexpr SampleDateFormatter sampleODataDateFormatter{SampleDateFormatter::Style::odata};

// How busy a server is at an instant, from 0.01 (night, weekend) to 1.0
// (working-day office hours), by the weekday and hour in the sample zone.
double activityWeight(SampleTime t, const SampleZone& zone);

// Each returns exactly `count` instants (none for a count below 1), ascending.
// Uniform over [start, end].
std::vector<SampleTime> uniformTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                          SampleRandom& random);
// One per step of (end - start) / count, each moved by up to a tenth of a step.
std::vector<SampleTime> evenlySpacedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                               SampleRandom& random);
// Distributed like activityWeight (by rejection).
std::vector<SampleTime> activityWeightedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                   const SampleZone& zone, SampleRandom& random);
// 40 % inside the spike windows, the rest uniform. Without windows all are uniform.
std::vector<SampleTime> spikeWeightedTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                const std::vector<SampleInterval>& spikeWindows,
                                                SampleRandom& random);
// 40 % inside the spike windows, the rest like activityWeight.
std::vector<SampleTime> activitySpikeTimestamps(std::int64_t count, SampleTime start, SampleTime end,
                                                const std::vector<SampleInterval>& spikeWindows,
                                                const SampleZone& zone, SampleRandom& random);

} // namespace quorvane
