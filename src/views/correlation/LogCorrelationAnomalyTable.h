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
#include <deque>
#include <memory>
#include <vector>

class QLabel;

namespace quorvane {

// How the columns of an anomaly table share its width, the same for its
// header and every row: the declared widths while they fit; narrower, the
// time, type, severity and count columns give up their declared widths down
// to their headings on one line and their cells (a whole timestamp, badge and
// count, the longest word of a type name), then their headings wrap between
// words, then a timestamp breaks between its date and its time of day, and
// only then the summary gives up its room for about 20 letters; it takes the
// rest, on two lines at most, cut with "…" and whole in its tool tip.
// Only a table narrower than all that scrolls sideways.
class AnomalyColumnFit {
public:
    enum Column : std::size_t { disclosure, time, type, severity, summary, count, kColumns };
    using Widths = std::array<int, kColumns>;
    static constexpr int kPadX = 8;                 // on each side of a line
    static constexpr int kGap = 8;                  // between a column's text and the next column's
    static constexpr int kSummaryLeastLetters = 20; // while the other columns can give way
    static constexpr int kSummaryLeast = 40;

    // Measures the headings and the cells of `rows`.
    explicit AnomalyColumnFit(const std::vector<Anomaly>& rows);

    static QStringList titles();
    // The column widths of a line `width` pixels wide (its padding included).
    Widths widthsAt(int width) const;
    // Where each column's text goes in a line `width` wide, between `top`
    // and `top + height` (the gaps left out).
    std::array<QRect, kColumns> textRects(int width, int top, int height) const;
    // A line's width with every column at its least, its heading wrapped.
    int leastWidth() const;
    // A line's width with the declared column widths.
    int preferredWidth() const;

private:
    // 0: declared widths, 1: headings on one line, 2: headings wrapped,
    // 3: timestamps on two lines, 4: the summary narrower than 20 letters.
    std::array<std::array<double, kColumns>, 5> levels_{};
    mutable int cachedWidth_ = -1;
    mutable Widths cached_{};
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

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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
};

// An anomaly table: its header, then each row, each followed by a divider,
// stacked by hand so that its height is always the sum of theirs at its
// width, a row's detail included the moment it unfolds.
class AnomalyTable : public QWidget {
    Q_OBJECT
public:
    AnomalyTable(std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent);
    const std::shared_ptr<const AnomalyColumnFit>& columns() const { return columns_; }
    void addRow(const Anomaly& anomaly);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void add(QWidget* part);
    void placeParts();

    std::shared_ptr<const AnomalyColumnFit> columns_;
    std::vector<QWidget*> parts_; // top to bottom
};

// Builds the rows of the anomaly tables a batch at a time: the first batch
// when start() is called, then one batch per turn of the event loop, in the
// order the rows were added, so that an incident of hundreds of anomalies
// never holds up the window while its analysis is built. Rows of a table
// deleted meanwhile are dropped; rows not built yet go with the feeder.
class AnomalyRowFeeder : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kRowsPerBatch = 20;

    explicit AnomalyRowFeeder(QObject* parent = nullptr);
    // Queues one row (and the divider after it) for the end of `table`.
    void add(AnomalyTable* table, const Anomaly& anomaly);
    void start();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        QPointer<AnomalyTable> table;
        Anomaly anomaly;
    };
    void buildBatch();

    std::deque<Pending> pending_;
    bool scheduled_ = false;
};

// The table of `rows`, in that order, whose rows `feeder` builds, in a strip
// that scrolls sideways only when it is narrower than the table's least
// width; never up and down (the page around it does).
QWidget* makeAnomalyTable(const std::vector<Anomaly>& rows, AnomalyRowFeeder& feeder, QWidget* parent);

} // namespace quorvane
