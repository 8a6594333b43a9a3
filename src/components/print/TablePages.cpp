#include "components/print/TablePages.h"

#include "components/print/Chunked.h"
#include "components/print/PrintRenderer.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// The height a page's table has on its sheet, below the page header, as
// layoutSheets lays the page out: at the table's width, shrunk to the sheet
// when the table is wider.
double roomBelow(const PrintPageHeader& header, double width, bool landscape) {
    const SheetGeometry geometry = SheetGeometry::letter(landscape);
    const double scale = std::min(geometry.content.width() / width, 1.0);
    PrintPageHeaderView view(header);
    // Half a point to spare, so that sums in another order never tip a full
    // sheet over its edge.
    return geometry.content.height() / scale - view.layout(width) - PrintPage::kDefaultSpacing - 0.5;
}

} // namespace

std::vector<std::size_t> tablePageRowCounts(const std::vector<double>& rowHeights, double headerHeight,
                                            double firstRoom, double laterRoom, std::int64_t rowsPerPage) {
    std::vector<std::size_t> counts;
    if (rowsPerPage < 1) return counts;
    const auto roomFor = [&](std::size_t page) { return (page == 0 ? firstRoom : laterRoom) - headerHeight; };

    // Pages of `rowsPerPage` rows, while every one of them fits its sheet.
    const auto chunks = chunked(rowHeights, rowsPerPage);
    bool fit = true;
    for (std::size_t page = 0; page < chunks.size() && fit; ++page)
        fit = std::accumulate(chunks[page].begin(), chunks[page].end(), 0.0) <= roomFor(page);
    if (fit) {
        for (const auto& chunk : chunks)
            counts.push_back(chunk.size());
        return counts;
    }

    // A chunk runs past its sheet: fill each sheet with as many rows as fit.
    const auto most = static_cast<std::size_t>(rowsPerPage);
    for (std::size_t next = 0; next < rowHeights.size();) {
        const double room = roomFor(counts.size());
        std::size_t count = 0;
        double used = 0;
        while (next + count < rowHeights.size() && count < most &&
               (count == 0 || used + rowHeights[next + count] <= room)) {
            used += rowHeights[next + count];
            ++count;
        }
        counts.push_back(count);
        next += count;
    }
    return counts;
}

std::vector<PrintPage> printTablePages(const PrintPageHeader& firstPage,
                                       const std::optional<QString>& laterSubtitle, PrintableTable table,
                                       std::int64_t rowsPerPage, bool landscape) {
    return *printTablePages(firstPage, laterSubtitle, std::move(table), rowsPerPage, landscape, {});
}

std::optional<std::vector<PrintPage>> printTablePages(const PrintPageHeader& firstPage,
                                                      const std::optional<QString>& laterSubtitle,
                                                      PrintableTable table, std::int64_t rowsPerPage,
                                                      bool landscape, const TablePagesProgress& progress) {
    const SheetGeometry geometry = SheetGeometry::letter(landscape);
    const double width = std::max(geometry.content.width(), table.naturalWidth());
    if (progress) {
        const bool done = table.layoutRows([&](std::size_t rows, std::size_t total) {
            return progress(total == 0 ? 1.0 : static_cast<double>(rows) / static_cast<double>(total));
        });
        if (!done) return std::nullopt;
    }
    table.layout(width);
    const PrintPageHeader laterPage{continuedTitle(firstPage.title), laterSubtitle, firstPage.printDate};
    const std::vector<std::size_t> counts =
        tablePageRowCounts(table.rowHeights(), table.headerHeight(), roomBelow(firstPage, width, landscape),
                           roomBelow(laterPage, width, landscape), rowsPerPage);

    std::vector<PrintPage> pages;
    std::size_t begin = 0;
    for (std::size_t count : counts) {
        PrintPage page(pages.empty() ? firstPage : laterPage);
        page.add(table.rows(begin, begin + count));
        pages.push_back(std::move(page));
        begin += count;
    }
    return pages;
}

} // namespace quorvane
