// Logs a crash left zeros in, parsed whole and compared with their undamaged
// twins: every type's sample log in UTF-8, Windows-1252, UTF-16 and UTF-32
// of either byte order (marked or not), alone and joined to a part of
// another encoding, with zero blocks where a crash leaves them (at offsets aligned to
// 512 or 4,096 bytes and anywhere, 1 to 65,536 NULs, at a line start,
// reaching into the next line's timestamp, a zero-filled end). No entry
// holds text of two entries; every entry away from the damage is read as in
// the twin; the file's note names each run by its line as an editor shows
// it and the zero-filled end by its bytes and last whole line, and names
// nothing else.

#include "logdump/EntryJson.h"
#include "model/store/LogFile.h"
#include "model/store/LogTypeDetection.h"
#include "model/text/LineSplitting.h"
#include "model/text/TextUtil.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "sample/SampleSession.h"
#include "support/Windows1252Bytes.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kCopies = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kCopies = 1;
#else
constexpr int kCopies = 6;
#endif
#else
constexpr int kCopies = 6;
#endif

enum class Enc { utf8, ansi, utf16Le, utf16Be, utf32Le, utf32Be };

// A part of a file: its bytes, where each of its lines starts in them, and
// the UTF-8 text of each line as it reads undamaged.
struct Part {
    std::string bytes;
    std::vector<std::size_t> starts; // then the end
    std::vector<std::string> lines;
    std::size_t unit = 1;
};

Part encodePart(const std::vector<std::string>& lines, Enc e, bool marked) {
    Part p;
    const bool wide32 = e == Enc::utf32Le || e == Enc::utf32Be;
    p.unit = e == Enc::utf16Le || e == Enc::utf16Be ? 2 : wide32 ? 4 : 1;
    if (marked && e == Enc::utf16Le) p.bytes = "\xFF\xFE";
    if (marked && e == Enc::utf16Be) p.bytes = "\xFE\xFF";
    if (marked && e == Enc::utf32Le) p.bytes = std::string("\xFF\xFE\0\0", 4);
    if (marked && e == Enc::utf32Be) p.bytes = std::string("\0\0\xFE\xFF", 4);
    for (const std::string& line : lines) {
        p.starts.push_back(p.bytes.size());
        const QString text = QString::fromStdString(line + "\n");
        std::string readable;
        if (e == Enc::utf8) {
            p.bytes += line + "\n";
            readable = line;
        } else if (e == Enc::ansi) {
            QString shown;
            for (const char32_t c : text.toUcs4()) {
                const std::optional<char> b = test::ansiByte(c);
                p.bytes += b.value_or('?');
                shown += b ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
            }
            readable = shown.toStdString();
            readable.pop_back();
        } else if (wide32) {
            for (const char32_t c : text.toUcs4()) {
                std::string unit(4, '\0');
                for (int k = 0; k < 4; ++k)
                    unit[static_cast<std::size_t>(e == Enc::utf32Be ? 3 - k : k)] =
                        static_cast<char>((c >> (8 * k)) & 0xFF);
                p.bytes += unit;
            }
            readable = line;
        } else {
            for (const QChar c : text) {
                const char lo = static_cast<char>(c.unicode() & 0xFF),
                           hi = static_cast<char>(c.unicode() >> 8);
                p.bytes += e == Enc::utf16Be ? std::string{hi, lo} : std::string{lo, hi};
            }
            readable = line;
        }
        p.lines.push_back(readable);
    }
    p.starts.push_back(p.bytes.size());
    return p;
}

struct Master {
    LogType type;
    std::vector<std::string> lines;
};

// Each type's sample log as the server writes it, its users given names
// in many scripts.
const std::vector<Master>& masters() {
    static const std::vector<Master> all = [] {
        const std::vector<std::string> names = {"J\u00fcrgen M\u00fcller", "\u5f20\u4f1f", "\u5c71\u7530",
                                                "Zo\u00eb Ren\u00e9e"};
        QRandomGenerator generator(20240305);
        SampleRandom random(generator);
        std::vector<Master> out;
        writeSampleLogs(60, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()),
                        [&](LogType type, const SampleLines& lines) {
                            Master m{type, {}};
                            for (std::size_t i = 0; i < lines.size() && m.lines.size() < 160; ++i) {
                                std::string line = lines[i];
                                const auto& users = sampleUserNames();
                                for (std::size_t u = 0; u < users.size(); ++u)
                                    for (std::size_t at = line.find(users[u]); at != std::string::npos;
                                         at = line.find(users[u], at + 1))
                                        line.replace(at, users[u].size(), names[u % names.size()]);
                                m.lines.push_back(line);
                            }
                            out.push_back(std::move(m));
                        });
        return out;
    }();
    return all;
}

// A file of one or two parts, with its lines over both.
struct File {
    std::string bytes;
    std::vector<std::size_t> starts; // of each line in the bytes, then the end
    std::vector<std::string> lines;
    std::vector<std::size_t> partStart, partUnit; // per part
};

File makeFile(const Master& m, Enc a, bool markA, std::optional<Enc> b) {
    File f;
    const std::size_t half = b ? m.lines.size() / 2 : m.lines.size();
    const std::vector<std::string> first(m.lines.begin(),
                                         m.lines.begin() + static_cast<std::ptrdiff_t>(half));
    const std::vector<std::string> second(m.lines.begin() + static_cast<std::ptrdiff_t>(half), m.lines.end());
    std::vector<Part> parts{encodePart(first, a, markA)};
    if (b) parts.push_back(encodePart(second, *b, true));
    for (const Part& p : parts) {
        const std::size_t base = f.bytes.size();
        f.partStart.push_back(base);
        f.partUnit.push_back(p.unit);
        for (std::size_t k = 0; k + 1 < p.starts.size(); ++k)
            f.starts.push_back(base + p.starts[k]);
        f.lines.insert(f.lines.end(), p.lines.begin(), p.lines.end());
        f.bytes += p.bytes;
    }
    f.starts.push_back(f.bytes.size());
    return f;
}

enum class Kind { alignedBlock, anywhere, lineStart, intoTimestamp, tail, head };

// The bytes [at, at + length) of the undamaged file made NULs.
struct Site {
    Kind kind;
    std::size_t at = 0, length = 0;
};

std::size_t lineAt(const File& f, std::size_t at) { // a mark before the first line is in it
    const auto after = std::upper_bound(f.starts.begin(), f.starts.end(), at);
    return after == f.starts.begin() ? 0 : static_cast<std::size_t>(after - f.starts.begin()) - 1;
}

std::size_t partAt(const File& f, std::size_t at) {
    return static_cast<std::size_t>(std::upper_bound(f.partStart.begin(), f.partStart.end(), at) -
                                    f.partStart.begin()) -
           1;
}

std::optional<Site> makeSite(const File& f, Kind kind, QRandomGenerator& random) {
    const auto bounded = [&](std::size_t from, std::size_t to) { // [from, to)
        return from + random.bounded(static_cast<quint32>(std::max<std::size_t>(to - from, 1)));
    };
    const std::size_t size = f.bytes.size();
    const std::size_t lines = f.lines.size();
    Site s{kind};
    switch (kind) {
    case Kind::alignedBlock: {
        const std::size_t block = random.bounded(2u) == 0 ? 512 : 4096;
        if (size < 3 * block) return std::nullopt;
        s.at = bounded(1, size / block) * block;
        s.length = block * bounded(1, 3);
        break;
    }
    case Kind::anywhere:
        // 1 to 65,536, as many short runs as long ones.
        s.length = std::size_t{1} << random.bounded(17u);
        s.length = bounded(s.length / 2 + 1, s.length + 1);
        s.at = bounded(f.starts[1], size);
        break;
    case Kind::lineStart:
        s.at = f.starts[bounded(1, lines)];
        s.length = bounded(1, 40);
        break;
    case Kind::intoTimestamp: {
        const std::size_t k = bounded(2, lines);
        s.at = f.starts[k] - bounded(1, 6) * f.partUnit[partAt(f, f.starts[k] - 1)];
        s.length = f.starts[k] - s.at + bounded(1, 19) * f.partUnit[partAt(f, f.starts[k])];
        break;
    }
    case Kind::tail:
        s.at = bounded(size / 3, size);
        s.length = size - s.at;
        break;
    case Kind::head: // drawn apart (makeHead)
        return std::nullopt;
    }
    // Whole characters of a wide part, inside one part, after its first line.
    const std::size_t p = partAt(f, s.at);
    const std::size_t unit = f.partUnit[p];
    const std::size_t partEnd = p + 1 < f.partStart.size() ? f.partStart[p + 1] : size;
    s.at = f.partStart[p] + (s.at - f.partStart[p]) / unit * unit;
    s.length = std::max<std::size_t>(s.length / unit, 1) * unit;
    if (s.at < f.starts[lineAt(f, f.partStart[p]) + 1]) return std::nullopt;
    // In eight-bit text, NULs that only line breaks follow up to the end are a zero-filled end too.
    const bool breaksAfter =
        unit == 1 && f.bytes.find_first_not_of("\r\n", s.at + s.length) == std::string::npos;
    if (s.at + s.length >= size || breaksAfter) {
        s.kind = Kind::tail;
        if (s.at + s.length > size) s.length = size - s.at;
    } else if (s.at + s.length + unit > partEnd || s.kind == Kind::tail) {
        return std::nullopt;
    }
    return s;
}

// The name the server gives a log of the type.
QString fileNameOf(LogType type) {
    for (const char* name : {"Event.log", "Access.log", "TopCallStats.log", "ClientStats.log", "Stats.log",
                             "scriptEvent.log", "fmdapi.log", "fmodata.log", "fac.log", "fmscwpc.log",
                             "LoadSchedules.log", "fmsescripterrors.log", "wpe.log"})
        if (detectLogTypeFromFilename(QString::fromLatin1(name)) == type) return QString::fromLatin1(name);
    return {};
}

// The entries of a parse, one JSON object each, without their ids.
std::vector<QJsonObject> entriesOf(const ParseResult& r) {
    std::string json;
    tools::appendEntriesJson(*r.entries, json);
    std::vector<QJsonObject> out;
    for (const std::string_view line : splitLogLines(json)) {
        QJsonObject o =
            QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size()))).object();
        o.remove(QStringLiteral("id"));
        out.push_back(o);
    }
    return out;
}

std::string shown(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).left(160).toStdString();
}

// Whether `text` is made of at most `pieces` + 1 pieces of `lines`, in
// order (a record of several lines joins a piece of each).
bool coveredBy(const std::string& text, const std::string& lines, std::size_t pieces) {
    // reach[k]: the least end in `lines` of text[0, k) made of the pieces so far.
    constexpr std::size_t kNone = std::string::npos;
    std::vector<std::size_t> reach(text.size() + 1, kNone);
    reach[0] = 0;
    for (std::size_t n = 0; n <= pieces; ++n) {
        std::vector<std::size_t> next = reach;
        for (std::size_t from = 0; from < text.size(); ++from) {
            if (reach[from] == kNone) continue;
            for (std::size_t to = from + 1; to <= text.size(); ++to) {
                const std::size_t found = lines.find(text.substr(from, to - from), reach[from]);
                if (found == std::string::npos) break;
                next[to] = std::min(next[to], found + to - from);
            }
        }
        reach = std::move(next);
        if (reach[text.size()] != kNone) return true;
    }
    return false;
}

struct Tally {
    std::size_t cases = 0, failures = 0;
    std::vector<std::string> examples;
};

// A zeroed first disk block, drawn apart so that the other sites keep their draws.
std::optional<Site> makeHead(const File& f, QRandomGenerator& random) {
    const std::size_t blocks[] = {512, 1024, 4096};
    Site s{Kind::head, 0, blocks[random.bounded(3u)]};
    const std::size_t firstPartEnd = f.partStart.size() > 1 ? f.partStart[1] : f.bytes.size();
    if (s.length + 3 * f.partUnit[0] >= firstPartEnd || lineAt(f, s.length) + 4 >= f.lines.size())
        return std::nullopt;
    return s;
}

void checkCopy(const Master& m, const File& f, QRandomGenerator& random, QRandomGenerator& headRandom,
               const std::string& what, Tally& tally) {
    // One to four sites that lie a line apart at least.
    std::vector<Site> sites;
    const std::size_t wanted = 1 + random.bounded(4u);
    for (int tries = 0; sites.size() < wanted && tries < 60; ++tries) {
        const auto kind = static_cast<Kind>(random.bounded(5u));
        std::optional<Site> s = makeSite(f, kind, random);
        if (!s) continue;
        const bool near = std::any_of(sites.begin(), sites.end(), [&](const Site& o) {
            const Site& x = o.at < s->at ? o : *s;
            const Site& y = o.at < s->at ? *s : o;
            return lineAt(f, x.at + x.length - 1) + 3 > lineAt(f, y.at);
        });
        if (!near) sites.push_back(*s);
    }
    std::sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) { return a.at < b.at; });
    if (headRandom.bounded(3u) == 0)
        if (const std::optional<Site> head = makeHead(f, headRandom);
            head && (sites.empty() || lineAt(f, head->length - 1) + 3 <= lineAt(f, sites.front().at)))
            sites.insert(sites.begin(), *head);
    std::string bytes = f.bytes;
    std::vector<bool> damaged(f.lines.size(), false);
    std::string about = what + " (" + std::to_string(f.bytes.size()) + " bytes)";
    for (const Site& s : sites) {
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(s.at), s.length, '\0');
        for (std::size_t k = lineAt(f, s.at); k <= lineAt(f, s.at + s.length - 1); ++k)
            damaged[k] = true;
        about += ", " + std::to_string(s.length) + " NULs at " + std::to_string(s.at);
    }
    ++tally.cases;
    const QString name = fileNameOf(m.type);
    const ParseOutcome twinOutcome = parseLogBytes(name, FileText(std::string(f.bytes)), builtinLogParsers());
    const ParseOutcome outcome = parseLogBytes(name, FileText(std::string(bytes)), builtinLogParsers());
    std::optional<std::string> fault;
    const auto* twin = std::get_if<ParseResult>(&twinOutcome);
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!twin || !result) fault = "not parsed";

    // The lines each twin entry was read from: from the line its timestamp
    // text opens up to the next entry's.
    std::vector<QJsonObject> twinEntries, entries;
    if (!fault) {
        twinEntries = entriesOf(*twin);
        entries = entriesOf(*result);
    }
    std::vector<std::size_t> firstLine(twinEntries.size(), 0);
    bool placed = m.type != LogType::loadSchedules;
    for (std::size_t k = 0, line = 0; k < twinEntries.size() && placed; ++k, ++line) {
        const std::string stamp =
            twinEntries[k].value(QStringLiteral("timestampRaw")).toString().toStdString();
        while (line < f.lines.size() && f.lines[line].find(stamp) == std::string::npos)
            ++line;
        placed = line < f.lines.size();
        firstLine[k] = line;
    }
    // Each entry away from the damage is read as in the twin, in order.
    std::size_t next = 0;
    for (std::size_t k = 0; k < twinEntries.size() && !fault && placed; ++k) {
        const std::size_t last = k + 1 < twinEntries.size() ? firstLine[k + 1] : f.lines.size();
        const bool touched =
            std::any_of(damaged.begin() + static_cast<std::ptrdiff_t>(firstLine[k]),
                        damaged.begin() + static_cast<std::ptrdiff_t>(std::max(last, firstLine[k] + 1)),
                        [](bool d) { return d; });
        std::size_t j = next;
        while (j < entries.size() && entries[j] != twinEntries[k])
            ++j;
        if (j < entries.size()) {
            next = j + 1;
        } else if (!touched) {
            fault = "an entry away from the damage is lost or changed: " + shown(twinEntries[k]);
        }
    }
    // No entry holds text of two: each text of it is a text of the twin's
    // entries, or pieces of the lines of one twin entry.
    std::set<QString> twinTexts;
    for (const QJsonObject& o : twinEntries)
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it->isString()) twinTexts.insert(it->toString());
    for (std::size_t j = 0; j < entries.size() && !fault; ++j) {
        for (auto it = entries[j].begin(); it != entries[j].end() && !fault; ++it) {
            if (!it->isString() || twinTexts.count(it->toString())) continue;
            // A word a field is made of (an enumeration's case) is no text of a line.
            static const QRegularExpression word(QStringLiteral("^[A-Za-z]{1,24}$"));
            if (word.match(it->toString()).hasMatch()) continue;
            // A character a run cut in two reads as U+FFFD.
            std::string text = it->toString().remove(QChar(0xFFFD)).toStdString();
            bool piece = false;
            for (std::size_t k = 0; k < twinEntries.size() && !piece && placed; ++k) {
                const std::size_t last = k + 1 < twinEntries.size() ? firstLine[k + 1] : f.lines.size();
                std::string lines;
                for (std::size_t l = firstLine[k]; l < std::max(last, firstLine[k] + 1); ++l)
                    lines += f.lines[l] + "\n";
                // A record of several lines joins pieces of each; nothing
                // reads on across a run.
                piece = coveredBy(text, lines, std::max(last, firstLine[k] + 1) - firstLine[k] - 1);
            }
            // The text of a twin entry's field, cut short.
            for (auto t = twinTexts.begin(); t != twinTexts.end() && !piece; ++t)
                piece = t->toStdString().find(text) != std::string::npos;
            if (!piece && placed)
                fault = "an entry glued across NULs (" + it.key().toStdString() + "): " + shown(entries[j]);
        }
    }
    // Each line left out after a run, or cut short by one, is a piece of one line
    // (a character a run cut reads as U+FFFD).
    const QString fragment = QStringLiteral("NUL bytes stood ");
    for (const DiagnosticEntry& d : fault ? std::vector<DiagnosticEntry>{} : result->diagnosticEntries) {
        if (!d.reason.startsWith(fragment)) continue;
        const std::string raw = QString(d.sampleRawLine).remove(QChar(0xFFFD)).toStdString();
        const std::string line(trimWhitespaceAndNewlines(raw));
        if (std::none_of(f.lines.begin(), f.lines.end(),
                         [&](const std::string& t) { return t.find(line) != std::string::npos; }))
            fault = "a line left out after NULs is glued: " + line.substr(0, 100);
    }
    // The note names each run by the line of the damaged file that holds it,
    // and the zero-filled end; nothing else.
    if (!fault) {
        std::vector<std::int64_t> runLines;
        std::int64_t swallowed = 0; // line feeds NULs took before
        std::optional<Site> tail;
        std::int64_t tailLine = 0;
        for (const Site& s : sites) {
            const auto line = static_cast<std::int64_t>(lineAt(f, s.at)) + 1 - swallowed;
            if (s.kind == Kind::tail) {
                tail = s;
                tailLine = line;
                break;
            }
            runLines.push_back(line);
            swallowed += static_cast<std::int64_t>(lineAt(f, s.at + s.length) - lineAt(f, s.at));
        }
        const NulGapLines& gaps = result->nulGaps;
        const std::vector<std::int64_t> told(
            runLines.begin(),
            runLines.begin() + static_cast<std::ptrdiff_t>(std::min(runLines.size(), kNulGapsTold)));
        if (gaps.count != static_cast<std::int64_t>(runLines.size()))
            fault = std::to_string(gaps.count) + " runs told, " + std::to_string(runLines.size()) + " made";
        else if (gaps.lines != told)
            fault = "runs told at lines " + std::to_string(gaps.lines.empty() ? 0 : gaps.lines.front()) +
                    "…, made at " + std::to_string(told.empty() ? 0 : told.front()) + "…";
        // A UTF-32LE mark that only zeros follow reads as UTF-16's (FF FE) and a NUL.
        else if (tail &&
                 (std::abs(gaps.tailBytes - static_cast<std::int64_t>(tail->length)) >
                      (tail->at >= 4 && f.bytes.compare(tail->at - 4, 4, std::string("\xFF\xFE\0\0", 4)) == 0
                           ? 2
                           : 0) ||
                  gaps.lastWholeLine != tailLine - 1 ||
                  gaps.tailCutsLine != (f.starts[lineAt(f, tail->at)] != tail->at)))
            fault = "the zero-filled end told as " + std::to_string(gaps.tailBytes) + " bytes after line " +
                    std::to_string(gaps.lastWholeLine) + ", made " + std::to_string(tail->length) +
                    " after line " + std::to_string(tailLine - 1);
        else if (!tail && gaps.tailBytes != 0)
            fault = "a zero-filled end told where none is";
        else if (!nulGapMessage(*result) && !sites.empty())
            fault = "no note";
    }
    if (fault) {
        ++tally.failures;
        if (tally.examples.size() < 12) tally.examples.push_back(about + ": " + *fault);
    }
}

} // namespace

TEST(CrashedLogsTest, ReadApartToldAndNumberedAsTheFileHasThem) {
    for (const Master& m : masters())
        ASSERT_FALSE(fileNameOf(m.type).isEmpty()) << rawValue(m.type);
    struct Layout {
        const char* what;
        Enc a;
        bool marked;
        std::optional<Enc> b;
    };
    const Layout layouts[] = {
        {"UTF-8", Enc::utf8, false, std::nullopt},
        {"Windows-1252", Enc::ansi, false, std::nullopt},
        {"UTF-16LE", Enc::utf16Le, false, std::nullopt},
        {"UTF-16LE with mark", Enc::utf16Le, true, std::nullopt},
        {"UTF-16BE", Enc::utf16Be, false, std::nullopt},
        {"UTF-16BE with mark", Enc::utf16Be, true, std::nullopt},
        {"UTF-8 joined to UTF-16LE", Enc::utf8, false, Enc::utf16Le},
        {"UTF-16BE joined to UTF-8", Enc::utf16Be, true, Enc::utf8},
    };
    // UTF-32 draws its damage apart, so that the layouts above keep theirs.
    const Layout utf32Layouts[] = {
        {"UTF-32LE with mark", Enc::utf32Le, true, std::nullopt},
        {"UTF-32BE with mark", Enc::utf32Be, true, std::nullopt},
        {"UTF-32LE", Enc::utf32Le, false, std::nullopt},
        {"UTF-32BE", Enc::utf32Be, false, std::nullopt},
        {"UTF-8 joined to UTF-32LE", Enc::utf8, false, Enc::utf32Le},
        {"UTF-32BE joined to UTF-16LE", Enc::utf32Be, true, Enc::utf16Le},
    };
    Tally tally;
    QRandomGenerator headRandom(7);
    const auto checkAll = [&](const Master& m, const Layout& l, QRandomGenerator& r) {
        const File f = makeFile(m, l.a, l.marked, l.b);
        for (int c = 0; c < kCopies; ++c)
            checkCopy(m, f, r, headRandom, std::string(l.what) + ", " + std::string(rawValue(m.type)), tally);
    };
    // Draws each of which once found a fault.
    const std::pair<quint32, quint32> seeds[] = {{105, 32},  {2, 9},     {12, 19},  {44, 51},
                                                 {101, 108}, {193, 200}, {214, 221}};
    for (const auto& [seed, utf32Seed] : seeds) {
        QRandomGenerator random(seed), utf32Random(utf32Seed);
        for (const Master& m : masters()) {
            for (const Layout& l : layouts)
                checkAll(m, l, random);
            for (const Layout& l : utf32Layouts)
                checkAll(m, l, utf32Random);
        }
    }
    std::string examples;
    for (const std::string& e : tally.examples)
        examples += "  " + e + "\n";
    EXPECT_EQ(tally.failures, 0u) << tally.failures << " of " << tally.cases
                                  << " crashed copies failed, e.g.\n"
                                  << examples;
}

namespace {

std::string nuls(std::size_t n) {
    return std::string(n, '\0');
}

const char* const kAccess1 = "2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient \"WS-1 (Anna) "
                             "[192.168.1.10]\" opening a connection from \"192.168.1.10\" using \"FileMaker "
                             "Pro 20.3.1 [fmapp]\" as \"Admin\".";
const char* const kAccess2 = "2024-03-05 02:00:02.000 -0800\tInformation\t22\tfms\tClient \"WS-2 (Ben) "
                             "[192.168.1.11]\" closing a connection.";
const char* const kEvent1 =
    "2024-03-05 02:00:01.000 -0800\tInformation\t150\tfms\tSchedule \"Backup\" completed.";
const char* const kEvent2 =
    "2024-03-05 02:00:02.000 -0800\tWarning\t30\tfms\tClient \"WS-2\" was disconnected.";
const char* const kEvent3 =
    "2024-03-05 02:00:03.000 -0800\tInformation\t94\tfms\tDatabase \"Orders\" opened.";

struct Read {
    std::vector<QJsonObject> entries;
    std::vector<std::string> fragments; // lines left out after NULs or cut short by them
    NulGapLines gaps;
    QString note;
};

Read read(const QString& name, const std::string& bytes) {
    const ParseOutcome outcome = parseLogBytes(name, FileText(std::string(bytes)), builtinLogParsers());
    Read r;
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) return r;
    r.entries = entriesOf(*result);
    for (const DiagnosticEntry& d : result->diagnosticEntries)
        if (d.reason.startsWith(QStringLiteral("NUL bytes stood "))) // after them, or over its end
            r.fragments.push_back(d.sampleRawLine.toStdString());
    r.gaps = result->nulGaps;
    r.note = nulGapMessage(*result).value_or(QString());
    return r;
}

// ASCII text as UTF-16 of either byte order, without a mark.
std::string utf16(const std::string& ascii, bool big) {
    std::string out;
    for (const char c : ascii)
        out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

std::string field(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString().toStdString();
}

} // namespace

// What follows a run of NULs is never part of the entry before it: it opens
// an entry of its own, or is left out and reported; the entry before ends at
// the run. Each run is counted and named by its line, however short.
TEST(CrashedLogsTest, TextAfterNulsIsNeverPartOfTheEntryBefore) {
    const std::string a1 = kAccess1, a2 = kAccess2, e1 = kEvent1, e2 = kEvent2, e3 = kEvent3;
    const std::string cut = a1.substr(0, a1.size() - 4);
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        std::vector<std::string> descriptions; // of the entries read
        std::vector<std::string> fragments;
        std::vector<std::int64_t> lines; // of the runs told
    } cases[] = {
        {"16 NULs over the end of a line and the next line's timestamp start",
         "Access.log",
         cut + nuls(16) + a2.substr(12) + "\n",
         {cut.substr(cut.find("Client"))},
         {a2.substr(12)},
         {1}},
        {"one NUL at a line start",
         "Event.log",
         e1 + "\n" + nuls(1) + e2.substr(1) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(1)},
         {2}},
        {"four NULs inside a line",
         "Event.log",
         e1 + "\n" + e2.substr(0, 60) + nuls(4) + e2.substr(64) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", e2.substr(e2.find("Client"), 60 - e2.find("Client")),
          "Database \"Orders\" opened."},
         {e2.substr(64)},
         {2}},
        {"two NULs over text inside a line",
         "Event.log",
         e1 + "\n" + e2.substr(0, 60) + nuls(2) + e2.substr(62) + "\n",
         {"Schedule \"Backup\" completed.", e2.substr(e2.find("Client"), 60 - e2.find("Client"))},
         {e2.substr(62)},
         {2}},
        {"one NUL over a digit of a figure",
         "Event.log",
         e1 + "\n" + e2.substr(0, 38) + nuls(1) + e2.substr(39) + "\n",
         {"Schedule \"Backup\" completed."},
         {e2.substr(39)},
         {2}},
        {"a zero block over continuation lines",
         "Event.log",
         e1 + "\nfirst more\n" + nuls(600) + "second more\nthird more\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.\nfirst more", "Database \"Orders\" opened."},
         {"second more", "third more"},
         {3}},
        {"UTF-16BE joined with UTF-16LE, NULs over the big-endian part's last line feed and more",
         "Event.log",
         [&] {
             std::string bytes = utf16(e1 + "\n" + e2 + "\n", true) + utf16(e3 + "\n", false);
             const std::size_t join = 2 * (e1.size() + e2.size() + 2);
             bytes.replace(join - 6, 6, nuls(6));
             return bytes;
         }(),
         {"Schedule \"Backup\" completed.", e2.substr(e2.find("Client"), e2.size() - 2 - e2.find("Client")),
          "Database \"Orders\" opened."},
         {},
         {2}},
        {"UTF-16BE joined with UTF-16LE, NULs over the big-endian part's last line feed and the next line's "
         "start",
         "Event.log",
         [&] {
             std::string bytes = utf16(e1 + "\n" + e2 + "\n", true) + utf16(e3 + "\n" + e1 + "\n", false);
             const std::size_t join = 2 * (e1.size() + e2.size() + 2);
             bytes.replace(join - 2, 8, nuls(8));
             return bytes;
         }(),
         {"Schedule \"Backup\" completed.", e2.substr(e2.find("Client")), "Schedule \"Backup\" completed."},
         {e3.substr(3)},
         {2}},
        {"one NUL over a digit of a line's timestamp",
         "Event.log",
         e1 + "\n" + e2.substr(0, 18) + nuls(1) + e2.substr(19) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 18), e2.substr(19)},
         {2}},
        {"one NUL over the second digit of a line's timestamp",
         "Event.log",
         e1 + "\n" + e2.substr(0, 1) + nuls(1) + e2.substr(2) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 1), e2.substr(2)},
         {2}},
        {"a CR LF line, NULs over its line feed and the next line's timestamp start",
         "Access.log",
         a1 + "\r" + nuls(16) + a2.substr(15) + "\r\n" + a1 + "\r\n",
         {a1.substr(a1.find("Client")), a1.substr(a1.find("Client"))},
         {a2.substr(15)},
         {1}},
        {"the same in UTF-16LE",
         "Access.log",
         utf16(a1 + "\r", false) + nuls(32) + utf16(a2.substr(15) + "\r\n" + a1 + "\r\n", false),
         {a1.substr(a1.find("Client")), a1.substr(a1.find("Client"))},
         {a2.substr(15)},
         {1}},
        {"two zeros over the first character of UTF-16LE",
         "Event.log",
         nuls(2) + utf16(e1.substr(1) + "\n" + e2 + "\n", false),
         {"Client \"WS-2\" was disconnected."},
         {}, // no entry before it: the parser reports the line
         {1}},
        {"one NUL over a digit of a line's milliseconds",
         "Event.log",
         e1 + "\n" + e2.substr(0, 21) + nuls(1) + e2.substr(22) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 21), e2.substr(22)},
         {2}},
        {"two NULs over the zone's sign and first digit",
         "Event.log",
         e1 + "\n" + e2.substr(0, 24) + nuls(2) + e2.substr(26) + "\n" + e3 + "\n",
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 24), e2.substr(26)},
         {2}},
        {"one NUL over a digit of a line's milliseconds, UTF-16LE",
         "Event.log",
         utf16(e1 + "\n" + e2.substr(0, 22), false) + nuls(2) +
             utf16(e2.substr(23) + "\n" + e3 + "\n", false),
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 22), e2.substr(23)},
         {2}},
        {"one NUL over a digit of a line's timestamp, UTF-16LE",
         "Event.log",
         utf16(e1 + "\n" + e2.substr(0, 18), false) + nuls(2) +
             utf16(e2.substr(19) + "\n" + e3 + "\n", false),
         {"Schedule \"Backup\" completed.", "Database \"Orders\" opened."},
         {e2.substr(0, 18), e2.substr(19)},
         {2}},
        // A file joined after a line its file did not end starts a line of
        // its own, which the file does not have: the run after it is told at
        // the line an editor shows.
        {"UTF-8 without a final line feed joined with UTF-16LE, a run in the line after the join",
         "Event.log",
         e1 + "\n" + e2 + "\xFF\xFE" + utf16(e3 + "\n" + e1.substr(0, 40), false) + nuls(16) +
             utf16("more text\n" + e2 + "\n", false),
         {"Schedule \"Backup\" completed.", "Client \"WS-2\" was disconnected.",
          "Database \"Orders\" opened.", "Client \"WS-2\" was disconnected."},
         {"more text"},
         {3}},
        {"UTF-16BE without a final line feed joined with UTF-8 behind its mark, the same",
         "Event.log",
         utf16(e1 + "\n" + e2, true) + "\xEF\xBB\xBF" + e3 + "\n" + e1.substr(0, 40) + nuls(8) +
             "more text\n" + e2 + "\n",
         {"Schedule \"Backup\" completed.", "Client \"WS-2\" was disconnected.",
          "Database \"Orders\" opened.", "Client \"WS-2\" was disconnected."},
         {"more text"},
         {3}},
        {"UTF-16BE with CR LF, NULs over the line feed before UTF-16LE with its mark",
         "Event.log",
         utf16(e1 + "\r\n" + e2 + "\r", true) + nuls(2) + "\xFF\xFE" + utf16(e3 + "\n", false),
         {"Schedule \"Backup\" completed.", "Client \"WS-2\" was disconnected.",
          "Database \"Orders\" opened."},
         {},
         {3}}, // where the text after them starts: the carriage return left ends line 2
        // The same where the text after them opens no entry: not kept inside
        // the line the carriage return ends (a lone one before no entry
        // stays inside its line), also at a join of eight-bit text and
        // UTF-16 without a mark.
        {"UTF-16BE with CR LF, NULs over the line feed and the start of a line of UTF-16LE",
         "Event.log",
         utf16(e1 + "\r\n" + e2 + "\r", true) + nuls(22) + "\xFF\xFE" +
             utf16(e3.substr(12) + "\n" + e1 + "\n", false),
         {"Schedule \"Backup\" completed.", "Client \"WS-2\" was disconnected.",
          "Schedule \"Backup\" completed."},
         {e3.substr(12)},
         {3}},
        {"Windows-1252 with CR LF, NULs over the line feed and the start of a line of UTF-16LE",
         "Event.log",
         e1 + "\r\n" + e2 + " M\xFCller\r" + nuls(24) + utf16(e3.substr(12) + "\n" + e1 + "\n", false),
         {"Schedule \"Backup\" completed.", "Client \"WS-2\" was disconnected. M\xC3\xBCller",
          "Schedule \"Backup\" completed."},
         {e3.substr(12)},
         {3}},
        {"runs in lines 2, 5, 8 and 11",
         "Event.log",
         [&] {
             std::string text;
             for (int k = 1; k <= 12; ++k)
                 text += k % 3 == 2 ? e1.substr(0, 40) + nuls(8) + "more text\n" : e3 + "\n";
             return text;
         }(),
         {},
         {"more text", "more text", "more text", "more text"},
         {2, 5, 8, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(QString::fromLatin1(c.name), c.bytes);
        if (!c.descriptions.empty()) {
            std::vector<std::string> descriptions;
            for (const QJsonObject& o : r.entries)
                descriptions.push_back(field(o, "description"));
            EXPECT_EQ(descriptions, c.descriptions);
        }
        EXPECT_EQ(r.fragments, c.fragments);
        EXPECT_EQ(r.gaps.count, static_cast<std::int64_t>(c.lines.size()));
        EXPECT_EQ(r.gaps.lines, c.lines);
        EXPECT_FALSE(r.note.isEmpty());
    }
    // The Access example: one entry, its account not glued to the next line.
    const Read access = read(QStringLiteral("Access.log"), cut + nuls(16) + a2.substr(12) + "\n");
    ASSERT_EQ(access.entries.size(), 1u);
    EXPECT_EQ(field(access.entries[0], "accountName").find("2:00"), std::string::npos);
}

// A line whose end NULs took, beginning as a timestamp, is left out and said
// to be cut short by them, not to follow them; a line after the run is.
TEST(CrashedLogsTest, ALineNulsCutShortIsToldAsCutNotAsAfterThem) {
    const std::string a1 = kAccess1, a2 = kAccess2;
    for (const std::size_t kept : {std::size_t{4}, std::size_t{15}, std::size_t{18}}) {
        SCOPED_TRACE(kept);
        const std::string cutLine = a2.substr(0, kept);
        const std::string bytes = a1 + "\n" + cutLine + nuls(40) + "\n" + a1 + "\n";
        const ParseOutcome outcome =
            parseLogBytes(QStringLiteral("Access.log"), FileText(std::string(bytes)), builtinLogParsers());
        const auto* result = std::get_if<ParseResult>(&outcome);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->entries->size(), 2u);
        std::vector<QString> reasons;
        for (const DiagnosticEntry& d : result->diagnosticEntries)
            if (trimWhitespaceAndNewlines(d.sampleRawLine.toStdString()) == cutLine &&
                d.reason.startsWith(QStringLiteral("NUL bytes stood")))
                reasons.push_back(d.reason);
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_TRUE(reasons[0].startsWith(QStringLiteral("NUL bytes stood over the rest of this line")))
            << reasons[0].toStdString();
    }
}

// A stack frame after a run of NULs is another error's, or a lost one's: it
// is not folded into the error before the run.
TEST(CrashedLogsTest, AFrameAfterNulsIsNotFoldedIntoTheErrorBefore) {
    const std::string error = "2024-03-05 02:00:01.000 -0800 [pool-1-thread-3] Error: lost connection";
    const std::string frame1 = "2024-03-05 02:00:01.001 -0800 [pool-1-thread-3] 1 com.fm.Session.read";
    const std::string frame2 = "2024-03-05 02:00:01.002 -0800 [pool-1-thread-3] 2 com.fm.Session.run";
    const Read whole = read(QStringLiteral("fmscwpc.log"), error + "\n" + frame1 + "\n" + frame2 + "\n");
    ASSERT_EQ(whole.entries.size(), 1u);
    const Read r =
        read(QStringLiteral("fmscwpc.log"), error + "\n" + frame1 + "\n" + nuls(512) + frame2 + "\n");
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[0].value(QStringLiteral("stackDepth")).toInt(), 1);
    EXPECT_EQ(r.gaps.lines, std::vector<std::int64_t>{3});
}

// A zero-filled end is told with its bytes and the last whole line, also
// where it cut a line short.
TEST(CrashedLogsTest, AZeroFilledEndIsTold) {
    std::string text;
    for (int k = 1; k <= 60; ++k)
        text += std::string(kEvent3) + "\n";
    const std::size_t line = std::string(kEvent3).size() + 1;
    const struct {
        const char* what;
        std::size_t at;
        std::int64_t lastWhole;
        bool cut;
    } cases[] = {
        {"over 35 lines, from inside line 26", 25 * line + 30, 25, true},
        {"over 35 whole lines", 25 * line, 25, false},
        {"over the end of the first line", 10, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = text.substr(0, c.at) + nuls(text.size() - c.at);
        const Read r = read(QStringLiteral("Event.log"), bytes);
        EXPECT_EQ(r.gaps.count, 0);
        EXPECT_EQ(r.gaps.tailBytes, static_cast<std::int64_t>(text.size() - c.at));
        EXPECT_EQ(r.gaps.lastWholeLine, c.lastWhole);
        EXPECT_EQ(r.gaps.tailCutsLine, c.cut);
        EXPECT_TRUE(r.note.contains(QString::number(text.size() - c.at))) << r.note.toStdString();
    }
}

// UTF-16 whose zero-filled end took a UTF-8 part joined after it, so that
// the file ends in an odd number of zeros: no byte was lost from the UTF-16
// text, so a run inside it is a run, the line after it read apart, and the
// end's zeros are all counted, no "�" put in.
TEST(CrashedLogsTest, AnOddZeroFilledEndLeavesUtf16InItsPlace) {
    std::string text;
    for (int k = 0; k < 80; ++k)
        text += "2024-03-05 02:00:1" + std::to_string(k % 10) +
                ".000 -0800\tInformation\t638\tfms\tClient \"WS-" + std::to_string(k) +
                "\" opening a connection.\n";
    std::vector<std::size_t> ends; // of each line, after its line feed
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ends.push_back(at + 1);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE with mark" : "UTF-16LE");
        const std::string mark = big ? "\xFE\xFF" : "";
        std::string bytes = mark + utf16(text, big);
        // NULs over the end of the third line and its line feed, exactly.
        const std::size_t lineEnd = mark.size() + 2 * ends[2];
        bytes.replace(lineEnd - 24, 24, nuls(24));
        // And a zero-filled end from inside the 49th line on, over 301 bytes of a part after.
        const std::size_t tailAt = mark.size() + 2 * ends[47] + 10;
        bytes.replace(tailAt, bytes.size() - tailAt, nuls(bytes.size() - tailAt + 301));
        const Read r = read(QStringLiteral("Access.log"), bytes);
        EXPECT_EQ(r.entries.size(), 48u);
        for (std::size_t k = 0; k < std::min<std::size_t>(r.entries.size(), 48); ++k)
            EXPECT_EQ(field(r.entries[k], "clientName"), "WS-" + std::to_string(k)) << k;
        EXPECT_EQ(r.gaps.count, 1);
        EXPECT_EQ(r.gaps.lines, std::vector<std::int64_t>{3});
        EXPECT_EQ(r.gaps.tailBytes, static_cast<std::int64_t>(bytes.size() - tailAt));
        EXPECT_EQ(r.gaps.lastWholeLine, 47); // the run took a line feed
        EXPECT_FALSE(r.note.contains(QStringLiteral("replaced"))) << r.note.toStdString();
    }
}
