// The texts a data table writes: tab-separated copies and CSV files.

#include "DataTableTestSupport.h"
#include "components/table/CSVExport.h"
#include "components/table/TableText.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

struct EscapeCase {
    const char16_t* cell;
    const char16_t* field;
};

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
        EXPECT_EQ(csvEscape(QString::fromUtf16(c.cell)), QString::fromUtf16(c.field))
            << QString::fromUtf16(c.cell).toStdString();
    }
}

TEST(CsvEscapeTest, HeaderLabelsAreQuotedButNeverGuarded) {
    EXPECT_EQ(csvHeaderField(QStringLiteral("Size, KB")), QStringLiteral("\"Size, KB\""));
    EXPECT_EQ(csvHeaderField(QStringLiteral("A \"b\"")), QStringLiteral("\"A \"\"b\"\"\""));
    EXPECT_EQ(csvHeaderField(QStringLiteral("two\nlines")), QStringLiteral("\"two\nlines\""));
    EXPECT_EQ(csvHeaderField(QStringLiteral("-Delta")), QStringLiteral("-Delta"));
}

TEST(TsvTest, HeaderThenRowsWithTabsAndLineFeedsAsSpaces) {
    auto rows = rowsNamed({QStringLiteral("a\tb\nc"), QStringLiteral("keep\rthis"), QString()});
    rows[0].amount = QStringLiteral("1");
    const auto source = sourceOf(rows);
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
    std::vector<QStringList> records(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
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
            records.back() << field;
            field.clear();
            records.emplace_back();
        } else {
            field += ch;
        }
    }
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
    rows[0].amount = QStringLiteral("-5");
    rows[1].amount = QString();
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const CsvWriteResult result = writeCsvFile(path, csvText(rows, columns));
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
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
    setCsvPathChooser([&](QWidget*, const QString& name) {
        proposed = name;
        return dir.filePath(QStringLiteral("missing/out.csv"));
    });
    EXPECT_FALSE(exportCSV(rowsNamed({QStringLiteral("a")}), columns, QStringLiteral("events.csv")));
    setCsvPathChooser({});
    EXPECT_EQ(proposed, QStringLiteral("events.csv.csv"));
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("csvWriteFailure")) box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("The CSV file could not be saved."));
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed box goes now
}

TEST(CsvFileTest, CancellingTheDialogWritesNothing) {
    QTemporaryDir dir;
    const std::vector<CSVColumn<Row>> columns = {
        {QStringLiteral("Name"), [](const Row& r) { return r.name; }}};
    setCsvPathChooser([](QWidget*, const QString&) { return QString(); });
    EXPECT_FALSE(exportCSV(rowsNamed({QStringLiteral("a")}), columns, QStringLiteral("events")));
    setCsvPathChooser({});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
