#pragma once

// The texts a data table writes from its rows: tab-separated text for the
// clipboard and comma-separated text for export. `rows` are positions in the
// source, in the order to write them.

#include "components/table/TableSource.h"
#include "components/table/rows/CSVExport.h"
#include "components/table/rows/TableSelection.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

// Header of the labels as they are, then one line per row; in a cell every tab
// and then every line feed becomes a space (carriage returns stay). Lines are
// joined by "\n" with none after the last.
QString tsvForRows(const TableSource& source, const std::vector<std::size_t>& rows);
// The same for the rows of `shown` at the set positions of `selected`, in
// shown order, for a worker, encoded as UTF-8 as the clipboard takes it: asks
// `cancelled` and tells `rowsDone` every few thousand rows; none once
// cancelled. Any thread.
std::optional<QByteArray> tsvForSelection(const ShownList& shown, const PositionBits& selected,
                                          const std::function<bool()>& cancelled,
                                          const std::function<void(std::size_t rowsDone)>& rowsDone);

// The CSV text (CSVExport.h) of the rows under every column's label and text.
QString csvForRows(const TableSource& source, const std::vector<std::size_t>& rows);
// The same rows for writing as they are made (on a worker): `order` gives the
// positions in the source (null: every row in the source's order). Holds the
// snapshot and the order, never the table.
CsvRows csvRowsOf(TableSourcePtr source, std::shared_ptr<const RowOrder> order);

} // namespace quorvane
