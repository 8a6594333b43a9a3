#include "model/text/TextDecoding.h"

#include "model/text/EightBitText.h"
#include "model/text/LineSplitting.h"
#include "model/text/TextParts.h"
#include "model/text/TextStorage.h"
#include "model/text/Utf16Text.h"
#include "model/text/Utf32Text.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// One part of the text, decoded.
struct DecodedPart {
    FileText text;
    std::size_t strayBytes = 0; // left out before it
    TextEncoding encoding = TextEncoding::utf8;
    std::vector<std::size_t> replacedAt;
    std::size_t droppedNuls = 0;
    std::size_t windows1252Lines = 0;
    std::size_t windows1252At = 0;
    std::vector<NulGap> nulGaps; // offsets in `text`
    std::size_t nulGapCount = 0, nulGapBytes = 0;
    std::vector<std::size_t> brokenLines, lineFeeds, cutEnds; // offsets in `text`
    std::size_t tailBytes = 0, tailAt = 0;
    bool tailCutsLine = false;
    // UTF-16, written straight into the file's text once every part is known.
    std::optional<Utf16Plan> utf16;
    bool lookForSwapped = false, endsBytes = false;
    std::size_t headZeros = 0;    // zeros before it at the file's start
    std::size_t headMarkLeft = 0; // bytes of a mark among them (FF of FF 00)
    // How it ends: NULs after its last character (wide text another part
    // follows), and whether that character ends a line (or there is none).
    std::size_t endNuls = 0;
    bool lineEnded = true;
    bool endsInReturn = false; // its last character a carriage return
    // Characters of the line it leaves open, counted up to two.
    std::size_t openLineChars = 0;
    // A run of NULs between the part before and this one: its NULs there
    // and among the stray bytes before it, and whether it cut a line (a
    // line feed put in before this part's text).
    std::size_t joinNuls = 0;
    std::size_t joinMarkLeft = 0; // bytes of a mark among the stray bytes (FF of FF 00)
    bool marked = false;          // its whole mark stands before it
    bool joinCut = false;
    // Cut after a carriage return, which an editor shows as a line's end:
    // the line feed put in is no line more.
    bool joinCutAfterReturn = false;
    // A part that starts a line where the one before was not ended (another
    // file joined after a line its file did not end, a line feed that lost a
    // byte): a line feed put in before its text, no run told.
    bool joinBreak = false;

    std::size_t lead() const { return joinCut || joinBreak ? 1 : 0; }
    std::size_t size() const { return lead() + (utf16 ? utf16->outputSize : text.size()); }
};

// How wide text of `unit` bytes a character ends: NUL units after its last
// character, and whether that character is a line break (or it has none).
// A cut last unit is a character (U+FFFD), a line break where its last byte
// is one.
void noteWideEnd(DecodedPart& part, std::string_view wide, std::size_t unit, bool big) {
    const auto* b = reinterpret_cast<const unsigned char*>(wide.data());
    const auto valueBefore = [&](std::size_t to) {
        char32_t v = 0;
        for (std::size_t k = 0; k < unit; ++k)
            v = (v << 8) | b[big ? to - unit + k : to - 1 - k];
        return v;
    };
    const auto isBreak = [](char32_t v) { return v == '\n' || v == '\r'; };
    std::size_t end = wide.size();
    if (wide.size() % unit != 0) {
        part.lineEnded = b[wide.size() - 1] == '\n' || b[wide.size() - 1] == '\r';
        part.endsInReturn = b[wide.size() - 1] == '\r';
    } else {
        while (end >= unit && std::all_of(b + end - unit, b + end, [](unsigned char c) { return c == 0; }))
            end -= unit;
        part.endNuls = wide.size() - end;
        if (end == 0) return;
        part.lineEnded = isBreak(valueBefore(end));
        part.endsInReturn = valueBefore(end) == '\r';
    }
    // Its last characters stand in units up to its end, where damage before
    // put its start a byte or more off too.
    if (!part.lineEnded && end >= unit)
        part.openLineChars = end >= 2 * unit && !isBreak(valueBefore(end - unit)) ? 2 : 1;
}

// The bytes of a byte-order mark of the encoding.
std::size_t markSize(TextEncoding e) {
    return e == TextEncoding::utf16le || e == TextEncoding::utf16be   ? 2
           : e == TextEncoding::utf32le || e == TextEncoding::utf32be ? 4
                                                                      : 3;
}

// A run of NULs between the part before and this one, at `at` of `text`:
// where it cut a line, the line feed put in ends it and the text after is
// a line of its own; where it stands at a line start, the text after is
// the line after a run, unless the NULs (with what is left of a mark among
// them) are no more than this part's mark has bytes, no whole mark follows
// them (they took its bytes, not text) and the text after opens an entry or
// is no rest of what opens one (as at the file's head, headZerosToGap): more
// took whole lines. NULs among the stray bytes are told as those too.
void noteJoinRun(DecodedPart& part, std::string_view text, std::size_t at, CleaningNotes& n) {
    constexpr std::size_t kHead = 64;
    if (part.joinBreak) n.nulLineFeeds.push_back(at); // the file has none there
    if (part.joinNuls == 0) return;
    const std::string_view head = text.substr(at + part.lead(), std::min(kHead, part.size() - part.lead()));
    if (!part.joinCut && !part.marked && part.joinNuls + part.joinMarkLeft <= markSize(part.encoding) &&
        (lineOpensLogEntry(head) || !restOpensLogEntry(head, part.joinNuls)))
        return;
    if (part.joinCut) {
        if (!part.joinCutAfterReturn) n.nulLineFeeds.push_back(at);
        n.nulCutLineEnds.push_back(at);
    }
    if (!part.nulGaps.empty() && part.nulGaps.front().at == 0) {
        // The run goes on over the part's first characters: one run.
        part.nulGaps.front().bytes += part.joinNuls;
        part.nulGapBytes += part.joinNuls;
        return;
    }
    const std::size_t after = at + part.lead();
    if (n.nulGaps.size() < kMostNulGaps) n.nulGaps.push_back(NulGap{after, part.joinNuls, true});
    ++n.nulGapCount;
    n.nulGapBytes += part.joinNuls;
    n.nulBrokenLines.push_back(after);
}

// Whether `head`, the text after zeros at a file's head, is the header line
// of a log of columns that lost its first one to `lost` characters
// ("imestamp\t"): no mark's bytes are its first.
bool headerLostItsStart(std::string_view head, std::size_t lost) {
    constexpr std::size_t kMostLost = 4; // so that six characters tell
    for (std::size_t k = 1; k <= lost && k <= kMostLost; ++k)
        if (head.starts_with(kLogHeaderStart.substr(k))) return true;
    return false;
}

// Zeros at the head of wide text stand between no two parts: a zeroed mark,
// or a zeroed first block that took the text there. They took text, as a
// run of NULs inside the text does (Utf16Text.h): the start of the line
// after them, or whole lines before one that opens an entry, or all of a
// part before another; only as many as the part's mark has bytes (with what
// is left of it) may have been no more than its mark, unless what follows
// is a timestamp or a header line that lost its start.
void headZerosToGap(DecodedPart& part, std::string_view text) {
    constexpr std::size_t kHead = 64;
    const std::size_t mark =
        part.encoding == TextEncoding::utf16le || part.encoding == TextEncoding::utf16be   ? 2
        : part.encoding == TextEncoding::utf32le || part.encoding == TextEncoding::utf32be ? 4
                                                                                           : 3;
    const std::size_t zeros = part.headZeros;
    part.droppedNuls += zeros;
    const std::string_view head = text.substr(0, kHead);
    if (zeros == 0 || (zeros + part.headMarkLeft <= mark && !restOpensLogEntry(head, zeros) &&
                       !headerLostItsStart(head, zeros)))
        return;
    part.nulGaps.insert(part.nulGaps.begin(), NulGap{0, zeros, true});
    if (part.nulGaps.size() > kMostNulGaps) part.nulGaps.pop_back();
    ++part.nulGapCount;
    part.nulGapBytes += zeros;
}

// The line a zero-filled end cut short is a line NULs cut short, too.
void noteTailCut(std::string_view text, CleaningNotes& n) {
    if (n.nulTailBytes == 0 || !n.nulTailCutsLine) return;
    const std::size_t end = text.find_first_of("\r\n", std::min(n.nulTailAt, text.size()));
    n.nulCutLineEnds.push_back(end == std::string_view::npos ? text.size() : end);
}

// The lines NUL runs left in eight-bit text, counted by line breaks in its
// bytes, placed in `text`, its reading.
void placeNulLines(DecodedPart& part, std::string_view text) {
    placeAtLineBreaks(part.brokenLines, text, false);
    placeAtLineBreaks(part.lineFeeds, text, true);
    placeAtLineBreaks(part.cutEnds, text, true);
    if (part.tailBytes > 0) {
        std::vector<std::size_t> tail{part.tailAt};
        placeAtLineBreaks(tail, text, false);
        part.tailAt = tail.empty() ? text.size() : tail.front();
    }
}

// What decoding a wide part left: its fixes and NUL runs, and a zero-filled
// end only where the part ends the bytes (NULs at the end of a part that
// another follows stand between the two).
void takeWideNotes(DecodedPart& part, WideDecoded& decoded, bool endsBytes) {
    part.replacedAt = std::move(decoded.replacedAt);
    part.droppedNuls = decoded.droppedNuls;
    part.nulGaps = std::move(decoded.nulGaps);
    part.nulGapCount = decoded.nulGapCount;
    part.nulGapBytes = decoded.nulGapBytes;
    part.brokenLines = std::move(decoded.brokenLines);
    part.lineFeeds = std::move(decoded.lineFeeds);
    part.cutEnds = std::move(decoded.cutEnds);
    if (endsBytes) {
        part.tailBytes = decoded.tailBytes;
        part.tailAt = decoded.tailAt;
        part.tailCutsLine = decoded.tailCutsLine;
    }
}

// UTF-16 written into `to`, and what its runs left.
void writeUtf16Part(DecodedPart& part, char* to) {
    Utf16Decoded decoded;
    writeUtf16(*part.utf16, to, part.lookForSwapped, decoded);
    takeWideNotes(part, decoded, part.endsBytes);
    if (part.headZeros > 0) headZerosToGap(part, std::string_view(to, part.utf16->outputSize));
}

// The parts' texts one after the other (a file of one decoded part as it
// is): UTF-16 written straight into its place, the others copied in pieces
// at once into pages made large (a copy on one thread, page by page, took
// longer than decoding).
FileText joinParts(std::vector<DecodedPart>& parts) {
    if (parts.size() == 1 && !parts.front().utf16) return std::move(parts.front().text);
    std::size_t total = 0;
    for (const DecodedPart& part : parts)
        total += part.size();
    FileText joined = FileText::withRoomFor(total);
    adviseHugePages(joined.data(), total);
    constexpr std::size_t kPiece = 4 * 1024 * 1024;
    struct Piece {
        std::size_t part, from, to, at;
    };
    std::vector<Piece> pieces;
    std::size_t at = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].lead() > 0) joined.data()[at] = '\n';
        if (!parts[k].utf16)
            for (std::size_t from = 0; from < parts[k].text.size(); from += kPiece)
                pieces.push_back(Piece{k, from, std::min(from + kPiece, parts[k].text.size()),
                                       at + parts[k].lead() + from});
        at += parts[k].size();
    }
    runInParallel(pieces.size(), [&](std::size_t i) {
        const Piece& piece = pieces[i];
        std::memcpy(joined.data() + piece.at, parts[piece.part].text.data() + piece.from,
                    piece.to - piece.from);
    });
    at = 0;
    for (DecodedPart& part : parts) {
        if (part.utf16) writeUtf16Part(part, joined.data() + at + part.lead());
        at += part.size();
    }
    return joined;
}

} // namespace

void addNulGaps(std::vector<NulGap>& into, const std::vector<NulGap>& part, std::size_t base) {
    for (const NulGap& g : part) {
        if (into.size() >= kMostNulGaps) break;
        into.push_back(NulGap{base + g.at, g.bytes, g.lineStart});
    }
}

TextEncoding CleaningNotes::encodingAt(std::size_t at) const {
    const auto after = std::upper_bound(parts.begin(), parts.end(), at,
                                        [](std::size_t a, const TextPart& p) { return a < p.at; });
    return after == parts.begin() ? encoding : std::prev(after)->encoding;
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
    const std::string_view bytes = text;
    std::vector<DecodedPart> parts;
    PartStart start = firstPart(bytes);
    std::size_t carriedStray = 0;     // left out before the next part
    std::size_t carriedHeadZeros = 0; // the file's head zeros before a part of a mark alone
    for (std::size_t pos = 0;;) {
        const std::size_t begin = std::min(pos + start.markBytes, bytes.size());
        DecodedPart part;
        part.encoding = start.encoding;
        part.strayBytes = start.strayBytes + carriedStray;
        carriedStray = 0;
        std::size_t end = bytes.size();
        std::optional<PartStart> next;
        if (start.encoding == TextEncoding::utf8) {
            // A UTF-8 mark says UTF-8 from the first line on.
            const bool marked = start.markBytes > start.strayBytes;
            const EightBitState state = marked ? EightBitState::utf8 : EightBitState::open;
            EightBitPlan plan = planEightBit(bytes, begin, state);
            const std::size_t nuls = plan.droppedNuls; // some may become line feeds
            if (plan.droppedNuls > 0) {
                // NULs over text break their lines; the reading is planned
                // again with the bytes made so.
                NulRunsMarked runs = markNulRuns(text.data(), bytes.size(), begin, plan.end);
                if (runs.changed) plan = planEightBit(bytes, begin, state);
                std::erase_if(runs.gaps, [&](const NulGap& g) { return g.at > plan.end; });
                countNulGapLines(runs.gaps, bytes, begin);
                part.nulGaps = std::move(runs.gaps);
                part.nulGapCount = runs.count;
                part.nulGapBytes = runs.bytes;
                part.brokenLines = std::move(runs.brokenLines);
                part.lineFeeds = std::move(runs.putInBreaks);
                part.cutEnds = std::move(runs.cutEnds);
                part.tailBytes = runs.tailBytes;
                part.tailAt = runs.tailLine;
                part.tailCutsLine = runs.tailCutsLine;
            }
            end = plan.end;
            next = plan.next;
            if (plan.windows1252Lines > 0 && !plan.utf8Characters && !marked)
                part.encoding = TextEncoding::windows1252;
            part.windows1252Lines = plan.windows1252Lines;
            part.droppedNuls = nuls;
            if (parts.empty() && !next && plan.unchanged && carriedHeadZeros == 0) {
                // The whole file is UTF-8 as it stands: no copy.
                text.dropFront(begin);
                n.parts.push_back(TextPart{0, TextEncoding::utf8});
                placeNulGaps(part.nulGaps, text.view());
                placeNulLines(part, text.view());
                n.nulGaps = std::move(part.nulGaps);
                n.nulGapCount = part.nulGapCount;
                n.nulGapBytes = part.nulGapBytes;
                n.nulBrokenLines = std::move(part.brokenLines);
                n.nulLineFeeds = std::move(part.lineFeeds);
                n.nulCutLineEnds = std::move(part.cutEnds);
                n.nulTailBytes = part.tailBytes;
                n.nulTailAt = part.tailAt;
                n.nulTailCutsLine = part.tailCutsLine;
                n.droppedNuls = part.droppedNuls;
                if (part.strayBytes > 0) {
                    n.strayAt.push_back(0);
                    n.strayBytes = part.strayBytes;
                }
                breakLinesAtCarriageReturns(text.data(), text.size(), &n.loneReturnsAt);
                noteTailCut(text.view(), n);
                return;
            }
            // The bytes of a file that is one part are not needed again.
            EightBitDecoded decoded = decodeEightBit(plan, parts.empty() && !next);
            part.text = std::move(decoded.text);
            part.replacedAt = std::move(decoded.replacedAt);
            part.windows1252At = decoded.windows1252At;
            placeNulGaps(part.nulGaps, part.text.view());
            placeNulLines(part, part.text.view());
        } else {
            const PartEnd partEnd = widePartEnd(bytes, begin, start.encoding);
            end = partEnd.at;
            if (end < bytes.size()) next = partEnd.next;
            const std::string_view wide = bytes.substr(begin, end - begin);
            const bool utf16 =
                start.encoding == TextEncoding::utf16le || start.encoding == TextEncoding::utf16be;
            noteWideEnd(part, wide, utf16 ? 2 : 4,
                        start.encoding == TextEncoding::utf16be || start.encoding == TextEncoding::utf32be);
            if (start.encoding == TextEncoding::utf16le || start.encoding == TextEncoding::utf16be) {
                // A file of one whole part of UTF-16 is read as it is; in
                // others, text that damage put a byte off is looked for.
                const bool wholeFile =
                    parts.empty() && end == bytes.size() && part.strayBytes == 0 && wide.size() % 2 == 0;
                part.utf16 = planUtf16(wide, Utf16Layout{start.encoding == TextEncoding::utf16be, 0});
                part.lookForSwapped = !wholeFile;
                part.endsBytes = end == bytes.size();
            } else {
                Utf32Decoded decoded = decodeUtf32(wide, start.encoding == TextEncoding::utf32be);
                part.text = std::move(decoded.text);
                takeWideNotes(part, decoded, end == bytes.size());
            }
        }
        if (parts.empty()) {
            part.headZeros = std::exchange(carriedHeadZeros, 0);
            // Zeros before the first part, and what is left of a mark among
            // them (FF 00: a mark that lost a byte), stand between no two parts.
            const auto stray = bytes.begin() + static_cast<std::ptrdiff_t>(pos);
            auto strayEnd = stray + static_cast<std::ptrdiff_t>(part.strayBytes);
            const auto zero = [](char b) { return b == 0; };
            const auto markByte = [](char b) { return static_cast<unsigned char>(b) >= 0xFE; };
            // What the zeros left of a character they cut (less than a unit
            // before the first whole one) is lost with them.
            std::size_t piece = 0;
            while (start.encoding != TextEncoding::utf8 && piece + 1 < markSize(start.encoding) &&
                   strayEnd != stray && !zero(strayEnd[-1]) && !markByte(strayEnd[-1])) {
                --strayEnd;
                ++piece;
            }
            if (start.encoding != TextEncoding::utf8 && std::any_of(stray, strayEnd, zero) &&
                std::all_of(stray, strayEnd, [&](char b) { return zero(b) || markByte(b); })) {
                const auto zeros = static_cast<std::size_t>(std::count_if(stray, strayEnd, zero));
                part.headZeros += zeros;
                part.headMarkLeft = part.strayBytes - piece - zeros;
                part.strayBytes = 0;
            }
            // UTF-16 is written later: its head is looked at then.
            if (part.headZeros > 0 && !part.utf16) headZerosToGap(part, part.text.view());
        }
        if (start.encoding == TextEncoding::utf8 && !part.text.empty()) {
            const std::string_view t = part.text.view();
            const std::size_t lineStart = t.find_last_of("\r\n") + 1; // 0 where there is none
            for (std::size_t k = lineStart; k < t.size() && part.openLineChars < 2; ++k)
                part.openLineChars += (static_cast<unsigned char>(t[k]) & 0xC0) != 0x80;
            part.lineEnded = part.openLineChars == 0;
            part.endsInReturn = t.back() == '\r';
        }
        if (!parts.empty()) {
            // NULs between two parts stood where text was: after text inside
            // a line they end it (its text never joined to the next part's).
            const std::string_view stray = bytes.substr(pos, start.strayBytes);
            part.joinNuls =
                parts.back().endNuls + static_cast<std::size_t>(std::count(stray.begin(), stray.end(), '\0'));
            part.marked = start.markBytes > start.strayBytes;
            part.joinMarkLeft = static_cast<std::size_t>(std::count_if(
                stray.begin(), stray.end(), [](char b) { return static_cast<unsigned char>(b) >= 0xFE; }));
            // No more NULs than a mark has bytes, beside what is left of it,
            // took a byte of the mark, not text; unless they go on over the
            // part's first character.
            const std::size_t unit = start.encoding == TextEncoding::utf8 ? 1 : markSize(start.encoding);
            const bool runGoesOn = begin + unit <= bytes.size() &&
                                   std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(begin + unit),
                                               [](char b) { return b == 0; });
            const bool markLostBytes = part.joinMarkLeft > 0 && part.joinNuls > 0 && !runGoesOn &&
                                       part.joinNuls + part.joinMarkLeft <= markSize(part.encoding);
            // A carriage return before them ends its line only where a line
            // feed follows them; else they took its line feed.
            const auto* textAt = reinterpret_cast<const unsigned char*>(bytes.data()) + begin;
            const bool returnCut =
                parts.back().endsInReturn && !lineFeedAt(textAt, bytes.size() - begin, start.encoding);
            part.joinCut = part.joinNuls > 0 && (!parts.back().lineEnded || returnCut) && !markLostBytes;
            part.joinCutAfterReturn = part.joinCut && parts.back().lineEnded;
            // Another part whose text opens as a log's first line does after a
            // line not ended starts a line: a file joined there (a line is
            // written in one encoding), or a line feed lost with a byte of
            // wide text before an entry; not after a character alone (a byte
            // or two of damage read so).
            part.joinBreak = !part.joinCut && parts.back().openLineChars >= 2 &&
                             opensFileAt(textAt, bytes.size() - begin, start.encoding);
        }
        if (next && end < bytes.size() && end == begin) {
            // A part of a mark alone (an empty file saved with one, joined
            // before another): its bytes are no text of either.
            carriedStray = part.strayBytes + start.markBytes - start.strayBytes;
            carriedHeadZeros += part.headZeros;
        } else {
            parts.push_back(std::move(part));
        }
        if (!next || end >= bytes.size()) break;
        pos = end;
        start = *next;
    }

    FileText joined = joinParts(parts);
    bool windows1252Seen = false;
    std::size_t at = 0;
    for (DecodedPart& part : parts) {
        n.parts.push_back(TextPart{at, part.encoding});
        noteJoinRun(part, joined.view(), at, n);
        if (part.strayBytes > 0) {
            n.strayAt.push_back(at);
            n.strayBytes += part.strayBytes;
        }
        n.droppedNuls += part.droppedNuls;
        const std::size_t base = at + part.lead();
        addNulGaps(n.nulGaps, part.nulGaps, base);
        n.nulGapCount += part.nulGapCount;
        n.nulGapBytes += part.nulGapBytes;
        for (const std::size_t b : part.brokenLines)
            n.nulBrokenLines.push_back(base + b);
        for (const std::size_t f : part.lineFeeds)
            n.nulLineFeeds.push_back(base + f);
        for (const std::size_t c : part.cutEnds)
            n.nulCutLineEnds.push_back(base + c);
        if (part.tailBytes > 0) {
            n.nulTailBytes = part.tailBytes;
            n.nulTailAt = base + part.tailAt;
            n.nulTailCutsLine = part.tailCutsLine;
        }
        for (const std::size_t r : part.replacedAt)
            n.replacedAt.push_back(base + r);
        if (part.windows1252Lines > 0) {
            if (!windows1252Seen) n.windows1252At = base + part.windows1252At;
            windows1252Seen = true;
            n.windows1252Lines += part.windows1252Lines;
        }
        at += part.size();
        part.text.release();
    }
    n.encoding = parts.front().encoding;
    if (parts.size() > 1 && n.encoding == TextEncoding::windows1252) n.encoding = TextEncoding::utf8;
    text = std::move(joined);
    breakLinesAtCarriageReturns(text.data(), text.size(), &n.loneReturnsAt);
    noteTailCut(text.view(), n);
}

} // namespace quorvane
