/*
 * Keeps a table's state between its data source and its view: the order of rows after search and
 * sort, the page, the selection and the column widths. A new source, search text or sort goes
 * through recomputeFilteredRows, which computes at once or on a worker; publish then swaps in the
 * order, carries the selection over and refreshes the model. source_ is the newest data, while
 * shownSource_ and shown_ describe what is on screen, so they can differ while a worker runs. The
 * selection is a bit per shown position plus a sorted list of ids, and its bits hold only for the
 * list in selectionBasis_.
 */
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
    model_.setSelectionTest([this](std::size_t index) { return isShownSelected(index); });
    debounce_.setSingleShot(true);
    debounce_.setInterval(kSearchDelayMs);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        // The old page number means nothing in a differently filtered list, so a search starts
        // again at the first page.
        setCurrentPage(0, QStringLiteral("1"));
        recomputeFilteredRows();
    });
    connect(&TableRowsPerPage::shared(), &TableRowsPerPage::valueChanged, this, [this] {
        // Tables without a print title take their page size from their options, so a change of the
        // shared setting does not concern them.
        if (!options_.printTitle) return;
        setCurrentPage(0, QStringLiteral("1"));
    });
    pageInput_ = QStringLiteral("1");
}

DataTableController::~DataTableController() = default; // a running search stops at its next row

// --- rows ---

void DataTableController::setSource(TableSourcePtr source) {
    source_ = std::move(source);
    // Only the first source is shown before its result exists; a later one leaves the old rows on
    // screen until its own order is published.
    if (!shownSource_) {
        // Until the first result arrives the rows show in the caller's order
        // (a result made at once is shown in their place straight away).
        shownSource_ = source_;
        shown_.reset();
        rebaseSelection();
        // When a result is expected at once the refresh is left to recomputeFilteredRows, which
        // also makes up for it if the search has to move to a worker.
        if (!showsRowsAtOnce()) refreshModel();
    }
    recomputeFilteredRows();
}

std::size_t DataTableController::shownCount() const {
    if (shown_) return shown_->size();
    return shownSource_ ? shownSource_->size() : 0;
}

std::size_t DataTableController::shownRow(std::size_t index) const {
    // Without an order the position is the row number itself. The index is not checked, so callers
    // keep it below shownCount().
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
    // Repeated clicks on one column go ascending, descending, unsorted; another column starts
    // again at ascending.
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
        // Without a result nothing is published, and the same search falls through to the worker,
        // which runs without a budget.
        if (auto result = computeShownRows(*source_, searchText_, sort, {}, &budget)) {
            // Cancelled before publishing, so that an older search cannot replace this newer
            // result.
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
    // The worker gets its own copies of the source pointer, query and sort, so later changes to
    // the members do not reach it. The result is stored with that same source because its row
    // numbers index into it, not into whatever source_ has become.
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
    // A sort column outside the source's columns counts as unsorted. source_ must be set before
    // this is called.
    const bool sorted = sortColumn_ && *sortColumn_ >= 0 && *sortColumn_ < source_->columnCount();
    return (searchText_.isEmpty() && !sorted) || source_->size() <= synchronousLimit_;
}

// Callers set shownSource_ first, since the order belongs to it. The selection is rebased before
// the model is refreshed, because the model asks for selected positions in the new list.
void DataTableController::publish(std::shared_ptr<const RowOrder> order) {
    shown_ = std::move(order);
    rebaseSelection();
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
    // The default sort is applied on the first showing only, so showing the table again keeps the
    // sort the user has chosen.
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
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3. An empty list still has one page,
    // which keeps the page range in goToPage valid.
    const std::size_t pages = (shownCount() + per - 1) / per;
    return static_cast<int>(std::clamp<std::size_t>(pages, 1, std::numeric_limits<int>::max()));
}

std::size_t DataTableController::firstIndex() const {
    return static_cast<std::size_t>(shownPage()) * static_cast<std::size_t>(rowsPerPage());
}

std::size_t DataTableController::endIndex() const {
    // The last page may be short: with 101 rows at 50 a page, the third covers positions 100 up to
    // but not including 101.
    return std::min(shownCount(), firstIndex() + static_cast<std::size_t>(rowsPerPage()));
}

void DataTableController::setCurrentPage(int page, QString input) {
    currentPage_ = page;
    pageInput_ = std::move(input);
    refreshModel();
    emit pageChanged();
}

void DataTableController::goToPage(qint64 page) {
    // `page` counts from 0. It is clamped in 64 bits before narrowing, so a huge number lands on
    // the last page instead of wrapping: 9999 in a table of three pages gives 2, shown as "3".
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
        // Input that is not a number puts the current page's number back in the field.
        goToPage(shownPage());
        return;
    }
    // The user counts from 1. Comparing before subtracting keeps the lowest 64-bit value from
    // overflowing.
    goToPage(*number < 1 ? 0 : *number - 1);
}

void DataTableController::resetPageInput() {
    setCurrentPage(currentPage_, QString::number(shownPage() + 1));
}

void DataTableController::setStoredRowsPerPage(int rows) {
    // The page is not reset here; that is left to the valueChanged connection made in the
    // constructor.
    TableRowsPerPage::shared().setValue(rows);
}

// --- selection ---

namespace {
// Shown lists up to this many rows take the selection over at once.
constexpr std::size_t kSelectionAtOnce = 20000;
} // namespace

// Turns a source row into its position in the shown list, or nothing when the search has filtered
// it out. With an order in place this is a linear scan.
std::optional<std::size_t> DataTableController::shownIndexOf(std::size_t row) const {
    if (!shownSource_ || row >= shownSource_->size()) return std::nullopt;
    if (!shown_) return row;
    // Positions only: no row is read.
    const auto at = std::find(shown_->begin(), shown_->end(), static_cast<std::uint32_t>(row));
    if (at == shown_->end()) return std::nullopt;
    return static_cast<std::size_t>(at - shown_->begin());
}

bool DataTableController::isShownSelected(std::size_t index) const {
    // A bit is a position in the basis list. While the selection is being carried over, or when
    // another list is shown, the same position may be a different row, so nothing is reported as
    // selected.
    return !settling_ && selectionBasis_ == shownList() && bits_.test(index);
}

bool DataTableController::isRowSelected(std::size_t row) const {
    if (const auto index = shownIndexOf(row)) return isShownSelected(*index);
    return shownSource_ && row < shownSource_->size() &&
           std::binary_search(hidden_.begin(), hidden_.end(), shownSource_->rowId(row));
}

bool DataTableController::isSelected(std::uint64_t id) const {
    // The sorted ids are searched first because that is cheap; otherwise the id of each selected
    // position is read until one matches.
    if (std::binary_search(hidden_.begin(), hidden_.end(), id)) return true;
    if (!selectionBasis_.source) return false;
    bool found = false;
    bits_.forEach([&](std::size_t i) {
        found = selectionBasis_.source->rowId(selectionBasis_.row(i)) == id;
        return !found;
    });
    return found;
}

std::size_t DataTableController::selectionCount() const {
    return bits_.count() + hidden_.size();
}

void DataTableController::rebaseSelection(bool now) {
    const ShownList to = shownList();
    if (selectionBasis_ == to && !settling_) return;
    if (bits_.count() == 0 && hidden_.empty() && !anchor_) {
        // Nothing to carry over.
        selectionWork_.cancel();
        settling_ = false;
        selectionBasis_ = to;
        // The bits must still be resized to the new list, since later edits set positions in it.
        bits_.reset(to.size());
        anchorIndex_.reset();
        return;
    }
    const auto apply = [this](RebasedSelection&& rebased, const ShownList& basis) {
        selectionBasis_ = basis;
        bits_ = std::move(rebased.bits);
        hidden_ = std::move(rebased.hidden);
        anchorIndex_ = rebased.anchorIndex;
        settling_ = false;
    };
    // Both lists count towards the limit, because the selection is read from the old one and
    // placed in the new one.
    if (now || (to.size() <= kSelectionAtOnce && selectionBasis_.size() <= kSelectionAtOnce)) {
        selectionWork_.cancel();
        if (auto rebased = quorvane::rebaseSelection(selectionBasis_, bits_, hidden_, anchor_, to))
            apply(std::move(*rebased), to);
        return;
    }
    // bits_ and hidden_ keep their old values and basis until the work is done. If the list
    // changes from A to B and then to C before B is finished, the next run still starts from the
    // complete state of A.
    settling_ = true;
    selectionWork_.start(
        [from = selectionBasis_, bits = bits_, hidden = hidden_, anchor = anchor_,
         to](const WorkToken& token) {
            return quorvane::rebaseSelection(from, bits, hidden, anchor, to, token);
        },
        [this, apply, to](std::optional<RebasedSelection>&& rebased) {
            // The shown list may have changed while the worker ran; positions worked out for an
            // older list are dropped.
            if (!rebased || !(to == shownList())) return;
            apply(std::move(*rebased), to);
            selectionDone();
        });
}

void DataTableController::settleSelection() {
    // Edits write bits by shown position, so the basis must match the shown list first. This waits
    // for the result however long the lists are.
    if (settling_ || !(selectionBasis_ == shownList())) rebaseSelection(true);
}

void DataTableController::selectionDone() {
    model_.selectionChanged();
    emit selectionChanged();
}

void DataTableController::selectOnly(std::size_t row) {
    if (!shownSource_ || row >= shownSource_->size()) return;
    const std::uint64_t id = shownSource_->rowId(row);
    // The whole selection is replaced, so a pending carry-over is dropped rather than finished;
    // its result would bring the old selection back.
    selectionWork_.cancel();
    settling_ = false;
    selectionBasis_ = shownList();
    bits_.reset(selectionBasis_.size());
    hidden_.clear();
    anchor_ = id;
    anchorIndex_ = shownIndexOf(row);
    // A row filtered out of the shown list has no position and is remembered by its id.
    if (anchorIndex_)
        bits_.set(*anchorIndex_);
    else
        hidden_.push_back(id);
    selectionDone();
}

namespace {
// Adds `id` to a sorted list, or takes it out; true when added.
bool toggleSorted(std::vector<std::uint64_t>& ids, std::uint64_t id) {
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at != ids.end() && *at == id) {
        ids.erase(at);
        return false;
    }
    // Inserting at the lower bound keeps the list sorted, which the binary searches rely on.
    ids.insert(at, id);
    return true;
}
} // namespace

// Flips one row, by its bit when shown and by its id otherwise. Selecting a row makes it the
// anchor for extendSelection; deselecting leaves the anchor alone.
void DataTableController::toggleRowSelection(std::size_t row) {
    if (!shownSource_ || row >= shownSource_->size()) return;
    settleSelection();
    const std::uint64_t id = shownSource_->rowId(row);
    if (const auto index = shownIndexOf(row)) {
        if (bits_.test(*index)) {
            bits_.clear(*index); // the anchor stays where it was
        } else {
            bits_.set(*index);
            anchor_ = id;
            anchorIndex_ = index;
        }
    } else if (toggleSorted(hidden_, id)) {
        anchor_ = id;
        anchorIndex_.reset();
    }
    selectionDone();
}

void DataTableController::toggleSelection(std::uint64_t id) {
    // Settled first, so that the positions walked below are those of the shown list and their rows
    // can be handed to toggleRowSelection.
    settleSelection();
    const std::size_t n = selectionBasis_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (selectionBasis_.source->rowId(selectionBasis_.row(i)) == id)
            return toggleRowSelection(selectionBasis_.row(i));
    if (toggleSorted(hidden_, id)) {
        anchor_ = id;
        anchorIndex_.reset();
    }
    selectionDone();
}

void DataTableController::extendSelection(std::size_t row) {
    if (!shownSource_ || row >= shownSource_->size()) return;
    if (!anchor_) return selectOnly(row);
    settleSelection();
    const std::optional<std::size_t> b = shownIndexOf(row);
    // A range needs both ends in the shown list. If the anchor or the row is filtered out, the row
    // alone is selected and becomes the new anchor.
    if (!anchorIndex_ || !b) return selectOnly(row);
    bits_.reset(selectionBasis_.size());
    // The anchor does not move, so each extension pivots on it: with the anchor at 5, extending to
    // 9 spans 5 and 9, and then extending to 3 spans 3 and 5.
    bits_.setRange(std::min(*anchorIndex_, *b), std::max(*anchorIndex_, *b));
    hidden_.clear();
    selectionDone();
}

std::vector<std::size_t> DataTableController::selectedShownRows() const {
    std::vector<std::size_t> rows;
    const auto walk = [&](const PositionBits& bits) {
        rows.reserve(bits.count());
        bits.forEach([&](std::size_t i) {
            rows.push_back(shownRow(i));
            return true;
        });
    };
    // While the bits belong to another list, a rebased copy is made for this call alone and the
    // stored selection stays untouched.
    if (!settling_ && selectionBasis_ == shownList()) {
        walk(bits_);
    } else if (auto rebased =
                   quorvane::rebaseSelection(selectionBasis_, bits_, hidden_, anchor_, shownList())) {
        walk(rebased->bits);
    }
    return rows;
}

std::size_t DataTableController::selectedShownCount() const {
    return bits_.count();
}

// --- column widths ---

int DataTableController::columnCount() const {
    return source_ ? source_->columnCount() : 0;
}

std::optional<double> DataTableController::declaredColumnWidth(int column) const {
    // A width set by the user wins over the column's own; nothing is returned for a flexible
    // column or one out of range.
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
    // Widths set by the user are left out; a column that declares none counts as 120 pixels.
    for (int c = 0; c < columnCount(); ++c)
        total += kPadding + source_->column(c).width.value_or(120.0);
    return total;
}

void DataTableController::recordMeasuredWidth(int column, double width) {
    // The first measurement is kept; try_emplace ignores later ones for the same column.
    measuredWidths_.try_emplace(column, width);
}

void DataTableController::commitColumnResize(int column, double offset) {
    // Fixes each column but the last at its present width, so that the others do not shift when
    // one is resized. A measured width is preferred to the declared one, being what is on screen.
    for (int k = 0; k + 1 < columnCount(); ++k) {
        if (columnWidths_.count(k)) continue;
        double width = kFallbackWidth;
        if (auto it = measuredWidths_.find(k); it != measuredWidths_.end())
            width = it->second;
        else if (auto declared = source_->column(k).width)
            width = *declared;
        columnWidths_[k] = width;
    }
    // `offset` is the change in width, not the new width: a column at 200 dragged by -30 becomes
    // 170, unless the minimum is larger.
    columnWidths_[column] = std::max(kMinimumWidth, offset + columnWidth(column));
    emit columnWidthsChanged();
}

} // namespace quorvane
