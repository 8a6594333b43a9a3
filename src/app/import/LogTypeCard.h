#pragma once

// One loaded log type on the overview: its symbol, name and entry count in
// the type's colour, its description and the days its entries span. A click
// anywhere opens the type's log view. While the pointer is over it the card
// grows slightly and its border deepens.

#include "model/LogType.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace quorvane {

class AppState;

class LogTypeCard : public QAbstractButton {
    Q_OBJECT
public:
    LogTypeCard(AppState& appState, LogType logType, QWidget* parent = nullptr);

    LogType logType() const { return logType_; }
    bool isHovered() const { return isHovered_; }
    // The grouped entry count and the time range as shown, worked out when
    // the card is made (the overview makes new cards when the data changes).
    const QString& countText() const { return countText_; }
    const QString& timeRangeText() const { return timeRangeText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    int contentHeight() const;

    AppState& appState_;
    LogType logType_;
    QString countText_;
    QString timeRangeText_;
    bool isHovered_ = false;
    double hoverProgress_ = 0; // 0 at rest, 1 fully hovered
    QVariantAnimation* hoverAnimation_;
};

} // namespace quorvane
