#include "components/print/PrintableTable.h"

#include "components/print/PrintText.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

constexpr double kDefaultColumnWidth = 140;
constexpr double kMinimumColumnWidth = 12;
constexpr double kDividerHeight = 1;
const QColor kHeaderBackground = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
const QColor kDivider(190, 190, 190);

void drawDivider(QPainter& painter, double x, double y, double width) {
    painter.save();
    painter.setPen(QPen(kDivider, 0.5));
    painter.drawLine(QPointF(x, y + kDividerHeight / 2), QPointF(x + width, y + kDividerHeight / 2));
    painter.restore();
}

} // namespace

std::vector<double> printableColumnWidths(const std::vector<std::optional<double>>& widths,
                                          double targetWidth) {
    std::vector<double> natural;
    natural.reserve(widths.size());
    for (const auto& width : widths)
        natural.push_back(width.value_or(kDefaultColumnWidth));
    const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (sum <= 0) return natural;
    const double room = std::max(
        targetWidth - 2 * PrintableTable::kHorizontalPadding * static_cast<double>(natural.size()), 1.0);
    const double factor = room / sum;
    for (double& width : natural)
        width = std::max(width * factor, kMinimumColumnWidth);
    return natural;
}

PrintableTable::PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells,
                               double targetWidth)
    : columns_(std::move(columns))
    , cells_(std::move(cells))
    , targetWidth_(targetWidth) {
    std::vector<std::optional<double>> preferred;
    for (const auto& column : columns_)
        preferred.push_back(column.width);
    widths_ = printableColumnWidths(preferred, targetWidth_);
}

double PrintableTable::rowWidth() const {
    return std::accumulate(widths_.begin(), widths_.end(), 0.0) +
           2 * kHorizontalPadding * static_cast<double>(widths_.size());
}

PrintableTable::RowLayout PrintableTable::layoutRow(const QStringList& texts, bool header) const {
    RowLayout row;
    const double verticalPadding = header ? kHeaderVerticalPadding : kCellVerticalPadding;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const PrintTableColumn& column = columns_[i];
        PrintTextLayout::Options options;
        options.width = widths_[i];
        options.alignment = column.alignment;
        options.maxLines = header ? 0 : kMaxCellLines; // long labels wrap, cells stop at two lines
        const QFont font =
            header ? printFont(8, QFont::DemiBold) : printFont(7.5, QFont::Normal, column.numeric);
        // A column without width shows only its padding.
        const QString text =
            widths_[i] >= 1 && static_cast<qsizetype>(i) < texts.size() ? texts[qsizetype(i)] : QString();
        auto cell = std::make_shared<PrintTextLayout>(text, font, options);
        row.height = std::max(row.height, cell->height() + 2 * verticalPadding);
        row.cells.push_back(std::move(cell));
    }
    return row;
}

bool PrintableTable::layoutRows(const LayoutProgress& progress) {
    if (laidOut_) return true;
    constexpr std::size_t kRowsBetweenReports = 200;
    QStringList labels;
    for (const auto& column : columns_)
        labels.push_back(column.label);
    headerRow_ = layoutRow(labels, true);
    rows_.clear();
    rows_.reserve(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (progress && i % kRowsBetweenReports == 0 && !progress(i, cells_.size())) {
            rows_.clear();
            return false;
        }
        rows_.push_back(layoutRow(cells_[i], false));
    }
    laidOut_ = true;
    return true;
}

double PrintableTable::layout(double) {
    layoutRows();
    double height = headerRow_.height + kDividerHeight;
    for (const RowLayout& row : rows_)
        height += row.height + kDividerHeight;
    return height;
}

void PrintableTable::paint(QPainter& painter, QPointF topLeft) const {
    const double width = rowWidth();
    const auto paintRow = [&](const RowLayout& row, double y, double verticalPadding) {
        double x = topLeft.x();
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            row.cells[i]->draw(painter, QPointF(x + kHorizontalPadding, y + verticalPadding));
            x += widths_[i] + 2 * kHorizontalPadding;
        }
    };
    double y = topLeft.y();
    painter.fillRect(QRectF(topLeft.x(), y, width, headerRow_.height), kHeaderBackground);
    paintRow(headerRow_, y, kHeaderVerticalPadding);
    y += headerRow_.height;
    drawDivider(painter, topLeft.x(), y, width);
    y += kDividerHeight;
    for (const RowLayout& row : rows_) {
        paintRow(row, y, kCellVerticalPadding);
        y += row.height;
        drawDivider(painter, topLeft.x(), y, width);
        y += kDividerHeight;
    }
}

double PrintableTable::headerHeight() const {
    return headerRow_.height + kDividerHeight;
}

std::vector<double> PrintableTable::rowHeights() const {
    std::vector<double> heights;
    heights.reserve(rows_.size());
    for (const RowLayout& row : rows_)
        heights.push_back(row.height + kDividerHeight);
    return heights;
}

PrintableTable PrintableTable::rows(std::size_t begin, std::size_t end) const {
    end = std::min(end, cells_.size());
    begin = std::min(begin, end);
    PrintableTable part(columns_,
                        std::vector<QStringList>(cells_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                 cells_.begin() + static_cast<std::ptrdiff_t>(end)),
                        targetWidth_);
    if (laidOut_) {
        // The rows keep their layout: a table laid out once is never laid out again.
        part.headerRow_ = headerRow_;
        part.rows_.assign(rows_.begin() + static_cast<std::ptrdiff_t>(begin),
                          rows_.begin() + static_cast<std::ptrdiff_t>(end));
        part.laidOut_ = true;
    }
    return part;
}

PrintBlock::Split PrintableTable::split(double maxHeight) const {
    double height = headerRow_.height + kDividerHeight;
    std::size_t fitting = 0;
    while (fitting < rows_.size() && height + rows_[fitting].height + kDividerHeight <= maxHeight) {
        height += rows_[fitting].height + kDividerHeight;
        ++fitting;
    }
    if (fitting == 0 || fitting == rows_.size()) return {};
    return {std::make_shared<PrintableTable>(rows(0, fitting)),
            std::make_shared<PrintableTable>(rows(fitting, cells_.size()))};
}

} // namespace quorvane
