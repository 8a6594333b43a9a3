/*
 * Turns an entry table into titled print pages and extends the subtitle when the table holds fewer
 * rows than the screen shows.
 */
#include "views/shared/EntryTablePages.h"

#include "components/print/TablePages.h"
#include "model/Formatting.h"

#include <QCoreApplication>

namespace quorvane {

QString entryTableSubtitle(const QString& subtitle, std::size_t shown, std::size_t limit) {
    // Exactly `limit` entries count as complete: 50 of 50 leaves the subtitle alone, 51 adds
    // "first 50 of 51 entries".
    if (shown <= limit) return subtitle;
    return subtitle + QStringLiteral(" \u2022 ") +
           QCoreApplication::translate("quorvane::EntryTablePages", "first %1 of %2 entries")
               .arg(QString::number(limit), formatDecimal(static_cast<std::int64_t>(shown)));
}

std::vector<PrintPage> entryTablePages(const QString& title, const QString& subtitle, PrintableTable table,
                                       const QDateTime& printDate, std::int64_t rowsPerPage, bool landscape) {
    return printTablePages(PrintPageHeader{title, subtitle, printDate}, subtitle, std::move(table),
                           rowsPerPage, landscape);
}

} // namespace quorvane
