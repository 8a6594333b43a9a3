#pragma once

// The generic data table over rows of type E: sortable, searchable, paged,
// with selection across pages, copy as TSV, CSV export and printing of the
// page. The rows are any random-access collection of E (an EntryView<E> of log
// entries, a std::vector<E> of aggregated rows); rows with an integral `id`
// are identified by it, other rows by their `rowKey`, so a selection follows
// its row through new rows, a sort or a search.
//
//     auto* table = new DataTableView<AccessLogEntry>(entries, columns,
//         {.pageSize = 50, .exportFilename = u"access"_s, .defaultSortColumn = 0,
//          .defaultSortAscending = false, .printTitle = tr("Access Log")});
//     table->setOnAnalyzeWithAI([](const std::vector<AccessLogEntry>& rows) { ... });

#include "components/table/DataTableViewBase.h"
#include "components/table/TableSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

template <typename E> class DataTableView : public DataTableViewBase {
public:
    using Column = DataTableColumn<E>;
    // Called on the GUI thread with the rows to explain, in shown order.
    using AnalyzeAction = std::function<void(const std::vector<E>& rows)>;

    explicit DataTableView(std::vector<Column> columns, DataTableOptions options = {},
                           QWidget* parent = nullptr)
        : DataTableViewBase(std::move(options), parent)
        , columns_(std::make_shared<const std::vector<Column>>(std::move(columns))) {}

    template <typename Items>
    DataTableView(Items items, std::vector<Column> columns, DataTableOptions options = {},
                  QWidget* parent = nullptr)
        : DataTableView(std::move(columns), std::move(options), parent) {
        setItems(std::move(items));
    }

    // New rows: the current search and sort run again over them.
    template <typename Items> void setItems(Items items) {
        controller().setSource(makeTableSource<E>(std::move(items), columns_));
    }

    const std::vector<Column>& columns() const { return *columns_; }
    // New columns over the same rows (names resolved anew, say): the user's
    // search, sort, page and selection stay. The columns keep their places.
    void setColumns(std::vector<Column> columns) {
        columns_ = std::make_shared<const std::vector<Column>>(std::move(columns));
        if (const auto rows = std::dynamic_pointer_cast<const TypedTableSource<E>>(controller().source()))
            controller().setSource(recolumnedTableSource<E>(rows, columns_));
    }

    // Present only while set; without it the row menu offers no AI items.
    void setOnAnalyzeWithAI(AnalyzeAction action) { analyze_ = std::move(action); }

    // Rows of the shown snapshot by position.
    std::vector<E> rowsAt(const std::vector<std::size_t>& positions) const {
        std::vector<E> rows;
        const auto* source = dynamic_cast<const TypedTableSource<E>*>(controller().shownSource().get());
        if (!source) return rows;
        rows.reserve(positions.size());
        for (std::size_t p : positions)
            rows.push_back(source->row(p));
        return rows;
    }
    std::vector<E> shownRowValues() const {
        return rowsAt(controller().shownRows(0, controller().shownCount()));
    }
    std::vector<E> pageRowValues() const { return rowsAt(controller().pageRows()); }
    std::vector<E> selectedRowValues() const { return rowsAt(controller().selectedShownRows()); }

protected:
    bool hasAnalyzeAction() const override { return static_cast<bool>(analyze_); }
    void analyzeRows(const std::vector<std::size_t>& rows) override {
        if (analyze_) analyze_(rowsAt(rows));
    }

private:
    std::shared_ptr<const std::vector<Column>> columns_;
    AnalyzeAction analyze_;
};

} // namespace quorvane
