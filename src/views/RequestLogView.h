#pragma once

// The screen shared by the request logs (Data API, OData): summary cards, of
// which three open the breakdown panels, a slot for the log's own notes (the
// Data API's live-server cards), the request timeline on which a dragged
// range narrows the table, then either the open breakdown panel or the row of
// the method chart and the error-code list, the bar naming the active
// filters, and the table of the entries that pass them with its "Errors
// Only" switch. The figures come from RequestLogController's background
// pass; an overlay covers the screen while one runs. Each log's screen adds
// its table columns and prints its own pages. GUI thread only.

#include "ai/AnalyzeWithAI.h"
#include "app/AppState.h"
#include "components/DataTableView.h"
#include "components/print/PrintPage.h"
#include "views/RequestLogController.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvane {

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
};

class RequestLogView : public QWidget {
    Q_OBJECT
public:
    RequestLogView(AppState& appState, RequestLogSource source, RequestScreenConfig config,
                   QWidget* parent = nullptr);
    ~RequestLogView() override;

    RequestLogController& controller() const { return *controller_; }
    const RequestScreenConfig& config() const { return config_; }

    virtual std::vector<PrintPage> printPages() const = 0;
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
    DataTableViewBase* table() const { return table_; }
    QWidget* analyzingOverlay() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The place for the log's own notes, under the cards.
    QVBoxLayout* notesSlot() const { return notes_; }

    // Adds the entry table of the log's record type; called once by each screen.
    template <typename E> void installTable(std::vector<DataTableColumn<E>> columns) {
        auto* table = new DataTableView<E>(
            std::move(columns), DataTableOptions{50, config_.csvName, 0, true, true, config_.title},
            tableHost_);
        attachTable(
            table, [table](const FilteredEntries& rows) { table->setItems(EntryView<E>(rows)); },
            [this, table] {
                table->setOnAnalyzeWithAI(
                    analyzeWithAIAction<E>(appState_.aiAssistant(), controller_->logType()));
            });
    }

    AppState& appState_;

private:
    void attachTable(DataTableViewBase* table, std::function<void(const FilteredEntries&)> setRows,
                     std::function<void()> refreshAnalyzeAction);
    QWidget* buildChartsRow(QWidget* parent);
    QWidget* buildErrorsOnlyToggle(QWidget* parent);
    void refreshResults();
    void refreshPanel();
    void refreshFilters();
    void refreshRows();

    RequestLogController* controller_;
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
    DataTableViewBase* table_ = nullptr;
    QCheckBox* errorsOnly_ = nullptr;
    QLabel* matching_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
    std::function<void(const FilteredEntries&)> setTableRows_;
    std::function<void()> refreshAnalyzeAction_;
};

} // namespace quorvane
