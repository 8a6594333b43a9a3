#pragma once

// What a data table's "Print" button hands to the print pipeline: the title,
// the subtitle and the page's rows as cell texts under the table's columns.
// The application installs the handler that prints it (printTableWithDialog);
// tests install their own.

#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"
#include "components/table/TableSource.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quorvane {

struct TablePrintJob {
    QString title;    // the table's print title
    QString subtitle; // "N rows shown"
    std::vector<TableColumnInfo> columns;
    std::vector<QStringList> rows; // one text per column
};

// Returns false when the print could not start.
using TablePrintHandler = std::function<bool(const TablePrintJob& job)>;

void setTablePrintHandler(TablePrintHandler handler); // GUI thread
// Runs the handler; without one, or when it fails, the system beep sounds.
bool printTableJob(const TablePrintJob& job);

TablePrintJob makeTablePrintJob(const TableSource& source, const std::vector<std::size_t>& rows,
                                const QString& title, const QString& subtitle);

// At most this many rows on each printed sheet of a table's page.
inline constexpr std::int64_t kTableRowsPerPrintPage = 30;

// The landscape pages of a job: the rows 720 pt wide, at most 30 to a sheet;
// the first sheet headed by the title and "<N> rows • <subtitle>", later ones
// by the title with " (cont.)" and an empty subtitle. No rows give one sheet
// with the subtitle "0 rows" and "No rows to print.".
std::vector<PrintPage> tablePrintPages(const TablePrintJob& job, const QDateTime& printDate);

// The print job of those pages, landscape, as "Quorvane — <title>".
PrintJobSpec tablePrintJobSpec(const TablePrintJob& job);

// The application's handler: the job's pages to the print dialog, landscape,
// as "Quorvane — <title>", without AI pages, through a PrintJob (the call
// returns at once; the job reports its own failures). True.
bool printTableWithDialog(const TablePrintJob& job);

} // namespace quorvane
