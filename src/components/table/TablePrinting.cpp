/*
 * Takes table rows from cell texts to printed sheets. makeTablePrintJob reads the texts out of the
 * source, printTableJob gives them to the one installed handler, and printTableWithDialog is a
 * handler that wraps them in a job spec. Since the job holds plain texts, tablePrintPages can lay
 * it out later without the table.
 */
#include "components/table/TablePrinting.h"

#include "components/print/PrintJob.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintSequence.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/Formatting.h"

#include <QApplication>
#include <QCoreApplication>

namespace quorvane {

namespace {

// Made on first use, so a handler can be installed at any point of start-up; it stays empty until
// then.
TablePrintHandler& handler() {
    static TablePrintHandler h;
    return h;
}

// Gives the free functions below a tr() whose texts are looked up in the DataTableViewBase
// context.
struct TablePrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::DataTableViewBase)
};

} // namespace

void setTablePrintHandler(TablePrintHandler h) {
    handler() = std::move(h);
}

bool printTableJob(const TablePrintJob& job) {
    // The handler is tested before the call because calling an empty std::function throws.
    if (handler() && handler()(job)) return true;
    QApplication::beep();
    return false;
}

// Keeps the order of the given positions, and puts one cell per column in column order.
TablePrintJob makeTablePrintJob(const TableSource& source, const std::vector<std::size_t>& rows,
                                const QString& title, const QString& subtitle) {
    TablePrintJob job{title, subtitle, source.columns(), {}};
    job.rows.reserve(rows.size());
    for (std::size_t row : rows) {
        QStringList cells;
        for (int c = 0; c < source.columnCount(); ++c)
            cells << source.text(row, c);
        job.rows.push_back(std::move(cells));
    }
    return job;
}

std::vector<PrintPage> tablePrintPages(const TablePrintJob& job, const QDateTime& printDate) {
    std::vector<PrintPage> pages;
    if (job.rows.empty()) {
        PrintPage page(PrintPageHeader{job.title, TablePrintText::tr("0 rows"), printDate});
        page.addText(TablePrintText::tr("No rows to print."), printFont(9), Qt::black);
        pages.push_back(std::move(page));
        return pages;
    }
    std::vector<PrintTableColumn> columns;
    for (const auto& c : job.columns)
        columns.push_back(PrintTableColumn{c.label, c.numericSort || c.hasSortValue, c.width,
                                           qtAlignment(c.alignment), c.kind});
    const double width = SheetGeometry::letter(true).content.width();
    const auto rows = static_cast<std::int64_t>(job.rows.size());
    // 50 rows with the subtitle "50 rows shown" give "50 rows • 50 rows shown". Both values go
    // into one arg() call, so a "%1" inside the job's subtitle is not replaced.
    const QString subtitle = rows == 1
                                 ? TablePrintText::tr("1 row \u2022 %1").arg(job.subtitle)
                                 : TablePrintText::tr("%1 rows \u2022 %2", nullptr, pluralFormCount(rows))
                                       .arg(formatDecimal(rows), job.subtitle);
    return printTablePages(PrintPageHeader{job.title, subtitle, printDate}, QString(),
                           PrintableTable(std::move(columns), job.rows, width), kTableRowsPerPrintPage, true);
}

// The lambda holds its own copy of the job and the time at which the spec was made, so the printed
// date does not depend on when the layout runs.
PrintJobSpec tablePrintJobSpec(const TablePrintJob& job) {
    PrintJobSpec jobSpec;
    jobSpec.title = printJobTitle(job.title);
    jobSpec.landscape = true;
    // The job holds the cell texts: the pages are laid out on the print thread.
    jobSpec.build =
        pageBuild([job, now = QDateTime::currentDateTime()] { return tablePrintPages(job, now); });
    return jobSpec;
}

// True means only that the job was handed over, so printTableJob does not beep for a later
// failure.
bool printTableWithDialog(const TablePrintJob& job) {
    PrintJob::print(QApplication::activeWindow(), tablePrintJobSpec(job));
    return true;
}

} // namespace quorvane
