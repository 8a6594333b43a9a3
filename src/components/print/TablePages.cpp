#include "components/print/TablePages.h"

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

std::vector<PrintPage> printTablePages(const PrintPageHeader& firstPage,
                                       const std::optional<QString>& laterSubtitle, PrintableTable table,
                                       std::int64_t rowsPerPage, bool landscape) {
    return *printTablePages(firstPage, laterSubtitle, std::move(table), rowsPerPage, landscape, {});
}

std::optional<std::vector<PrintPage>> printTablePages(const PrintPageHeader& firstPage,
                                                      const std::optional<QString>& laterSubtitle,
                                                      PrintableTable table, std::int64_t rowsPerPage,
                                                      bool landscape, const TablePagesProgress& progress) {
    const PrintPageHeader laterPage{continuedTitle(firstPage.title), laterSubtitle, firstPage.printDate};
    const std::vector<QStringList>& cells = table.cells();
    const std::size_t most = static_cast<std::size_t>(std::max<std::int64_t>(rowsPerPage, 1));
    // The rows [begin, end) as a table of their own, its columns fitted to them and laid out.
    const auto pageTable = [&](std::size_t begin, std::size_t end) {
        PrintableTable part(table.columns(),
                            std::vector<QStringList>(cells.begin() + static_cast<std::ptrdiff_t>(begin),
                                                     cells.begin() + static_cast<std::ptrdiff_t>(end)),
                            table.targetWidth());
        part.layoutRows();
        return part;
    };
    // How many of the part's rows fit below the header of page `page`.
    const auto fitting = [&](const PrintableTable& part, std::size_t page) {
        const double width = std::max(SheetGeometry::letter(landscape).content.width(), part.naturalWidth());
        double room = roomBelow(page == 0 ? firstPage : laterPage, width, landscape) - part.headerHeight();
        std::size_t count = 0;
        for (const double height : part.rowHeights()) {
            room -= height;
            if (room < 0 && count > 0) break;
            ++count;
        }
        return count;
    };

    // Each page takes the rows that fit its sheet, at most `rowsPerPage`, and
    // its columns fit the rows it shows: a figure's column is as wide as its
    // widest cell on the page, an empty column no wider than its label.
    std::vector<PrintPage> pages;
    for (std::size_t begin = 0; begin < cells.size();) {
        if (progress && !progress(static_cast<double>(begin) / static_cast<double>(cells.size())))
            return std::nullopt;
        PrintableTable part = pageTable(begin, std::min(begin + most, cells.size()));
        const std::size_t count = fitting(part, pages.size());
        if (count < part.cells().size()) {
            // Fewer rows: fitted to those alone they usually wrap less; when
            // they do not fit so, the widths fitted to more rows hold them.
            PrintableTable fewer = pageTable(begin, begin + count);
            part = fitting(fewer, pages.size()) == count ? std::move(fewer) : part.rows(0, count);
        }
        PrintPage page(pages.empty() ? firstPage : laterPage);
        page.add(std::move(part));
        pages.push_back(std::move(page));
        begin += count;
    }
    if (progress && !progress(1.0)) return std::nullopt;
    return pages;
}

} // namespace quorvane
