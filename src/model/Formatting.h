#pragma once

// Shared figure formatting and statistics. Figures always use a point as the
// decimal separator, whatever the user's locale, and set their unit apart by
// a no-break space (U+00A0), so that a figure never breaks from its unit.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

// "999 µs", "1.0 ms", "1.00 s", "1.0 min"; minutes grouped as formatDecimal
// groups ("20,570.1 min", "20 570.1 min"), as duration axes group theirs.
QString formatDuration(std::int64_t microseconds);
QString formatBytes(std::int64_t bytes); // "512 B", "1.0 KB", "1.0 MB", "1.00 GB"
QString formatCount(std::int64_t count); // "999", "1.0K", "10K", "1.0M"

// The labels of an axis of durations in microseconds, all in one unit: the
// unit and decimals formatDuration gives the largest tick (by magnitude, each
// tick's fraction dropped as there), so 0 beside 16.7 min reads "0.0 min";
// the whole part grouped as formatDecimal groups ("20,833.3 min").
// A tick that is not a number gets an empty label.
std::vector<QString> formatDurationAxis(std::span<const double> microseconds);

// printf's "%.Nf" with a point, whatever the process locale; the exact binary
// value is rounded as printf rounds it (1.25 with one decimal gives "1.2").
QString formatFixed(double value, int decimals);

// A count grouped as the locale groups it ("12,345" in English, "12 345" in
// French). Where the locale's decimal separator is not a point, the groups are
// set apart by a narrow no-break space ("12 345" in German too), so that a
// count never reads as one of the figures beside it that carry a point
// ("1.99 s"). Never broken across lines.
QString formatDecimal(std::int64_t count);

// The count that picks a plural message's form, tr(text, nullptr, n): Qt takes
// an int, so a count past its range picks the form of the largest int. The
// message writes the count itself as formatDecimal does, through %1.
int pluralFormCount(std::int64_t count);

// The first `count` user-perceived characters (grapheme clusters) of `text`:
// a letter with its combining marks, a flag or a family emoji is never cut.
QString leadingGraphemes(const QString& text, qsizetype count);
// A chart's label of at most `count` characters: `text` whole when it is no
// longer, else its first `count` characters and "…", so that a cut name never
// reads as another. A cut that falls inside a figure ends before it: a client
// "PC (Office) [172.16.1.75]" cut inside its address reads "PC (Office)…",
// never "[172.16.1" or "[172.16.1…".
QString cutLabel(const QString& text, qsizetype count);

double median(std::span<const double> values);            // 0 for an empty list
double standardDeviation(std::span<const double> values); // population form; NaN for an empty list

} // namespace quorvane
