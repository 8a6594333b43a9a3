/*
 * Writes table rows as tab-separated or comma-separated text. The two tab-separated functions
 * share the header and line helpers and differ in their input: a list of source positions, or set
 * bits that are mapped through the shown order. The second can be stopped midway. CSV is either
 * built here through csvText or handed on as a callback for a streaming writer.
 */
#include "components/table/rows/TableText.h"

#include "components/table/rows/CSVExport.h"
#include "model/Timestamps.h"

namespace quorvane {

namespace {

QString tsvHeader(const TableSource& source) {
    QString text;
    for (int c = 0; c < source.columnCount(); ++c) {
        if (c > 0) text += u'\t';
        text += source.column(c).label;
    }
    return text;
}

void appendTsvLine(QString& text, const TableSource& source, std::size_t row) {
    // Each line brings its own leading line feed, so this must follow the header.
    text += u'\n';
    for (int c = 0; c < source.columnCount(); ++c) {
        if (c > 0) text += u'\t';
        QString cell = source.text(row, c);
        // A tab or line feed left in a cell would split it into extra columns or rows when pasted.
        cell.replace(u'\t', u' ').replace(u'\n', u' ');
        text += cell;
    }
}

} // namespace

QString tsvForRows(const TableSource& source, const std::vector<std::size_t>& rows) {
    const DateTimeBatch batch;
    QString text = tsvHeader(source);
    for (std::size_t row : rows)
        appendTsvLine(text, source, row);
    return text;
}

std::optional<QByteArray> tsvForSelection(const ShownList& shown, const PositionBits& selected,
                                          const std::function<bool()>& cancelled,
                                          const std::function<void(std::size_t rowsDone)>& rowsDone) {
    // An empty array, not an empty optional, because the caller reads the latter as cancelled.
    if (!shown.source) return QByteArray();
    const DateTimeBatch batch;
    // Encoded line by line: the text is never held twice, as a string and as bytes.
    QByteArray text = tsvHeader(*shown.source).toUtf8();
    QString line;
    std::size_t done = 0;
    bool stopped = false;
    selected.forEach([&](std::size_t i) {
        // Positions come in ascending order, so the first one past the list ends the walk.
        if (i >= shown.size()) return false;
        line.resize(0); // keeps its capacity
        appendTsvLine(line, *shown.source, shown.row(i));
        text += line.toUtf8();
        // For 5000 rows this reports at 2048 and 4096; the remaining 904 are not reported.
        if (++done % 2048 == 0) {
            if (rowsDone) rowsDone(done);
            stopped = cancelled && cancelled();
        }
        return !stopped;
    });
    // The second question catches a cancel that came after the last check in the walk, so a late
    // one still yields no text.
    if (stopped || (cancelled && cancelled())) return std::nullopt;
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
    // Must be read before the captures below empty both pointers.
    rows.rowCount = order ? order->size() : source->size();
    // Owning the snapshot and the order keeps them alive for as long as the callback exists, even
    // if the table moves on to other data.
    rows.cell = [source = std::move(source), order = std::move(order)](std::size_t i, int column) {
        return source->text(order ? (*order)[i] : i, column);
    };
    return rows;
}

} // namespace quorvane
