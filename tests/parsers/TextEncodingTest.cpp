// A log saved as UTF-16 (either byte order, with or without a byte-order
// mark) or with line ends that change part of the way through reads exactly
// as its UTF-8 copy with line feeds: the same entries with the same texts.
// What could not be decoded or split is reported, never lost without a word.

#include "logdump/EntryJson.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const std::vector<std::string> kEventLines = {
    "2024-03-05 14:07:09.123 -0800\tInformation\t30\tFMS01\tServer started",
    "2024-03-05 14:07:10.000 -0800\tInformation\t638\tFMS01\tClient \"J\u00fcrgen M\u00fcller (B\u00fcro-PC) "
    "[192.168.1.20]\" opening a connection from \"B\u00fcro-PC (192.168.1.20)\" using \"FileMaker Pro 20.3.1 "
    "[fmapp]\".",
    "2024-03-05 14:08:00.000 -0800\tWarning\t51\tFMS01\tClient \"\u5c71\u7530 \u592a\u90ce \U0001F600\" no "
    "longer responding; connection closed. (51)",
    "2024-03-05 14:08:30.000 -0800\tError\t20\tFMS01\tSchedule \"N\u00e4chtliche Sicherung\" failed",
    "    at Stra\u00dfe.run(Worker.java:42)",
    "2024-03-05 14:09:00.000 -0800\tError\t644\tFMS01\tSchedule \"Nightly\" aborted; the server was stopped.",
};

const std::vector<std::string> kAccessLines = {
    "2024-03-05 14:07:09.123 -0800\tInformation\t638\tFMS01\tClient \"J\u00fcrgen M\u00fcller (B\u00fcro-PC) "
    "[192.168.1.20]\" opening a connection from \"B\u00fcro-PC (192.168.1.20)\" using \"FileMaker Pro 20.3.1 "
    "[fmapp]\".",
    "2024-03-05 14:07:10.000 -0800\tInformation\t94\tFMS01\tClient \"J\u00fcrgen M\u00fcller (B\u00fcro-PC) "
    "[192.168.1.20]\" opening database \"Verk\u00e4ufe\" as \"j\u00fcrgen\".",
    "2024-03-05 14:07:11.000 -0800\tInformation\t94\tFMS01\tClient \"\u5c71\u7530 \u592a\u90ce \U0001F600 "
    "(iPad) [10.0.0.7]\" opening database \"\u58f2\u4e0a\" as \"yamada\".",
    "2024-03-05 14:08:00.000 -0800\tInformation\t98\tFMS01\tClient \"J\u00fcrgen M\u00fcller (B\u00fcro-PC) "
    "[192.168.1.20]\" closing database \"Verk\u00e4ufe\" as \"j\u00fcrgen\".",
    "2024-03-05 14:09:00.000 -0800\tInformation\t22\tFMS01\tClient \"Zo\u00eb (Mac) [10.0.0.9]\" closing a "
    "connection.",
};

// The lines joined by `ends`: the first half of the lines by the first list
// in turn, the rest by the second (two logs joined).
std::string joined(const std::vector<std::string>& lines, const std::vector<std::string>& firstEnds,
                   const std::vector<std::string>& laterEnds) {
    // Both lists of line ends must hold at least one element, since the index is taken modulo
    // their size. The last line gets an end too, so texts built here can be set one behind the
    // other without two lines running together.
    std::string text;
    // Integer division gives the later part the extra line: 5 lines split into 2 and 3, 6 lines
    // into 3 and 3.
    const std::size_t half = lines.size() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& ends = i < half ? firstEnds : laterEnds;
        text += lines[i] + ends[i % ends.size()];
    }
    return text;
}

// The marked values put a byte-order mark before the text. The two without one leave the reader
// nothing but the text itself to settle the byte order from.
enum class Encoding { utf8, utf16LeMarked, utf16BeMarked, utf16Le, utf16Be };

std::string encoded(const std::string& utf8, Encoding encoding) {
    if (encoding == Encoding::utf8) return utf8;
    const bool big = encoding == Encoding::utf16BeMarked || encoding == Encoding::utf16Be;
    std::string out;
    if (encoding == Encoding::utf16LeMarked) out = "\xFF\xFE";
    if (encoding == Encoding::utf16BeMarked) out = "\xFE\xFF";
    // The loop runs over UTF-16 units, not characters, so a character beyond U+FFFF passes as its
    // two surrogates, each written in the chosen byte order. U+1F600 becomes 3D D8 00 DE in little
    // endian and D8 3D DE 00 in big endian.
    for (const QChar c : QString::fromStdString(utf8)) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        // The braces build a string of exactly two chars, so a zero byte is kept: U+00FC gives FC
        // 00 or 00 FC. Building from a C string would stop at the zero.
        out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// Turns an outcome into one string, so two parses can be compared whole: same entries, same order,
// same texts. A failed parse becomes its message behind "error: ". Two parses that fail alike
// would therefore compare equal, which is why the tests also check for success or for a known
// text.
std::string entriesJson(const ParseOutcome& outcome) {
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) return "error: " + std::get<ParseError>(outcome).message().toStdString();
    std::string out;
    tools::appendEntriesJson(*result->entries, out);
    return out;
}

// One log type with the lines that stand for it. The pointer does not own the list; it refers to
// one of the constants above, which live as long as the program.
struct LogFixture {
    const char* what;
    LogType type;
    const std::vector<std::string>* lines;
};

const LogFixture kFixtures[] = {
    {"Event", LogType::event, &kEventLines},
    {"Access", LogType::access, &kAccessLines},
};

// Runs 2 logs in 5 encodings, 8 mixes of line ends and 2 file names, 160 parses in all, and
// compares each with one parse of the UTF-8 text with line feeds. A new encoding or mix needs just
// one more row in its table.
TEST(TextEncodingTest, EveryEncodingAndMixOfLineEndsReadsAsTheUtf8Copy) {
    const struct {
        const char* what;
        Encoding encoding;
    } encodings[] = {
        {"UTF-8", Encoding::utf8},
        {"UTF-16LE with mark", Encoding::utf16LeMarked},
        {"UTF-16BE with mark", Encoding::utf16BeMarked},
        {"UTF-16LE without mark", Encoding::utf16Le},
        {"UTF-16BE without mark", Encoding::utf16Be},
    };
    // Where three ends alternate, the Error line at index 3 takes the first of them, LF or CR LF,
    // so no lone CR stands before the continuation line at index 4. Where the second half ends in
    // CR alone, one does stand there, and it must still split the lines. A new row that puts a
    // lone CR there amid changing ends would meet the rule that DamagedTextIsReportedLineByLine
    // checks.
    const struct {
        const char* what;
        std::vector<std::string> firstEnds, laterEnds;
    } endings[] = {
        {"LF", {"\n"}, {"\n"}},
        {"CR LF", {"\r\n"}, {"\r\n"}},
        {"CR alone", {"\r"}, {"\r"}},
        {"LF, CR LF and CR in turn", {"\n", "\r\n", "\r"}, {"\n", "\r\n", "\r"}},
        {"CR LF, CR and LF in turn", {"\r\n", "\r", "\n"}, {"\r\n", "\r", "\n"}},
        {"LF, then CR alone", {"\n"}, {"\r"}},
        {"CR LF, then CR alone", {"\r\n"}, {"\r"}},
        {"CR alone, then LF", {"\r"}, {"\n"}},
    };
    const LogParserTable& parsers = builtinLogParsers();
    for (const LogFixture& log : kFixtures) {
        const std::string plain = joined(*log.lines, {"\n"}, {"\n"});
        // The reference parse gets a name built from the log's label, such as "Event.log", and is
        // made once per log.
        const std::string expected =
            entriesJson(parseLogBytes(QStringLiteral("%1.log").arg(QLatin1String(log.what)), plain, parsers));
        // Both lists hold this name, so finding it shows that the reference parse succeeded and
        // kept its umlauts. Without this check an error text or an empty result could serve as the
        // expected value for all the comparisons below.
        ASSERT_NE(expected.find("M\u00fcller"), std::string::npos);
        for (const auto& encoding : encodings)
            for (const auto& ending : endings)
                // A name that says nothing: the type is settled from the decoded first line.
                for (const QString& name :
                     {QStringLiteral("%1.log").arg(QLatin1String(log.what)), QStringLiteral("export.txt")}) {
                    // Names the combination in each failure message; otherwise a failure inside
                    // four nested loops would not show which of the 160 parses it came from.
                    SCOPED_TRACE(std::string(log.what) + ", " + encoding.what + ", " + ending.what + ", " +
                                 name.toStdString());
                    const std::string bytes =
                        encoded(joined(*log.lines, ending.firstEnds, ending.laterEnds), encoding.encoding);
                    ParseOutcome outcome = parseLogBytes(name, bytes, parsers);
                    const auto* result = std::get_if<ParseResult>(&outcome);
                    // The streamed std::get runs only when the assertion fails, which is when the
                    // outcome holds the error. On success it would throw, because the variant then
                    // holds a result.
                    ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
                    EXPECT_EQ(result->type, log.type);
                    EXPECT_EQ(entriesJson(outcome), expected);
                    // Neither the decoding nor the changing line ends may leave a report. The call
                    // to front() is evaluated on failure only, so it does not touch an empty list.
                    EXPECT_TRUE(result->diagnosticEntries.empty())
                        << result->diagnosticEntries.front().reason.toStdString();
                    // The size is that of the encoded input, mark and zero bytes included, not
                    // that of the decoded text. A UTF-16 copy of an ASCII line therefore counts
                    // twice the bytes of the UTF-8 one.
                    EXPECT_EQ(result->fileSize, static_cast<std::int64_t>(bytes.size()));
                }
    }
}

// Few spaces and no ASCII letters stand in the messages, so in UTF-16 long runs of units have no
// zero byte that would give the byte order away; the ASCII columns before them still do. The first
// line also holds U+300D and U+4E0A, whose bytes include 0D and 0A, so line ends can be found only
// after decoding.
const std::vector<std::string> kJapaneseEventLines = {
    "2024-03-05 14:07:09.123 "
    "-0800\tInformation\t30\tFMS01\t\u30b5\u30fc\u30d0\u30fc\u304c\u8d77\u52d5\u3057\u307e"
    "\u3057\u305f\u3002\u30c7\u30fc\u30bf\u30d9\u30fc\u30b9\u300c\u58f2\u4e0a\u7ba1\u7406\u300d\u3092\u958b"
    "\u3044"
    "\u3066\u3044\u307e\u3059\u3002\u3057\u3070\u3089\u304f\u304a\u5f85\u3061\u304f\u3060\u3055\u3044\u3002",
    "2024-03-05 14:08:00.000 "
    "-0800\tWarning\t51\tFMS01\t\u30af\u30e9\u30a4\u30a2\u30f3\u30c8\u300c\u5c71\u7530 "
    "\u592a\u90ce\u300d\u304c\u5fdc\u7b54\u3057\u306a\u304f\u306a\u308a\u307e\u3057\u305f\u3002\u63a5\u7d9a"
    "\u3092"
    "\u9589\u3058\u307e\u3057\u305f\u3002\u30cd\u30c3\u30c8\u30ef\u30fc\u30af\u3092\u78ba\u8a8d\u3057\u3066"
    "\u304f"
    "\u3060\u3055\u3044\u3002",
    "2024-03-05 14:09:00.000 "
    "-0800\tError\t20\tFMS01\t\u30b9\u30b1\u30b8\u30e5\u30fc\u30eb\u300c\u591c\u9593\u30d0"
    "\u30c3\u30af\u30a2\u30c3\u30d7\u300d\u304c\u5931\u6557\u3057\u307e\u3057\u305f\u3002\u30c7\u30a3\u30b9"
    "\u30af"
    "\u306e\u7a7a\u304d\u5bb9\u91cf\u304c\u8db3\u308a\u307e\u305b\u3093\u3002\u7ba1\u7406\u8005\u306b\u9023"
    "\u7d61"
    "\u3057\u3066\u304f\u3060\u3055\u3044\u3002",
};

// German logs with nothing outside Windows-1252: umlauts, "ß", the German
// quotes and the dash, which Windows-1252 keeps at 0x80-0x9F.
const std::vector<std::string> kGermanEventLines = {
    "2024-03-05 14:07:09.123 -0800\tInformationen\t30\tFMS01\tServer gestartet",
    "2024-03-05 14:08:30.000 -0800\tFehler\t20\tFMS01\tZeitplan \u201eN\u00e4chtliche Sicherung\u201c "
    "fehlgeschlagen \u2013 Gr\u00f6\u00dfe \u00fcberschritten",
    "    at Stra\u00dfe.run(Worker.java:42)",
    "2024-03-05 14:09:00.000 -0800\tWarnung\t51\tFMS01\tClient \"J\u00fcrgen M\u00f6ller\" antwortet nicht "
    "mehr.",
};

// All four lines hold letters beyond ASCII, so either half counts as two Windows-1252 lines. The
// users differ in one letter, U+00FC against U+00F6: a reader that replaced such letters by one
// and the same character would make the two names equal.
const std::vector<std::string> kGermanAccessLines = {
    "2024-03-05 14:07:10.000 -0800\tInformationen\t94\tFMS01\tClient \"J\u00fcrgen M\u00fcller "
    "(B\u00fcro-PC) "
    "[192.168.1.20]\" \u00f6ffnet Datenbank \"Verk\u00e4ufe\" als \"J\u00fcrgen M\u00fcller\".",
    "2024-03-05 14:07:11.000 -0800\tInformationen\t94\tFMS01\tClient \"J\u00fcrgen M\u00f6ller "
    "(B\u00fcro-PC) "
    "[192.168.1.21]\" \u00f6ffnet Datenbank \"Verk\u00e4ufe\" als \"J\u00fcrgen M\u00f6ller\".",
    "2024-03-05 14:08:00.000 -0800\tInformationen\t98\tFMS01\tClient \"J\u00fcrgen M\u00fcller "
    "(B\u00fcro-PC) "
    "[192.168.1.20]\" schlie\u00dft Datenbank \"Verk\u00e4ufe\" als \"J\u00fcrgen M\u00fcller\".",
    "2024-03-05 14:09:00.000 -0800\tInformationen\t22\tFMS01\tClient \"Zo\u00eb (Mac) [10.0.0.9]\" getrennt.",
};

// Writes UTF-32 with its mark, which is not optional here. toUcs4 joins surrogate pairs, so each
// character takes four bytes: U+1F600 becomes 00 01 F6 00 in big endian and 00 F6 01 00 in little
// endian.
std::string utf32(const std::string& utf8, bool big) {
    // The explicit length of 4 is needed because the marks hold zero bytes, at which a plain C
    // string would end. The little-endian mark starts with FF FE, the whole UTF-16LE mark, so a
    // reader has to look at four bytes before it settles on UTF-16.
    std::string out = big ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
    for (const char32_t c : QString::fromStdString(utf8).toUcs4()) {
        // The bytes are kept from highest to lowest, which is the big-endian order; the
        // little-endian branch below takes them in reverse.
        const char b[4] = {static_cast<char>(c >> 24), static_cast<char>((c >> 16) & 0xFF),
                           static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
        out += big ? std::string(b, 4) : std::string{b[3], b[2], b[1], b[0]};
    }
    return out;
}

// Covers just what the German lists need: three punctuation marks by name, and characters below
// U+0100 by their own value, so U+00FC becomes FC. A list with another character that Windows-1252
// keeps at 80 to 9F, such as the euro sign, needs a new case here.
std::string windows1252(const std::string& utf8) {
    std::string out;
    for (const QChar c : QString::fromStdString(utf8)) {
        switch (c.unicode()) {
        case 0x201E:
            out += '\x84';
            break;
        case 0x201C:
            out += '\x93';
            break;
        case 0x2013:
            out += '\x96';
            break;
        default:
            // A character without a case fails the test at this point, instead of silently losing
            // its high byte in the cast below and turning into some other letter. EXPECT is used
            // since ASSERT returns without a value and does not compile in a function that returns
            // a string.
            EXPECT_LT(c.unicode(), 0x100);
            out += static_cast<char>(c.unicode());
        }
    }
    return out;
}

// A wide-character file: each (ASCII) character followed by a NUL.
std::string widened(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        out += c;
        // The zero goes behind each byte, not each character, so the input has to be ASCII: in a
        // UTF-8 text it would tear the bytes of one letter apart.
        out += '\0';
    }
    return out;
}

// Logs joined by other tools, re-saved under other encodings or written by
// other programs read as their UTF-8 copy: the same entries with the same
// texts (so the same users), each marked where a file of the pair starts
// dropped, and what was read otherwise said once; or a refusal that says why.
TEST(TextEncodingTest, LogsOtherToolsWroteReadAsTheirUtf8Copy) {
    const auto half = [](const std::vector<std::string>& lines, bool second) {
        const std::size_t mid = lines.size() / 2;
        return std::vector<std::string>(
            second ? lines.begin() + static_cast<std::ptrdiff_t>(mid) : lines.begin(),
            second ? lines.end() : lines.begin() + static_cast<std::ptrdiff_t>(mid));
    };
    // Each half goes through `save` on its own, so a mark is written before both. The second mark
    // thus stands in the middle of the bytes, where it must be dropped and not end up as U+FEFF in
    // front of a timestamp.
    const auto pair = [&](const std::vector<std::string>& lines, const std::string& ends,
                          const std::function<std::string(const std::string&)>& save) {
        return save(joined(half(lines, false), {ends}, {ends})) +
               save(joined(half(lines, true), {ends}, {ends}));
    };
    const auto utf8Marked = [](const std::string& t) { return "\xEF\xBB\xBF" + t; };
    const auto utf16LeMarked = [](const std::string& t) { return encoded(t, Encoding::utf16LeMarked); };
    const auto utf16BeMarked = [](const std::string& t) { return encoded(t, Encoding::utf16BeMarked); };
    // Only ASCII lines may go through widened(), so the two lines of kEventLines without other
    // letters are picked. Both open an entry, which makes the expected count 2.
    const std::vector<std::string> asciiEventLines = {kEventLines[0], kEventLines[5]};
    // The expected sentence in full. It is compared word for word with the diagnostic and with
    // encodingMessage(), so a change of wording in the parser has to be made here too.
    const QString readAs1252 =
        QStringLiteral("The file is not UTF-8: it holds bytes that are no UTF-8 text and no "
                       "UTF-8 character. It was read as Windows-1252 (Western European).");
    const struct {
        const char* what;
        const char* name;
        const std::vector<std::string>* lines;
        std::string bytes;
        // Left empty, it requires that there be no diagnostic and no encoding message at all.
        std::optional<QString> said; // the one diagnostic, and the file's warning
    } cases[] = {
        {"Event logs with UTF-8 marks joined",
         "Event.log",
         &kEventLines,
         pair(kEventLines, "\r\n", utf8Marked),
         {}},
        {"Access logs with UTF-8 marks joined",
         "Access.log",
         &kAccessLines,
         pair(kAccessLines, "\n", utf8Marked),
         {}},
        {"Event logs with UTF-16LE marks joined",
         "Event.log",
         &kEventLines,
         pair(kEventLines, "\r\n", utf16LeMarked),
         {}},
        {"Access logs with UTF-16BE marks joined",
         "Access.log",
         &kAccessLines,
         pair(kAccessLines, "\r\n", utf16BeMarked),
         {}},
        {"Access logs with UTF-16LE marks joined, named otherwise",
         "export.txt",
         &kAccessLines,
         pair(kAccessLines, "\n", utf16LeMarked),
         {}},
        {"a UTF-8 mark and a NUL after every character",
         "export.txt",
         &asciiEventLines,
         "\xEF\xBB\xBF" + widened(joined(asciiEventLines, {"\r\n"}, {"\r\n"})),
         {}},
        {"Japanese UTF-16LE without a mark",
         "Event.log",
         &kJapaneseEventLines,
         encoded(joined(kJapaneseEventLines, {"\r\n"}, {"\r\n"}), Encoding::utf16Le),
         {}},
        {"Japanese UTF-16BE without a mark",
         "export.txt",
         &kJapaneseEventLines,
         encoded(joined(kJapaneseEventLines, {"\n"}, {"\n"}), Encoding::utf16Be),
         {}},
        {"UTF-32LE", "Event.log", &kEventLines, utf32(joined(kEventLines, {"\r\n"}, {"\r\n"}), false), {}},
        {"UTF-32BE", "Access.log", &kAccessLines, utf32(joined(kAccessLines, {"\n"}, {"\n"}), true), {}},
        {"German Event log in Windows-1252", "Event.log", &kGermanEventLines,
         windows1252(joined(kGermanEventLines, {"\r\n"}, {"\r\n"})), readAs1252},
        {"German Access log in Windows-1252", "Access.log", &kGermanAccessLines,
         windows1252(joined(kGermanAccessLines, {"\n"}, {"\n"})), readAs1252},
    };
    const LogParserTable& parsers = builtinLogParsers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.name);
        // The expected value comes from the unsplit list in UTF-8 under the same file name, so the
        // name cannot cause a difference between the two parses.
        const ParseOutcome copy = parseLogBytes(name, joined(*c.lines, {"\n"}, {"\n"}), parsers);
        ASSERT_TRUE(std::holds_alternative<ParseResult>(copy));
        // Counts the lines that do not start with a space, 5 of the 6 in kEventLines. It pins the
        // reference to a number worked out without the parser, so two parses that lose the same
        // entries do not pass as equal.
        ASSERT_EQ(std::get<ParseResult>(copy).entryCount,
                  static_cast<std::int64_t>(std::count_if(
                      c.lines->begin(), c.lines->end(), [](const auto& l) { return !l.starts_with(' '); })));
        ParseOutcome outcome = parseLogBytes(name, c.bytes, parsers);
        const auto* result = std::get_if<ParseResult>(&outcome);
        ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
        EXPECT_EQ(result->type, std::get<ParseResult>(copy).type);
        EXPECT_EQ(entriesJson(outcome), entriesJson(copy));
        // Compares two optionals: with no sentence expected, a message fails the check just as a
        // wrong one does.
        EXPECT_EQ(encodingMessage(*result), c.said);
        if (c.said) {
            ASSERT_EQ(result->diagnosticEntries.size(), 1u);
            EXPECT_EQ(result->diagnosticEntries[0].reason, *c.said);
            // The sample must show the line as decoded. In the Event log the first line with a
            // letter beyond ASCII holds U+00E4, in the Access log U+00FC.
            EXPECT_TRUE(result->diagnosticEntries[0].sampleRawLine.contains(QStringLiteral("\u00e4")) ||
                        result->diagnosticEntries[0].sampleRawLine.contains(QStringLiteral("\u00fc")));
            const std::string record = tools::fileRecordJson(name, outcome, 0);
            // The sentence must also reach the "warning" field of the JSON record, which is built
            // from the outcome apart from the diagnostics checked above.
            EXPECT_NE(record.find("\"warning\":\"The file is not UTF-8"), std::string::npos) << record;
        } else {
            EXPECT_TRUE(result->diagnosticEntries.empty())
                << result->diagnosticEntries.front().reason.toStdString();
        }
    }
}

// Twelve column names parted by tabs, matching the twelve fields of each record in
// kTopCallStatsLines. The list uses it at index 0 and 3, so cutting the six lines in the middle
// leaves each half with a header of its own.
const char* const kTopCallStatsHeader =
    "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\t"
    "Network Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name";
// Eight columns, again placed at index 0 and 3 of the list built from it. In the whole text the
// second one stands between records, and the parser reports it there.
const char* const kDataApiHeader = "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage";

// Each half a log of its own: the header types start both with their header.
const std::vector<std::string> kTopCallStatsLines = {
    kTopCallStatsHeader,
    "2024-03-05 14:07:09.123 "
    "-0800\t10.5\t12.75\t2250\tQuery\tVerk\u00e4ufe::table(204)\t1000\t2000\t2200\t30\t40"
    "\tJ\u00fcrgen M\u00fcller (B\u00fcro-PC) [192.168.1.20]",
    "2024-03-05 14:07:10.000 -0800\t11.5\t13.75\t1250\tCommit\tInvoices::table(7)\t10\t20\t220\t3\t4"
    "\tZo\u00eb (Mac) [10.0.0.9]",
    kTopCallStatsHeader,
    "2024-03-05 14:08:09.123 "
    "-0800\t10.5\t12.75\t2250\tQuery\tVerk\u00e4ufe::table(204)\t1000\t2000\t2200\t30\t40"
    "\tJ\u00fcrgen M\u00f6ller (B\u00fcro-PC) [192.168.1.21]",
    "2024-03-05 14:08:10.000 -0800\t11.5\t13.75\t1250\tCommit\tInvoices::table(7)\t10\t20\t220\t3\t4"
    "\tZo\u00eb (Mac) [10.0.0.9]",
};

// The halves differ in how many lines go beyond ASCII: two records in the first, but just one in
// the second, because anna's line is plain ASCII. Written as Windows-1252, the second half is
// therefore expected to count one line, not two.
const std::vector<std::string> kDataApiLines = {
    kDataApiHeader,
    "2024-03-05 14:07:09.123 -0800\t0\tINFO\t10.0.0.5\tj\u00fcrgen\tGET\t"
    "/fmi/data/vLatest/databases/Verk\u00e4ufe/layouts/Rechnungen/records\t1234",
    "2024-03-05 14:07:10.000 "
    "-0800\t952\tERROR\t10.0.0.6\tzo\u00eb\tPOST\t/fmi/data/vLatest/databases/Sales/sessions\t0",
    kDataApiHeader,
    "2024-03-05 14:08:09.123 -0800\t0\tINFO\t10.0.0.5\tj\u00f6rg\tGET\t"
    "/fmi/data/vLatest/databases/Verk\u00e4ufe/layouts/Rechnungen/records\t1234",
    "2024-03-05 14:08:10.000 "
    "-0800\t0\tINFO\t10.0.0.7\tanna\tPATCH\t/fmi/data/vLatest/databases/Sales/records/7\t12",
};

// A German log whose one line with letters beyond ASCII holds "ß" before a
// closing quote: in Windows-1252 the bytes DF 93, which are also UTF-8 (U+07D3).
const std::vector<std::string> kGermanPairLines = {
    "2024-03-05 14:07:09.123 -0800\tInformationen\t30\tFMS01\tServer gestartet",
    "2024-03-05 14:09:00.000 -0800\tWarnung\t51\tFMS01\tClient \"J\u00fcrgen M\u00f6ller\" antwortet nicht "
    "mehr.",
    "2024-03-05 14:08:30.000 -0800\tFehler\t20\tFMS01\tDatei Fu\u00df\u201c fehlt",
    "2024-03-05 14:09:30.000 -0800\tWarnung\t51\tFMS01\tClient \"J\u00fcrgen M\u00fcller\" antwortet nicht "
    "mehr.",
};

// Files of several encodings joined with `cat` read as their UTF-8 twin: the
// same entries with the same texts, and at most one note, which says how
// many lines were read as Windows-1252.
TEST(TextEncodingTest, MixedFilesReadAsTheirUtf8Twins) {
    using Save = std::function<std::string(const std::string&)>;
    // The savers share one signature, so a table row can name any two of them for its halves. This
    // one hands the text through unchanged.
    const Save utf8 = [](const std::string& t) { return t; };
    const Save utf16LeMarked = [](const std::string& t) { return encoded(t, Encoding::utf16LeMarked); };
    const Save utf16BeMarked = [](const std::string& t) { return encoded(t, Encoding::utf16BeMarked); };
    const Save utf16Le = [](const std::string& t) { return encoded(t, Encoding::utf16Le); };
    const Save utf16Be = [](const std::string& t) { return encoded(t, Encoding::utf16Be); };
    const Save utf32Le = [](const std::string& t) { return utf32(t, false); };
    const Save utf32Be = [](const std::string& t) { return utf32(t, true); };
    const Save ansi = [](const std::string& t) { return windows1252(t); };
    const QString whole1252 =
        QStringLiteral("The file is not UTF-8: it holds bytes that are no UTF-8 text and no "
                       "UTF-8 character. It was read as Windows-1252 (Western European).");
    // The note has a wording of its own for a single line, so the count picks the sentence. Only
    // lines with bytes beyond ASCII count: of kGermanEventLines, the first half gives 1 (its first
    // line is ASCII) and the second half 2.
    const auto lines1252 = [](int n) {
        return n == 1 ? QStringLiteral("One line of the file is no UTF-8 text; it was read as Windows-1252 "
                                       "(Western European).")
                      : QStringLiteral("%1 lines of the file are no UTF-8 text; they were read as "
                                       "Windows-1252 (Western European).")
                            .arg(n);
    };
    const struct {
        const char* what;
        const char* name;
        const std::vector<std::string>* lines;
        const char* ends;
        Save first, second;
        // For Windows-1252 two sentences are possible: whole1252 when no part is UTF-8, and a
        // count of lines when it stands beside UTF-8 or UTF-16 text. In kGermanPairLines behind a
        // UTF-8 half the count is 2, so the line with DF 93 is counted although its bytes would
        // also pass as UTF-8.
        std::optional<QString> said; // the one note, and the file's warning
    } cases[] = {
        {"Event: UTF-16LE with mark, then UTF-8", "Event.log", &kEventLines, "\r\n", utf16LeMarked, utf8, {}},
        {"Event: UTF-16BE with mark, then UTF-8", "Event.log", &kEventLines, "\n", utf16BeMarked, utf8, {}},
        {"Event: UTF-16LE without mark, then UTF-8", "Event.log", &kEventLines, "\r\n", utf16Le, utf8, {}},
        {"Event: UTF-16LE, then UTF-16BE with mark",
         "Event.log",
         &kEventLines,
         "\r\n",
         utf16LeMarked,
         utf16BeMarked,
         {}},
        {"Event: UTF-16LE, then UTF-16BE without mark",
         "Event.log",
         &kEventLines,
         "\n",
         utf16LeMarked,
         utf16Be,
         {}},
        {"Event: UTF-32LE, then UTF-8", "Event.log", &kEventLines, "\r\n", utf32Le, utf8, {}},
        {"Event: UTF-8, then UTF-32BE", "Event.log", &kEventLines, "\n", utf8, utf32Be, {}},
        {"Event: UTF-8, then UTF-16LE with mark", "Event.log", &kEventLines, "\r\n", utf8, utf16LeMarked, {}},
        {"Event: UTF-8, then UTF-16BE without mark", "Event.log", &kEventLines, "\n", utf8, utf16Be, {}},
        {"Event, named otherwise: UTF-16LE, then UTF-8",
         "export.txt",
         &kEventLines,
         "\r\n",
         utf16LeMarked,
         utf8,
         {}},
        {"Japanese Event: UTF-16LE without mark, then UTF-8",
         "Event.log",
         &kJapaneseEventLines,
         "\r\n",
         utf16Le,
         utf8,
         {}},
        {"Japanese Event: UTF-8, then UTF-16BE without mark",
         "Event.log",
         &kJapaneseEventLines,
         "\n",
         utf8,
         utf16Be,
         {}},
        {"Access: UTF-16LE with mark, then UTF-8",
         "Access.log",
         &kAccessLines,
         "\r\n",
         utf16LeMarked,
         utf8,
         {}},
        {"Access: UTF-8, then UTF-16LE with mark",
         "Access.log",
         &kAccessLines,
         "\n",
         utf8,
         utf16LeMarked,
         {}},
        {"Top Call Stats: UTF-16LE with mark, then UTF-8",
         "TopCallStats.log",
         &kTopCallStatsLines,
         "\r\n",
         utf16LeMarked,
         utf8,
         {}},
        {"Top Call Stats: UTF-8, then UTF-16BE with mark",
         "TopCallStats.log",
         &kTopCallStatsLines,
         "\n",
         utf8,
         utf16BeMarked,
         {}},
        {"Data API: UTF-16LE without mark, then UTF-8",
         "fmdapi.log",
         &kDataApiLines,
         "\r\n",
         utf16Le,
         utf8,
         {}},
        {"Data API: UTF-32LE, then UTF-8", "fmdapi.log", &kDataApiLines, "\n", utf32Le, utf8, {}},
        {"German Event: UTF-8, then Windows-1252", "Event.log", &kGermanEventLines, "\r\n", utf8, ansi,
         lines1252(2)},
        {"German Event: Windows-1252, then UTF-8", "Event.log", &kGermanEventLines, "\r\n", ansi, utf8,
         lines1252(1)},
        {"German Access: Windows-1252, then UTF-8", "Access.log", &kGermanAccessLines, "\n", ansi, utf8,
         lines1252(2)},
        {"German Access: UTF-16LE with mark, then Windows-1252", "Access.log", &kGermanAccessLines, "\r\n",
         utf16LeMarked, ansi, lines1252(2)},
        {"Top Call Stats: Windows-1252, then UTF-8", "TopCallStats.log", &kTopCallStatsLines, "\n", ansi,
         utf8, lines1252(2)},
        {"Data API: UTF-8, then Windows-1252", "fmdapi.log", &kDataApiLines, "\n", utf8, ansi, lines1252(1)},
        // One pair of bytes that is also UTF-8 does not make the file UTF-8.
        {"German Event in Windows-1252 with DF 93", "Event.log", &kGermanPairLines, "\r\n", ansi, ansi,
         whole1252},
        {"German Event: DF 93 in Windows-1252 after UTF-8", "Event.log", &kGermanPairLines, "\n", utf8, ansi,
         lines1252(2)},
    };
    const LogParserTable& parsers = builtinLogParsers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For kGermanEventLines the cut at 2 falls inside an entry: its Error line ends the first
        // half and the indented line that continues it opens the second. The entry must come out
        // whole although its two lines are in different encodings.
        const std::size_t mid = c.lines->size() / 2;
        const std::vector<std::string> firstHalf(c.lines->begin(),
                                                 c.lines->begin() + static_cast<std::ptrdiff_t>(mid));
        const std::vector<std::string> secondHalf(c.lines->begin() + static_cast<std::ptrdiff_t>(mid),
                                                  c.lines->end());
        // Each half is joined and encoded alone and ends with its own line end, so the encoding
        // changes exactly between two lines.
        const std::string bytes =
            c.first(joined(firstHalf, {c.ends}, {c.ends})) + c.second(joined(secondHalf, {c.ends}, {c.ends}));
        const QString name = QString::fromLatin1(c.name);
        // The twin has the same lines in the same order and the same name, in UTF-8 with line
        // feeds. Whatever still differs comes from the encodings or the line ends.
        const ParseOutcome twin = parseLogBytes(name, joined(*c.lines, {"\n"}, {"\n"}), parsers);
        ASSERT_TRUE(std::holds_alternative<ParseResult>(twin));
        // What the parser reports of the twin (a header line in the middle), and no more.
        QStringList twinReports;
        // Reason and sample are put into one string, so that the lists can be compared in one step
        // and printed readably when they differ.
        for (const DiagnosticEntry& d : std::get<ParseResult>(twin).diagnosticEntries)
            twinReports << d.reason + u'|' + d.sampleRawLine;
        ParseOutcome outcome = parseLogBytes(name, bytes, parsers);
        const auto* result = std::get_if<ParseResult>(&outcome);
        ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
        EXPECT_EQ(result->type, std::get<ParseResult>(twin).type);
        EXPECT_EQ(result->entryCount, std::get<ParseResult>(twin).entryCount);
        EXPECT_EQ(entriesJson(outcome), entriesJson(twin));
        EXPECT_EQ(encodingMessage(*result), c.said);
        const std::string record = tools::fileRecordJson(name, outcome, 0);
        QStringList reports;
        for (const DiagnosticEntry& d : result->diagnosticEntries)
            reports << d.reason + u'|' + d.sampleRawLine;
        if (c.said) {
            ASSERT_FALSE(reports.isEmpty());
            // Takes the encoding note off the front, so what remains can be compared with the
            // twin's reports. This also fixes the order: the note must come before what the parser
            // reports.
            EXPECT_TRUE(reports.takeFirst().startsWith(*c.said + u'|'));
            // The sentence can be searched for as it stands because it holds no quote or backslash
            // that JSON would escape. The closing quote in the pattern makes sure that nothing
            // follows it.
            EXPECT_NE(record.find("\"warning\":\"" + c.said->toStdString() + "\""), std::string::npos)
                << record;
        } else {
            // Without a note the field is still written, as null, so its mere absence from the
            // record fails too.
            EXPECT_NE(record.find("\"warning\":null"), std::string::npos) << record;
        }
        // The order counts as well as the content, and a report that the twin lacks fails just as
        // a missing one does.
        EXPECT_EQ(reports, twinReports);
    }
}

// A large mixed file is decoded part by part, each large part in slices at
// once (a Windows-1252 line with DF 93 in a later slice among them), and then
// parsed in pieces: it reads as its UTF-8 twin all the same.
TEST(TextEncodingTest, ALargeMixedFileReadsAsItsUtf8TwinInPieces) {
    // A copy of the table, since its limits are changed below; the shared table that the other
    // tests use stays as it is.
    LogParserTable parsers = builtinLogParsers();
    parsers.minPieceBytes = 64 * 1024;
    const auto repeated = [](const std::vector<std::string>& lines, int times) {
        std::vector<std::string> out;
        for (int i = 0; i < times; ++i)
            out.insert(out.end(), lines.begin(), lines.end());
        return out;
    };
    // 30000 times four lines gives 120000. The line with DF 93 is in each group of four, so it
    // turns up all through the part and not just near its start.
    const std::vector<std::string> ansiLines = repeated(kGermanPairLines, 30000);
    const std::vector<std::string> utf8Lines = repeated(kGermanEventLines, 15000);
    const std::vector<std::string> wideLines = repeated(kEventLines, 1000);
    const std::string ansiPart = windows1252(joined(ansiLines, {"\r\n"}, {"\r\n"}));
    // Guards the premise of the test: if the fixtures shrank, the part could become too small to
    // be cut into slices, and the test would pass without reaching that path.
    ASSERT_GT(ansiPart.size(), 8u * 1024 * 1024);
    // Four parts follow one another: Windows-1252 with CR LF, UTF-8 with LF, marked UTF-16LE with
    // CR LF, and Windows-1252 again with LF. Encoding and line ends change together at each of the
    // three joints.
    const std::string bytes = ansiPart + joined(utf8Lines, {"\n"}, {"\n"}) +
                              encoded(joined(wideLines, {"\r\n"}, {"\r\n"}), Encoding::utf16LeMarked) +
                              windows1252(joined(kGermanPairLines, {"\n"}, {"\n"}));
    // Must list the parts in the same order as `bytes`, or the twin would describe another file.
    std::vector<std::string> all = ansiLines;
    all.insert(all.end(), utf8Lines.begin(), utf8Lines.end());
    all.insert(all.end(), wideLines.begin(), wideLines.end());
    all.insert(all.end(), kGermanPairLines.begin(), kGermanPairLines.end());
    const ParseOutcome twin =
        parseLogBytes(QStringLiteral("Event.log"), joined(all, {"\n"}, {"\n"}), parsers);
    ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), bytes, parsers);
    const auto* result = std::get_if<ParseResult>(&outcome);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->entryCount, std::get<ParseResult>(twin).entryCount);
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both texts, which
    // run to many megabytes.
    EXPECT_TRUE(entriesJson(outcome) == entriesJson(twin));
    // Three lines of each four of the Windows-1252 parts hold more than ASCII.
    EXPECT_EQ(result->windows1252Lines, 3 * 30000 + 3);
    // The one note first, beside the first line read so; then what the parser reports of the twin.
    ASSERT_EQ(result->diagnosticEntries.size(), std::get<ParseResult>(twin).diagnosticEntries.size() + 1);
    // The first line of the list is pure ASCII and reads the same either way, so the sample is the
    // second one.
    EXPECT_EQ(result->diagnosticEntries[0].sampleRawLine, QString::fromStdString(kGermanPairLines[1]));
}

// The file is read from disk as the application reads it (in slices), and a
// file too large for one slice parses as a small one.
TEST(TextEncodingTest, AUtf16FileOnDiskReadsAsItsUtf8Copy) {
    // The directory and the file in it are removed when this object goes out of scope, also when
    // an assertion ends the test early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LogParserTable parsers = builtinLogParsers();
    parsers.readSliceBytes = 1000; // odd slices: a character's two bytes may lie in two
    parsers.minPieceBytes = 4096;  // and the text is parsed in pieces
    std::vector<std::string> lines;
    // 200 rounds of six lines give 1200 lines and, with one continuation line in each round, 1000
    // entries.
    for (int i = 0; i < 200; ++i)
        lines.insert(lines.end(), kEventLines.begin(), kEventLines.end());
    const std::string plain = joined(lines, {"\n"}, {"\n"});
    // Writes the bytes to the one path, replacing what an earlier call left, and parses that file
    // with the limits set above. The file has to be closed before the parse, or bytes still in the
    // write buffer could be missing on disk.
    const auto parseFile = [&](const std::string& bytes) {
        const QString path = dir.filePath(QStringLiteral("Event.log"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        return parseLogFile(path, parsers);
    };
    // Reduced to a string before the next call writes over the same path.
    const std::string expected = entriesJson(parseFile(plain));
    const std::string bytes = encoded(joined(lines, {"\r\n"}, {"\r"}), Encoding::utf16LeMarked);
    ParseOutcome outcome = parseFile(bytes);
    ASSERT_TRUE(std::holds_alternative<ParseResult>(outcome));
    EXPECT_EQ(std::get<ParseResult>(outcome).entryCount, 1000);
    EXPECT_TRUE(entriesJson(outcome) == expected);
    EXPECT_TRUE(std::get<ParseResult>(outcome).diagnosticEntries.empty());
    EXPECT_EQ(std::get<ParseResult>(outcome).fileSize, static_cast<std::int64_t>(bytes.size()));
}

// A file that is damaged keeps what can be read, and each damaged line is
// reported under the log type's parser name, the line as sample.
TEST(TextEncodingTest, DamagedTextIsReportedLineByLine) {
    // The replacement character that decoding puts in place of bytes it cannot read.
    const QString fffd = QString(QChar(0xFFFD));
    const std::string utf16Le = encoded(joined(kEventLines, {"\r\n"}, {"\r\n"}), Encoding::utf16LeMarked);
    // The bytes of line 2 begin after the mark and line 1 with its CR LF.
    const std::size_t line2 = 2 + 2 * (kEventLines[0].size() + 2); // line 1 is ASCII
    std::string unpairedHigh = utf16Le;
    // Two bytes per unit put the insertion before character 60 of the line, the J that follows the
    // opening quote. The bytes 3D D8 are the high surrogate D83D; the J behind it is no low
    // surrogate, so it stays unpaired.
    unpairedHigh.insert(line2 + 2 * 60, std::string("\x3D\xD8", 2)); // inside line 2's message
    std::string inSeverity = utf16Le;
    // The severity takes up characters 30 to 40, so offset 40 lands before its last letter and
    // gives "Informatio", the replacement character, "n". The parser no longer knows that word and
    // reports the line itself.
    inSeverity.insert(line2 + 2 * 40, std::string("\x3D\xD8", 2));
    std::string unpairedLow = encoded(joined(kEventLines, {"\n"}, {"\n"}), Encoding::utf16Be);
    unpairedLow += std::string("\xDE\x00", 2);
    const QString utf16Reason = QStringLiteral(
        "The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last "
        "byte); each was replaced by \uFFFD");
    // Expected where a lone CR stands before text that opens no entry while the line ends around
    // it are not CR alone. A CR before a line that does open one still ends the line, as the last
    // case below shows between its second and third entry.
    const QString crReason = QStringLiteral(
        "A carriage return inside this line does not end it (the next line opens no entry); it was kept as "
        "part of the text");
    // Held as a QString so that left(60) and mid(60) count UTF-16 units, as the byte offsets above
    // do. In the UTF-8 string, positions behind the first umlaut would be off.
    const QString line2Text = QString::fromStdString(kEventLines[1]);
    const struct {
        const char* what;
        std::string bytes;
        std::int64_t entries;
        // Lists the reports about single lines only; the summary for undecoded bytes is put in
        // front by the loop below.
        std::vector<std::pair<QString, QString>> diagnostics; // reason, sample
        std::int64_t undecodedLine = 0; // the one line with bytes that could not be decoded, said first
    } cases[] = {
        {"odd byte count", utf16Le + "x", 5, {{utf16Reason, fffd}}, 7},
        {"unpaired high surrogate",
         unpairedHigh,
         5,
         {{utf16Reason, line2Text.left(60) + fffd + line2Text.mid(60)}},
         2},
        // A line the parser reports already is not reported twice.
        {"unpaired high surrogate in the severity",
         inSeverity,
         5,
         {{QStringLiteral("Unknown severity: Informatio") + fffd + QStringLiteral("n"),
           line2Text.left(40) + fffd + line2Text.mid(40)}},
         2},
        {"unpaired low surrogate at the end", unpairedLow, 5, {{utf16Reason, fffd}}, 7},
        {"Latin-1 in a UTF-8 file",
         kEventLines[0] + "\nJ\xFCrgen M\xC3\xBCller\n",
         1,
         {{QStringLiteral("Bytes in this line are no UTF-8 text; each was replaced by \uFFFD"),
           QStringLiteral("J") + fffd + QStringLiteral("rgen M\u00fcller")}},
         2},
        // Without a UTF-8 character the file is Windows-1252, said once.
        {"Windows-1252",
         kEventLines[0] + "\nJ\xFCrgen\n\xFC\n",
         1,
         {{QStringLiteral("The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 "
                          "character. It was read as Windows-1252 (Western European)."),
           QStringLiteral("J\u00fcrgen")}}},
        {"a CR inside a message",
         kEventLines[0] + "\n" + kEventLines[1] + "\rsecond line\n" + kEventLines[5],
         3,
         {{crReason, line2Text + QStringLiteral("\rsecond line")}}},
        // Where line ends change from line to line, a CR before a continuation
        // line cannot be told from a return in a text: it stays, and is told.
        {"a CR before a continuation line, line ends changing",
         kEventLines[3] + "\r" + kEventLines[4] + "\n" + kEventLines[5] + "\r" + kEventLines[0] + "\r\n",
         3,
         {{crReason, QString::fromStdString(kEventLines[3] + "\r" + kEventLines[4])}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), c.bytes, builtinLogParsers());
        const auto* result = std::get_if<ParseResult>(&outcome);
        ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
        EXPECT_EQ(result->entryCount, c.entries);
        // A copy, because the rows are const and the summary may have to be inserted.
        std::vector<std::pair<QString, QString>> expected = c.diagnostics;
        if (c.undecodedLine > 0) {
            // How many lines could not be decoded and where, said once first.
            const QString said = QStringLiteral("Bytes in line %1 of the file are no text that could be "
                                                "decoded; they were replaced by \uFFFD.")
                                     .arg(c.undecodedLine);
            // The summary shares its sample with the first damaged line. It is expected even where
            // the parser's own report stands in for the one about the bytes, as with the damaged
            // severity.
            expected.insert(expected.begin(), {said, c.diagnostics.front().second});
            EXPECT_EQ(undecodedMessage(*result), said);
        } else {
            EXPECT_EQ(undecodedMessage(*result), std::nullopt);
        }
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(result->diagnosticEntries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const DiagnosticEntry& d = result->diagnosticEntries[i];
            // The summary and the reports about bytes and carriage returns must carry this name
            // too, not only those that the parser itself makes.
            EXPECT_EQ(d.parser, QStringLiteral("EventLog"));
            EXPECT_EQ(d.reason, expected[i].first);
            EXPECT_EQ(d.sampleRawLine, expected[i].second);
            EXPECT_EQ(d.count, 1);
        }
    }
}

// A file damaged throughout reports every damaged line once, each counted as
// one (the capture counts a report as one line, whatever its count).
TEST(TextEncodingTest, EveryDamagedLineIsReportedOnce) {
    std::string text;
    // The CR stands before "more", which opens no entry, and the lines end in LF, so it stays in
    // the text and is reported. Each round thus gives one entry and one report.
    for (int i = 0; i < 1500; ++i)
        text += "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tline " + std::to_string(i) + "\rmore\n";
    ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), text, builtinLogParsers());
    const auto& result = std::get<ParseResult>(outcome);
    EXPECT_EQ(result.entryCount, 1500);
    // The reason is the same 1500 times, yet the reports must not be merged into one with a higher
    // count, nor stop at some limit below that number.
    ASSERT_EQ(result.diagnosticEntries.size(), 1500u);
    for (const DiagnosticEntry& d : result.diagnosticEntries)
        EXPECT_EQ(d.count, 1);
    // Index 1499 is the last round, so the reports come in file order and the sample keeps the CR
    // with the text behind it.
    EXPECT_TRUE(result.diagnosticEntries[1499].sampleRawLine.contains(QStringLiteral("line 1499\rmore")));
}

// A file of NULs is still told apart from UTF-16, also with a mark before them.
TEST(TextEncodingTest, NulsOnlyAreNoUtf16Text) {
    // The strings with a mark begin FF FE 00 00, which is also the UTF-32LE mark. They are 66 and
    // 64 bytes long: only the second is a multiple of four, so the refusal is checked both where
    // whole UTF-32 units fit and where they do not.
    for (const std::string& bytes : {std::string(4096, '\0'), std::string("\xFF\xFE") + std::string(64, '\0'),
                                     std::string("\xFF\xFE") + std::string(62, '\0')}) {
        ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), bytes, builtinLogParsers());
        ASSERT_TRUE(std::holds_alternative<ParseError>(outcome));
        // The kind tells this refusal apart from others; a parse that failed for another reason
        // would pass the check above but not this one.
        EXPECT_EQ(std::get<ParseError>(outcome).kind, ParseError::Kind::onlyNulBytes);
    }
}

} // namespace

// A line of valid UTF-8 reads as UTF-8 whatever letters it holds, alone, behind
// a UTF-8 mark and beside a Windows-1252 line (which alone is counted); a
// Windows-1252 line after UTF-8 ones reads as Windows-1252 also where one of
// its pairs ("ß“", DF 93) is UTF-8 too. (NKo beside Windows-1252 text is
// those pairs: it is read so.)
TEST(TextEncodingTest, ValidUtf8LinesReadAsUtf8BesideWindows1252Ones) {
    // Ends with an open quote, so each name lands where the client's name is expected; the tail
    // goes on with the rest of that message.
    const std::string head = "2024-03-05 14:07:09.123 -0800\tInformation\t638\tFMS01\tClient \"";
    const std::string tail =
        " (PC) [10.0.0.7]\" opening a connection from \"PC (10.0.0.7)\" using \"FileMaker Pro "
        "20.3.1 [fmapp]\".";
    // These letters take two bytes in UTF-8, and the same bytes can be read as Windows-1252:
    // U+01B0 is C6 B0, which there is a capital AE ligature and a degree sign. A reader that went
    // by how common a letter is could choose wrongly, above all beside a real Windows-1252 line.
    const std::vector<std::string> names = {
        "Tr\u01b0\u01a1ng V\u0103n H\u01b0ng", // Vietnamese
        "\u0218tefan Pu\u0219ca\u0219",        // Romanian
        "\u0259li M\u0259mm\u0259dov",         // Azerbaijani
        "L\u01ce Xi\u01ceo L\u01da",           // Pinyin
        "\u01c5uro \u01c9ubi\u0107",           // Croatian digraphs
        "\u0531\u0580\u0561\u0574",            // Armenian
        "Pa\u0283a \u0254\u025b",              // IPA
    };
    // Its "ß“" (DF 93) is also a UTF-8 character.
    const std::string german = "\u00c4rger \u00d6l: Gr\u00f6\u00dfe \u201egro\u00df\u201c (Verk\u00e4ufe)";
    // Only the message goes through windows1252(); the columns before it are ASCII and are the
    // same bytes in both encodings.
    const std::string ansiLine =
        "2024-03-05 14:08:00.000 -0800\tInformation\t30\tFMS01\t" + windows1252(german);
    const std::string utf8Line = "2024-03-05 14:08:00.000 -0800\tInformation\t30\tFMS01\t" + german;
    const LogParserTable& parsers = builtinLogParsers();
    for (const std::string& name : names) {
        const std::string line = head + name + tail;
        // Pairs the bytes with a UTF-8 twin in which utf8Line takes the place of each ansiLine.
        // The name's line is tried before and after the other one, so a reading settled by one
        // line must not spill over to its neighbour in either direction.
        const struct {
            const char* what;
            std::string bytes, twin;
            int ansiLines;
        } cases[] = {
            {"alone", line + "\n", line + "\n", 0},
            {"behind a UTF-8 mark", "\xEF\xBB\xBF" + line + "\n" + line + "\n", line + "\n" + line + "\n", 0},
            {"before a Windows-1252 line", line + "\n" + ansiLine + "\n", line + "\n" + utf8Line + "\n", 1},
            {"after a Windows-1252 line", ansiLine + "\n" + line + "\n", utf8Line + "\n" + line + "\n", 1},
            {"after UTF-8, before a Windows-1252 line", utf8Line + "\n" + line + "\n" + ansiLine + "\n",
             utf8Line + "\n" + line + "\n" + utf8Line + "\n", 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(name + ", " + c.what);
            const ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), c.bytes, parsers);
            const ParseOutcome twin = parseLogBytes(QStringLiteral("Event.log"), c.twin, parsers);
            ASSERT_TRUE(std::holds_alternative<ParseResult>(outcome));
            EXPECT_EQ(entriesJson(outcome), entriesJson(twin));
            // The count must take in the German line and leave out the one with the name. Together
            // with the equal entries, this shows that each line was read in its own encoding.
            EXPECT_EQ(std::get<ParseResult>(outcome).windows1252Lines, c.ansiLines);
            // Neither reading may give up on a byte: text that could not be decoded would be
            // counted here.
            EXPECT_EQ(std::get<ParseResult>(outcome).undecodedLines, 0);
        }
    }
}
