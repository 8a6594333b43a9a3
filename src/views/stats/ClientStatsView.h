#pragma once

// The Client Stats screen: six summary cards, a banner naming the outlier
// clients, the clients with the most elapsed time, the top clients' time
// split into wait, I/O and processing, the remote calls over time (a dragged
// range narrows the raw lines and opens their section), the per-client
// summary table and, in a section that opens on request, the raw log lines.
// The figures come from ClientStatsController's background computation; an
// "Analyzing..." overlay covers the screen while one is outstanding. The
// screen prints its own pages when the window asks while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"
#include "views/stats/ClientStatsPrint.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AlertBox;
class AnalyzingOverlay;
class AppState;
class BarChartView;
class ClientStatsController;
class ClearableChip;
class SectionCard;
class StackedBarChartView;
class StatCard;
class TimeSeriesChartView;

class ClientStatsView : public QWidget {
    Q_OBJECT
public:
    explicit ClientStatsView(AppState& appState, QWidget* parent = nullptr);
    ~ClientStatsView() override;
    // The loaded files of the screen's log, as the header shows them.
    QString subtitle() const;

    ClientStatsController& controller() const { return *controller_; }

    ClientStatsPrintState printState() const;
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QList<StatCard*> cards() const { return cards_; }
    AlertBox* anomalyBanner() const { return banner_; }
    BarChartView* consumersChart() const { return consumersChart_; }
    StackedBarChartView* breakdownChart() const { return breakdownChart_; }
    TimeSeriesChartView* remoteCallsChart() const { return remoteCallsChart_; }
    ClearableChip* rangeChip() const { return rangeChip_; }
    DataTableView<ClientSummaryRow>* summaryTable() const { return summaryTable_; }
    SectionCard* rawSection() const { return rawSection_; }
    DataTableView<ClientStatsEntry>* rawTable() const { return rawTable_; }
    QScrollArea* scrollArea() const { return scroll_; }
    AnalyzingOverlay* analyzingOverlay() const { return overlay_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildRemoteCallsSection(QWidget* parent);
    void applyResults();
    void applyRawEntries();
    void applyRange();
    void applyAIAction();
    void scrollToRawSection();

    AppState& appState_;
    ClientStatsController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    QVBoxLayout* bannerSlot_ = nullptr;
    AlertBox* banner_ = nullptr;
    BarChartView* consumersChart_ = nullptr;
    StackedBarChartView* breakdownChart_ = nullptr;
    TimeSeriesChartView* remoteCallsChart_ = nullptr;
    ClearableChip* rangeChip_ = nullptr;
    DataTableView<ClientSummaryRow>* summaryTable_ = nullptr;
    double clientColumnWidth_ = 220;
    SectionCard* rawSection_ = nullptr;
    DataTableView<ClientStatsEntry>* rawTable_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
