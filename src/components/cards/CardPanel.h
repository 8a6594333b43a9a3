#pragma once

// The rounded panel the analysis screens put each section on: the control
// background colour, 8 pt corners and a faint outline. Its layout is a
// vertical stack with standard padding and 8 pt between children.

#include <QWidget>

class QVBoxLayout;

namespace quorvane {

class CardPanel : public QWidget {
    Q_OBJECT
public:
    explicit CardPanel(QWidget* parent = nullptr);
    QVBoxLayout* stack() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvane
