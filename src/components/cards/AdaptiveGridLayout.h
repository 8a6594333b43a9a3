#pragma once

// A grid with as many equal columns as fit a minimum width; the columns widen
// to share the row. Items are placed row by row in insertion order; each grid
// row is as tall as its tallest item.

#include "components/cards/ItemListLayout.h"

namespace quorvane {

class AdaptiveGridLayout : public ItemListLayout {
public:
    AdaptiveGridLayout(int minimumColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent = nullptr);

    // Columns that fit `width` (at least one).
    int columnsFor(int width) const;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    int minimumColumnWidth_;
    int columnSpacing_;
    int rowSpacing_;
};

} // namespace quorvane
