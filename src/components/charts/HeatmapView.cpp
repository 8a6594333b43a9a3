/*
 * Draws a grid of numbers as tinted cells under a row of column labels, in an area that scrolls
 * both ways. New data or a new text function goes through relayout, which measures the value
 * texts, sets the grid's minimum size and fits the scroll area's height. The header and the grid
 * keep no data: they read the view's fields and its geometry methods while painting, so both agree
 * on where a column stands. Positions are in grid coordinates, and the visible part is worked out
 * from the scroll position. Clicks and tool tips find their cell through the same geometry.
 */
#include "components/charts/HeatmapView.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "model/Numeric.h"
#include "model/text/TextUtil.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvane {

// The first number replaces best instead of being compared with 0, so rows holding -3 and -1 give
// -1. heatmapIntensity then answers 0 for all cells, as the maximum isn't above 0.
double heatmapMaxValue(const std::vector<std::vector<double>>& data) {
    bool any = false;
    double best = 0;
    for (const auto& row : data)
        for (double v : row) {
            // A NaN taken as best would stay there, since std::max compares with less-than and
            // that is false for NaN.
            if (std::isnan(v)) continue;
            best = any ? std::max(best, v) : v;
            any = true;
        }
    return any ? best : 1.0;
}

double heatmapLabelWidth(const QStringList& rowLabels) {
    // One long label widens the label column for all rows, so the search stops at the first one
    // found.
    for (const QString& label : rowLabels)
        if (graphemeCount(elidableStart(label, 0)) >= 6) return 90;
    return 40;
}

double heatmapIntensity(double value, double maxValue) {
    // The negated comparison also catches a NaN maximum, which a plain maxValue <= 0 would let
    // through.
    if (!(maxValue > 0) || std::isnan(value)) return 0;
    return value / maxValue;
}

double heatmapCellOpacity(double intensity) {
    // The largest value gets 0.85 and a zero 0.05, so an empty cell still shows faintly. A
    // negative value can fall below the range: -5 with a maximum of 10 gives 0.05 - 0.4 = -0.35,
    // clamped to 0.
    return std::clamp(0.05 + 0.8 * intensity, 0.0, 1.0);
}

bool heatmapTextIsWhite(double intensity) {
    return intensity > 0.5;
}

QString heatmapCellText(double value) {
    // Written as a negation so that NaN gives an empty text as well.
    if (!(value > 0)) return {};
    const auto whole = checkedToInt64(value);
    return whole ? QString::number(*whole) : QString();
}

QStringList heatmapCellForms(const QString& text) {
    QStringList forms{text};
    // Compares with the last form accepted, so the list gets strictly shorter and last() is the
    // shortest. It starts with the text itself and is therefore not empty, which callers of last()
    // rely on.
    const auto add = [&](const QString& form) {
        if (form.size() < forms.last().size()) forms << form;
    };
    const QChar space(0x00a0);
    // The first no-break space parts the figure from its unit; without one the whole text counts
    // as the figure.
    const qsizetype unitAt = text.indexOf(space);
    QString figure = unitAt < 0 ? text : text.left(unitAt);
    const QString unit = unitAt < 0 ? QString() : text.mid(unitAt + 1);
    const auto withUnit = [&](const QString& f, bool spaced) {
        return unit.isEmpty() ? f : f + (spaced ? QString(space) : QString()) + unit;
    };
    // Zeros are dropped only after a decimal point, so "100" stays whole. In "60.00" end runs back
    // from 5 to 3, just past the point, and the point goes too, giving "60"; "1,234.50" stops at
    // "1,234.5".
    if (const qsizetype point = figure.lastIndexOf(u'.'); point >= 0) {
        qsizetype end = figure.size();
        while (end > point + 1 && figure[end - 1] == u'0')
            --end;
        figure.truncate(end == point + 1 ? point : end);
        add(withUnit(figure, true));
    }
    QString bare;
    // Keeps digits, point and minus sign, which drops the group separators. The unit was split off
    // before, so its letters are not lost here.
    for (const QChar c : figure)
        if (c.isDigit() || c == u'.' || c == u'-') bare += c;
    add(withUnit(bare, true));
    add(withUnit(bare, false));
    return forms;
}

// The column labels above the grid, aligned with the first row's cells.
class HeatmapHeader : public QWidget {
public:
    explicit HeatmapHeader(HeatmapView* owner)
        : QWidget(owner)
        , owner_(owner) {
        // The fixed vertical policy makes the layout keep the height that updateHeight sets.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void updateHeight() {
        const QFont font = widgetTextFont(this, TextStyle::caption2);
        setFixedHeight(QFontMetrics(font).height() + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFont font = widgetTextFont(this, TextStyle::caption2);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        // The column count comes from the labels here but from each row's own length in the grid,
        // so labels stand over their cells only where the two counts match.
        const auto n = static_cast<int>(owner_->colLabels_.size());
        if (n == 0) return;
        // Each label is centred over its column's cells as the grid draws
        // them, wherever the grid stands in its scroll area: a grid scrolled
        // sideways moves its labels with it, and the labels that pass under
        // the row labels' corner leave the header.
        const QPointF origin = mapFrom(owner_, owner_->grid()->mapTo(owner_, QPointF(0, 0)));
        // visibleCells answers in grid coordinates; adding the grid's origin as seen from the
        // header brings its edges into header coordinates.
        const QRectF sight = owner_->visibleCells();
        const double corner = origin.x() + sight.left();
        const double right = origin.x() + sight.right();
        const double cell = owner_->cellWidth(n);
        // Labels that would run into each other (the hours of a narrow
        // grid): every second one, or every third, with room between them.
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString& label : owner_->colLabels_)
            widest = std::max(widest, metrics.horizontalAdvance(elidableStart(label, 0)));
        // With a widest label of 30 and cells of 19, (30 + 6) / (19 + 1) = 1.8 rounds up to 2, so
        // every second label is drawn. The spacing in the divisor keeps it above 0 when the cell
        // width is 0.
        const int step = std::max(1, static_cast<int>(std::ceil((widest + 6) / (cell + kHeatmapSpacing))));
        // A label may be wider than its cell. The 2 extra pixels leave at least one free on either
        // side of the text, which is the overhang the sight test below allows.
        const double room = std::max(cell, std::ceil(widest) + 2);
        for (int c = 0; c < n; c += step) {
            const double centre = origin.x() + owner_->columnLeft(c, n) + cell / 2;
            const QRectF box(centre - room / 2, 0, room, height());
            // A label is shown whole or not at all.
            if (box.left() < corner - 1 || box.right() > right + 1) continue;
            painter.drawText(box, Qt::AlignCenter, isolatedText(elidableStart(owner_->colLabels_[c], 0)));
            paintedtext::report(painter, box, owner_->colLabels_[c], {}, paintedtext::Kind::heading,
                                Qt::AlignCenter);
        }
    }

private:
    HeatmapView* owner_;
};

// The rows of cells; painted only where exposed, so long grids stay cheap.
class HeatmapGrid : public QWidget {
public:
    explicit HeatmapGrid(HeatmapView* owner)
        : QWidget(owner)
        , owner_(owner) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ChartContext context = ChartContext::forWidget(this);
        const QFont labelFont = context.font(TextStyle::caption2);
        const QFont valueFont = owner_->valueFont();
        const QFontMetricsF valueMetrics(valueFont);
        const QColor primary = palette().color(QPalette::WindowText);
        const auto rows = static_cast<int>(owner_->data_.size());
        const double pitch = kHeatmapCellHeight + kHeatmapSpacing;
        // Rows repeat every 25 pixels, so an exposed strip from y 60 to 130 paints rows 2 to 5.
        // With no rows last is -1 and the loop doesn't run.
        const int first = std::max(0, static_cast<int>(event->rect().top() / pitch));
        const int last = std::min(rows - 1, static_cast<int>(event->rect().bottom() / pitch));
        // The row labels stay at the view's left edge while the cells scroll
        // sideways under them; the cells show right of them only.
        // A picture of the whole grid (a render) holds every cell whole.
        QRectF sight = owner_->visibleCells();
        // QRect::right() is the last pixel inside the rectangle, hence the 1 added to get the
        // edge.
        sight.setRight(std::max(sight.right(), static_cast<double>(event->rect().right() + 1)));
        // Undoes the offset visibleCells added, which leaves the viewport's left edge: scrolled by
        // 80 with a label width of 40, sight starts at 121 and the label at 80.
        const double labelLeft = sight.left() - kHeatmapSpacing - owner_->labelWidth_;
        for (int r = first; r <= last; ++r) {
            const double top = r * pitch;
            const auto& row = owner_->data_[static_cast<std::size_t>(r)];
            painter.save();
            // The clip keeps partly scrolled cells out of the label column. It covers the cells
            // alone and is lifted by restore before the row label is drawn.
            painter.setClipRect(QRectF(sight.left(), top, sight.width(), kHeatmapCellHeight));
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                const QRectF cell = owner_->cellRect(r, c);
                if (cell.right() < sight.left() || cell.left() > sight.right()) continue;
                const double value = row[static_cast<std::size_t>(c)];
                const double intensity = heatmapIntensity(value, owner_->maxValue_);
                const QColor tint = withOpacity(owner_->colorHigh_, heatmapCellOpacity(intensity));
                painter.fillRect(cell, tint);
                const QString full = owner_->cellText(value, cell.width());
                // A figure shows whole: centred in its cell when all of it
                // is in sight, else the longest form that the part in sight
                // holds, else "…" — never a cut figure that reads as another.
                QRectF box = cell;
                QString text = full;
                if (!full.isEmpty()) {
                    const double advance = valueMetrics.horizontalAdvance(full);
                    // The span the centred text would take up. For a cell from 100 to 140 and a
                    // text 20 wide it is 110 to 130; if sight begins at 115 the figure would be
                    // cut, so the box shrinks to 115 to 140 and a form is chosen for those 25
                    // pixels.
                    const QRectF whole(cell.center().x() - advance / 2, cell.top(), advance, cell.height());
                    if (whole.left() < sight.left() || whole.right() > sight.right()) {
                        box =
                            cell.intersected(QRectF(sight.left(), cell.top(), sight.width(), cell.height()));
                        text = owner_->cellText(value, box.width());
                        // cellText falls back to its shortest form even when that is too wide, so
                        // the result has to be measured again here.
                        if (valueMetrics.horizontalAdvance(text) > box.width() - 2)
                            text = valueMetrics.horizontalAdvance(QStringLiteral("\u2026")) <= box.width() - 2
                                       ? QStringLiteral("\u2026")
                                       : QString();
                    }
                }
                if (!text.isEmpty()) {
                    // White on the deep cells where it reads, else the text
                    // colour, deepened as far as the tint asks.
                    const QColor fill = composedOver(tint, palette().color(backgroundRole()));
                    const QColor ink = heatmapTextIsWhite(intensity) &&
                                               contrastRatio(Qt::white, fill) >= kMinimumTextContrast
                                           ? QColor(Qt::white)
                                           : readableOn(primary, fill);
                    painter.setFont(valueFont);
                    painter.setPen(ink);
                    painter.drawText(box, Qt::AlignCenter, text);
                    paintedtext::report(painter, box, text, {}, paintedtext::Kind::figure, Qt::AlignCenter,
                                        false, fill);
                }
                if (owner_->selected_ && owner_->selected_->row == r && owner_->selected_->col == c) {
                    // A pen 2 wide reaches 1 pixel to either side of its line. Moving the outline
                    // in by 1 keeps it inside the cell, where the row's clip doesn't cut it.
                    painter.setPen(QPen(Qt::white, 2));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 2, 2);
                }
            }
            // Also puts back the pen, brush and font that the cells changed, so the label sets its
            // own afterwards.
            painter.restore();
            painter.setFont(labelFont);
            painter.setPen(primary);
            // There may be fewer row labels than data rows; a row without one gets an empty label.
            const QString label = r < owner_->rowLabels_.size() ? owner_->rowLabels_[r] : QString();
            const QRectF labelBox(labelLeft, top, owner_->labelWidth_, kHeatmapCellHeight);
            const QString shownLabel = elided(label, labelFont, owner_->labelWidth_);
            painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, shownLabel);
            // A cell's tool tip names its row whole.
            paintedtext::report(painter, labelBox, label, shownLabel, paintedtext::Kind::text,
                                Qt::AlignRight | Qt::AlignVCenter, true);
        }
    }
    // The cell is the one under the pointer on release; where the button went down isn't looked
    // at.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        if (const auto cell = owner_->cellAt(event->position())) owner_->tap(*cell);
    }
    // Handles tool tips itself and leaves other events to QWidget. Between cells or over the row
    // labels, a tip still showing is hidden.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            if (const auto cell = owner_->cellAt(help->pos())) {
                const QString row =
                    cell->row < owner_->rowLabels_.size() ? owner_->rowLabels_[cell->row] : QString();
                const QString col =
                    cell->col < owner_->colLabels_.size() ? owner_->colLabels_[cell->col] : QString();
                // cellAt returns only positions that exist in data_, so no check is needed here.
                // The label lists can be shorter than the data and are checked above.
                const double v =
                    owner_->data_[static_cast<std::size_t>(cell->row)][static_cast<std::size_t>(cell->col)];
                const QString text = owner_->tooltipText(v);
                // Row and column labels can be names from a log.
                QToolTip::showText(help->globalPos(),
                                   outsideToolTip(row + QStringLiteral(" · ") + col + QStringLiteral(": ") +
                                                  (text.isEmpty() ? QStringLiteral("0") : text)),
                                   this);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        return QWidget::event(event);
    }

private:
    HeatmapView* owner_;
};

namespace {

// The map's scroll area: Shift with the wheel scrolls the map sideways, as
// it does elsewhere on the desktop, rather than the page under it. A wheel
// that tilts sideways scrolls it as well.
class SidewaysWheelArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override {
        QScrollBar* bar = horizontalScrollBar();
        const QPoint angle = event->angleDelta();
        const QPoint pixels = event->pixelDelta();
        // A turn that is already mostly sideways takes the ordinary path, so it isn't swapped back
        // to vertical.
        const bool shifted =
            event->modifiers().testFlag(Qt::ShiftModifier) && std::abs(angle.y()) > std::abs(angle.x());
        // With nothing to scroll sideways the event is handled as usual, so Shift doesn't swallow
        // the wheel.
        if (!shifted || bar->maximum() <= bar->minimum()) {
            QScrollArea::wheelEvent(event);
            return;
        }
        // As a sideways turn of the wheel, by the bar's usual steps.
        QWheelEvent sideways(event->position(), event->globalPosition(), QPoint(pixels.y(), pixels.x()),
                             QPoint(angle.y(), angle.x()), event->buttons(),
                             event->modifiers() & ~Qt::ShiftModifier, event->phase(), event->inverted(),
                             event->source());
        // sendEvent returns after the bar has handled the event, so an event on the stack is
        // enough.
        QCoreApplication::sendEvent(bar, &sideways);
        // Accepted whatever the bar did, so at the end of its range the turn doesn't pass on to
        // the page.
        event->accept();
    }
};

} // namespace

HeatmapView::HeatmapView(QWidget* parent)
    : QWidget(parent) {
    const bool dark = applicationIsDark();
    colorHigh_ = chartColor(SystemColor::blue, dark);
    colorLow_ = withOpacity(colorHigh_, 0.1);
    header_ = new HeatmapHeader(this);
    grid_ = new HeatmapGrid(this);
    scroll_ = new SidewaysWheelArea(this);
    scroll_->setObjectName(QStringLiteral("heatmapScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The grid stretches to fill a wide viewport, while the minimum width set in relayout makes it
    // scroll in a narrow one.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setProperty("sidewaysByDesign",
                         true); // for the screen checks: the cells keep their figures' width
    scroll_->setWidget(grid_);
    // Labels and the cells cut by the view's edges follow the scroll.
    for (QScrollBar* bar : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()}) {
        // Scrolling by itself moves the pixels already painted. Labels pinned to the edge and
        // figures fitted to the part in sight depend on the position, so both widgets are
        // repainted in full.
        connect(bar, &QScrollBar::valueChanged, header_, qOverload<>(&QWidget::update));
        connect(bar, &QScrollBar::valueChanged, grid_, qOverload<>(&QWidget::update));
    }
    scroll_->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns the grid's background fill on.
    grid_->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(kHeatmapSpacing));
    layout->addWidget(header_);
    layout->addWidget(scroll_);
    header_->updateHeight();
    // Uses the header, the grid and the scroll area, so it runs after all three exist.
    relayout();
}

// Defined here because the header only forward-declares HeatmapGrid, and the conversion to QWidget
// needs the full class.
QWidget* HeatmapView::grid() const {
    return grid_;
}

void HeatmapView::setData(std::vector<std::vector<double>> data, QStringList rowLabels,
                          QStringList colLabels) {
    data_ = std::move(data);
    rowLabels_ = std::move(rowLabels);
    colLabels_ = std::move(colLabels);
    // The maximum and the label width are derived from the new data and labels, and relayout reads
    // the label width, so both come first. The selection is kept; a position outside the new data
    // paints no outline.
    maxValue_ = heatmapMaxValue(data_);
    labelWidth_ = heatmapLabelWidth(rowLabels_);
    relayout();
}

void HeatmapView::setColors(const QColor& low, const QColor& high) {
    colorLow_ = low;
    colorHigh_ = high;
    grid_->update();
}

void HeatmapView::setSelectedCell(std::optional<HeatmapCell> cell) {
    selected_ = cell;
    // A repaint is enough, as the outline lies inside the cell and changes no size.
    grid_->update();
}

void HeatmapView::setValueText(std::function<QString(double)> text) {
    valueText_ = std::move(text);
    // Other texts have other widths, so the least cell width has to be measured again.
    relayout();
}

QString HeatmapView::tooltipText(double value) const {
    return valueText_ ? valueText_(value) : heatmapCellText(value);
}

// Shared by relayout, cellText and painting: a width measured in one font would not hold for a
// figure drawn in another.
QFont HeatmapView::valueFont() const {
    QFont font = grid_->font();
    font.setPixelSize(static_cast<int>(ChartContext::forWidget(grid_).minimumTextSize));
    return font;
}

// Tries the forms from longest to shortest and takes the first that leaves 2 pixels free, the same
// margin relayout adds to the least cell width. If none fits, the shortest is returned and may be
// wider than the space.
QString HeatmapView::cellText(double value, double width) const {
    if (!(value > 0)) return {};
    const QString text = tooltipText(value);
    if (text.isEmpty()) return {};
    const QFontMetricsF metrics(valueFont());
    const QStringList forms = heatmapCellForms(text);
    for (const QString& form : forms)
        if (metrics.horizontalAdvance(form) <= width - 2) return form;
    return forms.last();
}

void HeatmapView::setOnCellTap(std::function<void(int, int)> onCellTap) {
    onCellTap_ = std::move(onCellTap);
}

void HeatmapView::tap(const HeatmapCell& cell) {
    // Slots connected directly run before the callback, and both get the same row and column.
    emit cellTapped(cell.row, cell.col);
    if (onCellTap_) onCellTap_(cell.row, cell.col);
}

// Derives all sizes from the data, the font and the value texts. It asks for the text of each
// positive value, so a slow text function is felt here on large grids.
void HeatmapView::relayout() {
    const auto rows = static_cast<int>(data_.size());
    // Gaps lie between rows only: 3 rows take 3 * 24 + 2 = 74. No rows is a case of its own, as
    // the formula would give -1.
    gridHeight_ =
        rows == 0 ? 0 : static_cast<int>(std::ceil(rows * kHeatmapCellHeight + (rows - 1) * kHeatmapSpacing));
    grid_->setMinimumHeight(gridHeight_);
    grid_->setMaximumHeight(std::max(gridHeight_, 0));
    // Cells as wide as the shortest form of the widest value: narrower, the
    // grid scrolls sideways rather than leave a figure out or cut it.
    const QFontMetricsF metrics(valueFont());
    // Starts from 0 again so that cells can also shrink. A widest shortest form of 27.3 gives 28 +
    // 2 = 30.
    leastCellWidth_ = 0;
    std::size_t columns = 0;
    for (const auto& row : data_) {
        columns = std::max(columns, row.size());
        for (double v : row)
            if (v > 0)
                if (const QString text = tooltipText(v); !text.isEmpty())
                    leastCellWidth_ =
                        std::max(leastCellWidth_,
                                 std::ceil(metrics.horizontalAdvance(heatmapCellForms(text).last())) + 2);
    }
    const double n = static_cast<double>(columns);
    // For 12 columns at least 20 wide and labels of 40: 40 + 1 + 240 + 11 = 292.
    grid_->setMinimumWidth(
        columns == 0 ? 0
                     : static_cast<int>(std::ceil(labelWidth_ + kHeatmapSpacing + n * leastCellWidth_ +
                                                  (n - 1) * kHeatmapSpacing)));
    // Set to on or off instead of as needed, so fitScrollHeight knows beforehand whether the bar
    // takes width. 20 rows are 499 high and need none; 21 rows are 524 and do.
    scroll_->setVerticalScrollBarPolicy(gridHeight_ > kHeatmapMaxScrollHeight ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
    // Reads the grid height and minimum width set above, so it can't run earlier.
    fitScrollHeight();
    header_->update();
    grid_->update();
    updateGeometry();
}

void HeatmapView::fitScrollHeight() {
    // The sideways scroll bar, when the grid needs one, lies under the rows.
    const int barWidth =
        gridHeight_ > kHeatmapMaxScrollHeight ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    // The vertical bar narrows the viewport: a grid needing 292 fits a width of 300, but not the
    // 285 left beside a bar of 15. The height then grows by the sideways bar, which would
    // otherwise cover part of the rows.
    const bool sideways = grid_->minimumWidth() > scroll_->width() - barWidth;
    const int bar = sideways ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
    scroll_->setFixedHeight(std::min(gridHeight_, kHeatmapMaxScrollHeight) + bar);
}

void HeatmapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width can bring the sideways bar in or make it go, which changes the height needed.
    fitScrollHeight();
}

void HeatmapView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A font change alters the measured texts and a style change the size of the scroll bars; both
    // feed the layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) relayout();
}

double HeatmapView::cellWidth(int columns) const {
    if (columns <= 0) return 0;
    const double left = labelWidth_ + kHeatmapSpacing;
    // Shares what is left after the labels and gaps: a grid 300 wide with labels of 40 and 10
    // columns gives (300 - 41 - 9) / 10 = 25. A grid too narrow for its gaps gives 0, not a
    // negative width.
    return std::max((grid_->width() - left - (columns - 1) * kHeatmapSpacing) / columns, 0.0);
}

double HeatmapView::columnLeft(int col, int columns) const {
    // With labels of 40 and cells of 25, column 2 starts at 41 + 2 * 26 = 93.
    return labelWidth_ + kHeatmapSpacing + col * (cellWidth(columns) + kHeatmapSpacing);
}

QRectF HeatmapView::visibleCells() const {
    // The part of the grid in the scroll area's sight, less the row labels
    // that stay at its left edge.
    const QWidget* port = scroll_->viewport();
    // The viewport's top left corner as a point of the grid, so it grows with scrolling. Scrolled
    // by 80 in a viewport 300 wide with labels of 40, cells show from 121 to 380.
    const QPoint at = grid_->mapFrom(port, QPoint(0, 0));
    const double left = at.x() + labelWidth_ + kHeatmapSpacing;
    const double right = at.x() + port->width();
    return {left, static_cast<double>(at.y()), std::max(right - left, 0.0),
            static_cast<double>(port->height())};
}

QRectF HeatmapView::cellRect(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(data_.size())) return {};
    // The row's own length sets the cell width, so a shorter row has wider cells that still fill
    // the grid. A position outside the data gives an empty rectangle, which contains no point.
    const auto n = static_cast<int>(data_[static_cast<std::size_t>(row)].size());
    if (col < 0 || col >= n) return {};
    return {columnLeft(col, n), row * (kHeatmapCellHeight + kHeatmapSpacing), cellWidth(n),
            kHeatmapCellHeight};
}

std::optional<HeatmapCell> HeatmapView::cellAt(QPointF p) const {
    const double pitch = kHeatmapCellHeight + kHeatmapSpacing;
    // Tested before the division because the cast rounds toward zero: a y of -10 would give -0.4
    // and land in row 0.
    if (p.y() < 0) return std::nullopt;
    const int row = static_cast<int>(p.y() / pitch);
    if (row >= static_cast<int>(data_.size())) return std::nullopt;
    // The row labels lie over the cells that scrolled under them.
    if (p.x() < visibleCells().left()) return std::nullopt;
    const auto n = static_cast<int>(data_[static_cast<std::size_t>(row)].size());
    // The row found may still be missed by a point in the gap below it: y 24.5 gives row 0, whose
    // cells end at 24, so no cell is returned.
    for (int c = 0; c < n; ++c)
        if (cellRect(row, c).contains(p)) return HeatmapCell{row, c};
    return std::nullopt;
}

} // namespace quorvane
