#include "components/TablePrinting.h"

#include <QApplication>

namespace quorvane {

namespace {
TablePrintHandler& handler() {
    static TablePrintHandler h;
    return h;
}
} // namespace

void setTablePrintHandler(TablePrintHandler h) {
    handler() = std::move(h);
}

bool printTableJob(const TablePrintJob& job) {
    if (handler() && handler()(job)) return true;
    QApplication::beep();
    return false;
}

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

} // namespace quorvane
