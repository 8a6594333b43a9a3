// The server activity timeline over small Event and Access logs (Pacific
// time, 5, 6 and 9 March 2024): the empty states, day navigation, the chips,
// the cards, a bar's read-out, a bar click and a row click selecting
// sessions, database lanes, the detail panel, and the printed pages read back
// from a PDF.

#include "views/timeline/GanttChartView.h"

#include "components/AnalyzingOverlay.h"
#include "components/cards/Badge.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartScales.h"
#include "components/charts/ChartView.h"
#include "components/filters/DateRangeFilter.h"
#include "components/filters/FilterChip.h"
#include "components/print/PrintRenderer.h"
#include "model/ErrorCodes.h"
#include "model/Timestamps.h"
#include "support/Eventually.h"
#include "support/PrintDialogCloser.h"
#include "support/ScreenTestSupport.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartPrint.h"
#include "views/timeline/GanttChartSections.h"
#include "views/timeline/GanttSessionDetail.h"
#include "views/timeline/GanttSessionList.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

const QTimeZone kPacific("America/Los_Angeles");

EpochMs pacific(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), kPacific).toMSecsSinceEpoch();
}

ParseResult fixtureLog(const char* name) {
    const QString path = QStringLiteral(QUORVANE_TEST_DATA_DIR "/timeline/") + QString::fromLatin1(name);
    ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
    EXPECT_TRUE(std::holds_alternative<ParseResult>(outcome)) << name;
    return std::get<ParseResult>(std::move(outcome));
}

QString pdfText(const QString& path) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

class GanttChartViewTest : public test::ScreenFixture {
protected:
    void loadFixture() {
        store().ingest(fixtureLog("Event.log"));
        store().ingest(fixtureLog("Access.log"));
    }
    std::unique_ptr<GanttChartView> makeView() {
        auto owned = std::make_unique<GanttChartView>(state, nullptr);
        owned->controller().setTimeZone(kPacific);
        owned->resize(1100, 900);
        owned->show();
        settle(*owned);
        return owned;
    }
    static void settle(GanttChartView& view) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return view.controller().hasLoaded() && !view.controller().isLoading(); }, 30000));
        QCoreApplication::processEvents();
    }
    // The canvas point over `rowLabel`'s bar at `at`; none when no row has that label.
    static std::optional<QPoint> barPoint(const GanttChartView& view, const QString& rowLabel, EpochMs at) {
        const GanttTimelineSection* section = view.timelineSection();
        const ChartView* chart = section->chart();
        const auto& definition = section->chartDefinition();
        if (!definition) return std::nullopt;
        const auto& rows = definition->rows;
        const auto row = std::find(rows.begin(), rows.end(), rowLabel) - rows.begin();
        if (row >= static_cast<std::ptrdiff_t>(rows.size())) return std::nullopt;
        const GanttChart::Geometry g = definition->layout(chart->chartRect(), chart->paintContext());
        return QPoint(static_cast<int>(g.mapX(at)),
                      static_cast<int>(g.plot.top() + (static_cast<double>(row) + 0.5) * g.rowHeight));
    }
    static QStringList cardValues(const GanttChartView& view) {
        QStringList values;
        for (const StatCard* card : view.cards()->cards())
            values << card->title() + u'=' + card->value();
        return values;
    }
    static QStringList chipStates(const GanttChartView& view) {
        QStringList out;
        for (const auto& [type, chip] : view.typeChips())
            out << chip->text() + (chip->isChecked() ? u"+"_s : u"-"_s);
        return out;
    }
    static QString dayLine(const GanttChartView& view) {
        const GanttDayNavigator* n = view.dayNavigator();
        return n->titleLabel()->text() + u" | "_s + n->countLabel()->text() + u" | "_s +
               (n->positionBadge()->isVisibleTo(n) ? n->positionBadge()->badge().text : u"-"_s);
    }
    // The day's sessions by their chart row label.
    static QStringList daySessionLabels(const GanttChartView& view) {
        QStringList out;
        for (std::uint32_t i : view.controller().daySessions())
            out << ganttBarLabel(view.controller().allSessions()[i]);
        return out;
    }

    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// The summary cards sit in columns at least 140 points wide: 450 points hold
// three of them (two of 150).
TEST_F(GanttChartViewTest, SummaryCardsTakeColumnsAtLeast140Wide) {
    auto view = makeView();
    StatCardGrid* grid = view->cards();
    ASSERT_FALSE(grid->cards().isEmpty());
    for (const auto& [width, columns] : {std::pair{450, 3}, std::pair{300, 2}}) {
        grid->resize(width, 400);
        grid->layout()->setGeometry(grid->rect());
        EXPECT_EQ(grid->columnCount(), columns) << width;
        for (const StatCard* card : grid->cards())
            EXPECT_GE(card->width() - 2 * StatCard::kHalo, 140) << width;
    }
}

TEST_F(GanttChartViewTest, WithoutEventOrAccessEntriesTheEmptyStateAsksForThem) {
    auto view = makeView();
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_EQ(view->emptyState()->message(),
              u"Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)"_s);
    EXPECT_TRUE(view->typeChips().empty());
    EXPECT_FALSE(view->dayNavigator()->previousButton()->isEnabled());
    EXPECT_FALSE(view->dayNavigator()->nextButton()->isEnabled());
    EXPECT_TRUE(view->dayNavigator()->countLabel()->text() == u"0 sessions this day"_s);
    EXPECT_FALSE(view->analyzingOverlay()->isVisible());
}

TEST_F(GanttChartViewTest, EntriesOutsideTheDateRangeOrInAnotherLanguageSaySo) {
    loadFixture();
    state.setDateStart(pacific(20, 0));
    auto view = makeView();
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_EQ(view->emptyState()->message(), u"No sessions found in the current date range"_s);

    // Only German schedule messages: the empty state says why.
    test::ScreenFixture::store().clearAll();
    state.setDateStart(std::nullopt);
    store().ingest(parseLogTextAs(LogType::event, false, u"Ereignis.log"_s,
                                  "2024-03-05 02:00:00.000 -0800\tInformation\t689\tfms.example\tZeitplan "
                                  "\"Nacht\" hat FileMaker-Script \"Import\" gestartet.\n",
                                  builtinLogParsers()));
    settle(*view);
    EXPECT_TRUE(view->showsEmptyState());
    EXPECT_TRUE(view->emptyState()->message().contains(u"not in English"_s));
}

TEST_F(GanttChartViewTest, TheFirstLoadShowsTheEarliestDayAndTheNavigatorWalksTheDaysWithSessions) {
    loadFixture();
    {
        // Until the sessions arrive the navigator names no day (not today's date with no sessions).
        GanttChartView loading(state, nullptr);
        EXPECT_FALSE(loading.controller().hasLoaded());
        EXPECT_EQ(dayLine(loading), u" |  | -"_s);
        EXPECT_FALSE(loading.dayNavigator()->nextButton()->isEnabled());
    }
    auto view = makeView();
    EXPECT_FALSE(view->showsEmptyState());
    EXPECT_EQ(chipStates(*view),
              QStringList({u"Schedule+"_s, u"PSoS+"_s, u"Pro+"_s, u"Go-"_s, u"Data API+"_s}));
    EXPECT_EQ(dayLine(*view), u"Tuesday, March 5, 2024 | 7 sessions this day | Day 1 of 3"_s);
    EXPECT_EQ(state.ganttSelectedDate(), pacific(5, 0));
    EXPECT_FALSE(view->dayNavigator()->previousButton()->isEnabled());
    EXPECT_EQ(cardValues(*view), QStringList({u"Sessions=7"_s, u"Schedules=4"_s, u"PSoS=1"_s,
                                              u"Client Sessions=2"_s, u"Errors=2"_s}));
    EXPECT_EQ(view->concurrencySection()->peak(), 2);
    EXPECT_EQ(view->concurrencySection()->peakLabel()->text(), u"Peak: 2"_s);
    EXPECT_EQ(view->timelineSection()->legend()->labels(),
              QStringList({u"Schedule"_s, u"PSoS"_s, u"Pro"_s, u"Data API"_s, u"Error"_s}));
    EXPECT_EQ(view->sessionListHeader()->text(), u"Sessions (7)"_s);

    state.aiAssistant().setShowChatPanel(true);
    view->dayNavigator()->nextButton()->click();
    EXPECT_EQ(dayLine(*view), u"Wednesday, March 6, 2024 | 2 sessions this day | Day 2 of 3"_s);
    EXPECT_FALSE(state.aiAssistant().showChatPanel()); // the day changed: the analysis panel closes
    EXPECT_EQ(state.ganttSelectedDate(), pacific(6, 0));
    EXPECT_EQ(cardValues(*view), QStringList({u"Sessions=2"_s, u"Schedules=1"_s, u"Client Sessions=1"_s}));
    view->dayNavigator()->nextButton()->click(); // 7 and 8 March have no sessions
    EXPECT_EQ(dayLine(*view), u"Saturday, March 9, 2024 | 1 session this day | Day 3 of 3"_s);
    EXPECT_FALSE(view->dayNavigator()->nextButton()->isEnabled());
    EXPECT_EQ(view->concurrencySection()->peak(), 1);
    view->dayNavigator()->previousButton()->click();
    EXPECT_EQ(state.ganttSelectedDate(), pacific(6, 0));
}

TEST_F(GanttChartViewTest, ChipsFilterEverySectionWithoutMovingTheDay) {
    loadFixture();
    auto view = makeView();
    // Go starts hidden; switched on, its timed-out session joins the day.
    view->typeChips().at(GanttSessionType::go)->click();
    EXPECT_EQ(cardValues(*view), QStringList({u"Sessions=8"_s, u"Schedules=4"_s, u"PSoS=1"_s,
                                              u"Client Sessions=3"_s, u"Errors=3"_s}));
    EXPECT_TRUE(daySessionLabels(*view).contains(u"Ben Ortiz"_s));
    EXPECT_TRUE(view->timelineSection()->legend()->labels().contains(u"Timeout"_s));

    // Turning off every type the day has leaves the day where it is, empty.
    for (GanttSessionType t : {GanttSessionType::schedule, GanttSessionType::psos, GanttSessionType::pro,
                               GanttSessionType::go, GanttSessionType::dataAPI})
        view->typeChips().at(t)->click();
    EXPECT_EQ(view->controller().selectedDate(), pacific(5, 0));
    EXPECT_EQ(dayLine(*view), u"Tuesday, March 5, 2024 | 0 sessions this day | -"_s);
    EXPECT_EQ(cardValues(*view), QStringList({u"Sessions=0"_s}));
    EXPECT_TRUE(view->timelineSection()->emptyLabel()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->concurrencySection()->emptyLabel()->isVisibleTo(view.get()));
    EXPECT_TRUE(view->sessionListEmpty()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->showsEmptyState()); // only having no sessions at all brings that up
    EXPECT_FALSE(view->dayNavigator()->previousButton()->isEnabled());
    EXPECT_FALSE(view->dayNavigator()->nextButton()->isEnabled());
}

// How the session rows are set (the counts and badges beside the name or
// below it) follows from the list's width and font alone: hiding the client
// types (the rows with type badges) or showing them again never changes the
// rows' height, at any width, and every session row is as tall as the others.
TEST_F(GanttChartViewTest, ATypeFilterNeverChangesHowTheSessionRowsAreSet) {
    loadFixture();
    auto view = makeView();
    GanttSessionList* list = view->sessionList();
    const GanttSessionListModel& model = list->listModel();
    // The height of the day's session rows, all one; 0 with none, -1 where they differ.
    const auto rowHeight = [&] {
        int height = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.rowAt(row).lane >= 0) continue;
            const int h = list->rowRect(row).height();
            if (height != 0 && h != height) return -1;
            height = h;
        }
        return height;
    };
    const auto clickChip = [&](GanttSessionType type) {
        QTest::mouseClick(view->typeChips().at(type), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    std::set<int> heights;
    for (int width = 360; width <= 1400; width += 40) {
        SCOPED_TRACE(width);
        view->resize(width, 900);
        settle(*view);
        const int all = rowHeight();
        ASSERT_GT(all, 0);
        heights.insert(all);
        clickChip(GanttSessionType::pro);
        clickChip(GanttSessionType::dataAPI);
        EXPECT_FALSE(daySessionLabels(*view).empty());
        EXPECT_EQ(rowHeight(), all) << "schedules and scripts alone";
        clickChip(GanttSessionType::pro);
        clickChip(GanttSessionType::dataAPI);
        EXPECT_EQ(rowHeight(), all) << "all types again";
    }
    // The walk reached both layouts: stacked rows are taller (the narrower, the more lines).
    EXPECT_GE(heights.size(), 2u);
}

TEST_F(GanttChartViewTest, ABarClickSelectsItsSessionAndTheDetailShowsIt) {
    loadFixture();
    auto view = makeView();
    const auto point = barPoint(*view, u"Invoices \u2192 Send Invoices"_s, pacific(5, 3, 2));
    ASSERT_TRUE(point);
    QTest::mouseClick(view->timelineSection()->chart()->canvas(), Qt::LeftButton, {}, *point);

    const auto& selected = view->controller().selectedSession();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->scheduleName, u"Invoices"_s);
    ASSERT_TRUE(view->sessionDetail()->isVisibleTo(view.get()));
    EXPECT_EQ(view->sessionDetail()->shownTexts(),
              QStringList({u"Type: Schedule"_s, u"Script: Send Invoices"_s, u"Schedule: Invoices"_s,
                           u"Start: 03/05 03:00:00"_s, u"End: 03/05 03:04:10"_s, u"Duration: 4m 10s"_s,
                           u"Status: Scripting Error"_s, u"Error Code: "_s + fmErrorDisplayText(101)}));
    EXPECT_TRUE(fmErrorDisplayText(101).startsWith(u"101 \u2014 "_s));

    view->sessionDetail()->closeButton()->click();
    EXPECT_FALSE(view->controller().selectedSession());
    EXPECT_FALSE(view->sessionDetail()->isVisibleTo(view.get()));
}

// The pointer over a bar reads out its session: the row's label, its times
// of day and its type, status and length.
TEST_F(GanttChartViewTest, ThePointerOverABarReadsOutItsSession) {
    loadFixture();
    auto view = makeView();
    ChartView* chart = view->timelineSection()->chart();
    const struct {
        QString row;
        EpochMs at;
        QStringList readOut;
    } cases[] = {
        {u"Invoices \u2192 Send Invoices"_s,
         pacific(5, 3, 2),
         {u"Invoices \u2192 Send Invoices"_s, u"03:00:00 \u2013 03:04:10"_s,
          u"Schedule \u2022 Scripting Error \u2022 4m 10s"_s}},
        {u"Anna Keller"_s,
         pacific(5, 9, 40),
         {u"Anna Keller"_s, u"09:00:00 \u2013 10:30:00"_s, u"Pro \u2022 Completed \u2022 1h 30m"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.row));
        const auto point = barPoint(*view, c.row, c.at);
        ASSERT_TRUE(point);
        QTest::mouseMove(chart->canvas(), *point);
        ASSERT_TRUE(chart->hoveredItem());
        QStringList shown{chart->hoveredItem()->tooltip.title};
        for (const auto& line : chart->hoveredItem()->tooltip.lines)
            shown << line.label;
        EXPECT_EQ(shown, c.readOut);
    }
}

TEST_F(GanttChartViewTest, ARowClickOpensItsLanesAndSelectsItUntilTheDayChanges) {
    loadFixture();
    auto view = makeView();
    GanttSessionList* list = view->sessionList();
    GanttSessionListModel& model = list->listModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto rowOf = [&](const QString& label) {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.rowAt(r).lane < 0 && ganttBarLabel(model.sessionAt(r)) == label) return r;
        return -1;
    };
    ASSERT_EQ(model.rowCount(), 7);
    const int anna = rowOf(u"Anna Keller"_s);
    ASSERT_GE(anna, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(anna).center());
    ASSERT_EQ(model.rowCount(), 9); // two database lanes under Anna's row
    EXPECT_EQ(model.data(model.index(anna + 1)).toString(), u"Sales 09:00:05 \u2013 10:30:00"_s);
    EXPECT_EQ(model.data(model.index(anna + 2)).toString(), u"Invoices 09:02:00 \u2013 10:15:00"_s);
    EXPECT_TRUE(model.isSelected(anna));
    EXPECT_TRUE(view->sessionDetail()->shownTexts().contains(u"Databases (2):"_s));
    EXPECT_TRUE(view->sessionDetail()->shownTexts().contains(u"Sales 09:00:05 \u2014 10:30:00"_s));

    // A lane takes no click; the row again closes the lanes and stays selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(anna + 1).center());
    EXPECT_EQ(model.rowCount(), 9);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(anna).center());
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_TRUE(model.isSelected(anna));

    // A session without windows expands nothing but is selected.
    const int data = rowOf(u"Data Sync"_s);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(data).center());
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(view->controller().selectedSession()->clientName, u"Data Sync"_s);

    // A reload keeps the selection; moving to another day clears it.
    state.setDateEnd(pacific(20, 0));
    settle(*view);
    EXPECT_TRUE(view->controller().selectedSession());
    view->dayNavigator()->nextButton()->click();
    EXPECT_FALSE(view->controller().selectedSession());
    EXPECT_FALSE(view->sessionDetail()->isVisibleTo(view.get()));
}

// The sessions are built anew for every date window, each with a new
// identity. A row clicked, then a date preset clicked on the toolbar's
// filter: the row that stays highlighted is the session its details show,
// through every change of preset that keeps the session in the window, for
// every row of the day; a preset that leaves the session out of the window
// drops its highlight and its details together.
TEST_F(GanttChartViewTest, AClickedRowStaysTheSessionItsDetailsShowThroughThePresets) {
    loadFixture();
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* filter = new DateRangeFilter(state, &window);
    column->addWidget(filter);
    auto* view = new GanttChartView(state, &window);
    view->controller().setTimeZone(kPacific);
    column->addWidget(view, 1);
    window.resize(1100, 900);
    window.show();
    settle(*view);
    GanttSessionList* list = view->sessionList();
    const GanttSessionListModel& model = list->listModel();
    const auto clickPreset = [&](const char* preset) {
        auto* button = filter->findChild<QPushButton*>(u"preset-"_s + QLatin1String(preset));
        EXPECT_NE(button, nullptr) << preset;
        if (!button) return;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle(*view);
    };
    // The highlighted rows' sessions, as the detail panel would show them.
    const auto highlighted = [&] {
        std::vector<QStringList> out;
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.rowAt(r).lane < 0 && model.isSelected(r)) {
                QStringList fields;
                for (const auto& [name, value] : ganttDetailFields(model.sessionAt(r), kPacific))
                    fields << name + u": "_s + value;
                out.push_back(fields);
            }
        return out;
    };
    const auto sessionRows = [&] {
        std::vector<int> rows;
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.rowAt(r).lane < 0) rows.push_back(r);
        return rows;
    };
    const std::pair<const char*, const char*> changes[] = {
        {"7d", "14d"}, {"14d", "30d"}, {"30d", "All"}, {"All", "7d"}, {"7d", "7d"}};
    clickPreset("7d");
    const std::size_t rows = sessionRows().size();
    ASSERT_EQ(rows, 7u);
    for (std::size_t i = 0; i < rows; ++i) {
        for (const auto& [from, to] : changes) {
            const std::string where = std::to_string(i) + " " + from + "->" + to;
            clickPreset(from);
            const int row = sessionRows()[i];
            const QString label = ganttBarLabel(model.sessionAt(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
            ASSERT_TRUE(view->sessionDetail()->isVisibleTo(view)) << where;
            const QStringList details = view->sessionDetail()->shownTexts();
            clickPreset(to);
            ASSERT_EQ(view->controller().dayPosition().text(), u"Day 1 of 3"_s) << where;
            EXPECT_TRUE(view->sessionDetail()->isVisibleTo(view)) << where;
            const auto shown = highlighted();
            ASSERT_EQ(shown.size(), 1u) << where << ": " << label.toStdString();
            EXPECT_EQ(shown.front(), view->sessionDetail()->shownTexts().mid(0, shown.front().size()))
                << where;
            EXPECT_EQ(view->sessionDetail()->shownTexts(), details) << where;
        }
    }

    // The last day alone: the selected session of the first is no longer built.
    clickPreset("7d");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(sessionRows()[2]).center());
    ASSERT_TRUE(view->controller().selectedSession());
    clickPreset("24h");
    EXPECT_EQ(view->controller().selectedDate(), pacific(9, 0));
    EXPECT_TRUE(highlighted().empty());
    EXPECT_FALSE(view->controller().selectedSession());
    EXPECT_FALSE(view->sessionDetail()->isVisibleTo(view));
}

TEST_F(GanttChartViewTest, PrintsTheDayTheConcurrencyAndTheSessionTableAsALandscapePdf) {
    loadFixture();
    auto view = makeView();
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 3u); // day, concurrent sessions, one table page
    QTemporaryDir dir;
    const QString path = dir.filePath(u"timeline.pdf"_s);
    ASSERT_TRUE(writePagesToPDF(pages, true, path).ok);
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(u"792 x 612 pts"_s));

    const QStringList sheets = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), 3);
    const QString summary = u"7 sessions \u2022 4 schedules, 1 PSoS"_s;
    EXPECT_TRUE(sheets[0].contains(u"Server Activity Timeline \u2014 Mar 5, 2024"_s));
    EXPECT_TRUE(sheets[0].contains(summary));
    EXPECT_TRUE(sheets[0].contains(u"Problems: 1 scripting error(s), 1 aborted, 0 still running"_s));
    EXPECT_TRUE(sheets[0].contains(u"Anna Keller"_s)); // a chart row
    EXPECT_TRUE(sheets[1].contains(u"Server Activity \u2014 Concurrent Sessions"_s));
    EXPECT_TRUE(sheets[1].contains(summary));
    EXPECT_TRUE(sheets[2].contains(u"Server Activity \u2014 Sessions"_s));
    for (const QString& text : {u"Script / Schedule"_s, u"Nightly Import"_s, u"Scripting Error"_s,
                                u"Invoices, Sales"_s, u"akeller"_s, u"12m 30s"_s, u"Data API"_s})
        EXPECT_TRUE(sheets[2].contains(text)) << text.toStdString();
}

TEST_F(GanttChartViewTest, APrintRequestBuildsThePagesInTheBackgroundThenOpensThePrintDialog) {
    loadFixture();
    auto view = makeView();
    const test::PrintDialogCloser printDialogs; // whatever print dialog opens is closed again

    state.requestPrint();
    // The request returned before the pages were built; a second one meanwhile is ignored.
    EXPECT_TRUE(view->isPreparingPrint());
    state.requestPrint();
    EXPECT_EVENTUALLY(!view->isPreparingPrint() && !printDialogs.titles().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(printDialogs.titles(), QStringList{u"Quorvane \u2014 Server Activity Timeline"_s});
}

// ---- the print pages of other days ----------------------------------------------------------------

GanttSession daySession(int hour, int minute, int seconds,
                        GanttSessionStatus status = GanttSessionStatus::completed) {
    GanttSession s;
    s.sessionType = GanttSessionType::pro;
    s.scriptName = u"Pro"_s;
    s.clientName = u"Client %1:%2"_s.arg(hour).arg(minute);
    s.startTime = pacific(5, hour, minute);
    s.endTime = s.startTime + seconds * 1000LL;
    s.status = status;
    return s;
}

GanttPrintState printState(std::vector<GanttSession> sessions) {
    GanttPrintState state;
    SessionIndices day;
    for (std::size_t i = 0; i < sessions.size(); ++i)
        day.push_back(static_cast<std::uint32_t>(i));
    state.sessions = std::make_shared<const std::vector<GanttSession>>(std::move(sessions));
    state.day = std::move(day);
    state.dayStart = pacific(5, 0);
    state.dayEnd = pacific(6, 0);
    state.zone = kPacific;
    return state;
}

QStringList pageTitles(const std::vector<PrintPage>& pages) {
    QStringList out;
    for (const PrintPage& p : pages)
        out << p.header()->title;
    return out;
}

TEST(GanttPrintPages, PagesFollowTheDaysSessions) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    const QDateTime now = QDateTime::currentDateTime();
    const QString day = u"Server Activity Timeline \u2014 "_s + formatDateTime(pacific(5, 0), kPacific);
    const QString concurrency = u"Server Activity \u2014 Concurrent Sessions"_s;
    const QString table = u"Server Activity \u2014 Sessions"_s;
    const QString cont = table + u" (cont.)"_s;

    // No session: the day page alone, with its empty text and no problems line.
    auto pages = ganttPrintPages(printState({}), now);
    ASSERT_EQ(pageTitles(pages), QStringList({day}));
    EXPECT_EQ(pages[0].header()->subtitle, u"0 sessions \u2022 0 schedules, 0 PSoS"_s);

    // Sessions that span no sample instant: no concurrency page.
    pages = ganttPrintPages(printState({daySession(10, 2, 120)}), now);
    EXPECT_EQ(pageTitles(pages), QStringList({day, table}));
    EXPECT_EQ(pages[0].header()->subtitle, u"1 sessions \u2022 0 schedules, 0 PSoS"_s);

    const struct {
        int sessions;
        QStringList tables;
    } cases[] = {{26, {table}}, {27, {table, cont}}, {53, {table, cont, cont}}};
    for (const auto& c : cases) {
        std::vector<GanttSession> sessions;
        for (int i = 0; i < c.sessions; ++i)
            sessions.push_back(daySession(1 + i / 4, (i % 4) * 15, 1800));
        pages = ganttPrintPages(printState(std::move(sessions)), now);
        EXPECT_EQ(pageTitles(pages), QStringList({day, concurrency}) + c.tables) << c.sessions;
    }
}

} // namespace

// A day of 500 client sessions makes a chart of 500 rows, about 15,000
// points tall, with its own hour axis at the bottom. The hour labels also
// stand above the chart, lined up with its hours, and stay at the top of the
// page while the chart fills it; a click on a bar far down brings the
// detail panel below the chart into view at once.
TEST_F(GanttChartViewTest, ATallDayKeepsItsHoursAtTheTopAndAClickedBarShowsItsDetail) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
        const QDateTime open(QDate(2024, 3, 5), QTime(0, 0).addSecs(i * 150), kPacific);
        const QString client = u"User %1 (PC) [10.0.%2.%3]"_s.arg(i).arg(i / 200).arg(i % 200);
        const auto line = [&](const QDateTime& at, int id, const QString& message) {
            const QString entry = at.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) + u" -0800\tInformation\t"_s +
                                  QString::number(id) + u"\tfms.example\t"_s + message + u'\n';
            text += entry.toStdString();
        };
        line(open, 638,
             u"Client \"%1\" opening a connection from \"PC\" using \"Pro 22.0.4 [fmapp]\"."_s.arg(client));
        line(open.addSecs(1200), 22, u"Client \"%1\" closing a connection."_s.arg(client));
    }
    store().ingest(
        parseLogTextAs(LogType::access, false, u"Access.log"_s, std::move(text), builtinLogParsers()));
    auto view = makeView();
    view->resize(1200, 800);
    ASSERT_EQ(view->controller().daySessions().size(), 500u);
    GanttTimelineSection* section = view->timelineSection();
    ChartView* chart = section->chart();
    const auto& definition = section->chartDefinition();
    ASSERT_TRUE(definition);
    QScrollArea* scroll = view->scrollArea();
    QWidget* viewport = scroll->viewport();
    EXPECT_EVENTUALLY(chart->height() > 10'000);

    // The strip's labels stand over the chart's hours.
    const auto windowX = [&](const QWidget* w, double x) {
        return w->mapTo(view.get(), QPoint(0, 0)).x() + x;
    };
    const auto chartHours = [&] {
        std::vector<double> out;
        const GanttChart::Geometry g = definition->layout(chart->chartRect(), chart->paintContext());
        for (const DateTick& t :
             hourTicks(definition->domainStart, definition->domainEnd, definition->hourStride,
                       chart->paintContext().zone, chart->paintContext().locale))
            out.push_back(windowX(chart->canvas(), g.mapX(t.ms)));
        return out;
    };
    const auto labelsOver = [&](const GanttHourAxis* axis) {
        const std::vector<AxisTick> ticks = axis->ticks();
        const std::vector<double> hours = chartHours();
        EXPECT_EQ(ticks.size(), hours.size());
        for (std::size_t i = 0; i < std::min(ticks.size(), hours.size()); ++i) {
            EXPECT_NEAR(windowX(axis, ticks[i].position), hours[i], 0.5) << i;
            EXPECT_FALSE(ticks[i].label.isEmpty()) << i;
        }
        return ticks.size();
    };
    GanttHourAxis* strip = section->hourAxis();
    ASSERT_TRUE(strip->isVisible());
    EXPECT_GE(labelsOver(strip), 24u / static_cast<std::size_t>(definition->hourStride));
    EXPECT_LT(strip->mapTo(section, QPoint(0, 0)).y(), chart->mapTo(section, QPoint(0, 0)).y()) << "above it";
    EXPECT_FALSE(view->stickyHourAxis()->isVisible()) << "the strip itself is in sight";

    // Half way down the chart the hours are held at the top of the page.
    const GanttChart::Geometry g = definition->layout(chart->chartRect(), chart->paintContext());
    const int row = 250;
    const double rowY = g.plot.top() + (row + 0.5) * g.rowHeight;
    scroll->verticalScrollBar()->setValue(chart->canvas()->mapTo(scroll->widget(), QPoint(0, 0)).y() +
                                          static_cast<int>(rowY) - viewport->height() / 2);
    EXPECT_EVENTUALLY(view->stickyHourAxis()->isVisible());
    EXPECT_EQ(view->stickyHourAxis()->mapTo(viewport, QPoint(0, 0)).y(), 0);
    labelsOver(view->stickyHourAxis());

    // A click on that row's bar: the detail panel below the chart comes into view.
    const auto& bar = *std::find_if(definition->bars.begin(), definition->bars.end(),
                                    [&](const GanttChartBar& b) { return b.row == row; });
    const QPoint point(static_cast<int>(g.mapX((bar.start + bar.end) / 2)), static_cast<int>(rowY));
    ASSERT_TRUE(QRect(QPoint(0, 0), viewport->size()).contains(chart->canvas()->mapTo(viewport, point)));
    QTest::mouseClick(chart->canvas(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(view->controller().selectedSession());
    GanttSessionDetail* detail = view->sessionDetail();
    const auto detailInView = [&] {
        return detail->isVisible() && detail->mapTo(viewport, QPoint(0, 0)).y() >= 0 &&
               detail->mapTo(viewport, QPoint(0, detail->height())).y() <= viewport->height();
    };
    EXPECT_EVENTUALLY(detailInView() && detail->height() >= detail->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(detailInView()) << "and stays there once laid out";
    EXPECT_EQ(view->controller().selectedSession()->startTime, bar.start) << "the session of the clicked bar";
    EXPECT_TRUE(detail->shownTexts().contains(u"Client: User 250"_s));

    // Back at the top the held labels go away.
    scroll->verticalScrollBar()->setValue(0);
    EXPECT_EVENTUALLY(!view->stickyHourAxis()->isVisible());
}

// A day of 40 client sessions with two databases each, in a 1000 x 600
// window, the list scrolled so that a row stands low on the page: a click on
// the row opens the detail panel above the list (or changes what it shows),
// and the row stays under the pointer with its lanes opening below it; a
// second click closes them and the row stays put again.
TEST_F(GanttChartViewTest, AClickedRowStaysUnderThePointerWhileThePanelOpensAboveIt) {
    std::string text;
    const auto line = [&](const QDateTime& at, int id, const QString& message) {
        const QString entry = at.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) + u" -0800\tInformation\t"_s +
                              QString::number(id) + u"\tfms.example\t"_s + message + u'\n';
        text += entry.toStdString();
    };
    for (int i = 0; i < 40; ++i) {
        const QDateTime open(QDate(2024, 3, 5), QTime(6, 0).addSecs(i * 600), kPacific);
        const QString client = u"User %1 (PC) [10.0.0.%2]"_s.arg(i).arg(i + 10);
        line(open, 638,
             u"Client \"%1\" opening a connection from \"PC\" using \"Pro 22.0.4 [fmapp]\"."_s.arg(client));
        for (const QString& database : {u"Sales"_s, u"Invoices"_s})
            line(open.addSecs(5), 94,
                 u"Client \"%1\" opening database \"%2\" as \"user\"."_s.arg(client, database));
        line(open.addSecs(1200), 22, u"Client \"%1\" closing a connection."_s.arg(client));
    }
    store().ingest(
        parseLogTextAs(LogType::access, false, u"Access.log"_s, std::move(text), builtinLogParsers()));
    auto view = makeView();
    view->resize(1000, 600);
    QCoreApplication::processEvents();
    GanttSessionList* list = view->sessionList();
    const GanttSessionListModel& model = list->listModel();
    ASSERT_EQ(model.rowCount(), 40);
    QScrollArea* scroll = view->scrollArea();
    QWidget* viewport = scroll->viewport();
    const auto sessionRow = [&](std::size_t session) {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.rowAt(r).lane < 0 && model.rowAt(r).session == session) return r;
        return -1;
    };
    const auto rowTop = [&](int row) {
        return list->viewport()->mapTo(viewport, list->rowRect(row).topLeft()).y();
    };
    const std::size_t first = model.rowAt(25).session;
    const std::size_t second = model.rowAt(27).session;
    // Row 25 in the lower half of the page, room below it for its lanes and two rows more with theirs.
    const int rowHeight = list->rowRect(0).height();
    EXPECT_EVENTUALLY(view->timelineSection()->chart()->height() > 40 * 10);
    const auto scrollRowTo = [&](int y) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() + rowTop(25) - y);
        QCoreApplication::processEvents();
        return rowTop(25) == y;
    };
    EXPECT_EVENTUALLY(scrollRowTo(viewport->height() - 7 * rowHeight));

    struct Click {
        std::size_t session;
        int lanes; // under the row after the click
    };
    for (const Click click : {Click{first, 2}, Click{second, 2}, Click{second, 0}}) {
        const int row = sessionRow(click.session);
        const int before = rowTop(row);
        ASSERT_GT(before, 0);
        ASSERT_LT(before + rowHeight, viewport->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
        QCoreApplication::processEvents();
        ASSERT_TRUE(view->sessionDetail()->isVisible());
        const int now = sessionRow(click.session);
        EXPECT_NEAR(rowTop(now), before, 2) << "session " << click.session;
        const bool open = now + 1 < model.rowCount() && model.rowAt(now + 1).lane >= 0;
        ASSERT_EQ(open, click.lanes > 0);
        if (click.lanes > 0) {
            const QRect lanes = list->rowRect(now + 1).united(list->rowRect(now + click.lanes));
            EXPECT_LE(list->viewport()->mapTo(viewport, lanes.bottomLeft()).y(), viewport->height())
                << "its lanes in sight";
        }
    }
    // The detail panel stands above the list, where it pushed the rows down.
    EXPECT_LT(view->sessionDetail()->mapTo(viewport, QPoint(0, 0)).y(),
              list->mapTo(viewport, QPoint(0, 0)).y());
}
