#pragma once

// The Server Schedules table of the Event log screen: one row per schedule
// named in the date window, with its runs, script errors, time-outs, aborts
// and last run, and, while a live server is connected, whether the server
// reports the schedule as enabled. A short, fixed list drawn in one widget:
// no sorting, selection or paging. GUI thread only.

#include "analysis/EventLogAnalysis.h"
#include "server/AdminApiRecords.h"

#include <QList>
#include <QScrollArea>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

namespace quorvane {

// The server's view of a schedule: the first schedule of the list whose name
// equals `name` exactly decides; none when the list is absent, no schedule has
// that name or its flag is absent.
std::optional<bool> scheduleEnabledState(const QString& name,
                                         const std::optional<QList<ScheduleInfo>>& schedules);

// "3/15/2025, 2:30 PM" in a US locale: numeric date with a four-digit year and
// the short time, in the user's locale and time zone.
QString scheduleLastRunText(EpochMs time);

class EventScheduleTable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList columnTitles READ columnTitles)
public:
    static constexpr int kHorizontalPadding = 10;
    // What a second tier's columns keep of their padding on each side before
    // the table scrolls sideways.
    static constexpr int kLeastHorizontalPadding = 4;

    explicit EventScheduleTable(QWidget* parent = nullptr);

    // `connected`: show the Enabled column, filled from `serverSchedules`.
    void setRows(std::vector<ScheduleSummary> rows, bool connected,
                 std::optional<QList<ScheduleInfo>> serverSchedules);

    QStringList columnTitles() const;
    // Each row's cell texts in column order ("—" where there is no value;
    // the Enabled cell reads "enabled" / "disabled" / "—").
    std::vector<QStringList> cellTexts() const;
    // The colour a count cell is drawn in (for the Runs…Aborted columns).
    QColor cellColor(int row, const QString& columnTitle) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The full text of a cell at `position` that is cut on screen (its tooltip).
    std::optional<QString> cutTextAt(QPoint position) const;

    // Too narrow for the names beside the figures (a name would keep fewer
    // than kOneTierNameCharacters of its characters, or the table would
    // scroll sideways), each row stacks: the name on its own line across the
    // table, the figures on the lines under it, as many beside each other on
    // a line as fit whole (the last run on a line of its own, then the counts
    // over two lines...), each line's headings in a band of the header.
    static constexpr int kOneTierNameCharacters = 24;
    bool twoTiersAt(int width) const;
    // The lines of one row at `width`: 1 beside each other, 2 or more stacked.
    int tiersAt(int width) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Column {
        QString title;
        int width = 0; // 0: the remaining width
        Qt::Alignment titleAlignment;
        Qt::Alignment cellAlignment;
    };
    // Where the columns are at one width. `tiers` holds the columns of each
    // line of a row, in order: all of them in one line, or stacked, the
    // name's alone in the first. Per column: its left edge (its padding
    // included), the width of its text and its padding on each side. Per
    // tier: the band of the header holding its headings.
    struct Layout {
        std::vector<std::vector<std::size_t>> tiers;
        std::vector<int> x;
        std::vector<int> widths;
        std::vector<int> paddings;
        std::vector<int> bandTops;
        std::vector<int> bandHeights;
        int headerHeight = 0;
        std::size_t tierOf(std::size_t column) const;
    };
    std::vector<Column> columns() const;
    // The text widths of the columns [first, last), sharing `total`, with
    // `padding` on each side of each.
    std::vector<int> columnWidths(int total, std::size_t first, std::size_t last,
                                  int padding = kHorizontalPadding) const;
    std::vector<int> columnWidths(int total) const;
    Layout layoutAt(int total) const;
    // Stacked at `total`: the figures' columns in lines, each line as many of
    // them as fit whole beside each other with the least padding.
    std::vector<std::vector<std::size_t>> figureLines(int total) const;
    int headingsHeight(const std::vector<Column>& cols, const Layout& layout,
                       const std::vector<std::size_t>& tier) const;
    // Per column, the least width of its text: every count and date whole,
    // its heading wrapped between words; the names at a few letters.
    std::vector<int> leastTextWidths() const;
    int leastWidth(std::size_t first, std::size_t last, int padding = kHorizontalPadding) const;
    // What one tier keeps of the names: the widest, up to kOneTierNameCharacters.
    int oneTierNameWidth() const;
    int lineHeight() const; // of one tier of a row

    std::vector<ScheduleSummary> rows_;
    std::vector<QStringList> texts_; // each row's cells, as cellTexts gives them
    std::vector<std::optional<bool>> enabled_;
    bool connected_ = false;
    // The layouts asked for, by width, and the least widths: the parent's
    // layout asks for the same widths many times. Measured anew after new
    // rows or another font.
    mutable std::map<int, Layout> layouts_;
    mutable std::vector<int> leastTextWidths_;
    void forgetLayouts();
};

// The table in a strip that scrolls sideways only when it is narrower than
// the table's least width (every figure on a line of its own, whole, its
// heading wrapped), as tall as the table at the width it is shown in.
class EventScheduleStrip : public QScrollArea {
public:
    EventScheduleStrip(EventScheduleTable* table, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int shownHeight() const;

    EventScheduleTable* table_;
};

} // namespace quorvane
