#pragma once

// Printed parts the Client Stats, Server Stats and Top Call Stats pages have
// in common: the 11 pt section titles, the 9 pt lines of figures, charts
// re-created for paper at a fixed height, and tables that print only their
// first 50 rows in pages of 36 and say so in their subtitle when cut.
// Any thread.

#include "analysis/ChartSeries.h"
#include "components/charts/Chart.h"
#include "components/print/PrintPage.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "components/table/DataTableColumn.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kStatsPrintedRowLimit = 50;
inline constexpr std::int64_t kStatsRowsPerPrintPage = 36;
inline constexpr double kStatsPrintTableWidth = 540;

// " • ", the separator of subtitle parts and summary figures.
QString printBullet();
// "<lower> – <upper>", both in the medium date-and-time form.
QString dateRangeText(const DateRange& range);

// A tinted box of a semibold 10 pt title over 9 pt text, padded 6 pt, on
// `tint` at 15 % (the Client Stats outlier notice).
class PrintNotice : public PrintBlock {
public:
    PrintNotice(QString title, QString message, QColor tint);
    ~PrintNotice() override;
    double layout(double width) override;
    void paint(QPainter& painter, QPointF topLeft) const override;

private:
    QString title_;
    QString message_;
    QColor tint_;
    double width_ = 0;
    double height_ = 0;
    std::shared_ptr<PrintTextLayout> titleLayout_;
    std::shared_ptr<PrintTextLayout> messageLayout_;
};

void addPrintSectionTitle(PrintPage& page, const QString& title);
// Lines of 9 pt figures, black.
void addPrintLines(PrintPage& page, const QStringList& lines);
// `page` with `lines` (as addPrintLines writes them) above its content, under its header.
PrintPage withLeadingLines(const PrintPage& page, const QStringList& lines);
// A chart painted at `height` points across the page.
void addPrintChart(PrintPage& page, std::shared_ptr<const Chart> chart, double height);

// The subtitle of a table's pages: `subtitle`, and when the table was cut
// to its first `printed` of `total` rows, "first <printed> of <total> <unit>"
// (`cutNote` holds "%1" and "%2" for the two counts).
QString cutTableSubtitle(const QString& subtitle, std::size_t printed, std::size_t total,
                         const QString& cutNote);

// The pages of the first 50 of `rows` (any random-access collection, in its
// order), 36 to a page, titled `title` and then `title` " (cont.)".
template <typename Row, typename Rows>
void appendCappedTablePages(std::vector<PrintPage>& pages, const QString& title, const QString& subtitle,
                            const QString& cutNote, const std::vector<DataTableColumn<Row>>& columns,
                            const Rows& rows, const QDateTime& printDate) {
    const auto total = static_cast<std::size_t>(rows.size());
    if (total == 0) return;
    const std::size_t count = std::min(total, kStatsPrintedRowLimit);
    std::vector<Row> printed;
    printed.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        printed.push_back(rows[i]);
    const QString tableSubtitle = cutTableSubtitle(subtitle, count, total, cutNote);
    std::vector<PrintPage> table = printTablePages(
        PrintPageHeader{title, tableSubtitle, printDate}, tableSubtitle,
        PrintableTable(columns, printed, kStatsPrintTableWidth), kStatsRowsPerPrintPage, false);
    pages.insert(pages.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
}

} // namespace quorvane
