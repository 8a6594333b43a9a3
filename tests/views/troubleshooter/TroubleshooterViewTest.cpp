// The troubleshooter's screen over small Stats, Client Stats and Top Call
// Stats logs, walked as a user would: spikes, a chosen spike's clients, one
// client's calls, going back, the assistant's panel, the date window, and the
// printed pages of each step read back from the PDF.

#include "views/troubleshooter/TroubleshooterView.h"

#include "ai/AIAssistantState.h"
#include "ai/ChatMessage.h"
#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartView.h"
#include "components/filters/DateRangeFilter.h"
#include "components/print/PrintRenderer.h"
#include "support/Eventually.h"
#include "support/ScreenTestSupport.h"
#include "views/troubleshooter/TroubleshooterCharts.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterSteps.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

constexpr EpochMs kT0 = 1709632800000; // 2024-03-05 10:00:00 UTC

EpochMs at(int seconds) {
    return kT0 + seconds * 1000LL;
}

// Entries without a timestamp text pass every date window, as unreadable lines do.
template <typename E> ParseResult logOf(LogType type, std::vector<E> entries, const char* name) {
    for (E& e : entries)
        e.timestampRaw = Text("2024-03-05");
    ParseResult r;
    r.filename = QString::fromLatin1(name);
    r.type = type;
    r.entryCount = static_cast<std::int64_t>(entries.size());
    r.entries = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return r;
}

// A sample every 30 s for 40 minutes at 1 ms a call; a wait-bound spike at
// 600–630 s and an I/O-bound one at 1200 s with the cache dropping to 85 %.
ParseResult statsLog() {
    std::vector<StatsEntry> entries;
    for (int s = 0; s < 2400; s += 30) {
        StatsEntry e;
        e.timestamp = at(s);
        e.elapsedTimePerCall = 1000;
        e.cacheHitPercent = 99;
        e.remoteCallsSec = 5;
        e.remoteCallsInProgress = 2;
        if (s == 600 || s == 630) {
            e.elapsedTimePerCall = 8000;
            e.waitTimePerCall = 6000;
        }
        if (s == 1200) {
            e.elapsedTimePerCall = 20000;
            e.ioTimePerCall = 15000;
            e.cacheHitPercent = 85;
            e.remoteCallsInProgress = 9;
        }
        entries.push_back(e);
    }
    return logOf(LogType::stats, std::move(entries), "Stats.log");
}

ClientStatsEntry client(int seconds, const char* name, std::int64_t elapsed, std::int64_t wait) {
    ClientStatsEntry e;
    e.timestamp = at(seconds);
    e.clientName = Text(name);
    e.elapsedTime = elapsed;
    e.waitTime = wait;
    e.remoteCalls = 10;
    return e;
}

ParseResult clientStatsLog() {
    return logOf(LogType::clientStats,
                 std::vector<ClientStatsEntry>{client(600, "Alice (Mac) [10.0.0.1]", 5000, 4000),
                                               client(630, "Bob (Win) [10.0.0.2]", 1000, 0),
                                               client(2000, "Carol (iPad)", 90000, 0)},
                 "ClientStats.log");
}

TopCallStatsEntry call(int seconds, const char* clientName, const char* operation, const char* target,
                       std::int64_t elapsed, std::int64_t wait, std::int64_t io) {
    TopCallStatsEntry e;
    e.timestamp = at(seconds);
    e.clientName = Text(clientName);
    e.operation = Text(operation);
    e.target = Text(target);
    e.elapsedTime = elapsed;
    e.waitTime = wait;
    e.ioTime = io;
    return e;
}

ParseResult topCallsLog() {
    return logOf(LogType::topCallStats,
                 std::vector<TopCallStatsEntry>{
                     call(610, "alice (mac) [10.0.0.9]", "Query", "Sales::table(3)", 1'500'001, 1'000'000, 0),
                     call(620, "Bob (Win) [10.0.0.2]", "Find", "Sales::table(4)", 300'000, 0, 200'000),
                     call(3000, "Alice (Mac) [10.0.0.1]", "Commit", "Sales::table(5)", 50, 0, 0)},
                 "TopCallStats.log");
}

QString pdfText(const std::vector<PrintPage>& pages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("troubleshooter.pdf"));
    EXPECT_TRUE(writePagesToPDF(pages, false, path).ok);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

class TroubleshooterViewTest : public test::ScreenFixture {
protected:
    std::unique_ptr<TroubleshooterView> makeView() {
        auto owned = std::make_unique<TroubleshooterView>(state, nullptr);
        owned->resize(1100, 900);
        owned->show();
        settle(*owned);
        return owned;
    }
    static void settle(TroubleshooterView& view) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
    }
    static QStringList cardValues(const QList<StatCard*>& cards) {
        QStringList values;
        for (const StatCard* card : cards)
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    static SpikeRow* rowStartingAt(TroubleshooterView& view, int seconds) {
        for (SpikeRow* row : view.spikeStep()->rows())
            if (row->spot().startTime == at(seconds)) return row;
        return nullptr;
    }
    // Clicks the spike that starts at `seconds` as a user does and waits for
    // step 2: false when there is no such spike or the step did not come.
    static bool openClientsOfSpikeAt(TroubleshooterView& view, int seconds) {
        SpikeRow* row = rowStartingAt(view, seconds);
        if (!row) return false;
        QTest::mouseClick(row, Qt::LeftButton);
        settle(view);
        return view.controller().currentStep() == 2;
    }
    void loadAll() {
        store().ingest(statsLog());
        store().ingest(clientStatsLog());
        store().ingest(topCallsLog());
    }

    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(TroubleshooterViewTest, WalksFromASpikeToItsClientsAndOneClientsCalls) {
    loadAll();
    auto view = makeView();
    TroubleshooterController& c = view->controller();
    SpikeStepPage* step1 = view->spikeStep();
    EXPECT_TRUE(step1->isVisible());
    EXPECT_EQ(cardValues(step1->cards()),
              test::names({"Avg Elapsed/Call=1.4\u00A0ms", "Avg Cache Hit=98.8%", "Max Calls/sec=5.0",
                           "Max Elapsed/Call=20.0\u00A0ms", "Min Cache Hit=85.0%", "Max Remote Calls=9.0"}));
    EXPECT_EQ(step1->countLabel()->text(), QStringLiteral("2 spikes detected"));
    ASSERT_EQ(step1->rows().size(), 2);
    EXPECT_EQ(step1->rows()[0]->spot().bottleneck, QStringLiteral("I/O (Disk)")); // highest peak first
    EXPECT_EQ(step1->rows()[1]->spot().bottleneck, QStringLiteral("Wait (Record Locking)"));
    EXPECT_FALSE(step1->pagingRow()->isVisible());
    EXPECT_FALSE(step1->noStatsNotice()->isVisible());
    EXPECT_FALSE(view->stepButton(2)->isEnabled());
    EXPECT_FALSE(view->stepButton(3)->isEnabled());
    EXPECT_EQ(state.troubleshooterContext().hotSpots.size(), 2u);

    // The minimum peak follows the slider at once, the list after the pause.
    step1->minPeakSlider()->setValue(10'000);
    EXPECT_EQ(step1->countLabel()->text(), QStringLiteral("2 spikes detected"));
    EXPECT_EVENTUALLY_EQ(step1->countLabel()->text(), QStringLiteral("1 spike detected"));
    step1->minPeakSlider()->setValue(0);
    EXPECT_EVENTUALLY_EQ(step1->rows().size(), 2);
    step1->sortPicker()->button(static_cast<int>(SpikeSort::byTime))->click(); // latest first
    EXPECT_EQ(step1->rows()[0]->spot().startTime, at(1200));

    // A row chooses its spike: the window is widened by five minutes each side.
    SpikeRow* row = rowStartingAt(*view, 600);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    settle(*view);
    ASSERT_EQ(c.currentStep(), 2);
    EXPECT_TRUE(view->clientStep()->isVisible());
    EXPECT_FALSE(step1->isVisible());
    EXPECT_EQ(c.selectedTimeRange(), (DateRange{at(300), at(930)}));
    EXPECT_EQ(cardValues(view->clientStep()->cards()),
              test::names({"Active Clients=2", "Total Remote Calls=20", "Total Elapsed=6.0\u00A0ms"}));
    EXPECT_EQ(view->clientStep()->tableModel()->rowCount(), 2);
    EXPECT_EQ(state.troubleshooterContext().currentStep, 2);
    EXPECT_EQ(state.troubleshooterContext().clientAggregates.size(), 2u);

    const QString clients = pdfText(view->printPages());
    for (const char* text : {"Troubleshooter \u2014 Problem Clients", "Client Time Breakdown",
                             "Troubleshooter \u2014 Problem Clients (Table)", "Alice (Mac) [10.0.0.1]",
                             "Bob (Win) [10.0.0.2]", "Window: "})
        EXPECT_TRUE(clients.contains(QString::fromUtf8(text))) << text;

    // "Drill" on the first client: its calls by match key, whatever its address.
    view->clientStep()->drill(0);
    settle(*view);
    ASSERT_EQ(c.currentStep(), 3);
    CallStepPage* step3 = view->callStep();
    EXPECT_EQ(step3->subtitleLabel()->text(), QStringLiteral("Client: Alice (Mac) [10.0.0.1]"));
    EXPECT_EQ(cardValues(step3->cards()),
              test::names({"Total Calls=1", "Max Elapsed=1.50\u00A0s", "Dominant Bottleneck=Wait"}));
    EXPECT_EQ(step3->adviceTitle()->text(), QStringLiteral("High Wait Times (Record Locking)"));
    EXPECT_TRUE(step3->breakdownRow()->isVisible());
    EXPECT_TRUE(step3->ddrNote()->isVisible());
    EXPECT_EQ(step3->noDataAlert(), nullptr);
    const TroubleshooterAIContext& ai = state.troubleshooterContext();
    EXPECT_EQ(ai.currentStep, 3);
    ASSERT_EQ(ai.topOperations.size(), 1u);
    EXPECT_EQ(ai.topOperations[0].elapsed, 1'500'001);
    EXPECT_EQ(ai.selectedClient, QStringLiteral("Alice (Mac) [10.0.0.1]"));

    const QString analysis = pdfText(view->printPages());
    for (const char* text :
         {"Troubleshooter \u2014 Analysis", "Client: Alice (Mac) [10.0.0.1]", "Total calls: 1",
          "Dominant bottleneck: Wait \u2014 Wait 67% | I/O 0% | Processing 33%",
          "High Wait Times (Record Locking)", "Troubleshooter \u2014 Operations",
          "Troubleshooter \u2014 Top Targets", "Sales::table(3)", "Troubleshooter \u2014 Top Expensive Calls",
          "alice (mac) [10.0.0.9]"})
        EXPECT_TRUE(analysis.contains(QString::fromUtf8(text))) << text;

    // Back to step 1 with the assistant's panel open: it closes and forgets.
    AIAssistantState& assistant = state.aiAssistant();
    assistant.setShowChatPanel(true);
    assistant.appendMessage(ChatMessage::make(ChatRole::user, QStringLiteral("why?")));
    QTest::mouseClick(view->stepButton(1), Qt::LeftButton);
    EXPECT_EQ(c.currentStep(), 1);
    EXPECT_FALSE(assistant.showChatPanel());
    EXPECT_TRUE(assistant.messages().empty());
    EXPECT_FALSE(view->stepButton(2)->isEnabled());
    EXPECT_EQ(state.troubleshooterContext().currentStep, 1);
    // Later steps keep their results for the next visit.
    EXPECT_EQ(c.clientAggregates().size(), 2u);
    EXPECT_EQ(c.filteredCalls().size(), 1u);

    const QString spikes = pdfText(view->printPages());
    for (const char* text : {"Troubleshooter \u2014 Performance Spikes", "Step 1: When",
                             "Avg elapsed/call: 1.4 ms", "Elapsed Time per Call",
                             "Troubleshooter \u2014 Detected Spikes", "Wait (Record Locking)", "I/O (Disk)"})
        EXPECT_TRUE(spikes.contains(QString::fromUtf8(text))) << text;
}

// The steps' cards sit in columns at least 160 points wide, and a title as
// long as "Dominant Bottleneck" is never cut, down to the narrowest page
// (the minimum window with the assistant's pane open).
TEST_F(TroubleshooterViewTest, StepCardsKeepTheirColumnWidthAndWholeTitles) {
    loadAll();
    auto view = makeView();
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
    view->clientStep()->drill(0);
    settle(*view);
    ASSERT_EQ(view->controller().currentStep(), 3);
    for (const QList<StatCard*>& cards :
         {view->spikeStep()->cards(), view->clientStep()->cards(), view->callStep()->cards()}) {
        ASSERT_FALSE(cards.isEmpty());
        auto* grid = qobject_cast<StatCardGrid*>(cards.first()->parentWidget());
        ASSERT_TRUE(grid);
        // 480 points hold three 150-point columns but only two of 160.
        for (const int width : {480, 540, 780}) {
            grid->resize(width, 400);
            grid->layout()->setGeometry(grid->rect());
            for (const StatCard* card : cards) {
                SCOPED_TRACE(card->title().toStdString() + " at " + std::to_string(width));
                EXPECT_GE(card->width() - 2 * StatCard::kHalo, 160);
                EXPECT_GE(card->width(), card->minimumSizeHint().width()); // the title whole
            }
        }
    }
}

// "Drill" answers at once under a date window too: the veil is up when the
// click returns, and the window's Top Call Stats entries are picked out on
// the worker, not on the GUI thread before it.
TEST_F(TroubleshooterViewTest, DrillShowsTheVeilAtOnceAndPicksTheCallsOnTheWorker) {
    loadAll();
    state.setDateStart(at(0));
    auto view = makeView();
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));

    QSignalSpy filteredOnGuiThread(&state, &AppState::filteredCacheChanged);
    QTableView* table = view->clientStep()->table();
    const QRect drill = table->visualRect(table->model()->index(0, ClientTableModel::kDrillColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, drill.center());
    EXPECT_TRUE(view->analyzingOverlay()->isVisible());
    EXPECT_EQ(filteredOnGuiThread.count(), 0);
    settle(*view);
    ASSERT_EQ(view->controller().currentStep(), 3);
    EXPECT_EQ(view->callStep()->subtitleLabel()->text(), QStringLiteral("Client: Alice (Mac) [10.0.0.1]"));
    EXPECT_EQ(cardValues(view->callStep()->cards()),
              test::names({"Total Calls=1", "Max Elapsed=1.50\u00A0s", "Dominant Bottleneck=Wait"}));
    EXPECT_FALSE(view->analyzingOverlay()->isVisible());
}

// Logs loaded in another window over the same store change the entries under
// every step: each is computed again for the spike and client already chosen,
// the step staying on screen, so no figure of the data before stays shown.
TEST_F(TroubleshooterViewTest, LogsLoadedElsewhereRecomputeEveryStepForTheSameChoice) {
    loadAll();
    auto view = makeView();
    TroubleshooterController& c = view->controller();
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
    EXPECT_EQ(cardValues(view->clientStep()->cards()),
              test::names({"Active Clients=2", "Total Remote Calls=20", "Total Elapsed=6.0\u00A0ms"}));

    // A third client, the busiest, in the chosen window.
    store().ingest(logOf(LogType::clientStats,
                         std::vector<ClientStatsEntry>{client(615, "Dave (Win) [10.0.0.4]", 50000, 0)},
                         "ClientStats-2.log"));
    settle(*view);
    ASSERT_EQ(c.currentStep(), 2);
    EXPECT_EQ(c.selectedTimeRange(), (DateRange{at(300), at(930)}));
    EXPECT_EQ(cardValues(view->clientStep()->cards()),
              test::names({"Active Clients=3", "Total Remote Calls=30", "Total Elapsed=56.0\u00A0ms"}));
    EXPECT_EQ(state.troubleshooterContext().clientAggregates.size(), 3u);
    EXPECT_TRUE(pdfText(view->printPages()).contains(QStringLiteral("Dave (Win) [10.0.0.4]")));

    // Its calls arrive after it was drilled into: step 3 shows them.
    QTableView* table = view->clientStep()->table();
    const QRect drill = table->visualRect(table->model()->index(0, ClientTableModel::kDrillColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, drill.center());
    settle(*view);
    ASSERT_EQ(c.currentStep(), 3);
    EXPECT_EQ(view->callStep()->subtitleLabel()->text(), QStringLiteral("Client: Dave (Win) [10.0.0.4]"));
    EXPECT_NE(view->callStep()->noDataAlert(), nullptr);
    store().ingest(logOf(LogType::topCallStats,
                         std::vector<TopCallStatsEntry>{
                             call(640, "Dave (Win) [10.0.0.4]", "Find", "Sales::table(7)", 2'000'000, 0, 0)},
                         "TopCallStats-2.log"));
    settle(*view);
    ASSERT_EQ(c.currentStep(), 3);
    EXPECT_EQ(cardValues(view->callStep()->cards()),
              test::names({"Total Calls=1", "Max Elapsed=2.00\u00A0s", "Dominant Bottleneck=Processing"}));
    EXPECT_EQ(state.troubleshooterContext().totalCalls, 1);

    // A new spike in a Server Stats log is listed in step 1 behind it.
    StatsEntry spike;
    spike.timestamp = at(3000);
    spike.elapsedTimePerCall = 30000;
    store().ingest(logOf(LogType::stats, std::vector<StatsEntry>{spike}, "Stats-2.log"));
    settle(*view);
    EXPECT_EQ(c.currentStep(), 3);
    EXPECT_EQ(c.hotSpots().size(), 3u);
    QTest::mouseClick(view->stepButton(1), Qt::LeftButton);
    EXPECT_EQ(view->spikeStep()->countLabel()->text(), QStringLiteral("3 spikes detected"));
}

// Over a large log, picking out a date window's rows alone holds the window:
// every step leaves that to its worker, whether the window comes from a From
// date typed, a preset or "Clear".
TEST_F(TroubleshooterViewTest, EveryStepPicksOutANewDateWindowOnTheWorker) {
    loadAll();
    auto view = makeView();
    DateRangeFilter filter(state);
    filter.show();
    auto* from = filter.findChild<QDateTimeEdit*>(QStringLiteral("fromPicker"));
    ASSERT_NE(from, nullptr);
    // What the window's state keeps is what was selected on the GUI thread.
    const auto selectedOnGuiThread = [&] {
        return state.keptEntries(LogType::stats).has_value() ||
               state.keptEntries(LogType::clientStats).has_value();
    };

    // After the first spike: only the I/O-bound one at 1200 s is left.
    from->setFocus();
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(from, QDateTime::fromMSecsSinceEpoch(at(900)).toString(from->displayFormat()));
    QTest::keyClick(from, Qt::Key_Return);
    ASSERT_EQ(state.dateStart(), at(900));
    settle(*view);
    ASSERT_EQ(view->controller().hotSpots().size(), 1u);
    EXPECT_EQ(view->controller().hotSpots()[0].startTime, at(1200));
    EXPECT_FALSE(selectedOnGuiThread()) << "typed From date";

    // The spike's clients, then all their calls, in that window.
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 1200));
    EXPECT_FALSE(selectedOnGuiThread()) << "clients";

    for (const char* name : {"preset-24h", "preset-7d", "clearDates", "preset-All"}) {
        SCOPED_TRACE(name);
        view->controller().goBackToStep(1);
        auto* button = filter.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle(*view);
        EXPECT_EQ(view->controller().hotSpots().size(), 2u);
        ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
        EXPECT_FALSE(selectedOnGuiThread());
    }
}

TEST_F(TroubleshooterViewTest, ADateWindowWithoutSamplesSaysSoAndKeepsTheStep) {
    loadAll();
    auto view = makeView();
    view->controller().selectHighestPeak();
    settle(*view);
    ASSERT_EQ(view->controller().currentStep(), 2);

    state.setDateStart(at(100'000));
    settle(*view);
    EXPECT_EQ(view->controller().currentStep(), 2); // the chosen window stays on screen
    EXPECT_TRUE(view->controller().noStatsInDateRange());
    EXPECT_TRUE(view->controller().hotSpots().empty());
    EXPECT_EQ(state.troubleshooterContext().currentStep, 2);
    EXPECT_TRUE(state.troubleshooterContext().hotSpots.empty());
    view->controller().goBackToStep(1);
    EXPECT_TRUE(view->spikeStep()->noStatsNotice()->isVisible());
    EXPECT_EQ(view->spikeStep()->cards()[3]->value(), QStringLiteral("0\u00A0\u00b5s"));
    EXPECT_EQ(view->spikeStep()->countLabel()->text(), QStringLiteral("0 spikes detected"));

    state.setDateStart(std::nullopt);
    settle(*view);
    EXPECT_FALSE(view->spikeStep()->noStatsNotice()->isVisible());
    EXPECT_EQ(view->controller().hotSpots().size(), 2u);
}

// A preset or "Clear" moves both bounds of the date window, and each bound
// starts a detection: the first is superseded while it runs. Once the newest
// has delivered, the "Analyzing..." veil is down, whichever finished first.
TEST_F(TroubleshooterViewTest, TheAnalyzingVeilLiftsAfterEveryPresetAndClear) {
    // Three days of samples every 5 s: each detection takes a moment.
    std::vector<StatsEntry> entries;
    for (int s = 0; s < 3 * 86'400; s += 5) {
        StatsEntry e;
        e.timestamp = at(s);
        e.elapsedTimePerCall = (s / 5) % 97 == 0 ? 9000 : 1000;
        e.cacheHitPercent = 99;
        e.remoteCallsSec = 5;
        entries.push_back(e);
    }
    store().ingest(logOf(LogType::stats, std::move(entries), "Stats.log"));
    auto view = makeView();
    DateRangeFilter filter(state);
    filter.show();
    for (int round = 0; round < 4; ++round) {
        for (const char* name : {"preset-24h", "preset-All", "preset-7d", "clearDates"}) {
            SCOPED_TRACE(name);
            auto* button = filter.findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EVENTUALLY(!view->analyzingOverlay()->isVisible());
            EXPECT_FALSE(view->controller().isComputing());
        }
    }
    EXPECT_FALSE(view->controller().hotSpots().empty());
}

TEST_F(TroubleshooterViewTest, NoCallsAlertTellsWhetherALogIsLoaded) {
    store().ingest(statsLog());
    store().ingest(clientStatsLog());
    auto view = makeView();
    view->controller().selectHighestPeak();
    settle(*view);
    view->clientStep()->selectAllButton()->click();
    settle(*view);
    ASSERT_EQ(view->controller().currentStep(), 3);
    AlertBox* alert = view->callStep()->noDataAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("No TopCallStats Data"));
    EXPECT_TRUE(alert->message().startsWith(QStringLiteral("No TopCallStats log loaded.")));
    EXPECT_EQ(view->callStep()->subtitleLabel()->text(),
              QStringLiteral("All clients in selected time window"));
    EXPECT_FALSE(view->callStep()->breakdownRow()->isVisible());

    // A log whose entries lie outside the date range is loaded, not missing.
    store().ingest(topCallsLog());
    state.setDateEnd(at(100));
    view->controller().goBackToStep(2);
    view->clientStep()->selectAllButton()->click();
    settle(*view);
    alert = view->callStep()->noDataAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->message().startsWith(QStringLiteral("The loaded TopCallStats log has no entries")));
}

TEST_F(TroubleshooterViewTest, SpikeListPagesByTwentyFiveAndKeepsItsPageInRange) {
    // 26 one-sample spikes, ten minutes apart, among quiet samples.
    std::vector<StatsEntry> entries;
    for (int i = 0; i < 200; ++i) {
        StatsEntry e;
        e.timestamp = at(i * 60);
        e.elapsedTimePerCall = (i % 10 == 0 && i < 260) ? 9000 + i : 1000;
        e.cacheHitPercent = 99;
        entries.push_back(e);
    }
    for (int i = 200; i < 260; ++i) {
        StatsEntry e;
        e.timestamp = at(i * 60);
        e.elapsedTimePerCall = i == 250 ? 9000 : 1000;
        entries.push_back(e);
    }
    store().ingest(logOf(LogType::stats, std::move(entries), "Stats.log"));
    auto view = makeView();
    SpikeStepPage* step1 = view->spikeStep();
    ASSERT_EQ(view->controller().filteredHotSpots().size(), 21u);
    EXPECT_FALSE(step1->pagingRow()->isVisible());
    EXPECT_EQ(step1->rows().size(), 21);

    std::vector<StatsEntry> more;
    for (int i = 0; i < 30; ++i) {
        StatsEntry e;
        e.timestamp = at(100'000 + i * 600);
        e.elapsedTimePerCall = 50'000;
        more.push_back(e);
    }
    store().ingest(logOf(LogType::stats, std::move(more), "Stats2.log"));
    view->controller().detectSpikes(); // a new log arrives with a new date window
    settle(*view);
    ASSERT_EQ(view->controller().filteredHotSpots().size(), 51u);
    EXPECT_TRUE(step1->pagingRow()->isVisible());
    EXPECT_FALSE(step1->previousButton()->isEnabled());
    EXPECT_EQ(step1->pageLabel()->text(), QStringLiteral("Page 1 of 3"));
    // Printed, every listed spike: 34 a page after the summary.
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].header()->title, QStringLiteral("Troubleshooter \u2014 Detected Spikes"));
    EXPECT_EQ(pages[2].header()->title, QStringLiteral("Troubleshooter \u2014 Detected Spikes (cont.)"));
    step1->nextButton()->click();
    step1->nextButton()->click();
    EXPECT_EQ(step1->rows().size(), 1);
    EXPECT_FALSE(step1->nextButton()->isEnabled());

    // A higher minimum peak leaves 30 spikes: the page moves back to the last one.
    view->controller().setSpikeMinThreshold(40'000);
    EXPECT_EVENTUALLY_EQ(view->controller().filteredHotSpots().size(), 30u);
    EXPECT_EQ(view->controller().spikePageIndex(), 1u);
    EXPECT_EQ(step1->rows().size(), 5);
    // A shrinking slider range keeps the chosen minimum.
    view->controller().setSpikeMinThreshold(60'000);
    EXPECT_EVENTUALLY(view->controller().filteredHotSpots().empty());
    EXPECT_EQ(view->controller().spikeMinThreshold(), 60'000);
    view->controller().detectSpikes();
    settle(*view);
    EXPECT_EQ(view->controller().spikeMinThreshold(), 60'000);
    EXPECT_EQ(view->controller().spikePageIndex(), 0u);
}

TEST(TroubleshooterCharts, RulesAndRangesFollowTheFigures) {
    SpikeDetection d;
    const SpikeTimeChart none = elapsedChart(d, elapsedChartTop(std::nullopt));
    ASSERT_EQ(none.rules.size(), 1u); // no median rule at a median of 0
    EXPECT_EQ(none.rules[0].value, 5000);
    EXPECT_EQ(none.yMin, 100);
    EXPECT_EQ(none.yMax, 12'000);
    EXPECT_TRUE(none.log);
    d.median = 2000;
    d.elapsedSeries = {{at(0), QStringLiteral("Elapsed"), 20}};
    const SpikeTimeChart some = elapsedChart(d, elapsedChartTop(20'000));
    ASSERT_EQ(some.rules.size(), 2u);
    EXPECT_EQ(some.rules[0].label, QStringLiteral("Median: 2.0\u00A0ms"));
    EXPECT_EQ(some.rules[1].value, 6000);
    EXPECT_EQ(some.yMax, 24'000);
    EXPECT_EQ(some.floor, 100); // 20 µs is drawn at 100

    const std::pair<double, double> bottoms[] = {{99.5, 93}, {1.5, 0}, {50, 48}};
    for (const auto& [minimum, bottom] : bottoms)
        EXPECT_EQ(cacheHitChartBottom(minimum), bottom) << minimum;
    EXPECT_EQ(remoteCallsChartTop({}), 11);
    EXPECT_EQ(remoteCallsChartTop({{at(0), {}, 0.5}}), 1);
    EXPECT_DOUBLE_EQ(remoteCallsChartTop({{at(0), {}, 20}}), 22);
    d.p95RemoteCallsInProgress = 0;
    EXPECT_TRUE(remoteCallsChart(d).rules.empty());
    d.p95RemoteCallsInProgress = 3.25;
    EXPECT_EQ(remoteCallsChart(d).rules.at(0).label, QStringLiteral("p95: 3.2"));
}

TEST_F(TroubleshooterViewTest, AChartClickChoosesTheSpikeNearItsDate) {
    loadAll();
    auto view = makeView();
    for (ChartView* chart : {view->spikeStep()->elapsedView(), view->spikeStep()->remoteCallsView()}) {
        view->controller().goBackToStep(1);
        const auto* spikes = dynamic_cast<const SpikeTimeChart*>(chart->chart().get());
        ASSERT_NE(spikes, nullptr);
        const TimePlotLayout layout =
            layoutTimePlot(chart->chartRect(), spikes->axes(), chart->paintContext());
        // Far from both spikes nothing happens; near the first one it is chosen.
        emit chart->chartClicked(QPointF(layout.mapX(at(2300)), 20), std::nullopt);
        EXPECT_EQ(view->controller().currentStep(), 1);
        emit chart->chartClicked(QPointF(layout.mapX(at(700)), 20), std::nullopt);
        settle(*view);
        EXPECT_EQ(view->controller().currentStep(), 2);
        EXPECT_EQ(view->controller().selectedTimeRange(), (DateRange{at(300), at(930)}));
    }
    // The cache-hit card goes to the spike at the lowest cache hit.
    view->controller().goBackToStep(1);
    view->spikeStep()->cards()[4]->click();
    settle(*view);
    EXPECT_EQ(view->controller().selectedTimeRange(), (DateRange{at(900), at(1500)}));
}

} // namespace

// A spike's window may hold more clients than a page can show one under the
// other: the client table then scrolls itself, and its last client is reached
// from the keyboard. A few clients still show whole with no scroll bar.
TEST_F(TroubleshooterViewTest, AWindowOfVeryManyClientsGetsATableThatScrollsItself) {
    constexpr int kClients = ClientStepPage::kMostRowsInPage + 1;
    static std::deque<std::string> names; // the entries view their bytes
    std::vector<ClientStatsEntry> entries;
    for (int i = 0; i < kClients; ++i)
        entries.push_back(client(600, names.emplace_back("Desk " + std::to_string(i)).c_str(), 1000 + i, 0));
    store().ingest(statsLog());
    store().ingest(logOf(LogType::clientStats, std::move(entries), "ClientStats.log"));
    auto view = makeView();
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
    QTableView* table = view->clientStep()->table();
    ASSERT_EQ(table->model()->rowCount(), kClients);
    EXPECT_LT(table->height(), 2000);
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0) << "the table scrolls itself";

    table->setFocus();
    QTest::keyClick(table->viewport(), Qt::Key_End, Qt::ControlModifier);
    const QModelIndex last = table->model()->index(kClients - 1, 0);
    EXPECT_EVENTUALLY(table->viewport()->rect().intersects(table->visualRect(last)));
    EXPECT_EQ(last.data().toString(), QStringLiteral("Desk 0")) << "least elapsed last";
}

TEST_F(TroubleshooterViewTest, AFewClientsShowWholeInThePage) {
    loadAll();
    auto view = makeView();
    ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
    QTableView* table = view->clientStep()->table();
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(table->height(),
              table->horizontalHeader()->height() + table->rowHeight(0) + table->rowHeight(1));
}

// Step 2's figures with a real log's magnitudes (hundreds of megabytes, hours
// of elapsed time) show whole in their columns, in the default locale and in
// German; the client names take what is left.
TEST_F(TroubleshooterViewTest, ClientFiguresShowWholeInTheirColumns) {
    const QLocale previous;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        std::vector<ClientStatsEntry> entries;
        for (const char* name : {"Ben Nguyen (MacBook-Pro-31) [192.168.10.42]", "Render Farm [10.0.0.9]"}) {
            ClientStatsEntry e = client(600, name, 69'123'456'789, 12'345'678'901);
            e.ioTime = 9'876'543'210;
            e.remoteCalls = 16'088'328;
            e.networkBytesIn = 211'392'102;
            e.networkBytesOut = 204'577'587;
            entries.push_back(e);
        }
        store().ingest(statsLog());
        store().ingest(logOf(LogType::clientStats, std::move(entries), "ClientStats.log"));
        auto view = makeView();
        view->resize(1000, 600);
        ASSERT_TRUE(openClientsOfSpikeAt(*view, 600));
        QTableView* table = view->clientStep()->table();
        ASSERT_EQ(table->model()->rowCount(), 2);
        const QFontMetrics metrics(table->font());
        for (int c = 1; c <= 5; ++c) {
            const QString text = table->model()->index(0, c).data().toString();
            // The view draws a cell's text inside margins on both sides.
            EXPECT_LE(metrics.horizontalAdvance(text) + 8, table->columnWidth(c)) << text.toStdString();
        }
        EXPECT_TRUE(table->model()->index(0, 5).data().toString().contains(QLatin1Char('/')));
        store().clearAll();
    }
    QLocale::setDefault(previous);
}
