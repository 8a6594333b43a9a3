#pragma once

// The printed pages of one table, one sheet each: at most `rowsPerPage` rows
// on a page, under the page header on the first page and under the same title
// followed by " (cont.)" on every later one.
//
// Each page takes as many rows as fit its sheet, up to `rowsPerPage`, so that
// every sheet but the last is filled even where rows wrap onto two lines, and
// each page's columns are fitted to the rows it shows (see PrintableTable).

#include "components/print/PrintPage.h"
#include "components/print/PrintableTable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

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
