#pragma once

// The Server Schedules table of the Event log screen: one row per schedule
// named in the date window, with its runs, script errors, time-outs, aborts
// and last run, and, while a live server is connected, whether the server
// reports the schedule as enabled. A short, fixed list drawn in one widget:
// no sorting, selection or paging. GUI thread only.

#include "analysis/EventLogAnalysis.h"
#include "server/AdminApiRecords.h"

#include <QList>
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
public:
    static constexpr int kHorizontalPadding = 10;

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
    std::vector<Column> columns() const;
    std::vector<int> columnWidths(int total) const;
    int headerHeight() const;
    int headerHeightAt(int width) const;
    int rowHeight() const;

    std::vector<ScheduleSummary> rows_;
    std::vector<std::optional<bool>> enabled_;
    bool connected_ = false;
};

} // namespace quorvane
