#include "model/text/Utf16Text.h"

#include "model/text/LineSplitting.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorvane {

namespace {

constexpr std::size_t kProbeBytes = 4096;
// Fewer characters than this show nothing plainly; their NULs are dropped as
// from any other text, which reads plain ASCII right.
constexpr std::size_t kMinProbeUnits = 8;
// Units per slice of a large text converted at once.
constexpr std::size_t kSliceUnits = 2 * 1024 * 1024;

template <bool Big> char16_t unitAt(const unsigned char* p) {
    return Big ? static_cast<char16_t>((p[0] << 8) | p[1]) : static_cast<char16_t>(p[0] | (p[1] << 8));
}

constexpr bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Whether the unit is a character of text read in the other byte order (a
// byte off after damage): its low byte NUL, its high one a character of
// ASCII or Latin-1 text. Two such in a row hardly stand in a log otherwise,
// but for the ideographic space, the ideograph one and the syllable ga.
constexpr bool swappedText(char16_t u) {
    const unsigned high = u >> 8;
    return (u & 0xFF) == 0 &&
           ((high >= 0x09 && high <= 0x0D) || (high >= 0x20 && high < 0x7F) || high >= 0xA0);
}

constexpr bool commonSwapped(char16_t u) {
    return u == 0x3000 || u == 0x4E00 || u == 0xAC00;
}

// Runs of NUL characters that stood over text, as one slice found them.
struct NulRuns {
    std::vector<NulGap> gaps;
    std::size_t count = 0, bytes = 0;
    std::vector<std::size_t> brokenLines, lineFeeds, cutEnds;
    std::size_t tailBytes = 0, tailAt = 0;
    bool tailCutsLine = false;
};

constexpr bool isLineBreak(char16_t u) {
    return u == u'\n' || u == u'\r';
}

// Converts `units` units at `in` to UTF-8, into `out` when it is set (else it
// only counts), and returns the number of bytes. The offset of each U+FFFD put
// in for an unpaired surrogate, or of text read a byte off (swappedText), that
// is the first since a line break, counted from `base`, goes to `replaced`; NUL
// characters left out are added to `nuls`, and so is nothing for a byte-order
// mark (files joined), which is left out too.
// A run of NULs breaks its line as in eight-bit text: inside a line
// (`textBefore`: the line has text before the slice) a line feed takes its
// place; the runs go to `runs` (when writing), the zero-filled end apart.
template <bool Big, bool LookForSwapped>
std::size_t convert(const unsigned char* in, std::size_t units, char* out, std::size_t base,
                    std::vector<std::size_t>* replaced, std::size_t& nuls, bool textBefore = false,
                    NulRuns* runs = nullptr) {
    std::size_t o = 0;
    std::size_t i = 0;
    std::size_t noBreakUpTo = 0; // no line break in out[last noted replacement, noBreakUpTo)
    // Where the text after the last character of swappedText starts, and that character.
    std::size_t swappedUpTo = 0;
    char16_t swapped = 0;
    const auto put = [&](auto c) {
        if (out) out[o] = static_cast<char>(c);
        ++o;
    };
    while (i < units) {
        if constexpr (std::endian::native == std::endian::little) {
            // Four ASCII characters other than NUL at a time: nearly all of a log.
            constexpr std::uint64_t kNotAscii = Big ? 0x80FF80FF80FF80FFULL : 0xFF80FF80FF80FF80ULL;
            constexpr std::uint64_t kOnes = 0x0001000100010001ULL;
            constexpr std::uint64_t kHigh = 0x8000800080008000ULL;
            while (i + 4 <= units) {
                std::uint64_t w;
                std::memcpy(&w, in + 2 * i, 8);
                if ((w & kNotAscii) != 0 || ((w - kOnes) & ~w & kHigh) != 0) break;
                if (out) {
                    const unsigned char* p = in + 2 * i + (Big ? 1 : 0);
                    out[o] = static_cast<char>(p[0]);
                    out[o + 1] = static_cast<char>(p[2]);
                    out[o + 2] = static_cast<char>(p[4]);
                    out[o + 3] = static_cast<char>(p[6]);
                }
                o += 4;
                i += 4;
            }
            if (i >= units) break;
        }
        const char16_t u = unitAt<Big>(in + 2 * i);
        ++i;
        if (u == 0) { // a NUL character, dropped as from any text
            const std::size_t first = i - 1;
            while (i < units && unitAt<Big>(in + 2 * i) == 0)
                ++i;
            nuls += i - first;
            const bool inLine = first > 0 ? nulsInLine(unitAt<Big>(in + 2 * (first - 1)),
                                                       i < units ? unitAt<Big>(in + 2 * i) : 0)
                                          : textBefore;
            const std::size_t bytes = 2 * (i - first);
            // The end of the slice is the end of the text: slices start after NULs.
            if (i == units) {
                if (out && runs) {
                    runs->tailBytes += bytes;
                    runs->tailAt = base + o;
                    runs->tailCutsLine = inLine;
                }
                continue;
            }
            const char16_t next = unitAt<Big>(in + 2 * i);
            // Any run may have stood over text, however short: what follows
            // it is read apart from the line before it.
            const auto gap = [&](bool lineStart, std::size_t brokenLine) {
                if (!out || !runs) return;
                if (runs->gaps.size() < kMostNulGaps)
                    runs->gaps.push_back(NulGap{base + o, bytes, lineStart});
                ++runs->count;
                runs->bytes += bytes;
                if (brokenLine != SIZE_MAX &&
                    (runs->brokenLines.empty() || runs->brokenLines.back() != base + brokenLine))
                    runs->brokenLines.push_back(base + brokenLine);
            };
            if (isLineBreak(next)) {
                if (inLine && out && runs) runs->cutEnds.push_back(base + o);
                const bool crLf = next == u'\r' && i + 1 < units && unitAt<Big>(in + 2 * (i + 1)) == u'\n';
                gap(false, o + (crLf ? 2 : 1));
            } else if (!inLine) {
                gap(true, o);
            } else {
                if (out && runs) {
                    runs->lineFeeds.push_back(base + o);
                    runs->cutEnds.push_back(base + o);
                }
                put('\n');
                gap(true, o);
            }
            continue;
        }
        // A byte-order mark is no text wherever it stands (files joined,
        // also inside a line).
        if (u == 0xFEFF) continue;
        if (u < 0x80) {
            put(u);
            continue;
        }
        if (u < 0x800) {
            put(0xC0 | (u >> 6));
            put(0x80 | (u & 0x3F));
            continue;
        }
        if (isHighSurrogate(u) && i < units) {
            const char16_t low = unitAt<Big>(in + 2 * i);
            if (isLowSurrogate(low)) {
                ++i;
                const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                    (static_cast<char32_t>(low) - 0xDC00);
                put(0xF0 | (cp >> 18));
                put(0x80 | ((cp >> 12) & 0x3F));
                put(0x80 | ((cp >> 6) & 0x3F));
                put(0x80 | (cp & 0x3F));
                continue;
            }
        }
        char32_t cp = u;
        bool fault = false;
        if (isHighSurrogate(u) || isLowSurrogate(u)) {
            cp = 0xFFFD;
            fault = true;
        } else if (LookForSwapped && (u & 0xFF) == 0 && swappedText(u)) {
            // Text read a byte off: its line changed, though it reads.
            fault = swapped != 0 && swappedUpTo == o && !(commonSwapped(u) && commonSwapped(swapped));
            swapped = u;
            swappedUpTo = o + 3;
        }
        if (fault) {
            // Noted where it is the first since a line break: its line is what matters.
            if (out && replaced &&
                (replaced->empty() || std::memchr(out + noBreakUpTo, '\n', o - noBreakUpTo) ||
                 std::memchr(out + noBreakUpTo, '\r', o - noBreakUpTo)))
                replaced->push_back(base + o);
            noBreakUpTo = o;
        }
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return o;
}

// Whether the line has text before slice `k`: its unit before is none of a line break.
template <bool Big>
bool textBeforeSlice(const unsigned char* data, const std::vector<std::size_t>& cuts, std::size_t k) {
    return k > 0 && !isLineBreak(unitAt<Big>(data + 2 * (cuts[k] - 1)));
}

template <bool Big> Utf16Plan plan(const unsigned char* data, std::size_t size) {
    Utf16Plan out;
    out.data = data;
    out.size = size;
    out.bigEndian = Big;
    const std::size_t units = size / 2;
    const bool oddByte = size % 2 != 0;

    // Slices that never part a surrogate pair: a cut after a high surrogate moves on.
    std::vector<std::size_t>& cuts = out.cuts;
    cuts.push_back(0);
    for (std::size_t k = kSliceUnits; k < units; k += kSliceUnits) {
        std::size_t cut = std::max(k, cuts.back() + 1);
        while (cut < units &&
               (isHighSurrogate(unitAt<Big>(data + 2 * (cut - 1))) || unitAt<Big>(data + 2 * (cut - 1)) == 0))
            ++cut;
        if (cut >= units) break;
        cuts.push_back(cut);
    }
    cuts.push_back(units);
    const std::size_t slices = cuts.size() - 1;

    // Counted first, so that each slice writes straight to its place.
    std::vector<std::size_t>& starts = out.starts;
    starts.assign(slices + 1, 0);
    std::vector<std::size_t> nuls(slices, 0);
    runInParallel(slices, [&](std::size_t k) {
        starts[k + 1] = convert<Big, false>(data + 2 * cuts[k], cuts[k + 1] - cuts[k], nullptr, 0, nullptr,
                                            nuls[k], textBeforeSlice<Big>(data, cuts, k));
    });
    for (std::size_t k = 0; k < slices; ++k) {
        starts[k + 1] += starts[k];
        out.droppedNuls += nuls[k];
    }
    // A lone last byte of a line feed or carriage return (its other byte
    // lost) still ends its line.
    const unsigned char last = oddByte ? data[size - 1] : 0;
    const bool lineBreak = last == '\n' || last == '\r';
    out.outputSize =
        starts[slices] + (oddByte && !endsInZeroFilledEnd(data, size, 2) ? (lineBreak ? 4 : 3) : 0);
    return out;
}

template <bool Big> void write(const Utf16Plan& plan, char* to, bool lookForSwapped, Utf16Decoded& out) {
    const std::vector<std::size_t>& cuts = plan.cuts;
    const std::vector<std::size_t>& starts = plan.starts;
    const std::size_t slices = cuts.size() - 1;
    std::vector<std::vector<std::size_t>> replaced(slices);
    std::vector<NulRuns> runs(slices);
    runInParallel(slices, [&](std::size_t k) {
        std::size_t unused = 0;
        const auto convertSlice = lookForSwapped ? convert<Big, true> : convert<Big, false>;
        convertSlice(plan.data + 2 * cuts[k], cuts[k + 1] - cuts[k], to + starts[k], starts[k], &replaced[k],
                     unused, textBeforeSlice<Big>(plan.data, cuts, k), &runs[k]);
    });
    out.droppedNuls = plan.droppedNuls;
    for (const auto& part : replaced)
        out.replacedAt.insert(out.replacedAt.end(), part.begin(), part.end());
    for (const NulRuns& r : runs) {
        addNulGaps(out.nulGaps, r.gaps, 0);
        out.nulGapCount += r.count;
        out.nulGapBytes += r.bytes;
        out.brokenLines.insert(out.brokenLines.end(), r.brokenLines.begin(), r.brokenLines.end());
        out.lineFeeds.insert(out.lineFeeds.end(), r.lineFeeds.begin(), r.lineFeeds.end());
        out.cutEnds.insert(out.cutEnds.end(), r.cutEnds.begin(), r.cutEnds.end());
        if (r.tailBytes > 0) {
            out.tailBytes = r.tailBytes;
            out.tailAt = r.tailAt;
            out.tailCutsLine = r.tailCutsLine;
        }
    }
    if (plan.size % 2 != 0 && endsInZeroFilledEnd(plan.data, plan.size, 2)) {
        ++out.tailBytes;
    } else if (plan.size % 2 != 0) {
        const unsigned char last = plan.data[plan.size - 1];
        std::memcpy(to + starts[slices], "\xEF\xBF\xBD", 3);
        if (last == '\n' || last == '\r') to[starts[slices] + 3] = static_cast<char>(last);
        out.replacedAt.push_back(starts[slices]);
    }
}

// Whether the lines of `units` units read in this byte order start in ASCII,
// as every log line does (a timestamp, digits, a header word): the first
// characters of each line, up to eight, are ASCII other than NUL, at least
// eight of them in all and hardly any other. Text in another language has
// as many zero bytes in the rest of its lines as it has ASCII there.
template <bool Big> bool linesStartInAscii(const unsigned char* b, std::size_t units) {
    constexpr std::size_t kLook = 8;
    std::size_t ascii = 0, other = 0;
    bool lineStart = true;
    std::size_t left = 0; // characters still looked at in this line
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unitAt<Big>(b + 2 * i);
        const bool lineBreak = u == u'\n' || u == u'\r';
        if (lineStart && !lineBreak) left = kLook;
        lineStart = lineBreak;
        if (lineBreak) {
            left = 0;
            continue;
        }
        if (left == 0) continue;
        --left;
        if (u != 0 && u < 0x80)
            ++ascii;
        else
            ++other;
    }
    return ascii >= kLook && other * 8 <= ascii;
}

} // namespace

std::optional<Utf16Layout> detectUtf16(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16Layout{false, 2};
    if (bytes.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return Utf16Layout{true, 2};
    // A UTF-8 mark says UTF-8, whatever NULs follow it.
    if (bytes.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return std::nullopt;
    const std::size_t units = std::min(bytes.size(), kProbeBytes) / 2;
    if (units < kMinProbeUnits || !std::memchr(b, 0, 2 * units)) return std::nullopt;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < units; ++i) {
        evenZeros += b[2 * i] == 0;
        oddZeros += b[2 * i + 1] == 0;
    }
    const auto plainly = [units](std::size_t many, std::size_t few) {
        return many * 4 >= units * 3 && few * 8 <= units;
    };
    if (plainly(oddZeros, evenZeros) || linesStartInAscii<false>(b, units)) return Utf16Layout{false, 0};
    if (plainly(evenZeros, oddZeros) || linesStartInAscii<true>(b, units)) return Utf16Layout{true, 0};
    return std::nullopt;
}

std::optional<Utf16Layout> utf16ByteOrder(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t units = std::min(bytes.size(), kProbeBytes) / 2;
    // Little-endian first: line feeds, and ASCII (a zero byte after a non-zero one).
    std::size_t lineFeeds[2] = {0, 0}, ascii[2] = {0, 0};
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned char first = b[2 * i], second = b[2 * i + 1];
        lineFeeds[0] += first == '\n' && second == 0;
        lineFeeds[1] += first == 0 && second == '\n';
        ascii[0] += second == 0 && first != 0;
        ascii[1] += first == 0 && second != 0;
    }
    // A line feed read in the other order is a character a log hardly holds
    // (U+0A00); the zero byte falls on the other side only in a few
    // characters beyond ASCII (U+4E00).
    constexpr std::size_t kLeast = 8;
    const auto tells = [&](std::size_t order) {
        const std::size_t other = 1 - order;
        const bool byLines = lineFeeds[order] > 0 && lineFeeds[other] == 0;
        const bool noLines = lineFeeds[0] == 0 && lineFeeds[1] == 0;
        return ascii[order] >= kLeast && ascii[order] >= 4 * ascii[other] && (byLines || noLines);
    };
    if (tells(0)) return Utf16Layout{false, 0};
    if (tells(1)) return Utf16Layout{true, 0};
    return std::nullopt;
}

Utf16Plan planUtf16(std::string_view bytes, Utf16Layout layout) {
    const std::size_t skip = std::min(layout.markBytes, bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + skip;
    const std::size_t size = bytes.size() - skip;
    return layout.bigEndian ? plan<true>(data, size) : plan<false>(data, size);
}

void writeUtf16(const Utf16Plan& plan, char* to, bool lookForSwapped, Utf16Decoded& notes) {
    if (plan.bigEndian)
        write<true>(plan, to, lookForSwapped, notes);
    else
        write<false>(plan, to, lookForSwapped, notes);
}

Utf16Decoded decodeUtf16(std::string_view bytes, Utf16Layout layout, bool lookForSwapped) {
    const Utf16Plan plan = planUtf16(bytes, layout);
    Utf16Decoded out;
    out.text = FileText::withRoomFor(plan.outputSize);
    adviseHugePages(out.text.data(), plan.outputSize);
    writeUtf16(plan, out.text.data(), lookForSwapped, out);
    return out;
}

} // namespace quorvane
