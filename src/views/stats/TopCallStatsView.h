#pragma once

// The Top Call Stats screen: six summary cards, the slow-call counts and the
// primary bottleneck, where the time went and the top operations by a chosen
// metric, the elapsed-time trend (a dragged range narrows the call table),
// the busiest clients, the most expensive targets (named through imported
// Design Reports, with the live server's file size and encryption), a
// day-by-hour heat map (a clicked cell narrows the call table), the
// operation filter with the active filters, and the call table.
// The figures come from TopCallStatsController's background computation; the
// filters narrow only the call table. The screen prints its own pages when
// the window asks while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"
#include "views/stats/TopCallStatsPrint.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AlertBox;
class PinnedHorizontalBar;
class AnalyzingOverlay;
class AppState;
class BarChartView;
class ClearableChip;
class FilterIndicatorBar;
class HeatmapView;
class PieChartView;
class StatCard;
class TimeSeriesChartView;
class TopCallStatsController;

class TopCallStatsView : public QWidget {
    Q_OBJECT
public:
    explicit TopCallStatsView(AppState& appState, QWidget* parent = nullptr);
    ~TopCallStatsView() override;
    // The loaded files of the screen's log, as the header shows them.
    QString subtitle() const;

    TopCallStatsController& controller() const { return *controller_; }

    TopCallStatsPrintState printState() const;
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QList<StatCard*> cards() const { return cards_; }
    QLabel* slowCallsLabel() const { return slowLabel_; }
    QLabel* verySlowCallsLabel() const { return verySlowLabel_; }
    AlertBox* bottleneckBanner() const { return banner_; }
    PieChartView* breakdownChart() const { return breakdownChart_; }
    QButtonGroup* metricButtons() const { return metricButtons_; }
    BarChartView* operationsChart() const { return operationsChart_; }
    TimeSeriesChartView* trendChart() const { return trendChart_; }
    ClearableChip* trendRangeChip() const { return trendChip_; }
    BarChartView* clientsChart() const { return clientsChart_; }
    DataTableView<TargetSummary>* targetsTable() const { return targetsTable_; }
    QLabel* ddrHint() const { return ddrHint_; }
    HeatmapView* heatmap() const { return heatmap_; }
    ClearableChip* heatmapChip() const { return heatmapChip_; }
    QComboBox* operationPicker() const { return operationPicker_; }
    QPushButton* operationClearButton() const { return operationClear_; }
    QLabel* callCountLabel() const { return callCount_; }
    FilterIndicatorBar* activeFilters() const { return activeFilters_; }
    DataTableView<TopCallStatsEntry>* callTable() const { return callTable_; }
    // The call table's horizontal scroll bar, held at the page's bottom.
    PinnedHorizontalBar* callTableBar() const { return callBar_; }
    QWidget* tableAnchor() const { return filterSection_; }
    QScrollArea* scrollArea() const { return scroll_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildBottleneckSection(QWidget* parent);
    QWidget* buildBreakdownAndOperations(QWidget* parent);
    QWidget* buildTrendSection(QWidget* parent);
    QWidget* buildHeatmapSection(QWidget* parent);
    QWidget* buildFilterSection(QWidget* parent);
    void applyResults();
    void applyMetric();
    void applyFilters();
    void applyRows();
    // The tables are made once; new names or database columns, new rows and
    // the assistant's status reach them in place, so the user's sort, search,
    // page and selection stay.
    void buildTables();
    void applyTargets();
    void applyCallColumns();
    void applyAIAction();
    void refillOperationPicker();
    void scrollToTable();

    AppState& appState_;
    TopCallStatsController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    QLabel* slowLabel_ = nullptr;
    QLabel* verySlowLabel_ = nullptr;
    QWidget* slowRow_ = nullptr;
    QVBoxLayout* bannerSlot_ = nullptr;
    AlertBox* banner_ = nullptr;
    PieChartView* breakdownChart_ = nullptr;
    QButtonGroup* metricButtons_ = nullptr;
    BarChartView* operationsChart_ = nullptr;
    TimeSeriesChartView* trendChart_ = nullptr;
    ClearableChip* trendChip_ = nullptr;
    BarChartView* clientsChart_ = nullptr;
    QVBoxLayout* targetsSlot_ = nullptr;
    DataTableView<TargetSummary>* targetsTable_ = nullptr;
    QLabel* ddrHint_ = nullptr;
    HeatmapView* heatmap_ = nullptr;
    ClearableChip* heatmapChip_ = nullptr;
    QWidget* filterSection_ = nullptr;
    QComboBox* operationPicker_ = nullptr;
    QPushButton* operationClear_ = nullptr;
    QLabel* callCount_ = nullptr;
    FilterIndicatorBar* activeFilters_ = nullptr;
    QVBoxLayout* callTableSlot_ = nullptr;
    DataTableView<TopCallStatsEntry>* callTable_ = nullptr;
    PinnedHorizontalBar* callBar_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
