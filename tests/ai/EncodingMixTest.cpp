// Logs of every type, written in every encoding a server, an editor or a
// script saves them in, joined with `cat` in every order (at a line start,
// or inside a line where a file has no final line feed), one line saved
// otherwise, a byte lost: each copy reads as its UTF-8 twin, with the same
// entries and the same assistant context, and says what it read otherwise.
// The masters are the sample logs with people named in several languages.

#include "../bench/ServerLogNames.h"
#include "ai/AssistantPrompts.h"
#include "ai/context/StoreContextSource.h"
#include "logdump/EntryJson.h"
#include "model/store/DataStore.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "sample/SampleSession.h"
#include "support/JoinedFiles.h"
#include "support/Windows1252Bytes.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

enum class Enc { utf8, utf8Marked, utf16Le, utf16LeMarked, utf16Be, utf16BeMarked, utf32Le, utf32Be, ansi };
constexpr std::array<Enc, 9> kEncodings = {Enc::utf8,          Enc::utf8Marked, Enc::utf16Le,
                                           Enc::utf16LeMarked, Enc::utf16Be,    Enc::utf16BeMarked,
                                           Enc::utf32Le,       Enc::utf32Be,    Enc::ansi};

const char* nameOf(Enc e) {
    switch (e) {
    case Enc::utf8:
        return "UTF-8";
    case Enc::utf8Marked:
        return "UTF-8 with mark";
    case Enc::utf16Le:
        return "UTF-16LE";
    case Enc::utf16LeMarked:
        return "UTF-16LE with mark";
    case Enc::utf16Be:
        return "UTF-16BE";
    case Enc::utf16BeMarked:
        return "UTF-16BE with mark";
    case Enc::utf32Le:
        return "UTF-32LE with mark";
    case Enc::utf32Be:
        return "UTF-32BE with mark";
    case Enc::ansi:
        return "Windows-1252";
    }
    return "";
}

bool eightBit(Enc e) {
    return e == Enc::utf8 || e == Enc::utf8Marked || e == Enc::ansi;
}

using test::ansiByte;

// The text's bytes in the encoding, its byte-order mark in front where it has one and `marked`.
std::string encode(const std::string& utf8, Enc e, bool marked = true) {
    if (e == Enc::utf8) return utf8;
    if (e == Enc::utf8Marked) return (marked ? "\xEF\xBB\xBF" : "") + utf8;
    std::string out;
    const QString text = QString::fromStdString(utf8);
    if (e == Enc::ansi) {
        for (const char32_t c : text.toUcs4()) {
            const std::optional<char> b = ansiByte(c);
            EXPECT_TRUE(b) << "not in Windows-1252: U+" << std::hex << static_cast<unsigned>(c);
            out += b.value_or('?');
        }
        return out;
    }
    if (e == Enc::utf32Le || e == Enc::utf32Be) {
        const bool big = e == Enc::utf32Be;
        if (marked) out = big ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
        for (const char32_t c : text.toUcs4()) {
            const char b[4] = {static_cast<char>(c >> 24), static_cast<char>((c >> 16) & 0xFF),
                               static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
            out += big ? std::string(b, 4) : std::string{b[3], b[2], b[1], b[0]};
        }
        return out;
    }
    const bool big = e == Enc::utf16Be || e == Enc::utf16BeMarked;
    if (marked && e == Enc::utf16LeMarked) out = "\xFF\xFE";
    if (marked && e == Enc::utf16BeMarked) out = "\xFE\xFF";
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// People and places as logs name them; the Western ones are all in Windows-1252
// (with "ß“", whose bytes DF 93 are also a UTF-8 character).
const std::vector<std::string> kWorldNames = {
    "J\u00fcrgen Gr\u00f6\u00dfe",   "Fran\u00e7ois Lef\u00e8vre",           "Wojciech \u0141ukasiewicz",
    "\u5c71\u7530 \u592a\u90ce",     "Tr\u01b0\u01a1ng V\u0103n H\u01b0ng",  "\u0218tefan Pu\u0219ca\u0219",
    "Zo\u00eb \U0001F600",           "Nguy\u1ec5n Th\u1ecb L\u01b0\u01a1ng", "\u0218\u021b",
    "Ay\u015fe M\u0259mm\u0259dova",
};
const std::vector<std::string> kWesternNames = {
    "J\u00fcrgen Gr\u00f6\u00dfe", "Fran\u00e7ois Lef\u00e8vre", "Fu\u00df\u201c \u00c4rger",
    "Zo\u00eb Ren\u00e9e",         "S\u00f8ren \u00c6r\u00f8",   "Ma\u00eftre \u00ab Ol\u00e9 \u00bb",
};

struct Master {
    LogType type;
    QString name;
    std::vector<std::string> lines;
};

std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The first lines of each type's sample log, the sample users renamed.
std::vector<Master> masters(bool western) {
    const std::vector<std::string>& names = western ? kWesternNames : kWorldNames;
    QRandomGenerator generator(20240305);
    SampleRandom random(generator);
    std::vector<Master> out;
    writeSampleLogs(100, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone("Europe/Berlin")),
                    [&](LogType type, const SampleLines& lines) {
                        Master m{type, QString::fromLatin1(bench::serverLogFileName(type)), {}};
                        for (std::size_t i = 0; i < lines.size() && m.lines.size() < 14; ++i) {
                            std::string line = lines[i];
                            const auto& users = sampleUserNames();
                            for (std::size_t u = 0; u < users.size(); ++u)
                                line = replaceAll(line, users[u], names[u % names.size()]);
                            m.lines.push_back(line);
                        }
                        out.push_back(std::move(m));
                    });
    return out;
}

// A copy and its twin: the same text all in UTF-8, joined the same way.
struct Copy {
    explicit Copy(std::string name)
        : what(std::move(name)) {}
    std::string what;
    std::string bytes, twin;
    std::set<std::size_t> ansiLines; // lines of the twin holding more than ASCII saved as Windows-1252
    bool otherNonAscii = false;      // more than ASCII saved otherwise
    void add(const std::string& text, Enc e, bool marked = true) {
        if (e == Enc::ansi) {
            std::size_t line = static_cast<std::size_t>(std::count(twin.begin(), twin.end(), '\n'));
            for (const char c : text) {
                if (static_cast<unsigned char>(c) >= 0x80) ansiLines.insert(line);
                line += c == '\n';
            }
        } else {
            otherNonAscii = otherNonAscii || std::any_of(text.begin(), text.end(), [](char c) {
                                return static_cast<unsigned char>(c) >= 0x80;
                            });
        }
        twin += text;
        bytes += encode(text, e, marked);
    }
    // `text` in `e` after a line that the file before did not end.
    void addInLine(const std::string& text, Enc e, Enc before) {
        const bool marked = e == Enc::utf8Marked || e == Enc::utf16LeMarked || e == Enc::utf16BeMarked ||
                            e == Enc::utf32Le || e == Enc::utf32Be;
        if (test::joinStartsALine(layoutOf(before), layoutOf(e), marked, text)) twin += '\n';
        add(text, e);
    }
    static test::Layout layoutOf(Enc e) {
        // In the order of `Enc`.
        constexpr test::Layout kLayouts[] = {
            test::Layout::eightBit, test::Layout::eightBit, test::Layout::utf16Le,
            test::Layout::utf16Le,  test::Layout::utf16Be,  test::Layout::utf16Be,
            test::Layout::utf32Le,  test::Layout::utf32Be,  test::Layout::eightBit};
        return kLayouts[static_cast<std::size_t>(e)];
    }
};

std::string linesText(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                      const char* end, bool finalEnd = true) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += lines[i] + (i + 1 < to || finalEnd ? end : "");
    return out;
}

// The entries as logdump prints them; an entry without a time of its own
// (the schedule-loading log's) is dated when it is read, which is left out.
std::string entriesJson(const ParseResult& result) {
    std::string out;
    tools::appendEntriesJson(*result.entries, out);
    static const QRegularExpression readTime(
        QStringLiteral("\"timestamp\":\"[^\"]*\",(\"timestampRaw\":\"\")"));
    return QString::fromStdString(out).replace(readTime, QStringLiteral("\\1")).toStdString();
}

// The first entry that differs, as read and in the twin.
std::string firstDifference(const ParseResult& result, const ParseResult& twin) {
    const QStringList got = QString::fromStdString(entriesJson(result)).split(u'\n');
    const QStringList want = QString::fromStdString(entriesJson(twin)).split(u'\n');
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i]) return QString(got[i] + u'\n' + want[i]).toStdString();
    return {};
}

QStringList reportsOf(const ParseResult& result) {
    QStringList out;
    for (const DiagnosticEntry& d : result.diagnosticEntries)
        out << d.reason + u'|' + d.sampleRawLine;
    return out;
}

QString aiContext(const ParseResult& result) {
    DataStore store;
    store.ingest(result);
    StoreContextSource window(store);
    window.view = ActiveView::log(result.type);
    return aiContextForActiveView(window.view, window);
}

const QString kWhole1252 =
    QStringLiteral("The file is not UTF-8: it holds bytes that are no UTF-8 text and no "
                   "UTF-8 character. It was read as Windows-1252 (Western European).");

QString lines1252(std::size_t n) {
    return n == 1 ? QStringLiteral("One line of the file is no UTF-8 text; it was read as Windows-1252 "
                                   "(Western European).")
                  : QStringLiteral("%1 lines of the file are no UTF-8 text; they were read as "
                                   "Windows-1252 (Western European).")
                        .arg(n);
}

// Every copy reads as its twin: the same entries and assistant context; the
// twin's reports, after one note that counts the lines read as Windows-1252
// where there are such (and none for UTF-8, whatever letters it holds).
void expectReadsAsTwin(const Master& m, const Copy& c, const LogParserTable& parsers, bool context,
                       int& failures) {
    SCOPED_TRACE(m.name.toStdString() + ": " + c.what);
    const ParseOutcome twinOutcome = parseLogBytes(m.name, c.twin, parsers);
    const ParseOutcome outcome = parseLogBytes(m.name, c.bytes, parsers);
    const auto* twin = std::get_if<ParseResult>(&twinOutcome);
    const auto* result = std::get_if<ParseResult>(&outcome);
    ASSERT_TRUE(twin);
    ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
    const int before = failures;
    const auto check = [&](bool ok) {
        failures += ok ? 0 : 1;
        return ok;
    };
    EXPECT_TRUE(check(result->type == twin->type));
    EXPECT_TRUE(check(result->entryCount == twin->entryCount))
        << result->entryCount << " entries, the twin " << twin->entryCount;
    EXPECT_TRUE(check(entriesJson(*result) == entriesJson(*twin))) << firstDifference(*result, *twin);
    QStringList reports = reportsOf(*result);
    const QStringList twinReports = reportsOf(*twin);
    if (c.ansiLines.empty()) {
        EXPECT_TRUE(check(!encodingMessage(*result))) << encodingMessage(*result)->toStdString();
    } else {
        const std::optional<QString> said = encodingMessage(*result);
        const bool whole = said == kWhole1252 && !c.otherNonAscii;
        EXPECT_TRUE(check(whole || said == lines1252(c.ansiLines.size())))
            << said.value_or(QString()).toStdString() << " (" << c.ansiLines.size() << " lines)";
        if (!reports.isEmpty() && said && reports.front().startsWith(*said + u'|')) reports.removeFirst();
    }
    EXPECT_TRUE(check(reports == twinReports)) << reports.join(u'\n').toStdString();
    if (context) {
        EXPECT_TRUE(check(aiContext(*result) == aiContext(*twin)));
    }
    if (failures > before + 3) failures = before + 3; // one copy counts a few at most
}

// The joins of encodings `a` then `b` (each with its mark): at a line start,
// the first part's lines ended by CR LF in every other pair; and inside a
// line, the first part without its final line feed.
std::vector<Copy> pairCopies(const Master& m, Enc a, Enc b, bool crlf) {
    const std::size_t half = m.lines.size() / 2;
    std::vector<Copy> out;
    Copy atStart{std::string(nameOf(a)) + (crlf ? " (CR LF)" : "") + ", then " + nameOf(b)};
    atStart.add(linesText(m.lines, 0, half, crlf ? "\r\n" : "\n"), a);
    atStart.add(linesText(m.lines, half, m.lines.size(), "\n"), b);
    out.push_back(atStart);
    // Two eight-bit files joined inside a line make a line of two encodings:
    // no reading can tell where one ends.
    if (!(eightBit(a) && eightBit(b) && (a == Enc::ansi) != (b == Enc::ansi))) {
        Copy inLine{std::string(nameOf(a)) + " without a final line feed, then " + nameOf(b)};
        inLine.add(linesText(m.lines, 0, half, crlf ? "\r\n" : "\n", false), a);
        inLine.addInLine(linesText(m.lines, half, m.lines.size(), "\n"), b, a);
        out.push_back(inLine);
    }
    return out;
}

bool fits1252(const Master& m) {
    for (const std::string& line : m.lines)
        for (const char32_t c : QString::fromStdString(line).toUcs4())
            if (!ansiByte(c)) return false;
    return true;
}

TEST(EncodingMixTest, EveryJoinOfEncodingsReadsAsItsUtf8Twin) {
    const LogParserTable& parsers = builtinLogParsers();
    const std::vector<Master> world = masters(false), western = masters(true);
    ASSERT_EQ(world.size(), 13u);
    int failures = 0;
    std::size_t copies = 0;
    for (std::size_t t = 0; t < world.size(); ++t) {
        ASSERT_TRUE(fits1252(western[t])) << western[t].name.toStdString();
        std::size_t k = 0;
        for (const Enc a : kEncodings)
            for (const Enc b : kEncodings) {
                const Master& m = a == Enc::ansi || b == Enc::ansi ? western[t] : world[t];
                for (const Copy& c : pairCopies(m, a, b, ++k % 2 == 0)) {
                    expectReadsAsTwin(m, c, parsers, true, failures);
                    ++copies;
                }
            }
        // Three files joined, at line starts and inside lines.
        for (std::size_t i = 0; i < kEncodings.size(); ++i) {
            const Enc e[3] = {kEncodings[i], kEncodings[(i + 4) % 9], kEncodings[(i + 7) % 9]};
            const bool ansi = std::find(std::begin(e), std::end(e), Enc::ansi) != std::end(e);
            const Master& m = ansi ? western[t] : world[t];
            const std::size_t third = m.lines.size() / 3;
            const std::size_t cut[4] = {0, third, 2 * third, m.lines.size()};
            Copy c{std::string(nameOf(e[0])) + ", " + nameOf(e[1]) + ", " + nameOf(e[2])};
            for (int p = 0; p < 3; ++p) {
                // Inside a line between wide parts only (eight-bit ones cannot be told apart there).
                const bool finalEnd = p == 2 || (eightBit(e[p]) && eightBit(e[p + 1]));
                const std::string text =
                    linesText(m.lines, cut[p], cut[p + 1], p == 1 ? "\r\n" : "\n", finalEnd);
                if (p > 0 && !(eightBit(e[p - 1]) && eightBit(e[p])))
                    c.addInLine(text, e[p], e[p - 1]);
                else
                    c.add(text, e[p]);
            }
            expectReadsAsTwin(m, c, parsers, false, failures);
            ++copies;
        }
        // One line saved in another encoding amid a file.
        for (const Enc a : {Enc::utf8, Enc::utf16LeMarked, Enc::utf16Be, Enc::ansi})
            for (const Enc b : kEncodings) {
                if (a == b) continue;
                const Master& m = a == Enc::ansi || b == Enc::ansi ? western[t] : world[t];
                for (std::size_t line : {std::size_t{1}, m.lines.size() / 2}) {
                    Copy c{std::string(nameOf(a)) + ", line " + std::to_string(line + 1) + " in " +
                           nameOf(b)};
                    c.add(linesText(m.lines, 0, line, "\n"), a);
                    c.add(linesText(m.lines, line, line + 1, "\n"), b);
                    c.add(linesText(m.lines, line + 1, m.lines.size(), "\n"), a, false);
                    expectReadsAsTwin(m, c, parsers, false, failures);
                    ++copies;
                }
            }
    }
    EXPECT_EQ(failures, 0) << "of " << copies << " copies";
}

// A wide file that lost a byte in a line reads on after it: the same number
// of entries, all but the damaged one as in the twin, the line reported, and
// the file says where bytes could not be decoded.
TEST(EncodingMixTest, AWideFileThatLostAByteReadsOnAfterIt) {
    const LogParserTable& parsers = builtinLogParsers();
    const std::vector<Master> world = masters(false);
    for (const Master& m : world) {
        const std::string twin = linesText(m.lines, 0, m.lines.size(), "\n");
        const ParseOutcome twinOutcome = parseLogBytes(m.name, twin, parsers);
        const auto& expected = std::get<ParseResult>(twinOutcome);
        const std::size_t line = m.lines.size() / 2;
        const std::string before = linesText(m.lines, 0, line, "\n");
        for (const Enc e :
             {Enc::utf16Le, Enc::utf16LeMarked, Enc::utf16Be, Enc::utf16BeMarked, Enc::utf32Le, Enc::utf32Be})
            for (std::size_t lostAt = 0; lostAt < 4; ++lostAt) {
                SCOPED_TRACE(m.name.toStdString() + ", " + nameOf(e) + ", byte " + std::to_string(lostAt));
                std::string bytes = encode(twin, e);
                // Inside the 21st character of the line, in its timestamp's time.
                const std::size_t unit = e == Enc::utf32Le || e == Enc::utf32Be ? 4 : 2;
                const std::size_t at = encode(before, e).size() + 20 * unit + lostAt % unit;
                bytes.erase(at, 1);
                const ParseOutcome outcome = parseLogBytes(m.name, bytes, parsers);
                const auto* result = std::get_if<ParseResult>(&outcome);
                ASSERT_TRUE(result);
                EXPECT_GE(result->entryCount + 1, expected.entryCount);
                EXPECT_LE(result->entryCount, expected.entryCount);
                EXPECT_EQ(result->undecodedLines, 1);
                EXPECT_EQ(result->firstUndecodedLine, static_cast<std::int64_t>(line + 1));
                // Every entry but the damaged one's is the twin's.
                const QStringList got = QString::fromStdString(entriesJson(*result)).split(u'\n');
                const QStringList want = QString::fromStdString(entriesJson(expected)).split(u'\n');
                int differ = 0;
                for (const QString& e2 : want)
                    differ += got.contains(e2) ? 0 : 1;
                EXPECT_LE(differ, 1);
            }
    }
}

} // namespace
