// The log-correlation screen over sample logs of every type under the
// offscreen platform: a run on appearance, step 1 to 2 and back with the
// assistant's panel closed on the way out, the AppState mirror, the step bar
// that only goes back, the selection found again (or dropped with a note)
// after a new run, a threshold edit that starts no run until Re-analyze, and
// the omit rows of the threshold panel, and the printed pages checked with
// pdftotext, a long summary continued on a second sheet.

#include "views/correlation/LogCorrelationView.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/cards/Badge.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/ChartView.h"
#include "components/charts/time/LaneScatterChart.h"
#include "components/print/PrintPageHeader.h"
#include "components/print/PrintRenderer.h"
#include "model/Formatting.h"
#include "model/settings/SettingsFile.h"
#include "support/Eventually.h"
#include "support/PrintDialogCloser.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationCharts.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/correlation/ThresholdPanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace quorvane;

namespace {

class LogCorrelationViewTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        load({LogType::stats, LogType::event, LogType::access, LogType::topCallStats, LogType::clientStats,
              LogType::scriptEvent, LogType::fmdapi, LogType::fmodata, LogType::fac, LogType::wpe,
              LogType::loadSchedules});
    }

    std::unique_ptr<LogCorrelationView> shownView() {
        auto view = std::make_unique<LogCorrelationView>(state, settings, nullptr);
        view->resize(1100, 800);
        view->show();
        EXPECT_TRUE(test::waitUntil([&] { return !view->controller().isComputing(); }));
        return view;
    }

    static QList<IncidentRow*> rows(const LogCorrelationView& view) {
        return view.stepContent()->findChildren<IncidentRow*>();
    }

    static QStringList cardTexts(QWidget* content, const char* grid) {
        QStringList out;
        for (StatCard* c : content->findChild<QWidget*>(QString::fromLatin1(grid))->findChildren<StatCard*>())
            out << c->title() + QLatin1Char('=') + c->value();
        return out;
    }
};

} // namespace

TEST_F(LogCorrelationViewTest, ARunOnAppearanceFillsStepOne) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(c.incidents().empty()) << "the sample logs hold incidents";
    EXPECT_EQ(state.logCorrelationStep(), 1);
    EXPECT_EQ(state.logCorrelationSelectedIncident(), nullptr);
    EXPECT_FALSE(view->stepButton(2)->isEnabled());

    AnomalySeverity worst = AnomalySeverity::info;
    for (const Incident& i : c.incidents())
        worst = std::max(worst, i.severity);
    EXPECT_EQ(cardTexts(view->stepContent(), "summaryCards"),
              QStringList({QStringLiteral("Incidents=") + QString::number(c.incidents().size()),
                           QStringLiteral("Total Anomalies=") + QString::number(c.allAnomalies().size()),
                           QStringLiteral("Worst Severity=") + displayName(worst),
                           QStringLiteral("Log Types Analyzed=11")}));
    EXPECT_EQ(rows(*view).size(), std::min<qsizetype>(20, static_cast<qsizetype>(c.incidents().size())));
    ASSERT_TRUE(view->stepOneChart());
    EXPECT_EQ(view->stepOneChart()->points.size(), c.allAnomalies().size()) << "every anomaly is a mark";

    c.setTimelineViewMode(TimelineViewMode::bySeverity);
    EXPECT_EQ(view->stepOneChart()->lanes.size(), 3u);
    EXPECT_EQ(view->stepOneChart()->points.size(), c.incidents().size());

    // During a run the progress indicator replaces the content.
    c.runAnalysis();
    EXPECT_TRUE(view->stepContent()->findChild<QWidget*>(QStringLiteral("analyzingProgress")));
    EXPECT_TRUE(rows(*view).isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
    EXPECT_FALSE(rows(*view).isEmpty());
}

TEST_F(LogCorrelationViewTest, StepOneToTwoAndBackClosesTheAssistantsPanel) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(rows(*view).isEmpty());
    const Incident first = *c.pagedIncidents().front();
    AIAssistantState& ai = state.aiAssistant();
    ai.setShowChatPanel(true);
    ai.setMessages({ChatMessage::make(ChatRole::user, QStringLiteral("Explain"))});

    QSignalSpy steps(&state, &AppState::logCorrelationStepChanged);
    QTest::mouseClick(rows(*view).front(), Qt::LeftButton);
    EXPECT_EQ(c.currentStep(), 2);
    EXPECT_EQ(state.logCorrelationStep(), 2);
    ASSERT_TRUE(state.logCorrelationSelectedIncident());
    EXPECT_EQ(state.logCorrelationSelectedIncident()->id, first.id);
    EXPECT_TRUE(ai.showChatPanel()) << "going forward leaves the assistant alone";
    EXPECT_EQ(ai.messages().size(), 1u);

    // The header at once; the rest once a worker has prepared it.
    EXPECT_EQ(view->stepContent()->objectName(), QStringLiteral("stepTwo"));
    if (!c.stepTwoContent()) {
        EXPECT_TRUE(view->stepContent()->findChild<QWidget*>(QStringLiteral("preparingIncident")));
    }
    ASSERT_TRUE(test::waitUntil([&] { return c.stepTwoContent() != nullptr; }));
    QWidget* content = view->stepContent();
    EXPECT_FALSE(content->findChild<QWidget*>(QStringLiteral("preparingIncident")));
    EXPECT_EQ(cardTexts(content, "incidentFigures").size(), 4);
    EXPECT_TRUE(content->findChild<QWidget*>(QStringLiteral("rootCauseAnalysis")));
    EXPECT_TRUE(content->findChild<QWidget*>(QStringLiteral("generalTroubleshooting")));
    for (LogType t : first.logTypes())
        EXPECT_TRUE(
            content->findChild<QWidget*>(QStringLiteral("logBlock-") + QString::fromLatin1(rawValue(t))));
    auto* timeline = content->findChild<ChartView*>(QStringLiteral("anomalyTimeline"));
    ASSERT_TRUE(timeline);
    const auto section = std::dynamic_pointer_cast<const SectionExportChart>(timeline->chart());
    ASSERT_TRUE(section);
    EXPECT_EQ(std::static_pointer_cast<const LaneScatterChart>(section->chart())->points.size(),
              first.anomalies.size());
    // The export is the section: its heading above the chart.
    {
        const auto exported = timeline->exporter().renderView();
        ASSERT_TRUE(exported);
        const ChartContext context = ChartContext::forExport();
        EXPECT_GT(exported->preferredHeight(context), section->chart()->preferredHeight(context));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("timeline.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(renderChartPdf(*exported, timeline->exporter().size()));
        file.close();
        const QString text = test::pdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("Anomaly Timeline"))) << text.toStdString();
        EXPECT_EQ(timeline->exporter().filename(),
                  QStringLiteral("Log Correlation Incident Anomaly Timeline"));
    }

    // A row unfolds its detail on a click.
    auto* anomalyRow = content->findChild<AnomalyDisclosureRow*>();
    ASSERT_TRUE(anomalyRow);
    QTest::mouseClick(anomalyRow, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_TRUE(anomalyRow->isExpanded());

    // The jump scrolls the root-cause divider to the top.
    view->findChild<QPushButton*>(QStringLiteral("jumpToRootCause"))->click();
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    EXPECT_EVENTUALLY(bar->value() > 0 || bar->maximum() == 0);

    // The step bar only goes back.
    view->stepButton(2)->click();
    EXPECT_EQ(c.currentStep(), 2);
    ai.setGenerating(true);
    ai.setStreamingContent(QStringLiteral("partial"));
    view->stepButton(1)->click();
    EXPECT_EQ(c.currentStep(), 1);
    EXPECT_EQ(state.logCorrelationStep(), 1);
    EXPECT_FALSE(ai.showChatPanel());
    EXPECT_FALSE(ai.isGenerating());
    EXPECT_TRUE(ai.messages().empty());
    EXPECT_EQ(steps.count(), 2);
    EXPECT_TRUE(c.selectedIncident()) << "the selection stays";
}

TEST_F(LogCorrelationViewTest, TheMirrorFollowsEveryStepAndSelection) {
    // Another visit left the mirror on step 2 with an incident.
    state.setLogCorrelationStep(2);
    state.setLogCorrelationSelectedIncident(std::make_shared<const Incident>(std::vector<Anomaly>{[] {
        Anomaly a;
        a.id = QUuid::createUuid();
        return a;
    }()}));
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_GE(c.incidents().size(), 2u);
    const Incident a = c.incidents()[0];
    const Incident b = c.incidents()[1];

    struct Step {
        const char* action;
        std::function<void()> run;
        int step;
        std::optional<QUuid> selected; // none: no incident mirrored
    };
    const std::vector<Step> table = {
        {"first appearance", [] {}, 1, std::nullopt},
        {"select a", [&] { c.selectIncident(a); }, 2, a.id},
        {"back", [&] { c.goBackToStep(1); }, 1, a.id},
        {"forward button does nothing", [&] { c.goBackToStep(2); }, 1, a.id},
        {"select b", [&] { c.selectIncident(b); }, 2, b.id},
        {"back again", [&] { view->stepButton(1)->click(); }, 1, b.id},
    };
    for (const Step& s : table) {
        SCOPED_TRACE(s.action);
        s.run();
        EXPECT_EQ(state.logCorrelationStep(), s.step);
        EXPECT_EQ(c.currentStep(), s.step);
        const auto& mirrored = state.logCorrelationSelectedIncident();
        EXPECT_EQ(mirrored ? std::optional<QUuid>(mirrored->id) : std::nullopt, s.selected);
    }
}

// A run's result is handed to the screen once and shared from then on: the
// timeline shown is the one built with it, the rows, a filter and the
// selection point into it, and a new run's selection points into the new one.
TEST_F(LogCorrelationViewTest, TheRunsResultIsSharedNeverCopied) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_GT(c.incidents().size(), 1u);
    const std::shared_ptr<const AnomalyAnalysis> run = c.analysis();
    auto* timeline = view->stepContent()->findChild<ChartView*>(QStringLiteral("incidentTimeline"));
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->chart(), c.byLogChart());
    c.setTimelineViewMode(TimelineViewMode::bySeverity);
    timeline = view->stepContent()->findChild<ChartView*>(QStringLiteral("incidentTimeline"));
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->chart(), c.bySeverityChart());

    const auto inRun = [&](const Incident* incident) {
        return incident >= run->incidents.data() && incident < run->incidents.data() + run->incidents.size();
    };
    const AnomalySeverity severity = c.incidents().back().severity;
    c.setSeverityFilter(severity);
    ASSERT_FALSE(c.pagedIncidents().empty());
    for (const Incident* incident : c.pagedIncidents()) {
        EXPECT_TRUE(inRun(incident));
        EXPECT_EQ(incident->severity, severity);
    }
    EXPECT_EQ(c.analysis(), run) << "filtering keeps the result";

    QTest::mouseClick(rows(*view).front(), Qt::LeftButton);
    ASSERT_EQ(c.currentStep(), 2);
    ASSERT_TRUE(c.selectedIncident());
    EXPECT_TRUE(inRun(c.selectedIncident().get())) << "the selection is the run's own incident";
    EXPECT_EQ(state.logCorrelationSelectedIncident(), c.selectedIncident());

    c.runAnalysis();
    ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
    ASSERT_NE(c.analysis(), run);
    const std::vector<Incident>& fresh = c.analysis()->incidents;
    ASSERT_TRUE(c.selectedIncident());
    EXPECT_TRUE(c.selectedIncident().get() >= fresh.data() &&
                c.selectedIncident().get() < fresh.data() + fresh.size())
        << "the equal incident of the new run, not a copy";
}

TEST_F(LogCorrelationViewTest, ASelectionSurvivesAnEqualRunAndIsDroppedWhenItsIncidentIsGone) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(c.incidents().empty());
    const Incident chosen = c.incidents().front();
    c.selectIncident(chosen);

    c.runAnalysis();
    EXPECT_EQ(c.currentStep(), 2) << "a run changes no step";
    ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
    ASSERT_TRUE(c.selectedIncident());
    EXPECT_NE(c.selectedIncident()->id, chosen.id) << "the equal incident of the new run";
    EXPECT_TRUE(findEqualIncident(chosen, {*c.selectedIncident()}));
    EXPECT_EQ(state.logCorrelationSelectedIncident(), c.selectedIncident());
    EXPECT_EQ(c.currentStep(), 2);

    // A date window that ends before the incident: the run no longer finds it.
    state.setDateEnd(chosen.startTime - 1);
    ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
    EXPECT_EQ(c.currentStep(), 1);
    EXPECT_FALSE(c.selectedIncident());
    EXPECT_EQ(state.logCorrelationSelectedIncident(), nullptr);
    EXPECT_FALSE(c.note().isEmpty());
    EXPECT_EQ(state.logCorrelationStep(), 1);

    // Printing after the run shows only what exists.
    const QString text = test::printedText(view->printPages());
    EXPECT_TRUE(text.contains(QStringLiteral("Log Correlation")));
    EXPECT_FALSE(text.contains(QStringLiteral("Anomaly Sequence")));
}

// Either end of the date window moved by a minute or an hour, or past the
// incident on show: while the window still holds the whole incident, step 2
// goes on with the new run's version of it; once it holds none of it, step 1
// says it is gone.
TEST_F(LogCorrelationViewTest, StepTwoFollowsItsIncidentWhereverEitherEndOfTheWindowMoves) {
    const EpochMs earliest = *store().cachedEarliestTimestamp();
    const EpochMs latest = *store().cachedLatestTimestamp();
    constexpr EpochMs minute = 60'000;
    constexpr EpochMs hour = 60 * minute;
    state.setDateStart(earliest);
    state.setDateEnd(latest);
    std::optional<Incident> chosen;
    {
        auto view = shownView();
        // The incident of most anomalies an hour and more from both ends.
        for (const Incident& incident : view->controller().incidents())
            if (incident.startTime - earliest > 2 * hour && latest - incident.endTime > 2 * hour &&
                (!chosen || incident.anomalies.size() > chosen->anomalies.size()))
                chosen = incident;
    }
    ASSERT_TRUE(chosen);
    const struct {
        const char* name;
        bool from;
        EpochMs to;
    } moves[] = {
        {"From a minute earlier", true, earliest - minute},
        {"From a minute later", true, earliest + minute},
        {"From an hour earlier", true, earliest - hour},
        {"From an hour later", true, earliest + hour},
        {"From past the incident", true, chosen->endTime + 1},
        {"To a minute earlier", false, latest - minute},
        {"To a minute later", false, latest + minute},
        {"To an hour earlier", false, latest - hour},
        {"To an hour later", false, latest + hour},
        {"To before the incident", false, chosen->startTime - 1},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        state.setDateStart(earliest);
        state.setDateEnd(latest);
        auto view = shownView();
        LogCorrelationController& c = view->controller();
        const std::optional<std::size_t> shown = findEqualIncident(*chosen, c.incidents());
        ASSERT_TRUE(shown);
        c.selectIncident(c.incidents()[*shown]);
        ASSERT_EQ(c.currentStep(), 2);
        if (move.from)
            state.setDateStart(move.to);
        else
            state.setDateEnd(move.to);
        ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
        const EpochMs from = move.from ? move.to : earliest;
        const EpochMs to = move.from ? latest : move.to;
        if (from <= chosen->startTime && to >= chosen->endTime) {
            EXPECT_EQ(c.currentStep(), 2);
            EXPECT_TRUE(c.note().isEmpty());
            ASSERT_TRUE(c.selectedIncident());
            EXPECT_EQ(c.selectedIncident()->startTime, chosen->startTime);
            EXPECT_EQ(c.selectedIncident()->logTypes(), chosen->logTypes());
            const std::vector<Incident>& run = c.incidents();
            EXPECT_TRUE(c.selectedIncident().get() >= run.data() &&
                        c.selectedIncident().get() < run.data() + run.size())
                << "the new run's version, not the old";
            EXPECT_EQ(state.logCorrelationSelectedIncident(), c.selectedIncident());
        } else {
            EXPECT_EQ(c.currentStep(), 1);
            EXPECT_FALSE(c.note().isEmpty());
            EXPECT_FALSE(c.selectedIncident());
        }
    }
}

TEST_F(LogCorrelationViewTest, AThresholdEditStartsNoRunUntilReanalyze) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    const std::size_t before = c.allAnomalies().size();
    QTest::mouseClick(view->thresholdButton(), Qt::LeftButton);
    EXPECT_TRUE(c.showingThresholds());
    ThresholdPanel* panel = view->thresholdPanel();
    ASSERT_TRUE(panel);
    const int popoverHeight = panel->window()->height();

    auto* spin = panel->findChild<QSpinBox*>(QStringLiteral("Mass disconnect min"));
    ASSERT_TRUE(spin);
    spin->setValue(100);
    spin->stepBy(1);
    EXPECT_EQ(settings.thresholds().massDisconnectMinCount, 100) << "the stepper stops at its bound";
    auto* sigma = panel->findChild<QSpinBox*>(QStringLiteral("Min errors per 5 min"));
    ASSERT_TRUE(sigma);
    sigma->setValue(50);
    EXPECT_EQ(settings.thresholds().scriptErrorMinCount, 50);
    EXPECT_FALSE(c.isComputing()) << "editing starts no run";
    EXPECT_EQ(c.allAnomalies().size(), before);
    SettingsFile::flushAll(); // written off the GUI thread
    QSettings stored(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    EXPECT_TRUE(stored.value(QStringLiteral("settings.thresholds"))
                    .toString()
                    .contains(QStringLiteral("\"scriptErrorMinCount\":50")) ||
                stored.value(QStringLiteral("settings.thresholds"))
                    .toByteArray()
                    .contains("\"scriptErrorMinCount\":50"));

    // Ticking a code twice leaves it not omitted, with an empty set stored.
    if (const auto it = c.topErrorCodes().find(LogType::fmdapi);
        it != c.topErrorCodes().end() && !it->second.empty()) {
        c.toggleOmittedCode(it->second.front().code, LogType::fmdapi);
        EXPECT_TRUE(panel->omitGroupTitles()
                        .join(QLatin1Char('|'))
                        .contains(QStringLiteral("Omit Data API errors (1 omitted)")));
        c.toggleOmittedCode(it->second.front().code, LogType::fmdapi);
        EXPECT_TRUE(settings.thresholds().omittedErrorCodes.at(LogType::fmdapi).empty());
    }

    QTest::mouseClick(panel->reanalyzeButton(), Qt::LeftButton);
    EXPECT_FALSE(c.showingThresholds());
    EXPECT_TRUE(c.isComputing());
    ASSERT_TRUE(test::waitUntil([&] { return !c.isComputing(); }));
    EXPECT_EQ(c.incidentPageIndex(), 0);

    // Reset restores the defaults and starts nothing.
    c.setShowingThresholds(true);
    ASSERT_TRUE(view->thresholdPanel());
    view->thresholdPanel()->resetButton()->click();
    EXPECT_EQ(settings.thresholds(), DetectionThresholds::defaults());
    EXPECT_FALSE(c.isComputing());
    EXPECT_TRUE(c.showingThresholds());

    // Closed and opened again, the popover is as tall as its one panel.
    c.setShowingThresholds(false);
    QTest::mouseClick(view->thresholdButton(), Qt::LeftButton);
    ASSERT_TRUE(view->thresholdPanel());
    EXPECT_EQ(view->thresholdPanel()->window()->height(), popoverHeight);
}

// Only the server statistics loaded: the elapsed-time incidents match the
// performance pattern, whose advice depends on how many logs are loaded.
class LogCorrelationStatsOnlyTest : public LogCorrelationViewTest {
protected:
    void SetUp() override { load({LogType::stats}); }

    static QStringList patternTexts(const LogCorrelationView& view) {
        QStringList texts;
        for (QWidget* card : view.stepContent()->findChildren<QWidget*>(QStringLiteral("patternCard")))
            for (QLabel* label : card->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
        return texts;
    }
};

TEST_F(LogCorrelationStatsOnlyTest, StepTwoFollowsTheLoadedLogs) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    const QString alone =
        QStringLiteral("Elapsed time spikes detected in server stats. Load additional log types "
                       "(Event, TopCallStats, ClientStats) for deeper analysis.");
    const QString withOthers = QStringLiteral(
        "Elapsed time spikes detected in server stats, but no anomalies were found in other loaded "
        "log types during this window. The cause may be external to FileMaker Server.");
    const QString fourth =
        QStringLiteral("Narrow the date range around this spike and check individual log views for context");

    // The pointer on the first incident whose analysis shows the pattern.
    bool found = false;
    for (int i = 0; i < rows(*view).size() && !found; ++i) {
        QTest::mouseClick(rows(*view)[i], Qt::LeftButton);
        ASSERT_EQ(c.currentStep(), 2);
        ASSERT_TRUE(test::waitUntil([&] { return c.stepTwoContent() != nullptr; }));
        found = patternTexts(*view).contains(alone);
        if (!found) QTest::mouseClick(view->stepButton(1), Qt::LeftButton);
    }
    ASSERT_TRUE(found) << "no elapsed-time incident in the sample server statistics";
    EXPECT_FALSE(patternTexts(*view).contains(fourth));

    QSignalSpy runs(&c, &LogCorrelationController::computingChanged);
    load({LogType::event});
    // The anomalies are found again over every log now loaded.
    EXPECT_GT(runs.count(), 0) << "the analysis ran again";
    EXPECT_EQ(c.currentStep(), 2);
    // Prepared again, away from the window, for the logs now loaded.
    EXPECT_TRUE(test::waitUntil([&] { return patternTexts(*view).contains(withOthers); }));
    EXPECT_TRUE(patternTexts(*view).contains(fourth));
}

TEST_F(LogCorrelationViewTest, PrintsTheIncidentListOrTheSelectedIncident) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(c.incidents().empty());
    EXPECT_EQ(logCorrelationPrintName(view->printState()), QStringLiteral("Log Correlation"));
    const QString list = test::printedText(view->printPages());
    EXPECT_TRUE(list.contains(QString::fromUtf8("Log Correlation \u2014 Incidents")));
    EXPECT_TRUE(list.contains(incidentCountText(c.incidents().size())));
    for (const char* column : {"Start", "Duration", "Severity", "Anomalies", "Contributing Logs"})
        EXPECT_TRUE(list.contains(QString::fromLatin1(column))) << column;

    c.selectIncident(c.incidents().front());
    EXPECT_EQ(logCorrelationPrintName(view->printState()), QStringLiteral("Log Correlation (Incident)"));
    const std::vector<PrintPage> pages = view->printPages();
    EXPECT_EQ(pages.size(), 1 + (c.incidents().front().anomalies.size() + 33) / 34);
    const QString incident = test::printedText(pages);
    for (const char* text : {"Log Correlation \u2014 Incident", "Severity: ", "Contributing logs: ",
                             "Event Sequence", "Root Cause Analysis", "General Troubleshooting",
                             "Log Correlation \u2014 Anomaly Sequence", "Export log data to CSV"})
        EXPECT_TRUE(incident.contains(QString::fromUtf8(text))) << text;
}

// The print state is what printing takes on the GUI thread: the applied run
// shared with the controller, the filtered list as its indices, the selection
// pointing into the run. The pages then print just the filtered incidents.
TEST_F(LogCorrelationViewTest, ThePrintStateSharesTheRunAndHoldsTheFilteredIndices) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(c.incidents().empty());
    // Every filter, the ones that keep no incident included.
    std::vector<std::optional<AnomalySeverity>> filters{std::nullopt};
    filters.insert(filters.end(), kAllAnomalySeverities.begin(), kAllAnomalySeverities.end());
    bool someLeftOut = false;
    for (const std::optional<AnomalySeverity>& filter : filters) {
        SCOPED_TRACE(filter ? displayName(*filter).toStdString() : "no filter");
        c.setSeverityFilter(filter);
        std::vector<std::uint32_t> expected;
        for (std::size_t i = 0; i < c.incidents().size(); ++i)
            if (!filter || c.incidents()[i].severity == *filter)
                expected.push_back(static_cast<std::uint32_t>(i));
        someLeftOut = someLeftOut || expected.size() < c.incidents().size();

        const LogCorrelationPrintState printed = view->printState();
        EXPECT_EQ(printed.analysis.get(), c.analysis().get()) << "the run is shared, not copied";
        EXPECT_EQ(printed.filteredIndices, expected);
        EXPECT_EQ(printed.filteredIndices, c.filteredIndices());
        EXPECT_EQ(printed.tableRowCount(), expected.size());

        const std::vector<PrintPage> pages = view->printPages();
        EXPECT_EQ(pages.size(), std::max<std::size_t>(1, (expected.size() + 33) / 34));
        EXPECT_EQ(pages.front().header()->subtitle, incidentCountText(expected.size()));
    }
    EXPECT_TRUE(someLeftOut) << "a filter printed the whole list";
    c.setSeverityFilter(std::nullopt);

    const Incident& most = *std::max_element(
        c.incidents().begin(), c.incidents().end(),
        [](const Incident& a, const Incident& b) { return a.anomalies.size() < b.anomalies.size(); });
    c.selectIncident(most);
    const LogCorrelationPrintState printed = view->printState();
    EXPECT_EQ(printed.analysis.get(), c.analysis().get());
    EXPECT_EQ(printed.selectedIncident.get(), &most) << "the selection points into the shared run";
    EXPECT_EQ(printed.tableRowCount(), most.anomalies.size());
}

// The pages the print job builds and writes on its own thread are the pages
// built in place, for the list and for an incident; a progress check that
// answers false stops the work with no pages.
TEST_F(LogCorrelationViewTest, PagesPrintedInTheBackgroundEqualThoseBuiltInPlace) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_FALSE(c.incidents().empty());
    const Incident& most = *std::max_element(
        c.incidents().begin(), c.incidents().end(),
        [](const Incident& a, const Incident& b) { return a.anomalies.size() < b.anomalies.size(); });
    QTemporaryDir dir;
    for (const bool incident : {false, true}) {
        SCOPED_TRACE(incident ? "an incident" : "the list");
        if (incident)
            c.selectIncident(most);
        else
            c.goBackToStep(1);
        ASSERT_EQ(view->printState().printsIncident(), incident);

        const QDateTime before = QDateTime::currentDateTime();
        const std::vector<PrintPage> inPlacePages = view->printPages();
        PrintJobSpec job = view->printJob();
        EXPECT_EQ(job.title, incident ? QString::fromUtf8("Quorvane \u2014 Log Correlation (Incident)")
                                      : QString::fromUtf8("Quorvane \u2014 Log Correlation"));
        EXPECT_TRUE(job.preparingLabel.isEmpty()) << "a short table shows no dialog at once";
        const QString path =
            dir.filePath(incident ? QStringLiteral("incident.pdf") : QStringLiteral("list.pdf"));
        std::optional<PrintOutcome> outcome;
        QObject::connect(PrintJob::writePdf(view.get(), std::move(job), path), &PrintJob::finished,
                         [&](PrintOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome) << "the call returns before the pages are built";
        EXPECT_EVENTUALLY(outcome.has_value());
        ASSERT_EQ(outcome, PrintOutcome::saved);
        const QDateTime after = QDateTime::currentDateTime();
        // Each build stamps its pages with the time it started; that is all
        // that may differ.
        const auto withoutPrintDate = [&](QString text) {
            for (QDateTime t = before.addSecs(-1); t <= after.addSecs(1); t = t.addSecs(1))
                text.replace(formatPrintDate(t), QStringLiteral("<date>"));
            return text;
        };
        const QString inPlace = withoutPrintDate(test::printedText(inPlacePages));
        EXPECT_TRUE(inPlace.contains(QStringLiteral("<date>"))) << "every header names its print date";
        EXPECT_EQ(withoutPrintDate(test::pdfText(path)), inPlace);

        EXPECT_FALSE(logCorrelationPrintPages(view->printState(), QDateTime::currentDateTime(), [](double) {
            return false;
        })) << "stopped at the first progress check";
    }
}

// A print request while a print of the screen runs is ignored; once it is
// done, the next one opens the print dialog.
TEST_F(LogCorrelationViewTest, APrintRequestWhileAPrintRunsIsIgnored) {
    auto view = shownView();
    ASSERT_FALSE(view->controller().incidents().empty());
    const test::PrintDialogCloser printDialogs; // whatever print dialog opens is closed again

    state.requestPrint();
    EXPECT_TRUE(view->isPreparingPrint()) << "the call returns before the pages are built";
    state.requestPrint();
    EXPECT_EVENTUALLY(printDialogs.titles().size() == 1);
    EXPECT_EVENTUALLY(!view->isPreparingPrint());
    state.requestPrint();
    EXPECT_EVENTUALLY(printDialogs.titles().size() == 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(printDialogs.titles(), QStringList(2, QString::fromUtf8("Quorvane \u2014 Log Correlation")));
}

// Ctrl+P pressed as the screen comes back, while its run is under way: the
// print waits behind its "Preparing…" progress and prints the finished run's
// incidents, never the "No incidents" of the screen before its first run.
TEST_F(LogCorrelationViewTest, CtrlPDuringARunWaitsForTheRunsIncidents) {
    QWidget window;
    window.resize(1100, 800);
    auto* layout = new QVBoxLayout(&window);
    // The window's Print… action, as the application's File menu has it.
    auto* print = new QAction(&window);
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    window.addAction(print);
    QObject::connect(print, &QAction::triggered, &window, [this] { state.requestPrint(); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("correlation.pdf"));
    std::optional<PrintOutcome> outcome;
    PrintJob::setPdfDestination([&](PrintJob* job) {
        QObject::connect(job, &PrintJob::finished, [&](PrintOutcome o) { outcome = o; });
        return path;
    });
    const auto unset = qScopeGuard([] { PrintJob::setPdfDestination({}); });

    auto* view = new LogCorrelationView(state, settings, &window);
    layout->addWidget(view);
    view->show();
    ASSERT_TRUE(view->controller().isComputing()) << "the run starts as the screen comes";
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
    const auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("printProgress"));
    ASSERT_NE(progress, nullptr) << "the print waits in view";
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(view->controller().isComputing());
    EXPECT_FALSE(outcome) << "no page is built before the run ends";

    EXPECT_EVENTUALLY(outcome.has_value());
    ASSERT_EQ(outcome, PrintOutcome::saved);
    const std::size_t incidents = view->controller().incidents().size();
    ASSERT_GT(incidents, 0u);
    const QString text = test::pdfText(path);
    EXPECT_TRUE(text.contains(incidentCountText(incidents))) << text.left(400).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("No incidents detected")));
}

// Cancel in the wait prints nothing, and the next request prints at once.
TEST_F(LogCorrelationViewTest, CancelWhileAPrintWaitsForTheRunPrintsNothing) {
    std::vector<QString> titles;
    PrintJob::setPdfDestination([&](PrintJob* job) {
        titles.push_back(job->objectName());
        return QString();
    });
    const auto unset = qScopeGuard([] { PrintJob::setPdfDestination({}); });
    const test::PrintDialogCloser printDialogs;
    auto view = std::make_unique<LogCorrelationView>(state, settings, nullptr);
    view->resize(1100, 800);
    view->show();
    ASSERT_TRUE(view->controller().isComputing());
    state.requestPrint();
    auto* progress = view->findChild<QProgressDialog*>(QStringLiteral("printProgress"));
    ASSERT_NE(progress, nullptr);
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EVENTUALLY(!view->controller().isComputing());
    QTest::qWait(50);
    EXPECT_TRUE(titles.empty()) << "no print job after Cancel";
    state.requestPrint();
    EXPECT_EVENTUALLY(printDialogs.titles().size() == 1);
}

TEST(LogCorrelationPrint, ListPagesCutAt34AndNoIncidentsGiveOnePage) {
    const QDateTime now = QDateTime::currentDateTime();
    const auto none = incidentListPrintPages({}, now);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].header()->title, QStringLiteral("Log Correlation"));
    EXPECT_EQ(none[0].header()->subtitle, QStringLiteral("0 incidents"));

    std::vector<Incident> incidents;
    for (int i = 0; i < 69; ++i) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = 1709632800000 + i * 3'600'000LL;
        a.severity = AnomalySeverity::critical;
        a.anomalyType = AnomalyType::processCrash;
        incidents.emplace_back(std::vector<Anomaly>{a});
    }
    for (const auto& [count, pages] :
         std::vector<std::pair<int, std::size_t>>{{1, 1}, {34, 1}, {35, 2}, {68, 2}, {69, 3}}) {
        SCOPED_TRACE(count);
        const auto out = incidentListPrintPages({incidents.begin(), incidents.begin() + count}, now);
        EXPECT_EQ(out.size(), pages);
        if (pages > 1) {
            EXPECT_EQ(out[1].header()->title, QString::fromUtf8("Log Correlation \u2014 Incidents (cont.)"));
        }
    }
}

TEST(LogCorrelationPrint, ASummaryTallerThanASheetContinuesOnTheNext) {
    // Every anomaly type from its own log: seventeen event lines and six
    // findings, more than one sheet holds.
    const std::vector<std::pair<AnomalyType, LogType>> kinds = {
        {AnomalyType::elapsedSpike, LogType::stats},
        {AnomalyType::cacheHitDrop, LogType::stats},
        {AnomalyType::highRemoteCalls, LogType::stats},
        {AnomalyType::errorEvent, LogType::event},
        {AnomalyType::processCrash, LogType::event},
        {AnomalyType::disconnectCluster, LogType::event},
        {AnomalyType::scheduleAbort, LogType::event},
        {AnomalyType::scheduleBlocked, LogType::event},
        {AnomalyType::accessDenied, LogType::access},
        {AnomalyType::massDisconnect, LogType::access},
        {AnomalyType::slowCall, LogType::topCallStats},
        {AnomalyType::recordLocking, LogType::topCallStats},
        {AnomalyType::clientOutlier, LogType::clientStats},
        {AnomalyType::scriptError, LogType::scriptEvent},
        {AnomalyType::apiError, LogType::fmdapi},
        {AnomalyType::odataError, LogType::fmodata},
        {AnomalyType::facAlert, LogType::fac},
    };
    std::vector<Anomaly> anomalies;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = 1709632800000 + static_cast<std::int64_t>(i) * 60'000;
        a.anomalyType = kinds[i].first;
        a.logType = kinds[i].second;
        a.severity = AnomalySeverity::critical;
        a.summary = a.anomalyType == AnomalyType::facAlert ? QStringLiteral("CPU_USAGE_EXCEED_SOFT_LIMIT")
                                                           : QStringLiteral("summary");
        a.detail = QStringLiteral("backup");
        anomalies.push_back(a);
    }
    const Incident incident(std::move(anomalies));
    ASSERT_GE(matchRootCausePatterns(incident, 11).size(), 6u);

    const std::vector<PrintPage> pages = incidentPrintPages(incident, 11, QDateTime::currentDateTime());
    ASSERT_EQ(pages.size(), 2u) << "the summary and one table page";
    const auto sheets = layoutSheets({pages.front()}, false);
    ASSERT_GE(sheets.size(), 2u) << "the summary continues on a second sheet";
    for (const PrintSheet& sheet : sheets)
        EXPECT_GE(sheet.scale, 0.99) << "nothing shrunk to fit";
    const QString text = test::printedText(pages);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Log Correlation \u2014 Incident (cont.)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Export log data to CSV"))) << "the last line is printed";
}

TEST_F(LogCorrelationViewTest, OmitRowsNameEventIdsAndKeepCodesNoLongerInTheData) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    // Omitted on an earlier day, absent from today's data.
    c.editThresholds([](DetectionThresholds& t) { t.omittedErrorCodes[LogType::event] = {99'999}; });
    c.setShowingThresholds(true);
    ThresholdPanel* panel = view->thresholdPanel();
    ASSERT_TRUE(panel);
    QStringList labels;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        labels << label->text();
    if (const auto top = c.topErrorCodes().find(LogType::event); top != c.topErrorCodes().end()) {
        for (const ErrorCodeFrequency& f : top->second) {
            EXPECT_TRUE(labels.contains(QStringLiteral("Event %1").arg(f.code))) << f.code;
        }
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Event 99999"))) << "a row to take the omission back";
    EXPECT_TRUE(panel->omitGroupTitles().contains(QStringLiteral("Omit errors (1 omitted)")));

    c.toggleOmittedCode(99'999, LogType::event);
    EXPECT_TRUE(c.thresholds().omittedErrorCodes.at(LogType::event).empty());
}

TEST_F(LogCorrelationViewTest, AFilterThatShortensTheListKeepsThePageInsideIt) {
    auto view = shownView();
    LogCorrelationController& c = view->controller();
    ASSERT_GT(c.filteredIncidentCount(), 20u) << "the sample logs fill more than one page";
    // The severity with the fewest incidents (none at all, with these logs).
    std::map<AnomalySeverity, std::size_t> counts;
    for (AnomalySeverity s : kAllAnomalySeverities)
        counts[s] = 0;
    for (const Incident& i : c.incidents())
        ++counts[i.severity];
    const auto fewest = std::min_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_LE(fewest->second, 20u);

    c.setIncidentPageIndex(c.pageCount() - 1);
    ASSERT_EQ(c.incidentPageIndex(), c.pageCount() - 1);
    c.setSeverityFilter(fewest->first);
    EXPECT_EQ(c.incidentPageIndex(), 0) << "the only page of the shorter list";
    EXPECT_EQ(c.pagedIncidents().size(), fewest->second);
    EXPECT_EQ(view->stepContent()->findChildren<IncidentRow*>().size(),
              static_cast<qsizetype>(fewest->second));
    EXPECT_FALSE(view->stepContent()->findChild<QWidget*>(QStringLiteral("pagingBar"))) << "one page or none";

    c.setSeverityFilter(std::nullopt);
    EXPECT_EQ(c.incidentPageIndex(), 0) << "the page stays where the filter put it";
    EXPECT_TRUE(view->stepContent()->findChild<QWidget*>(QStringLiteral("pagingBar")));

    c.setIncidentPageIndex(99);
    EXPECT_EQ(c.incidentPageIndex(), std::max<std::int64_t>(0, c.pageCount() - 1)) << "never past the end";
}

// Both steps end at their last box: the content is as tall as its boxes at
// the page's width, with no empty space below (wrapping card grids and panels
// used to add their one-column heights). The cards stand in columns at least
// 160 points wide in both steps.
TEST_F(LogCorrelationViewTest, StepsEndAtTheirLastBoxWithCardsIn160PointColumns) {
    auto view = shownView();
    view->resize(1200, 800);
    auto* scroll = view->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    const auto checkStep = [&](const char* grid) {
        QWidget* content = view->stepContent();
        ASSERT_EQ(scroll->widget(), content);
        EXPECT_EVENTUALLY(content->width() == scroll->viewport()->width());
        int lastBottom = 0;
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) lastBottom = std::max(lastBottom, child->geometry().bottom() + 1);
        ASSERT_GT(lastBottom, scroll->viewport()->height()) << "the step scrolls";
        EXPECT_LE(content->height(), lastBottom + 20) << "no more than the bottom margin below the last box";

        auto* cards = content->findChild<StatCardGrid*>(QString::fromLatin1(grid));
        ASSERT_TRUE(cards);
        // 480 points hold three 150-point columns but only two of 160.
        for (const int width : {480, 700}) {
            cards->resize(width, 400);
            cards->layout()->setGeometry(cards->rect());
            for (const StatCard* card : cards->cards()) {
                SCOPED_TRACE(card->title().toStdString() + " at " + std::to_string(width));
                EXPECT_GE(card->width() - 2 * StatCard::kHalo, 160);
            }
        }
    };
    checkStep("summaryCards");

    // The row of the incident with the most anomalies opens step 2.
    LogCorrelationController& c = view->controller();
    const auto rowList = rows(*view);
    ASSERT_FALSE(rowList.isEmpty());
    qsizetype largest = 0;
    for (qsizetype i = 1; i < rowList.size(); ++i)
        if (c.pagedIncidents()[static_cast<std::size_t>(i)]->anomalies.size() >
            c.pagedIncidents()[static_cast<std::size_t>(largest)]->anomalies.size())
            largest = i;
    scroll->ensureWidgetVisible(rowList[largest]);
    QTest::mouseClick(rowList[largest], Qt::LeftButton);
    ASSERT_EQ(c.currentStep(), 2);
    ASSERT_TRUE(test::waitUntil([&] { return c.stepTwoContent() != nullptr; }));
    checkStep("incidentFigures");
}

// An incident that touches seven logs at once (tests/data/correlation: a
// crash in the Event log, denied access, an elapsed spike in Server Stats,
// slow calls, a client outlier, script errors and failing Data API calls,
// all within two minutes). In a 1200 x 800 window (a page of about 960 x 740
// beside the sidebar) its row's badges wrap onto a second line inside the
// page: no sideways scrolling, "Select" and the "By Log" segment in sight.
TEST(LogCorrelationSevenLogs, TheBadgesOfAnIncidentOverSevenLogsWrapInsideThePage) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    DataStore store{builtinLogParsers()};
    SettingsState settings{
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)};
    AppState state{store};
    for (const char* name : {"Event.log", "Access.log", "Stats.log", "TopCallStats.log", "ClientStats.log",
                             "ScriptEvent.log", "fmdapi.log"}) {
        ParseOutcome outcome =
            parseLogFile(QStringLiteral(QUORVANE_TEST_DATA_DIR "/correlation/") + QString::fromLatin1(name),
                         builtinLogParsers());
        ASSERT_TRUE(std::holds_alternative<ParseResult>(outcome)) << name;
        store.ingest(std::get<ParseResult>(std::move(outcome)));
    }
    ASSERT_EQ(store.loadedLogTypes().size(), 7u);

    LogCorrelationView view(state, settings, nullptr);
    view.resize(960, 740);
    view.show();
    ASSERT_TRUE(test::waitUntil([&] { return !view.controller().isComputing(); }));
    const auto& incidents = view.controller().incidents();
    const auto seven = std::find_if(incidents.begin(), incidents.end(),
                                    [](const Incident& i) { return i.logTypes().size() == 7; });
    ASSERT_NE(seven, incidents.end()) << "one incident touches all seven logs";
    EXPECT_EQ(seven->logTypes(),
              (std::set<LogType>{LogType::event, LogType::access, LogType::stats, LogType::topCallStats,
                                 LogType::clientStats, LogType::scriptEvent, LogType::fmdapi}));

    auto* scroll = view.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QWidget* viewport = scroll->viewport();
    EXPECT_EVENTUALLY(view.stepContent()->width() == viewport->width());
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
    EXPECT_LE(view.stepContent()->minimumSizeHint().width(), viewport->width());

    IncidentRow* row = nullptr;
    for (IncidentRow* r : view.stepContent()->findChildren<IncidentRow*>())
        if (r->badgeTexts().size() >= 7 + 3) row = r; // severity, duration, count and seven logs
    ASSERT_TRUE(row);
    const QRect inPage(QPoint(0, 0), viewport->size());
    const auto rightEdge = [&](const QWidget* w) { return w->mapTo(viewport, QPoint(w->width(), 0)).x(); };
    EXPECT_LE(rightEdge(row), inPage.width());
    std::set<int> badgeLines;
    for (const BadgeLabel* badge : row->findChildren<BadgeLabel*>()) {
        EXPECT_LE(rightEdge(badge), rightEdge(row)) << badge->badge().text.toStdString();
        EXPECT_LE(badge->geometry().bottom(), row->height()) << "the row grows with its lines";
        badgeLines.insert(badge->y());
    }
    EXPECT_GE(badgeLines.size(), 2u) << "the badges wrap onto a second line";
    QLabel* select = nullptr;
    for (QLabel* label : row->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Select")) select = label;
    ASSERT_TRUE(select);
    EXPECT_LE(rightEdge(select), inPage.width());
    EXPECT_GE(select->width(), select->sizeHint().width()) << "whole";

    QPushButton* byLog = view.stepContent()->findChild<QPushButton*>(QStringLiteral("By Log"));
    ASSERT_TRUE(byLog);
    EXPECT_TRUE(byLog->isVisible());
    EXPECT_LE(rightEdge(byLog), inPage.width());
}

// An anomaly's detail may quote an Event description of a million characters:
// a click unfolds the first lines of it, "…" in place of the rest and its start
// in the tool tip, and its words can be selected.
TEST(AnomalyDisclosureRowTest, AMillionCharacterDetailUnfoldsAsItsFirstLines) {
    Anomaly anomaly;
    anomaly.id = QUuid::createUuid();
    anomaly.summary = QStringLiteral("Error 802");
    anomaly.detail = QStringLiteral("Database closed: ") + QString(1'000'000, u'x');
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* row = new AnomalyDisclosureRow(anomaly, &host);
    column->addWidget(row);
    column->addStretch(1);
    host.resize(700, 600);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_TRUE(row->isExpanded());
    QCoreApplication::processEvents();
    QLabel* detail = row->detailLabel();
    ASSERT_TRUE(detail->isVisible());
    const QFontMetrics metrics(detail->font());
    const QStringList lines = detail->text().split(u'\n');
    EXPECT_TRUE(lines.join(u' ').startsWith(QStringLiteral("Database closed: xxx")))
        << lines.front().toStdString();
    EXPECT_LE(lines.size(), 12);
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), detail->contentsRect().width());
    EXPECT_LE(detail->contentsRect().height(), 12 * metrics.lineSpacing()) << "its lines, no more";
    QTextDocument tip;
    tip.setHtml(detail->toolTip());
    EXPECT_TRUE(tip.toPlainText().startsWith(QStringLiteral("Database closed: xxx")));

    QTest::mouseDClick(detail, Qt::LeftButton, {},
                       detail->contentsRect().topLeft() +
                           QPoint(metrics.horizontalAdvance(QStringLiteral("Data")), metrics.height() / 2));
    EXPECT_EQ(detail->selectedText(), QStringLiteral("Database"));
}

// An anomaly table narrower than its declared columns (the AI Analysis pane
// open in a window at its least width) does not scroll sideways: its columns
// give up their declared widths, then its headings wrap between their words;
// timestamps and counts stay whole, the summary keeps room for about 20
// letters until the others have given way and takes two lines before it is
// cut, its whole text in the tool tip, and the header's columns are the
// rows'. Only narrower than every column's least does it scroll.
TEST(AnomalyTableTest, ColumnsGiveWayAndShareTheirWidthsBeforeTheTableScrollsSideways) {
    std::vector<Anomaly> anomalies;
    const std::pair<AnomalyType, AnomalySeverity> kinds[] = {
        {AnomalyType::elapsedSpike, AnomalySeverity::critical},
        {AnomalyType::recordLocking, AnomalySeverity::warning},
        {AnomalyType::slowCall, AnomalySeverity::info},
    };
    for (const auto& [type, severity] : kinds) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toMSecsSinceEpoch();
        a.logType = LogType::topCallStats;
        a.anomalyType = type;
        a.severity = severity;
        a.summary =
            QStringLiteral("Slow call from iMac-Reception-Front-Desk-Building-B-Ground-Floor-Visitor-01 "
                           "on CRM_Production_Archive_Customer_Relationship_Management_2024");
        a.entryCount = 1250;
        anomalies.push_back(a);
    }
    const AnomalyColumnFit fit(anomalies);
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* block = makeLogTypeBlock(logBlockOf(LogType::topCallStats, anomalies), nullptr, &host);
    column->addWidget(block);
    column->addStretch(1);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* strip = block->findChild<QScrollArea*>();
    ASSERT_TRUE(strip);
    QWidget* table = strip->widget();
    const QStringList titles = AnomalyColumnFit::titles();
    const QString timestamp = correlationTimestamp(anomalies.front().timestamp);

    // The table's width against its declared and least widths.
    const int preferred = fit.preferredWidth(), least = fit.leastWidth();
    ASSERT_LT(least, preferred);
    for (const int tableWidth :
         {preferred + 200, preferred, (preferred + least) / 2, least + 1, least, least - 40}) {
        SCOPED_TRACE(tableWidth);
        const int inset = block->width() - strip->viewport()->width();
        host.resize(tableWidth + inset, 800);
        QCoreApplication::processEvents();
        ASSERT_EQ(strip->viewport()->width(), tableWidth);
        for (QWidget* w : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(w->geometry().bottom(), table->height() - 1) << "every row in the table's height";
        EXPECT_LE(table->height(), strip->viewport()->height());
        EXPECT_EQ(strip->horizontalScrollBar()->maximum() > 0, tableWidth < least);

        std::map<QString, std::vector<QRect>> heard; // by heading, the headings' and the cells' rooms
        std::vector<paintedtext::Report> reports;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) { reports.push_back(r); };
        QImage image(table->size(), QImage::Format_RGB32);
        paintedtext::setListener(&listener);
        table->render(&image);
        paintedtext::setListener(nullptr);
        int cells = 0;
        for (const paintedtext::Report& r : reports) {
            const QRect room(r.widget->mapTo(table, r.rect.topLeft().toPoint()), r.rect.size().toSize());
            const QFontMetricsF metrics(r.font);
            const QString shown = r.shown.isEmpty() ? r.text : r.shown;
            // Lines broken by hand, or by the painter between words.
            const bool wraps = (r.flags & Qt::TextWordWrap) != 0;
            for (const QString& piece : shown.split(wraps ? QRegularExpression(QStringLiteral("\\s"))
                                                          : QRegularExpression(QStringLiteral("\n"))))
                EXPECT_LE(metrics.horizontalAdvance(piece), room.width() + 0.5) << piece.toStdString();
            EXPECT_FALSE(r.overflows) << r.text.toStdString();
            EXPECT_TRUE(QRectF(r.widget->rect()).adjusted(-1, -1, 1, 1).contains(r.ink))
                << r.text.toStdString();
            QString heading;
            if (r.kind == paintedtext::Kind::heading) {
                heading = QString(r.text).replace(u'\n', u' ');
                EXPECT_TRUE(titles.contains(heading)) << heading.toStdString();
            } else if (r.text == isolatedText(timestamp)) {
                heading = titles[AnomalyColumnFit::time];
                EXPECT_EQ(shown, r.text) << "a timestamp is never cut";
            } else if (r.text == QLatin1String("1250")) {
                heading = titles[AnomalyColumnFit::count];
            } else if (r.text == anomalies.front().summary) {
                heading = titles[AnomalyColumnFit::summary];
                EXPECT_TRUE(r.wholeInToolTip);
                // Its first words on two lines; room for 20 letters while
                // the other columns can give way.
                EXPECT_EQ(shown.count(u'\n'), 1) << shown.toStdString();
                EXPECT_TRUE(shown.contains(QStringLiteral("Slow call"))) << shown.toStdString();
                if (tableWidth >= (preferred + least) / 2) {
                    EXPECT_GE(room.width(), AnomalyColumnFit::kSummaryLeastLetters *
                                                QFontMetrics(r.font).averageCharWidth());
                }
            } else if (r.text == displayName(anomalies.front().anomalyType)) {
                heading = titles[AnomalyColumnFit::type];
            }
            if (heading.isEmpty()) continue;
            ++cells;
            for (const QRect& other : heard[heading]) {
                EXPECT_EQ(room.left(), other.left()) << heading.toStdString();
                EXPECT_EQ(room.right(), other.right()) << heading.toStdString();
            }
            heard[heading].push_back(room);
        }
        EXPECT_GE(cells, 5 + 4);
        const int right = heard[titles[AnomalyColumnFit::count]].front().right();
        EXPECT_EQ(right, std::max(tableWidth, least) - AnomalyColumnFit::kPadX - 1)
            << "the count at the edge";
    }
}

// Step 2's anomaly tables clicked open as a user clicks them: tables of one,
// two and nine rows, explanations of one line and of six, two rows open at
// once, a row closed again, the window narrowed and widened with rows open.
// At every moment each table is as tall as its header, rows and opened
// explanations and shows every row and the whole of each opened explanation
// without scrolling inside itself (the page scrolls instead), and the row
// clicked stays under the pointer.
namespace {

struct TableClicks {
    const char* what;
    std::vector<int> rowsPerTable; // one table per log, of this many rows
    int detailLines;               // of every explanation
    // (table, row) in the order clicked; a row clicked again closes.
    std::vector<std::pair<std::size_t, int>> clicks;
};

Incident incidentOfTables(const std::vector<int>& rowsPerTable, int detailLines) {
    // In the order of their blocks (by name).
    const std::pair<LogType, AnomalyType> logs[] = {
        {LogType::access, AnomalyType::accessDenied},
        {LogType::scriptEvent, AnomalyType::scriptError},
        {LogType::stats, AnomalyType::cacheHitDrop},
    };
    const EpochMs start = QDateTime(QDate(2024, 3, 5), QTime(8, 4, 45)).toMSecsSinceEpoch();
    std::vector<Anomaly> anomalies;
    for (std::size_t t = 0; t < rowsPerTable.size(); ++t)
        for (int r = 0; r < rowsPerTable[t]; ++r) {
            Anomaly a;
            a.id = QUuid::createUuid();
            a.timestamp = start + (static_cast<EpochMs>(t) * 10 + r) * 37'000;
            a.logType = logs[t].first;
            a.anomalyType = logs[t].second;
            a.severity = r % 2 ? AnomalySeverity::warning : AnomalySeverity::critical;
            a.summary = QStringLiteral("%1 script errors in 5 minutes").arg(r + 2);
            QStringList lines;
            for (int l = 1; l <= detailLines; ++l)
                lines << QStringLiteral("Invoice_Recalculate_%1: 2 errors (codes 101, 401)").arg(l);
            a.detail = lines.join(u'\n');
            a.entryCount = r + 2;
            anomalies.push_back(a);
        }
    return Incident(std::move(anomalies));
}

// The anomaly tables of step 2, in page order.
QList<QWidget*> anomalyTables(QWidget* content) {
    QList<QWidget*> tables;
    for (QWidget* w : content->findChildren<QWidget*>())
        if (w->property("columnTitles").isValid()) tables << w;
    std::sort(tables.begin(), tables.end(), [content](QWidget* a, QWidget* b) {
        return a->mapTo(content, QPoint()).y() < b->mapTo(content, QPoint()).y();
    });
    return tables;
}

QList<AnomalyDisclosureRow*> rowsOf(QWidget* table) {
    return table->findChildren<AnomalyDisclosureRow*>(Qt::FindDirectChildrenOnly);
}

// The part of `w` its ancestors up to the page's content let show, in its
// own coordinates: the page itself scrolls, nothing between may.
QRect shownPart(QWidget* w, QWidget* page) {
    QRect shown = w->rect();
    for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget())
        shown &= QRect(w->mapFrom(up, QPoint(0, 0)), up->size());
    return shown;
}

void expectTablesShowEverything(QWidget* content, const std::string& when) {
    SCOPED_TRACE(when);
    for (QWidget* table : anomalyTables(content)) {
        const QRect shown = shownPart(table, content);
        EXPECT_EQ(shown, table->rect()) << "the whole table shows, none of it scrolled away";
        EXPECT_EQ(table->height(), table->heightForWidth(table->width())) << "as tall as its contents";
        for (auto* area = qobject_cast<QAbstractScrollArea*>(table->parentWidget()->parentWidget()); area;
             area = nullptr)
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "no scrolling up and down inside it";
        int bottom = 0;
        for (QWidget* child : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) bottom = std::max(bottom, child->geometry().bottom());
        EXPECT_EQ(bottom, table->height() - 1) << "its last divider at its bottom";
        for (AnomalyDisclosureRow* row : rowsOf(table)) {
            ASSERT_TRUE(row->isVisible());
            EXPECT_TRUE(shown.contains(QRect(row->mapTo(table, QPoint()), row->size())))
                << "a row inside the table";
            QLabel* detail = row->isExpanded() ? row->detailLabel() : nullptr;
            if (!detail) continue;
            ASSERT_TRUE(detail->isVisible());
            EXPECT_TRUE(QRect(QPoint(), row->size()).contains(detail->geometry())) << "inside its row";
            EXPECT_EQ(detail->height(), detail->heightForWidth(detail->width())) << "all its lines";
            EXPECT_EQ(detail->text().count(u'\n') + 1, row->property("detailLines").toInt());
        }
    }
}

// Log Correlation shown at 1000 × 600 over no logs, for an incident chosen by hand.
struct ViewWithoutLogs {
    QTemporaryDir dir;
    DataStore store{builtinLogParsers()};
    SettingsState settings{
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)};
    AppState state{store};
    LogCorrelationView view{state, settings, nullptr};

    // Shows the view and waits for its first run.
    bool ready() {
        view.resize(1000, 600);
        view.show();
        return QTest::qWaitForWindowExposed(&view) &&
               test::waitUntil([&] { return !view.controller().isComputing(); });
    }
};

} // namespace

TEST(AnomalyTableTest, RowsClickedOpenShowInTablesAsTallAsTheirContents) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    const TableClicks cases[] = {
        {"one row of one line", {1}, 1, {{0, 0}}},
        {"one row of six lines", {1}, 6, {{0, 0}}},
        {"one row in each of three tables", {1, 1, 1}, 3, {{1, 0}, {0, 0}, {2, 0}}},
        {"two rows, both open", {2}, 6, {{0, 1}, {0, 0}}},
        {"nine rows, the last and another open", {9}, 6, {{0, 8}, {0, 4}}},
        {"nine rows, one opened and closed, another opened", {9, 2}, 6, {{0, 3}, {0, 3}, {1, 1}, {0, 8}}},
    };
    for (const TableClicks& c : cases) {
        SCOPED_TRACE(c.what);
        ViewWithoutLogs window;
        ASSERT_TRUE(window.ready());
        LogCorrelationView& view = window.view;
        view.controller().selectIncident(incidentOfTables(c.rowsPerTable, c.detailLines));
        ASSERT_TRUE(test::waitUntil([&] {
            const auto tables = anomalyTables(view.stepContent());
            return tables.size() == static_cast<qsizetype>(c.rowsPerTable.size()) &&
                   rowsOf(tables.back()).size() == c.rowsPerTable.back();
        }));
        QWidget* content = view.stepContent();
        const auto settle = [] {
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
        };
        settle();
        expectTablesShowEverything(content, "all closed");
        QScrollArea* page = view.scrollArea();
        for (const auto& [t, r] : c.clicks) {
            AnomalyDisclosureRow* row = rowsOf(anomalyTables(content)[qsizetype(t)])[r];
            row->setProperty("detailLines", c.detailLines);
            page->ensureWidgetVisible(row, 0, 0);
            settle();
            const QPoint pointer(40, 10);
            const QPoint before = row->mapTo(&view, pointer);
            const bool wasOpen = row->isExpanded();
            QTest::mouseClick(row, Qt::LeftButton, {}, pointer);
            settle();
            EXPECT_NE(row->isExpanded(), wasOpen);
            EXPECT_EQ(row->mapTo(&view, pointer), before) << "the row clicked stays under the pointer";
            expectTablesShowEverything(content, "after a click on row " + std::to_string(r) + " of table " +
                                                    std::to_string(t));
        }
        for (const int width : {640, 1000, 1400}) {
            view.resize(width, 600);
            settle();
            expectTablesShowEverything(content, "at " + std::to_string(width) + " px");
        }
    }
}

// A crash loop (the script engine crashing 5,000 times within ten minutes)
// is one incident of 5,000 anomalies. Opening it costs what the view shows:
// row widgets only for the rows within the view and its margin, each kind of
// row measured once per width (crashes alike are one kind; figures that
// differ row to row make a kind each), nothing already placed measured again
// by a click that opens a row or by scrolling; the table stays as tall as
// its rows, and its last row is reached by scrolling the page.
namespace {

Incident crashLoop(int crashes, bool figuresDiffer) {
    const EpochMs start = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toMSecsSinceEpoch();
    std::vector<Anomaly> anomalies;
    for (int i = 0; i < crashes; ++i) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = start + static_cast<EpochMs>(i) * 600'000 / crashes;
        a.logType = LogType::event;
        a.anomalyType = AnomalyType::processCrash;
        a.severity = AnomalySeverity::critical;
        a.summary = figuresDiffer ? QStringLiteral("Process crash %1 of the loop (Event 701)").arg(i + 1)
                                  : QStringLiteral("Process crash (Event 701)");
        a.detail = QStringLiteral("FileMaker Script Engine process has terminated abnormally.");
        a.entryCount = 1;
        anomalies.push_back(a);
    }
    return Incident(std::move(anomalies));
}

} // namespace

TEST(AnomalyTableTest, OpeningAnIncidentOfThousandsOfAnomaliesBuildsWhatTheViewShows) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    constexpr int kCrashes = 5'000;
    for (const bool figuresDiffer : {false, true}) {
        SCOPED_TRACE(figuresDiffer ? "every summary its own" : "summaries alike");
        ViewWithoutLogs window;
        ASSERT_TRUE(window.ready());
        LogCorrelationView& view = window.view;
        view.controller().selectIncident(crashLoop(kCrashes, figuresDiffer));
        ASSERT_TRUE(test::waitUntil([&] { return !anomalyTables(view.stepContent()).isEmpty(); }));
        auto* table = qobject_cast<AnomalyTable*>(anomalyTables(view.stepContent()).front());
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rowCount(), kCrashes);
        const int kinds = figuresDiffer ? kCrashes : 1;
        // Measured over the next turns when there is much to measure.
        ASSERT_TRUE(test::waitUntil([&] { return table->lineMeasurements() >= kinds; }));
        // Until the page has settled: the other widths it asked for are
        // measured over further turns too, later on a busy machine.
        int lastCount = -1, sameTurns = 0;
        ASSERT_TRUE(test::waitUntil([&] {
            const int count = table->lineMeasurements();
            sameTurns = count == lastCount ? sameTurns + 1 : 0;
            lastCount = count;
            return sameTurns >= 3;
        }));

        // As many widgets as rows fit in the view and its margin above and below.
        const int lineHeight = table->rowTop(1) - table->rowTop(0);
        ASSERT_GT(lineHeight, 10);
        const int shown = (1 + 2 * AnomalyTable::kMarginViews) * view.height() / lineHeight + 2;
        const auto widgets = [&] { return rowsOf(table).size(); };
        EXPECT_LE(widgets(), shown);
        EXPECT_GT(widgets(), 0);
        EXPECT_EQ(table->rowWidgetsMade(), widgets());
        // Each kind once at each width the page asked for while it settled
        // (with its scroll bar and without, before and after the step's
        // blocks were laid out).
        EXPECT_LE(table->lineMeasurements(), 4 * kinds);
        EXPECT_EQ(table->height(), table->heightForWidth(table->width()));
        EXPECT_EQ(table->height(), table->rowTop(kCrashes));

        // A row clicked open: nothing measured again, the row stays put.
        const int measured = table->lineMeasurements();
        QScrollArea* page = view.scrollArea();
        AnomalyDisclosureRow* row = table->showRow(3);
        ASSERT_TRUE(row);
        QCoreApplication::processEvents();
        const QPoint before = row->mapTo(&view, QPoint(40, 10));
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, 10));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(row->isExpanded());
        EXPECT_EQ(row->mapTo(&view, QPoint(40, 10)), before) << "the row clicked stays under the pointer";
        EXPECT_EQ(table->lineMeasurements(), measured);
        EXPECT_EQ(table->height(), table->heightForWidth(table->width()));
        EXPECT_EQ(table->height(), table->rowTop(kCrashes));

        // The wheel over the table scrolls the page, by ten screens; widgets
        // are taken for the rows coming into view, not made anew.
        QScrollBar* bar = page->verticalScrollBar();
        for (int turn = 0; turn < 10; ++turn) {
            const int was = bar->value();
            // Over a row of the table in view, as the window system delivers
            // it: spontaneous, to the window, so that an ignored turn goes to
            // the parents.
            QWidget* under = nullptr;
            for (AnomalyDisclosureRow* shownRow : rowsOf(table))
                if (shownRow->isVisible() && !shownRow->visibleRegion().isEmpty()) under = shownRow;
            ASSERT_TRUE(under);
            const QPoint at = under->visibleRegion().boundingRect().center();
            QWheelEvent wheel(under->mapTo(&view, QPointF(at)), under->mapToGlobal(QPointF(at)), QPoint(),
                              QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(view.windowHandle(), &wheel);
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            EXPECT_GT(bar->value(), was) << "turn " << turn << " of " << bar->maximum() << " table "
                                         << table->height() << " content " << page->widget()->height();
        }
        EXPECT_LE(table->rowWidgetsMade(), shown + 1) << "one kept for the row opened";
        EXPECT_EQ(table->lineMeasurements(), measured) << "scrolling measures nothing";
        // And the last row, reached.
        AnomalyDisclosureRow* last = table->showRow(kCrashes - 1);
        ASSERT_TRUE(last);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(last->isVisible());
        EXPECT_FALSE(last->visibleRegion().isEmpty());
        EXPECT_LE(table->rowWidgetsMade(), shown + 1);
    }
}

namespace {

// An incident of `count` anomalies of two logs, severities mixed, each with
// a count of its own (its place in the incident, from 1): how a row tells
// which anomaly it shows.
Incident mixedIncident(int count) {
    const EpochMs start = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toMSecsSinceEpoch();
    std::vector<Anomaly> anomalies;
    for (int i = 0; i < count; ++i) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = start + static_cast<EpochMs>(i) * 600'000 / count;
        const bool access = i % 7 == 3;
        a.logType = access ? LogType::access : LogType::event;
        a.anomalyType = access ? AnomalyType::accessDenied
                               : (i % 3 == 0 ? AnomalyType::processCrash : AnomalyType::scheduleAbort);
        a.severity = i % 5 == 0 ? AnomalySeverity::critical
                                : (i % 5 == 1 ? AnomalySeverity::info : AnomalySeverity::warning);
        a.summary = QStringLiteral("Anomaly %1 of the loop").arg(i % 11);
        a.entryCount = i + 1;
        anomalies.push_back(a);
    }
    return Incident(std::move(anomalies));
}

// The count a row's line shows.
QString shownCount(AnomalyDisclosureRow* row) {
    QString count;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
        if (r.kind == paintedtext::Kind::figure && (r.flags & Qt::AlignRight)) count = r.text;
    };
    QImage image(row->size(), QImage::Format_RGB32);
    paintedtext::setListener(&listener);
    row->render(&image);
    paintedtext::setListener(nullptr);
    return count;
}

} // namespace

// Step 2 prepared away from the window lists every log's anomalies as before:
// in the incident's (detection) order, highest severity first, at any place
// of tables of 1,000 and 20,000 rows.
TEST(AnomalyTableTest, APreparedStepListsEachLogsAnomaliesBySeverityInTheIncidentsOrder) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const int count : {1'000, 20'000}) {
        SCOPED_TRACE(count);
        ViewWithoutLogs window;
        ASSERT_TRUE(window.ready());
        LogCorrelationView& view = window.view;
        const Incident incident = mixedIncident(count);
        view.controller().selectIncident(incident);
        ASSERT_TRUE(test::waitUntil([&] { return anomalyTables(view.stepContent()).size() == 2; }));
        // Tables in display-name order: Access Log, then Event Log.
        const QList<QWidget*> tables = anomalyTables(view.stepContent());
        const LogType logs[] = {LogType::access, LogType::event};
        for (std::size_t t = 0; t < 2; ++t) {
            std::vector<Anomaly> expected;
            for (const Anomaly& a : incident.anomalies)
                if (a.logType == logs[t]) expected.push_back(a);
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Anomaly& a, const Anomaly& b) { return a.severity > b.severity; });
            auto* table = qobject_cast<AnomalyTable*>(tables[qsizetype(t)]);
            ASSERT_TRUE(table);
            ASSERT_EQ(table->rowCount(), static_cast<int>(expected.size()));
            int checked = 0;
            for (int step = 0; step <= 30; ++step) {
                const int index = static_cast<int>((expected.size() - 1) * step / 30);
                ASSERT_TRUE(table->showRow(index));
                for (int i = 0; i < 4; ++i)
                    QCoreApplication::processEvents();
                for (int near = std::max(0, index - 3); near <= std::min(table->rowCount() - 1, index + 3);
                     ++near) {
                    AnomalyDisclosureRow* row = table->rowWidget(near);
                    ASSERT_TRUE(row) << near;
                    EXPECT_EQ(shownCount(row), QString::number(expected[std::size_t(near)].entryCount))
                        << "row " << near << " of " << rawValue(logs[t]);
                    ++checked;
                }
            }
            EXPECT_GT(checked, 100);
        }
    }
}

// Home, End and their Ctrl forms move step 2's page, as Page Down does,
// after a click into the page: on a row of an anomaly table, on the step's
// heading, on the anomaly timeline, on the page's margin.
TEST(AnomalyTableTest, HomeAndEndMoveStepTwosPageWhereverTheClickWent) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    ViewWithoutLogs window;
    ASSERT_TRUE(window.ready());
    LogCorrelationView& view = window.view;
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.controller().selectIncident(crashLoop(1'000, true));
    ASSERT_TRUE(test::waitUntil([&] { return !anomalyTables(view.stepContent()).isEmpty(); }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QScrollArea* page = view.scrollArea();
    QScrollBar* bar = page->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2 * page->viewport()->height());

    struct Target {
        const char* what;
        std::function<std::pair<QWidget*, QPoint>()> find;
    };
    const std::vector<Target> targets = {
        {"a row of the anomaly table",
         [&] {
             auto* table = qobject_cast<AnomalyTable*>(anomalyTables(view.stepContent()).front());
             return std::pair<QWidget*, QPoint>(table->showRow(5), QPoint(40, 10));
         }},
        {"the step's heading",
         [&] {
             for (QLabel* label : view.stepContent()->findChildren<QLabel*>())
                 if (label->text() == QLatin1String("Incident Detail"))
                     return std::pair<QWidget*, QPoint>(label, label->rect().center());
             return std::pair<QWidget*, QPoint>(nullptr, QPoint());
         }},
        {"the anomaly timeline",
         [&] {
             auto* chart = view.stepContent()->findChild<QWidget*>(QStringLiteral("anomalyTimeline"));
             return std::pair<QWidget*, QPoint>(chart, chart ? chart->rect().center() : QPoint());
         }},
        {"the page's margin", [&] { return std::pair<QWidget*, QPoint>(view.stepContent(), QPoint(5, 5)); }},
    };
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Key keys[] = {{Qt::Key_End, Qt::NoModifier, "End"},
                        {Qt::Key_Home, Qt::NoModifier, "Home"},
                        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
                        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
                        {Qt::Key_PageDown, Qt::NoModifier, "Page Down"}};
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        bar->setValue(0);
        QCoreApplication::processEvents();
        auto [widget, at] = target.find();
        ASSERT_TRUE(widget);
        page->ensureVisible(widget->mapTo(page->widget(), at).x(), widget->mapTo(page->widget(), at).y(), 0,
                            40);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        for (const Key& key : keys) {
            SCOPED_TRACE(key.name);
            const int middle = bar->maximum() / 2;
            bar->setValue(middle);
            QCoreApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : static_cast<QWidget*>(&view), key.key, key.modifiers);
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            if (key.key == Qt::Key_End)
                EXPECT_EQ(bar->value(), bar->maximum());
            else if (key.key == Qt::Key_Home)
                EXPECT_EQ(bar->value(), 0);
            else
                EXPECT_GT(bar->value(), middle);
        }
    }
}
