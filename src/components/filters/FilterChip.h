#pragma once

// A filter chip: a checkable capsule button with a caption-sized label. While
// checked it is tinted in its colour (fill at 20 %, outline at 50 %, text in
// the colour, darkened as far as it takes to read); unchecked it is a plain
// capsule with secondary text. Narrower than its text, it shows the text's
// start cut at its end, the whole in its tool tip.

#include <QAbstractButton>
#include <QColor>

namespace quorvane {

class FilterChip : public QAbstractButton {
    Q_OBJECT
public:
    FilterChip(const QString& text, const QColor& color, QWidget* parent = nullptr);

    QColor chipColor() const { return color_; }
    void setChipColor(const QColor& color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    bool toolTipIsText_ = false; // the tool tip is the cut text's whole, set by paint
};

} // namespace quorvane
