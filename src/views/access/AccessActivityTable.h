#pragma once

// The compact table of the Access screen's activity sections: a header row of
// fixed-width columns (one column takes the rest of the width), one line per
// row in a small monospaced face (two lines for every row when the table is
// too narrow for its long texts on one line), an optional chevron column whose click
// expands a row, and under an expanded row a tinted block of detail lines
// with columns of their own. A click anywhere else on a row selects it.
// Narrower still, a table whose long columns may go to a second tier shows
// every row in two tiers: the first holds the other columns, the second,
// under it, the long ones, each with its heading in a second band of the
// header. Rows are painted by the view, not widgets, and built only as they
// come into view: a list of any length costs the rows shown. GUI thread only.

#include "components/table/ColumnFit.h"

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QStringView>
#include <QTreeView>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

struct ActivityColumn {
    QString header{};
    int width = 0; // content width in points; 0 = takes the remaining width
    Qt::Alignment alignment = Qt::AlignLeft;
    // A long text (an address, a version, a day) that goes onto two lines,
    // broken at a space or a separator (inside a word, the first line ends
    // in "↩"), when the table is too narrow for it on one line.
    bool twoLines = false;
    // Goes to the row's second tier when the columns do not fit beside each
    // other even on two-line rows.
    bool secondTier = false;
};

struct ActivityCell {
    QString text{};
    std::optional<QColor> color{}; // none: the primary text colour
    QIcon icon{};                  // drawn before the text (after it when `iconAfterText`)
    bool iconAfterText = false;
    QString toolTip{};
    bool textAsToolTip = true; // without a tooltip of its own the text is the tooltip
};

struct ActivityRow {
    QString key; // identity, handed back by the signals
    std::vector<ActivityCell> cells;
    bool hasChevron = false;
    bool expanded = false; // shows `details` under the line
    // Detail block: the header line (may be empty) then one line per entry;
    // a single `emptyText` when there are no lines.
    QStringList detailHeader;
    std::vector<QStringList> detailLines;
    QString emptyText;
};

// The rows of a table, each built when the view asks for it. A long list
// gives its cells' texts to the column fit without building its rows.
class ActivityRowSource {
public:
    virtual ~ActivityRowSource() = default;
    virtual std::size_t size() const = 0;
    virtual ActivityRow row(std::size_t index) const = 0;
    // The rows shown expanded, in order (their detail blocks are built at once).
    virtual std::vector<std::size_t> expandedRows() const;
    // Every row's cell of `column`: its text and its icon (none: null), in row order.
    using CellVisitor = std::function<void(QStringView text, const QIcon* icon)>;
    virtual void visitColumn(std::size_t column, const CellVisitor& visit) const;
};

// Rows made beforehand (short lists).
class ActivityRowList : public ActivityRowSource {
public:
    explicit ActivityRowList(std::vector<ActivityRow> rows)
        : rows_(std::move(rows)) {}
    std::size_t size() const override { return rows_.size(); }
    ActivityRow row(std::size_t index) const override { return rows_[index]; }
    std::vector<std::size_t> expandedRows() const override;
    void visitColumn(std::size_t column, const CellVisitor& visit) const override;

private:
    std::vector<ActivityRow> rows_;
};

class ActivityRowModel;

inline constexpr int kDotDiameter = 7;

// The 7-point status dot the tables show in a cell: 7 points whatever the
// view's icon size.
QIcon dotIcon(const QColor& color);

class AccessActivityTable : public QTreeView {
    Q_OBJECT
public:
    static constexpr int kChevronColumnWidth = 20;

    explicit AccessActivityTable(int maximumHeight, QWidget* parent = nullptr);

    // `chevronColumn`: the first column holds the chevrons.
    void setColumns(std::vector<ActivityColumn> columns, bool chevronColumn);
    // Columns of the detail lines, laid out from the trailing edge.
    void setDetailColumns(std::vector<ActivityColumn> columns);
    void setRows(std::vector<ActivityRow> rows);
    void setRowSource(std::shared_ptr<const ActivityRowSource> rows);

    const std::vector<ActivityColumn>& activityColumns() const { return columns_; }
    bool chevronColumn() const { return chevronColumn_; }
    int rowCount() const;
    int columnCount() const;
    ActivityRow row(int row) const;
    // The texts of a row's line, in column order (tests and accessibility).
    QStringList rowTexts(int row) const;
    // A cell's index in the view's model; a row's rectangle in the viewport.
    QModelIndex cellIndex(int row, int column) const;
    QRect rowRect(int row) const;
    // The heading of a column as the header shows it (wrapped between words).
    QString headingText(int column) const;
    // Rows are two lines high: the columns that may do so show their texts
    // on two lines.
    bool twoLineRows() const { return twoLineRows_; }
    // Rows are shown in two tiers, the second-tier columns under the others.
    bool twoTiers() const { return !secondTier_.empty(); }
    // The column is drawn in the rows' second tier.
    bool inSecondTier(int column) const;
    // `text` of `column` as the row shows it: broken onto two lines when
    // the column's cells are two lines high, the column allows it and the
    // text is too wide for its cell on one line; a break inside a word ends
    // the first line in "↩".
    QString shownText(int column, const QString& text) const;
    // The width a cell of `column` has for its text.
    int textRoom(int column) const;
    // The lines a cell of `column` shows its text on (1 or 2).
    int cellLines(int column) const;
    // The height of every row (its detail lines aside), and of its first
    // tier (the whole row without tiers).
    int rowHeight() const;
    int firstTierHeight() const;

    QSize sizeHint() const override;
    // A second-tier cell lies under its row's first tier.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void rowClicked(const QString& key);
    void chevronClicked(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    enum class Fit { oneLine, headingsWrap, twoLineRows };
    // A second-tier column: where it lies in the row (in content coordinates).
    struct TierCell {
        int column = 0;
        int x = 0;
        int width = 0;
        int band = 0; // the second tier's bands lie one under the other
    };
    // What the cells of a column need, over every row: the width most of
    // them fit in and the widest (none for a column without cells).
    struct CellMeasure {
        double typical = 0;
        std::optional<double> widest;
    };
    std::vector<ColumnNeed> columnNeeds(Fit fit) const;
    const CellMeasure& cellMeasure(std::size_t column, bool twoLines) const;
    std::vector<double> fitTwoTiers(double available);
    // The widths fit `available` and no declared column is narrower than its widest cell.
    bool showsWhole(const std::vector<ColumnNeed>& needs, const std::vector<double>& widths, double available,
                    double padding) const;
    // A column that takes the rest of the width (the names) is narrower than its widest cell.
    bool namesCut(const std::vector<double>& widths) const;
    void applyColumnWidths();
    void fitColumns(double available);
    int contentHeight() const; // header and rows, without a scroll bar
    std::function<double(const QIcon&)> decorationWidths() const;
    void updateHeight();

    int maximumHeight_;
    int fittedViewportWidth_ = -1; // the rows' width the columns were last fitted on a viewport resize
    bool chevronColumn_ = false;
    bool twoLineRows_ = false;
    std::vector<TierCell> secondTier_; // empty: one tier
    std::vector<int> bandLines_;       // of each band of the second tier: 1 or 2
    // Where a band of the second tier starts under its row's top.
    int bandTop(int band) const;
    int bandHeight(int band) const;
    int bandOf(int column) const;
    std::vector<ActivityColumn> columns_;
    std::vector<ActivityColumn> detailColumns_;
    ActivityRowModel* model_ = nullptr;
    // What every column's cells need on one line and on two, measured once
    // for all rows (on two lines only once asked for), so that the columns
    // fit every row before any is scrolled to and keep their fit while the
    // list scrolls: a resize only fits them anew.
    mutable std::vector<std::array<std::optional<CellMeasure>, 2>> cellMeasures_;
};

} // namespace quorvane
