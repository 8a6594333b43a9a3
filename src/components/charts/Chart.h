#pragma once

// The common face of every painted chart. A chart is an immutable description
// that paints itself into any rectangle; the screen widget, PNG and PDF
// exports and printed pages all call the same paint().

#include "components/charts/ChartPaint.h"

#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QTransform;

namespace quorvane {

// What lies under a point of a chart: the item (bar, slice, segment, point),
// how to mark it and what the hover read-out says.
struct ChartHit {
    int index = -1;               // the item within the chart's displayed items
    int subIndex = -1;            // a segment within a stacked bar, a series within a time chart
    QPainterPath highlight;       // area to light up, or empty
    std::optional<double> guideX; // x of a vertical hover guide (time charts)
    QRectF plotArea;              // what the guide spans
    TooltipContent tooltip;
};

// Work a chart draws ahead of its paint: run on a worker, it returns what is
// then run on the GUI thread to hand its result to the chart. Nothing that
// holds a font engine is made in it.
using DrawAhead = std::function<std::function<void()>()>;

class Chart {
public:
    virtual ~Chart() = default;

    // The chart's own height in points; it is as wide as it is given.
    virtual double preferredHeight(const ChartContext& context) const = 0;

    // Paints into `rect`. The chart fills the rectangle; callers that want the
    // chart at its own height use paintChartCentred().
    virtual void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const = 0;

    // The item under `position` when the chart is painted into `rect`.
    virtual std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                            const ChartContext& context) const {
        (void)rect, (void)position, (void)context;
        return std::nullopt;
    }

    // On screen, the part of a costly paint that can be done on a worker
    // thread for one frame (the rectangle, the context and the painter's
    // device transform): a job that only reads the chart, which the caller
    // keeps alive until it has run and its answer has been run, and that
    // returns what hands its result to the chart. The job runs on a worker;
    // its answer runs on the GUI thread, after which a paint with
    // `drawnAhead` set finds the frame ready. None when there is nothing to
    // do. Called on the GUI thread.
    virtual DrawAhead paintAhead(const QRectF& rect, const ChartContext& context,
                                 const QTransform& device) const {
        (void)rect, (void)context, (void)device;
        return {};
    }

    // The static copy that exports render: by default the chart itself.
    virtual std::shared_ptr<const Chart> exportCopy(const std::shared_ptr<const Chart>& self) const {
        return self;
    }
};

// Paints `chart` at its own height, as wide as `frame`, centred vertically in it
// (a frame lower than the chart gets the chart squeezed to fit).
void paintChartCentred(QPainter& painter, const Chart& chart, const QRectF& frame,
                       const ChartContext& context);
QRectF centredChartRect(const Chart& chart, const QRectF& frame, const ChartContext& context);

} // namespace quorvane
