#pragma once
// Paints a chart into an image as the screen does (directly: layers are
// stamped) or as printing and PDF export do (recorded as vector commands in a
// picture and replayed, so circles stay circles), antialiased either way.
#include "components/charts/Chart.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRectF>

namespace quorvane::test {

inline void paintChart(QImage& image, const Chart& chart, const QRectF& rect, bool throughPicture) {
    const auto paint = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        chart.paint(p, rect, ChartContext::forExport());
    };
    if (throughPicture) {
        QPicture picture;
        QPainter recorder(&picture);
        paint(recorder);
        recorder.end();
        QPainter p(&image);
        p.drawPicture(0, 0, picture);
    } else {
        QPainter p(&image);
        paint(p);
    }
}

} // namespace quorvane::test
