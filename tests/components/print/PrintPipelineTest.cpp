// The print pipeline: paging helpers, the printed table's column widths, and
// real PDF documents checked with poppler (page count and size with pdfinfo,
// text with pdftotext): headers, rows, continued tables, orientation, the
// printer path and failed writes.

#include "components/charts/ChartPaint.h"
#include "components/print/Chunked.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintSequence.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"
#include "support/PrintTestSupport.h"
#include "support/QtTestPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

using namespace quorvane;
using namespace quorvane::test;

namespace {

PrintPageHeader header(const QString& title, std::optional<QString> subtitle = std::nullopt) {
    return {title, std::move(subtitle), fixedDate()};
}

struct AccessRow {
    QString client;
    int count;
};

// A column as the data table defines it; the printed table takes it as it is.
struct TableColumn {
    QString label;
    std::function<QString(const AccessRow&)> accessor;
    bool numericSort = false;
    std::optional<double> width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

template <typename Row> struct RowColumn {
    QString label;
    std::function<QString(const Row&)> accessor;
    bool numericSort = false;
    std::optional<double> width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

std::vector<TableColumn> accessColumns() {
    return {
        {QStringLiteral("Client"), [](const AccessRow& r) { return r.client; }, false, 200.0, Qt::AlignLeft},
        {QStringLiteral("Connections"), [](const AccessRow& r) { return QString::number(r.count); }, true,
         80.0, Qt::AlignRight}};
}

std::vector<AccessRow> accessRows(int count) {
    std::vector<AccessRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("client-%1").arg(i, 3, 10, QLatin1Char('0')), i * 7});
    return rows;
}

class PrintPipelineTest : public test::PdfFixture {};

// --- chunked ---

TEST(Chunked, CutsIntoConsecutiveChunks) {
    struct Case {
        int count;
        std::int64_t size;
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {61, 30, {30, 30, 1}}, {60, 30, {30, 30}}, {0, 30, {}}, {5, 0, {}},
        {5, -5, {}},           {3, 5, {3}},        {1, 1, {1}}, {4, 1, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> items(static_cast<std::size_t>(c.count));
        std::iota(items.begin(), items.end(), 0);
        const auto chunks = chunked(items, c.size);
        std::vector<std::size_t> sizes;
        std::vector<int> joined;
        for (const auto& chunk : chunks) {
            sizes.push_back(chunk.size());
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(sizes, c.sizes) << c.count << " by " << c.size;
        if (!c.sizes.empty()) {
            EXPECT_EQ(joined, items) << "order kept";
        }
    }
}

// The views page their filtered entries directly.
static_assert(std::is_same_v<decltype(chunked(std::declval<const EntryView<AccessLogEntry>&>(), 30)),
                             std::vector<std::vector<AccessLogEntry>>>);

// --- printed table ---

TEST(PrintableColumnWidths, FitTheTargetInProportion) {
    struct Case {
        std::vector<std::optional<double>> widths;
        double target;
        std::vector<double> expected;
        double rowWidth;
    };
    const std::optional<double> none;
    const Case cases[] = {
        {{100.0, 200.0, none}, 720, {159.545, 319.091, 223.364}, 720},
        {{80.0, 80.0}, 540, {264, 264}, 540},
        {std::vector<std::optional<double>>(10, none), 100, std::vector<double>(10, 12), 180},
        {{400.0, 20.0}, 200, {179.048, 12}, 203.048},
        {{0.0}, 540, {0}, 6},
        {{}, 540, {}, 0},
    };
    for (const Case& c : cases) {
        const auto widths = printableColumnWidths(c.widths, c.target);
        ASSERT_EQ(widths.size(), c.expected.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.expected[i], 0.001) << i;
        std::vector<PrintTableColumn> columns;
        for (const auto& width : c.widths)
            columns.push_back({QStringLiteral("C"), false, width, Qt::AlignLeft});
        EXPECT_NEAR(PrintableTable(columns, {}, c.target).rowWidth(), c.rowWidth, 0.001);
    }
}

TEST(PrintableTable, TakesDataTableColumnsAndRows) {
    const PrintableTable table(accessColumns(), accessRows(2), 540);
    ASSERT_EQ(table.columns().size(), 2u);
    EXPECT_EQ(table.columns()[1].label, QStringLiteral("Connections"));
    EXPECT_TRUE(table.columns()[1].numeric);
    EXPECT_EQ(table.columns()[1].alignment, Qt::AlignRight);
    ASSERT_EQ(table.cells().size(), 2u);
    EXPECT_EQ(table.cells()[1], (QStringList{QStringLiteral("client-002"), QStringLiteral("14")}));
}

TEST(PrintableTable, StopsNamesAtThreeLinesButWrapsLabels) {
    const QString longLabel =
        QStringLiteral("A header label long enough to need several lines in a narrow column");
    PrintableTable table({{longLabel, false, 60.0, Qt::AlignLeft}},
                         {{QStringLiteral("one\ntwo\nthree\nfour")}, {QStringLiteral("single")}}, 66);
    const double height = table.layout(66);
    PrintTextLayout label(longLabel, printFont(8, QFont::DemiBold), {60, 0, Qt::AlignLeft, Qt::black});
    EXPECT_GT(label.lineCount(), 2);
    PrintTextLayout cell(QStringLiteral("one\ntwo\nthree\nfour"), printFont(7.5),
                         {60, 3, Qt::AlignLeft, Qt::black});
    EXPECT_EQ(cell.lineCount(), 3);
    const double line = printLineSpacing(printFont(7.5));
    // Header (wrapped) + divider + a three-line row + divider + a one-line row + divider.
    EXPECT_NEAR(height, label.height() + 6 + 1 + (3 * line + 4) + 1 + (line + 4) + 1, 0.01);
}

// Where a printed line may break: between words and at the joints of a path,
// a table target or a query, never inside a time, a single colon, a number
// or a %-escape.
TEST(PrintText, BreaksAtTheJointsOfPathsTargetsAndQueries) {
    const struct {
        const char* text;
        std::vector<const char*> lines; // the pieces between the breaks
    } cases[] = {
        {"/fmi/data/vLatest/databases/Sales_2024/records?_limit=50&_offset=1",
         {"/", "fmi/", "data/", "vLatest/", "databases/", "Sales_", "2024/", "records?", "_", "limit=", "50&",
          "_", "offset=", "1"}},
        {"Invoices.fmp12::definitions(4)", {"Invoices.fmp12::", "definitions(4)"}},
        {"10:02:03 a//b", {"10:02:03 ", "a//", "b"}},
        {"Anna Keller (iPad)", {"Anna ", "Keller ", "(iPad)"}},
        {"Layout%20(JSON)/records?script.param=12", {"Layout%20(JSON)/", "records?", "script.param=", "12"}},
        {"2024/03/05 total 12 345 of 6.9 ms", {"2024/03/05 ", "total ", "12 345 ", "of ", "6.9 ", "ms"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QStringList pieces;
        qsizetype from = 0;
        for (const qsizetype at : printBreakPositions(text)) {
            pieces << text.mid(from, at - from);
            from = at;
        }
        pieces << text.mid(from);
        QStringList expected;
        for (const char* piece : c.lines)
            expected << QString::fromUtf8(piece);
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

// Inside a value a line breaks only with the mark: never without it inside
// an address, after a comma, a hyphen, a dot or "@" (names, accounts,
// queries); between words, at the joints and between Japanese characters
// it breaks as before. Wrapped at many widths, each value reads back whole
// once the marks are taken out, and every line that ends elsewhere than at
// a blank or a joint ends in the mark.
TEST(PrintText, BreaksInsideAValueOnlyWithTheMark) {
    const struct {
        const char* text;
        std::vector<const char*> noBreakAfter; // starts of the text no unmarked line ends after
    } cases[] = {
        {"Client \"Olivia\" opening a connection from \"2001:0db8:85a3:0000:0000:8a2e:0370:7334\" using "
         "\"Pro\".",
         {"Client \"Olivia\" opening a connection from \"2001:",
          "Client \"Olivia\" opening a connection from "
          "\"2001:0db8:85a3:0000:0000:8a2e:"}},
        {"/fmi/odata/v4/Kunden?$filter=contains(Kunde,%27M%C3%BCller%27)%20and%20Umsatz",
         {"/fmi/odata/v4/Kunden?$filter=contains(Kunde,"}},
        {"j\u00fcrgen.gr\u00f6\u00dfe-wei\u00dfenb\u00e4cker@stra\u00dfenbau-m\u00fcller.example.de",
         {"j\u00fcrgen.", "j\u00fcrgen.gr\u00f6\u00dfe-",
          "j\u00fcrgen.gr\u00f6\u00dfe-wei\u00dfenb\u00e4cker@",
          "j\u00fcrgen.gr\u00f6\u00dfe-wei\u00dfenb\u00e4cker@stra\u00dfenbau-"}},
        {"Olivia Grant (Laptop) [fe80::1ff:fe23:4567:890a]", {"Olivia Grant (Laptop) [fe80::"}},
        {"\u7d4c\u7406\u90e8_\u9023\u643a\u30a2\u30ab\u30a6\u30f3\u30c8 Invoices.fmp12::definitions(4)", {}},
    };
    const QFont font = printFont(7.5);
    const QString mark(QChar{kPrintContinuationMark});
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::vector<qsizetype> breaks = printBreakPositions(text);
        for (const char* start : c.noBreakAfter) {
            const qsizetype at = QString::fromUtf8(start).size();
            EXPECT_TRUE(std::find(breaks.begin(), breaks.end(), at) == breaks.end()) << start;
        }
        for (double width = 30; width <= 170; width += 10) {
            const QStringList lines =
                wrapForPrint(text, width, [&](const QString& line) { return printTextWidth(line, font); });
            qsizetype at = 0; // where in the text the next line starts
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QString line = lines[i];
                const bool marked = line.endsWith(mark);
                if (marked) line.chop(1);
                EXPECT_LE(printTextWidth(lines[i], font), width + 0.01) << c.text << " at " << width;
                while (at < text.size() && text[at].isSpace())
                    ++at;
                ASSERT_TRUE(QStringView(text).mid(at).startsWith(line))
                    << c.text << " at " << width << ": " << line.toStdString();
                at += line.size();
                if (i + 1 == lines.size() || marked) continue;
                const bool allowed =
                    text[at].isSpace() || std::find(breaks.begin(), breaks.end(), at) != breaks.end();
                EXPECT_TRUE(allowed) << c.text << " at " << width << ": unmarked after "
                                     << line.toStdString();
            }
            EXPECT_EQ(at, text.size()) << c.text << " at " << width;
        }
    }
}

// An entry table as the log screens print it: short columns with generous
// preferred widths and the description without one.
struct LogRow {
    QString time, server, ip, description;
};

std::vector<RowColumn<LogRow>> logColumns() {
    return {
        {QStringLiteral("Timestamp"), [](const LogRow& r) { return r.time; }, false, 150.0},
        {QStringLiteral("Server"), [](const LogRow& r) { return r.server; }, false, 140.0},
        {QStringLiteral("IP"), [](const LogRow& r) { return r.ip; }, false, 100.0},
        {QStringLiteral("Description"), [](const LogRow& r) { return r.description; }, false, std::nullopt}};
}

std::vector<LogRow> logRows(int count) {
    std::vector<LogRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("14 Dec 2026, 12:11:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                        QStringLiteral("fms-%1").arg(i % 3), QStringLiteral("192.168.10.%1").arg(40 + i % 9),
                        QStringLiteral("Client \"Hugo Nguyen (MacBook-Pro-%1)\" opening database "
                                       "\"AssetManagement\" as \"hnguyen\".")
                            .arg(i)});
    return rows;
}

// The long text takes the room the short columns leave; a short column is as
// wide as its widest cell (an address never splits), whatever its preferred
// width; labels break only between words.
TEST_F(PrintPipelineTest, DescriptionTakesTheRoomAndAddressesStayWhole) {
    for (const double target : {540.0, 720.0}) {
        SCOPED_TRACE(target);
        const PrintableTable table(logColumns(), logRows(40), target);
        const std::vector<double>& widths = table.columnWidths();
        ASSERT_EQ(widths.size(), 4u);
        EXPECT_GE(widths[3], PrintableTable::kLongTextLeast);
        EXPECT_GT(widths[3], widths[0] + widths[1] + widths[2]) << "the description is the widest column";
        EXPECT_LT(widths[1], 140) << "short names give back their preferred width";
        EXPECT_NEAR(table.rowWidth(), target, 0.5);

        PrintPage page(header(QStringLiteral("Event Log")));
        page.add(table);
        const QString text = pdfText(writePdf({page}, target > 600));
        for (int i = 40; i < 49; ++i)
            EXPECT_TRUE(text.contains(QStringLiteral("192.168.10.%1").arg(i))) << i;
        EXPECT_TRUE(text.contains(QStringLiteral("Client \"Hugo Nguyen (MacBook-Pro-7)\"")));
        EXPECT_TRUE(text.contains(QStringLiteral("14 Dec 2026, 12:11:07")));
    }
}

// A word wider than its line ends in "…" instead of breaking where words
// are never broken (labels); a name's word wider than its cell breaks,
// marked, and shows whole, as the long text does at the joints of its target.
TEST_F(PrintPipelineTest, WordsTooWideAreCutInLabelsAndBrokenMarkedInCells) {
    const QString word = QStringLiteral("AssetManagementEmployees(203)");
    PrintTextLayout cell(word + QStringLiteral(" 663.3\u00a0ms"), printFont(7.5),
                         {40, 2, Qt::AlignLeft, Qt::black, false});
    ASSERT_EQ(cell.lineCount(), 2);
    PrintPage page(header(QStringLiteral("Calls")));
    page.add(PrintableTable({{QStringLiteral("Target"), false, 40.0, Qt::AlignLeft},
                             {QStringLiteral("Intervals"), true, 10.0, Qt::AlignRight}},
                            {{word, QStringLiteral("16,088,328")}}, 130));
    const QString text = pdfText(writePdf({page}, false));
    EXPECT_TRUE(text.contains(QStringLiteral("Intervals"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("16,088,328"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar{kPrintContinuationMark})) << "the word breaks, marked";
    EXPECT_FALSE(text.contains(QStringLiteral("\u2026"))) << "no character of it is lost";
    // In drawing order, the cell's lines follow each other.
    QString name = runTool(QStringLiteral("pdftotext"),
                           {QStringLiteral("-raw"), writePdf({page}, false), QStringLiteral("-")});
    name.remove(QRegularExpression(QStringLiteral("\\s+")));
    name.remove(QChar{kPrintContinuationMark});
    EXPECT_TRUE(name.contains(word)) << name.toStdString();

    PrintTableColumn target{QStringLiteral("Target"), false, 40.0, Qt::AlignLeft, ColumnKind::text};
    PrintPage whole(header(QStringLiteral("Calls")));
    whole.add(PrintableTable({target}, {{QStringLiteral("AssetManagement::Employees(203)")}}, 90));
    QString wrapped = pdfText(writePdf({whole}, false));
    wrapped.remove(QRegularExpression(QStringLiteral("\\s+")));
    EXPECT_TRUE(wrapped.contains(QStringLiteral("AssetManagement::Employees(203)"))) << wrapped.toStdString();
}

// The long text of a printed table wraps over as many lines as it needs and
// its row grows; its column never gives way below its share of the row; a
// name of a hundred thousand characters shows its start, and its page keeps
// its scale.
TEST_F(PrintPipelineTest, LongTextsWrapWholeAndNamesGiveWay) {
    const QString endpoint = QStringLiteral(
        "/fmi/data/vLatest/databases/CRM_Production_Archive_Customer_Relationship_Management_2024/layouts/"
        "Contacts_Detail_View_API/records?_offset=373&_limit=50&_sort=%5B%7B%22fieldName%22%5D");
    const QString database = QStringLiteral("PatientRecords_Cardiology_Outpatient_Long_Term_Care");
    std::vector<PrintTableColumn> columns{
        {QStringLiteral("Timestamp"), false, 150.0, Qt::AlignLeft},
        {QStringLiteral("Level"), false, 55.0, Qt::AlignLeft},
        {QStringLiteral("Error"), false, 160.0, Qt::AlignLeft, ColumnKind::name},
        {QStringLiteral("Method"), false, 60.0, Qt::AlignLeft},
        {QStringLiteral("Endpoint"), false, 220.0, Qt::AlignLeft, ColumnKind::text},
        {QStringLiteral("IP"), false, 100.0, Qt::AlignLeft},
        {QStringLiteral("Account"), false, 110.0, Qt::AlignLeft},
        {QStringLiteral("Database"), false, 120.0, Qt::AlignLeft}};
    const QStringList row{QStringLiteral("Mar 5, 2024 10:00:00 AM"),
                          QStringLiteral("ERROR"),
                          QStringLiteral("105 \u2014 Layout is missing"),
                          QStringLiteral("PATCH"),
                          endpoint,
                          QStringLiteral("2001:db8:85a3::8a2e:370:7334"),
                          QStringLiteral("webshop-sync@demo.example"),
                          database};
    const PrintableTable table(columns, std::vector<QStringList>(3, row), 540);
    const double room = 540 - 8 * 2 * PrintableTable::kHorizontalPadding;
    EXPECT_GE(table.columnWidths()[4], std::floor(220.0 / 975 * room)) << "the endpoint's share of the row";
    PrintPage page(header(QStringLiteral("Data API \u2014 Table")));
    page.add(table);
    // In drawing order a cell's lines follow each other.
    QString raw = runTool(QStringLiteral("pdftotext"),
                          {QStringLiteral("-raw"), writePdf({page}, false), QStringLiteral("-")});
    raw.remove(QRegularExpression(QStringLiteral("\\s+")));
    raw.remove(QChar{kPrintContinuationMark}); // where a piece too wide for the column broke
    EXPECT_EQ(raw.count(endpoint), 3) << raw.toStdString();
    EXPECT_EQ(raw.count(database), 3) << "a name wraps at its joints over up to three lines";

    // A name of 100,000 characters: its start and "…", the page at a legible scale.
    QString huge;
    for (int i = 0; i < 10'000; ++i)
        huge += QStringLiteral("db0123abcd");
    PrintPage access(header(QStringLiteral("Access Log \u2014 Databases")));
    access.add(PrintableTable({{QStringLiteral("Database"), false, 220.0, Qt::AlignLeft},
                               {QStringLiteral("Opens"), false, 80.0, Qt::AlignRight}},
                              {{huge, QStringLiteral("12")}, {huge + huge, QStringLiteral("7")}}, 540));
    const std::vector<PrintSheet> sheets = layoutSheets({access}, false);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_DOUBLE_EQ(sheets[0].scale, 1) << "a name cut anyway never shrinks its page";
    const QString shown = pdfText(writePdf({access}, false));
    EXPECT_TRUE(shown.contains(QStringLiteral("db0123abcd"))) << shown.left(300).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\u2026")));
}

// A page title wraps onto a second line rather than be cut; a continued page
// keeps " (cont.)" however long its title: only a title longer than two lines
// gives way, its name before the mark.
TEST_F(PrintPipelineTest, ContinuedTitlesKeepTheirSuffix) {
    const QString title =
        QStringLiteral("Anomaly Sequence of the nightly import schedule across three servers");
    const QString longer =
        title + QStringLiteral(", its clients, their sessions and the databases they opened "
                               "during the whole of the night");
    for (const QString& name : {title, longer}) {
        const std::vector<PrintPage> pages = printTablePages(
            header(name), std::nullopt, PrintableTable(logColumns(), logRows(90), 540), 40, false);
        ASSERT_GE(pages.size(), 2u);
        const QStringList texts = pdfPageTexts(writePdf(pages, false));
        ASSERT_EQ(texts.size(), static_cast<int>(pages.size()));
        for (int i = 1; i < texts.size(); ++i) {
            QString joined = texts[i];
            joined.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            if (name == title)
                EXPECT_TRUE(joined.contains(QStringLiteral("three servers (cont.)"))) << joined.toStdString();
            else
                EXPECT_TRUE(joined.contains(QStringLiteral("\u2026 (cont.)"))) << joined.toStdString();
            EXPECT_TRUE(joined.contains(QStringLiteral("Anomaly Sequence"))) << joined.toStdString();
        }
    }
}

// A continued title's mark is never broken, not even in Japanese, where a
// line may break between any two ideographs ("(続" over "き)").
TEST(PrintText, AnEndKeptWholeIsNeverBrokenInside) {
    const QString title = QString::fromUtf8(
        "\u30c8\u30e9\u30d6\u30eb\u30b7\u30e5\u30fc\u30bf\u30fc \u2014 "
        "\u554f\u984c\u306e\u3042\u308b\u30af\u30e9\u30a4\u30a2\u30f3\u30c8 (\u7d9a\u304d)");
    const qsizetype mark = title.size() - 4; // where "(続き)" begins
    const QFont font = printFont(14, QFont::Bold);
    bool brokenWithout = false;
    for (double width = 120; width < 400; width += 2) {
        PrintTextLayout::Options options;
        options.width = width;
        options.maxLines = 2;
        options.breakAfterMarks = true;
        options.breakInsideWords = false;
        const PrintTextLayout plain(title, font, options);
        for (int i = 0; i < plain.lineCount(); ++i)
            brokenWithout = brokenWithout || plain.lineStart(i) > mark;
        options.unbrokenEnd = 4;
        const PrintTextLayout kept(title, font, options);
        for (int i = 0; i < kept.lineCount(); ++i)
            EXPECT_LE(kept.lineStart(i), mark) << width;
    }
    EXPECT_TRUE(brokenWithout) << "the widths tried would break the mark";
}

// --- page header ---

TEST(PrintPageHeader, DateInTheLocaleWithoutSeconds) {
    struct Case {
        QLocale locale;
        const char* expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Mar 5, 2025 2:07\u202fPM"},
        {QLocale(QLocale::German, QLocale::Germany), "5. M\u00e4rz 2025 14:07"},
    };
    for (const Case& c : cases) {
        QString text = formatPrintDate(fixedDate(), c.locale);
        // Some locale data writes a narrow no-break space before AM/PM, some a space.
        text.replace(QLatin1Char(' '), QChar(0x202f));
        QString expected = QString::fromUtf8(c.expected);
        expected.replace(QLatin1Char(' '), QChar(0x202f));
        EXPECT_EQ(text, expected) << c.locale.name().toStdString();
    }
}

TEST(PrintPageHeader, ContinuedTitleIsNotRepeated) {
    EXPECT_EQ(continuedTitle(QStringLiteral("Load Schedules")), QStringLiteral("Load Schedules (cont.)"));
    EXPECT_EQ(continuedTitle(QStringLiteral("Load Schedules (cont.)")),
              QStringLiteral("Load Schedules (cont.)"));
}

TEST(PrintPageHeader, EmptySubtitleKeepsItsLine) {
    PrintPageHeaderView absent(header(QStringLiteral("T")));
    PrintPageHeaderView empty(header(QStringLiteral("T"), QString()));
    EXPECT_NEAR(empty.layout(540) - absent.layout(540),
                printLineSpacing(printFont(9)) + PrintPageHeaderView::kItemSpacing, 0.01);
}

// --- layout on sheets ---

// Down to 80 %, never below (7.5 pt table text prints at 6 pt or more):
// what is wider still is cut at the sheet's edge.
TEST(PrintSheets, WidePagesShrinkToTheWidthOnly) {
    struct Case {
        double width;
        bool landscape;
        double scale;
    };
    const Case cases[] = {{640, false, 540.0 / 640}, {400, false, 1},    {0, false, 1},
                          {810, false, 0.8},         {1080, false, 0.8}, {1440, true, 0.8},
                          {467'000, false, 0.8}};
    for (const Case& c : cases) {
        PrintPage page(header(QStringLiteral("Wide")));
        page.addPainted(100, nullptr, c.width);
        const auto sheets = layoutSheets({page}, c.landscape);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_DOUBLE_EQ(sheets[0].scale, c.scale) << c.width;
    }
}

TEST(PrintSheets, AFigureTallerThanASheetIsShrunkNotCut) {
    PrintPage page(header(QStringLiteral("Tall")));
    page.addPainted(800, nullptr);
    const auto sheets = layoutSheets({page}, false);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_NEAR(sheets[0].height * sheets[0].scale, 720, 0.001);
    // Far taller: shrunk to 80 %, its foot cut at the sheet's edge.
    PrintPage tower(header(QStringLiteral("Tower")));
    tower.addPainted(100'000, nullptr);
    EXPECT_DOUBLE_EQ(layoutSheets({tower}, false).at(0).scale, kLeastPageScale);
}

TEST(PrintSheets, FiguresThatDoNotFitMoveToTheNextSheet) {
    PrintPage page(header(QStringLiteral("Charts")));
    page.addPainted(400, nullptr).addPainted(400, nullptr).addPainted(100, nullptr);
    const auto sheets = layoutSheets({page}, false);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].blocks.size(), 1u);
    EXPECT_EQ(sheets[1].blocks.size(), 2u);
    EXPECT_EQ(sheets[1].header->header().title, QStringLiteral("Charts (cont.)"));
}

// A heading never stands alone at the foot of a sheet: it goes on with the
// chart it introduces.
TEST(PrintSheets, AHeadingGoesWithWhatFollowsIt) {
    PrintPage page(header(QStringLiteral("Top Call Stats")));
    page.addPainted(560, nullptr).addText(QStringLiteral("Elapsed Time Trends")).addPainted(220, nullptr);
    const auto sheets = layoutSheets({page}, false);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].blocks.size(), 1u);
    ASSERT_EQ(sheets[1].blocks.size(), 2u);
    const auto* heading = dynamic_cast<const PrintText*>(sheets[1].blocks[0].block.get());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Elapsed Time Trends"));
    EXPECT_DOUBLE_EQ(sheets[0].scale, 1);
}

// --- PDF documents ---

TEST_F(PrintPipelineTest, NoPagesGiveNoDocument) {
    EXPECT_FALSE(renderPagesToPDF({}, false));
    const PdfWriteResult result = writePagesToPDF({}, false, dir_.filePath(QStringLiteral("none.pdf")));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("none.pdf"))));
}

TEST_F(PrintPipelineTest, TablePagesOnLetterInBothOrientations) {
    for (const bool landscape : {false, true}) {
        const auto chunks = chunked(accessRows(45), 30);
        std::vector<PrintPage> pages;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            PrintPage page(
                header(i == 0 ? QStringLiteral("Access Log") : QStringLiteral("Access Log (cont.)"),
                       QStringLiteral("45 entries")));
            page.add(PrintableTable(accessColumns(), chunks[i], 540));
            pages.push_back(std::move(page));
        }
        const QString path = writePdf(pages, landscape);
        const PdfInfo info = pdfInfo(path);
        EXPECT_EQ(info.pages, 2);
        EXPECT_TRUE(info.pageSize.startsWith(landscape ? QStringLiteral("792 x 612 pts")
                                                       : QStringLiteral("612 x 792 pts")))
            << info.pageSize.toStdString();

        const QStringList texts = pdfPageTexts(path);
        ASSERT_EQ(texts.size(), 2);
        static const QRegularExpression firstHeader(
            QStringLiteral("Quorvane\\s+\u2014\\s+Access Log\\s+Mar 5, 2025 2:07\\s?PM"));
        EXPECT_TRUE(firstHeader.match(texts[0]).hasMatch()) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral("45 entries")));
        EXPECT_TRUE(texts[1].contains(QStringLiteral("Access Log (cont.)")));
        static const QRegularExpression row(QStringLiteral("client-030\\s+210"));
        EXPECT_TRUE(row.match(texts[0]).hasMatch());
        EXPECT_FALSE(texts[0].contains(QStringLiteral("client-031")));
        EXPECT_TRUE(texts[1].contains(QStringLiteral("client-045")));
        EXPECT_TRUE(texts[1].contains(QStringLiteral("Connections"))) << "every page has its header row";
    }
}

TEST_F(PrintPipelineTest, TableTooTallForASheetContinues) {
    // 90 rows whose first cells wrap to two lines cannot fit one sheet.
    std::vector<AccessRow> rows = accessRows(90);
    for (auto& row : rows)
        row.client +=
            QStringLiteral(" on a workstation whose descriptive name is long enough to need a second line in "
                           "its column of the printed table");
    PrintPage page(header(QStringLiteral("Access Log")));
    page.add(PrintableTable(accessColumns(), rows, 540));
    const QString path = writePdf({page}, false);
    const QStringList texts = pdfPageTexts(path);
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(pdfInfo(path).pages, texts.size());
    const QString all = texts.join(QLatin1Char('\n'));
    for (int i = 1; i <= 90; ++i) {
        const QString client = QStringLiteral("client-%1").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(client), 1) << client.toStdString() << " printed once";
    }
    for (int i = 1; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Access Log (cont.)"))) << i;
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Connections"))) << i;
    }
}

// --- table pages ---

// How a page's columns share its width: figures whole whatever the room,
// names and the long text give way first, an empty column no wider than its label.
TEST(FitPrintColumns, FiguresStayWholeAndNamesGiveWayFirst) {
    using K = ColumnKind;
    const auto figure = [](double cell, double label) {
        return PrintColumnNeed{K::figure, false, label, 30, cell, 0};
    };
    const auto name = [](double cell, double two, double label) {
        return PrintColumnNeed{K::name, false, label, label, cell, two};
    };
    const auto text = [](double cell) { return PrintColumnNeed{K::text, false, 60, 60, cell, 0}; };
    const PrintColumnNeed empty{K::name, true, 70, 40, 0, 0};
    struct Case {
        const char* what;
        std::vector<PrintColumnNeed> needs;
        double target;
        std::vector<double> widths;
    };
    PrintColumnNeed addressed = name(200, 120, 30);
    PrintColumnNeed endless = name(5000, 2500, 30); // a name of 100,000 characters
    endless.threeLines = 1700;
    addressed.figureWord = 80; // "[192.168.10.42]"
    const Case cases[] = {
        {"room for all: the long text takes the rest",
         {figure(90, 50), name(100, 60, 30), text(400)},
         500,
         {90, 100, 292}},
        {"a figure's label wraps before a name does",
         {figure(40, 80), name(100, 60, 30), text(100)},
         262,
         {44, 100, 100}},
        {"names take two lines before the long text gives way",
         {figure(90, 50), name(100, 60, 30), text(400)},
         368,
         {90, 60, 200}},
        {"then the long text gives way", {figure(90, 50), name(100, 60, 30), text(400)}, 258, {90, 60, 90}},
        {"but not below the widest name",
         {figure(90, 50), name(300, 150, 30), text(400)},
         418,
         {90, 150, 160}},
        {"then the row grows, the names keeping their lines, as far as a page may shrink",
         {figure(90, 50), name(100, 60, 30), text(400)},
         234,
         {90, 60, 72}},
        {"beyond that (80 %) the names give way",
         {figure(90, 50), name(300, 150, 30), text(400)},
         200,
         {90, 70, 72}},
        {"a figure never gives way: the row grows",
         {figure(200, 50), name(100, 60, 30), text(400)},
         280,
         {200, 60, 72}},
        {"but only as far as a page may shrink: then the widest column gives way",
         {figure(300, 50), name(100, 60, 30), text(400)},
         200,
         {112, 48, 72}},
        {"nor does an address inside a name", {figure(90, 50), addressed, text(400)}, 220, {90, 95, 72}},
        {"an empty column takes no more than its label",
         {figure(90, 50), empty, text(400)},
         400,
         {90, 70, 222}},
        {"no long text: the names spread out", {figure(90, 50), name(100, 60, 30)}, 302, {90, 200}},
        {"a name that three lines of the row cannot hold gives way at once: the row keeps its width",
         {figure(90, 50), endless, text(400)},
         540,
         {90, 200, 232}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> widths = fitPrintColumns(c.needs, c.target);
        ASSERT_EQ(widths.size(), c.widths.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 0.5) << i;
    }
}

// The cells a column of figures holds, and those it does not.
TEST(FitPrintColumns, TellsFiguresFromNames) {
    for (const char* figure :
         {"29.8 ms", "16,088,123", "192.168.10.42", "2001:db8::8a2e:370:7334", "Mar 5, 2024 2:07:09 PM",
          "05.03.2024 00:33:08", "2024/03/05 0\u664233\u520608\u79d2", "3f2a9c1e-77aa", "100.0 %", "1.2 GB",
          "2\u00a0\u00b5s"})
        EXPECT_TRUE(looksLikeFigure(QString::fromUtf8(figure))) << figure;
    for (const char* name : {"Disconnect", "MacBook-Pro-31", "Olivia Grant (Laptop)", "CRM_Production_2024",
                             "ProjectTracker::Notes(203)", "-"})
        EXPECT_FALSE(looksLikeFigure(QString::fromUtf8(name))) << name;
}

// Rows that wrap onto two lines make a page of 36 rows taller than its sheet.
// Each sheet is then filled, and none but the last is less than half full.
TEST_F(PrintPipelineTest, TablePagesOfTallRowsFillTheirSheets) {
    std::vector<AccessRow> rows = accessRows(100);
    for (std::size_t i = 0; i < rows.size(); i += 2)
        rows[i].client += QStringLiteral(" on a workstation whose descriptive name is long enough to need a "
                                         "second line in its column of the printed table");
    const std::vector<PrintPage> pages =
        printTablePages(header(QStringLiteral("Event Log \u2014 Table"), QStringLiteral("100 entries")),
                        QStringLiteral("100 entries"), PrintableTable(accessColumns(), rows, 540), 36, false);
    const QString path = writePdf(pages, false);
    const QStringList texts = pdfPageTexts(path);
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(pages.size())) << "no page spills onto a sheet of its own";

    static const QRegularExpression client(QStringLiteral("client-(\\d{3})"));
    std::vector<int> perSheet;
    int expected = 1;
    for (const QString& text : texts) {
        int count = 0;
        for (auto it = client.globalMatch(text); it.hasNext(); ++count)
            EXPECT_EQ(it.next().captured(1).toInt(), expected++) << "every row once, in order";
        perSheet.push_back(count);
    }
    EXPECT_EQ(expected, 101);
    const int fullest = *std::max_element(perSheet.begin(), perSheet.end());
    EXPECT_LE(fullest, 36);
    for (std::size_t i = 0; i + 1 < perSheet.size(); ++i)
        EXPECT_GE(perSheet[i] * 2, fullest) << "sheet " << i + 1 << " of " << perSheet.size();
    for (qsizetype i = 1; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Event Log \u2014 Table (cont.)"))) << i;
        EXPECT_TRUE(texts[i].contains(QStringLiteral("100 entries"))) << i;
    }

    // Rows of one line keep the chunks of 36.
    const std::vector<PrintPage> short_ =
        printTablePages(header(QStringLiteral("Access Log")), std::nullopt,
                        PrintableTable(accessColumns(), accessRows(100), 540), 36, false);
    ASSERT_EQ(short_.size(), 3u);
    const auto& lastTable = dynamic_cast<const PrintableTable&>(*short_[2].blocks().front());
    EXPECT_EQ(lastTable.cells().size(), 28u);
    EXPECT_EQ(short_[1].header()->title, QStringLiteral("Access Log (cont.)"));
    EXPECT_FALSE(short_[1].header()->subtitle.has_value());
}

// The long text shows every line; a name takes as many lines as its row
// needs for the long text, at least three, and is cut beyond them with "…".
TEST_F(PrintPipelineTest, NamesTakeTheirRowsLinesThenAnEllipsis) {
    const struct {
        const char* message;
        const char* client;
        std::vector<const char*> shown;
        const char* cut; // the last line shown, cut; none when the name is whole
    } cases[] = {
        {"one\ntwo", "uno\ndos\ntres\ncuatro", {"uno", "dos"}, "tres \u2026"},
        {"one\ntwo\nthree\nfour", "uno\ndos\ntres\ncuatro", {"uno", "dos", "tres", "cuatro"}, nullptr},
        {"one\ntwo\nthree\nfour\nfive",
         "uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete y ocho",
         {"uno", "cuatro"},
         "cinco \u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        PrintPage page(header(QStringLiteral("Cells")));
        page.add(PrintableTable({{QStringLiteral("Message"), false, std::nullopt, Qt::AlignLeft},
                                 {QStringLiteral("Client"), false, 100.0, Qt::AlignLeft}},
                                {{QString::fromUtf8(c.message), QString::fromUtf8(c.client)}}, 540));
        const QString text = pdfPageTexts(writePdf({page}, false)).join(QString());
        for (const QString& line : QString::fromUtf8(c.message).split(u'\n'))
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        for (const char* line : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
        if (c.cut) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.cut)))
                << "the line is whole, more follows: " << text.toStdString();
            const QStringList lines = QString::fromUtf8(c.client).split(u'\n');
            EXPECT_FALSE(text.contains(lines.back().left(5))) << text.toStdString();
        } else {
            EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        }
    }
}

// A piece of the long text too wide for its column breaks where it fits,
// after a mark of its own ("example.") or between a letter and a digit, never
// inside a number or a %-escape, and its line ends in the continuation mark;
// read back, the text is whole once the marks are taken out.
TEST_F(PrintPipelineTest, AWordTooWideBreaksMarkedNeverInsideANumberOrAnEscape) {
    const QString mark(QChar{kPrintContinuationMark});
    const QStringList words{QStringLiteral("3f2a9c1e4b5d6e7f8a9b0c1d2e3f4a5b"),
                            QStringLiteral("Layout%20(JSON)%20Invoice%20Response%2FLines%5B%5D"),
                            QStringLiteral("ipadpro12.cardiology.outpatient.stjosef.hospital.example.org"),
                            QStringLiteral("19362589%2047%2C22%3A5263308"),
                            QStringLiteral("[2001:0db8:85a3:0000:0000:8a2e:0370:7334]:10:02:03")};
    const QFont font = printFont(7.5);
    for (const QString& word : words) {
        // From widths where every number and escape fits a line with its mark.
        for (double width = 50; width < 160; width += 7) {
            PrintTextLayout::Options options;
            options.width = width;
            options.breakAfterMarks = true;
            const PrintTextLayout layout(word, font, options);
            ASSERT_GT(layout.lineCount(), 0);
            EXPECT_LE(layout.naturalWidth(), width + 0.01) << word.toStdString() << " at " << width;
            for (int i = 1; i < layout.lineCount(); ++i)
                EXPECT_FALSE(breaksInsideValue(word, layout.lineStart(i)))
                    << word.toStdString() << " at " << width << ": "
                    << word.left(layout.lineStart(i)).toStdString();
        }
    }
    // On paper: every line broken inside a word ends in the mark; nothing is lost.
    PrintTableColumn endpoint{QStringLiteral("Endpoint"), false, 80.0, Qt::AlignLeft, ColumnKind::text};
    PrintPage page(header(QStringLiteral("Data API \u2014 Table")));
    std::vector<QStringList> rows;
    for (const QString& word : words)
        rows.push_back({QStringLiteral("/fmi/data/vLatest/databases/Invoices/sessions/") + word});
    page.add(PrintableTable({endpoint}, rows, 110));
    const QString raw = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-raw"), writePdf({page}, false), QStringLiteral("-")});
    // Each word is wider than the column: its lines end in the mark.
    EXPECT_GE(raw.count(mark), words.size()) << raw.toStdString();
    QString joined = raw;
    joined.remove(QRegularExpression(QStringLiteral("\\s+")));
    joined.remove(mark);
    for (const QString& word : words)
        EXPECT_TRUE(joined.contains(QStringLiteral("sessions/") + word)) << word.toStdString();
}

// A name's word longer than kLongestUnbrokenName (a host name) breaks, marked,
// so that the name wraps over its three lines instead of holding its column
// that wide; a shorter word is never broken.
TEST(FitPrintColumns, AHostNameTooLongForANameBreaksMarked) {
    const QString host = QStringLiteral(
        "Maximilian Sch\u00f6nberger (ipadpro12.cardiology.outpatient.stjosef.hospital.example.org)");
    const QString word = QStringLiteral("Anna Keller (AssetManagementEmployees)");
    for (const QString& name : {host, word}) {
        const PrintableTable table({{QStringLiteral("Client"), false, 160.0, Qt::AlignLeft}}, {{name}}, 540);
        const PrintColumnNeed need = table.columnNeeds().at(0);
        const double widestPiece = printTextWidth(
            name == host ? QStringLiteral("(ipadpro12.cardiology.outpatient.stjosef.hospital.example.org)")
                         : QStringLiteral("(AssetManagementEmployees)"),
            printFont(7.5));
        if (name == host) {
            EXPECT_LT(need.threeLines, widestPiece) << "three lines, the host broken";
            EXPECT_GT(need.twoLines, widestPiece) << "two lines keep every word whole";
            const PrintTextLayout layout(name, printFont(7.5),
                                         PrintableTable::cellOptions(ColumnKind::name, need.threeLines));
            EXPECT_LE(layout.lineCount(), PrintableTable::kMaxNameLines);
            EXPECT_FALSE(layout.isCut()) << "the whole name shows at its three-line width";
        } else {
            EXPECT_GE(need.threeLines, widestPiece) << "a word of a name no wider than that stays whole";
        }
    }
}

// A word that no line of its column holds breaks, marked, whatever its
// width: a name's word narrower than kLongestUnbrokenName in a column that
// gave way too. Read back, each line's text goes on where the last stopped:
// nothing is cut with "…" and then continued.
TEST_F(PrintPipelineTest, AWordNoLineHoldsBreaksMarkedAndLosesNothing) {
    const QString account = QStringLiteral(
        "integration.service.account.for.the.office.field.offset@subsidiary-affiliate.example.com");
    const QFont font = printFont(7.5);
    PrintPage page(header(QStringLiteral("Data API \u2014 Table")));
    int drawn = 0;
    for (double width = 40; width <= 150; width += 5) {
        for (const ColumnKind kind : {ColumnKind::name, ColumnKind::text}) {
            PrintTextLayout::Options options = PrintableTable::cellOptions(kind, width);
            options.maxLines = 0; // every line shown: the whole value must be there
            auto layout = std::make_shared<PrintTextLayout>(account, font, options);
            EXPECT_LE(layout->naturalWidth(), width + 0.01) << width;
            page.addPainted(layout->height() + 4, [layout](QPainter& painter, const QRectF& frame) {
                layout->draw(painter, frame.topLeft());
            });
            ++drawn;
        }
    }
    const QString raw = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-raw"), writePdf({page}, false), QStringLiteral("-")});
    EXPECT_FALSE(raw.contains(QChar(0x2026))) << raw.toStdString();
    QString joined = raw;
    joined.remove(QRegularExpression(QStringLiteral("\\s+")));
    joined.remove(QChar{kPrintContinuationMark});
    EXPECT_EQ(joined.count(account), drawn) << raw.toStdString();
}

// Printed text holds the letters as written: no ligature glyph ("ﬀ", "ﬁ",
// "ﬃ") in the document, in cells, headers, text and painted charts alike, so
// that a search for an address or "office" finds it; Japanese still prints.
TEST_F(PrintPipelineTest, TextCopiesAndSearchesAsWritten) {
    const QString address = QStringLiteral("fe80::1ff:fe23:4567:890a");
    const QString japanese = QStringLiteral("\u4e8b\u52d9\u6240\u306e\u30d5\u30a1\u30a4\u30eb");
    PrintPage page(header(QStringLiteral("Office Traffic"), QStringLiteral("Staff offline fields")));
    page.addText(QStringLiteral("The office field staff at ") + address + QStringLiteral(" ") + japanese);
    page.add(PrintableTable({{QStringLiteral("Client"), false, 200.0, Qt::AlignLeft},
                             {QStringLiteral("IP"), false, 140.0, Qt::AlignLeft}},
                            {{QStringLiteral("Office Staff (Offline Profile)"), address}}, 540));
    page.addPainted(30, [](QPainter& painter, const QRectF& frame) {
        painter.setFont(ChartContext::forExport().font(TextStyle::caption));
        painter.drawText(frame, QStringLiteral("Traffic of the office, official figures"));
    });
    const QString text = pdfText(writePdf({page}, false));
    for (QChar c : text)
        EXPECT_FALSE(c.unicode() >= 0xfb00 && c.unicode() <= 0xfb06)
            << "ligature U+" << std::hex << int(c.unicode());
    for (const QString& written :
         {address, japanese, QStringLiteral("Office Traffic"), QStringLiteral("Staff offline fields"),
          QStringLiteral("office field staff"), QStringLiteral("Office Staff (Offline Profile)"),
          QStringLiteral("Traffic of the office, official figures")})
        EXPECT_TRUE(text.contains(written)) << written.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrintPipelineTest, PrinterPathGivesTheSameSheets) {
    PrintPage page(header(QStringLiteral("Server Activity"), QStringLiteral("Mar 5")));
    page.add(PrintableTable(accessColumns(), accessRows(3), 720));
    const QString path = dir_.filePath(QStringLiteral("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(printPagesOn(printer, {page, page}, true));
    const PdfInfo info = pdfInfo(path);
    EXPECT_EQ(info.pages, 2);
    EXPECT_TRUE(info.pageSize.startsWith(QStringLiteral("792 x 612 pts"))) << info.pageSize.toStdString();
    EXPECT_TRUE(pdfPageTexts(path).value(1).contains(QStringLiteral("client-003")));
}

TEST_F(PrintPipelineTest, BlackOnWhiteWhateverTheTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    PrintPage page(header(QStringLiteral("Theme")));
    page.addText(QStringLiteral("Ink on paper"));
    const QString path = writePdf({page}, false);
    QApplication::setPalette(saved);

    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
             QStringLiteral("-singlefile"), path, dir_.filePath(QStringLiteral("page"))});
    const QImage image(dir_.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(510, 660)); // 8.5 × 11 in at 60 dpi
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() - 5), QColor(Qt::white));
    int dark_pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark_pixels += qGray(image.pixel(x, y)) < 64;
    EXPECT_GT(dark_pixels, 50) << "black text";
}

// --- writing files ---

TEST_F(PrintPipelineTest, FailedWritesAreReported) {
    PrintPage page(header(QStringLiteral("Nowhere")));
    QFile plain(dir_.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QDir(dir_.path()).mkdir(QStringLiteral("taken.pdf"));
    const QString targets[] = {
        dir_.filePath(QStringLiteral("missing/out.pdf")),   // no such directory
        dir_.filePath(QStringLiteral("plain.txt/out.pdf")), // parent is a file
        dir_.filePath(QStringLiteral("taken.pdf")),         // a directory stands there: the rename fails
        QStringLiteral("/proc/quorvane-print.pdf"),         // unwritable even for the superuser
    };
    for (const QString& target : targets) {
        const PdfWriteResult result = writePagesToPDF({page}, false, target);
        EXPECT_FALSE(result.ok) << target.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("taken.pdf"))).isDir());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plain.txt")})
        << "no temporary file left behind";
}

TEST_F(PrintPipelineTest, UnwritableDirectoryIsReported) {
    const QString locked = dir_.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile probe(locked + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "permissions do not stop this user (superuser)";
    }
    const PdfWriteResult result = writePagesToPDF({PrintPage(header(QStringLiteral("Locked")))}, false,
                                                  locked + QStringLiteral("/out.pdf"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(QFile::exists(locked + QStringLiteral("/out.pdf")));
}

TEST_F(PrintPipelineTest, SuccessfulWriteReplacesTheOldFile) {
    const QString path = dir_.filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    const PdfWriteResult result = writePagesToPDF({PrintPage(header(QStringLiteral("New")))}, false, path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("report.pdf")});
}

TEST(PrintSequence, JobTitleNamesTheView) {
    EXPECT_EQ(printJobTitle(QStringLiteral("Access Log")), QStringLiteral("Quorvane \u2014 Access Log"));
}

} // namespace
