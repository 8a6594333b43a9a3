#pragma once

// A row that becomes a column when it is too narrow: side by side while the
// width holds every item at its minimum width, one below the other otherwise.
// Its minimum width is that of its widest item, so that a narrow window
// stacks the row instead of cutting it or scrolling sideways. Side by side
// takes the items' minimum widths, or, if asked, their preferred widths.

#include <QBoxLayout>

namespace quorvane {

class ReflowRowLayout : public QBoxLayout {
public:
    // What the items need to stay side by side: their minimum widths, or
    // their preferred widths (a row whose items would rather go one below the
    // other than elide their texts).
    enum class SideBySideAt { minimumWidths, preferredWidths };

    explicit ReflowRowLayout(QWidget* parent = nullptr);
    explicit ReflowRowLayout(SideBySideAt sideBySideAt, QWidget* parent = nullptr);

    // One below the other in reverse order, the last item on top (a row
    // whose first item goes under the others when they do not fit beside it).
    void setLastOnTopWhenStacked(bool lastOnTop) { lastOnTop_ = lastOnTop; }

    // The width the items need side by side, margins included.
    int sideBySideWidth() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    QSize minimumSize() const override;
    // Side by side, whichever way the row is laid out now.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int gap() const;

    SideBySideAt sideBySideAt_ = SideBySideAt::minimumWidths;
    bool lastOnTop_ = false;
};

} // namespace quorvane
