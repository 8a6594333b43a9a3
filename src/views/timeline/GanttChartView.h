#pragma once

// The server activity timeline: schedule runs, scripts run on the server and
// client sessions of the window's date range, one calendar day at a time.
// Under the title a header row holds the session-type chips and the day
// navigator; below, either the empty state (no session at all) or the day:
// summary cards, the concurrent-sessions chart, the 24-hour chart (a click on
// a bar selects its session), the selected session's details and the list of
// the day's sessions with their database lanes. The sessions come from
// GanttChartController's background load; an "Analyzing..." overlay covers
// the screen while one is outstanding. The screen prints the day's pages, in
// landscape, when the window asks while it is shown.

#include "analysis/timeline/GanttSession.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
struct GanttPrintState;
class AppState;
class CardPanel;
class FilterChip;
class GanttChartController;
class GanttConcurrencySection;
class GanttDayNavigator;
class GanttEmptyState;
class GanttHourAxis;
class GanttSessionDetail;
class GanttSessionList;
class GanttTimelineSection;
class StatCardGrid;

class GanttChartView : public QWidget {
    Q_OBJECT
public:
    explicit GanttChartView(AppState& appState, QWidget* parent = nullptr);
    ~GanttChartView() override;

    GanttChartController& controller() const { return *controller_; }

    std::vector<PrintPage> printPages() const;
    // The day's pages then the assistant's, built on the print job's thread
    // behind a progress dialog.
    PrintJobSpec printJob() const;
    // Starts that job (the call returns at once); a request while a print
    // of this screen runs is ignored.
    void printTimeline();
    bool isPreparingPrint() const { return printJob_ && printJob_->isPreparing(); }

    // --- what the screen shows (tests and accessibility) ---
    const std::map<GanttSessionType, FilterChip*>& typeChips() const { return chips_; }
    GanttDayNavigator* dayNavigator() const { return navigator_; }
    StatCardGrid* cards() const { return cards_; }
    GanttEmptyState* emptyState() const { return empty_; }
    bool showsEmptyState() const;
    GanttConcurrencySection* concurrencySection() const { return concurrency_; }
    GanttTimelineSection* timelineSection() const { return timeline_; }
    // The chart's hour labels held at the top of the page while the chart
    // fills it (hidden otherwise).
    GanttHourAxis* stickyHourAxis() const { return stickyAxis_; }
    GanttSessionDetail* sessionDetail() const { return detail_; }
    QLabel* sessionListHeader() const { return listHeader_; }
    QLabel* sessionListEmpty() const { return listEmpty_; }
    GanttSessionList* sessionList() const { return list_; }
    QScrollArea* scrollArea() const { return scroll_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }
    // The line under the empty state's heading.
    QString emptyStateMessage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStickyAxis();
    void showPickedSession();
    void clickRow(std::size_t session);
    // The top of the session's own row in the page's viewport; none when the list does not show it.
    std::optional<int> rowTop(std::size_t session) const;
    // Lays out the page at once, as the next paint would.
    void settlePage();
    QWidget* buildHeaderBar(QWidget* parent);
    void refreshChips();
    void refreshDay();
    void refreshDetail();
    void refreshList();
    void refreshContent();
    void updateOverlay();
    GanttPrintState printState() const;

    QPointer<PrintJob> printJob_; // while one runs, a second request is ignored
    AppState& appState_;
    GanttChartController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QWidget* chipRow_ = nullptr;
    std::map<GanttSessionType, FilterChip*> chips_;
    GanttDayNavigator* navigator_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    GanttEmptyState* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    StatCardGrid* cards_ = nullptr;
    GanttConcurrencySection* concurrency_ = nullptr;
    GanttTimelineSection* timeline_ = nullptr;
    GanttHourAxis* stickyAxis_ = nullptr;
    GanttSessionDetail* detail_ = nullptr;
    CardPanel* listPanel_ = nullptr;
    QLabel* listHeader_ = nullptr;
    QLabel* listEmpty_ = nullptr;
    GanttSessionList* list_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
