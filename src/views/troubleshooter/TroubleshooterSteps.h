#pragma once

// The three steps of the performance troubleshooter's screen, each reading
// only the TroubleshooterController:
//  - When: six cards (three choose a spike), the elapsed, cache-hit and
//    remote-calls charts (a click chooses the spike near it) and the spike
//    list with its sort, minimum peak and pages of 25;
//  - Who: the window, three cards, the top clients' stacked bars and the
//    client table with "Drill" per client and "Select All Clients";
//  - What: three cards, the time breakdown with its advice, the operations
//    chart, the top targets and every call; or why there are no calls.

#include "analysis/Troubleshooter.h"
#include "components/WrappedOutsideText.h"
#include "components/table/DataTableView.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;
class QTableView;
class QVBoxLayout;

namespace quorvane {

class AlertBox;
class BarChartView;
class ChartView;
class PieChartView;
class StackedBarChartView;
class StatCard;
class StackedClientDelegate;
class TroubleshooterController;

// One row of the spike list: the whole row is the click target.
class SpikeRow : public QFrame {
    Q_OBJECT
public:
    SpikeRow(const HotSpot& spot, QWidget* parent = nullptr);
    const HotSpot& spot() const { return spot_; }

signals:
    void chosen(const quorvane::HotSpot& spot);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HotSpot spot_;
};

class SpikeStepPage : public QWidget {
    Q_OBJECT
public:
    SpikeStepPage(TroubleshooterController& controller, QWidget* parent = nullptr);

    QList<StatCard*> cards() const { return cards_; }
    ChartView* elapsedView() const { return elapsedView_; }
    ChartView* cacheHitView() const { return cacheHitView_; }
    ChartView* remoteCallsView() const { return remoteCallsView_; }
    QLabel* noStatsNotice() const { return noStats_; }
    QButtonGroup* sortPicker() const { return sortPicker_; }
    QSlider* minPeakSlider() const { return slider_; }
    QLabel* countLabel() const { return countLabel_; }
    QList<SpikeRow*> rows() const;
    QWidget* pagingRow() const { return paging_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QLabel* pageLabel() const { return pageLabel_; }

private:
    void applyDetection();
    void applySpikeList();
    void chartClicked(ChartView* view, QPointF position);

    TroubleshooterController& controller_;
    QList<StatCard*> cards_;
    QLabel* noStats_ = nullptr;
    ChartView* elapsedView_ = nullptr;
    QLabel* cacheDrop_ = nullptr;
    ChartView* cacheHitView_ = nullptr;
    QLabel* remoteCallsFigures_ = nullptr;
    ChartView* remoteCallsView_ = nullptr;
    QButtonGroup* sortPicker_ = nullptr;
    QLabel* minPeakLabel_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QWidget* paging_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// The client table: one row per client with its "Drill" cell.
class ClientTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kDrillColumn = 6;
    using QAbstractTableModel::QAbstractTableModel;
    // Never null; the model keeps the rows (and the entries they view) alive.
    void setClients(std::shared_ptr<const ClientAggregates> clients);
    const std::vector<ClientAggregate>& clients() const { return clients_->clients; }
    bool isAnomalous(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The heading of `section` on one line.
    static QString heading(int section);
    // The headings as the header shows them: a narrow figure column's heading
    // broken between its words onto a second line.
    void setShownHeadings(const QStringList& headings);

private:
    std::shared_ptr<const ClientAggregates> clients_ = std::make_shared<const ClientAggregates>();
    QStringList shownHeadings_;
    std::optional<double> threshold_;
};

class ClientStepPage : public QWidget {
    Q_OBJECT
public:
    // Beyond this many clients the table scrolls itself, this many rows high.
    static constexpr int kMostRowsInPage = 10'000;
    static constexpr int kRowsOfAScrollingTable = 25;

    ClientStepPage(TroubleshooterController& controller, QWidget* parent = nullptr);

    QPushButton* backButton() const { return back_; }
    QLabel* windowLabel() const { return windowLabel_; }
    QList<StatCard*> cards() const { return cards_; }
    StackedBarChartView* topClientsView() const { return chart_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QTableView* table() const { return table_; }
    ClientTableModel* tableModel() const { return model_; }
    // "Drill" of a row, as a click on its cell does.
    void drill(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyClients();
    void fitTable();
    void measureColumns();
    void fitColumns();
    int cellMargin() const;
    int headingMargin() const;

    TroubleshooterController& controller_;
    QPushButton* back_ = nullptr;
    QLabel* windowLabel_ = nullptr;
    QList<StatCard*> cards_;
    QLabel* chartHeading_ = nullptr;
    StackedBarChartView* chart_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QTableView* table_ = nullptr;
    ClientTableModel* model_ = nullptr;
    static constexpr int kClientColumns = ClientTableModel::kDrillColumn + 1;
    std::array<int, kClientColumns> oneLine_{}; // each column's width with its heading on one line
    std::array<int, kClientColumns> twoLines_{};
    StackedClientDelegate* stacked_ = nullptr;
    int oneRowHeight_ = 0;
};

class CallStepPage : public QWidget {
    Q_OBJECT
public:
    CallStepPage(TroubleshooterController& controller, QWidget* parent = nullptr);

    QPushButton* backButton() const { return back_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QList<StatCard*> cards() const { return cards_; }
    QWidget* breakdownRow() const { return breakdown_; }
    PieChartView* breakdownChart() const { return pie_; }
    QLabel* adviceTitle() const { return adviceTitle_; }
    QLabel* adviceLines() const { return adviceLines_; }
    BarChartView* operationsChart() const { return operations_; }
    DataTableView<TargetSummary>* targetsTable() const { return targets_; }
    QLabel* ddrNote() const { return ddrNote_; }
    DataTableView<TopCallStatsEntry>* callsTable() const { return calls_; }
    AlertBox* noDataAlert() const { return alert_; }

private:
    void applyCalls();
    void applyColumns();

    TroubleshooterController& controller_;
    QPushButton* back_ = nullptr;
    WrappedOutsideTextLabel* subtitle_ = nullptr;
    QList<StatCard*> cards_;
    QWidget* breakdown_ = nullptr;
    PieChartView* pie_ = nullptr;
    QLabel* adviceTitle_ = nullptr;
    QLabel* adviceLines_ = nullptr;
    QWidget* callsSection_ = nullptr;
    BarChartView* operations_ = nullptr;
    DataTableView<TargetSummary>* targets_ = nullptr;
    QLabel* ddrNote_ = nullptr;
    DataTableView<TopCallStatsEntry>* calls_ = nullptr;
    QVBoxLayout* alertSlot_ = nullptr;
    AlertBox* alert_ = nullptr;
};

} // namespace quorvane
