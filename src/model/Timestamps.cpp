#include "model/Timestamps.h"

#include "model/LargeMemory.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <cstring>

namespace quorvane {

namespace {

constexpr bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

constexpr int digits2(const unsigned char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
constexpr std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr bool isLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(std::int64_t y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

std::optional<EpochMs> fastPath(std::string_view text) {
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n < 24) return std::nullopt;
    for (std::size_t pos : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (!isDigit(b[pos])) return std::nullopt;
    const int year = digits2(b) * 100 + digits2(b + 2);
    const int month = digits2(b + 5), day = digits2(b + 8);
    const int hour = digits2(b + 11), minute = digits2(b + 14), second = digits2(b + 17);

    std::int64_t offset = 0;
    std::size_t i = 19;
    bool done = false;
    if (b[19] == '.') {
        i = 20;
        while (i < n && isDigit(b[i]))
            ++i;
        if (i == n) done = true;
    }
    if (!done) {
        while (i < n && b[i] == ' ')
            ++i;
        if (i < n) {
            int sign;
            if (b[i] == '+')
                sign = 1;
            else if (b[i] == '-')
                sign = -1;
            else
                return std::nullopt;
            if (i + 3 > n || !isDigit(b[i + 1]) || !isDigit(b[i + 2])) return std::nullopt;
            if (i + 5 > n || !isDigit(b[i + 3]) || !isDigit(b[i + 4])) return std::nullopt;
            offset = sign * (digits2(b + i + 1) * 3600 + digits2(b + i + 3) * 60);
        }
    }
    return epochMsFromCivil(year, month, day, hour, minute, second) - offset * 1000;
}

// yyyy-mm-ddThh:mm:ss.f{1,9}(Z|±hh:mm), strictly, fields range-checked.
std::optional<EpochMs> isoPath(std::string_view text) {
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n < 21) return std::nullopt;
    for (std::size_t pos : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (!isDigit(b[pos])) return std::nullopt;
    if (b[4] != '-' || b[7] != '-' || b[10] != 'T' || b[13] != ':' || b[16] != ':' || b[19] != '.')
        return std::nullopt;
    const int year = digits2(b) * 100 + digits2(b + 2);
    const int month = digits2(b + 5), day = digits2(b + 8);
    const int hour = digits2(b + 11), minute = digits2(b + 14), second = digits2(b + 17);
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    std::size_t i = 20;
    int millis = 0, fractionDigits = 0;
    while (i < n && isDigit(b[i])) {
        if (fractionDigits < 3) millis = millis * 10 + (b[i] - '0');
        ++fractionDigits;
        ++i;
    }
    if (fractionDigits < 1 || fractionDigits > 9) return std::nullopt;
    for (int k = fractionDigits; k < 3; ++k)
        millis *= 10;
    if (i >= n) return std::nullopt;
    std::int64_t offset = 0;
    if (b[i] == 'Z') {
        if (i + 1 != n) return std::nullopt;
    } else if (b[i] == '+' || b[i] == '-') {
        if (i + 6 != n || !isDigit(b[i + 1]) || !isDigit(b[i + 2]) || b[i + 3] != ':' || !isDigit(b[i + 4]) ||
            !isDigit(b[i + 5]))
            return std::nullopt;
        const int oh = digits2(b + i + 1), om = digits2(b + i + 4);
        if (oh > 23 || om > 59) return std::nullopt;
        offset = (b[i] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    return epochMsFromCivil(year, month, day, hour, minute, second, millis) - offset * 1000;
}

void appendReplacement(std::string& out) {
    out.append("\xEF\xBF\xBD");
}

// Length of the valid UTF-8 sequence at p, or 0 with `bad` set to the length
// of the maximal ill-formed subpart to replace by one U+FFFD.
std::size_t utf8Sequence(const unsigned char* p, std::size_t left, std::size_t& bad) {
    const unsigned char c = p[0];
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        need = 1;
    else if (c == 0xE0)
        need = 2, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        need = 2;
    else if (c == 0xED)
        need = 2, hi = 0x9F;
    else if (c == 0xF0)
        need = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
        need = 3;
    else if (c == 0xF4)
        need = 3, hi = 0x8F;
    else {
        bad = 1;
        return 0;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (k >= left) {
            bad = k;
            return 0;
        }
        const unsigned char cc = p[k];
        const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (cc < l || cc > h) {
            bad = k;
            return 0;
        }
    }
    return need + 1;
}

} // namespace

EpochMs epochMsFromCivil(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                         std::int64_t minute, std::int64_t second, std::int64_t millisecond) {
    // Normalise the month so that 0 or 13 roll into the neighbouring year.
    std::int64_t m0 = month - 1;
    std::int64_t yearCarry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    year += yearCarry;
    m0 -= yearCarry * 12;
    const std::int64_t days = daysFromCivil(year, m0 + 1, 1) + (day - 1);
    return ((days * 24 + hour) * 60 + minute) * 60000 + second * 1000 + millisecond;
}

std::optional<EpochMs> parseLogTimestamp(std::string_view text) {
    text = trimBlanks(text);
    if (auto fast = fastPath(text)) return fast;
    return isoPath(text);
}

bool lineStartsWithTimestamp(std::string_view line) {
    if (line.size() < 19) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(line.data());
    for (std::size_t pos : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (!isDigit(b[pos])) return false;
    return b[4] == '-' && b[7] == '-' && b[10] == ' ' && b[13] == ':' && b[16] == ':';
}

LogLines splitLogLines(std::string_view text) {
    LogLines lines;
    reserveLarge(lines, text.size() / 60);
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    auto push = [&](const char* from, const char* to) {
        if (to > from && to[-1] == '\r') --to;
        lines.emplace_back(from, static_cast<std::size_t>(to - from));
    };
    while (start < end) {
        const void* nl = std::memchr(start, '\n', static_cast<std::size_t>(end - start));
        if (!nl) break;
        const char* lf = static_cast<const char*>(nl);
        push(start, lf);
        start = lf + 1;
    }
    if (start < end) push(start, end);
    return lines;
}

void cleanLogText(std::string& bytes) {
    std::size_t begin = 0;
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        begin = 3;

    // Find the first byte that needs attention; plain ASCII text is left alone.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = begin;
    while (i < n) {
        const unsigned char c = data[i];
        if (c == 0) break;
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t len = utf8Sequence(data + i, n - i, bad);
        if (len == 0) break;
        i += len;
    }
    if (i == n) {
        if (begin) bytes.erase(0, begin);
        return;
    }

    std::string out;
    out.reserve(n - begin + 64);
    out.append(bytes, begin, i - begin);
    while (i < n) {
        const unsigned char c = data[i];
        if (c == 0) {
            ++i;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else {
            std::size_t bad = 0;
            const std::size_t len = utf8Sequence(data + i, n - i, bad);
            if (len) {
                out.append(bytes, i, len);
                i += len;
            } else {
                appendReplacement(out);
                i += bad;
            }
        }
    }
    bytes.swap(out);
}

std::optional<std::pair<EpochMs, EpochMs>> timestampRange(const LogEntryList& entries) {
    return std::visit([](const auto& v) { return timestampRange(std::span(v)); }, entries.rows());
}

namespace {

QString formatDateTimeOf(const QDateTime& dt) {
    const QLocale locale;
    // A medium date: "Mar 5, 2024" in English, the numeric short date with a
    // four-digit year elsewhere ("05.03.2024"); the time to the second.
    QString datePattern;
    if (locale.language() == QLocale::English) {
        datePattern = QStringLiteral("MMM d, yyyy");
    } else {
        datePattern = locale.dateFormat(QLocale::ShortFormat);
        if (!datePattern.contains(QStringLiteral("yyyy")))
            datePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    QString timePattern = locale.timeFormat(QLocale::LongFormat);
    timePattern.remove(QLatin1Char('t'));
    return locale.toString(dt.date(), datePattern) + QLatin1Char(' ') +
           locale.toString(dt.time(), timePattern.trimmed());
}

} // namespace

QString formatDateTime(EpochMs ms) {
    return formatDateTimeOf(QDateTime::fromMSecsSinceEpoch(ms));
}

QString formatDateTime(EpochMs ms, const QTimeZone& zone) {
    return formatDateTimeOf(QDateTime::fromMSecsSinceEpoch(ms, zone));
}

QString formatDay(EpochMs ms) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QStringLiteral("MMM d, yyyy"));
}

} // namespace quorvane
