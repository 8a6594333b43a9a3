// A log saved as UTF-16 (either byte order, with or without a byte-order
// mark) or with line ends that change part of the way through reads exactly
// as its UTF-8 copy with line feeds: the same entries with the same texts.
// What could not be decoded or split is reported, never lost without a word.

#include "logdump/EntryJson.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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
    std::string text;
    const std::size_t half = lines.size() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& ends = i < half ? firstEnds : laterEnds;
        text += lines[i] + ends[i % ends.size()];
    }
    return text;
}

enum class Encoding { utf8, utf16LeMarked, utf16BeMarked, utf16Le, utf16Be };

std::string encoded(const std::string& utf8, Encoding encoding) {
    if (encoding == Encoding::utf8) return utf8;
    const bool big = encoding == Encoding::utf16BeMarked || encoding == Encoding::utf16Be;
    std::string out;
    if (encoding == Encoding::utf16LeMarked) out = "\xFF\xFE";
    if (encoding == Encoding::utf16BeMarked) out = "\xFE\xFF";
    for (const QChar c : QString::fromStdString(utf8)) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

std::string entriesJson(const ParseOutcome& outcome) {
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) return "error: " + std::get<ParseError>(outcome).message().toStdString();
    std::string out;
    tools::appendEntriesJson(*result->entries, out);
    return out;
}

struct LogFixture {
    const char* what;
    LogType type;
    const std::vector<std::string>* lines;
};

const LogFixture kFixtures[] = {
    {"Event", LogType::event, &kEventLines},
    {"Access", LogType::access, &kAccessLines},
};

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
        const std::string expected =
            entriesJson(parseLogBytes(QStringLiteral("%1.log").arg(QLatin1String(log.what)), plain, parsers));
        ASSERT_NE(expected.find("M\u00fcller"), std::string::npos);
        for (const auto& encoding : encodings)
            for (const auto& ending : endings)
                // A name that says nothing: the type is settled from the decoded first line.
                for (const QString& name :
                     {QStringLiteral("%1.log").arg(QLatin1String(log.what)), QStringLiteral("export.txt")}) {
                    SCOPED_TRACE(std::string(log.what) + ", " + encoding.what + ", " + ending.what + ", " +
                                 name.toStdString());
                    const std::string bytes =
                        encoded(joined(*log.lines, ending.firstEnds, ending.laterEnds), encoding.encoding);
                    ParseOutcome outcome = parseLogBytes(name, bytes, parsers);
                    const auto* result = std::get_if<ParseResult>(&outcome);
                    ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
                    EXPECT_EQ(result->type, log.type);
                    EXPECT_EQ(entriesJson(outcome), expected);
                    EXPECT_TRUE(result->diagnosticEntries.empty())
                        << result->diagnosticEntries.front().reason.toStdString();
                    EXPECT_EQ(result->fileSize, static_cast<std::int64_t>(bytes.size()));
                }
    }
}

// The file is read from disk as the application reads it (in slices), and a
// file too large for one slice parses as a small one.
TEST(TextEncodingTest, AUtf16FileOnDiskReadsAsItsUtf8Copy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LogParserTable parsers = builtinLogParsers();
    parsers.readSliceBytes = 1000; // odd slices: a character's two bytes may lie in two
    parsers.minPieceBytes = 4096;  // and the text is parsed in pieces
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i)
        lines.insert(lines.end(), kEventLines.begin(), kEventLines.end());
    const std::string plain = joined(lines, {"\n"}, {"\n"});
    const auto parseFile = [&](const std::string& bytes) {
        const QString path = dir.filePath(QStringLiteral("Event.log"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        return parseLogFile(path, parsers);
    };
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
    const QString fffd = QString(QChar(0xFFFD));
    const std::string utf16Le = encoded(joined(kEventLines, {"\r\n"}, {"\r\n"}), Encoding::utf16LeMarked);
    // The bytes of line 2 begin after the mark and line 1 with its CR LF.
    const std::size_t line2 = 2 + 2 * (kEventLines[0].size() + 2); // line 1 is ASCII
    std::string unpairedHigh = utf16Le;
    unpairedHigh.insert(line2 + 2 * 60, std::string("\x3D\xD8", 2)); // inside line 2's message
    std::string inSeverity = utf16Le;
    inSeverity.insert(line2 + 2 * 40, std::string("\x3D\xD8", 2));
    std::string unpairedLow = encoded(joined(kEventLines, {"\n"}, {"\n"}), Encoding::utf16Be);
    unpairedLow += std::string("\xDE\x00", 2);
    const QString utf16Reason = QStringLiteral(
        "The file is UTF-16, and bytes in this line are no UTF-16 text (an unpaired surrogate or a lone last "
        "byte); each was replaced by \uFFFD");
    const QString crReason = QStringLiteral(
        "A carriage return inside this line does not end it (the next line opens no entry); it was kept as "
        "part of the text");
    const QString line2Text = QString::fromStdString(kEventLines[1]);
    const struct {
        const char* what;
        std::string bytes;
        std::int64_t entries;
        std::vector<std::pair<QString, QString>> diagnostics; // reason, sample
    } cases[] = {
        {"odd byte count", utf16Le + "x", 5, {{utf16Reason, fffd}}},
        {"unpaired high surrogate",
         unpairedHigh,
         5,
         {{utf16Reason, line2Text.left(60) + fffd + line2Text.mid(60)}}},
        // A line the parser reports already is not reported twice.
        {"unpaired high surrogate in the severity",
         inSeverity,
         5,
         {{QStringLiteral("Unknown severity: Informatio") + fffd + QStringLiteral("n"),
           line2Text.left(40) + fffd + line2Text.mid(40)}}},
        {"unpaired low surrogate at the end", unpairedLow, 5, {{utf16Reason, fffd}}},
        {"Latin-1 in a UTF-8 file",
         kEventLines[0] + "\nJ\xFCrgen\n",
         1,
         {{QStringLiteral("Bytes in this line are no UTF-8 text; each was replaced by \uFFFD"),
           QStringLiteral("J") + fffd + QStringLiteral("rgen")}}},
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
        ASSERT_EQ(result->diagnosticEntries.size(), c.diagnostics.size());
        for (std::size_t i = 0; i < c.diagnostics.size(); ++i) {
            const DiagnosticEntry& d = result->diagnosticEntries[i];
            EXPECT_EQ(d.parser, QStringLiteral("EventLog"));
            EXPECT_EQ(d.reason, c.diagnostics[i].first);
            EXPECT_EQ(d.sampleRawLine, c.diagnostics[i].second);
            EXPECT_EQ(d.count, 1);
        }
    }
}

// A file damaged throughout reports every damaged line once, each counted as
// one (the capture counts a report as one line, whatever its count).
TEST(TextEncodingTest, EveryDamagedLineIsReportedOnce) {
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tline " + std::to_string(i) + "\rmore\n";
    ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), text, builtinLogParsers());
    const auto& result = std::get<ParseResult>(outcome);
    EXPECT_EQ(result.entryCount, 1500);
    ASSERT_EQ(result.diagnosticEntries.size(), 1500u);
    for (const DiagnosticEntry& d : result.diagnosticEntries)
        EXPECT_EQ(d.count, 1);
    EXPECT_TRUE(result.diagnosticEntries[1499].sampleRawLine.contains(QStringLiteral("line 1499\rmore")));
}

// A file of NULs is still told apart from UTF-16, also with a mark before them.
TEST(TextEncodingTest, NulsOnlyAreNoUtf16Text) {
    for (const std::string& bytes :
         {std::string(4096, '\0'), std::string("\xFF\xFE") + std::string(64, '\0')}) {
        ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), bytes, builtinLogParsers());
        ASSERT_TRUE(std::holds_alternative<ParseError>(outcome));
        EXPECT_EQ(std::get<ParseError>(outcome).kind, ParseError::Kind::onlyNulBytes);
    }
}

} // namespace
