#include "model/Formatting.h"

#include "model/Numeric.h"

#include <QLocale>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace quorvane {

namespace {

// printf-style "%.Nf" with a point, whatever the process locale; rounds the
// exact binary value as printf does (1.25 gives "1.2").
QString fixed(double value, int decimals, const char* suffix) {
    // The largest double has 309 integer digits; decimals are capped to fit.
    char buf[400];
    decimals = std::clamp(decimals, 0, 60);
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const qsizetype length = r.ec == std::errc() ? r.ptr - buf : 0;
    return QString::fromLatin1(buf, length) + QString::fromUtf8(suffix);
}

// The locale's grouping of a run of ASCII digits: its separator (a narrow
// no-break space where the locale's decimal separator is not a point, so that
// it is never taken for the point of a figure) and whether four digits are
// grouped ("1,000") or left whole ("1000" in Spanish). QLocale itself groups
// only the lowest three digits where four stay whole ("1234.567"), so the
// groups are set apart here.
QString groupedDigits(const QLocale& locale, QStringView digits) {
    // Read from the locale once per thread and locale: counts are written a
    // table's rows at a time.
    struct Grouping {
        QLocale locale;
        QString separator;
        bool fourDigits = false;
    };
    thread_local std::optional<Grouping> cached;
    if (!cached || !(cached->locale == locale)) {
        QString separator = locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                                ? QString()
                                : locale.groupSeparator();
        if (!separator.isEmpty() && locale.decimalPoint() != QLatin1String("."))
            separator = QStringLiteral("\u202F");
        cached = Grouping{locale, separator, locale.toString(1000LL).size() > 4};
    }
    const qsizetype n = digits.size();
    if (cached->separator.isEmpty() || n < 4 || (n == 4 && !cached->fourDigits)) return digits.toString();
    QString text;
    text.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += cached->separator;
        text += digits[i];
    }
    return text;
}

// A printf-style figure ("-20570.1") with its whole part grouped.
QString groupedFigure(const QLocale& locale, const QString& figure) {
    const qsizetype sign = figure.startsWith(u'-') ? 1 : 0;
    qsizetype end = figure.indexOf(u'.');
    if (end < 0) end = figure.size();
    return figure.left(sign) + groupedDigits(locale, QStringView(figure).sliced(sign, end - sign)) +
           figure.mid(end);
}

} // namespace

QString formatFixed(double value, int decimals) {
    return fixed(value, decimals, "");
}

namespace {

// Minutes with their whole part grouped as counts are (only minutes reach
// thousands); figures of three digits or fewer skip the locale.
QString groupedDuration(double value, int decimals, const char* suffix) {
    if (std::abs(value) < 999.5) return fixed(value, decimals, suffix);
    return groupedFigure(QLocale(), fixed(value, decimals, "")) + QString::fromUtf8(suffix);
}

} // namespace

QString formatDuration(std::int64_t us) {
    const double d = static_cast<double>(us);
    if (us <= 999) return fixed(d, 0, "\u00A0\u00B5s");
    if (us <= 999'999) return fixed(d / 1'000.0, 1, "\u00A0ms");
    if (us > 59'999'999) return groupedDuration(d / 60'000'000.0, 1, "\u00A0min");
    return fixed(d / 1'000'000.0, 2, "\u00A0s");
}

std::vector<QString> formatDurationAxis(std::span<const double> microseconds) {
    std::int64_t largest = 0;
    for (double v : microseconds)
        if (!std::isnan(v)) {
            const std::int64_t us = saturatingToInt64(v);
            largest = std::max(largest, us == INT64_MIN ? INT64_MAX : (us < 0 ? -us : us));
        }
    // formatDuration's units and decimals, chosen once for the whole axis.
    double divisor = 60'000'000.0;
    int decimals = 1;
    const char* suffix = "\u00A0min";
    if (largest <= 999) {
        divisor = 1, decimals = 0, suffix = "\u00A0\u00B5s";
    } else if (largest <= 999'999) {
        divisor = 1'000.0, suffix = "\u00A0ms";
    } else if (largest <= 59'999'999) {
        divisor = 1'000'000.0, decimals = 2, suffix = "\u00A0s";
    }
    const QLocale locale;
    std::vector<QString> labels;
    labels.reserve(microseconds.size());
    for (double v : microseconds)
        labels.push_back(
            std::isnan(v) ? QString()
                          : groupedFigure(locale, fixed(static_cast<double>(saturatingToInt64(v)) / divisor,
                                                        decimals, "")) +
                                QString::fromUtf8(suffix));
    return labels;
}

QString formatBytes(std::int64_t n) {
    const double d = static_cast<double>(n);
    if (n <= 1'023) return QString::number(n) + QStringLiteral("\u00A0B");
    if (n < 1'048'576) return fixed(d / 1'024.0, 1, "\u00A0KB");
    if (n < 1'073'741'824) return fixed(d / 1'048'576.0, 1, "\u00A0MB");
    return fixed(d / 1'073'741'824.0, 2, "\u00A0GB");
}

QString formatCount(std::int64_t n) {
    const double d = static_cast<double>(n);
    if (n <= 999) return QString::number(n);
    if (n <= 9'999) return fixed(d / 1'000.0, 1, "K");
    if (n <= 999'999) return fixed(d / 1'000.0, 0, "K");
    return fixed(d / 1'000'000.0, 1, "M");
}

QString formatDecimal(std::int64_t count) {
    const QLocale locale;
    if (locale.zeroDigit() != QLatin1String("0")) {
        const QString text = locale.toString(static_cast<qlonglong>(count));
        return text.isEmpty() ? QString::number(count) : text;
    }
    const QString digits =
        QString::number(count < 0 ? -static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count));
    return (count < 0 ? locale.negativeSign() : QString()) + groupedDigits(locale, digits);
}

int pluralFormCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

QString leadingGraphemes(const QString& text, qsizetype count) {
    if (count <= 0) return {};
    if (text.size() <= count) return text; // never more clusters than code units
    // Where the first `count` clusters of the first `length` code units end,
    // if they end before it (a cluster is never cut by the end of the start).
    const auto endWithin = [&](qsizetype length) -> std::optional<qsizetype> {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), length);
        qsizetype end = 0;
        for (qsizetype n = 0; n < count; ++n) {
            const qsizetype next = finder.toNextBoundary();
            if (next < 0 || next >= length) return std::nullopt;
            end = next;
        }
        return end;
    };
    // A start of the text holds them unless its clusters are very long: a
    // text of a million characters is not read whole for a few of them.
    const qsizetype start = std::min(text.size(), 16 * count + 64);
    if (const std::optional<qsizetype> end = endWithin(start)) return text.left(*end);
    if (start == text.size()) return text;
    const std::optional<qsizetype> end = endWithin(text.size());
    return end ? text.left(*end) : text;
}

QString cutLabel(const QString& text, qsizetype count) {
    QString label = leadingGraphemes(text, count);
    if (label.size() == text.size()) return label;
    // A cut inside a figure ("[192.1…") would still show a number that is not
    // the client's: such a label ends before the figure and what opens it.
    const auto separator = [](QChar c) { return c == u'.' || c == u',' || c == u':'; };
    const qsizetype size = label.size();
    const bool inFigure = size > 0 && (label[size - 1].isDigit() ||
                                       (size > 1 && separator(label[size - 1]) && label[size - 2].isDigit()));
    if (inFigure) {
        qsizetype end = size;
        while (end > 0 && (label[end - 1].isDigit() || separator(label[end - 1])))
            --end;
        while (end > 0 && (label[end - 1].isSpace() || label[end - 1] == u'[' || label[end - 1] == u'('))
            --end;
        // A whole figure left at the end stands apart from the mark, which
        // would otherwise read as cutting it ("workstation 3 …").
        if (end > 0) {
            label.truncate(end);
            if (label.back().isDigit()) label += u' ';
        }
    }
    return label + QChar(0x2026);
}

double median(std::span<const double> values) {
    if (values.empty()) return 0;
    // Only the middle one or two places of the sorted order are needed: a
    // selection finds them in linear time (the values left of the middle are
    // those not after it, so the one below is their largest).
    std::vector<double> order(values.begin(), values.end());
    const std::size_t n = order.size();
    const auto middle = order.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(order.begin(), middle, order.end(), totalOrderLess);
    if (n % 2 == 1) return *middle;
    const double below = *std::max_element(order.begin(), middle, totalOrderLess);
    return (below + *middle) / 2.0;
}

double standardDeviation(std::span<const double> values) {
    const double n = static_cast<double>(values.size());
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / n);
}

} // namespace quorvane
