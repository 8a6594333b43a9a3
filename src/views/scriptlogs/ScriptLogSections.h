#pragma once

// The sections of the script-log screens: the chip naming a selection with
// its "Clear" button, the timeline whose committed range shows as a chip, and
// the bar panels whose bars filter the table when clicked (the category of
// the row under the pointer, also beside a short bar). GUI thread only.

#include "analysis/ChartSeries.h"
#include "components/cards/CardPanel.h"
#include "components/style/Palette.h"
#include "views/shared/TimelineSection.h"

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace quorvane {

class BarChartView;
class TimelineRangeSelection;

// A capsule in `color` on that colour at 10 % opacity, and "Clear"; hidden
// while there is no text.
class SelectionChip : public QWidget {
    Q_OBJECT
public:
    SelectionChip(SystemColor color, QWidget* parent = nullptr);
    void setText(const std::optional<QString>& text);
    QString text() const;
    QPushButton* clearButton() const { return clear_; }
    QSize minimumSizeHint() const override;

signals:
    void clearClicked();

private:
    QLabel* label_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// The timeline section with the chip of its committed range beside the title.
class ScriptTimelineSection : public TimelineSection {
    Q_OBJECT
public:
    ScriptTimelineSection(const QString& title, const QString& yLabel, const QString& exportName,
                          TimelineRangeSelection& range, QWidget* parent = nullptr);

    SelectionChip* rangeChip() const { return chip_; }

private:
    void refreshChip();

    TimelineRangeSelection& range_;
    SelectionChip* chip_ = nullptr;
};

// A titled panel of lying bars (the ten largest) with the hint "Click bar to
// filter table" and the chip of its selection.
class ScriptBarPanel : public CardPanel {
    Q_OBJECT
public:
    ScriptBarPanel(const QString& title, SystemColor color, const QString& exportName,
                   QWidget* parent = nullptr);

    BarChartView* chart() const { return chart_; }
    SelectionChip* chip() const { return chip_; }
    void setData(std::vector<BarChartDataPoint> data);
    void setSelection(const std::optional<QString>& text);
    // The category of the bar row at `y` (canvas coordinates), if any.
    std::optional<QString> categoryAt(double y) const;
    // The middle of the row of the bar with this label, near the plot's end
    // (chart canvas coordinates), if the chart shows it.
    std::optional<QPointF> barPoint(const QString& label) const;

signals:
    void barClicked(const QString& label);
    void clearClicked();

private:
    BarChartView* chart_ = nullptr;
    SelectionChip* chip_ = nullptr;
};

} // namespace quorvane
