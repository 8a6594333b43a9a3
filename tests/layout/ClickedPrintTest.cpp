// The prints of screens a user has clicked or dragged, over the sample logs
// at two volumes in English, German and Japanese: Access after a database
// chosen in Database Activity, Top Call Stats after a cell of its heat map
// scrolled half way and after its time metric and a range dragged on its
// trend, Client Stats after a range dragged on its remote calls (which opens
// the raw lines), the troubleshooter's steps 2 (its chart's labels apart)
// and 3 of one client. Each print is written as a PDF and read back with
// poppler as the print walk reads it.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/print/PrintRenderer.h"
#include "screenwalk/PrintChecks.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/PrintTestSupport.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogPrint.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/ClientStatsPrint.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/TopCallStatsController.h"
#include "views/stats/TopCallStatsPrint.h"
#include "views/stats/TopCallStatsView.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace quorvane {
namespace {

struct ClickedCase {
    const char* language;
    std::int64_t samples;
};

void PrintTo(const ClickedCase& c, std::ostream* os) {
    *os << c.language << ", " << c.samples << " sample entries a log";
}

class ClickedPrintTest : public ::testing::TestWithParam<ClickedCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }

    template <typename View> View* showScreen(MainWindow& main, ActiveView view) {
        main.appState().setActiveView(view);
        inspect::settle();
        return qobject_cast<View*>(main.detailRouter()->currentScreen());
    }

    // Writes `pages` as `name`.pdf and returns what the print checks find.
    inspect::PrintCheck printed(const std::vector<PrintPage>& pages, const QString& name) {
        QMutex mutex;
        std::vector<printedcells::Cell> cells;
        printedcells::setListener([&](const printedcells::Cell& cell) {
            const QMutexLocker lock(&mutex);
            cells.push_back(cell);
        });
        const QString path = dir().filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(writePagesToPDF(pages, false, path).ok) << name.toStdString();
        printedcells::setListener({});
        return inspect::checkPrintedFile(path, cells);
    }

    QDir dir() {
        const QString kept = qEnvironmentVariable("QUORVANE_PRINT_WALK_DIR");
        const QString name = QStringLiteral("clicked/%1-%2")
                                 .arg(QString::fromLatin1(GetParam().language))
                                 .arg(GetParam().samples);
        const QDir d(kept.isEmpty() ? temporary_.path() : kept + u'/' + name);
        d.mkpath(QStringLiteral("."));
        return d;
    }

    QTemporaryDir temporary_;
};

// Presses at `from` and releases at `to` (shares of the plot's width) on a time chart.
void dragAcross(TimeSeriesChartView& chart, double from, double to) {
    const TimePlotLayout layout = chart.definition().layout(chart.chartRect(), chart.paintContext());
    const auto at = [&](double f) {
        return QPointF(layout.plot.left() + layout.plot.width() * f, layout.plot.center().y()).toPoint();
    };
    if (QScrollArea* page = pageOf(chart.canvas())) {
        const QPoint inContent = chart.canvas()->mapTo(page->widget(), at(from));
        page->ensureVisible(inContent.x(), inContent.y(), 20, 60);
        inspect::settle();
    }
    QTest::mousePress(chart.canvas(), Qt::LeftButton, {}, at(from));
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(chart.canvas(), at(from + (to - from) * i / 4));
    QTest::mouseRelease(chart.canvas(), Qt::LeftButton, {}, at(to));
    inspect::settle();
}

// Without its blanks (a note wraps where its sheet makes it).
QString unspaced(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

// Over the sample logs, with "All" dates: each clicked state's print reads
// back with every figure, time and table cell whole, and where a click
// narrows only one table while the subtitle of every page names it, every
// other page says that its figures still cover the whole date range.
TEST_P(ClickedPrintTest, ClickedScreensPrintWholeFiguresAndSayWhatTheyCover) {
    inspect::installLanguage(QString::fromLatin1(GetParam().language));
    inspect::InspectedWindow window;
    window.ingest(sampleLogsOf(GetParam().samples));
    MainWindow& main = window.window();
    main.resize(1200, 800);
    main.appState().setDateStart(std::nullopt);
    main.appState().setDateEnd(std::nullopt);
    inspect::settle();
    QStringList faults;
    // `note`: the pages but those titled `narrowed` (the table the click narrows) carry it.
    const auto check = [&](const std::vector<PrintPage>& pages, const QString& name,
                           const std::optional<QString>& note = std::nullopt, const QString& narrowed = {}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(pages.empty());
        const inspect::PrintCheck c = printed(pages, name);
        EXPECT_TRUE(c.read);
        for (const QString& fault : c.faults)
            faults << name + u' ' + fault;
        if (!note) return;
        const auto wholeWindow = std::count_if(pages.begin(), pages.end(), [&](const PrintPage& page) {
            return !page.header()->title.startsWith(narrowed);
        });
        ASSERT_GT(wholeWindow, 0);
        int noted = 0;
        for (const QString& sheet : test::pdfPageTexts(dir().filePath(name + QStringLiteral(".pdf"))))
            noted += unspaced(sheet).contains(unspaced(*note)) ? 1 : 0;
        EXPECT_EQ(noted, wholeWindow) << "sheets saying what their figures cover";
    };

    // Access: the first database of Database Activity chosen narrows the table.
    auto* access = showScreen<AccessLogView>(main, ActiveView::log(LogType::access));
    ASSERT_NE(access, nullptr);
    AccessActivityTable* databases = access->databaseSection()->table();
    ASSERT_GT(databases->rowCount(), 0);
    clickOnPage(databases->viewport(), databases->rowRect(0).center());
    ASSERT_TRUE(access->printInput().filters.database);
    check(access->printPages(), QStringLiteral("access-database"), accessScopeNote(access->printInput()),
          QCoreApplication::translate("quorvane::AccessLogView", "Access Log \u2014 Table"));

    auto* top = showScreen<TopCallStatsView>(main, ActiveView::log(LogType::topCallStats));
    ASSERT_NE(top, nullptr);
    const QString callTable =
        QCoreApplication::translate("quorvane::TopCallStatsView", "Top Call Stats \u2014 Table");
    {
        // A cell in the middle of the heat map scrolled half way.
        HeatmapView* map = top->heatmap();
        QScrollBar* bar = map->scrollArea()->horizontalScrollBar();
        bar->setValue(bar->maximum() / 2);
        inspect::settle();
        const QPoint mid(map->scrollArea()->viewport()->width() / 2, map->grid()->height() / 2);
        clickOnPage(map->grid(), map->grid()->mapFrom(map->scrollArea()->viewport(), mid));
        ASSERT_TRUE(top->printState().heatmapCell);
        check(top->printPages(), QStringLiteral("top-call-stats-heat-map-cell"),
              topCallStatsScopeNote(top->printState()), callTable);
        top->controller().clearAllFilters();
        inspect::settle();
    }
    // Top Operations by its time metric: durations on the printed bars' axis.
    QAbstractButton* elapsed = top->metricButtons()->button(static_cast<int>(OperationMetric::elapsed));
    ASSERT_NE(elapsed, nullptr);
    clickOnPage(elapsed, elapsed->rect().center());
    ASSERT_EQ(top->printState().operationMetric, OperationMetric::elapsed);
    dragAcross(*top->trendChart(), 0.3, 0.6);
    ASSERT_TRUE(top->printState().committedRange);
    check(top->printPages(), QStringLiteral("top-call-stats-trend-range"),
          topCallStatsScopeNote(top->printState()), callTable);

    auto* client = showScreen<ClientStatsView>(main, ActiveView::log(LogType::clientStats));
    ASSERT_NE(client, nullptr);
    dragAcross(*client->remoteCallsChart(), 0.3, 0.6);
    ASSERT_TRUE(client->controller().showRawData());
    const ClientStatsPrintState clientState = client->printState();
    ASSERT_TRUE(clientState.committedRange);
    ASSERT_GT(clientState.displayedRawEntries.size(), 0u);
    const std::optional<QString> clientNote = clientStatsScopeNote(clientState);
    ASSERT_TRUE(clientNote);
    check(client->printPages(), QStringLiteral("client-stats-range"), clientNote,
          QCoreApplication::translate("quorvane::ClientStatsView", "Client Stats \u2014 Raw Statistics"));

    // The troubleshooter's steps 2 and 3 of the highest spike's first client.
    auto* trouble = showScreen<TroubleshooterView>(main, ActiveView::of(ActiveView::Kind::troubleshooter));
    ASSERT_NE(trouble, nullptr);
    TroubleshooterController& t = trouble->controller();
    ASSERT_TRUE(t.hasDetection() && !t.hotSpots().empty());
    t.selectHighestPeak();
    inspect::settle();
    if (!t.clientAggregates().empty()) {
        check(trouble->printPages(), QStringLiteral("troubleshooter-step-2"));
        // Its chart's labels, on the first sheet's last line: each word part
        // of one client's name, none run into the next ("Clara Men…Olivia").
        const QStringList sheets =
            test::pdfPageTexts(dir().filePath(QStringLiteral("troubleshooter-step-2.pdf")));
        ASSERT_FALSE(sheets.isEmpty());
        QStringList lines = sheets.front().split(u'\n', Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
        ASSERT_FALSE(lines.isEmpty());
        for (QString word : lines.back().split(u' ', Qt::SkipEmptyParts)) {
            if (word.endsWith(QChar(0x2026))) word.chop(1);
            const bool named = std::any_of(
                t.clientAggregates().begin(), t.clientAggregates().end(),
                [&](const ClientAggregate& c) { return c.clientName.toQString().contains(word); });
            EXPECT_TRUE(named) << word.toStdString() << " in the labels " << lines.back().toStdString();
        }
        t.drillIntoClient(t.clientAggregates().front().clientName.toQString());
        inspect::settle();
        check(trouble->printPages(), QStringLiteral("troubleshooter-step-3-client"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, ClickedPrintTest,
                         ::testing::Values(ClickedCase{"en", 500}, ClickedCase{"de", 500},
                                           ClickedCase{"ja", 500}, ClickedCase{"en", 5000},
                                           ClickedCase{"de", 5000}, ClickedCase{"ja", 5000}),
                         [](const ::testing::TestParamInfo<ClickedCase>& info) {
                             return std::string(info.param.language) + "_" +
                                    std::to_string(info.param.samples);
                         });

} // namespace
} // namespace quorvane
