#pragma once

// Saving a chart as PNG or one-page PDF, and dragging it out of the window as
// a PNG file. The export never photographs the screen: it paints
// a static copy of the chart (its render view) at a nominal size on white,
// through the same paint path as the screen.
//
// Page geometry: the page is the nominal size plus 30 pt on every side (1260 ×
// 660 pt for 1200 × 600); the chart keeps its own height, centred in the
// nominal frame. The PNG is the page at twice the scale (2520 × 1320 pixels).

#include "components/charts/Chart.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QMimeData;
class QWidget;

namespace quorvane {

// The name under which a chart's files are saved, set on a chart or any of its
// ancestors (a dynamic property); "Chart" where none is set.
struct ChartExportFilenameKey {
    static const char* propertyName() { return "quorvaneChartExportFilename"; }
    static QString defaultValue() { return QStringLiteral("Chart"); }
};
void setChartExportFilename(QWidget* widget, const QString& filename);
QString chartExportFilename(const QWidget* widget);

inline constexpr double kExportMargin = 30;
inline const QSizeF kDefaultExportSize{1200, 600};

QSizeF exportPageSize(QSizeF size); // size + 2 × 30 pt
// Paints the export page (white, the chart centred in the nominal frame).
void paintExportPage(QPainter& painter, const Chart& chart, QSizeF size);

// Empty bytes / a null image when rendering fails.
QByteArray renderChartPdf(const Chart& chart, QSizeF size);
QImage renderChartImage(const Chart& chart, QSizeF size, double scale);
QByteArray renderChartPng(const Chart& chart, QSizeF size);

// `base` + "." + `extension`; a dot already in the name stays. Path separators
// in the name become hyphens, so "Disk I/O" cannot point into a folder.
QString exportFileName(const QString& base, const QString& extension);

enum class ExportFormat { png, pdf };

struct ExportOutcome {
    enum class Status { saved, cancelled, renderFailed, writeFailed };
    Status status = Status::cancelled;
    QString path;
    QString error; // for writeFailed
};

// Renders and writes atomically (QSaveFile); no dialogs.
ExportOutcome exportChartToFile(const Chart& chart, QSizeF size, ExportFormat format, const QString& path);

// The export of one on-screen chart: a context menu ("Save as PNG…", "Save as
// PDF…") on the target and a PNG drag-out from its drag handles.
// Every save and drag renders afresh from the render view as it is then.
class ExportableModifier : public QObject {
    Q_OBJECT
public:
    using RenderView = std::function<std::shared_ptr<const Chart>()>;

    ExportableModifier(QWidget* target, QString filename, QSizeF size, RenderView renderView);

    // A name looked up at each export (for the environment's name).
    void setFilenameProvider(std::function<QString()> provider) { filenameProvider_ = std::move(provider); }
    QString filename() const;
    QSizeF size() const { return size_; }
    std::shared_ptr<const Chart> renderView() const;

    // Presses that move past the drag distance on `handle` drag the chart out.
    void addDragHandle(QWidget* handle);
    // Whether the context menu of the target is this export menu (default on).
    void setContextMenuEnabled(bool enabled) { contextMenuEnabled_ = enabled; }

    QMenu* createMenu(QWidget* parent);
    ExportOutcome saveAs(ExportFormat format);
    // The drag payload: the PNG bytes, the image and a temporary file named
    // after the chart; nullptr when the image cannot be rendered.
    QMimeData* createDragData() const;
    // Starts the drag-out; false when there was nothing to drag.
    bool startDrag(QWidget* source);

    // Chooses where to save (default: a save dialog); empty = cancelled.
    std::function<QString(const QString& proposedName, ExportFormat format)> chooseSavePath;
    // Tells the user how a save ended (default: a beep when rendering failed,
    // a message when writing failed, nothing otherwise).
    std::function<void(const ExportOutcome& outcome)> reportOutcome;

signals:
    void exported(const quorvane::ExportOutcome& outcome);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> target_;
    QString filename_;
    std::function<QString()> filenameProvider_;
    QSizeF size_;
    RenderView renderView_;
    bool contextMenuEnabled_ = true;
    QPoint pressPosition_;
    QPointer<QWidget> pressedHandle_;
};

} // namespace quorvane
