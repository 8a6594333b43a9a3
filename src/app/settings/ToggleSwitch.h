#pragma once

// A switch-style toggle: a track with a sliding knob, its label to the right.
// Checkable; clicking the knob or the label flips it, as does Space.

#include <QAbstractButton>

namespace quorvane {

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize trackSize() const;
};

} // namespace quorvane
