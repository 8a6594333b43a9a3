#pragma once

// The Web Publishing crash log screen: three cards (the events, the distinct
// threads, the entries with a stack trace) over the table of every entry in
// the window's date range, whose stack-frame counts above 0 stand out in
// orange. Its pages list the first 50 entries, or say "No events.".
// GUI thread only.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableView.h"
#include "views/shared/EntryTableSlot.h"
#include "views/webpublishing/FmscwpcController.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

class QLabel;

namespace quorvane {

class PrintAfterRun;

class AppState;
class StatCard;

std::vector<DataTableColumn<FmscwpcEntry>> fmscwpcTableColumns();
std::vector<DataTableColumn<FmscwpcEntry>> fmscwpcPrintColumns();
// "<n> events • <m> unique threads", then the table's pages (or "No events.").
std::vector<PrintPage> fmscwpcPrintPages(const EntryView<FmscwpcEntry>& entries, const QDateTime& printDate);

class FmscwpcView : public QWidget {
    Q_OBJECT
public:
    explicit FmscwpcView(AppState& appState, QWidget* parent = nullptr);

    FmscwpcController& controller() const { return *controller_; }
    std::vector<PrintPage> printPages() const;
    // Own pages then the assistant\'s, built on the print job\'s thread.
    PrintJobSpec printJob() const;
    void printDocument();

    QString subtitle() const;
    QList<StatCard*> cards() const { return cards_; }
    DataTableView<FmscwpcEntry>* entryTable() const { return table_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshSummary();

    AppState& appState_;
    FmscwpcController* controller_;
    PrintAfterRun* printAfterRun_ = nullptr; // a print asked for during a run waits for it
    QLabel* subtitleLabel_ = nullptr;
    QList<StatCard*> cards_;
    EntryTableSlot tableSlot_;
    DataTableView<FmscwpcEntry>* table_ = nullptr;
};

} // namespace quorvane
