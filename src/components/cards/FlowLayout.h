#pragma once

// Items side by side at their preferred widths, continued on the next line
// when the line is full (a row of badges that wraps instead of widening the
// page). Each line is as tall as its tallest item.

#include "components/cards/ItemListLayout.h"

namespace quorvane {

class FlowLayout : public ItemListLayout {
public:
    FlowLayout(int spacing, int lineSpacing, QWidget* parent = nullptr);

    // Each line ends at the trailing edge instead of starting at the leading
    // one, its items centred on the line (a row of actions and their count).
    void setTrailing(bool trailing) { trailing_ = trailing; }
    // Items centred on their line's height instead of at its top (a symbol
    // beside texts).
    void setCentredLines(bool centred) { centred_ = centred; }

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

    int spacing_;
    int lineSpacing_;
    bool trailing_ = false;
    bool centred_ = false;
};

} // namespace quorvane
