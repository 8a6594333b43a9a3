#pragma once

// A grid of numbers as coloured cells: one row per data row with its label on
// the left, column labels on top. A cell's opacity grows with its value
// relative to the grid's largest value; non-zero cells print their value. The
// caller owns the selection: a click only reports (row, column).

#include <QColor>
#include <QFont>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

struct HeatmapCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const HeatmapCell&, const HeatmapCell&) = default;
};

// Computations of the grid, testable without a widget.
// The largest value of all rows; 1 when there are no values at all.
double heatmapMaxValue(const std::vector<std::vector<double>>& data);
// 90 when any row label has 6 or more characters, else 40.
double heatmapLabelWidth(const QStringList& rowLabels);
// value / max when max > 0, else 0.
double heatmapIntensity(double value, double maxValue);
// 0.05 + 0.8 × intensity.
double heatmapCellOpacity(double intensity);
// White text only above half intensity.
bool heatmapTextIsWhite(double intensity);
// The value truncated to a whole number when it is above 0; "" otherwise
// (and for values too large or not finite).
QString heatmapCellText(double value);
// The forms a cell may print a value's text in, longest first, each the same
// figure: the text itself ("1,234.50\u00a0min"), its decimals' trailing zeros
// dropped ("1,234.5\u00a0min"; "60.00\u00a0s" gives "60\u00a0s"), without the
// group separators ("1234.5\u00a0min"), without the space before the unit
// ("1234.5min"). A form only where it is shorter than the one before.
QStringList heatmapCellForms(const QString& text);

inline constexpr double kHeatmapCellHeight = 24;
inline constexpr double kHeatmapSpacing = 1;
inline constexpr int kHeatmapMaxScrollHeight = 500;

class HeatmapGrid;
class HeatmapHeader;

class HeatmapView : public QWidget {
    Q_OBJECT
public:
    explicit HeatmapView(QWidget* parent = nullptr);

    void setData(std::vector<std::vector<double>> data, QStringList rowLabels, QStringList colLabels);
    void setColors(const QColor& low, const QColor& high);
    void setSelectedCell(std::optional<HeatmapCell> cell);
    void setOnCellTap(std::function<void(int row, int col)> onCellTap);
    // The text of a value in its tooltip (heatmapCellText by default). A
    // cell prints it, or the longest of its shorter forms (heatmapCellForms)
    // that fits the cell; the cells are never narrower than the shortest
    // form of any value needs (the grid then scrolls sideways), so every
    // non-zero cell tells its figure, never cut.
    void setValueText(std::function<QString(double)> text);
    QString tooltipText(double value) const;
    // What a cell `width` wide prints for `value` ("" for 0 or less).
    QString cellText(double value, double width) const;
    // The least width of a cell: the shortest form of the widest value.
    double leastCellWidth() const { return leastCellWidth_; }
    QFont valueFont() const;

    const std::vector<std::vector<double>>& data() const { return data_; }
    const QStringList& rowLabels() const { return rowLabels_; }
    const QStringList& colLabels() const { return colLabels_; }
    QColor colorLow() const { return colorLow_; }
    QColor colorHigh() const { return colorHigh_; }
    std::optional<HeatmapCell> selectedCell() const { return selected_; }
    double maxValue() const { return maxValue_; }
    double labelWidth() const { return labelWidth_; }

    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* grid() const;
    // The cell under a point of the grid widget, if any.
    std::optional<HeatmapCell> cellAt(QPointF gridPosition) const;
    QRectF cellRect(int row, int col) const; // in grid coordinates
    // The part of the grid where cells show (grid coordinates): the scroll
    // area's sight right of the row labels, which stay in view.
    QRectF visibleCells() const;

signals:
    void cellTapped(int row, int col);

private:
    friend class HeatmapGrid;
    friend class HeatmapHeader;
    void tap(const HeatmapCell& cell);
    // The width of each cell of a row of `columns` cells, and the left edge
    // of its cell `col` (grid coordinates).
    double cellWidth(int columns) const;
    double columnLeft(int col, int columns) const;
    void relayout();
    void fitScrollHeight();
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    std::vector<std::vector<double>> data_;
    QStringList rowLabels_;
    QStringList colLabels_;
    QColor colorLow_;
    QColor colorHigh_;
    std::optional<HeatmapCell> selected_;
    std::function<void(int, int)> onCellTap_;
    std::function<QString(double)> valueText_;
    double maxValue_ = 1;
    double leastCellWidth_ = 0;
    int gridHeight_ = 0;
    double labelWidth_ = 40;
    HeatmapHeader* header_ = nullptr;
    HeatmapGrid* grid_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

} // namespace quorvane
