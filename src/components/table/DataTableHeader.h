#pragma once

// The header row of a data table: each label at the leading edge in the
// caption font, the sort chevron of the sort column after it, and a thin
// resize line on the trailing edge of every column but the last that widens
// and takes the accent colour while the pointer is over it or drags it.

#include <QHeaderView>
#include <optional>

namespace quorvane {

class DataTableHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kHandleReach = 4; // pixels either side of the line that grab it

    explicit DataTableHeader(QWidget* parent = nullptr);

    // The column whose sort chevron shows, and its direction.
    void setSortState(std::optional<int> column, bool ascending);

    // The column whose trailing line the pointer is over or drags.
    std::optional<int> activeHandle() const { return dragging_ ? dragging_ : hovered_; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<int> handleAt(int x) const;
    void setHovered(std::optional<int> column);

    std::optional<int> sortColumn_;
    bool sortAscending_ = true;
    std::optional<int> hovered_;
    std::optional<int> dragging_;
};

} // namespace quorvane
