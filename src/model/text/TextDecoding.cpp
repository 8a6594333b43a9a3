#include "model/text/TextDecoding.h"

#include "model/text/LineSplitting.h"
#include "model/text/TextStorage.h"
#include "model/text/Utf16Text.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quorvane {

namespace {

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

} // namespace quorvane
