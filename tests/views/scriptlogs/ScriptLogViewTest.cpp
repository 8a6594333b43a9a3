// The script errors and script events screens over small parsed logs: the
// cards, bar clicks that narrow the table and clear again, the JSON
// parameter's popover and the printed pages (to a PDF read back with
// pdftotext).

#include "components/cards/StatCard.h"
#include "components/table/DataTableGrid.h"
#include "model/ErrorCodes.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/scriptlogs/ScriptEventView.h"
#include "views/scriptlogs/ScriptLogPrint.h"
#include "views/scriptlogs/ScriptLogSections.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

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
    ASSERT_TRUE(scripts->clickBar(QStringLiteral("Report")));
    EXPECT_EQ(rows(*view), 2u);
    EXPECT_TRUE(scripts->chip()->isVisible());
    EXPECT_EQ(scripts->chip()->text(), QStringLiteral("Report"));
    ScriptBarPanel* codes = view->barPanel(ScriptChart::errorCode);
    ASSERT_TRUE(codes->clickBar(fmErrorDisplayText(102)));
    EXPECT_EQ(rows(*view), 1u);
    EXPECT_EQ(codes->chip()->text(), fmErrorDisplayText(102));
    EXPECT_EQ(test::cardValues(view->cards())[0], QStringLiteral("Total Errors=4")); // the cards never narrow
    ASSERT_TRUE(scripts->clickBar(QStringLiteral("Report")));
    EXPECT_FALSE(scripts->chip()->isVisible());
    EXPECT_EQ(rows(*view), 2u);
    codes->chip()->clearButton()->click();
    EXPECT_EQ(rows(*view), 4u);
}

TEST_F(ScriptLogViewTest, JsonParameterOpensItsPrettyFormWorkedOutOncePerRow) {
    store().ingest(parseErrors(kErrors));
    auto view = makeView<ScriptErrorView>();
    view->entryTable()->grid()->viewport()->repaint();
    const std::size_t cached = view->parameterCache().size();
    EXPECT_EQ(cached, 4u);
    view->entryTable()->grid()->viewport()->repaint();
    EXPECT_EQ(view->parameterCache().size(), cached);

    EXPECT_FALSE(view->showParameterPopover(1)); // "plain"
    EXPECT_FALSE(view->showParameterPopover(3)); // an unterminated array
    ASSERT_TRUE(view->showParameterPopover(0));
    ASSERT_NE(view->parameterPopover(), nullptr);
    EXPECT_EQ(view->parameterPopover()->toPlainText(),
              QStringLiteral("{\n  \"a\" : \"x\\/y\",\n  \"b\" : 12345678901234567890\n}"));
    EXPECT_TRUE(view->parameterPopover()->isReadOnly());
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
              QString::fromUtf8("1 errors shown \u2022 Script: Report \u2022 Error: ") +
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

TEST_F(ScriptLogViewTest, EventsCountOnlyPresentFieldsAndPrintTheCodeSelection) {
    store().ingest(parseEvents(kEvents));
    auto view = makeView<ScriptEventView>();
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Events=4", "Unique Scripts=2", "Error Codes=2", "Schedules=2"}));
    ScriptBarPanel* schedules = view->barPanel(ScriptChart::detail);
    ASSERT_TRUE(schedules->clickBar(QStringLiteral("Nightly")));
    EXPECT_EQ(rows(*view), 2u);
    ASSERT_TRUE(view->barPanel(ScriptChart::errorCode)->clickBar(QStringLiteral("20999")));
    EXPECT_EQ(rows(*view), 0u);
    schedules->chip()->clearButton()->click();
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
         {"1 events shown \u2022 Error: 20999", "Total events: 4 \u2022 Unique scripts: 2",
          "Distinct error codes: 2 \u2022 Schedules: 2", "Script Activity Timeline", "Top Scripts",
          "Top Triggers / Schedules with Errors", "Hourly"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
