#pragma once

// The Access log screen: five summary cards, the live server strip (while
// connected), the Database Activity and Client Types cards, User Activity,
// and the table of the window's date-filtered Access entries narrowed by the
// action picker and by the database or user clicked in the sections. The
// figures come from the controller's background pass; the table is read
// straight from the window's entries. The screen prints its own pages when
// the window asks for a print while it is shown.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "model/LogEntries.h"
#include "views/access/AccessLogPrint.h"

#include <QList>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvane {

class PrintAfterRun;

class AccessLiveServerPanel;
class AnalyzingOverlay;
class AccessLogController;
class AppState;
class DatabaseActivitySection;
class PieChartView;
class StatCard;
class UserActivitySection;

class AccessLogView : public QWidget {
    Q_OBJECT
public:
    explicit AccessLogView(AppState& appState, QWidget* parent = nullptr);
    ~AccessLogView() override;

    AccessLogController& controller() const { return *controller_; }

    QString subtitle() const; // the loaded Access file names
    QList<StatCard*> cards() const { return cards_; }
    QComboBox* actionPicker() const { return actionPicker_; }
    QPushButton* clearButton() const { return clearButton_; }
    QLabel* clientChip() const { return clientChip_; }
    QLabel* databaseChip() const { return databaseChip_; }
    PieChartView* clientTypeChart() const { return clientTypeChart_; }
    DataTableView<AccessLogEntry>* table() const { return table_; }
    DatabaseActivitySection* databaseSection() const { return databaseSection_; }
    UserActivitySection* userSection() const { return userSection_; }
    AccessLiveServerPanel* liveServerPanel() const { return livePanel_; }
    QWidget* activityCards() const { return activityCards_; }
    AnalyzingOverlay* computingOverlay() const { return overlay_; }

    // The screen's state as the printed pages read it.
    AccessPrintInput printInput() const;
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant's, to the print dialog.
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildFilterBar();
    void refreshEntries();
    void refreshTotal();
    void refreshResults();
    void refreshFilters();
    void refreshActionPicker();
    void refreshServer();
    void refreshAnalyzeAction();

    AppState& appState_;
    AccessLogController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<StatCard*> cards_;
    AccessLiveServerPanel* livePanel_ = nullptr;
    QWidget* activityCards_ = nullptr;
    DatabaseActivitySection* databaseSection_ = nullptr;
    UserActivitySection* userSection_ = nullptr;
    PieChartView* clientTypeChart_ = nullptr;
    DataTableView<AccessLogEntry>* table_ = nullptr;
    QComboBox* actionPicker_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* clientChip_ = nullptr;
    QLabel* databaseChip_ = nullptr;
    AnalyzingOverlay* overlay_ = nullptr;
};

} // namespace quorvane
