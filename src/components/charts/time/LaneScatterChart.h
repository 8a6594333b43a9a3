#pragma once

// Dated marks in horizontal lanes: one point per item, placed by its time
// along a date axis and by its lane up the chart, coloured and sized by a
// style, with optional horizontal bars over time spans. The lanes are named
// on the left (lane 0 lowest), one band of margin below the first and above
// the last; no grid, no legend, no interaction.
//
// Marks are drawn in list order (a later point lies on top): on screen and in
// image exports the spans and discs are drawn into one image of device
// pixels, on printed pages they are vector lines and circles. In an image a
// disc is left out only where later discs of its style land on the same
// quarter pixel again and again, so no inked pixel is lost; on a printed page with more
// points than pixel columns, each column of each lane draws only the points
// that decide its look: its largest and smallest mark and the one on top
// (see `pointsToDraw`). On screen, the image of a chart of many marks is
// drawn on a worker once per frame (see `paintAhead`), never on the GUI
// thread.

#include "components/charts/Chart.h"
#include "components/charts/ChartColors.h"
#include "components/charts/time/TimePlot.h"
#include "model/LogType.h"

#include <QImage>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quorvane {

class LaneScatterChart : public Chart {
public:
    struct PointStyle {
        SystemColor color = SystemColor::blue;
        double symbolArea = 60; // square points; a circle of that area
    };
    struct Point {
        std::int64_t time = 0; // ms
        int lane = 0;
        std::uint32_t style = 0; // index into `styles`
    };
    struct Span {
        std::int64_t start = 0; // ms
        std::int64_t end = 0;
        int lane = 0;
        SystemColor color = SystemColor::blue;
        double opacity = 0.4;
        double width = 6; // points, round caps
    };

    std::vector<QString> lanes; // lane i's label
    std::vector<PointStyle> styles;
    std::vector<Point> points;
    std::vector<Span> spans;
    double heightPerLane = 40;
    double minimumHeight = 80;
    double verticalPadding = 8; // above and below the plot area
    // Marks sized by a count can grow past their lane: when set, a mark is at
    // most as wide as the distance between two lanes, the dates are inset by
    // half the widest mark so marks at the first and last date lie whole in
    // the plot, and marks and spans are clipped to the plot. Large marks then
    // cover neither the lane names, the date axis nor a neighbouring lane.
    bool fitMarksToLanes = false;

    // Charts of more marks than this draw them ahead on screen.
    static constexpr std::size_t kMarksDrawnAhead = 4096;

    // max(minimumHeight, heightPerLane × lanes) plus the padding.
    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    // For a chart of many marks, the job that draws the frame's marks into
    // the image its on-screen paint shows; none when it is drawn, a job for
    // it is still held, or the chart paints fast enough itself. The image is
    // kept only while its frame is the last one asked for: a job that ends
    // after a newer one leaves the newer image.
    DrawAhead paintAhead(const QRectF& rect, const ChartContext& context,
                         const QTransform& device) const override;

    // The frame the marks are placed in: the y domain runs from -1 to the
    // number of lanes; ticks only at the lanes.
    TimePlotLayout layout(const QRectF& rect, const ChartContext& context) const;
    // Where a point's centre lies in that frame.
    QPointF position(const TimePlotLayout& layout, const Point& point) const;
    // The diameter of a style's circle.
    static double diameter(const PointStyle& style);
    // The diameter a style's marks are drawn with in that frame: `diameter`,
    // capped to the lane distance with `fitMarksToLanes`.
    double markDiameter(const TimePlotLayout& layout, const PointStyle& style) const;
    // The indices of the points drawn in that frame at `pixelsPerUnit` device
    // pixels per unit, in list order: every point while there are no more of
    // them than pixel columns of the plot, else per pixel column and lane the
    // largest mark, the smallest and the last one (the one on top). Points
    // outside the lanes or the plot's columns are all kept.
    std::vector<std::uint32_t> pointsToDraw(const TimePlotLayout& layout, double pixelsPerUnit) const;

private:
    // The last `pointsToDraw` answer: a chart is painted again and again in
    // the same frame. Not copied with the chart.
    struct DrawCache {
        DrawCache() = default;
        DrawCache(const DrawCache&) {}
        DrawCache& operator=(const DrawCache&) { return *this; }
        std::mutex mutex;
        std::vector<double> key;
        std::vector<std::uint32_t> kept;
    };
    mutable DrawCache drawCache_;
    std::vector<std::uint32_t> computePointsToDraw(const TimePlotLayout& layout, double pixelsPerUnit) const;

    // What the marks of one paint on a raster device depend on.
    struct RasterFrame {
        TimePlotLayout layout; // without its labels
        QRectF area;           // where marks may lie, in painter units
        QTransform device;     // painter units to device pixels
        QRect pixels;          // the area in device pixels, aligned outwards
        bool dark = false;
        std::vector<double> key; // equal keys draw equal images
    };
    struct DrawnMarks {
        std::vector<double> key;
        QImage image;
    };
    // The last image drawn ahead and the frame last asked for, read and
    // written on the GUI thread only. `asked` lives as long as the job for
    // that frame: a job dropped unrun leaves the frame to be asked again.
    // Not copied with the chart.
    struct AheadCache {
        AheadCache() = default;
        AheadCache(const AheadCache&) {}
        AheadCache& operator=(const AheadCache&) { return *this; }
        std::shared_ptr<const DrawnMarks> drawn;
        std::vector<double> wanted;
        std::weak_ptr<const void> asked;
    };
    mutable AheadCache aheadCache_;

    QRectF markArea(const TimePlotLayout& layout) const;
    bool drawnAhead() const;
    // None where marks cannot be drawn as an image (rotated or skewed
    // devices, an empty or huge area).
    std::optional<RasterFrame> rasterFrame(const TimePlotLayout& layout, const QTransform& device,
                                           bool dark) const;
    // The spans, then the points to draw, in one image of the frame's pixels.
    // Any thread.
    QImage drawMarks(const RasterFrame& frame) const;
    static bool paintMarks(QPainter& painter, const QRectF& area, const QImage& marks);
};

} // namespace quorvane
