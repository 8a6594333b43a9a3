#pragma once

// The Server Stats screen: six summary cards, the "Server Health Assessment"
// panel (cache hit ratio, remote calls in progress, elapsed-time stability,
// collection interval, data coverage), the connected clients, time per call
// and disk throughput over time (a range dragged on any of them narrows the
// table, named in a filter bar with its "Clear"), and the table of samples.
// The figures come from ServerStatsController's background computation; the
// live server adds its configured cache size and most Pro connections. The
// screen prints its own pages when the window asks while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"
#include "views/stats/ServerStatsPrint.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class AppState;
class RangeFilterChip;
class ServerStatsController;
class StatCard;
class TimeSeriesChartView;

// One row of the assessment panel: a dot in the severity's colour, the
// check's title over its message.
class HealthRow : public QWidget {
    Q_OBJECT
public:
    HealthRow(QWidget* parent = nullptr);
    void set(const QString& title, const QString& message, HealthSeverity severity);
    QString title() const;
    QString message() const;
    HealthSeverity severity() const { return severity_; }

private:
    QWidget* dot_;
    QLabel* title_;
    QLabel* message_;
    HealthSeverity severity_ = HealthSeverity::info;
};

class ServerStatsView : public QWidget {
    Q_OBJECT
public:
    explicit ServerStatsView(AppState& appState, QWidget* parent = nullptr);
    ~ServerStatsView() override;
    // The loaded files of the screen's log, as the header shows them.
    QString subtitle() const;

    ServerStatsController& controller() const { return *controller_; }

    ServerStatsPrintState printState() const;
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QList<StatCard*> cards() const { return cards_; }
    // The rows shown, in order.
    QList<HealthRow*> healthRows() const;
    QLabel* clientsMaximumCaption() const { return maximumCaption_; }
    TimeSeriesChartView* clientsChart() const { return clientsChart_; }
    TimeSeriesChartView* performanceChart() const { return performanceChart_; }
    TimeSeriesChartView* diskChart() const { return diskChart_; }
    RangeFilterChip* rangeChip() const { return rangeChip_; }
    DataTableView<StatsEntry>* table() const { return table_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildHealthPanel(QWidget* parent);
    QWidget* buildCharts(QWidget* parent);
    void applyResults();
    void applyHealth();
    void applyServer();
    void applyEntries();
    void applyRange();
    void applyAIAction();

    AppState& appState_;
    ServerStatsController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    QList<HealthRow*> rows_; // cache, remote calls, elapsed, collection, coverage
    QLabel* maximumCaption_ = nullptr;
    TimeSeriesChartView* clientsChart_ = nullptr;
    TimeSeriesChartView* performanceChart_ = nullptr;
    TimeSeriesChartView* diskChart_ = nullptr;
    RangeFilterChip* rangeChip_ = nullptr;
    DataTableView<StatsEntry>* table_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
