#pragma once

// What a widget really draws as text, in the order it appears on screen: a
// paint device whose engine records every run of glyphs QPainter hands it
// (its text, where it starts and whether it runs right to left). Reading the
// runs left to right, each right-to-left run read backwards, gives the text as
// a reader sees it, so a test can tell "exe.txt" from the "txt.exe" that a
// direction override makes of it.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <QTextItem>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane::test {

struct DrawnRun {
    QPointF at; // the run's origin on the device
    QString text;
    bool rightToLeft = false;
    QFont font;
    QRectF clip; // the painter's clip on the device; empty: none
};

class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QTransform to = painter()->combinedTransform();
        runs.push_back({to.map(p), item.text(), item.renderFlags().testFlag(QTextItem::RightToLeft),
                        item.font(),
                        painter()->hasClipping() ? to.mapRect(painter()->clipBoundingRect()) : QRectF()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnRun> runs;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size)
        : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnRun>& runs() const { return engine_.runs; }

    // The drawn text as read on screen: lines top to bottom (runs whose
    // origins lie within a few pixels of each other share a line), runs left
    // to right, each right-to-left run read backwards; the isolating and
    // zero-width characters that draw nothing are left out.
    QStringList shownLines() const {
        std::vector<DrawnRun> runs = engine_.runs;
        std::stable_sort(runs.begin(), runs.end(), [](const DrawnRun& a, const DrawnRun& b) {
            if (std::abs(a.at.y() - b.at.y()) > 3) return a.at.y() < b.at.y();
            return a.at.x() < b.at.x();
        });
        QStringList lines;
        double lineY = -1e9;
        for (const DrawnRun& run : runs) {
            QString text = run.text;
            if (run.rightToLeft) std::reverse(text.begin(), text.end());
            for (const QChar invisible : {QChar(0x2068), QChar(0x2069), QChar(0x200B)})
                text.remove(invisible);
            if (lines.isEmpty() || std::abs(run.at.y() - lineY) > 3) {
                lines << text;
                lineY = run.at.y();
            } else {
                lines.last() += text;
            }
        }
        return lines;
    }
    // Every line joined by line feeds.
    QString shownText() const { return shownLines().join(QLatin1Char('\n')); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

// The text `widget` draws, read as on screen.
inline QString shownTextOf(QWidget& widget) {
    TextRecorder recorder(widget.size());
    widget.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.shownText();
}

} // namespace quorvane::test
