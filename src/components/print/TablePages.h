#pragma once

// The printed pages of one table, one sheet each: at most `rowsPerPage` rows
// on a page, under the page header on the first page and under the same title
// followed by " (cont.)" on every later one.
//
// While every chunk of `rowsPerPage` rows fits its sheet, the pages are those
// chunks, as `chunked` cuts them. Rows that wrap onto two lines can make a
// chunk taller than its sheet; then the chunks are sized by the rows' measured
// heights instead (still at most `rowsPerPage` rows each), so that every sheet
// but the last is filled rather than a page spilling a few rows onto a sheet
// of their own.

#include "components/print/PrintPage.h"
#include "components/print/PrintableTable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

// How many rows each page takes, in order, for rows of the given heights
// under a table header of `headerHeight`: on the first page `firstRoom`
// points are left for the table, on later pages `laterRoom`. Every page takes
// at least one row; no pages for no rows or a page size below 1.
std::vector<std::size_t> tablePageRowCounts(const std::vector<double>& rowHeights, double headerHeight,
                                            double firstRoom, double laterRoom, std::int64_t rowsPerPage);

// The pages of `table`. `firstPage` heads the first page; later pages carry
// its title followed by " (cont.)" and `laterSubtitle`.
std::vector<PrintPage> printTablePages(const PrintPageHeader& firstPage,
                                       const std::optional<QString>& laterSubtitle, PrintableTable table,
                                       std::int64_t rowsPerPage, bool landscape);

// The same for a table long enough to want it: laying the rows out is the
// long part, and `progress(fraction)` (0…1) is asked along the way; its false
// stops the work, and then there are no pages. Any thread: the pages are
// plain values, painted later on the thread that prints them.
using TablePagesProgress = std::function<bool(double fraction)>;
std::optional<std::vector<PrintPage>> printTablePages(const PrintPageHeader& firstPage,
                                                      const std::optional<QString>& laterSubtitle,
                                                      PrintableTable table, std::int64_t rowsPerPage,
                                                      bool landscape, const TablePagesProgress& progress);

} // namespace quorvane
