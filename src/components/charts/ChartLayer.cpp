#include "components/charts/ChartLayer.h"

#include <QPaintEngine>
#include <QPainter>

namespace quorvane {

namespace {
// Larger pictures are not kept (a chart on a very large page or a zoomed view).
constexpr qint64 kMaxPixels = 16'000'000;
} // namespace

void ChartLayer::paint(QPainter& painter, const QRectF& area, const QByteArray& key,
                       const std::function<void(QPainter&)>& draw) {
    const auto direct = [&] {
        painter.save();
        draw(painter);
        painter.restore();
    };
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return direct();
    const QTransform device = painter.deviceTransform();
    const QTransform world = painter.worldTransform();
    if (device.type() > QTransform::TxScale || world.type() > QTransform::TxScale) return direct();
    const double scale = device.m11();
    if (!(scale > 0) || device.m22() != scale || !(world.m11() > 0) || world.m11() != world.m22())
        return direct();
    // What lies below the world transform (the device pixel ratio, a widget's
    // offset in its window), undone so the picture lands pixel for pixel
    // where it was painted.
    bool invertible = false;
    const QTransform up = (world.inverted() * device).inverted(&invertible);
    if (!invertible) return direct();
    const QRect pixels = device.mapRect(area).toAlignedRect();
    if (pixels.isEmpty() || static_cast<qint64>(pixels.width()) * pixels.height() > kMaxPixels)
        return direct();
    const QPointF phase(device.dx() - pixels.left(), device.dy() - pixels.top());

    std::lock_guard lock(mutex_);
    const Placement placement{scale, phase, pixels.size()};
    if (picture_.isNull() || key_ != key || !(placement_ == placement)) {
        // Marks painted once (an export, a chart shown and replaced) are
        // stroked straight; a picture is only made, and memory spent on it,
        // once the same marks are painted into the same place again.
        if (seenKey_ != key || !(seenPlacement_ == placement)) {
            seenKey_ = key;
            seenPlacement_ = placement;
            return direct();
        }
        if (picture_.size() != pixels.size()) {
            picture_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            if (picture_.isNull()) return direct(); // out of memory: paint as before
        }
        picture_.setDevicePixelRatio(1);
        picture_.fill(Qt::transparent);
        {
            QPainter layer(&picture_);
            layer.setRenderHints(painter.renderHints());
            layer.setFont(painter.font());
            layer.setPen(painter.pen());
            layer.setBrush(painter.brush());
            layer.setTransform(QTransform(scale, 0, 0, scale, phase.x(), phase.y()));
            draw(layer);
        }
        key_ = key;
        placement_ = placement;
        seenKey_.clear();
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    picture_.setDevicePixelRatio(scale / world.m11());
    painter.drawImage(up.map(QPointF(pixels.topLeft())), picture_);
    painter.restore();
}

void ChartLayer::clear() {
    std::lock_guard lock(mutex_);
    picture_ = QImage();
    key_.clear();
    seenKey_.clear();
}

bool ChartLayer::holdsPicture() const {
    std::lock_guard lock(mutex_);
    return !picture_.isNull();
}

} // namespace quorvane
