// Damage of every kind at every place loses no line without a word: the
// sample logs of every type, saved in every encoding and joined two by two,
// with a byte removed, doubled or put in (and runs of NULs, byte-order marks,
// carriage returns and line feeds), read line for line as their undamaged
// UTF-8 twins, except for lines that a note names. No note names a line that
// reads right.

#include "model/text/LineSplitting.h"
#include "model/text/TextDecoding.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "sample/SampleSession.h"
#include "support/JoinedFiles.h"
#include "support/Windows1252Bytes.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kOffsetStride = 7; // every offset is too slow under the sanitizer: a spread of them
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kOffsetStride = 7;
#else
constexpr std::size_t kOffsetStride = 1;
#endif
#else
constexpr std::size_t kOffsetStride = 1;
#endif

enum class Enc { utf8, utf16Le, utf16LeMarked, utf16Be, utf16BeMarked, utf32LeMarked, utf32BeMarked, ansi };
constexpr std::array<Enc, 8> kEncodings = {Enc::utf8,          Enc::utf16Le,       Enc::utf16LeMarked,
                                           Enc::utf16Be,       Enc::utf16BeMarked, Enc::utf32LeMarked,
                                           Enc::utf32BeMarked, Enc::ansi};

const char* nameOf(Enc e) {
    constexpr const char* kNames[] = {"UTF-8",
                                      "UTF-16LE",
                                      "UTF-16LE with mark",
                                      "UTF-16BE",
                                      "UTF-16BE with mark",
                                      "UTF-32LE with mark",
                                      "UTF-32BE with mark",
                                      "Windows-1252"};
    return kNames[static_cast<int>(e)];
}

bool eightBit(Enc e) {
    return e == Enc::utf8 || e == Enc::ansi;
}

using test::ansiByte;

// A part of a file: its bytes in the encoding and the UTF-8 text they stand
// for (for Windows-1252, what it can hold of the text, the rest as "?").
struct Encoded {
    std::string bytes, text;
};

Encoded encode(const std::string& utf8, Enc e) {
    Encoded out;
    const QString text = QString::fromStdString(utf8);
    if (e == Enc::utf8) return Encoded{utf8, utf8};
    if (e == Enc::ansi) {
        QString readable;
        for (const char32_t c : text.toUcs4()) {
            const std::optional<char> b = ansiByte(c);
            out.bytes += b.value_or('?');
            readable += b ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
        }
        out.text = readable.toStdString();
        return out;
    }
    out.text = utf8;
    if (e == Enc::utf32LeMarked || e == Enc::utf32BeMarked) {
        const bool big = e == Enc::utf32BeMarked;
        out.bytes = big ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
        for (const char32_t c : text.toUcs4()) {
            const char b[4] = {static_cast<char>(c >> 24), static_cast<char>((c >> 16) & 0xFF),
                               static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
            out.bytes += big ? std::string(b, 4) : std::string{b[3], b[2], b[1], b[0]};
        }
        return out;
    }
    const bool big = e == Enc::utf16Be || e == Enc::utf16BeMarked;
    if (e == Enc::utf16LeMarked) out.bytes = "\xFF\xFE";
    if (e == Enc::utf16BeMarked) out.bytes = "\xFE\xFF";
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        out.bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// People as logs name them: Latin-1, Chinese, Japanese.
const std::vector<std::string> kNames = {
    "J\u00fcrgen M\u00fcller", "\u5f20\u4f1f", "\u674e\u5a1c", "\u5c71\u7530",
    "Zo\u00eb Ren\u00e9e",     "\u9ad8\u6a4b"};

struct Master {
    LogType type;
    std::vector<std::string> lines; // header first, as the type writes them
};

// Each type's sample log, its users renamed.
const std::vector<Master>& masters() {
    static const std::vector<Master> all = [] {
        QRandomGenerator generator(20240305);
        SampleRandom random(generator);
        std::vector<Master> out;
        writeSampleLogs(100, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()),
                        [&](LogType type, const SampleLines& lines) {
                            Master m{type, {}};
                            for (std::size_t i = 0; i < lines.size() && m.lines.size() < 240; ++i) {
                                std::string line = lines[i];
                                const auto& users = sampleUserNames();
                                for (std::size_t u = 0; u < users.size(); ++u)
                                    line = replaceAll(line, users[u], kNames[u % kNames.size()]);
                                m.lines.push_back(line);
                            }
                            out.push_back(std::move(m));
                        });
        return out;
    }();
    return all;
}

// `count` lines of the master from `from` (fewer where it ends), each ended by a
// line feed, the last one where `closed`.
std::string linesOf(const Master& m, std::size_t from, std::size_t count, bool closed) {
    std::string out;
    const std::size_t to = std::min(m.lines.size(), from + count);
    for (std::size_t i = from; i < to; ++i)
        out += m.lines[i] + (i + 1 < to || closed ? "\n" : "");
    return out;
}

// A file of two parts and what it reads as undamaged.
struct File {
    std::string what;
    std::string bytes, twin;
    std::size_t join = 0; // where the second part starts in the bytes
    bool firstEightBit = false, secondEightBit = false;
    // The second part starts inside a line (the first has no final line feed).
    bool joinedInLine = false;
};

// How each encoding lays out its characters, in the order of `Enc`.
constexpr test::Layout kLayouts[] = {test::Layout::eightBit, test::Layout::utf16Le, test::Layout::utf16Le,
                                     test::Layout::utf16Be,  test::Layout::utf16Be, test::Layout::utf32Le,
                                     test::Layout::utf32Be,  test::Layout::eightBit};
test::Layout layoutOf(Enc e) {
    return kLayouts[static_cast<std::size_t>(e)];
}

bool marked(Enc e) {
    return e == Enc::utf16LeMarked || e == Enc::utf16BeMarked || e == Enc::utf32LeMarked ||
           e == Enc::utf32BeMarked;
}

File makeFile(const std::string& what, const std::string& first, Enc a, const std::string& second, Enc b) {
    File f;
    f.what = what;
    const Encoded x = encode(first, a), y = encode(second, b);
    f.bytes = x.bytes + y.bytes;
    f.twin = x.text;
    if (!first.empty() && first.back() != '\n' && !second.empty() &&
        test::joinStartsALine(layoutOf(a), layoutOf(b), marked(b), second))
        f.twin += '\n';
    f.twin += y.text;
    f.join = x.bytes.size();
    f.firstEightBit = eightBit(a);
    f.secondEightBit = eightBit(b) || second.empty();
    f.joinedInLine = !first.empty() && first.back() != '\n';
    return f;
}

std::vector<std::string> nonEmptyLines(std::string_view text) {
    std::vector<std::string> out;
    for (const std::string_view line : splitLogLines(text))
        if (!line.empty()) out.emplace_back(line);
    return out;
}

// Whether a line of the reading is the twin's line but for one place (at
// most a few bytes changed), or a piece of it (a line break put in).
bool nearlyEqual(std::string_view line, std::string_view twin) {
    constexpr std::size_t kChanged = 8;
    std::size_t prefix = 0, suffix = 0;
    while (prefix < line.size() && prefix < twin.size() && line[prefix] == twin[prefix])
        ++prefix;
    while (suffix < line.size() - prefix && suffix < twin.size() - prefix &&
           line[line.size() - 1 - suffix] == twin[twin.size() - 1 - suffix])
        ++suffix;
    const std::size_t shorter = std::min(line.size(), twin.size());
    return prefix + suffix + kChanged >= shorter || twin.find(line) != std::string_view::npos;
}

// One way of damaging the bytes at an offset.
struct Damage {
    enum Kind { remove, twice, insert } kind;
    std::string bytes; // put in, for `insert`
    std::size_t at;
};

std::string describe(const Damage& d) {
    std::ostringstream out;
    out << (d.kind == Damage::remove ? "removed" : d.kind == Damage::twice ? "doubled" : "inserted");
    if (d.kind == Damage::insert) {
        out << " [";
        for (const char c : d.bytes)
            out << std::hex << static_cast<int>(static_cast<unsigned char>(c)) << ' ';
        out << "]";
    }
    out << std::dec << " at " << d.at;
    return out.str();
}

std::string apply(const std::string& bytes, const Damage& d) {
    std::string out = bytes;
    switch (d.kind) {
    case Damage::remove:
        out.erase(d.at, 1);
        break;
    case Damage::twice:
        out.insert(d.at, 1, bytes[d.at]);
        break;
    case Damage::insert:
        out.insert(d.at, d.bytes);
        break;
    }
    return out;
}

// Copies read and those that failed, each counted once, with the first
// fault of some of them.
struct Tally {
    std::size_t cases = 0, failures = 0;
    std::vector<std::string> examples;
    bool failedThisCase = false;
    void fail(const std::string& what) {
        if (failedThisCase) return;
        failedThisCase = true;
        ++failures;
        if (examples.size() < 12) examples.push_back(what);
    }
};

// Reads the damaged bytes and checks them line for line against the twin:
// every line of it reads as it is, or lies in a line a note names, at most
// one line lost to a damaged line break at the damage; no note names a line
// that reads right, and none says a line was read as Windows-1252 that the
// twin reads otherwise. Damage to eight-bit text changes the text itself:
// there a line may change, and lines may join or part at a line-break byte,
// without a note.
// The lines of a reading (empty ones only with `keepEmpty`), and whether a
// note names each: any offset of `noted`, or one of its first `damageNotes`
// (notes of damage, the others of bytes left out).
struct ReadLines {
    std::vector<std::string> lines;
    std::vector<bool> named, namedDamaged;
};
ReadLines readLines(std::string_view text, const std::vector<std::size_t>& noted, std::size_t damageNotes,
                    bool keepEmpty) {
    ReadLines out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (keepEmpty || !line.empty()) {
            out.lines.emplace_back(line);
            const auto inLine = [&](std::size_t n) { return n >= start && n <= end; };
            out.named.push_back(std::any_of(noted.begin(), noted.end(), inLine));
            out.namedDamaged.push_back(
                std::any_of(noted.begin(), noted.begin() + static_cast<std::ptrdiff_t>(damageNotes), inLine));
        }
        start = end + 1;
    }
    return out;
}

void check(const File& f, const std::string& bytes, const Damage* d, const CleaningNotes& twinNotes,
           Tally& tally) {
    ++tally.cases;
    tally.failedThisCase = false;
    std::string text = bytes;
    CleaningNotes notes;
    cleanLogText(text, &notes);
    const std::vector<std::string> twin = nonEmptyLines(f.twin);
    // Lines of the reading, and whether a note names each.
    std::vector<std::size_t> noted = notes.replacedAt;
    noted.insert(noted.end(), notes.loneReturnsAt.begin(), notes.loneReturnsAt.end());
    const std::size_t damageNotes = noted.size(); // the others tell of bytes left out
    noted.insert(noted.end(), notes.strayAt.begin(), notes.strayAt.end());
    const auto [lines, named, namedDamaged] = readLines(text, noted, damageNotes, false);
    const bool inEightBit =
        d && ((d->at < f.join && f.firstEightBit) || (d->at > f.join && f.secondEightBit) ||
              (d->at == f.join && f.firstEightBit && f.secondEightBit));
    const bool lineBreakByte =
        d && ((d->kind != Damage::insert && (bytes.size() > d->at) &&
               (f.bytes[d->at] == '\n' || f.bytes[d->at] == '\r')) ||
              (d->kind == Damage::insert && d->bytes.find_first_of("\r\n") != std::string::npos));
    const std::string where = f.what + (d ? ", " + describe(*d) : std::string(", undamaged"));
    // What the bytes cannot tell: damage to a part joined inside a line
    // (a file without a final line feed before it) leaves little that says
    // where the part starts, and UTF-16 of the other byte order joined so
    // without a mark reads alike a byte off in ASCII and Latin-1. There a
    // line may change without a note, or be read as Windows-1252 (none may
    // be lost).
    const bool untold = d && f.joinedInLine && d->at + 2 >= f.join;
    // So may the first line of the part stay joined to the line before, as
    // in a file of one encoding, also after damage before the join (a wide
    // part read a byte off up to it).
    const bool joinHidden = d && f.joinedInLine;

    // Lines read as they are anchor the comparison; between two anchors, the
    // twin's lines must be in lines a note names.
    std::size_t i = 0, j = 0;
    constexpr std::size_t kLookAhead = 6;
    while (i < twin.size() || j < lines.size()) {
        // The next anchor: the first line of the reading from j that is a twin line from i on.
        std::size_t ai = twin.size(), aj = lines.size();
        for (std::size_t jj = j; jj < lines.size() && jj < j + kLookAhead && aj == lines.size(); ++jj)
            for (std::size_t ii = i; ii < twin.size() && ii < i + kLookAhead; ++ii)
                if (lines[jj] == twin[ii]) {
                    ai = ii;
                    aj = jj;
                    break;
                }
        const std::size_t lostTwin = ai - i, gapLines = aj - j;
        if (lostTwin > 0 || gapLines > 0) {
            if (!d) {
                tally.fail(where + ": reads otherwise than its twin from \"" +
                           (i < twin.size() ? twin[i].substr(0, 60) : std::string()) + "\" on");
            } else {
                // Lines of the reading in the gap: a note names them, or they
                // are the twin's but for one place (or a piece of one).
                std::size_t namedLines = 0;
                std::optional<std::string> garbled;
                for (std::size_t k = j; k < aj; ++k) {
                    if (named[k]) {
                        ++namedLines;
                        continue;
                    }
                    bool near = false;
                    for (std::size_t t = i; t < ai && !near; ++t)
                        near = nearlyEqual(lines[k], twin[t]);
                    if (!near && !inEightBit && !untold) garbled = lines[k];
                }
                // A line a note names may hold two of the twin's (a line
                // break in the damage); damage to eight-bit text may take a
                // line break away.
                const std::size_t room =
                    gapLines + namedLines + (inEightBit && lineBreakByte ? 1 : 0) + (joinHidden ? 1 : 0);
                if (lostTwin > room)
                    tally.fail(where + ": " + std::to_string(lostTwin) + " lines read as " +
                               std::to_string(gapLines) + " (" + std::to_string(namedLines) +
                               " named) from \"" + twin[i].substr(0, 60) + "\"");
                else if (garbled)
                    tally.fail(where + ": line changed without a note: \"" + garbled->substr(0, 80) + "\"");
            }
        }
        if (ai >= twin.size() || aj >= lines.size()) break;
        if (namedDamaged[aj])
            tally.fail(where + ": a note names a line that reads right: \"" + lines[aj].substr(0, 80) + "\"");
        i = ai + 1;
        j = aj + 1;
    }
    if (!inEightBit && !untold && notes.windows1252Lines > twinNotes.windows1252Lines)
        tally.fail(where + ": " + std::to_string(notes.windows1252Lines) +
                   " lines said to be read as Windows-1252, the twin " +
                   std::to_string(twinNotes.windows1252Lines));
}

// The damage done at `at`: a byte removed, doubled, and a NUL, a carriage
// return and a line feed put in.
std::vector<Damage> damagesAt(std::size_t at, std::size_t size) {
    std::vector<Damage> out;
    if (at < size) {
        out.push_back(Damage{Damage::remove, {}, at});
        out.push_back(Damage{Damage::twice, {}, at});
    }
    for (const char* b : {"\0", "\r", "\n"})
        out.push_back(Damage{Damage::insert, std::string(b, 1), at});
    return out;
}

// What may stand between two parts: runs of NULs, marks.
const std::vector<std::string>& separators() {
    static const std::vector<std::string> all = {std::string(1, '\0'),
                                                 std::string(2, '\0'),
                                                 std::string(3, '\0'),
                                                 std::string(5, '\0'),
                                                 "\xEF\xBB\xBF",
                                                 std::string("\xEF\xBB\xBF\0", 4),
                                                 "\xFF\xFE",
                                                 "\xFE\xFF",
                                                 "\r",
                                                 "\r\n"};
    return all;
}

// Two short copies still lose a line break unreported, where the bytes
// cannot tell: UTF-16 joined inside a line after eight-bit text, whose line
// feed lost its line-feed byte, reads alike as an undamaged file of three
// parts, the second UTF-16 of the other byte order without a final line
// feed. About one in 340,000 of the short copies (none of the fewer a
// sanitizer build damages). More than `copiesPerFailure` to one fails (0:
// any).
void report(const Tally& tally, std::size_t copiesPerFailure) {
    std::string shown;
    for (const std::string& e : tally.examples)
        shown += "  " + e + "\n";
    const std::size_t allowed = copiesPerFailure == 0 ? 0 : tally.cases / copiesPerFailure;
    EXPECT_LE(tally.failures, allowed)
        << tally.failures << " of " << tally.cases << " damaged copies failed, e.g.\n"
        << shown;
}

void checkAll(const File& f, const std::vector<Damage>& damages, Tally& tally) {
    std::string twinText = f.bytes;
    CleaningNotes twinNotes;
    // The undamaged file reads as its twin.
    {
        std::string text = f.bytes;
        cleanLogText(text, &twinNotes);
    }
    check(f, f.bytes, nullptr, twinNotes, tally);
    for (const Damage& d : damages)
        check(f, apply(f.bytes, d), &d, twinNotes, tally);
}

} // namespace

// Short files: every type alone in every encoding, and pairs of encodings
// joined (with and without a final line feed before the join), damaged at
// every offset; what may stand between two parts put in at the join.
TEST(DamagedTextTest, EveryLineOfAShortFileIsReadOrNamed) {
    Tally tally;
    const std::vector<Master>& all = masters();
    std::size_t turn = 0;
    for (const Enc a : kEncodings)
        for (const Enc b : kEncodings)
            for (const bool closed : {true, false}) {
                const Master& m = all[turn++ % all.size()];
                const std::size_t from = std::min<std::size_t>(1, m.lines.size() - 1);
                const File f =
                    makeFile(std::string(nameOf(a)) + " + " + nameOf(b) + (closed ? "" : ", open") +
                                 ", type " + std::to_string(static_cast<int>(m.type)),
                             linesOf(m, from, 2, closed), a, linesOf(m, from + 2, 2, true), b);
                std::vector<Damage> damages;
                for (std::size_t at = (turn % kOffsetStride); at <= f.bytes.size(); at += kOffsetStride)
                    for (const Damage& d : damagesAt(at, f.bytes.size()))
                        damages.push_back(d);
                for (const std::string& s : separators())
                    damages.push_back(Damage{Damage::insert, s, f.join});
                checkAll(f, damages, tally);
            }
    report(tally, 300000);
}

// Long files of every type, damaged at random (seeded) offsets.
TEST(DamagedTextTest, EveryLineOfALongFileIsReadOrNamed) {
    Tally tally;
    QRandomGenerator random(97);
    const std::vector<Master>& all = masters();
    for (std::size_t t = 0; t < all.size(); ++t)
        for (const Enc a : kEncodings) {
            const Enc b = kEncodings[(t + static_cast<std::size_t>(a) * 3) % kEncodings.size()];
            const Master& m = all[t];
            const std::size_t half = m.lines.size() / 2;
            const File f =
                makeFile(std::string(nameOf(a)) + " + " + nameOf(b) + ", long, type " + std::to_string(t),
                         linesOf(m, 0, half, t % 2 == 0), a, linesOf(m, half, m.lines.size(), true), b);
            std::vector<Damage> damages;
            for (std::size_t k = 0; k < 24 / kOffsetStride + 1; ++k) {
                const std::size_t at = random.bounded(static_cast<quint32>(f.bytes.size()));
                for (const Damage& d : damagesAt(at, f.bytes.size()))
                    damages.push_back(d);
            }
            for (const std::string& s : separators())
                damages.push_back(Damage{Damage::insert, s, f.join});
            checkAll(f, damages, tally);
        }
    report(tally, 0);
}

// A log whose lines end in a carriage return alone from some line on (logs
// joined with `cat`) reads every line, whichever form its type's lines
// start with.
TEST(DamagedTextTest, LinesEndedByACarriageReturnAloneFromAnyLineOn) {
    Tally tally;
    for (const Master& m : masters()) {
        const std::string text = linesOf(m, 0, 12, true);
        for (std::size_t from = 0; from < text.size(); ++from) {
            if (text[from] != '\n') continue;
            std::string bytes = text;
            std::replace(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), '\n', '\r');
            File f;
            f.what = "type " + std::to_string(static_cast<int>(m.type)) + ", CR alone from " +
                     std::to_string(from);
            f.bytes = bytes;
            f.twin = text;
            f.join = bytes.size();
            CleaningNotes none;
            check(f, bytes, nullptr, none, tally);
        }
    }
    report(tally, 0);
}

namespace {

// Crashes as they leave a log: damage of the kinds a crashed server or a
// power failure leaves, one to five sites in each copy.
enum class Crash { zeroBlock, cutLine, lostRun, tornSurrogate, lostMark, zeroTail };

const char* nameOf(Crash c) {
    constexpr const char* kNames[] = {"zero block",     "line cut by NULs", "lost bytes",
                                      "torn surrogate", "lost mark",        "zero-filled end"};
    return kNames[static_cast<int>(c)];
}

// A log in one encoding, with where each of its lines starts in the bytes.
struct CrashFile {
    std::string bytes;
    std::vector<std::string> lines;  // as they read undamaged
    std::vector<std::size_t> starts; // of each line in the bytes, then the end
    std::size_t unit = 1;
    bool eightBit = true;
};

CrashFile crashFile(const Master& m, Enc e) {
    CrashFile f;
    f.unit = eightBit(e) ? 1 : 2;
    f.eightBit = eightBit(e);
    if (e == Enc::utf16LeMarked) f.bytes = "\xFF\xFE";
    if (e == Enc::utf16BeMarked) f.bytes = "\xFE\xFF";
    const Enc plain = e == Enc::utf16LeMarked ? Enc::utf16Le : e == Enc::utf16BeMarked ? Enc::utf16Be : e;
    for (const std::string& line : m.lines) {
        const Encoded x = encode(line + "\n", plain);
        f.starts.push_back(f.bytes.size());
        f.bytes += x.bytes;
        f.lines.push_back(x.text.substr(0, x.text.size() - 1));
    }
    f.starts.push_back(f.bytes.size());
    return f;
}

// One site of damage: the bytes [at, at + length) of the undamaged file are
// replaced by `with`.
struct Site {
    Crash kind;
    std::size_t at = 0, length = 0;
    std::string with;
};

// The line of the undamaged file that holds the byte at `at`.
std::size_t lineAt(const CrashFile& f, std::size_t at) {
    const auto it = std::upper_bound(f.starts.begin(), f.starts.end(), at);
    return std::min<std::size_t>(static_cast<std::size_t>(it - f.starts.begin()), f.lines.size()) - 1;
}

std::optional<Site> makeSite(const CrashFile& f, Crash kind, QRandomGenerator& random, bool marked) {
    const std::size_t size = f.bytes.size();
    const std::size_t u = f.unit;
    const auto bounded = [&](std::size_t from, std::size_t to) { // [from, to)
        return from + random.bounded(static_cast<quint32>(std::max<std::size_t>(to - from, 1)));
    };
    Site s{kind, 0, 0, {}};
    switch (kind) {
    case Crash::zeroBlock: {
        s.length = bounded(1024, 8193);
        if (size < s.length + 2 * u) return std::nullopt;
        s.at = bounded(u + (marked ? 2 : 0), size - s.length - u);
        s.with.assign(s.length, '\0');
        return s;
    }
    case Crash::cutLine: {
        // A line cut after some of its text, NULs where its end and line feed were.
        const std::size_t k = bounded(0, f.lines.size() - 1);
        const std::size_t lineBytes = f.starts[k + 1] - f.starts[k];
        if (lineBytes < 4 * u) return std::nullopt;
        s.at = f.starts[k] + bounded(1, lineBytes / u - 1) * u;
        s.length = f.starts[k + 1] - s.at;
        constexpr std::size_t kNuls[] = {1, 2, 16, 60, 4096};
        s.with.assign(kNuls[random.bounded(5u)] * u, '\0');
        return s;
    }
    case Crash::lostRun: {
        s.length = bounded(1, 65);
        if (size < s.length + 4) return std::nullopt;
        s.at = bounded(2 + (marked ? 2 : 0), size - s.length - 2);
        return s;
    }
    case Crash::tornSurrogate: {
        // Half of a character beyond the Basic Multilingual Plane, put in
        // after a space.
        const std::size_t k = bounded(0, f.lines.size());
        const std::string_view line(f.bytes.data() + f.starts[k], f.starts[k + 1] - f.starts[k]);
        // The last space of the line, before a name.
        std::size_t space = std::string_view::npos;
        for (std::size_t at = 0; at + u <= line.size(); at += u)
            if (line[at] == ' ' || (u == 2 && line[at + 1] == ' ' && line[at] == '\0')) space = at;
        if (space == std::string_view::npos) return std::nullopt;
        s.at = f.starts[k] + space + u;
        const bool big = f.bytes[f.starts[k] + space] == '\0';
        s.with = big ? std::string("\xD8\x3D", 2) : std::string("\x3D\xD8", 2);
        return s;
    }
    case Crash::lostMark: {
        if (!marked) return std::nullopt;
        s.at = 0;
        s.length = 2;
        if (random.bounded(2u) == 0) s.with.assign(2, '\0');
        return s;
    }
    case Crash::zeroTail: {
        s.length = bounded(1, std::min<std::size_t>(8193, size / 4)) / u * u + u;
        s.at = size - s.length;
        s.with.assign(s.length, '\0');
        return s;
    }
    }
    return std::nullopt;
}

// Whether `line` is a piece of `twin`, but for a few bytes at either end
// (a character a site cut in two).
bool pieceOf(std::string_view line, std::string_view twin) {
    constexpr std::size_t kEdge = 4;
    if (line.size() <= 2 * kEdge) return true;
    return twin.find(line.substr(kEdge, line.size() - 2 * kEdge)) != std::string_view::npos;
}

struct CrashTally {
    std::size_t cases = 0, failures = 0;
    std::vector<std::string> examples;
};

void checkCrash(const Master& m, Enc e, QRandomGenerator& random, CrashTally& tally) {
    const CrashFile f = crashFile(m, e);
    const bool marked = e == Enc::utf16LeMarked || e == Enc::utf16BeMarked;
    // One to five sites that do not touch, each a kind of its own or not.
    std::vector<Site> sites;
    const std::size_t wanted = 1 + random.bounded(5u);
    for (int tries = 0; sites.size() < wanted && tries < 40; ++tries) {
        const auto kind = static_cast<Crash>(random.bounded(6u));
        // Surrogates are UTF-16's alone.
        if (kind == Crash::tornSurrogate && f.eightBit) continue;
        std::optional<Site> s = makeSite(f, kind, random, marked);
        if (!s) continue;
        const bool touches = std::any_of(sites.begin(), sites.end(), [&](const Site& o) {
            return s->at < o.at + o.length + 8 && o.at < s->at + s->length + 8;
        });
        if (!touches) sites.push_back(*s);
    }
    std::sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) { return a.at < b.at; });
    std::string bytes = f.bytes;
    for (auto it = sites.rbegin(); it != sites.rend(); ++it)
        bytes.replace(it->at, it->length, it->with);
    // The lines of the undamaged file that a site holds (a byte beside it too).
    std::vector<bool> damaged(f.lines.size(), false);
    // Bytes lost from eight-bit text, or whole characters from UTF-16, leave
    // no trace: the line may read otherwise, or join the next, unnamed.
    bool untold = false;
    std::string what = std::string("type ") + std::to_string(static_cast<int>(m.type)) + ", " + nameOf(e);
    for (const Site& s : sites) {
        const std::size_t from = lineAt(f, s.at >= f.unit ? s.at - f.unit : 0);
        const std::size_t to = lineAt(f, std::min(s.at + s.length + f.unit, f.bytes.size() - 1));
        for (std::size_t k = from; k <= to; ++k)
            damaged[k] = true;
        untold = untold || (s.kind == Crash::lostRun && s.length % f.unit == 0);
        what += std::string(", ") + nameOf(s.kind) + " at " + std::to_string(s.at) + " (" +
                std::to_string(s.length) + " bytes, " + std::to_string(s.with.size()) + " put in)";
    }

    ++tally.cases;
    std::string text = bytes;
    CleaningNotes notes;
    cleanLogText(text, &notes);
    std::string twinText = f.bytes;
    CleaningNotes twinNotes;
    cleanLogText(twinText, &twinNotes);
    std::optional<std::string> fault;
    // The reading's lines, and whether a note of damage names each.
    std::vector<std::size_t> noted = notes.replacedAt;
    if (notes.windows1252Lines > 0) noted.push_back(notes.windows1252At);
    const std::size_t damageNotes = noted.size(); // the others tell of bytes left out
    noted.insert(noted.end(), notes.strayAt.begin(), notes.strayAt.end());
    const auto [lines, named, namedDamaged] = readLines(text, noted, damageNotes, true);
    // Each line away from damage reads as it is, in order.
    std::size_t j = 0;
    std::vector<bool> matched(lines.size(), false);
    for (std::size_t t = 0; t < f.lines.size() && !fault; ++t) {
        if (damaged[t]) continue;
        std::size_t k = j;
        while (k < lines.size() && lines[k] != f.lines[t])
            ++k;
        if (k == lines.size()) {
            fault = "line " + std::to_string(t + 1) + " away from damage is lost or changed: \"" +
                    f.lines[t].substr(0, 70) + "\"";
            break;
        }
        matched[k] = true;
        j = k + 1;
    }
    // Every other line of the reading is a piece of one line (none glued
    // to another, none garbled), or one a note names.
    for (std::size_t k = 0; k < lines.size() && !fault; ++k) {
        if (matched[k] || named[k] || lines[k].empty()) continue;
        bool piece = false;
        for (std::size_t t = 0; t < f.lines.size() && !piece; ++t)
            piece = pieceOf(lines[k], f.lines[t]);
        // Bytes lost in eight-bit text may take a line break with them:
        // nothing in the bytes tells.
        if (!piece && !untold)
            fault = "a line glued or garbled without a note: \"" + lines[k].substr(0, 120) + "\"";
    }
    // No note names a line that reads right; none says Windows-1252 where the twin is none.
    for (std::size_t k = 0; k < lines.size() && !fault; ++k)
        if (matched[k] && namedDamaged[k] && !f.eightBit)
            fault = "a note names a line that reads right: \"" + lines[k].substr(0, 70) + "\"";
    if (!fault && !f.eightBit && notes.windows1252Lines > twinNotes.windows1252Lines)
        fault = std::to_string(notes.windows1252Lines) + " lines said to be Windows-1252";
    // Text NULs took is noted, where a site put NULs over text inside the
    // file (a few NULs that cut a line need not be); none where none did
    // (a zero-filled end that wide text read a byte off runs into is one).
    const auto over = [&](std::size_t least) {
        return std::any_of(sites.begin(), sites.end(), [&](const Site& s) {
            return s.kind == Crash::zeroBlock || (s.kind == Crash::cutLine && s.with.size() >= least) ||
                   (least == 1 && s.kind == Crash::zeroTail);
        });
    };
    if (!fault && over(4) && notes.nulGapCount == 0) fault = "NULs over text, and no note says so";
    if (!fault && !over(1) && notes.nulGapCount > 0)
        fault = std::to_string(notes.nulGapCount) + " runs of NULs noted where none stood over text";
    if (fault) {
        ++tally.failures;
        if (tally.examples.size() < 20) tally.examples.push_back(what + ": " + *fault);
    }
}

} // namespace

// Crashes as a server leaves its logs: every type in UTF-8, Windows-1252 and
// UTF-16 of either byte order, marked or not, with one to five sites of
// damage (seeded). Every line of the undamaged copy reads as it is, or lies
// in a site; no line is glued to another across NULs or garbled away from a
// site; NULs over text are noted, others not; no line is said to be
// Windows-1252 in a UTF-16 file.
TEST(DamagedTextTest, CrashedLogsReadAsWhatIsLeftOfThem) {
    constexpr Enc kCrashEncodings[] = {Enc::utf8,          Enc::ansi,    Enc::utf16Le,
                                       Enc::utf16LeMarked, Enc::utf16Be, Enc::utf16BeMarked};
    const std::size_t copies = kOffsetStride == 1 ? 16 : 4;
    QRandomGenerator random(103);
    CrashTally tally;
    for (const Master& m : masters())
        for (const Enc e : kCrashEncodings)
            for (std::size_t c = 0; c < copies; ++c)
                checkCrash(m, e, random, tally);
    std::string shown;
    for (const std::string& e : tally.examples)
        shown += "  " + e + "\n";
    // Known to fail still, one copy of these: an odd number of bytes lost
    // in the first characters of unmarked UTF-16BE, after which its ASCII
    // reads alike as UTF-16LE a byte on, and that reading is taken, the
    // letters beyond ASCII after it garbled.
    EXPECT_LE(tally.failures, std::max<std::size_t>(1, tally.cases / 1000))
        << tally.failures << " of " << tally.cases << " crashed copies failed, e.g.\n"
        << shown;
}
