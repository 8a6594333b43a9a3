// The texts a data table writes: tab-separated copies and CSV files.

#include "DataTableTestSupport.h"
#include "components/table/rows/CSVExport.h"
#include "components/table/rows/TableText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

// Pins down the exact text of table copies and CSV files, from a single escaped field up to the
// bytes on disk. Cells and header labels go through different escaping, and readCsv parses a
// written file back so that a round trip can be compared. Files are written in two ways, as one
// whole text or block by block, and the whole-text file serves as the reference for the other. The
// export tests replace the file dialog through setCsvPathChooser, which outlasts the call, so each
// of them resets it with {} right after exporting.
struct EscapeCase {
    const char16_t* cell;
    const char16_t* field;
};

// The apostrophe goes in before the quoting is decided, so it lands inside the quotes: =1,2
// becomes '=1,2 and then, for its comma, "'=1,2". A semicolon alone forces no quotes.
const EscapeCase kEscapeCases[] = {
    {u"=SUM(A1:A9)", u"'=SUM(A1:A9)"},
    {u"-5", u"'-5"},
    {u"+12", u"'+12"},
    {u"@home", u"'@home"},
    {u"|x", u"'|x"},
    {u"\tx", u"'\tx"},           // a leading tab is guarded too
    {u"\r=1", u"\"'\r=1\""},     // a leading carriage return: guarded, and quoted
    {u"=\u0301x", u"'=\u0301x"}, // a combining mark does not hide the "="
    {u" =1", u" =1"},            // a leading space is not a formula start
    {u"a,b", u"\"a,b\""},
    {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
    {u"a\nb", u"\"a\nb\""},
    {u"a\rb", u"\"a\rb\""}, // a lone carriage return forces quotes
    {u"=1,2", u"\"'=1,2\""},
    {u"a;b", u"a;b"},
    {u"", u""},
    {u"plain", u"plain"},
};

TEST(CsvEscapeTest, GuardsFormulasAndQuotesWhatNeedsIt) {
    for (const EscapeCase& c : kEscapeCases) {
        // The cases have no names, so the input cell is printed to tell which one failed.
        EXPECT_EQ(csvEscape(QString::fromUtf16(c.cell)), QString::fromUtf16(c.field))
            << QString::fromUtf16(c.cell).toStdString();
    }
}

TEST(CsvEscapeTest, HeaderLabelsAreQuotedButNeverGuarded) {
    EXPECT_EQ(csvHeaderField(QStringLiteral("Size, KB")), QStringLiteral("\"Size, KB\""));
    EXPECT_EQ(csvHeaderField(QStringLiteral("A \"b\"")), QStringLiteral("\"A \"\"b\"\"\""));
    EXPECT_EQ(csvHeaderField(QStringLiteral("two\nlines")), QStringLiteral("\"two\nlines\""));
    // A cell starting with a minus sign would get an apostrophe, as -5 does above; a label keeps
    // its text.
    EXPECT_EQ(csvHeaderField(QStringLiteral("-Delta")), QStringLiteral("-Delta"));
}

TEST(TsvTest, HeaderThenRowsWithTabsAndLineFeedsAsSpaces) {
    auto rows = rowsNamed({QStringLiteral("a\tb\nc"), QStringLiteral("keep\rthis"), QString()});
    // rowsNamed repeats the name as the amount. Overwriting it leaves the tab and line feed of row
    // 0 in the Name column alone, and shows that Value copies its accessor's text, "1", rather
    // than its sort value, 0.
    rows[0].amount = QStringLiteral("1");
    const auto source = sourceOf(rows);
    // Rows come out in the order of the indices given, not in source order. No line feed follows
    // the last row, so an empty list gives just the header, while a row of three empty cells still
    // gives its two tabs.
    struct Case {
        std::vector<std::size_t> rows;
        QString text;
    } cases[] = {
        {{0, 1}, QStringLiteral("Name\tAmount\tValue\na b c\t1\t1\nkeep\rthis\tkeep\rthis\tkeep\rthis")},
        {{1, 0}, QStringLiteral("Name\tAmount\tValue\nkeep\rthis\tkeep\rthis\tkeep\rthis\na b c\t1\t1")},
        {{2}, QStringLiteral("Name\tAmount\tValue\n\t\t")},
        {{}, QStringLiteral("Name\tAmount\tValue")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tsvForRows(*source, c.rows), c.text);
}

// A minimal reader of the files we write, to check a round trip.
std::vector<QStringList> readCsv(const QString& text) {
    // One record exists from the start, so records.back() is valid before any line feed. Empty
    // text therefore reads as one record with one empty field.
    std::vector<QStringList> records(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one. In "with ""quote""" the
            // last three quotes read as a pair, which adds one quote to the field, and then a
            // single one that closes it.
            if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            records.back() << field;
            field.clear();
        } else if (ch == u'\n') {
            // Only a line feed outside quotes gets here; one inside was added to the field above.
            // A line feed at the very end of a text would add a record with one empty field.
            records.back() << field;
            field.clear();
            records.emplace_back();
        } else {
            field += ch;
        }
    }
    // No comma or line feed follows the last field, so it is still pending when the loop ends.
    records.back() << field;
    return records;
}

TEST(CsvFileTest, WritesAndReadsBack) {
    QTemporaryDir dir;
    const std::vector<CSVColumn<Row>> columns = {
        {QStringLiteral("Name, first"), [](const Row& r) { return r.name; }},
        {QStringLiteral("Amount"), [](const Row& r) { return r.amount; }},
    };
    auto rows = rowsNamed({QStringLiteral("plain"), QStringLiteral("with \"quote\""),
                           QStringLiteral("two\nlines"), QStringLiteral("caf\u00E9")});
    // The reader does not strip the guard, so this amount is expected back as '-5, apostrophe
    // included.
    rows[0].amount = QStringLiteral("-5");
    rows[1].amount = QString();
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const CsvWriteResult result = writeCsvFile(path, csvText(rows, columns));
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The same QFile is opened again below, and opening fails on one that is already open.
    file.close();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.endsWith('\n'));
    const auto records = readCsv(QString::fromUtf8(bytes));
    const std::vector<QStringList> expected = {
        {QStringLiteral("Name, first"), QStringLiteral("Amount")},
        {QStringLiteral("plain"), QStringLiteral("'-5")},
        {QStringLiteral("with \"quote\""), QString()},
        {QStringLiteral("two\nlines"), QStringLiteral("two\nlines")},
        {QStringLiteral("caf\u00E9"), QStringLiteral("caf\u00E9")},
    };
    EXPECT_EQ(records, expected);

    // No rows: the header line alone.
    ASSERT_TRUE(writeCsvFile(path, csvText(std::vector<Row>{}, columns)).ok);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"Name, first\",Amount"));
}

TEST(CsvFileTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
    QTemporaryDir dir;
    // A directory that does not exist.
    const CsvWriteResult missing =
        writeCsvFile(dir.filePath(QStringLiteral("no/such/dir/out.csv")), QStringLiteral("x"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());

    // Through the export: the chosen path cannot be written, a message box says so.
    const std::vector<CSVColumn<Row>> columns = {
        {QStringLiteral("Name"), [](const Row& r) { return r.name; }}};
    QString proposed;
    // Stands in for the save dialog: it gets the proposed name and returns the path to write. The
    // folder "missing" is never created, so the write must fail.
    setCsvPathChooser([&](QWidget*, const QString& name) {
        proposed = name;
        return dir.filePath(QStringLiteral("missing/out.csv"));
    });
    EXPECT_FALSE(exportCSV(rowsNamed({QStringLiteral("a")}), columns, QStringLiteral("events.csv")));
    // The chooser holds references to this test's locals, so it must not remain set after they are
    // gone.
    setCsvPathChooser({});
    // The name passed in counts as having no extension, so .csv is added even to events.csv.
    EXPECT_EQ(proposed, QStringLiteral("events.csv.csv"));
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("csvWriteFailure")) box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("The CSV file could not be saved."));
    // exportCSV has returned with the box still open, so the test must close it. Otherwise a later
    // search by the same object name could find this one.
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed box goes now
}

TEST(CsvFileTest, CancellingTheDialogWritesNothing) {
    QTemporaryDir dir;
    const std::vector<CSVColumn<Row>> columns = {
        {QStringLiteral("Name"), [](const Row& r) { return r.name; }}};
    // An empty path means the dialog was cancelled. exportCSV then returns false, just as it does
    // for a failed write.
    setCsvPathChooser([](QWidget*, const QString&) { return QString(); });
    EXPECT_FALSE(exportCSV(rowsNamed({QStringLiteral("a")}), columns, QStringLiteral("events")));
    setCsvPathChooser({});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Rows written as they are made give the very bytes of the whole text written
// at once, whatever the block size: quotes, commas, line breaks, formula
// starts, accents, characters outside the BMP and a lone surrogate.
TEST(CsvStreamTest, WritesTheBytesOfTheWholeText) {
    QTemporaryDir dir;
    const QStringList cells = {QStringLiteral("plain"),
                               QStringLiteral("with \"quote\""),
                               QStringLiteral("a,b"),
                               QStringLiteral("two\nlines\r\nand"),
                               QStringLiteral("=SUM(A1)"),
                               QStringLiteral("caf\u00E9 \u65E5\u672C"),
                               QString::fromUtf16(u"\U0001F600 grin"),
                               QString(QChar(0xD800)) + QStringLiteral("x"),
                               QString(),
                               QStringLiteral("-5")};
    std::vector<Row> rows;
    for (qsizetype i = 0; i < 57; ++i) {
        const QString cell = cells[i % cells.size()];
        // Both columns run through all ten cells, since 7 and 10 share no factor, and a row never
        // holds the same entry twice: row 0 gets entries 0 and 3, row 1 gets 1 and 0.
        rows.push_back({static_cast<std::uint64_t>(i + 1), cell, cells[(i * 7 + 3) % cells.size()], 0});
    }
    const auto source = sourceOf(rows);
    std::vector<std::size_t> order(rows.size());
    auto shared = std::make_shared<RowOrder>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // 5 and 57 share no factor, so each row appears exactly once: 56, 51, 46 and so on. Both
        // containers hold this order, because the two writers take different types.
        order[i] = rows.size() - 1 - (i * 5) % rows.size(); // a shuffled order
        shared->push_back(static_cast<std::uint32_t>(order[i]));
    }
    const QString whole = dir.filePath(QStringLiteral("whole.csv"));
    // The reference is written to a file as well, so the comparison covers the encoded bytes,
    // including what becomes of the lone surrogate.
    ASSERT_TRUE(writeCsvFile(whole, csvForRows(*source, order)).ok);
    QFile reference(whole);
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QByteArray expected = reference.readAll();

    // Size 1 ends a block after every row, 13 leaves a short last block of 5 rows, and 4096 takes
    // all 57 at once.
    for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{13}, std::size_t{4096}}) {
        SCOPED_TRACE(block);
        const QString path = dir.filePath(QStringLiteral("stream-%1.csv").arg(block));
        std::vector<std::size_t> progress;
        const CsvStreamResult result = writeCsvRows(
            path, csvRowsOf(source, shared), [] { return false; },
            [&](std::size_t n) { progress.push_back(n); }, block);
        ASSERT_EQ(result.outcome, CsvStreamResult::Outcome::written) << result.error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), expected);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), rows.size());
        // Progress is reported once per block with the running total, so the number of calls is
        // the row count divided by the block size, rounded up: for 13, (57 + 12) / 13 = 5.
        EXPECT_EQ(progress.size(), (rows.size() + block - 1) / block);
    }

    // No rows: the header line alone, as before.
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    // A null order and empty cancel and progress functions are all accepted.
    ASSERT_EQ(writeCsvRows(empty, csvRowsOf(sourceOf({}), nullptr), {}, {}).outcome,
              CsvStreamResult::Outcome::written);
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Name,Amount,Value"));
}

// Cancelled after some blocks, or failing at the start: whatever was at the
// path stays, and no temporary file is left beside it.
TEST(CsvStreamTest, CancelledOrFailedWritesLeaveTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    {
        // The inner scope destroys this QFile, which flushes and closes it, so the old contents
        // are on disk before the export starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const auto source = sourceOf(numberedRows(100));
    std::size_t written = 0;
    // The two lambdas share written: progress sets it to 10, 20, 30, and the cancel check then
    // answers true. Exactly 30 below shows that no further block was reported.
    const CsvStreamResult cancelled = writeCsvRows(
        path, csvRowsOf(source, nullptr), [&] { return written >= 30; }, [&](std::size_t n) { written = n; },
        10);
    EXPECT_EQ(cancelled.outcome, CsvStreamResult::Outcome::cancelled);
    EXPECT_EQ(written, 30u);

    // A folder already has the target name, so no file can take its place.
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const CsvStreamResult failed = writeCsvRows(folder, csvRowsOf(source, nullptr), {}, {});
    EXPECT_EQ(failed.outcome, CsvStreamResult::Outcome::failed);
    EXPECT_FALSE(failed.error.isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    // Hidden entries and folders are listed too, so a leftover temporary file would show even
    // under a dot name.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("folder.csv"), QStringLiteral("out.csv")}));
}

} // namespace
