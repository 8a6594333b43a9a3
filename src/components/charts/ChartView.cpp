/*
 * Shows a chart below a title row, with hover read-outs, click reports and export by menu or drag.
 * The canvas child passes paint and pointer events to its ChartView, whose virtual handlers decide
 * what they do. Painting and hit tests start from the same chartRect and paintContext, so what is
 * drawn and what is hit agree. Pointer handlers store the hovered item, and the next repaint draws
 * it over the chart. A chart may also hand drawing work to a worker, whose finish triggers another
 * repaint.
 */
#include "components/charts/ChartView.h"

#include "components/MenuActions.h"
#include "components/OutsideText.h"
#include "components/style/SymbolGlyphs.h"
#include "model/work/BackgroundWork.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

// Keeps no state beyond its owner and, as a friend of ChartView, reaches its protected and private
// members. Because the handlers it calls are virtual, a subclass can change pointer behaviour
// without a canvas of its own.
class ChartCanvas : public QWidget {
public:
    explicit ChartCanvas(ChartView* owner)
        : QWidget(owner)
        , owner_(owner) {
        // Without tracking, Qt sends moves only while a button is held, and plain hovering would
        // show nothing.
        setMouseTracking(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {400, height()}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        ChartContext context = owner_->paintContext();
        context.exposed = QRectF(event->rect());
        context.drawnAhead = true;
        if (const auto& chart = owner_->chart_) {
            // The job is asked for before painting, with the painter's device transform, and an
            // empty one starts nothing. Either way paint follows at once and does not wait for the
            // worker's result.
            if (DrawAhead job = chart->paintAhead(owner_->chartRect(), context, painter.deviceTransform()))
                owner_->drawAhead(std::move(job));
            chart->paint(painter, owner_->chartRect(), context);
        }
        owner_->paintOverlay(painter, context);
    }
    void mousePressEvent(QMouseEvent* e) override { owner_->canvasPressed(e); }
    void mouseMoveEvent(QMouseEvent* e) override { owner_->canvasMoved(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { owner_->canvasReleased(e); }
    void leaveEvent(QEvent*) override { owner_->canvasLeft(); }

private:
    ChartView* owner_;
};

namespace {
constexpr int kTitleRowHeight = 22;
} // namespace

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
    , ahead_(std::make_unique<BackgroundWork>(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    titleRow_ = new QWidget(this);
    titleRow_->setObjectName(QStringLiteral("chartTitleRow"));
    titleRow_->setFixedHeight(kTitleRowHeight);
    titleRow_->setToolTip(tr("Drag to save the chart as a PNG file"));
    auto* row = new QHBoxLayout(titleRow_);
    row->setContentsMargins(0, 0, 0, 0);
    titleLabel_ = new QLabel(titleRow_);
    titleLabel_->setVisible(false);
    row->addWidget(titleLabel_);
    row->addStretch(1);
    exportButton_ = new QToolButton(titleRow_);
    exportButton_->setObjectName(QStringLiteral("chartExportButton"));
    exportButton_->setAutoRaise(true);
    exportButton_->setIcon(symbolMenuIcon(QStringLiteral("square.and.arrow.up")));
    exportButton_->setIconSize(QSize(14, 14));
    exportButton_->setToolTip(tr("Export or drag out the chart"));
    exportButton_->setAccessibleName(tr("Export Chart"));
    row->addWidget(exportButton_);

    canvas_ = new ChartCanvas(this);
    canvas_->setObjectName(QStringLiteral("chartCanvas"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleRow_);
    layout->addWidget(canvas_);

    // The whole chart (title row and canvas) carries the export menu.
    exporter_ =
        new ExportableModifier(this, {}, kDefaultExportSize, [this]() -> std::shared_ptr<const Chart> {
            // Reads chart_ at each call, so an export follows later setChart calls; without a
            // chart it yields null.
            return chart_ ? chart_->exportCopy(chart_) : nullptr;
        });
    exporter_->setFilenameProvider([this] { return exportName(); });
    exporter_->addDragHandle(titleRow_);
    exporter_->addDragHandle(titleLabel_);
    exporter_->addDragHandle(exportButton_);
    connect(exportButton_, &QToolButton::clicked, this, [this] {
        popupContextMenu(exporter_->createMenu(this),
                         exportButton_->mapToGlobal(QPoint(0, exportButton_->height())));
    });
    // Has to come after the canvas is created, since the height is both measured for it and set on
    // it.
    updateHeight();
}

// Defined here, where BackgroundWork is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ChartView::~ChartView() = default;

QWidget* ChartView::canvas() const {
    return canvas_;
}

// Drops the hover because it describes an item of the previous chart and would otherwise be
// painted over the new one.
void ChartView::setChart(std::shared_ptr<const Chart> chart) {
    chart_ = std::move(chart);
    hovered_.reset();
    updateHeight();
    canvas_->update();
}

void ChartView::setTitle(const QString& title) {
    setOutsideText(titleLabel_, title);
    titleLabel_->setVisible(!title.isEmpty());
}

QString ChartView::title() const {
    return titleLabel_->text();
}

QRectF ChartView::chartRect() const {
    return QRectF(canvas_->rect());
}

ChartContext ChartView::paintContext() const {
    ChartContext context = ChartContext::forWidget(canvas_);
    if (zone_) context.zone = *zone_;
    return context;
}

void ChartView::setTimeZone(const QTimeZone& zone) {
    zone_ = zone;
    canvas_->update();
}

QString ChartView::exportName() const {
    return chartExportFilename(this);
}

// Rounds up so that a fractional height is not cut off: 180.2 gives a canvas of 181 and, with the
// title row, a view of 203. Without a chart the canvas is 200 high.
void ChartView::updateHeight() {
    const double h = chart_ ? chart_->preferredHeight(paintContext()) : 200;
    canvas_->setFixedHeight(static_cast<int>(std::ceil(h)));
    setFixedHeight(kTitleRowHeight + canvas_->height());
}

// Each finished job repaints, and each repaint asks the chart for a job again, so the cycle ends
// only once paintAhead returns an empty one.
void ChartView::drawAhead(DrawAhead job) {
    // The job and what it hands back hold the chart they read; the result
    // reaches the chart on this thread only, and only from the newest job.
    ahead_->start([chart = chart_, job = std::move(job)](const WorkToken&) { return job(); },
                  [this, chart = chart_](std::function<void()> keep) {
                      if (keep) keep();
                      canvas_->update();
                  });
}

void ChartView::refresh() {
    canvas_->update();
}

// Qt does not double a filter that is installed again on the same object, so repeated calls while
// hovering do not pile up. The filters stay on after the hover ends, when eventFilter disregards
// what they report.
void ChartView::setHovered(std::optional<ChartHit> hit) {
    hovered_ = std::move(hit);
    canvas_->update();
    // While a read-out shows, the widgets that move the chart (a scroll
    // area's content, the window's layout) are watched for a move.
    if (hovered_)
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            w->installEventFilter(this);
}

// Only watches, so the event still goes on to its receiver. The queued call lets the move finish
// before the pointer's place on the canvas is worked out again.
bool ChartView::eventFilter(QObject* watched, QEvent* event) {
    if (hovered_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide))
        QMetaObject::invokeMethod(this, &ChartView::followPointer, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void ChartView::followPointer() {
    // The hover may have ended between queuing this call and running it.
    if (!hovered_) return;
    // The pointer stayed where it was; the chart moved.
    const QPoint at = canvas_->mapFromGlobal(hoverGlobal_).toPoint();
    // visibleRegion leaves out parts clipped by parents, so a chart scrolled out from under the
    // pointer loses its read-out. If the page moves up by 30, the same screen point goes from
    // canvas y 100 to 130.
    if (!canvas_->isVisible() || !canvas_->visibleRegion().contains(at)) {
        setHovered(std::nullopt);
        return;
    }
    hoverPosition_ = QPointF(at);
    setHovered(chart_ ? chart_->hitTest(chartRect(), hoverPosition_, paintContext()) : std::nullopt);
}

void ChartView::canvasPressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressPosition_ = event->position();
}

void ChartView::canvasMoved(QMouseEvent* event) {
    hoverPosition_ = event->position();
    hoverGlobal_ = event->globalPosition();
    setHovered(chart_ ? chart_->hitTest(chartRect(), hoverPosition_, paintContext()) : std::nullopt);
}

void ChartView::canvasReleased(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    // Cleared before the distance test, so a release that ends a drag leaves no press behind.
    pressed_ = false;
    if ((event->position() - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) return;
    std::optional<ChartHit> hit;
    // Tested at the release point; a click on no item is still reported, with an empty hit.
    if (chart_) hit = chart_->hitTest(chartRect(), event->position(), paintContext());
    emit chartClicked(event->position(), hit);
}

void ChartView::canvasLeft() {
    setHovered(std::nullopt);
}

void ChartView::paintOverlay(QPainter& painter, const ChartContext& context) {
    if (!hovered_) return;
    painter.save();
    if (!hovered_->highlight.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(context.theme.dark ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 70));
        painter.drawPath(hovered_->highlight);
    }
    if (hovered_->guideX) {
        painter.setPen(QPen(context.theme.secondaryText, 1, Qt::DashLine));
        const QRectF r = hovered_->plotArea.isEmpty() ? chartRect() : hovered_->plotArea;
        painter.drawLine(QPointF(*hovered_->guideX, r.top()), QPointF(*hovered_->guideX, r.bottom()));
    }
    // Restored before the tooltip, so that the pen and brush set above do not carry over into it.
    painter.restore();
    paintTooltip(painter, hovered_->tooltip, hoverPosition_, chartRect(), context);
}

} // namespace quorvane
