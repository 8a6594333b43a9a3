#include "views/scriptlogs/ScriptLogSections.h"

#include "components/OutsideText.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Timestamps.h"
#include "views/shared/ViewHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The chip's text on its tinted capsule.
class CapsuleLabel : public QLabel {
public:
    CapsuleLabel(const QColor& color, QWidget* parent)
        : QLabel(parent)
        , color_(color) {
        setFont(textStyleFont(TextStyle::caption, font()));
        setContentsMargins(8, 3, 8, 3);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
        setTextFormat(Qt::PlainText);
        setMaximumWidth(240);
    }
    void setFullText(const QString& text) {
        full_ = text;
        setOutsideToolTip(this, text);
        setText(fontMetrics().elidedText(text, Qt::ElideRight, maximumWidth() - 16));
    }
    const QString& fullText() const { return full_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(color_, 0.10));
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor color_;
    QString full_;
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
    row->addWidget(label_);
    row->addWidget(clear_);
    row->addStretch(1);
    connect(clear_, &QPushButton::clicked, this, &SelectionChip::clearClicked);
    hide();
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
    // The hint goes under the title: three panels share the row.
    QLabel* heading = makeSectionTitle(title, this);
    heading->setWordWrap(true);
    stack()->addWidget(heading);
    auto* hint = makeSecondaryCaption(tr("Click bar to filter table"), this);
    hint->setFont(textStyleFont(TextStyle::caption2, font()));
    hint->setWordWrap(true);
    stack()->addWidget(hint);
    chip_ = new SelectionChip(color, this);
    stack()->addWidget(chip_);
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

bool ScriptBarPanel::clickBar(const QString& label) {
    const auto* bars = dynamic_cast<const BarChart*>(chart_->chart().get());
    if (!bars) return false;
    const BarChart::Geometry geometry = bars->layout(chart_->chartRect(), chart_->paintContext());
    for (std::size_t i = 0; i < geometry.bands.size() && i < geometry.points.size(); ++i) {
        if (geometry.points[i].label != label) continue;
        const QPointF at(geometry.plot.right() - 2, geometry.bands[i].center().y());
        emit chart_->chartClicked(at, std::nullopt);
        return true;
    }
    return false;
}

} // namespace quorvane
