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
    // scroll sideways), each row goes to two tiers: the name on its own line
    // across the table, the figures on the line under it.
    static constexpr int kOneTierNameCharacters = 24;
    bool twoTiersAt(int width) const;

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
    // Where the columns are at one width: each column's left edge (its
    // padding included) and the width of its text, and the bands of the
    // header. In two tiers the name's column spans the table and the others
    // lie in the row's second line.
    struct Layout {
        bool twoTiers = false;
        std::vector<int> x;
        std::vector<int> widths;
        int nameBand = 0; // two tiers: the band of the name's heading, over the others'
        int headerHeight = 0;
        int padding = kHorizontalPadding; // on each side of a column's text
    };
    std::vector<Column> columns() const;
    // The text widths of the columns from `first` on, sharing `total`, with
    // `padding` on each side of each.
    std::vector<int> columnWidths(int total, std::size_t first = 0, int padding = kHorizontalPadding) const;
    Layout layoutAt(int total) const;
    int headingsHeight(const std::vector<Column>& cols, const std::vector<int>& widths,
                       std::size_t first) const;
    int leastWidth(std::size_t first, int padding = kHorizontalPadding) const;
    // What one tier keeps of the names: the widest, up to kOneTierNameCharacters.
    int oneTierNameWidth() const;
    int lineHeight() const; // of one tier of a row

    std::vector<ScheduleSummary> rows_;
    std::vector<std::optional<bool>> enabled_;
    bool connected_ = false;
};

// The table in a strip that scrolls sideways when it is narrower than the
// table's least width (the names on lines of their own, every count and date
// whole beside the others with less padding, the headings wrapped), as tall
// as the table at the width it is shown in.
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
