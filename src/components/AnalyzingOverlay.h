#pragma once

// The analysing state of a screen: while its figures are being computed the
// overlay covers the screen's content, dimmed, under a turning spinner and a
// label ("Analyzing…"). It follows the geometry of the widget it covers and
// takes no clicks. GUI thread only.

#include <QWidget>

namespace quorvane {

class AnalyzingOverlay : public QWidget {
    Q_OBJECT
public:
    // Covers `covered`, a sibling or descendant of `parent`'s content.
    AnalyzingOverlay(QWidget* covered, const QString& text, QWidget* parent);

    QString text() const { return text_; }
    // Shows the overlay over the covered widget, or hides it.
    void setActive(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static constexpr int kSpinner = 32;

    void follow();
    QPointF spinnerCentre() const;

    QWidget* covered_;
    QString text_;
    int timer_ = 0;
    int angle_ = 0;
};

} // namespace quorvane
