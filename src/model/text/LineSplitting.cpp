#include "model/text/LineSplitting.h"

#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvane {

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
thread_local const NulBreakScope* tBreaks = nullptr;
} // namespace

NulBreakScope::NulBreakScope(std::string_view text, const std::vector<std::size_t>& brokenLines)
    : previous_(tBreaks)
    , text_(text)
    , lines_(&brokenLines) {
    tBreaks = this;
}

NulBreakScope::~NulBreakScope() {
    tBreaks = previous_;
}

bool followsNulRun(std::string_view line) {
    const NulBreakScope* scope = tBreaks;
    if (!scope || scope->lines_->empty()) return false;
    const char* base = scope->text_.data();
    if (line.data() < base || line.data() > base + scope->text_.size()) return false;
    const auto at = static_cast<std::size_t>(line.data() - base);
    return std::binary_search(scope->lines_->begin(), scope->lines_->end(), at);
}

bool lineOpensLogEntry(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && i < 16 && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    line.remove_prefix(i);
    if (line.starts_with("Loaded ") || line.starts_with("File missing for schedule ")) return true;
    if (line.size() < 19) return false;
    const auto digit = [&](std::size_t k) { return line[k] >= '0' && line[k] <= '9'; };
    for (const std::size_t k : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (!digit(k)) return false;
    return line[4] == '-' && line[7] == '-' && (line[10] == ' ' || line[10] == 'T') && line[13] == ':' &&
           line[16] == ':';
}

bool restOpensLogEntry(std::string_view text, std::size_t lost, bool cut) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    for (std::size_t k = cut ? 0 : 1; k <= lost && k < kShape.size(); ++k) {
        std::size_t n = kShape.size() - k;
        if (cut && text.size() >= 4 && text.size() < n) n = text.size();
        if (text.size() < n) continue;
        bool fits = true;
        for (std::size_t i = 0; i < n && fits; ++i) {
            const char c = text[i];
            const char want = kShape[k + i];
            fits = want == '0' ? c >= '0' && c <= '9' : k + i == 10 ? c == ' ' || c == 'T' : c == want;
        }
        if (fits) return true;
    }
    for (const std::string_view opening :
         {std::string_view("Loaded "), std::string_view("File missing for schedule ")})
        for (std::size_t k = 1; k <= lost && k + 4 <= opening.size(); ++k)
            if (text.starts_with(opening.substr(k))) return true;
    return false;
}

namespace {

constexpr std::string_view kStampShape = "0000-00-00 00:00:00";
// What the server writes after a timestamp's seconds: milliseconds and the
// zone's offset (its own logs), the offset alone (Admin Console) or
// milliseconds in UTC (OData). '0' stands for a digit, '+' for a sign.
constexpr std::string_view kStampEnds[] = {".000 +0000", " +0000", ".000Z"};

bool fitsShape(char c, char shape) {
    switch (shape) {
    case '0':
        return c >= '0' && c <= '9';
    case '+':
        return c == '+' || c == '-';
    default:
        return c == shape;
    }
}

// How many of `text`'s first characters fit `shape`'s first ones.
std::size_t fitting(std::string_view text, std::string_view shape) {
    std::size_t i = 0;
    while (i < text.size() && i < shape.size() && fitsShape(text[i], shape[i]))
        ++i;
    return i;
}

bool fitsStampStart(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(i == 10 ? text[i] == ' ' || text[i] == 'T' : fitsShape(text[i], kStampShape[i]))) return false;
    return true;
}

} // namespace

bool openingCutShort(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (text.empty()) return false;
    if (text.size() < kStampShape.size()) {
        if (fitsStampStart(text)) return true;
        return std::string_view("Loaded ").starts_with(text) ||
               std::string_view("File missing for schedule ").starts_with(text);
    }
    if (!fitsStampStart(text.substr(0, kStampShape.size()))) return false;
    const std::string_view rest = text.substr(kStampShape.size());
    return std::any_of(std::begin(kStampEnds), std::end(kStampEnds), [&](std::string_view end) {
        return rest.size() < end.size() && fitting(rest, end) == rest.size();
    });
}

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
        } else if (lineOpensLogEntry(std::string_view(runEnd, static_cast<std::size_t>(end - runEnd)))) {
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

} // namespace quorvane
