#include "model/Timestamps.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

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

std::optional<std::pair<EpochMs, EpochMs>> timestampRange(const LogEntryList& entries) {
    return entries.timestampRange();
}

namespace {

// The formatting batch of this thread (DateTimeBatch): while one is open, the
// locale and the time zone are looked at once, by its first conversion.
struct BatchState {
    int depth = 0;
    bool sawLocale = false;
    bool sawZone = false;
};
thread_local BatchState tBatch;

// Local time of many instants in a row (a table's column while it is searched,
// sorted or exported) would ask the C library once per instant, and each ask
// re-reads the zone file's status under one process-wide lock: a search over a
// million rows then spends seconds queueing for that lock. Each thread instead
// keeps the offset from UTC of the last hour it converted, checked at both
// ends of the hour, and forgets it when TZ changes or a second has passed (a
// changed system zone shows within a second).
class LocalClock {
public:
    // Local date and time of the instant.
    void localFields(EpochMs ms, QDate& date, QTime& time) {
        const std::int64_t offsetMs = offsetSeconds(ms) * std::int64_t{1000};
        const std::int64_t local = ms + offsetMs;
        const std::int64_t day = floorDiv(local, kDayMs);
        date = QDate::fromJulianDay(day + kJulianDayOfEpoch);
        time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(local - day * kDayMs));
    }

private:
    static constexpr std::int64_t kHourMs = 3'600'000;
    static constexpr std::int64_t kDayMs = 86'400'000;
    static constexpr std::int64_t kJulianDayOfEpoch = 2'440'588;

    static std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
    static int offsetOf(EpochMs ms) { return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc(); }

    int offsetSeconds(EpochMs ms) {
        if (tBatch.depth == 0 || !tBatch.sawZone) {
            tBatch.sawZone = tBatch.depth > 0;
            const char* tz = std::getenv("TZ");
            const bool sameZone = tz ? (hasZone_ && zone_ == tz) : !hasZone_;
            const bool look = (++calls_ & 1023) == 0; // the clock, now and then
            if (!sameZone || !checked_.isValid() || (look && checked_.hasExpired(1000))) {
                hourStart_ = 1;
                hasZone_ = tz != nullptr;
                zone_ = tz ? tz : "";
                checked_.start();
            }
        }
        const std::int64_t hour = floorDiv(ms, kHourMs) * kHourMs;
        if (hour == hourStart_) return offset_;
        const int offset = offsetOf(ms);
        // The hour is kept only when it holds one offset from end to end.
        if (offsetOf(hour) == offset && offsetOf(hour + kHourMs - 1) == offset) {
            hourStart_ = hour;
            offset_ = offset;
        }
        return offset;
    }

    QElapsedTimer checked_;
    unsigned calls_ = 0;
    bool hasZone_ = false;
    std::string zone_;
    std::int64_t hourStart_ = 1; // never a whole hour: nothing kept
    int offset_ = 0;
};

// A separator that goes with a field it stands beside: spaces and commas.
bool isFieldSeparator(QChar c) {
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u',' || c == u'\uFF0C' || c == u'\u3001';
}

// The closing bracket of an opening one, or nothing.
QChar closingBracket(QChar c) {
    switch (c.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'\uFF08':
        return u'\uFF09';
    default:
        return QChar();
    }
}

// Which characters of a date-time pattern are quoted text (quotes included).
std::vector<bool> quotedCharacters(const QString& pattern) {
    std::vector<bool> quoted(static_cast<std::size_t>(pattern.size()), false);
    bool inside = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'') {
            quoted[static_cast<std::size_t>(i)] = true;
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                quoted[static_cast<std::size_t>(++i)] = true; // '' is one quote
                continue;
            }
            inside = !inside;
            continue;
        }
        quoted[static_cast<std::size_t>(i)] = inside;
    }
    return quoted;
}

} // namespace

QString withoutZoneField(QString pattern) {
    for (;;) {
        const std::vector<bool> quoted = quotedCharacters(pattern);
        const auto plain = [&](qsizetype i) {
            return i >= 0 && i < pattern.size() && !quoted[static_cast<std::size_t>(i)];
        };
        qsizetype begin = 0;
        while (begin < pattern.size() && !(plain(begin) && pattern[begin] == u't'))
            ++begin;
        if (begin == pattern.size()) break;
        qsizetype end = begin;
        while (plain(end) && pattern[end] == u't')
            ++end;
        // Brackets around the field ("(t)", "[t]") go with it.
        qsizetype left = begin, right = end;
        while (plain(left - 1) && pattern[left - 1].isSpace())
            --left;
        while (plain(right) && pattern[right].isSpace())
            ++right;
        if (plain(left - 1) && plain(right) && !closingBracket(pattern[left - 1]).isNull() &&
            closingBracket(pattern[left - 1]) == pattern[right]) {
            begin = left - 1;
            end = right + 1;
        }
        // So do the spaces and commas that set it apart: those before it, or
        // those after it when it opens the pattern.
        qsizetype before = begin;
        while (plain(before - 1) && isFieldSeparator(pattern[before - 1]))
            --before;
        if (before < begin) {
            begin = before;
        } else {
            while (plain(end) && isFieldSeparator(pattern[end]))
                ++end;
        }
        pattern.remove(begin, end - begin);
    }
    return pattern.trimmed();
}

QString timeOfDayPattern(const QLocale& locale) {
    // The short time ("H:mm", "h:mm AP") with the seconds after the minutes,
    // set apart as the minutes are: a numeric time that never wraps inside
    // itself, where the long one reads "H時mm分ss秒" in Japanese.
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    const std::vector<bool> quoted = quotedCharacters(pattern);
    const auto plainAt = [&](qsizetype i, QChar c) {
        return i >= 0 && i < pattern.size() && !quoted[static_cast<std::size_t>(i)] && pattern[i] == c;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (plainAt(i, u's')) return withoutZoneField(pattern);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (!plainAt(i, u'm')) continue;
        qsizetype end = i;
        while (plainAt(end, u'm'))
            ++end;
        const QChar separator = i > 0 ? pattern[i - 1] : QChar();
        if (plainAt(i - 1, u':') || plainAt(i - 1, u'.'))
            return withoutZoneField(pattern.insert(end, QString(separator) + QStringLiteral("ss")));
        break;
    }
    // Minutes set apart by words ("HH 'h' mm"): the long time, which names its seconds alike.
    return withoutZoneField(locale.timeFormat(QLocale::LongFormat));
}

namespace {

// A time pattern read once and written for many times of day: the hour,
// minute, second and AM/PM fields and literal text, as QLocale writes them.
// A pattern with anything else, or a locale with other digits than 0-9, is
// left to QLocale.
class TimePattern {
public:
    TimePattern() = default;
    TimePattern(const QLocale& locale, const QString& pattern) {
        if (locale.zeroDigit() != QLatin1String("0")) return;
        const qsizetype n = pattern.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = pattern[i];
            if (c == u'\'') {
                // Quoted text; '' is a quote, inside quotes or out.
                qsizetype j = i + 1;
                if (j < n && pattern[j] == u'\'') {
                    addLiteral(QStringLiteral("'"));
                    i = j + 1;
                    continue;
                }
                QString text;
                for (; j < n; ++j) {
                    if (pattern[j] != u'\'') {
                        text += pattern[j];
                    } else if (j + 1 < n && pattern[j + 1] == u'\'') {
                        text += u'\'';
                        ++j;
                    } else {
                        break;
                    }
                }
                addLiteral(text);
                i = j + 1;
                continue;
            }
            qsizetype run = 1;
            while (i + run < n && pattern[i + run] == c)
                ++run;
            switch (c.unicode()) {
            case u'h':
            case u'H':
            case u'm':
            case u's': {
                const int width = static_cast<int>(std::min<qsizetype>(run, 2));
                const Kind kind = c == u'h'   ? Kind::hour12
                                  : c == u'H' ? Kind::hour24
                                  : c == u'm' ? Kind::minute
                                              : Kind::second;
                parts_.push_back({kind, width, {}, {}});
                i += width;
                continue;
            }
            case u'a':
            case u'A': {
                const qsizetype used =
                    i + 1 < n && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P') ? 2 : 1;
                const QString token = pattern.mid(i, used);
                parts_.push_back({Kind::amPm, 0, locale.toString(QTime(1, 0), token),
                                  locale.toString(QTime(13, 0), token)});
                hasAmPm_ = true;
                i += used;
                continue;
            }
            case u'd':
            case u'M':
            case u'y':
            case u'z':
            case u't':
                parts_.clear(); // a field this writer does not know
                return;
            default:
                addLiteral(QString(c));
                ++i;
            }
        }
        usable_ = true;
    }

    bool isUsable() const { return usable_; }

    // Appends the time to `out`.
    void appendTo(QString& out, QTime time) const {
        const int hour = time.hour();
        for (const Part& p : parts_) {
            switch (p.kind) {
            case Kind::literal:
                out += p.text;
                break;
            case Kind::hour12:
                appendNumber(out, hasAmPm_ ? (hour % 12 == 0 ? 12 : hour % 12) : hour, p.width);
                break;
            case Kind::hour24:
                appendNumber(out, hour, p.width);
                break;
            case Kind::minute:
                appendNumber(out, time.minute(), p.width);
                break;
            case Kind::second:
                appendNumber(out, time.second(), p.width);
                break;
            case Kind::amPm:
                out += hour < 12 ? p.text : p.pmText;
                break;
            }
        }
    }

private:
    enum class Kind { literal, hour12, hour24, minute, second, amPm };
    struct Part {
        Kind kind;
        int width;
        QString text;   // a literal; the AM text
        QString pmText; // the PM text
    };

    void addLiteral(const QString& text) {
        if (!parts_.empty() && parts_.back().kind == Kind::literal)
            parts_.back().text += text;
        else
            parts_.push_back({Kind::literal, 0, text, {}});
    }

    static void appendNumber(QString& out, int value, int width) {
        if (value >= 10 || width == 2) out += QChar(u'0' + value / 10);
        out += QChar(u'0' + value % 10);
    }

    std::vector<Part> parts_;
    bool hasAmPm_ = false;
    bool usable_ = false;
};

// The locale's medium date and time patterns, and the last day written, per
// thread: rows in log order share their day.
class DateTimeTexts {
public:
    // The instant in the local time zone.
    QString format(EpochMs ms) {
        QDate date;
        QTime time;
        clock_.localFields(ms, date, time);
        return format(date, time);
    }

    // A date and time of day, already in the wanted calendar.
    QString format(QDate date, QTime time) {
        if (tBatch.depth == 0 || !tBatch.sawLocale) {
            tBatch.sawLocale = tBatch.depth > 0;
            const QLocale locale;
            if (!hasLocale_ || !(locale == locale_)) setLocale(locale);
        }
        if (date != day_) {
            day_ = date;
            dayText_ = locale_.toString(date, datePattern_) + QLatin1Char(' ');
        }
        if (!time_.isUsable()) return dayText_ + locale_.toString(time, timePattern_);
        QString out;
        out.reserve(dayText_.size() + 16);
        out += dayText_;
        time_.appendTo(out, time);
        return out;
    }

private:
    void setLocale(const QLocale& locale) {
        locale_ = locale;
        hasLocale_ = true;
        day_ = QDate();
        // A medium date: "Mar 5, 2024" in English, the numeric short date with
        // a four-digit year elsewhere ("05.03.2024"); the time to the second.
        if (locale.language() == QLocale::English) {
            datePattern_ = QStringLiteral("MMM d, yyyy");
        } else {
            datePattern_ = locale.dateFormat(QLocale::ShortFormat);
            if (!datePattern_.contains(QStringLiteral("yyyy")))
                datePattern_.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        }
        timePattern_ = timeOfDayPattern(locale);
        time_ = TimePattern(locale, timePattern_);
    }

    LocalClock clock_;
    QLocale locale_;
    bool hasLocale_ = false;
    QString datePattern_;
    QString timePattern_;
    TimePattern time_;
    QDate day_;
    QString dayText_;
};

DateTimeTexts& textsOfThisThread() {
    thread_local DateTimeTexts texts;
    return texts;
}

} // namespace

QTimeZone localTimeZone() {
    static std::mutex mutex;
    static QTimeZone zone;
    static QElapsedTimer read;
    static std::string readTz;
    static bool readHadTz = false;
    const std::lock_guard lock(mutex);
    const char* tz = std::getenv("TZ");
    const bool sameTz = tz ? (readHadTz && readTz == tz) : !readHadTz;
    if (!read.isValid() || !sameTz || read.hasExpired(1000)) {
        zone = QTimeZone::systemTimeZone();
        readHadTz = tz != nullptr;
        readTz = tz ? tz : "";
        read.start();
    }
    return zone;
}

QString formatDateTime(EpochMs ms) {
    return textsOfThisThread().format(ms);
}

QString formatDateTime(EpochMs ms, const QTimeZone& zone) {
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms, zone);
    return textsOfThisThread().format(dt.date(), dt.time());
}

DateTimeBatch::DateTimeBatch() {
    ++tBatch.depth;
}

DateTimeBatch::~DateTimeBatch() {
    if (--tBatch.depth == 0) tBatch = BatchState{};
}

QString formatDay(EpochMs ms) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QStringLiteral("MMM d, yyyy"));
}

} // namespace quorvane
