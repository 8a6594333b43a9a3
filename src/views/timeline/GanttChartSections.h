#pragma once

// The sections of the server activity timeline: the day navigator, the
// summary cards, the empty state, the concurrent-sessions chart and the
// 24-hour chart with its legend. Each reads the controller and refreshes on
// demand; the chart descriptions are shared with the printed pages.
// GUI thread only.

#include "analysis/timeline/GanttTimeline.h"
#include "components/cards/CardPanel.h"
#include "components/charts/time/GanttChart.h"
#include "components/charts/time/TimeSeriesChart.h"

#include <QTimeZone>
#include <QWidget>
#include <memory>
#include <span>

class QLabel;
class QPushButton;

namespace quorvane {

class BadgeLabel;
class ChartView;
class GanttChartController;
class StatCardGrid;

// --- chart descriptions (screen, export and print) ---
// The day's bars in their colours, with the status glyphs and hover read-outs.
std::shared_ptr<GanttChart> makeGanttChart(std::span<const GanttSession> sessions, const GanttBars& bars,
                                           EpochMs dayStart, EpochMs dayEnd, bool dark,
                                           const QTimeZone& zone);
// The 288 samples as an orange area under its line, over the day, ticks every 3 hours.
std::shared_ptr<TimeSeriesChart> makeConcurrencyChart(const std::vector<ConcurrencyPoint>& series,
                                                      EpochMs dayStart, EpochMs dayEnd, bool dark);

// "Monday, March 4, 2024" in the user's locale.
QString ganttDayTitle(EpochMs dayStart, const QTimeZone& zone);

// --- header ---
// Previous day, the day's title and session count, next day, and "Day 2 of 5".
class GanttDayNavigator : public QWidget {
    Q_OBJECT
public:
    explicit GanttDayNavigator(GanttChartController& controller, QWidget* parent = nullptr);
    void refresh();

    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* countLabel() const { return count_; }
    BadgeLabel* positionBadge() const { return badge_; }

private:
    GanttChartController& controller_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* title_;
    QLabel* count_;
    BadgeLabel* badge_;
};

// The cards of the day: Sessions always, then Schedules, PSoS, Client
// Sessions and Errors where they have something to count.
void fillGanttSummaryCards(StatCardGrid& grid, const GanttDayCounts& counts, GanttTypeFilter types);

// What takes the place of the day when no session was built at all.
class GanttEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit GanttEmptyState(QWidget* parent = nullptr);
    void setMessage(const QString& message);
    QString message() const;

private:
    QLabel* message_;
};

// --- sections ---
class GanttConcurrencySection : public CardPanel {
    Q_OBJECT
public:
    explicit GanttConcurrencySection(GanttChartController& controller, QWidget* parent = nullptr);
    void refresh();

    std::int64_t peak() const { return peak_; }
    QLabel* peakLabel() const { return peakLabel_; }
    QLabel* emptyLabel() const { return empty_; }
    ChartView* chart() const { return chart_; }

private:
    GanttChartController& controller_;
    QLabel* peakLabel_;
    QLabel* empty_;
    ChartView* chart_;
    std::int64_t peak_ = 0;
};

// The legend items of the day: a swatch per type, then Error and Timeout.
class GanttLegend : public QWidget {
    Q_OBJECT
public:
    explicit GanttLegend(QWidget* parent = nullptr);
    void setContent(const GanttLegendContent& content);
    QStringList labels() const;
    // Every item on one line; where the width holds fewer, the items go on
    // as many lines as they take, never narrower than the widest.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        GanttGlyph glyph;
        QColor color;
        QString label;
    };
    // Each item's swatch and label, in lines `width` wide.
    std::vector<QRectF> arrange(double width) const;
    std::vector<Item> items_;
};

// The hour labels of the 24-hour chart in a strip of their own, lined up
// with the chart's hours. A day of hundreds of sessions makes the chart
// thousands of points tall with its own hour axis at the bottom: the strip
// stands above the chart and, while the chart fills the page, at the top of
// the page.
class GanttHourAxis : public QWidget {
    Q_OBJECT
public:
    explicit GanttHourAxis(QWidget* parent = nullptr);
    // The chart whose hours are labelled; none hides the labels.
    void follow(ChartView* view, std::shared_ptr<const GanttChart> chart);
    // The labels as painted, left to right, with their x positions in this
    // widget.
    std::vector<AxisTick> ticks() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartView* view_ = nullptr;
    std::shared_ptr<const GanttChart> chart_;
};

class GanttTimelineSection : public CardPanel {
    Q_OBJECT
public:
    explicit GanttTimelineSection(GanttChartController& controller, QWidget* parent = nullptr);
    void refresh();
    GanttHourAxis* hourAxis() const { return hourAxis_; }

    GanttLegend* legend() const { return legend_; }
    QLabel* emptyLabel() const { return empty_; }
    ChartView* chart() const { return chart_; }
    const GanttBars& bars() const { return bars_; }
    const std::shared_ptr<GanttChart>& chartDefinition() const { return definition_; }

signals:
    // A click on the chart chose a session (or none, on an empty place).
    void sessionPicked();

private:
    GanttChartController& controller_;
    GanttLegend* legend_;
    QLabel* empty_;
    GanttHourAxis* hourAxis_;
    ChartView* chart_;
    GanttBars bars_;
    std::shared_ptr<GanttChart> definition_;
};

} // namespace quorvane
