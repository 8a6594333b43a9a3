#include "model/text/TextDecoding.h"

#include "model/text/LineSplitting.h"
#include "model/text/TextStorage.h"
#include "model/text/Utf16Text.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

constexpr bool isLineBreakByte(unsigned char c) {
    return c == '\n' || c == '\r';
}

// A UTF-8 byte-order mark (U+FEFF) at `p`, `left` bytes before the text's end.
bool isUtf8Mark(const unsigned char* p, std::size_t left) {
    return left >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
}

// What cleaning a file's bytes comes to: only a byte-order mark of `skip`
// bytes to drop from the front, the cleaned text and where it changed, or
// the finding that the bytes are Windows-1252.
struct Cleaning {
    std::size_t skip = 0;
    std::optional<std::string> cleaned;
    std::vector<std::size_t> replacedAt;
    std::size_t droppedNuls = 0;
    bool windows1252 = false;
};

Cleaning cleaning(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const std::size_t begin = isUtf8Mark(data, n) ? 3 : 0;

    // Find the first byte that needs attention (a NUL, bytes that are no
    // UTF-8, a byte-order mark where a line starts); plain ASCII text is left
    // alone. Bytes that are no UTF-8 in a text that holds no UTF-8 character
    // of more than one byte are Windows-1252 (and a UTF-8 mark in front says
    // UTF-8): until a UTF-8 character turns up, the text is read on to its end.
    std::size_t i = begin + plainAsciiPrefix(data + begin, n - begin);
    std::size_t attention = std::string_view::npos;
    bool multibyte = begin > 0, invalid = false;
    while (i < n) {
        i += plainAsciiRun(data + i, n - i);
        if (i == n) break;
        if (data[i] == 0) {
            attention = std::min(attention, i);
            ++i;
        } else {
            std::size_t bad = 0;
            const std::size_t len = utf8Sequence(data + i, n - i, bad);
            if (len == 0) {
                attention = std::min(attention, i);
                invalid = true;
                i += bad;
            } else {
                if (len == 3 && isUtf8Mark(data + i, n - i) && (i == begin || isLineBreakByte(data[i - 1])))
                    attention = std::min(attention, i);
                multibyte = true;
                i += len;
            }
        }
        if (multibyte && attention != std::string_view::npos) break;
    }
    if (attention == std::string_view::npos) return Cleaning{begin, std::nullopt, {}, 0, false};
    if (invalid && !multibyte) {
        Cleaning result;
        result.windows1252 = true;
        return result;
    }
    i = attention;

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
                // A byte-order mark where a line starts (files joined) is no text.
                const bool lineStart = out.empty() || isLineBreakByte(static_cast<unsigned char>(out.back()));
                if (!(len == 3 && isUtf8Mark(data + i, n - i) && lineStart)) out.append(bytes, i, len);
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

// Windows-1252 at 0x80-0x9F; the five bytes it leaves undefined stand for the
// C1 controls of their value, as in web browsers. Above, it is Latin-1.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t windows1252Char(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : char16_t{c};
}

// Converts Windows-1252 bytes to UTF-8 into `out` when set (else it only
// counts) and returns the number of bytes; NULs are left out and counted.
std::size_t convertWindows1252(const unsigned char* in, std::size_t size, char* out, std::size_t& nuls) {
    std::size_t o = 0;
    for (std::size_t i = 0; i < size;) {
        const std::size_t run = plainAsciiRun(in + i, size - i);
        if (run > 0) {
            if (out) std::memcpy(out + o, in + i, run);
            o += run;
            i += run;
            continue;
        }
        const unsigned char c = in[i++];
        if (c == 0) {
            ++nuls;
            continue;
        }
        const char16_t u = windows1252Char(c);
        if (u < 0x800) {
            if (out) {
                out[o] = static_cast<char>(0xC0 | (u >> 6));
                out[o + 1] = static_cast<char>(0x80 | (u & 0x3F));
            }
            o += 2;
        } else {
            if (out) {
                out[o] = static_cast<char>(0xE0 | (u >> 12));
                out[o + 1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                out[o + 2] = static_cast<char>(0x80 | (u & 0x3F));
            }
            o += 3;
        }
    }
    return o;
}

// The UTF-8 text of Windows-1252 bytes, a large text in slices at once.
FileText decodeWindows1252(std::string_view bytes, std::size_t& nuls) {
    constexpr std::size_t kSlice = 4 * 1024 * 1024;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t slices = std::max<std::size_t>(1, (bytes.size() + kSlice - 1) / kSlice);
    const auto sliceSize = [&](std::size_t k) { return std::min(kSlice, bytes.size() - k * kSlice); };
    std::vector<std::size_t> starts(slices + 1, 0);
    std::vector<std::size_t> sliceNuls(slices, 0);
    runInParallel(slices, [&](std::size_t k) {
        starts[k + 1] = convertWindows1252(data + k * kSlice, sliceSize(k), nullptr, sliceNuls[k]);
    });
    nuls = 0;
    for (std::size_t k = 0; k < slices; ++k) {
        starts[k + 1] += starts[k];
        nuls += sliceNuls[k];
    }
    FileText text = FileText::withRoomFor(starts[slices]);
    adviseHugePages(text.data(), starts[slices]);
    runInParallel(slices, [&](std::size_t k) {
        std::size_t unused = 0;
        convertWindows1252(data + k * kSlice, sliceSize(k), text.data() + starts[k], unused);
        // Bytes read are not read again: the file's text and its decoded
        // copy are not both held whole.
        releasePagesOf(data + k * kSlice, sliceSize(k));
    });
    return text;
}

struct Utf32Decoded {
    FileText text;
    std::vector<std::size_t> replacedAt;
    std::size_t droppedNuls = 0;
};

// Whether the bytes start with a UTF-32 byte-order mark, and which: FF FE 00 00
// little-endian, 00 00 FE FF big-endian. FF FE 00 00 may also be a UTF-16
// mark and a NUL: it is UTF-32 when whole units follow or the first of them
// is a character.
std::optional<bool> utf32BigEndian(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 4) return std::nullopt;
    if (b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return true;
    if (b[0] != 0xFF || b[1] != 0xFE || b[2] != 0 || b[3] != 0) return std::nullopt;
    if (bytes.size() % 4 == 0) return false;
    if (bytes.size() >= 8 && (b[4] != 0 || b[5] != 0) && b[6] <= 0x10 && b[7] == 0) return false;
    return std::nullopt;
}

// The UTF-8 text of UTF-32 bytes after their mark: NULs and a byte-order mark
// where a line starts are left out; a value that is no character (a surrogate,
// beyond U+10FFFF) and a cut last unit each become U+FFFD, the first of each
// line noted.
Utf32Decoded decodeUtf32(std::string_view bytes, bool bigEndian) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + 4;
    const std::size_t size = bytes.size() - 4;
    const std::size_t units = size / 4;
    Utf32Decoded out;
    out.text = FileText::withRoomFor(units * 4 + 3);
    char* const o = out.text.data();
    std::size_t at = 0;
    bool lineStart = true, replacedInLine = false;
    const auto replace = [&] {
        if (!replacedInLine) out.replacedAt.push_back(at);
        replacedInLine = true;
        std::memcpy(o + at, "\xEF\xBF\xBD", 3);
        at += 3;
        lineStart = false;
    };
    for (std::size_t k = 0; k < units; ++k) {
        const unsigned char* p = data + 4 * k;
        const char32_t cp =
            bigEndian ? (char32_t{p[0]} << 24) | (char32_t{p[1]} << 16) | (char32_t{p[2]} << 8) | p[3]
                      : (char32_t{p[3]} << 24) | (char32_t{p[2]} << 16) | (char32_t{p[1]} << 8) | p[0];
        if (cp == 0) {
            ++out.droppedNuls;
            continue;
        }
        if (cp == 0xFEFF && lineStart) continue;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            replace();
            continue;
        }
        if (cp < 0x80) {
            o[at++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            o[at++] = static_cast<char>(0xC0 | (cp >> 6));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            o[at++] = static_cast<char>(0xE0 | (cp >> 12));
            o[at++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            o[at++] = static_cast<char>(0xF0 | (cp >> 18));
            o[at++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            o[at++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        lineStart = cp == '\n' || cp == '\r';
        if (lineStart) replacedInLine = false;
    }
    if (size % 4 != 0) replace();
    out.text.truncate(at);
    return out;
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
    if (const std::optional<bool> big = utf32BigEndian(text)) {
        Utf32Decoded decoded = decodeUtf32(text, *big);
        text = std::move(decoded.text);
        n.encoding = *big ? TextEncoding::utf32be : TextEncoding::utf32le;
        n.replacedAt = std::move(decoded.replacedAt);
        n.droppedNuls = decoded.droppedNuls;
    } else if (const std::optional<Utf16Layout> layout = detectUtf16(text)) {
        Utf16Decoded decoded = decodeUtf16(text, *layout);
        text = std::move(decoded.text);
        n.encoding = layout->bigEndian ? TextEncoding::utf16be : TextEncoding::utf16le;
        n.replacedAt = std::move(decoded.replacedAt);
        n.droppedNuls = decoded.droppedNuls;
    } else {
        Cleaning c = cleaning(text);
        if (c.windows1252) {
            text = decodeWindows1252(text, n.droppedNuls);
            n.encoding = TextEncoding::windows1252;
        } else {
            if (c.cleaned)
                text = FileText(std::move(*c.cleaned));
            else
                text.dropFront(c.skip);
            n.replacedAt = std::move(c.replacedAt);
            n.droppedNuls = c.droppedNuls;
        }
    }
    breakLinesAtCarriageReturns(text.data(), text.size(), &n.loneReturnsAt);
}

} // namespace quorvane
