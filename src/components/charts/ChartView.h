#pragma once

// The screen widget of a chart: a title row (title, export button; the row is
// where the chart is dragged out as a PNG file) above a canvas that paints the
// chart at its own height, shows hover read-outs and offers the export menu.

#include "components/charts/Chart.h"
#include "components/charts/ChartExport.h"

#include <QTimeZone>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMouseEvent;
class QToolButton;

namespace quorvane {

class BackgroundWork;
class ChartCanvas;

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    void setChart(std::shared_ptr<const Chart> chart);
    std::shared_ptr<const Chart> chart() const { return chart_; }

    // Text at the start of the title row; none by default.
    void setTitle(const QString& title);
    QString title() const;

    ExportableModifier& exporter() const { return *exporter_; }
    QWidget* titleRow() const { return titleRow_; }
    QToolButton* exportButton() const { return exportButton_; }
    QWidget* canvas() const;

    // The calendar the chart's dates are read in; the system's unless set.
    void setTimeZone(const QTimeZone& zone);

    // Where the chart is painted, in canvas coordinates.
    QRectF chartRect() const;
    ChartContext paintContext() const;
    // The item under the pointer, if any.
    const std::optional<ChartHit>& hoveredItem() const { return hovered_; }

signals:
    // A click on the canvas that did not start a drag (canvas coordinates).
    void chartClicked(QPointF position, std::optional<quorvane::ChartHit> hit);

protected:
    // The export name; the bar, pie and stacked charts read the environment.
    virtual QString exportName() const;
    // The canvas's pointer events; the default shows read-outs and reports clicks.
    virtual void canvasPressed(QMouseEvent* event);
    virtual void canvasMoved(QMouseEvent* event);
    virtual void canvasReleased(QMouseEvent* event);
    virtual void canvasLeft();
    // Paints over the chart (hover outline, guide and read-out by default).
    virtual void paintOverlay(QPainter& painter, const ChartContext& context);

    void setHovered(std::optional<ChartHit> hit);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void refresh(); // repaint after a change of the chart or of the overlay

private:
    friend class ChartCanvas;
    void updateHeight();
    // Runs a chart's paintAhead job on a worker and repaints once it is done.
    void drawAhead(DrawAhead job);
    // The read-out follows the pointer when the chart moves under it (a
    // scrolled page) and goes when the chart leaves it.
    void followPointer();

    std::shared_ptr<const Chart> chart_;
    QWidget* titleRow_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QToolButton* exportButton_ = nullptr;
    ChartCanvas* canvas_ = nullptr;
    ExportableModifier* exporter_ = nullptr;
    std::unique_ptr<BackgroundWork> ahead_;
    std::optional<ChartHit> hovered_;
    std::optional<QTimeZone> zone_;
    QPointF hoverPosition_;
    QPointF hoverGlobal_; // the pointer on the screen at the last move over the canvas
    QPointF pressPosition_;
    bool pressed_ = false;
};

} // namespace quorvane
