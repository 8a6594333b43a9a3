#pragma once

// The log-correlation screen: a two-step wizard over the anomaly analysis of
// every loaded log in the window's date range. Step 1 ("Incidents") shows the
// run's figures, a timeline of the incidents or anomalies and the incident
// list with its severity filter and pages; step 2 ("Analysis") explains one
// incident: its figures, anomaly timeline, one block per log, the event
// sequence, the matched root-cause patterns, key details and general advice.
// The step bar only goes back; its "Threshold Adjustment" button opens the
// threshold popover. A progress indicator replaces step 1's content during
// every run. The screen prints the incident list or the incident when the
// window asks while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "views/correlation/LogCorrelationPrint.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QFrame;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace quorvane {

class PrintAfterRun;

class AppState;
class ChartView;
class LaneScatterChart;
class LogCorrelationController;
class SettingsState;
class StepLabelButton;
class ThresholdPanel;

class LogCorrelationView : public QWidget {
    Q_OBJECT
public:
    LogCorrelationView(AppState& appState, SettingsState& settings, QWidget* parent = nullptr);
    ~LogCorrelationView() override;

    LogCorrelationController& controller() const { return *controller_; }

    // Prints whose tables hold more rows than this (incidents, or the
    // incident's anomalies) show their progress dialog at once.
    static constexpr std::size_t kRowsPreparedQuickly = 300;

    // Shares the applied analysis; copies only the filtered list's indices.
    LogCorrelationPrintState printState() const;
    // Every page at once, on this thread (tests and short lists).
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, built on the print job's thread behind
    // a progress dialog with Cancel ("Preparing <n> incidents for printing…"
    // at once for a long table).
    PrintJobSpec printJob() const;
    // Starts that job (the call returns at once); a request while a print
    // of this screen runs is ignored.
    void printDocument();
    bool isPreparingPrint() const { return printJob_ && printJob_->isPreparing(); }

    // --- what the screen shows (tests and accessibility) ---
    StepLabelButton* stepButton(int step) const { return step == 1 ? step1_ : step2_; }
    QToolButton* thresholdButton() const { return thresholdButton_; }
    // The open popover's panel; null while it is closed.
    ThresholdPanel* thresholdPanel() const;
    QWidget* stepContent() const { return content_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The chart step 1 shows (by log or by severity); null when there is none.
    std::shared_ptr<const LaneScatterChart> stepOneChart() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildStepBar();
    void rebuild();
    QWidget* buildStepOne(QWidget* parent);
    QString timelineExportName() const;
    // Shows the chart of the timeline's mode in step 1's chart view; false
    // when step 1 shows no chart view, which a rebuild then makes.
    bool showTimelineViewMode();
    QWidget* buildStepTwo(QWidget* parent);
    QWidget* buildFilterBar(QWidget* parent);
    QWidget* buildPagingBar(QWidget* parent);
    void applyStep();
    void applyPopover();
    void jumpToRootCause();

    AppState& appState_;
    LogCorrelationController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    StepLabelButton* step1_ = nullptr;
    StepLabelButton* step2_ = nullptr;
    QToolButton* thresholdButton_ = nullptr;
    QFrame* popover_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* rootCauseTarget_ = nullptr;
    QPointer<ChartView> timeline_; // step 1's incident timeline
    QPointer<PrintJob> printJob_;
};

} // namespace quorvane
