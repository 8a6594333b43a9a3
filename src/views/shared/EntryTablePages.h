#pragma once

// The printed entry table of an analysis screen: the first rows the screen
// shows, in its stored order (not the on-screen sort), on pages of at most
// `rowsPerPage` rows; a table cut short says so in its subtitle
// ("first 50 of 1,204 entries"). GUI thread only.

#include "components/print/PrintPage.h"
#include "components/print/PrintableTable.h"
#include "components/table/DataTableColumn.h"
#include "model/EntryView.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kPrintedEntryLimit = 50;
inline constexpr std::int64_t kEntriesPerPrintPage = 36;
inline constexpr double kPrintTableWidth = 540;

// `subtitle`, followed by " • first N of M entries" when `shown` exceeds `limit`.
QString entryTableSubtitle(const QString& subtitle, std::size_t shown, std::size_t limit);

// The table's pages under "<title>" and "<title> (cont.)", measured on
// sheets of the job's orientation.
std::vector<PrintPage> entryTablePages(const QString& title, const QString& subtitle, PrintableTable table,
                                       const QDateTime& printDate, std::int64_t rowsPerPage, bool landscape);

// The same texts for paper: no sort keys, no cell views, leading, the given
// widths (a column past the list takes the rest).
template <typename E>
std::vector<DataTableColumn<E>> entryPrintColumns(std::vector<DataTableColumn<E>> columns,
                                                  const std::vector<double>& widths) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].sortValue = {};
        columns[i].renderView = {};
        columns[i].numericSort = false;
        columns[i].alignment = ColumnAlignment::leading;
        columns[i].width = i < widths.size() ? std::optional<double>(widths[i]) : std::nullopt;
    }
    return columns;
}

// `landscape` is the orientation of the print job the pages go into.
template <typename E>
std::vector<PrintPage>
printEntryTablePages(const QString& title, const QString& subtitle,
                     const std::vector<DataTableColumn<E>>& columns, const EntryView<E>& shown,
                     const QDateTime& printDate, bool landscape, std::size_t limit = kPrintedEntryLimit,
                     std::int64_t rowsPerPage = kEntriesPerPrintPage, double tableWidth = kPrintTableWidth) {
    if (shown.empty()) return {};
    std::vector<E> rows;
    const std::size_t count = std::min(shown.size(), limit);
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(shown[i]);
    return entryTablePages(title, entryTableSubtitle(subtitle, shown.size(), limit),
                           PrintableTable(columns, rows, tableWidth), printDate, rowsPerPage, landscape);
}

} // namespace quorvane
