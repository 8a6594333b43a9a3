#pragma once

// The day's session list: one row per session in start order (times, name,
// database count, type badge, duration, status badge), and under a row whose
// database lanes are open one lane per database window. A flat list model
// (session rows with their open lanes after them) painted by one delegate;
// the view is as tall as its rows, for the screen's own scrolling, and a
// click on a session row opens or closes its lanes and selects it. The rows
// fit the list's width: where a name would keep too little room beside the
// widest counts and badges a row can show, every row shows them below its
// name. The layout and the rows' heights follow from the width and the font
// alone (every session row is as tall as every other, every lane as every
// other lane), never from the sessions shown: a day of 21,000 sessions is
// laid out without measuring one of them, and a type filter never changes
// how the rows are set. Only the rows in view are measured, as they paint.
// GUI thread only.

#include "analysis/timeline/GanttTimeline.h"
#include "model/Timestamps.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimeZone>
#include <memory>
#include <optional>

namespace quorvane {

class GanttSessionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SessionRole = Qt::UserRole + 1, LaneRole };

    struct Row {
        std::uint32_t session = 0; // position in the session list
        int lane = -1;             // a database window of the session; -1: the session's own row
    };

    explicit GanttSessionListModel(QObject* parent = nullptr);

    // The day's sessions (positions in `sessions`, in start order), the
    // sessions whose lanes are open and the selected session's id.
    void setDay(std::shared_ptr<const std::vector<GanttSession>> sessions, SessionIndices day,
                const QSet<GanttSessionId>& expanded, std::optional<GanttSessionId> selected);
    void setTimeZone(const QTimeZone& zone) { zone_ = zone; }

    const Row& rowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const GanttSession& sessionAt(int row) const { return (*sessions_)[rowAt(row).session]; }
    bool isSelected(int row) const { return selected_ && sessionAt(row).id == *selected_; }
    bool isExpanded(int row) const { return expanded_.contains(sessionAt(row).id); }
    const QTimeZone& timeZone() const { return zone_; }
    std::size_t sessionCount() const { return day_.size(); }
    std::size_t laneCount() const { return rows_.size() - day_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const std::vector<GanttSession>> sessions_;
    SessionIndices day_;
    QSet<GanttSessionId> expanded_;
    std::optional<GanttSessionId> selected_;
    std::vector<Row> rows_;
    QTimeZone zone_ = localTimeZone();
};

// "1 db", "3 dbs", in the interface language.
QString ganttDatabaseCountText(std::size_t windows);
// "09:15:02 – 09:17:40", or "09:15:02 – open".
QString ganttLaneRange(const DatabaseWindow& window, const QTimeZone& zone);

class GanttSessionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GanttSessionDelegate(const GanttSessionListModel& model, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How the rows are set in a list `width` px wide with the widget's font
    // and palette: beside or stacked, and the height of a session row and of
    // a lane. Worked out once per width and font; sizeHint only reads it.
    struct Layout {
        int width = -1;
        bool stacked = false;
        int besideWidth = 0; // the least width that keeps the counts and badges beside the name
        int sessionHeight = 0;
        int laneHeight = 0;
    };
    const Layout& layOut(const QWidget* widget, int width);
    const Layout& layout() const { return layout_; }

private:
    void paintSession(QPainter& painter, const QRect& rect, int row, const QWidget* widget) const;
    void paintLane(QPainter& painter, const QRect& rect, int row, const QWidget* widget) const;

    const GanttSessionListModel& model_;
    Layout layout_;
};

class GanttSessionList : public QListView {
    Q_OBJECT
public:
    explicit GanttSessionList(QWidget* parent = nullptr);
    GanttSessionListModel& listModel() const { return *model_; }

    // The visual rectangle of a list row (session or lane).
    QRect rowRect(int row) const { return visualRect(model_->index(row)); }

signals:
    // A click on the row of the session at this position of the session list.
    void sessionClicked(std::size_t session);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override; // rows take their height at the new width
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override; // the screen scrolls, not the list

private:
    // Lays the rows out for the list's width and font and takes the height
    // of its rows: a sum over counts, not over rows.
    void fitHeight(bool fontChanged = false);

    GanttSessionListModel* model_;
    GanttSessionDelegate* delegate_;
};

} // namespace quorvane
