#pragma once

// Items side by side at their preferred widths, continued on the next line
// when the line is full (a row of badges that wraps instead of widening the
// page). Each line is as tall as its tallest item.

#include <QLayout>
#include <QList>

namespace quorvane {

class FlowLayout : public QLayout {
public:
    FlowLayout(int spacing, int lineSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // As narrow as the widest item: the rest wraps.
    QSize minimumSize() const override;
    // Every item on one line.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int spacing_;
    int lineSpacing_;
};

} // namespace quorvane
