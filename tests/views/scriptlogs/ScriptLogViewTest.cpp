// The script errors and script events screens over small parsed logs: the
// cards, bar clicks that narrow the table and clear again, the JSON
// parameter's popover and the printed pages (to a PDF read back with
// pdftotext).

#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/table/DataTableGrid.h"
#include "model/ErrorCodes.h"
#include "support/Eventually.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/scriptlogs/ScriptEventView.h"
#include "views/scriptlogs/ScriptLogPrint.h"
#include "views/scriptlogs/ScriptLogSections.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using namespace quorvane;

namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

std::string stamp(int second) {
    return kStart.addSecs(second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() +
           " +0000";
}

ParseResult parseErrors(const std::vector<std::string>& rest) {
    std::string text = "Timestamp\tSession\tFile\tUser\tScript Name\tScript Step\tError Code\n";
    for (std::size_t i = 0; i < rest.size(); ++i)
        text += stamp(int(i) * 60) + "\t" + rest[i] + "\n";
    return parseLogTextAs(LogType::scriptError, false, QStringLiteral("scripterrors.log"), std::move(text),
                          builtinLogParsers());
}

ParseResult parseEvents(const std::vector<std::string>& messages) {
    std::string text = "Timestamp\tError\tMessage\n";
    for (std::size_t i = 0; i < messages.size(); ++i)
        text += stamp(int(i) * 60) + "\t0\t" + messages[i] + "\n";
    return parseLogTextAs(LogType::scriptEvent, false, QStringLiteral("scriptevents.log"), std::move(text),
                          builtinLogParsers());
}

const std::vector<std::string> kErrors = {
    "S1\tSales\tanna\tInvoice [12]\tSet Field [3]\t102\t {\"b\":12345678901234567890,\"a\":\"x/y\"}",
    "S2\tSales\tanna\tInvoice [12]\tGo to Layout\t0\tplain",
    "S3\tHR\tbob\tReport [4]\tSet Field [9]\t102\t",
    "S4\tHR\tbob\tReport [4]\tCommit [2]\tn/a\t[1, 2",
};

const std::vector<std::string> kEvents = {
    R"(Schedule "Nightly" scripting error (101) at "Sales : Import : 12 : Go to Record".)",
    R"(Schedule "Nightly" scripting error (101 [3x]) at "Sales : Export : 4 : Commit".)",
    R"(Schedule "Hourly" scripting error (20999) at "HR : Import : 2 : Set Field".)",
    "Server started without a schedule",
};

class ScriptLogViewTest : public test::ScreenFixture {
protected:
    template <typename View> std::unique_ptr<View> makeView() {
        auto view = std::make_unique<View>(state, nullptr);
        view->resize(1150, 900);
        view->show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return view->controller().hasResults() && !view->controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
        return view;
    }
    static std::size_t rows(const ScriptLogView& view) { return view.table()->controller().source()->size(); }

    // The place on the screen of a bar's row, as the user sees it now.
    static std::optional<QPoint> barOnScreen(ScriptBarPanel& panel, const QString& label) {
        const std::optional<QPointF> at = panel.barPoint(label);
        if (!at) return std::nullopt;
        return panel.chart()->canvas()->mapToGlobal(at->toPoint());
    }
    // A click at a place on the screen, delivered to the chart under it.
    static void clickOnScreen(ScriptBarPanel& panel, QPoint global) {
        QWidget* canvas = panel.chart()->canvas();
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    static bool clickBar(ScriptBarPanel& panel, const QString& label) {
        const std::optional<QPoint> at = barOnScreen(panel, label);
        if (at) clickOnScreen(panel, *at);
        return at.has_value();
    }

    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(ScriptLogViewTest, ErrorBarsFilterTheTableAndASecondClickClears) {
    store().ingest(parseErrors(kErrors));
    auto view = makeView<ScriptErrorView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("scripterrors.log"));
    // Code 0 is a code; "n/a" is none.
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Errors=4", "Scripts Affected=2", "Steps Affected=3", "Error Codes=2"}));
    ASSERT_TRUE(view->timelineSection()->isVisible());

    ScriptBarPanel* scripts = view->barPanel(ScriptChart::script);
    ASSERT_TRUE(clickBar(*scripts, QStringLiteral("Report")));
    EXPECT_EQ(rows(*view), 2u);
    EXPECT_TRUE(scripts->chip()->isVisible());
    EXPECT_EQ(scripts->chip()->text(), QStringLiteral("Report"));
    ScriptBarPanel* codes = view->barPanel(ScriptChart::errorCode);
    ASSERT_TRUE(clickBar(*codes, fmErrorDisplayText(102)));
    EXPECT_EQ(rows(*view), 1u);
    EXPECT_EQ(codes->chip()->text(), fmErrorDisplayText(102));
    EXPECT_EQ(test::cardValues(view->cards())[0], QStringLiteral("Total Errors=4")); // the cards never narrow
    ASSERT_TRUE(clickBar(*scripts, QStringLiteral("Report")));
    EXPECT_FALSE(scripts->chip()->isVisible());
    EXPECT_EQ(rows(*view), 2u);
    QTest::mouseClick(codes->chip()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(rows(*view), 4u);
}

// The chip and "Clear" sit in the panel's header row: showing them moves
// no bar, so a second click on the same place of the screen clears the
// selection the first one made, in every panel of both screens.
TEST_F(ScriptLogViewTest, ASecondClickOnTheSameBarClearsItsSelection) {
    store().ingest(parseErrors(kErrors));
    store().ingest(parseEvents(kEvents));
    auto errors = makeView<ScriptErrorView>();
    auto events = makeView<ScriptEventView>();
    // Windows short enough that the pages scroll before and after the table
    // narrows to its selected rows (a page that comes to fit its window
    // loses its scroll bar and widens by its width; the chip alone is what
    // must move nothing).
    for (QWidget* view : {static_cast<QWidget*>(errors.get()), static_cast<QWidget*>(events.get())})
        view->resize(1150, 600);
    QCoreApplication::processEvents();
    const struct {
        ScriptLogView* view;
        ScriptChart chart;
        QString label;
        std::size_t selectedRows;
    } cases[] = {
        {errors.get(), ScriptChart::script, QStringLiteral("Invoice"), 2},
        {errors.get(), ScriptChart::errorCode, fmErrorDisplayText(102), 2},
        {errors.get(), ScriptChart::detail, QStringLiteral("Set Field"), 2},
        {events.get(), ScriptChart::detail, QStringLiteral("Nightly"), 2},
        {events.get(), ScriptChart::script, QStringLiteral("Import"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        ScriptBarPanel* panel = c.view->barPanel(c.chart);
        const std::size_t all = rows(*c.view);
        const QPoint chartAt = panel->chart()->canvas()->mapToGlobal(QPoint(0, 0));
        const std::optional<QPoint> bar = barOnScreen(*panel, c.label);
        ASSERT_TRUE(bar);
        clickOnScreen(*panel, *bar);
        EXPECT_TRUE(panel->chip()->isVisible());
        EXPECT_EQ(panel->chip()->text(), c.label);
        EXPECT_TRUE(panel->chip()->clearButton()->isVisible());
        EXPECT_EQ(rows(*c.view), c.selectedRows);
        EXPECT_EQ(panel->chart()->canvas()->mapToGlobal(QPoint(0, 0)), chartAt);
        // The chip is on the header's row, beside the title.
        const QRect chip(panel->chip()->mapTo(panel, QPoint(0, 0)), panel->chip()->size());
        EXPECT_LT(chip.bottom(), panel->chart()->mapTo(panel, QPoint(0, 0)).y());
        EXPECT_GT(chip.left(), panel->width() / 4);

        clickOnScreen(*panel, *bar);
        EXPECT_FALSE(panel->chip()->isVisible());
        EXPECT_EQ(rows(*c.view), all);
    }
}

TEST_F(ScriptLogViewTest, JsonParameterOpensItsPrettyFormWorkedOutOncePerRow) {
    store().ingest(parseErrors(kErrors));
    auto view = makeView<ScriptErrorView>();
    view->entryTable()->grid()->viewport()->repaint();
    const std::size_t cached = view->parameterCache().size();
    EXPECT_EQ(cached, 4u);
    view->entryTable()->grid()->viewport()->repaint();
    EXPECT_EQ(view->parameterCache().size(), cached);

    // A click on the "Parameter" cell, as the user makes it.
    DataTableGrid* grid = view->entryTable()->grid();
    const auto clickParameter = [&](int row) {
        const QModelIndex index = grid->model()->index(row, 8);
        grid->scrollTo(index);
        const QRect cell = grid->visualRect(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickParameter(1); // "plain"
    clickParameter(3); // an unterminated array
    EXPECT_EQ(view->parameterPopover(), nullptr);
    // In a window as wide as the table, and in one narrower than the screen
    // whose cell lies at its right edge: the popover stays inside the window
    // and on the screen (whole, but for the frame a window system may add).
    for (const QSize size : {QSize(1150, 900), QSize(600, 500)}) {
        view->resize(size);
        QCoreApplication::processEvents();
        clickParameter(0);
        ASSERT_NE(view->parameterPopover(), nullptr);
        EXPECT_TRUE(view->parameterPopover()->isVisible());
        EXPECT_EQ(view->parameterPopover()->toPlainText(),
                  QStringLiteral("{\n  \"a\" : \"x\\/y\",\n  \"b\" : 12345678901234567890\n}"));
        EXPECT_TRUE(view->parameterPopover()->isReadOnly());
        const QRect shown = view->parameterPopover()->window()->frameGeometry();
        const QRect window(view->mapToGlobal(QPoint(0, 0)), view->size());
        for (const QRect& room : {grid->screen()->availableGeometry(), window}) {
            const QRect visible = room.intersected(shown);
            EXPECT_GE(visible.width(), shown.width() - 4) << size.width() << " " << room.width();
            EXPECT_GE(visible.height(), shown.height() - 4) << size.width() << " " << room.width();
        }
        QTest::keyClick(view->parameterPopover(), Qt::Key_Escape);
        EXPECT_EVENTUALLY(view->parameterPopover() == nullptr);
    }
}

TEST_F(ScriptLogViewTest, ErrorsPrintInLandscapeNamingEverySelection) {
    store().ingest(parseErrors(kErrors));
    auto view = makeView<ScriptErrorView>();
    EXPECT_TRUE(view->config().landscape);
    view->controller().toggleBar(ScriptChart::script, QStringLiteral("Report"));
    view->controller().toggleBar(ScriptChart::errorCode, QStringLiteral("102 \u2014 x"));
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 4u); // overview, charts, top steps, table
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("Script Errors \u2014 Charts"));
    EXPECT_EQ(pages[2].header()->title, QString::fromUtf8("Script Errors \u2014 Top Steps"));
    EXPECT_EQ(pages[3].header()->title, QString::fromUtf8("Script Errors \u2014 Table"));
    EXPECT_EQ(*pages[0].header()->subtitle,
              QString::fromUtf8("1 error shown \u2022 Script: Report \u2022 Error: ") +
                  fmErrorDisplayText(102));
    const QString text = test::printedText(pages, true);
    for (const char* expected :
         {"Total errors: 4 \u2022 Scripts", "3 \u2022 Distinct error codes: 2", "Error Timeline",
          "Top Error Codes", "Top Steps with Errors", "Session", "Set Field"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // Paper shows "-" for an absent step number, the screen nothing.
    ScriptErrorEntry noStep;
    EXPECT_EQ(scriptErrorPrintColumns()[5].accessor(noStep), QStringLiteral("-"));
    EXPECT_EQ(scriptErrorTableColumns()[5].accessor(noStep), QString());
}

// The print job is landscape, and so are the sheets its table pages are
// measured on: each table page fills one sheet (none spills a few rows onto
// a continuation sheet), and a chart that moves on to the next sheet takes
// its heading along.
TEST_F(ScriptLogViewTest, ErrorsPrintTablePagesThatFitTheirLandscapeSheetsAndKeepHeadingsWithCharts) {
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(QStringLiteral("S%1\tSales\tanna\tScript %2\tStep %3\t%4\t")
                            .arg(i)
                            .arg(i % 10)
                            .arg(i % 11)
                            .arg(100 + i % 10)
                            .toStdString());
    store().ingest(parseErrors(lines));
    auto view = makeView<ScriptErrorView>();
    ASSERT_TRUE(view->config().landscape);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("errors.pdf"));
    const std::vector<PrintPage> pages = view->printPages();
    ASSERT_TRUE(writePagesToPDF(pages, true, path).ok);
    const QStringList sheets = test::pdfPageTexts(path);

    const QString tableTitle = QString::fromUtf8("Script Errors \u2014 Table");
    const auto tablePages = std::count_if(pages.begin(), pages.end(), [&](const PrintPage& page) {
        return page.header() && page.header()->title.startsWith(tableTitle);
    });
    std::vector<int> tableRows;
    int scriptsHeading = -1;
    for (int i = 0; i < sheets.size(); ++i) {
        if (sheets[i].contains(tableTitle)) tableRows.push_back(int(sheets[i].count(QStringLiteral("anna"))));
        if (sheets[i].contains(QStringLiteral("Top Scripts with Errors"))) scriptsHeading = i;
    }
    EXPECT_EQ(std::accumulate(tableRows.begin(), tableRows.end(), 0), 50);
    EXPECT_EQ(static_cast<long>(tableRows.size()), static_cast<long>(tablePages)) << "a page spilled";
    // Full sheets but the last.
    for (std::size_t i = 1; i + 1 < tableRows.size(); ++i)
        EXPECT_EQ(tableRows[i], tableRows[0]);
    ASSERT_GE(scriptsHeading, 0);
    // The heading's bars are on its sheet.
    for (const char* script : {"Script 0", "Script 9"})
        EXPECT_TRUE(sheets[scriptsHeading].contains(QLatin1String(script))) << script;
    EXPECT_FALSE(sheets[scriptsHeading].trimmed().endsWith(QStringLiteral("Top Scripts with Errors")));
}

TEST_F(ScriptLogViewTest, EventsCountOnlyPresentFieldsAndPrintTheCodeSelection) {
    store().ingest(parseEvents(kEvents));
    auto view = makeView<ScriptEventView>();
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Events=4", "Unique Scripts=2", "Error Codes=2", "Schedules=2"}));
    ScriptBarPanel* schedules = view->barPanel(ScriptChart::detail);
    ASSERT_TRUE(clickBar(*schedules, QStringLiteral("Nightly")));
    EXPECT_EQ(rows(*view), 2u);
    ASSERT_TRUE(clickBar(*view->barPanel(ScriptChart::errorCode), QStringLiteral("20999")));
    EXPECT_EQ(rows(*view), 0u);
    QTest::mouseClick(schedules->chip()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(rows(*view), 1u);

    const auto columns = view->entryTable()->columns();
    ScriptEventEntry bare;
    EXPECT_EQ(columns[1].accessor(bare), QStringLiteral("-"));
    EXPECT_EQ(columns[2].accessor(bare), QStringLiteral("-"));
    EXPECT_EQ(columns[3].accessor(bare), QStringLiteral("1"));

    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[2].header()->title, QString::fromUtf8("Script Events \u2014 Top Triggers"));
    EXPECT_FALSE(view->config().landscape);
    const QString text = test::printedText(pages, false);
    for (const char* expected :
         {"1 event shown \u2022 Error: 20999", "Total events: 4 \u2022 Unique scripts: 2",
          "Distinct error codes: 2 \u2022 Schedules: 2", "Script Activity Timeline", "Top Scripts",
          "Top Triggers / Schedules with Errors", "Hourly"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
