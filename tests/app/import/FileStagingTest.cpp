// Which files staging takes, the type it guesses for them, and the byte sizes
// it writes.

#include "app/import/FileStaging.h"

#include "ImportTestSupport.h"
#include "app/import/StagedFileList.h"
#include "components/PaintedText.h"
#include "model/store/LogFile.h"
#include "state/LoadedFileRecord.h"
#include "support/CaseNames.h"
#include "support/QtTestPrinters.h"

#include <QFontMetrics>
#include <sys/stat.h>

using namespace quorvane;
using quorvane::test::FilesOnDisk;

namespace {

// Writes each case's bytes to a file of its name and stages them all, in order.
template <typename Case, std::size_t N> StagingResult stageCases(FilesOnDisk& files, const Case (&cases)[N]) {
    QStringList paths;
    for (const Case& c : cases)
        paths.append(files.write(QString::fromLatin1(c.name), c.bytes));
    return stageFiles(paths, {});
}

struct AcceptCase {
    const char* name;
    qint64 size;
    std::optional<FileRefusal> refusal;
};

class AcceptanceRule : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptanceRule, ByExtensionAndSize) {
    const AcceptCase& c = GetParam();
    FilesOnDisk files;
    const QString path = files.sized(QString::fromUtf8(c.name), c.size);
    EXPECT_EQ(checkLogFile(path), c.refusal) << c.name << " " << c.size;
    EXPECT_EQ(isAcceptableLogFile(path), !c.refusal.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptanceRule,
    ::testing::Values(AcceptCase{"Server.LOG", 10, std::nullopt}, AcceptCase{"notes.TXT", 10, std::nullopt},
                      AcceptCase{"Event.Log", 10, std::nullopt}, AcceptCase{"empty.log", 0, std::nullopt},
                      AcceptCase{"stats.csv", 10, FileRefusal::wrongExtension},
                      AcceptCase{"event", 10, FileRefusal::wrongExtension},
                      AcceptCase{"event.log.1", 10, FileRefusal::wrongExtension},
                      AcceptCase{"event.log.gz", 10, FileRefusal::wrongExtension},
                      // The limit is 209,715,200 bytes, exclusive.
                      AcceptCase{"just-under.log", kMaxLogFileSize - 1, std::nullopt},
                      AcceptCase{"at-limit.log", kMaxLogFileSize, FileRefusal::tooLarge},
                      AcceptCase{"over.txt", kMaxLogFileSize + 1, FileRefusal::tooLarge}),
    test::NameFrom<&AcceptCase::name>{});

TEST(AcceptanceRuleTest, RefusesWhatIsNotAReadableRegularFile) {
    FilesOnDisk files;
    EXPECT_EQ(checkLogFile(files.path(QStringLiteral("missing.log"))), FileRefusal::notFound);
    ASSERT_TRUE(QDir(files.dir()).mkdir(QStringLiteral("folder.log")));
    EXPECT_EQ(checkLogFile(files.path(QStringLiteral("folder.log"))), FileRefusal::notAFile);
    // Reading a pipe would block the interface; it is refused by its kind alone.
    const QByteArray fifo = files.path(QStringLiteral("pipe.log")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_EQ(checkLogFile(QString::fromLocal8Bit(fifo)), FileRefusal::notAFile);
    EXPECT_TRUE(stageFiles({QString::fromLocal8Bit(fifo)}, {}).accepted.empty());
    // The type guess, reached after the check, never waits on a pipe that took the file's place.
    EXPECT_FALSE(readFirstLine(QString::fromLocal8Bit(fifo)));
    EXPECT_FALSE(readFirstLine(files.path(QStringLiteral("folder.log"))));
}

struct GuessCase {
    const char* name;
    std::string firstLines;
    std::optional<LogType> type;
};

class TypeGuess : public ::testing::TestWithParam<GuessCase> {};

TEST_P(TypeGuess, ByNameThenFirstLine) {
    const GuessCase& c = GetParam();
    FilesOnDisk files;
    const QString path = files.write(QString::fromUtf8(c.name), c.firstLines);
    EXPECT_EQ(detectLogType(path), c.type) << c.name;
}

const std::string kEventLine =
    "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms.example\tServer started\n";

INSTANTIATE_TEST_SUITE_P(
    Files, TypeGuess,
    ::testing::Values(
        GuessCase{"Event.log", "", LogType::event},
        GuessCase{"access.log", test::kStatsHeader + "\n", LogType::access}, // the name wins
        GuessCase{"export.txt", test::kTopCallHeader + "\n", LogType::topCallStats},
        GuessCase{"export.txt", test::kStatsHeader + "\r\nrest", LogType::stats},
        GuessCase{"server-a.log", kEventLine, LogType::event},
        GuessCase{"notes.txt", "Dear diary\n", std::nullopt}, GuessCase{"empty.log", "", std::nullopt},
        // An invalid byte in the first line reads as U+FFFD, as the store reads it.
        GuessCase{"export.txt", test::kTopCallHeader + "\xff\n", LogType::topCallStats},
        GuessCase{"server-a.log",
                  "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms-m\xfcnchen\tServer started\n",
                  LogType::event},
        // Only the first line is read; a bad byte further down does not matter.
        GuessCase{"export.txt", test::kTopCallHeader + "\nrow\n\xff\xfe\n", LogType::topCallStats},
        // A byte-order mark does not hide the line (the store drops it too).
        GuessCase{"export.txt", "\xEF\xBB\xBFLoaded 3 schedules\n", LogType::loadSchedules},
        // The first line is the text before any line break, vertical tab and form feed included.
        GuessCase{"export.txt", "Dear diary\v" + test::kStatsHeader, std::nullopt},
        GuessCase{"export.txt", std::string(500, 'x') + test::kStatsHeader, std::nullopt},
        GuessCase{"export.txt", std::string(495, 'x') + "Client \"Jane\"", std::nullopt},
        GuessCase{"export.txt", std::string(490, 'x') + "Client \"Jane\"", LogType::access}),
    test::NumberedNameFrom<&GuessCase::name>{});

// The list's warning says that files staged without a type are skipped: the
// store must fail exactly those and parse every file staged with a type, as
// that type.
TEST(TypeGuessTest, AgreesWithTheStore) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"server-a.log", kEventLine},
        {"server-b.log", "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms-m\xfcnchen\tServer started\n"},
        {"export.txt", test::kTopCallHeader + "\xff\n"},
        {"export2.txt", "\xEF\xBB\xBF" + test::kStatsHeader + "\r\n"},
        {"wide.txt",
         [] { // UTF-16 read as bytes: a NUL after every character
             std::string s;
             for (char c : std::string("Loaded 3 schedules\n")) {
                 s += c;
                 s += '\0';
             }
             return s;
         }()},
        {"notes.txt", "Dear diary\n"},
        // Lines ended by a carriage return alone: the store reads the same
        // first line, not the whole file (whose later lines name clients).
        {"Event-cr.log", "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms.example\tServer started\r"
                         "2024-03-05 14:30:01.000 +0100\tInformation\t22\tfms.example\tClient \"Jane\" "
                         "closing a connection.\r"},
        {"broken.txt", "\xff\xfe\xfd\n"},
        {"latin1.txt", "Gr\xfc\xdf"
                       "e\n"},
    };
    const LogParserTable parsers = builtinLogParsers();
    FilesOnDisk files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.write(QString::fromUtf8(c.name), c.text);
        const std::optional<LogType> staged = detectLogType(path);
        const ParseOutcome parsed = parseLogFile(path, parsers);
        if (const auto* result = std::get_if<ParseResult>(&parsed)) {
            EXPECT_EQ(staged, result->type);
        } else {
            EXPECT_EQ(std::get<ParseError>(parsed).kind, ParseError::Kind::unknownLogType);
            EXPECT_EQ(staged, std::nullopt);
        }
    }
}

TEST(FirstLineTest, IsCutToFiveHundredCharactersAndReadsNoFurther) {
    FilesOnDisk files;
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 600; ++i)
            s += "\xC3\xA4"; // ä, two bytes each
        return s;
    }();
    const QString path = files.write(QStringLiteral("a.txt"), umlauts + "\nsecond\n");
    const auto line = readFirstLine(path);
    ASSERT_TRUE(line);
    EXPECT_EQ(QString::fromStdString(*line).size(), 500);

    // A line longer than the read limit ends at the limit, not inside a character.
    const QString longPath =
        files.write(QStringLiteral("b.txt"), std::string(4095, 'x') + "\xC3\xA4" + "tail");
    const auto longLine = readFirstLine(longPath);
    ASSERT_TRUE(longLine);
    EXPECT_EQ(longLine->size(), 500u);

    EXPECT_FALSE(readFirstLine(files.path(QStringLiteral("missing.txt"))));
    EXPECT_EQ(readFirstLine(files.write(QStringLiteral("crlf.txt"), "one\r\ntwo")), std::string("one"));
    EXPECT_EQ(readFirstLine(files.write(QStringLiteral("nel.txt"), "one\xC2\x85two")), std::string("one"));
}

TEST(StageFilesTest, OneNameOncePerBatchButTwiceWithinOne) {
    FilesOnDisk files;
    const QString first = files.write(QStringLiteral("a/event.log"), kEventLine);
    const QString second = files.write(QStringLiteral("b/event.log"), kEventLine);
    const QString other = files.write(QStringLiteral("b/access.log"), "");

    // A name staged earlier keeps a file of the same name out of later batches.
    const StagingResult later = stageFiles({second, other}, {QStringLiteral("event.log")});
    ASSERT_EQ(later.accepted.size(), 1u);
    EXPECT_EQ(later.accepted[0].filename, QStringLiteral("access.log"));
    ASSERT_EQ(later.refused.size(), 1u);
    EXPECT_EQ(later.refused[0].reason, FileRefusal::nameAlreadyStaged);

    // Within one batch both come in.
    const StagingResult together = stageFiles({first, second}, {});
    ASSERT_EQ(together.accepted.size(), 2u);
    EXPECT_NE(together.accepted[0].id, together.accepted[1].id);
    EXPECT_EQ(together.acceptedPaths(), (QStringList{first, second}));
}

TEST(StageFilesTest, KeepsOrderSizeAndGuessAndNamesEveryRefusal) {
    FilesOnDisk files;
    const QString event = files.write(QStringLiteral("Event.log"), kEventLine);
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    const QString big = files.sized(QStringLiteral("huge.log"), kMaxLogFileSize);
    const QString unknown = files.write(QStringLiteral("notes.txt"), "hello");
    const StagingResult r = stageFiles({event, csv, big, unknown}, {});
    ASSERT_EQ(r.accepted.size(), 2u);
    EXPECT_EQ(r.accepted[0].filename, QStringLiteral("Event.log"));
    EXPECT_EQ(r.accepted[0].fileSize, static_cast<qint64>(kEventLine.size()));
    EXPECT_EQ(r.accepted[0].detectedType, LogType::event);
    EXPECT_EQ(r.accepted[1].filename, QStringLiteral("notes.txt"));
    EXPECT_EQ(r.accepted[1].detectedType, std::nullopt);
    ASSERT_EQ(r.refused.size(), 2u);
    EXPECT_EQ(r.refused[0].reason, FileRefusal::wrongExtension);
    EXPECT_EQ(r.refused[1].reason, FileRefusal::tooLarge);
    for (const RefusedFile& f : r.refused)
        EXPECT_FALSE(refusalReason(f.reason).isEmpty());
}

// A file that will read as Windows-1252 says so on its card before it is
// parsed, as the parse will read it: the whole file, not its start. One UTF-8
// line, UTF-16, or a file too large to read whole before parsing do not.
TEST(StageFilesTest, TellsAFileThatReadsAsWindows1252) {
    FilesOnDisk files;
    std::string cut(kEncodingProbeBytes - 1, 'a');
    cut += "\xC3\xBC"; // "ü" past what is read whole
    std::string ansiThenUtf8 = kEventLine;
    while (ansiThenUtf8.size() < 128 * 1024) // more than a start of the file is
        ansiThenUtf8 += "J\xFCrgen M\xF6ller\n";
    ansiThenUtf8 += "J\xC3\xBCrgen M\xC3\xB6ller\n";
    std::string largeAnsi = kEventLine;
    while (largeAnsi.size() <= kEncodingProbeBytes)
        largeAnsi += "J\xFCrgen M\xF6ller\n";
    const struct {
        const char* name;
        std::string bytes;
        bool windows1252;
    } cases[] = {
        {"ansi.log", kEventLine + "J\xFCrgen M\xF6ller\n", true},
        // "ß" before a closing quote is DF 93, also a UTF-8 character.
        {"pair.log", kEventLine + "Fu\xDF\x93\nJ\xFCrgen\n", true},
        {"utf8.log", kEventLine + "J\xFCrgen M\xC3\xB6ller\n", false},
        {"ansi-then-utf8.log", ansiThenUtf8, false},
        {"large-ansi.log", largeAnsi, false},
        {"plain.log", kEventLine, false},
        {"marked.log", "\xEF\xBB\xBF" + kEventLine + "J\xFCrgen\n", false},
        {"cut.log", cut, false},
        {"wide.log",
         std::string("\xFF\xFE"
                     "a\0\xFC\0",
                     6),
         false},
    };
    const StagingResult r = stageCases(files, cases);
    ASSERT_EQ(r.accepted.size(), std::size(cases));
    StagedFileModel model;
    model.append(r.accepted);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(r.accepted[i].windows1252, cases[i].windows1252);
        const QModelIndex index = model.index(static_cast<int>(i));
        EXPECT_EQ(
            index.data(StagedFileModel::SizeTextRole).toString().endsWith(QStringLiteral("Windows-1252")),
            cases[i].windows1252);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString().contains(QStringLiteral("read as Windows-1252")),
                  cases[i].windows1252);
    }
}

// A file whose text NULs may have taken in places (a crashed server's log),
// or that ends in NULs, says so on its card before it is parsed, with the
// line of each place as the file has it; UTF-16 after zeros read as
// Windows-1252 does not.
TEST(StageFilesTest, TellsWhereNulsTookText) {
    FilesOnDisk files;
    std::string wide;
    for (const char c : kEventLine)
        wide += {c, '\0'};
    const struct {
        const char* name;
        std::string bytes;
        bool told;
        const char* lines;
    } cases[] = {
        {"cut.log", kEventLine + "2024-03-05 14:30:01.000 +0100\tInfo" + std::string(16, '\0') + kEventLine,
         true, "in line 2 of the file"},
        {"block.log", kEventLine + kEventLine.substr(0, 20) + std::string(4096, '\0') + kEventLine.substr(20),
         true, "in line 2 of the file"},
        {"tail.log", kEventLine + std::string(4096, '\0'), true,
         "ends in 4096 NUL bytes, where text may be missing"},
        // Whole lines may have stood there: told too.
        {"zeroed-first-block.log", std::string(512, '\0') + wide + wide, true, "in line 1 of the file"},
    };
    const StagingResult r = stageCases(files, cases);
    ASSERT_EQ(r.accepted.size(), std::size(cases));
    StagedFileModel model;
    model.append(r.accepted);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(r.accepted[i].windows1252);
        const QModelIndex index = model.index(static_cast<int>(i));
        EXPECT_EQ(index.data(StagedFileModel::SizeTextRole)
                      .toString()
                      .endsWith(QStringLiteral("text lost to NUL bytes")),
                  cases[i].told);
        const QString tip = index.data(Qt::ToolTipRole).toString();
        EXPECT_EQ(tip.contains(QStringLiteral("where text may be missing")), cases[i].told)
            << tip.toStdString();
        if (cases[i].told) {
            EXPECT_TRUE(tip.contains(QString::fromUtf8(cases[i].lines))) << tip.toStdString();
        }
    }
}

// The card's line under the name (type, size and what the reading found)
// never shows a part of a word: where it is wider than the card, it ends in
// "…", the tool tip telling the whole. Along the widths a window gives the
// two columns of cards.
TEST(StagedFileCardTest, ALineTooLongForTheCardEndsInAnEllipsis) {
    StagedFile file;
    file.path = QStringLiteral("/Library/FileMaker Server/Logs/Event.log");
    file.filename = QStringLiteral("Event.log");
    file.fileSize = 154'000;
    file.detectedType = LogType::event;
    file.nulGaps.count = 1;
    file.nulGaps.bytes = 40;
    file.nulGaps.lines = {679};
    StagedFileModel model;
    model.append({file});
    StagedFileListView view;
    view.setItemDelegate(new StagedFileDelegate(&view));
    view.setModel(&model);
    for (int width = 300; width <= 900; width += 20) {
        SCOPED_TRACE(width);
        view.resize(width, view.height());
        view.doItemsLayout();
        std::vector<paintedtext::Report> painted;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) { painted.push_back(r); };
        paintedtext::setListener(&listener);
        view.grab();
        paintedtext::setListener(nullptr);
        bool sizeShown = false;
        for (const paintedtext::Report& r : painted) {
            const QString shown = r.shown.isEmpty() ? r.text : r.shown;
            EXPECT_TRUE(shown == r.text || shown.endsWith(u'\u2026')) << shown.toStdString();
            if (shown != QStringLiteral("\u2026")) {
                EXPECT_LE(QFontMetrics(r.font).horizontalAdvance(shown), r.rect.width() + 1)
                    << shown.toStdString();
            }
            sizeShown = sizeShown || r.text.contains(QStringLiteral("NUL"));
        }
        EXPECT_TRUE(sizeShown);
    }
}

TEST(FileSizeTextTest, WritesSizesAsFileSizes) {
    // Decimal units, as the system's file size style writes them; log
    // figures (formatBytes) keep units of 1024.
    const std::pair<qint64, const char*> cases[] = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {812, "812 bytes"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {12'400, "12 KB"},
        {999'499, "999 KB"},
        {999'500, "1 MB"}, // 999.5 KB would read "1000 KB"
        {3'450'000, "3.5 MB"},
        {208'666'719, "208.7 MB"},
        {kMaxLogFileSize, "209.7 MB"},
        {999'960'000, "1 GB"},
        {1'250'000'000, "1.25 GB"},
        {2'147'483'648, "2.15 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(fileSizeText(bytes), QString::fromUtf8(text)) << bytes;

    std::vector<StagedFile> staged(2);
    staged[0].fileSize = 600;
    staged[1].fileSize = 900;
    EXPECT_EQ(totalSizeText(staged), QStringLiteral("2 KB")); // 1,500 bytes
    EXPECT_EQ(totalSizeText({}), QStringLiteral("Zero KB"));
}

} // namespace
