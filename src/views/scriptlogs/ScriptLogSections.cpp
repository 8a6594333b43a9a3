#include "views/scriptlogs/ScriptLogSections.h"

#include "components/OutsideText.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Timestamps.h"
#include "views/shared/ViewHeader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// The chip's text on its tinted capsule, on one line: cut at its end when the
// chip is narrower than its text, the whole in its tool tip.
class CapsuleLabel : public OutsideTextLabel {
public:
    CapsuleLabel(const QColor& color, QWidget* parent)
        : OutsideTextLabel(QString(), parent)
        , color_(color) {
        setFont(textStyleFont(TextStyle::caption, font()));
        setContentsMargins(8, 3, 8, 3);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
    }
    void setFullText(const QString& text) {
        full_ = text;
        setOutsideText(this, text);
    }
    const QString& fullText() const { return full_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(color_, 0.10));
            const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        }
        OutsideTextLabel::paintEvent(event);
    }

private:
    QColor color_;
    QString full_;
};

constexpr int kHeaderSpacing = 8;
constexpr int kTitleHintSpacing = 2;

// A bar panel's header: the title, and under it one row of the hint with the
// selection's chip and "Clear" beside it. The chip shows what the table is
// filtered by, so it comes first: where the row cannot hold the hint and the
// chip's start (its least width), the chip takes the hint's place (the hint
// tells how to filter, the chip that the table is filtered); it is cut at
// its end, whole in its tool tip, only where the room left cannot hold it. The header's height depends on its
// width only, never on the chip: the row is as tall as the hint wrapped at the whole width or as the chip,
// whichever is taller. So the chart below stays where the user clicked when a chip comes or goes.
class PanelHeader : public QWidget {
public:
    PanelHeader(QLabel* heading, QLabel* hint, SelectionChip* chip, QWidget* parent)
        : QWidget(parent)
        , heading_(heading)
        , hint_(hint)
        , chip_(chip) {
        for (QWidget* w :
             {static_cast<QWidget*>(heading_), static_cast<QWidget*>(hint_), static_cast<QWidget*>(chip_)})
            w->setParent(this);
        chip_->installEventFilter(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return heading_->heightForWidth(width) + kTitleHintSpacing + rowHeight(width);
    }
    QSize sizeHint() const override {
        const int width = std::max(heading_->fontMetrics().horizontalAdvance(heading_->text()),
                                   hintWidth() + kHeaderSpacing + chip_->sizeHint().width());
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        const int width = std::max(chip_->minimumSizeHint().width(), 60);
        return {width, heightForWidth(width)};
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }
    bool event(QEvent* e) override {
        // The chip's text changes its width, never the height.
        if (e->type() == QEvent::LayoutRequest) arrange();
        return QWidget::event(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == chip_ && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
            arrange();
        return QWidget::eventFilter(watched, e);
    }

private:
    int hintWidth() const { return hint_->fontMetrics().horizontalAdvance(hint_->text()) + 1; }
    int rowHeight(int width) const {
        return std::max(hint_->heightForWidth(std::max(1, width)), chip_->sizeHint().height());
    }
    void arrange() {
        const int width = this->width();
        const int headingHeight = heading_->heightForWidth(width);
        heading_->setGeometry(0, 0, width, headingHeight);
        const int top = headingHeight + kTitleHintSpacing;
        const int row = rowHeight(width);
        const bool chipShown = chip_->isVisibleTo(this);
        const int chipWhole = chip_->sizeHint().width();
        const bool hintBeside =
            !chipShown || hintWidth() + kHeaderSpacing + chip_->minimumSizeHint().width() <= width;
        hint_->setVisible(hintBeside);
        int chipLeft = 0;
        if (hintBeside) {
            // Alone the hint wraps in the whole width; beside the chip it takes one line.
            const int hintShown = chipShown ? hintWidth() : width;
            const int hintHeight = hint_->heightForWidth(hintShown);
            hint_->setGeometry(0, top + (row - hintHeight) / 2, hintShown, hintHeight);
            chipLeft = hintShown + kHeaderSpacing;
        }
        const int chipWidth = std::min(width - chipLeft, chipWhole);
        const int chipHeight = chip_->sizeHint().height();
        chip_->setGeometry(chipLeft, top + (row - chipHeight) / 2, std::max(chipWidth, 0), chipHeight);
    }

    QLabel* heading_;
    QLabel* hint_;
    SelectionChip* chip_;
};

} // namespace

SelectionChip::SelectionChip(SystemColor color, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    label_ = new CapsuleLabel(textColor(color, palette()), this);
    clear_ = new QPushButton(tr("Clear"), this);
    clear_->setFont(textStyleFont(TextStyle::caption, font()));
    // A small button: the style's push-button minimum is made for dialogs and
    // would take the room of the chip's text.
    clear_->setFixedWidth(clear_->fontMetrics().horizontalAdvance(clear_->text()) + 20);
    row->addWidget(label_);
    row->addWidget(clear_);
    row->addStretch(1);
    connect(clear_, &QPushButton::clicked, this, &SelectionChip::clearClicked);
    hide();
}

QSize SelectionChip::minimumSizeHint() const {
    // Never narrower than the start of a value (16 letters) beside "Clear":
    // a panel that narrow goes below the others instead.
    const QSize least = QWidget::minimumSizeHint();
    const int start = label_->fontMetrics().averageCharWidth() * 16 + label_->contentsMargins().left() +
                      label_->contentsMargins().right();
    return {std::max(least.width(), start + layout()->spacing() + clear_->width()), least.height()};
}

void SelectionChip::setText(const std::optional<QString>& text) {
    static_cast<CapsuleLabel*>(label_)->setFullText(text.value_or(QString()));
    setVisible(text.has_value());
}

QString SelectionChip::text() const {
    return static_cast<const CapsuleLabel*>(label_)->fullText();
}

// --- timeline --------------------------------------------------------------------

ScriptTimelineSection::ScriptTimelineSection(const QString& title, const QString& yLabel,
                                             const QString& exportName, TimelineRangeSelection& range,
                                             QWidget* parent)
    : TimelineSection(title, yLabel, std::nullopt, exportName, range, parent)
    , range_(range) {
    chip_ = new SelectionChip(SystemColor::blue, this);
    header()->insertWidget(1, chip_);
    connect(&range_, &TimelineRangeSelection::committedRangeDidChange, this,
            &ScriptTimelineSection::refreshChip);
    connect(chip_, &SelectionChip::clearClicked, this, [this] { range_.clear(); });
}

void ScriptTimelineSection::refreshChip() {
    const OptionalDateRange range = range_.committedRange();
    chip_->setText(
        range ? std::optional(
                    tr("%1 \u2013 %2").arg(formatDateTime(range->lower), formatDateTime(range->upper)))
              : std::nullopt);
}

// --- bar panels ------------------------------------------------------------------

ScriptBarPanel::ScriptBarPanel(const QString& title, SystemColor color, const QString& exportName,
                               QWidget* parent)
    : CardPanel(parent) {
    // The title, and under it the hint with the selection's chip and "Clear"
    // (three panels share the row).
    QLabel* heading = makeSectionTitle(title, this);
    heading->setWordWrap(true);
    auto* hint = makeSecondaryCaption(tr("Click bar to filter table"), this);
    hint->setFont(textStyleFont(TextStyle::caption2, font()));
    hint->setWordWrap(true);
    chip_ = new SelectionChip(color, this);
    stack()->addWidget(new PanelHeader(heading, hint, chip_, this));
    chart_ = new BarChartView({}, BarOrientation::horizontal, paletteColor(color), 10, {}, this);
    setChartExportFilename(chart_, exportName);
    chart_->setCursor(Qt::PointingHandCursor);
    stack()->addWidget(chart_);
    stack()->addStretch(1);
    connect(chart_, &ChartView::chartClicked, this, [this](QPointF position, std::optional<ChartHit>) {
        if (const auto label = categoryAt(position.y())) emit barClicked(*label);
    });
    connect(chip_, &SelectionChip::clearClicked, this, &ScriptBarPanel::clearClicked);
}

void ScriptBarPanel::setData(std::vector<BarChartDataPoint> data) {
    chart_->setData(std::move(data));
}

void ScriptBarPanel::setSelection(const std::optional<QString>& text) {
    chip_->setText(text);
}

std::optional<QString> ScriptBarPanel::categoryAt(double y) const {
    const auto* bars = dynamic_cast<const BarChart*>(chart_->chart().get());
    if (!bars) return std::nullopt;
    const BarChart::Geometry geometry = bars->layout(chart_->chartRect(), chart_->paintContext());
    // Only the height counts: a click beside a short bar still picks its row.
    for (std::size_t i = 0; i < geometry.bands.size() && i < geometry.points.size(); ++i)
        if (y >= geometry.bands[i].top() && y < geometry.bands[i].bottom()) return geometry.points[i].label;
    return std::nullopt;
}

std::optional<QPointF> ScriptBarPanel::barPoint(const QString& label) const {
    const auto* bars = dynamic_cast<const BarChart*>(chart_->chart().get());
    if (!bars) return std::nullopt;
    const BarChart::Geometry geometry = bars->layout(chart_->chartRect(), chart_->paintContext());
    for (std::size_t i = 0; i < geometry.bands.size() && i < geometry.points.size(); ++i)
        if (geometry.points[i].label == label)
            return QPointF(geometry.plot.right() - 2, geometry.bands[i].center().y());
    return std::nullopt;
}

} // namespace quorvane
