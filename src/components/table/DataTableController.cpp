#include "components/table/DataTableController.h"

#include "components/table/TableRowsPerPage.h"
#include "components/table/sorting/TableWork.h"
#include "model/Numeric.h"

#include <algorithm>
#include <limits>

namespace quorvane {

DataTableController::DataTableController(DataTableOptions options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , model_(this) {
    model_.setSelectionTest([this](std::uint64_t id) { return isSelected(id); });
    debounce_.setSingleShot(true);
    debounce_.setInterval(kSearchDelayMs);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        setCurrentPage(0, QStringLiteral("1"));
        recomputeFilteredRows();
    });
    connect(&TableRowsPerPage::shared(), &TableRowsPerPage::valueChanged, this, [this] {
        if (!options_.printTitle) return;
        setCurrentPage(0, QStringLiteral("1"));
    });
    pageInput_ = QStringLiteral("1");
}

DataTableController::~DataTableController() = default; // a running search stops at its next row

// --- rows ---

void DataTableController::setSource(TableSourcePtr source) {
    source_ = std::move(source);
    if (!shownSource_) {
        // Until the first result arrives the rows show in the caller's order
        // (a result made at once is shown in their place straight away).
        shownSource_ = source_;
        shown_.reset();
        if (!showsRowsAtOnce()) refreshModel();
    }
    recomputeFilteredRows();
}

std::size_t DataTableController::shownCount() const {
    if (shown_) return shown_->size();
    return shownSource_ ? shownSource_->size() : 0;
}

std::size_t DataTableController::shownRow(std::size_t index) const {
    return shown_ ? (*shown_)[index] : index;
}

std::vector<std::size_t> DataTableController::shownRows(std::size_t first, std::size_t end) const {
    end = std::min(end, shownCount());
    std::vector<std::size_t> rows;
    if (first >= end) return rows;
    rows.reserve(end - first);
    for (std::size_t i = first; i < end; ++i)
        rows.push_back(shownRow(i));
    return rows;
}

// --- search and sort ---

void DataTableController::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    emit searchTextChanged();
    debounce_.start(); // restarts the delay on every change
}

void DataTableController::toggleSort(int column) {
    if (!sortColumn_ || *sortColumn_ != column) {
        sortColumn_ = column;
        sortAscending_ = true;
    } else if (sortAscending_) {
        sortAscending_ = false;
    } else {
        sortColumn_.reset();
    }
    emit sortChanged();
    recomputeFilteredRows();
}

void DataTableController::recomputeFilteredRows() {
    if (!source_) {
        work_.cancel();
        return;
    }
    const SortSetting sort{sortColumn_, sortAscending_};
    if (showsRowsAtOnce()) {
        TextBudget budget(kSynchronousSearchCharacters, kSynchronousSearchLongestText);
        if (auto result = computeShownRows(*source_, searchText_, sort, {}, &budget)) {
            work_.cancel(); // supersedes any running search
            shownSource_ = source_;
            publish(result->order);
            setFiltering(false);
            return;
        }
        // Long texts (a message of a million characters): a worker searches
        // them, and the rows shown so far stay meanwhile.
        if (model_.source() != shownSource_) refreshModel();
    }

    setFiltering(true);
    work_.start([source = source_, query = searchText_,
                 sort](const WorkToken& token) { return computeShownRows(*source, query, sort, token); },
                [this, source = source_](std::optional<ShownRows>&& result) {
                    if (!result) return;
                    shownSource_ = source;
                    publish(result->order);
                    setFiltering(false);
                });
}

bool DataTableController::showsRowsAtOnce() const {
    const bool sorted = sortColumn_ && *sortColumn_ >= 0 && *sortColumn_ < source_->columnCount();
    return (searchText_.isEmpty() && !sorted) || source_->size() <= synchronousLimit_;
}

void DataTableController::publish(std::shared_ptr<const RowOrder> order) {
    shown_ = std::move(order);
    refreshModel();
    emit shownRowsChanged();
    emit pageChanged();
}

void DataTableController::setFiltering(bool filtering) {
    if (filtering_ == filtering) return;
    filtering_ = filtering;
    emit filteringChanged(filtering);
}

void DataTableController::refreshModel() {
    model_.setPage(shownSource_, shown_, firstIndex(), endIndex());
}

void DataTableController::tableShown() {
    if (!didSetDefaults_) {
        sortColumn_ = options_.defaultSortColumn;
        sortAscending_ = options_.defaultSortAscending;
        didSetDefaults_ = true;
        emit sortChanged();
        recomputeFilteredRows();
    }
    TableRowsPerPage::shared().normalise();
    setCurrentPage(currentPage_, QString::number(shownPage() + 1));
}

// --- paging ---

int DataTableController::rowsPerPage() const {
    const int rows = options_.printTitle ? TableRowsPerPage::shared().value() : options_.pageSize;
    return std::max(1, rows); // a hand-edited setting must not divide by zero
}

int DataTableController::pageCount() const {
    const std::size_t per = static_cast<std::size_t>(rowsPerPage());
    const std::size_t pages = (shownCount() + per - 1) / per;
    return static_cast<int>(std::clamp<std::size_t>(pages, 1, std::numeric_limits<int>::max()));
}

std::size_t DataTableController::firstIndex() const {
    return static_cast<std::size_t>(shownPage()) * static_cast<std::size_t>(rowsPerPage());
}

std::size_t DataTableController::endIndex() const {
    return std::min(shownCount(), firstIndex() + static_cast<std::size_t>(rowsPerPage()));
}

void DataTableController::setCurrentPage(int page, QString input) {
    currentPage_ = page;
    pageInput_ = std::move(input);
    refreshModel();
    emit pageChanged();
}

void DataTableController::goToPage(qint64 page) {
    const int target = static_cast<int>(std::clamp<qint64>(page, 0, pageCount() - 1));
    setCurrentPage(target, QString::number(target + 1));
}

void DataTableController::setPageInput(const QString& text) {
    pageInput_ = text;
}

void DataTableController::submitPageJump() {
    const QByteArray text = pageInput_.toUtf8();
    const auto number =
        parseInt64Strict(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!number) {
        goToPage(shownPage());
        return;
    }
    goToPage(*number < 1 ? 0 : *number - 1);
}

void DataTableController::resetPageInput() {
    setCurrentPage(currentPage_, QString::number(shownPage() + 1));
}

void DataTableController::setStoredRowsPerPage(int rows) {
    TableRowsPerPage::shared().setValue(rows);
}

// --- selection ---

void DataTableController::selectOnly(std::size_t row) {
    if (!shownSource_ || row >= shownSource_->size()) return;
    const std::uint64_t id = shownSource_->rowId(row);
    selection_ = {id};
    anchor_ = id;
    model_.selectionChanged();
    emit selectionChanged();
}

void DataTableController::toggleSelection(std::uint64_t id) {
    if (selection_.erase(id) == 0) {
        selection_.insert(id);
        anchor_ = id;
    }
    model_.selectionChanged();
    emit selectionChanged();
}

void DataTableController::extendSelection(std::size_t row) {
    if (!shownSource_ || row >= shownSource_->size()) return;
    if (!anchor_) return selectOnly(row);
    const std::uint64_t target = shownSource_->rowId(row);
    std::optional<std::size_t> a, b;
    const std::size_t n = shownCount();
    for (std::size_t i = 0; i < n && (!a || !b); ++i) {
        const std::uint64_t id = shownSource_->rowId(shownRow(i));
        if (!a && id == *anchor_) a = i;
        if (!b && id == target) b = i;
    }
    if (!a || !b) return selectOnly(row);
    selection_.clear();
    for (std::size_t i = std::min(*a, *b); i <= std::max(*a, *b); ++i)
        selection_.insert(shownSource_->rowId(shownRow(i)));
    model_.selectionChanged();
    emit selectionChanged();
}

std::vector<std::size_t> DataTableController::selectedShownRows() const {
    std::vector<std::size_t> rows;
    if (selection_.empty() || !shownSource_) return rows;
    const std::size_t n = shownCount();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t row = shownRow(i);
        if (isSelected(shownSource_->rowId(row))) rows.push_back(row);
    }
    return rows;
}

std::size_t DataTableController::selectedShownCount() const {
    if (selection_.empty() || !shownSource_) return 0;
    std::size_t found = 0;
    const std::size_t n = shownCount();
    // Done once every selected row is found.
    for (std::size_t i = 0; i < n && found < selection_.size(); ++i)
        if (isSelected(shownSource_->rowId(shownRow(i)))) ++found;
    return found;
}

// --- column widths ---

int DataTableController::columnCount() const {
    return source_ ? source_->columnCount() : 0;
}

std::optional<double> DataTableController::declaredColumnWidth(int column) const {
    if (auto it = columnWidths_.find(column); it != columnWidths_.end()) return it->second;
    if (column >= 0 && column < columnCount()) return source_->column(column).width;
    return std::nullopt;
}

std::optional<double> DataTableController::userColumnWidth(int column) const {
    if (auto it = columnWidths_.find(column); it != columnWidths_.end()) return it->second;
    return std::nullopt;
}

double DataTableController::columnWidth(int column) const {
    if (auto declared = declaredColumnWidth(column)) return *declared;
    if (auto it = measuredWidths_.find(column); it != measuredWidths_.end()) return it->second;
    return kFallbackWidth;
}

double DataTableController::minimumContentWidth() const {
    double total = 0;
    for (int c = 0; c < columnCount(); ++c)
        total += kPadding + source_->column(c).width.value_or(120.0);
    return total;
}

void DataTableController::recordMeasuredWidth(int column, double width) {
    measuredWidths_.try_emplace(column, width);
}

void DataTableController::commitColumnResize(int column, double offset) {
    for (int k = 0; k + 1 < columnCount(); ++k) {
        if (columnWidths_.count(k)) continue;
        double width = kFallbackWidth;
        if (auto it = measuredWidths_.find(k); it != measuredWidths_.end())
            width = it->second;
        else if (auto declared = source_->column(k).width)
            width = *declared;
        columnWidths_[k] = width;
    }
    columnWidths_[column] = std::max(kMinimumWidth, offset + columnWidth(column));
    emit columnWidthsChanged();
}

} // namespace quorvane
