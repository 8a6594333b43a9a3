#pragma once

// A chart's costly marks (long antialiased series) kept as a picture in device
// pixels. A repaint of the same marks into the same place (a hover read-out,
// an expose, a band dragged over the series) draws the kept picture in one
// blit instead of stroking every segment again.

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <functional>
#include <mutex>

class QPainter;

namespace quorvane {

class ChartLayer {
public:
    // Paints what `draw` paints, all of it inside `area` (painter units). On a
    // raster device at a plain scale, with full opacity and normal blending,
    // marks painted a second time with an equal `key` (everything they depend
    // on, the caller's choice) into the same place in device pixels are
    // painted into a transparent picture that is kept and drawn; later calls
    // with that key and place only draw it. The first time, and anywhere else
    // (PDF, printing, rotated or sheared painters), `draw` paints straight
    // into `painter`. `draw` may leave the painter's state changed.
    void paint(QPainter& painter, const QRectF& area, const QByteArray& key,
               const std::function<void(QPainter&)>& draw);

    // Frees the kept picture; the next paint strokes the marks straight.
    void clear();
    // Whether a picture is kept (for tests and benchmarks).
    bool holdsPicture() const;

private:
    // Where marks land in device pixels: the scale, where the painter's origin
    // falls relative to the picture's first pixel, and the picture's size.
    struct Placement {
        double scale = 0;
        QPointF phase;
        QSize size;
        bool operator==(const Placement&) const = default;
    };

    mutable std::mutex mutex_;
    QImage picture_;
    QByteArray key_;
    Placement placement_;
    // The marks last painted straight: painted again, they are kept.
    QByteArray seenKey_;
    Placement seenPlacement_;
};

} // namespace quorvane
