#pragma once

// The Admin Console log screen: six summary cards (three filter the table by
// severity class, two by alert type, "Total Entries" clears every filter),
// the errors-and-warnings timeline on which a dragged range narrows the
// table, the entries per component, the repeated message patterns (a click
// filters the table by pattern), the bar naming the active filters and the
// table of the entries that pass them. The figures come from
// FacController's background pass; an overlay covers the screen while one
// runs. The screen prints its own pages when the window asks while it is
// shown; the pages of many repeated messages are built on a worker behind a
// progress dialog that can cancel the print. GUI thread only.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"
#include "views/requestlogs/FacPrint.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class AppState;
class FacController;
class FilterIndicatorBar;
class PieChartView;
class SelectableRowList;
class StatCard;
class TimelineSection;

class FacView : public QWidget {
    Q_OBJECT
public:
    // With more repeated messages than this a print shows its progress at once.
    static constexpr std::size_t kMessagesPreparedQuickly = 300;

    explicit FacView(AppState& appState, QWidget* parent = nullptr);
    ~FacView() override;

    FacController& controller() const { return *controller_; }

    FacPrintInput printInput() const;
    // Every page at once, on this thread (tests and small logs).
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, built on the print job's thread behind
    // a progress dialog with Cancel.
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QString subtitle() const;
    QList<StatCard*> cards() const { return cards_; }
    TimelineSection* timelineSection() const { return timeline_; }
    PieChartView* componentChart() const { return componentChart_; }
    QWidget* messageBlock() const { return messageBlock_; }
    SelectableRowList* messageList() const { return messageList_; }
    FilterIndicatorBar* filterBar() const { return filterBar_; }
    DataTableView<FacEntry>* table() const { return table_; }
    QWidget* analyzingOverlay() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildChartsRow(QWidget* parent);
    void refreshResults();
    void refreshFilters();
    void refreshRows();
    void refreshAnalyzeAction();

    AppState& appState_;
    FacController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    TimelineSection* timeline_ = nullptr;
    PieChartView* componentChart_ = nullptr;
    QWidget* messageBlock_ = nullptr;
    SelectableRowList* messageList_ = nullptr;
    FilterIndicatorBar* filterBar_ = nullptr;
    DataTableView<FacEntry>* table_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
