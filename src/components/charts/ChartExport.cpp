/*
 * Renders a chart with a page margin to PDF or PNG bytes, and offers the result through a context
 * menu, a save dialog and dragging. Both formats share paintExportPage(), so they differ only in
 * the device painted on. ExportableModifier watches its target for context menu requests and its
 * handles for drags, and asks for the chart anew at each save or drag. The save dialog and the
 * drag run nested event loops, which sets the order of several steps below.
 */
#include "components/charts/ChartExport.h"

#include "components/MenuActions.h"
#include "components/OutsideText.h"
#include "components/style/SymbolGlyphs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace quorvane {

void setChartExportFilename(QWidget* widget, const QString& filename) {
    if (widget) widget->setProperty(ChartExportFilenameKey::propertyName(), filename);
}

QString chartExportFilename(const QWidget* widget) {
    // Walks up from the widget itself, so the nearest name set wins and one set on a container
    // covers the charts inside it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(ChartExportFilenameKey::propertyName());
        // Tests whether the property was set, not whether it has text: an empty name set on
        // purpose still ends the search.
        if (value.isValid()) return value.toString();
    }
    return ChartExportFilenameKey::defaultValue();
}

QSizeF exportPageSize(QSizeF size) {
    // The margin counts on both sides: at 30, a chart of 400 by 300 gets a page of 460 by 360.
    return {size.width() + 2 * kExportMargin, size.height() + 2 * kExportMargin};
}

void paintExportPage(QPainter& painter, const Chart& chart, QSizeF size) {
    const QSizeF page = exportPageSize(size);
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    // The render view's own 16 pt padding lies within the 30 pt page margin.
    const QRectF frame(QPointF(kExportMargin, kExportMargin), size);
    paintChartCentred(painter, chart, frame, ChartContext::forExport());
}

QByteArray renderChartPdf(const Chart& chart, QSizeF size) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
    if (!(size.width() > 0) || !(size.height() > 0)) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        // The inner scope destroys the painter and the writer before the buffer they write to is
        // closed.
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit = one PDF point
        writer.setPageSize(QPageSize(exportPageSize(size), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setCreator(QStringLiteral("Quorvane"));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintExportPage(painter, chart, size);
        // Ending the painter completes the document, so a failure here means the bytes are not a
        // whole PDF.
        if (!painter.end()) return {};
    }
    buffer.close();
    return bytes;
}

QImage renderChartImage(const Chart& chart, QSizeF size, double scale) {
    if (!(size.width() > 0) || !(size.height() > 0) || !(scale > 0)) return {};
    const QSizeF page = exportPageSize(size);
    // A page of 460 by 360 at scale 2 becomes 920 by 720 pixels.
    const QSize pixels(static_cast<int>(std::lround(page.width() * scale)),
                       static_cast<int>(std::lround(page.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    // Set before painting begins, so the painter works in points and the same page code fills the
    // larger image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return {};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintExportPage(painter, chart, size);
    painter.end();
    return image;
}

QByteArray renderChartPng(const Chart& chart, QSizeF size) {
    const QImage image = renderChartImage(chart, size, 2);
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

// Path separators in a title would name a folder: "CPU/GPU" with "png" becomes "CPU-GPU.png".
QString exportFileName(const QString& base, const QString& extension) {
    QString name = base;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name + QLatin1Char('.') + extension;
}

ExportOutcome exportChartToFile(const Chart& chart, QSizeF size, ExportFormat format, const QString& path) {
    ExportOutcome outcome;
    outcome.path = path;
    const QByteArray bytes =
        format == ExportFormat::png ? renderChartPng(chart, size) : renderChartPdf(chart, size);
    // Rendering comes before the file is opened, so a failed render leaves an existing file at the
    // path untouched.
    if (bytes.isEmpty()) {
        outcome.status = ExportOutcome::Status::renderFailed;
        return outcome;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A short write
    // or failed commit therefore leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        outcome.status = ExportOutcome::Status::writeFailed;
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.status = ExportOutcome::Status::saved;
    return outcome;
}

// The target is also the QObject parent, so this object is deleted along with it.
ExportableModifier::ExportableModifier(QWidget* target, QString filename, QSizeF size, RenderView renderView)
    : QObject(target)
    , target_(target)
    , filename_(std::move(filename))
    , size_(size)
    , renderView_(std::move(renderView)) {
    if (target) target->installEventFilter(this);
}

QString ExportableModifier::filename() const {
    // A provider takes precedence over the stored name and is asked each time, so the name can
    // follow the chart's current state.
    return filenameProvider_ ? filenameProvider_() : filename_;
}

std::shared_ptr<const Chart> ExportableModifier::renderView() const {
    return renderView_ ? renderView_() : nullptr;
}

void ExportableModifier::addDragHandle(QWidget* handle) {
    if (!handle) return;
    // Handles share the target's event filter; eventFilter() tells them apart by the watched
    // object.
    handle->installEventFilter(this);
    handle->setCursor(Qt::OpenHandCursor);
}

QMenu* ExportableModifier::createMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    addDialogAction(menu, symbolMenuIcon(QStringLiteral("photo")), tr("Save as PNG…"), this,
                    [this] { saveAs(ExportFormat::png); });
    addDialogAction(menu, symbolMenuIcon(QStringLiteral("doc.richtext")), tr("Save as PDF…"), this,
                    [this] { saveAs(ExportFormat::pdf); });
    return menu;
}

ExportOutcome ExportableModifier::saveAs(ExportFormat format) {
    const QString extension = format == ExportFormat::png ? QStringLiteral("png") : QStringLiteral("pdf");
    const QString proposed = exportFileName(filename(), extension);
    // The dialog's loop may delete the chart (a screen rebuilt meanwhile),
    // and with it this export and the dialog.
    const QPointer<ExportableModifier> alive(this);
    QString path;
    // A chooseSavePath callback replaces the dialog altogether; an empty path from either counts
    // as cancelled.
    if (chooseSavePath) {
        path = chooseSavePath(proposed, format);
    } else {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString filter =
            format == ExportFormat::png ? tr("PNG Image (*.png)") : tr("PDF Document (*.pdf)");
        // The dialog is a child of the target and goes with it. The guarded pointer then turns
        // null, which makes the check after exec() and the delete below harmless.
        const QPointer<QFileDialog> dialog =
            new QFileDialog(target_, tr("Save Chart"), QDir(folder).filePath(proposed), filter);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(extension);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (dialog && accepted && !dialog->selectedFiles().isEmpty())
            path = dialog->selectedFiles().constFirst();
        delete dialog;
    }
    // Must come before any member is touched. If the export is gone, the caller gets a cancelled
    // outcome and exported() is not emitted.
    if (!alive) return {ExportOutcome::Status::cancelled, {}, {}};
    ExportOutcome outcome;
    if (path.isEmpty()) {
        outcome.status = ExportOutcome::Status::cancelled;
    } else {
        // Fetched after the path is chosen, so the file shows the chart as it is at saving. The
        // shared pointer keeps it alive through the export.
        const auto chart = renderView();
        if (!chart)
            outcome = {ExportOutcome::Status::renderFailed, path, {}};
        else
            outcome = exportChartToFile(*chart, size_, format, path);
    }
    // A reportOutcome callback replaces the beep and the message box, and also hears of saved and
    // cancelled outcomes.
    if (reportOutcome) {
        reportOutcome(outcome);
    } else if (outcome.status == ExportOutcome::Status::renderFailed) {
        QApplication::beep();
    } else if (outcome.status == ExportOutcome::Status::writeFailed) {
        // Shown, not run: nothing here waits for it to close.
        auto* box =
            new QMessageBox(QMessageBox::Warning, tr("Chart Not Saved"),
                            tr("The chart could not be saved to “%1”: %2").arg(outcome.path, outcome.error),
                            QMessageBox::Ok, target_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        showMessageAsText(box); // a path and the system's words
        box->open();
    }
    emit exported(outcome);
    return outcome;
}

namespace {

// Dragged files live in one folder per process, removed when it ends.
QTemporaryDir* dragFolder() {
    // Created on the first drag and kept in a static, whose destructor removes the folder at
    // normal exit. The files must outlast the drag, since a drop target may read them later.
    static std::unique_ptr<QTemporaryDir> folder = [] {
        auto dir =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvane-drag-XXXXXX"));
        return dir;
    }();
    // Without a usable folder the drag still carries the image, only no file.
    return folder->isValid() ? folder.get() : nullptr;
}

} // namespace

// Returns null if there is no chart or it can't be rendered. Otherwise the caller owns the data;
// startDrag() passes it on to the QDrag.
QMimeData* ExportableModifier::createDragData() const {
    const auto chart = renderView();
    if (!chart) return nullptr;
    const QImage image = renderChartImage(*chart, size_, 2);
    if (image.isNull()) return nullptr;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return nullptr;
    auto* data = new QMimeData;
    // Offered both as PNG bytes and as a Qt image, for targets that take one or the other.
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);
    // File managers take files, not bytes: offer a file named after the chart.
    if (QTemporaryDir* folder = dragFolder()) {
        // A later drag under the same name replaces the earlier file in the folder.
        QSaveFile file(folder->filePath(exportFileName(filename(), QStringLiteral("png"))));
        if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit())
            data->setUrls({QUrl::fromLocalFile(file.fileName())});
    }
    return data;
}

bool ExportableModifier::startDrag(QWidget* source) {
    QMimeData* data = createDragData();
    if (!data) return false;
    auto* drag = new QDrag(source ? static_cast<QObject*>(source) : this);
    drag->setMimeData(data);
    // Blocks until the drag ends. The result is ignored, so true means that a drag took place, not
    // that anything was dropped.
    drag->exec(Qt::CopyAction);
    return true;
}

bool ExportableModifier::eventFilter(QObject* watched, QEvent* event) {
    // With the menu disabled the event falls through to the default handling.
    if (watched == target_ && event->type() == QEvent::ContextMenu && contextMenuEnabled_) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        popupContextMenu(createMenu(target_), e->globalPos());
        return true;
    }
    auto* handle = qobject_cast<QWidget*>(watched);
    // Past this point only drag handles are dealt with; the target's other events pass on
    // unchanged.
    if (!handle || watched == target_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // Only remembered here: the press still reaches the handle, so a button used as a
            // handle can be clicked as usual.
            pressPosition_ = e->position().toPoint();
            pressedHandle_ = handle;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A drag needs the press to have begun on this handle, the left button still held and the
        // pointer moved by the platform's drag distance, so a slightly shaky click starts none.
        if (pressedHandle_ == handle && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - pressPosition_).manhattanLength() >=
                QApplication::startDragDistance()) {
            // Cleared before the drag's nested loop runs, so further moves can't start a second
            // drag from the same press.
            pressedHandle_.clear();
            if (!startDrag(handle)) QApplication::beep();
            // The release went to the drop target; a pressed button would stay down.
            if (auto* button = qobject_cast<QAbstractButton*>(handle)) button->setDown(false);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        pressedHandle_.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
