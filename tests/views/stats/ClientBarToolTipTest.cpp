// The bar charts that name clients (Top Call Stats' Client Hotspots, Client
// Stats' Top Resource Consumers and Top Clients Time Breakdown) cut long
// labels; hovering a bar shows a tool tip that names the whole client with
// its address, on one line up to about 60 characters and wrapped beyond,
// never cut.

#include "components/charts/ChartViews.h"
#include "support/DrawnText.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/StatsScreenTestSupport.h"
#include "views/stats/TopCallStatsController.h"
#include "views/stats/TopCallStatsView.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <set>

namespace quorvane {
namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// Two clients whose labels are cut to the same 30 characters, a name of 56
// characters and one of 85.
const char* const kClients[] = {
    "Maximilian Sch\xc3\xb6nberger (ipadpro12.card) [192.168.178.23]",
    "Maximilian Sch\xc3\xb6nberger (ipadpro12.card) [192.168.178.24]",
    "Maximilian Oberstetter-Hagenbeck (Finance-WS-01.corp.example.com) [10.200.300.400]",
    "Bob",
};

ParseResult clientLog() {
    const std::string header =
        "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In "
        "Progress\tElapsed Time\tWait Time\tI/O Time\tClient name";
    std::string lines;
    int calls = 9;
    for (const char* client : kClients) {
        lines += test::logTime(kStart, 0) + "\t1000\t2048\t" + std::to_string(calls) + "\t0\t" +
                 std::to_string(calls * 100'000) + "\t" + std::to_string(calls * 10'000) + "\t0\t" + client +
                 "\n";
        --calls;
    }
    return test::parseLog(LogType::clientStats, header, lines, QStringLiteral("ClientStats.log"));
}

ParseResult callLog() {
    const std::string header =
        "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\tNetwork Bytes "
        "Out\tElapsed Time\tWait Time\tI/O Time\tClient name";
    std::string lines;
    int calls = 6;
    for (const char* client : kClients) {
        for (int i = 0; i < calls; ++i)
            lines += test::logTime(kStart, i) + "\t0\t0\t0\tQuery\tSales::table(12)\t100\t200\t1000\t0\t0\t" +
                     client + "\n";
        --calls;
    }
    return test::parseLog(LogType::topCallStats, header, lines, QStringLiteral("TopCallStats.log"));
}

class ClientBarToolTipTest : public test::StatsScreenFixture {
protected:
    struct HoveredTips {
        std::map<QString, QStringList> lines; // per distinct tool tip, the lines the canvas draws with it
        qsizetype unhoveredCuts = 0;          // the "…" the canvas draws with no tool tip (cut bar labels)
    };
    static QStringList drawnLines(QWidget* canvas) {
        test::TextRecorder recorder(canvas->size());
        canvas->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        return recorder.shownLines();
    }
    // Hovers the chart's bars one after another with the mouse; for each
    // distinct tool tip, the lines it draws (read off the canvas).
    static HoveredTips hoveredTips(ChartView& chart) {
        HoveredTips hovered;
        auto& tips = hovered.lines;
        // The pointer reaches the chart where the page shows it.
        for (QWidget* w = chart.parentWidget(); w; w = w->parentWidget())
            if (auto* page = qobject_cast<QScrollArea*>(w)) page->ensureWidgetVisible(&chart, 0, 0);
        QCoreApplication::processEvents();
        QWidget* canvas = chart.canvas();
        hovered.unhoveredCuts = drawnLines(canvas).join(u'\n').count(QChar(0x2026));
        for (const double across : {0.15, 0.3, 0.45, 0.6})
            for (int y = 1; y < canvas->height(); y += 3) {
                QTest::mouseMove(canvas, QPoint(static_cast<int>(canvas->width() * across), y));
                const auto& hit = chart.hoveredItem();
                if (!hit || tips.count(hit->tooltip.title)) continue;
                tips[hit->tooltip.title] = drawnLines(canvas);
            }
        return hovered;
    }
    // Every client is named whole by one tool tip, its words in order over
    // its lines, no line cut.
    static void expectWholeClients(ChartView& chart) {
        const HoveredTips hovered = hoveredTips(chart);
        const auto& tips = hovered.lines;
        const auto squeezed = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        for (const char* client : kClients) {
            const QString whole = QString::fromUtf8(client);
            SCOPED_TRACE(whole.toStdString());
            const auto tip = tips.find(whole);
            ASSERT_NE(tip, tips.end()) << "no bar names the client whole";
            // The drawn lines hold the name; a name of up to 60 characters on one line.
            const QString drawn = tip->second.join(u'\n');
            EXPECT_TRUE(squeezed(drawn).contains(squeezed(whole))) << drawn.toStdString();
            if (whole.size() <= 60) {
                EXPECT_TRUE(tip->second.contains(whole)) << drawn.toStdString();
            }
            // The bars' own labels end in "…" where they are cut; the tip adds none.
            EXPECT_EQ(drawn.count(QChar(0x2026)), hovered.unhoveredCuts) << drawn.toStdString();
        }
    }
};

TEST_F(ClientBarToolTipTest, ClientHotspotsNameTheWholeClient) {
    store.ingest(callLog());
    auto view = show<TopCallStatsView>();
    expectWholeClients(*view->clientsChart());
}

TEST_F(ClientBarToolTipTest, ClientStatsBarsNameTheWholeClient) {
    store.ingest(clientLog());
    auto view = show<ClientStatsView>();
    {
        SCOPED_TRACE("Top Resource Consumers");
        expectWholeClients(*view->consumersChart());
    }
    {
        SCOPED_TRACE("Top Clients Time Breakdown");
        expectWholeClients(*view->breakdownChart());
    }
}

} // namespace
} // namespace quorvane
