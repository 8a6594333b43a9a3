#pragma once

// The timeline block of the Event log screen: "Event Timeline" with a "Clear"
// button while a range is dragged or committed, above a line chart of event
// counts per severity. Dragging across the chart sets the controller's range,
// whose commit narrows the table. GUI thread only.

#include <QWidget>

class QPushButton;

namespace quorvane {

class EventLogController;
class TimeSeriesChartView;

class EventTimelineSection : public QWidget {
    Q_OBJECT
public:
    explicit EventTimelineSection(EventLogController& controller, QWidget* parent = nullptr);

    TimeSeriesChartView* chart() const { return chart_; }
    QPushButton* clearButton() const { return clear_; }
    // Shows the controller's filtered series; hidden while it has none.
    void refresh();

private:
    void updateClearButton();

    EventLogController& controller_;
    TimeSeriesChartView* chart_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace quorvane
