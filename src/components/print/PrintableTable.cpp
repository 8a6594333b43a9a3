#include "components/print/PrintableTable.h"

#include "components/print/PrintText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvane {

namespace {

constexpr double kDefaultColumnWidth = 140;
constexpr double kMinimumColumnWidth = 12;
constexpr double kDividerHeight = 1;
const QColor kHeaderBackground = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
const QColor kTableDivider(190, 190, 190);

void drawDivider(QPainter& painter, double x, double y, double width) {
    painter.save();
    painter.setPen(QPen(kTableDivider, 0.5));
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

std::vector<double> fittedPrintColumnWidths(const std::vector<ColumnNeed>& needs, double targetWidth) {
    constexpr double padding = 2 * PrintableTable::kHorizontalPadding;
    std::vector<double> widths = fitColumnWidths(needs, targetWidth, padding, PrintableTable::kLongTextLeast);
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double room = std::max(targetWidth - padding * static_cast<double>(widths.size()), 1.0);
    if (sum <= 0) return widths;
    const double factor = room / sum;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Growing keeps each column's share; shrinking stops at the words of
        // the labels (a wider row then shrinks with its page).
        double width = widths[i] * factor;
        if (factor < 1) width = std::max(width, std::min(widths[i], needs[i].least));
        widths[i] = std::max(width, kMinimumColumnWidth);
    }
    return widths;
}

PrintableTable::PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells,
                               double targetWidth)
    : columns_(std::move(columns))
    , cells_(std::move(cells))
    , targetWidth_(targetWidth) {
    widths_ = fitWidths();
}

PrintableTable::PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells,
                               double targetWidth, std::vector<double> widths)
    : columns_(std::move(columns))
    , cells_(std::move(cells))
    , targetWidth_(targetWidth)
    , widths_(std::move(widths)) {}

std::vector<double> PrintableTable::fitWidths() const {
    std::vector<std::optional<double>> preferred;
    for (const auto& column : columns_)
        preferred.push_back(column.width);
    // Without rows there is nothing to fit: the preferred widths share the target.
    if (cells_.empty()) return printableColumnWidths(preferred, targetWidth_);

    // Measured a little generously: the pages set text with fractional advances.
    const auto measure = [](const QFontMetricsF& metrics, const QString& text) {
        return std::ceil(metrics.horizontalAdvance(text) * 1.02) + 1;
    };
    const QFontMetricsF labelMetrics(printFont(8, QFont::DemiBold), printMetricsDevice());
    const QFontMetricsF textMetrics(printFont(7.5), printMetricsDevice());
    const QFontMetricsF figureMetrics(printFont(7.5, QFont::Normal, true), printMetricsDevice());
    const std::size_t step = std::max<std::size_t>(1, (cells_.size() + kMeasuredRows - 1) / kMeasuredRows);
    std::vector<ColumnNeed> needs(columns_.size());
    std::vector<double> wordLeast(columns_.size(), 0);
    std::vector<double> cellWidths;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const PrintTableColumn& column = columns_[c];
        ColumnNeed& need = needs[c];
        need.declared = column.width;
        // A label breaks only between its words.
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& word : column.label.split(blanks, Qt::SkipEmptyParts))
            wordLeast[c] = std::max(wordLeast[c], measure(labelMetrics, word));
        need.least = measure(labelMetrics, column.label);
        const QFontMetricsF& metrics = column.numeric ? figureMetrics : textMetrics;
        cellWidths.clear();
        for (std::size_t r = 0; r < cells_.size(); r += step) {
            const QStringList& row = cells_[r];
            if (static_cast<qsizetype>(c) >= row.size()) continue;
            double widest = 0;
            for (const QString& line : row[qsizetype(c)].split(QLatin1Char('\n')))
                widest = std::max(widest, measure(metrics, line));
            cellWidths.push_back(widest);
        }
        measureCells(need, cellWidths, 0);
        if (column.numeric) { // figures print whole
            need.least = std::max(need.least, need.widest);
            wordLeast[c] = std::max(wordLeast[c], need.widest);
        }
    }
    // The labels on one line where the page has room for them, else broken between words.
    std::vector<double> widths = fittedPrintColumnWidths(needs, targetWidth_);
    const double padded = std::accumulate(widths.begin(), widths.end(), 0.0) +
                          2 * kHorizontalPadding * static_cast<double>(widths.size());
    if (padded <= targetWidth_ + 0.5) return widths;
    for (std::size_t c = 0; c < needs.size(); ++c)
        needs[c].least = wordLeast[c];
    return fittedPrintColumnWidths(needs, targetWidth_);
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
        options.breakInsideWords = false;              // a figure or an address is never split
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
    // Every part keeps the whole table's columns.
    PrintableTable part(columns_,
                        std::vector<QStringList>(cells_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                 cells_.begin() + static_cast<std::ptrdiff_t>(end)),
                        targetWidth_, widths_);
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
