#include "model/Timestamps.h"

#include "model/text/TextStorage.h"
#include "model/text/Utf16Text.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

bool holdsLineBreak(const char* data, std::size_t size) {
    return std::memchr(data, '\n', size) || std::memchr(data, '\r', size);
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

namespace {

// The length of the run of plain ASCII bytes (1 to 127) at `data`, eight at a
// time: nearly all of a log is such text.
std::size_t plainAsciiRun(const unsigned char* data, std::size_t n) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        // A byte from 0x80 up, or a zero byte, stops the run.
        if ((w & kHigh) != 0 || ((w - kOnes) & ~w & kHigh) != 0) break;
    }
    while (i < n && data[i] != 0 && data[i] < 0x80)
        ++i;
    return i;
}

// The length of the plain ASCII run at `data`, a large text checked in slices
// at once: the whole of it when every slice is plain, otherwise at least up to
// the first slice that is not (plain bytes are whole characters, so going on
// from a slice's start is safe).
std::size_t plainAsciiPrefix(const unsigned char* data, std::size_t n) {
    constexpr std::size_t kSlice = 4 * 1024 * 1024;
    const std::size_t slices = n / kSlice;
    if (slices < 2) return 0;
    std::vector<char> plain(slices, 0);
    runInParallel(slices,
                  [&](std::size_t k) { plain[k] = plainAsciiRun(data + k * kSlice, kSlice) == kSlice; });
    const auto first = static_cast<std::size_t>(std::find(plain.begin(), plain.end(), 0) - plain.begin());
    return first * kSlice;
}

} // namespace

namespace {

// What cleaning a file's bytes comes to: only a byte-order mark of `skip`
// bytes to drop from the front, or the cleaned text and where it changed.
struct Cleaning {
    std::size_t skip = 0;
    std::optional<std::string> cleaned;
    std::vector<std::size_t> replacedAt;
    std::size_t droppedNuls = 0;
};

Cleaning cleaning(std::string_view bytes) {
    std::size_t begin = 0;
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        begin = 3;

    // Find the first byte that needs attention; plain ASCII text is left alone.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = begin + plainAsciiPrefix(data + begin, n - begin);
    while (i < n) {
        i += plainAsciiRun(data + i, n - i);
        if (i == n) break;
        const unsigned char c = data[i];
        if (c == 0) break;
        std::size_t bad = 0;
        const std::size_t len = utf8Sequence(data + i, n - i, bad);
        if (len == 0) break;
        i += len;
    }
    if (i == n) return Cleaning{begin, std::nullopt, {}, 0};

    Cleaning result;
    std::string out;
    out.reserve(n - begin + 64);
    out.append(bytes, begin, i - begin);
    // A replacement is noted where it is the first since a line break: its
    // line is what matters, and a damaged file may hold millions of them.
    std::size_t noBreakUpTo = 0;
    const auto noteReplacement = [&] {
        const std::size_t at = out.size();
        const bool first =
            result.replacedAt.empty() || holdsLineBreak(out.data() + noBreakUpTo, at - noBreakUpTo);
        noBreakUpTo = at;
        if (first) result.replacedAt.push_back(at);
    };
    while (i < n) {
        const std::size_t run = plainAsciiRun(data + i, n - i);
        if (run > 0) {
            out.append(bytes, i, run);
            i += run;
            continue;
        }
        const unsigned char c = data[i];
        if (c == 0) {
            ++i;
            ++result.droppedNuls;
        } else {
            std::size_t bad = 0;
            const std::size_t len = utf8Sequence(data + i, n - i, bad);
            if (len) {
                out.append(bytes, i, len);
                i += len;
            } else {
                noteReplacement();
                appendReplacement(out);
                i += bad;
            }
        }
    }
    result.cleaned = std::move(out);
    return result;
}

} // namespace

bool endsLinesWithCarriageReturns(std::string_view text) {
    constexpr int kProbedBreaks = 64;
    const char* const end = text.data() + text.size();
    // The next CR or LF from `from`; a byte searched for and not found is
    // never searched for again, so the text is read at most once through.
    const auto find = [end](const char* from, char byte) -> const char* {
        if (!from || from >= end) return nullptr;
        return static_cast<const char*>(std::memchr(from, byte, static_cast<std::size_t>(end - from)));
    };
    // Most texts end their first line in LF or CR LF: that is settled
    // without looking past the first line.
    const char* lf = find(text.data(), '\n');
    const char* cr = text.empty()
                         ? nullptr
                         : static_cast<const char*>(std::memchr(
                               text.data(), '\r', static_cast<std::size_t>((lf ? lf : end) - text.data())));
    if (!cr || cr + 1 == lf) return false;
    int lone = 0, other = 0;
    while ((cr || lf) && lone + other < kProbedBreaks) {
        if (cr && (!lf || cr < lf)) {
            if (cr + 1 == lf) { // CR LF
                ++other;
                cr = find(lf + 1, '\r');
                lf = find(lf + 1, '\n');
            } else {
                ++lone;
                cr = find(cr + 1, '\r');
            }
        } else {
            ++other;
            lf = find(lf + 1, '\n');
        }
    }
    return lone > other;
}

namespace {

// Whether [from, to) holds a lone carriage return (one no line feed follows),
// other than one at the very end of the text, which the line splitter drops.
bool holdsLoneReturn(const char* from, const char* to, const char* end) {
    for (const char* at = from; at < to;) {
        const auto* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(to - at)));
        if (!cr) return false;
        at = cr + 1;
        if (at < end && *at != '\n') return true;
    }
    return false;
}

} // namespace

bool breakLinesAtCarriageReturns(char* text, std::size_t size, std::vector<std::size_t>* keptAt) {
    char* const end = text + size;
    if (endsLinesWithCarriageReturns(std::string_view(text, size))) {
        for (char* at = text; at < end;) {
            auto* cr = static_cast<char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
            if (!cr) break;
            if (cr + 1 == end || cr[1] != '\n') *cr = '\n';
            at = cr + 1;
        }
        return true;
    }

    // Any other text may still change its line ends part of the way through.
    // Most hold no lone CR at all: that is found out in slices at once, and
    // only slices that hold one are gone through again.
    constexpr std::size_t kSlice = 4 * 1024 * 1024;
    const std::size_t slices = std::max<std::size_t>(1, (size + kSlice - 1) / kSlice);
    std::vector<char> holds(slices, 0);
    const auto sliceEnd = [&](std::size_t k) { return k + 1 == slices ? end : text + (k + 1) * kSlice; };
    const auto look = [&](std::size_t k) { holds[k] = holdsLoneReturn(text + k * kSlice, sliceEnd(k), end); };
    if (slices == 1)
        look(0);
    else
        runInParallel(slices, look);
    if (std::find(holds.begin(), holds.end(), 1) == holds.end()) return false;

    // The next lone CR from `from`, or none.
    const auto nextLone = [&](char* from) -> char* {
        while (from < end) {
            const auto k = static_cast<std::size_t>(from - text) / kSlice;
            char* const to = sliceEnd(k);
            if (!holds[k]) {
                from = to;
                continue;
            }
            auto* cr = static_cast<char*>(std::memchr(from, '\r', static_cast<std::size_t>(to - from)));
            if (!cr) {
                from = to;
                continue;
            }
            if (cr + 1 == end) return nullptr;
            if (cr[1] != '\n') return cr;
            from = cr + 2;
        }
        return nullptr;
    };

    // Runs of lone CRs in file order. Between two line feeds (a stretch), one
    // run before a new entry makes every lone CR there a line end: a log that
    // ends its lines in CR alone, joined to one that does not, is one such
    // stretch, continuation lines and all. Otherwise a run ends its line only
    // where a line feed or the end follows it; the others stay, and the first
    // of each stretch is told.
    bool changed = false;
    char* firstKept = nullptr; // in the current stretch
    bool stretchHasEntry = false;
    const auto endStretch = [&] {
        if (firstKept && keptAt) keptAt->push_back(static_cast<std::size_t>(firstKept - text));
        firstKept = nullptr;
        stretchHasEntry = false;
    };
    const auto toLineFeeds = [&](char* from, char* to) {
        std::replace(from, to, '\r', '\n');
        changed = changed || from < to;
    };
    char* previous = text;
    for (char* cr = nextLone(text); cr; cr = nextLone(previous)) {
        if (std::memchr(previous, '\n', static_cast<std::size_t>(cr - previous))) endStretch();
        char* runEnd = cr;
        while (runEnd < end && *runEnd == '\r')
            ++runEnd;
        previous = runEnd;
        if (runEnd == end || *runEnd == '\n') {
            // More CRs, then a line feed or the end: the last one stays for the splitter.
            toLineFeeds(cr, runEnd - 1);
        } else if (lineStartsWithTimestamp(
                       std::string_view(runEnd, static_cast<std::size_t>(end - runEnd)))) {
            // The stretch holds no line feed, so whatever CRs were kept in it are lone ones.
            if (firstKept) toLineFeeds(firstKept, cr);
            firstKept = nullptr;
            stretchHasEntry = true;
            toLineFeeds(cr, runEnd);
        } else if (stretchHasEntry) {
            toLineFeeds(cr, runEnd);
        } else if (!firstKept) {
            firstKept = cr;
        }
    }
    endStretch();
    return changed;
}

void cleanLogText(std::string& bytes, CleaningNotes* notes) {
    FileText text(std::move(bytes));
    cleanLogText(text, notes);
    bytes.assign(text.view());
}

void cleanLogText(FileText& text, CleaningNotes* notes) {
    CleaningNotes local;
    CleaningNotes& n = notes ? *notes : local;
    n = CleaningNotes{};
    if (const std::optional<Utf16Layout> layout = detectUtf16(text)) {
        Utf16Decoded decoded = decodeUtf16(text, *layout);
        text = std::move(decoded.text);
        n.utf16 = true;
        n.replacedAt = std::move(decoded.replacedAt);
        n.droppedNuls = decoded.droppedNuls;
    } else {
        Cleaning c = cleaning(text);
        if (c.cleaned)
            text = FileText(std::move(*c.cleaned));
        else
            text.dropFront(c.skip);
        n.replacedAt = std::move(c.replacedAt);
        n.droppedNuls = c.droppedNuls;
    }
    breakLinesAtCarriageReturns(text.data(), text.size(), &n.loneReturnsAt);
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
