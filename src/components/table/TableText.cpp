/*
 * Turns rows of a table source into text, either whole at once or cell by cell on demand. The
 * first two functions walk the given row positions and return a finished string, while csvRowsOf
 * returns labels, a row count and a callback that a writer calls later.
 */
#include "components/table/TableText.h"

#include "components/table/CSVExport.h"
#include "model/Timestamps.h"

namespace quorvane {

QString tsvForRows(const TableSource& source, const std::vector<std::size_t>& rows) {
    const DateTimeBatch batch;
    const int columns = source.columnCount();
    QString text;
    for (int c = 0; c < columns; ++c) {
        if (c > 0) text += u'\t';
        text += source.column(c).label;
    }
    for (std::size_t row : rows) {
        // The line feed goes in front of a row, so an empty row list gives the header line alone.
        text += u'\n';
        for (int c = 0; c < columns; ++c) {
            if (c > 0) text += u'\t';
            QString cell = source.text(row, c);
            cell.replace(u'\t', u' ').replace(u'\n', u' ');
            text += cell;
        }
    }
    return text;
}

QString csvForRows(const TableSource& source, const std::vector<std::size_t>& rows) {
    const DateTimeBatch batch;
    QStringList labels;
    for (const auto& column : source.columns())
        labels << column.label;
    return csvText(labels, rows.size(),
                   [&](std::size_t i, int column) { return source.text(rows[i], column); });
}

CsvRows csvRowsOf(TableSourcePtr source, std::shared_ptr<const RowOrder> order) {
    CsvRows rows;
    if (!source) return rows;
    for (const auto& column : source->columns())
        rows.labels << column.label;
    rows.rowCount = order ? order->size() : source->size();
    // The count is taken above because these captures move both pointers out. With an order of {5,
    // 2}, index 0 reads source row 5.
    rows.cell = [source = std::move(source), order = std::move(order)](std::size_t i, int column) {
        return source->text(order ? (*order)[i] : i, column);
    };
    return rows;
}

} // namespace quorvane
