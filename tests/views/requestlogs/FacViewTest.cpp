// The Admin Console screen over a small parsed log: cards that filter and
// exclude each other, the repeated-message list, the filter bar, the printed
// pages (to a PDF read back with pdftotext) and the message pages built on a
// worker behind a progress dialog that can stop them.

#include "views/requestlogs/FacView.h"

#include "components/SelectableRowList.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartColors.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintableTable.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "support/Eventually.h"
#include "support/ScreenTestSupport.h"
#include "views/requestlogs/FacController.h"
#include "views/shared/TimelineSection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Short records of severity, component, code and message are written out as log text, parsed, and
// put into the store behind the view. The view works out its figures asynchronously, so after new
// data or a new date window a test must call settle before reading cards or messages. Clicks on
// cards and message rows narrow the table, while the cards go on counting the whole date window.
// Printed pages are then checked as objects, as text and as pixels, the last two by running
// external PDF tools. The final test calls the page builder directly with results filled in by
// hand.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// The strings are borrowed pointers: whatever they point to must live until parseFac has copied it
// into the log text. The time is given in seconds after kStart.
struct Line {
    int second;
    const char* severity;
    const char* component;
    const char* code;
    const char* message;
};

// A record at second 60 becomes a line stamped 2024-03-05 10:01:00.000. The message is put between
// double quotes without escaping, so it should hold no quote of its own. A second log in the same
// store is given another file name.
ParseResult parseFac(const std::vector<Line>& lines, const QString& name = QStringLiteral("fac.log")) {
    std::string text;
    for (const Line& l : lines) {
        text += kStart.addSecs(l.second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
        // The offset is a fixed +0000, which matches the printed time because kStart is in UTC.
        text += std::string(" +0000 - ") + l.severity + ": fmserver 10.0.0.1 " + l.component + " ALERT " +
                l.code + " \"" + l.message + "\"\n";
    }
    return parseLogTextAs(LogType::fac, false, name, std::move(text), builtinLogParsers());
}

// The severities are spelled differently on purpose of the counts: warn and warning are both
// Warnings, info and information both Info, and "Error" with a capital falls in none, so the three
// classes sum to 5 of 6. The three backup messages differ in their numbers and share one pattern.
// The minute between records lets a date window cut the set.
const std::vector<Line> kFixture = {
    {0, "error", "datastore", "401", "Backup 3 of 12 failed"},
    {60, "warn", "wpe", "n/a", "CPU usage high, type: CPU_USAGE_EXCEED_SOFT_LIMIT"},
    {120, "warning", "wpe", "n/a", "MEMORY_USAGE_EXCEED: process using 4 GB"},
    {180, "info", "adminserver", "0", "Backup 10 of 12 failed"},
    {240, "information", "datastore", "8003", "Configuration reloaded"},
    {300, "Error", "datastore", "x", "Backup 11 of 12 failed"},
};

// Needs pdftotext on the search path; the final dash sends the text to standard output. A failed
// run is reported here and yields what little output there was, as a function with a return value
// cannot use an ASSERT.
QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

class FacViewTest : public test::ScreenFixture {
protected:
    // The view is shown as well as built, since the visibility checks in the tests fail on a
    // hidden window. It is returned with its first figures complete.
    std::unique_ptr<FacView> makeView() {
        auto owned = std::make_unique<FacView>(state, nullptr);
        owned->resize(1100, 900);
        owned->show();
        settle(*owned);
        return owned;
    }
    // Waits up to 30 seconds for the computation, then processes events once more so that pending
    // updates reach the widgets before they are read.
    static void settle(FacView& view) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
    }
    static QStringList cardValues(const FacView& view) {
        QStringList values;
        for (const StatCard* card : view.cards())
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    // Counts the rows left after the filters, whereas the Total Entries card counts the date
    // window.
    static std::size_t rows(const FacView& view) { return view.table()->controller().source()->size(); }

    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Cards are addressed by position, in the order listed in the first comparison: total, errors,
// warnings, info, CPU, memory.
TEST_F(FacViewTest, CardsCountTheWindowAndFilterTheTableExclusively) {
    store().ingest(parseFac(kFixture));
    auto view = makeView();
    EXPECT_EQ(view->subtitle(), QStringLiteral("fac.log"));
    EXPECT_EQ(cardValues(*view), test::names({"Total Entries=6", "Errors=1", "Warnings=2", "Info=2",
                                              "CPU Alerts=1", "Memory Alerts=1"}));
    // With no filter set, the total card is the active one and the filter bar is hidden.
    EXPECT_TRUE(view->cards()[0]->isActive());
    EXPECT_FALSE(view->filterBar()->isVisible());

    view->cards()[2]->click(); // Warnings: "warn" and "warning"
    EXPECT_EQ(rows(*view), 2u);
    EXPECT_TRUE(view->cards()[2]->isActive());
    EXPECT_FALSE(view->cards()[0]->isActive());
    EXPECT_EQ(view->filterBar()->filters(), test::names({"Severity: warning"}));
    EXPECT_FALSE(view->controller().isComputing()); // filters never restart the figures

    view->cards()[5]->click(); // Memory Alerts replaces the severity filter
    // The row count cannot show this: the memory alert is itself a warning, so one row would
    // remain even with both filters on.
    EXPECT_FALSE(view->controller().severityFilter());
    EXPECT_EQ(rows(*view), 1u);
    view->cards()[5]->click(); // and a second click turns it off
    EXPECT_EQ(rows(*view), 6u);

    view->cards()[1]->click(); // "Error" with a capital E is in no class
    EXPECT_EQ(rows(*view), 1u);
    // The total card drops whatever filter is set, here the one for errors.
    view->cards()[0]->click();
    EXPECT_EQ(rows(*view), 6u);
    EXPECT_FALSE(view->controller().hasActiveFilters());
}

TEST_F(FacViewTest, APatternRowFiltersTheTableAndOutlivesTheDateWindow) {
    store().ingest(parseFac(kFixture));
    auto view = makeView();
    SelectableRowList* list = view->messageList();
    ASSERT_TRUE(view->messageBlock()->isVisible());
    // Six messages make four patterns, because the three backup lines fold into one.
    ASSERT_EQ(list->rowCount(), 4u);
    // Each run of digits becomes a single #, so "3 of 12" and "10 of 12" both read "# of #".
    EXPECT_EQ(list->rowTexts(0), test::names({"Backup # of # failed", "3"}));
    EXPECT_EQ(list->row(0).toolTip, QStringLiteral("Example: Backup 3 of 12 failed"));

    list->clickRow(0);
    EXPECT_EQ(rows(*view), 3u);
    EXPECT_EQ(list->selectedKey(), QStringLiteral("Backup # of # failed"));
    EXPECT_EQ(view->filterBar()->filters(), test::names({"Message: Backup # of # failed"}));
    EXPECT_EQ(view->filterBar()->matchCount(), 3);

    // A window without the pattern keeps the filter and empties the table.
    state.setDateStart(kStart.addSecs(200).toMSecsSinceEpoch());
    // Unlike a click on a card, a new date window starts the computation again.
    settle(*view);
    EXPECT_EQ(view->controller().messagePatternFilter(), QStringLiteral("Backup # of # failed"));
    EXPECT_EQ(rows(*view), 1u); // 11 of 12 is still in the window
    // The records at 240 and 300 seconds remain. The card says 2 although the pattern filter
    // leaves one row in the table.
    EXPECT_EQ(cardValues(*view)[0], QStringLiteral("Total Entries=2"));
    ASSERT_EQ(list->rowCount(), 2u); // "Configuration reloaded" came first
    EXPECT_EQ(list->row(1).key, QStringLiteral("Backup # of # failed"));
    // A click on the row that is already selected takes the filter off.
    list->clickRow(1);
    EXPECT_FALSE(view->controller().messagePatternFilter().has_value());

    // A pattern of 80 characters shows its first 60 and an ellipsis.
    const QString long80(80, QLatin1Char('x'));
    EXPECT_EQ(facMessageFilterLabel(long80),
              QStringLiteral("Message: ") + QString(60, QLatin1Char('x')) + QString::fromUtf8("\u2026"));
    // The limit itself is not cut: 60 characters appear whole, with no ellipsis.
    EXPECT_EQ(facMessageFilterLabel(QString(60, QLatin1Char('y'))),
              QStringLiteral("Message: ") + QString(60, QLatin1Char('y')));
}

// A message of thousands of characters (a damaged log) in a narrow window is
// one pattern row of at most two lines, and a click on it filters the table.
TEST_F(FacViewTest, AVeryLongMessageIsOneRowOfTwoLinesThatFilters) {
    // Grows by 7 characters at a time from 10 and stops at 5,001. It holds no digits, so its
    // pattern is equal to the message and can be compared with it below.
    std::string message = "Disk check";
    while (message.size() < 5'000)
        message += " volume";
    store().ingest(parseFac({{0, "error", "datastore", "401", message.c_str()},
                             {60, "info", "datastore", "8003", "Configuration reloaded"}}));
    auto view = makeView();
    view->resize(520, 900);
    settle(*view);
    SelectableRowList* list = view->messageList();
    ASSERT_EQ(list->rowCount(), 2u);
    // Both patterns occur once, so the test looks up which row is the long one and assumes no
    // order between them.
    const int longRow = list->rowTexts(0).value(0).startsWith(QStringLiteral("Disk check")) ? 0 : 1;
    QListView* rowsView = list->listView();
    const QRect longRect = rowsView->visualRect(rowsView->model()->index(longRow, 0));
    const int line = QFontMetrics(textStyleFont(TextStyle::caption, list->font())).height();
    // Two lines of the caption font plus the padding above and below; the extra pixel allows for
    // rounding.
    EXPECT_LE(longRect.height(), 2 * line + 2 * SelectableRowList::kRowPadding + 1); // two lines at most
    EXPECT_TRUE(list->row(static_cast<std::size_t>(longRow))
                    .toolTip.startsWith(QStringLiteral("Example: Disk check")));

    QTest::mouseClick(rowsView->viewport(), Qt::LeftButton, {}, longRect.center());
    settle(*view);
    EXPECT_EQ(rows(*view), 1u);
    // The key is the full message, however much of it the two lines show.
    EXPECT_EQ(list->selectedKey(), QString::fromStdString(message));
}

// The late record is an error, so it raises the total from 6 to 7 and the errors from 1 to 2.
TEST_F(FacViewTest, ANewFileInTheStoreRecomputesTheCards) {
    store().ingest(parseFac(kFixture));
    auto view = makeView();
    store().ingest(parseFac({{400, "error", "wpe", "1", "late"}}, QStringLiteral("fac-2.log")));
    settle(*view);
    EXPECT_EQ(cardValues(*view)[0], QStringLiteral("Total Entries=7"));
    EXPECT_EQ(cardValues(*view)[1], QStringLiteral("Errors=2"));
}

TEST_F(FacViewTest, ErrorCodeCellsExplainKnownCodes) {
    store().ingest(parseFac(kFixture));
    auto view = makeView();
    const auto& column = view->table()->columns()[4];
    // The column is fetched by position, so its label is checked before its tool tip is trusted.
    ASSERT_EQ(column.label, QStringLiteral("Error Code"));
    FacEntry e;
    e.errorCode = Text(std::string_view("401"));
    EXPECT_EQ(column.toolTip(e), QStringLiteral("No records match the request"));
    e.errorCode = Text(std::string_view("n/a"));
    // A code with no known meaning gives an empty tool tip.
    EXPECT_EQ(column.toolTip(e), QString());
}

TEST_F(FacViewTest, PrintsSummaryMessagesAndTheFirstFiftyRows) {
    std::vector<Line> lines = kFixture;
    std::vector<std::string> texts;
    // The records keep pointers into these strings. Without the reserve, a growing vector would
    // move them and leave earlier pointers dangling.
    texts.reserve(80);
    for (int i = 0; i < 80; ++i) {
        // Letters number the jobs, as digits would all fold into #. After 26 jobs the letter
        // repeats with one more z: 0 gives "Az", 26 gives "Azz". The 80 messages so stay 80
        // patterns.
        texts.push_back("Job " + std::string(1, static_cast<char>('A' + i % 26)) +
                        std::string(1 + i / 26, 'z') + " done");
        lines.push_back({1000 + i, "info", "wpe", "0", texts.back().c_str()});
    }
    store().ingest(parseFac(lines));
    auto view = makeView();
    view->cards()[3]->click(); // Info
    const auto pages = view->printPages();
    // Summary, 84 patterns on 30-row pages, then the first 50 of 82 rows.
    ASSERT_GE(pages.size(), 1u + 3u + 2u);
    // Page 0 is the summary. The 84 patterns fill pages 1 to 3 with 30, 30 and 24 rows.
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("Admin Console \u2014 Top Repeated Messages"));
    EXPECT_EQ(pages[2].header()->title,
              QString::fromUtf8("Admin Console \u2014 Top Repeated Messages (cont.)"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fac.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    const QString text = pdfText(path);
    // The Info filter shows in "82 entries shown", which is 2 + 80, while the figures still cover
    // all 86 entries. The backup message belongs to an error, so its presence shows that the
    // pattern pages are not narrowed by the filter.
    for (const char* expected :
         {"Admin Console", "82 entries shown", "Severity: info", "Total entries: 86", "Errors: 1",
          "Warnings: 2", "Info: 82", "CPU alerts: 1", "Memory alerts: 1", "Errors & Warnings Timeline",
          "Components", "Message Pattern", "Backup 3 of 12 failed", "Admin Console \u2014 Table (cont.)",
          "of 82 entries"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(FacViewTest, PrintedPagesLeaveOutThePatternAndDrawTheTimelineInTheChartsOwnColours) {
    store().ingest(parseFac(kFixture));
    auto view = makeView();
    // The pointer on the first pattern row ("Backup # of # failed").
    QListView* list = view->messageList()->listView();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    ASSERT_TRUE(first.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(view->controller().messagePatternFilter(), QStringLiteral("Backup # of # failed"));
    ASSERT_EQ(rows(*view), 3u);

    const auto pages = view->printPages();
    ASSERT_FALSE(pages.empty());
    // The subtitle is compared as a whole, so a pattern appended to it would fail, as would a page
    // without a subtitle.
    for (const PrintPage& page : pages) {
        EXPECT_EQ(page.header()->subtitle.value_or(QString()), QStringLiteral("3 entries shown"))
            << page.header()->title.toStdString();
    }

    // The summary page at 100 dpi: the error series is no longer red.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fac.pdf"));
    // Only the front page is written, so the picture below is of the summary.
    ASSERT_TRUE(writePagesToPDF({pages.front()}, false, path).ok);
    QProcess render;
    // With -singlefile, pdftoppm adds no page number to the name, and the result is exactly
    // summary.png.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                  QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("summary"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage image(dir.filePath(QStringLiteral("summary.png")));
    ASSERT_FALSE(image.isNull());
    // Counts pixels whose red, green and blue differences sum to less than 24, which lets slightly
    // blended shades through: 10 + 5 + 5 counts, 10 + 10 + 4 does not.
    const auto pixelsNear = [&image](const QColor& color) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                             std::abs(c.blue() - color.blue()) <
                         24;
            }
        return count;
    };
    EXPECT_EQ(pixelsNear(paletteColor(SystemColor::red, false)), 0);
    // Asking for more than 20 pixels keeps a few blended edge pixels from passing as a drawn
    // series.
    EXPECT_GT(pixelsNear(defaultSeriesColor(0, false)), 20) << "the first series in the first chart colour";
}

// Builds the results by hand, so neither a log nor a view is involved: 75 rows give pages of 30,
// 30 and 15.
TEST(FacMessagePages, ThirtyRowsAPageAndAStopLeavesNoPages) {
    auto results = std::make_shared<FacLogResults>();
    for (int i = 0; i < 75; ++i)
        results->topMessageRows.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("m%1").arg(i), 1});
    FacPrintInput input;
    input.results = results;
    const auto pages = facMessagePages(input, QDateTime::currentDateTime());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 3u);
    std::vector<std::size_t> counts;
    for (const PrintPage& page : *pages)
        counts.push_back(dynamic_cast<const PrintableTable&>(*page.blocks().at(0)).cells().size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{30, 30, 15}));
    // A callback that returns false stops the work. The result then tests as false, which differs
    // from a finished list that happens to be empty.
    EXPECT_FALSE(facMessagePages(input, QDateTime::currentDateTime(), [](double) { return false; }));
}

} // namespace
