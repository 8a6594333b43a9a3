#pragma once

// The screen shared by the request logs (Data API, OData, WPE): summary cards,
// of which those of the addresses, accounts and databases open the breakdown
// panels, a slot for the log's own notes (the
// Data API's live-server cards), the request timeline on which a dragged
// range narrows the table, then either the open breakdown panel or the row of
// the method chart and the error-code list, the bar naming the active
// filters, and the table of the entries that pass them with its "Errors
// Only" switch. The figures come from RequestLogController's background
// pass; an overlay covers the screen while one runs. Each log's screen adds
// its table columns and prints its own pages. GUI thread only.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "state/AppState.h"
#include "views/requestlogs/RequestLogController.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/shared/EntryTableSlot.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

class PrintAfterRun;

class AnalyzingOverlay;
class FilterIndicatorBar;
class PieChartView;
class RequestBreakdownPanel;
class RequestErrorCodeList;
class StatCard;
class TimelineSection;

struct RequestScreenConfig {
    QString title;     // "Data API"
    QString csvName;   // "fmdapi"
    QString chartName; // chart file names begin with it: "Data API Request Timeline"
    // The method chart's title: "HTTP Methods" when empty, the WPE log's "Module Types".
    QString categoryTitle{};
    // The symbols of "Total Requests" and "Unique IPs".
    QString totalSymbol = QStringLiteral("network");
    QString ipSymbol = QStringLiteral("globe");
    // Without databases there is no "Databases" card and no database panel.
    bool databases = true;
    RequestPanelSpec (*panelSpec)(RequestBreakdown) = requestPanelSpec;
};

class RequestLogView : public QWidget {
    Q_OBJECT
public:
    RequestLogView(AppState& appState, RequestLogSource source, RequestScreenConfig config,
                   QWidget* parent = nullptr);
    ~RequestLogView() override;

    RequestLogController& controller() const { return *controller_; }
    const RequestScreenConfig& config() const { return config_; }

    // The screen's own pages, built by printBuild on this thread (tests).
    std::vector<PrintPage> printPages() const { return buildPagesHere(printBuild()); }
    // The screen's own pages as a build over a snapshot of its state (any thread).
    virtual PageBuild printBuild() const = 0;
    // Own pages then the assistant's (viewPrintJob).
    PrintJobSpec printJob() const;
    void printDocument();

    // --- what the screen shows (tests and accessibility) ---
    QString subtitle() const;
    QList<StatCard*> cards() const { return cards_; }
    TimelineSection* timelineSection() const { return timeline_; }
    RequestBreakdownPanel* breakdownPanel() const { return panel_; }
    QWidget* chartsRow() const { return chartsRow_; }
    PieChartView* methodChart() const { return methodChart_; }
    QWidget* errorCodeBlock() const { return errorBlock_; }
    RequestErrorCodeList* errorCodeList() const { return errorList_; }
    FilterIndicatorBar* filterBar() const { return filterBar_; }
    QCheckBox* errorsOnlyToggle() const { return errorsOnly_; }
    QLabel* matchingRowsLabel() const { return matching_; }
    DataTableViewBase* table() const { return tableSlot_.table(); }
    QWidget* analyzingOverlay() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The place for the log's own notes, under the cards.
    QVBoxLayout* notesSlot() const { return notes_; }

    // Adds the entry table of the log's record type; called once by each screen.
    template <typename E> void installTable(std::vector<DataTableColumn<E>> columns) {
        tableSlot_.install(std::move(columns),
                           DataTableOptions{50, config_.csvName, 0, true, true, config_.title}, tableHost_,
                           appState_.aiAssistant(), appState_, controller_->logType());
        attachTable();
    }

    AppState& appState_;

private:
    int panelCardCount() const;
    void attachTable();
    QWidget* buildChartsRow(QWidget* parent);
    QWidget* buildErrorsOnlyToggle(QWidget* parent);
    void refreshResults();
    void refreshPanel();
    void refreshFilters();
    void refreshRows();

    RequestLogController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    RequestScreenConfig config_;
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    QVBoxLayout* notes_ = nullptr;
    TimelineSection* timeline_ = nullptr;
    RequestBreakdownPanel* panel_ = nullptr;
    QWidget* chartsRow_ = nullptr;
    PieChartView* methodChart_ = nullptr;
    QWidget* errorBlock_ = nullptr;
    RequestErrorCodeList* errorList_ = nullptr;
    FilterIndicatorBar* filterBar_ = nullptr;
    QWidget* tableHost_ = nullptr;
    EntryTableSlot tableSlot_;
    QCheckBox* errorsOnly_ = nullptr;
    QLabel* matching_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
