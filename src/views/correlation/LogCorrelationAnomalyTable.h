#pragma once

// The anomaly table of a log's block in the incident analysis: a header and
// one row per anomaly over columns they share, each row a line that a click
// unfolds to show the anomaly's detail. Each row keeps its own expansion.
// GUI thread only.

#include "analysis/anomaly/AnomalyModel.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;

namespace quorvane {

// The rows of an anomaly table and what its columns and line heights are
// measured from, worked out on any thread: rows alike in what decides their
// line's height (type, severity, summary) form a kind, measured once for
// all; the columns' widths follow the distinct types, severities, summary
// starts and the least and greatest count.
struct AnomalyTableRows {
    explicit AnomalyTableRows(std::shared_ptr<const std::vector<Anomaly>> rows);
    explicit AnomalyTableRows(std::vector<Anomaly> rows);

    std::shared_ptr<const std::vector<Anomaly>> rows;
    std::vector<std::size_t> kindOf;      // per row
    std::vector<std::size_t> firstOfKind; // a row of each kind
    std::vector<std::int64_t> rowsOfKind; // how many rows of each kind
    std::vector<AnomalyType> types;
    std::vector<AnomalySeverity> severities;
    // Each summary's first words up to and with its first figure (its first
    // word when it has none), each once.
    QStringList summaryStarts;
    std::int64_t leastCount = 0;
    std::int64_t greatestCount = 0;
};

// How the columns of an anomaly table share its width, the same for its
// header and every row: the declared widths while they fit; narrower, the
// time, type, severity and count columns give up their declared widths down
// to their headings on one line and their cells (a whole timestamp, badge and
// count, the longest word of a type name), then their headings wrap between
// words, then a timestamp breaks between its date and its time of day, and
// only then the summary gives up its room for about 20 letters; it takes the
// rest, on two lines at most, cut with "…" (never before its first figure)
// and whole in its tool tip. Narrower than that, the summary goes under the
// other columns, across the row; narrower still, the type goes under them
// too, above the summary, so that the time, severity and count stay whole
// in the line; only a table narrower than those at their least scrolls
// sideways.
class AnomalyColumnFit {
public:
    enum Column : std::size_t { disclosure, time, type, severity, summary, count, kColumns };
    using Widths = std::array<int, kColumns>;
    static constexpr int kPadX = 8;                 // on each side of a line
    static constexpr int kGap = 8;                  // between a column's text and the next column's
    static constexpr int kSummaryLeastLetters = 20; // while the other columns can give way
    static constexpr int kSummaryLeast = 40;

    // Measures the headings and the cells of `rows`.
    explicit AnomalyColumnFit(const AnomalyTableRows& rows);
    explicit AnomalyColumnFit(const std::vector<Anomaly>& rows);

    static QStringList titles();
    // The column widths of a line `width` pixels wide (its padding included).
    Widths widthsAt(int width) const;
    // Where each column's text goes in a line `width` wide, between `top`
    // and `top + height` (the gaps left out). Stacked, the summary's is
    // empty: its text goes under the line (summaryRect).
    std::array<QRect, kColumns> textRects(int width, int top, int height) const;
    // Whether a line `width` wide puts its summary under its other columns.
    bool stackedAt(int width) const;
    // Whether it puts its type there too, above the summary (when stacked).
    bool typeUnderAt(int width) const;
    // Where the summary (and the type) go under the other columns of a
    // stacked line.
    QRect stackedSummaryRect(int width, int top, int height) const;
    // A line's width with every column at its least, its heading wrapped,
    // its type and summary under the others.
    int leastWidth() const;
    // A line's width with the declared column widths.
    int preferredWidth() const;

private:
    // 0: declared widths, 1: headings on one line, 2: headings wrapped,
    // 3: timestamps on two lines, 4: the summary narrower than 20 letters
    // down to the room that shows its first figure on two lines.
    std::array<std::array<double, kColumns>, 5> levels_{};
    mutable int cachedWidth_ = -1;
    mutable Widths cached_{};
    mutable bool cachedStacked_ = false;
    mutable bool cachedTypeUnder_ = false;
};

// Which rows of an anomaly table start unfolded, and who hears of a row
// unfolded or folded by a click: the owner keeps them over a new table of
// the same anomalies. Empty: every row starts folded and no one hears.
struct AnomalyRowOpening {
    std::function<bool(const Anomaly&)> isOpen;
    std::function<void(const Anomaly&, bool open)> changed;
};

// One anomaly as a line of columns (time, type, severity, summary, count) that
// a click unfolds to show its detail. As tall as its line and, unfolded, its
// detail's lines at the width it has.
class AnomalyDisclosureRow : public QWidget {
    Q_OBJECT
public:
    // A row of its own, its columns fitted to it alone.
    explicit AnomalyDisclosureRow(const Anomaly& anomaly, QWidget* parent = nullptr);
    // A row of a table whose columns `columns` fits.
    AnomalyDisclosureRow(const Anomaly& anomaly, std::shared_ptr<const AnomalyColumnFit> columns,
                         QWidget* parent);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }
    // The detail's label, made on first use.
    QLabel* detailLabel();
    // Shows `anomaly` instead, folded (a table's row widget taken for
    // another row as the page scrolls).
    void setAnomaly(const Anomaly& anomaly);
    // The line's height at `width` (the row's own, no detail).
    int lineHeightForWidth(int width) const;
    // The unfolded detail's height at `width`; 0 folded.
    int detailHeightForWidth(int width) const;
    // A divider line under the row, in its height (a table's rows).
    void setDividerBelow(bool divider);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void expandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool showsDetail() const;
    void placeParts();

    QWidget* line_;
    QString detailText_;
    QLabel* detail_ = nullptr;
    bool expanded_ = false;
    bool dividerBelow_ = false;
};

// An anomaly table: its header, then each row, each followed by a divider,
// stacked by hand so that its height is always the sum of theirs at its
// width, a row's detail included the moment it unfolds. Its cost follows
// what shows, not how many rows it has: rows alike in what decides their
// height (type, severity, summary) are measured once for all at a width,
// a width's heights are kept, and only the rows in view, and a margin
// around them, are widgets: scrolled away, a row's widget is taken for a
// row coming into view. A row unfolded keeps its widget.
class AnomalyTable : public QWidget {
    Q_OBJECT
public:
    // Widgets are kept for the rows within this many window heights of the
    // view above and below it.
    static constexpr int kMarginViews = 2;

    AnomalyTable(std::shared_ptr<const AnomalyTableRows> rows,
                 std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent,
                 AnomalyRowOpening opening = {});
    ~AnomalyTable() override;
    const std::shared_ptr<const AnomalyColumnFit>& columns() const { return columns_; }

    int rowCount() const { return static_cast<int>(rows().size()); }
    const Anomaly& anomaly(int index) const { return rows()[static_cast<std::size_t>(index)]; }
    // The widget showing row `index` now, if the row is in view or near it.
    AnomalyDisclosureRow* rowWidget(int index) const;
    // Scrolls the page so that row `index` shows and returns its widget.
    AnomalyDisclosureRow* showRow(int index);
    // Where row `index` starts, at the table's width.
    int rowTop(int index) const;
    // Row widgets made, and row lines measured, since the table was made.
    int rowWidgetsMade() const { return widgetsMade_; }
    int lineMeasurements() const { return measurements_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The rows' heights at one width: per kind of row (rows alike in what
    // decides it share one), measured in the order the kinds first occur.
    struct Heights {
        int width = -1;
        int header = 0;
        std::vector<int> ofKind;  // -1 until measured
        std::size_t measured = 0; // kinds measured
        std::size_t next = 0;     // where measuring in order goes on
        int guess = 0;            // for a kind not measured yet: the first measured
        std::int64_t used = 0;    // of the last use, to keep the newer
    };
    Heights& heightsAt(int width) const;
    // Measures kinds not measured yet for up to `budgetMs`; whether all are.
    bool measure(Heights& heights, qint64 budgetMs) const;
    // Measures kind `kind` if it is not yet; whether it was not.
    bool measureKind(Heights& heights, std::size_t kind) const;
    int lineHeight(const Heights& heights, std::size_t row) const;
    int detailHeight(std::size_t row, int width) const;
    void measureLater();
    void measureMore();
    void findRowTops();
    void placeParts();
    void scheduleWidgets();
    void fitWidgets();
    // The view's part of the table and the margin around it, ancestors'
    // clips applied, in its own coordinates.
    QRect viewRect() const;
    AnomalyDisclosureRow* bind(std::size_t row);
    void rowToggled(AnomalyDisclosureRow* widget, bool expanded);

    const std::vector<Anomaly>& rows() const { return *table_->rows; }

    std::shared_ptr<const AnomalyColumnFit> columns_;
    std::shared_ptr<const AnomalyTableRows> table_;
    std::vector<char> expanded_; // per row
    AnomalyRowOpening opening_;
    // Rows that start unfolded and have no widget yet: an unfolded row keeps one.
    std::vector<std::size_t> openWithoutWidget_;
    QWidget* header_;
    // The last widths asked: the page asks for two (with its scroll bar and
    // without) while it settles.
    mutable std::array<Heights, 4> heights_;
    mutable std::int64_t uses_ = 0;
    mutable int measurements_ = 0;
    std::vector<int> tops_; // per row and one past the last, at width()
    bool topsValid_ = false;
    std::map<std::size_t, AnomalyDisclosureRow*> bound_; // row -> its widget
    std::vector<AnomalyDisclosureRow*> spare_;
    int widgetsMade_ = 0;
    bool widgetsScheduled_ = false;
    bool measureScheduled_ = false;
    bool watching_ = false;
};

// The table of `rows`, in that order, in a strip that scrolls sideways only
// when it is narrower than the table's least width (a wheel turned sideways
// or with Shift over it does, its bar kept at the foot of the part of the
// strip in view); never up and down (the page around it does).
QWidget* makeAnomalyTable(std::shared_ptr<const AnomalyTableRows> rows, QWidget* parent,
                          AnomalyRowOpening opening = {});

} // namespace quorvane
