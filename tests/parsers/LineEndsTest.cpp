// Whatever ends a log's lines (LF, CR LF, CR alone or a mix), the whole
// per-file path reads one entry per line and settles the type from the
// first line, also when the file's name says nothing.

#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const std::vector<std::string> kEventLines = {
    "2024-03-05 14:07:09.123 -0800\tInformation\t30\tFMS01\tServer started",
    "2024-03-05 14:07:10.000 -0800\tInformation\t638\tFMS01\tClient \"Jane Doe (MacBook) [192.168.1.20]\" "
    "opening a connection from \"MacBook (192.168.1.20)\" using \"FileMaker Pro 20.3.1 [fmapp]\".",
    "2024-03-05 14:08:00.000 -0800\tWarning\t51\tFMS01\tClient \"Bob\" no longer responding; connection "
    "closed. (51)",
    "2024-03-05 14:09:00.000 -0800\tError\t644\tFMS01\tSchedule \"Nightly\" aborted; the server was stopped.",
};

const std::vector<std::string> kAccessLines = {
    "2024-03-05 14:07:09.123 -0800\tInformation\t638\tFMS01\tClient \"Jane Doe (MacBook) [192.168.1.20]\" "
    "opening a connection from \"MacBook (192.168.1.20)\" using \"FileMaker Pro 20.3.1 [fmapp]\".",
    "2024-03-05 14:07:10.000 -0800\tInformation\t94\tFMS01\tClient \"Jane Doe (MacBook) [192.168.1.20]\" "
    "opening database \"Sales\" as \"jdoe\".",
    "2024-03-05 14:08:00.000 -0800\tInformation\t98\tFMS01\tClient \"Jane Doe (MacBook) [192.168.1.20]\" "
    "closing database \"Sales\" as \"jdoe\".",
    "2024-03-05 14:09:00.000 -0800\tInformation\t22\tFMS01\tClient \"Jane Doe (MacBook) [192.168.1.20]\" "
    "closing a connection.",
};

// The lines joined by `ends` in turn (the last end also after the last line
// when `closed`).
std::string joined(const std::vector<std::string>& lines, const std::vector<std::string>& ends, bool closed) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || closed) text += ends[i % ends.size()];
    }
    return text;
}

TEST(LineEndsTest, EveryLineIsOneEntryWhateverEndsIt) {
    const struct {
        const char* what;
        std::vector<std::string> ends;
        bool closed;
    } endings[] = {
        {"LF", {"\n"}, true},
        {"CR LF", {"\r\n"}, true},
        {"CR alone", {"\r"}, true},
        {"CR alone, last line open", {"\r"}, false},
        {"LF and CR LF mixed", {"\n", "\r\n"}, true},
        {"CR LF and LF mixed", {"\r\n", "\n"}, false},
        {"mostly CR alone, one CR LF", {"\r", "\r", "\r\n"}, true},
    };
    const struct {
        const char* name;
        LogType type;
        const std::vector<std::string>* lines;
    } files[] = {
        {"Event.log", LogType::event, &kEventLines},
        // Names that say nothing: the type comes from the first line.
        {"Event-cr.log", LogType::event, &kEventLines},
        {"server.txt", LogType::event, &kEventLines},
        {"Access.log", LogType::access, &kAccessLines},
        {"Access-cr.log", LogType::access, &kAccessLines},
    };
    const LogParserTable parsers = builtinLogParsers();
    for (const auto& file : files)
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(file.name) + ", " + ending.what);
            const std::string text = joined(*file.lines, ending.ends, ending.closed);
            ParseOutcome outcome = parseLogBytes(QString::fromLatin1(file.name), text, parsers);
            const auto* result = std::get_if<ParseResult>(&outcome);
            ASSERT_TRUE(result) << std::get<ParseError>(outcome).message().toStdString();
            EXPECT_EQ(result->type, file.type);
            EXPECT_EQ(result->entryCount, static_cast<std::int64_t>(file.lines->size()));
            EXPECT_TRUE(result->diagnosticEntries.empty());
            EXPECT_EQ(result->fileSize, static_cast<std::int64_t>(text.size()));
        }
}

// In a file whose lines end in LF, a carriage return inside a message is
// part of the message.
TEST(LineEndsTest, ALoneCarriageReturnInsideALineStaysInItsLine) {
    const std::string text = "2024-03-05 14:07:09.123 -0800\tInformation\t30\tFMS01\tfirst\rsecond\n" +
                             kEventLines[0] + "\n" + kEventLines[3] + "\n";
    ParseOutcome outcome = parseLogBytes(QStringLiteral("Event.log"), text, builtinLogParsers());
    const auto* result = std::get_if<ParseResult>(&outcome);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->entryCount, 3);
    const auto rows = result->entries->of<LogType::event>();
    EXPECT_EQ(rows[0].description.view(), "first\rsecond");
}

} // namespace
