#pragma once

// What a data table's "Print" button hands to the print pipeline: the title,
// the subtitle and the page's rows as cell texts under the table's columns.
// The pipeline installs one handler for the whole application.

#include "components/TableSource.h"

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

} // namespace quorvane
