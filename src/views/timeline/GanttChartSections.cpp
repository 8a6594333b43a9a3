/*
 * Builds the chart descriptions shared by screen and print, and the widgets that show one day of
 * sessions. The day navigator and the two chart sections pull the sessions, the selected day and
 * the time zone from the controller in refresh(); none of them connects to a change signal, so
 * refresh() has to be called after a change. Input flows the other way: the arrows call the
 * controller directly, and a click on the timeline is turned into a row and a time for it to
 * select by. The timeline's bars, chart definition and hour strip are replaced together, because
 * later clicks and repaints read them as one set.
 */
#include "views/timeline/GanttChartSections.h"

#include "components/cards/Badge.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/ChartScales.h"
#include "components/charts/ChartView.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartStyle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

struct GanttSectionText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::GanttChartView)
};

// A status without a case of its own, including one added later, falls to the default and is drawn
// without a mark.
GanttGlyph glyphOf(GanttSessionStatus status) {
    switch (status) {
    case GanttSessionStatus::scriptingError:
        return GanttGlyph::cross;
    case GanttSessionStatus::timeout:
        return GanttGlyph::clock;
    case GanttSessionStatus::aborted:
        return GanttGlyph::stop;
    default:
        return GanttGlyph::none;
    }
}

} // namespace

// Copies all it needs, so neither the sessions nor the bars have to outlive the call. Each entry's
// session must be a valid index into `sessions`.
std::shared_ptr<GanttChart> makeGanttChart(std::span<const GanttSession> sessions, const GanttBars& bars,
                                           EpochMs dayStart, EpochMs dayEnd, bool dark,
                                           const QTimeZone& zone) {
    auto chart = std::make_shared<GanttChart>();
    chart->rows = bars.rows;
    chart->domainStart = dayStart;
    chart->domainEnd = dayEnd;
    chart->bars.reserve(bars.bars.size());
    // What a bar's read-out tells of its session, kept for when it is hovered:
    // formatting the times of a day's thousands of sessions held the window.
    struct Told {
        EpochMs start = 0;
        std::optional<EpochMs> end;
        GanttSessionType type;
        GanttSessionStatus status;
    };
    std::vector<Told> told;
    told.reserve(bars.bars.size());
    // One pass fills chart->bars and told in step, so index i means the same bar in both. Sorting
    // or filtering chart->bars afterwards would make the read-outs describe other sessions.
    for (const GanttBarEntry& entry : bars.bars) {
        const GanttSession& s = sessions[entry.session];
        GanttChartBar bar;
        bar.row = entry.row;
        // The bar is drawn from the entry's times, while the read-out keeps the session's own
        // start and end.
        bar.start = entry.start;
        bar.end = entry.end;
        bar.color = ganttBarColor(entry.status, entry.type, dark);
        bar.glyph = glyphOf(entry.status);
        bar.glyphSize = entry.status == GanttSessionStatus::aborted ? 7 : 8;
        chart->bars.push_back(std::move(bar));
        told.push_back({s.startTime, s.endTime, s.sessionType, s.status});
    }
    // The row's label is the session's (ganttBarLabel).
    chart->readOut = [told = std::move(told), zone](const GanttChart& chart, std::size_t i) {
        // The chart arrives as a parameter, not as a capture: a shared pointer to it inside its
        // own callback would keep it alive for good.
        const GanttChartBar& bar = chart.bars[i];
        const Told& s = told[i];
        TooltipContent tip;
        tip.title = chart.rows[bar.row];
        // A session without an end shows its start and the dash with nothing after it.
        tip.lines.push_back({ganttClock(s.start, zone) + QStringLiteral(" \u2013 ") +
                                 (s.end ? ganttClock(*s.end, zone) : QString()),
                             QColor()});
        tip.lines.push_back({rawValue(s.type) + QStringLiteral(" \u2022 ") + rawValue(s.status) +
                                 QStringLiteral(" \u2022 ") + ganttDurationText(s.start, s.end),
                             bar.color});
        return tip;
    };
    return chart;
}

std::shared_ptr<TimeSeriesChart> makeConcurrencyChart(const std::vector<ConcurrencyPoint>& series,
                                                      EpochMs dayStart, EpochMs dayEnd, bool dark) {
    auto chart = std::make_shared<TimeSeriesChart>();
    // The same string names the series in each point and keys the colour map below; if the two
    // differed, the orange would not be found for the series.
    const QString name = QCoreApplication::translate("quorvane::GanttChartView", "Sessions");
    chart->data.reserve(series.size());
    for (const ConcurrencyPoint& p : series)
        chart->data.push_back({p.date, name, static_cast<double>(p.count)});
    chart->chartType = TimeSeriesChart::ChartType::area;
    chart->countAxis = true;
    chart->colorScale = ColorMap{{name, paletteColor(SystemColor::orange, dark)}};
    // The axis covers the whole day whatever the samples span, so its ends agree with those of the
    // 24-hour chart.
    chart->xDomain = DateRange{dayStart, dayEnd};
    chart->xHourStride = 3;
    chart->height = 120;
    chart->showLegend = false;
    // GanttConcurrencySection sets the same name on its view, so change both together.
    chart->exportFilename = QStringLiteral("Gantt Concurrent Sessions");
    return chart;
}

// The zone decides which date is named: a day starting at midnight on March 4 in UTC+2 is 22:00 on
// March 3 in UTC, and would get the wrong title there.
QString ganttDayTitle(EpochMs dayStart, const QTimeZone& zone) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(dayStart, zone),
                              QStringLiteral("dddd, MMMM d, yyyy"));
}

// --- day navigator ---------------------------------------------------------------------------

namespace {

// A text on one line where the width allows, wrapped between its words
// where it does not (never cut): it asks for its one-line width, which a
// wrapping label of Qt's would not.
class OneLineFirstLabel : public QLabel {
public:
    explicit OneLineFirstLabel(QWidget* parent)
        : QLabel(parent) {
        setWordWrap(true);
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        // The text's advance plus both kinds of margin on each side, and one spare pixel so that
        // rounding does not push the last word to a second line. A text 100 wide without margins
        // asks for 101.
        const int width = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin() + 1;
        return {width, heightForWidth(width)};
    }
};

} // namespace

GanttDayNavigator::GanttDayNavigator(GanttChartController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    // The position badge keeps its whole text ("Day 12 of 31"): where the row
    // cannot hold it beside the whole day, it goes below the day.
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* stepper = new QWidget(this);
    auto* steps = new QHBoxLayout(stepper);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(12);
    // The buttons carry only an icon, so the name given here is what assistive tools announce and
    // what the tooltip shows.
    const auto arrow = [stepper](const char* symbol, const QString& name) {
        auto* button = new QPushButton(stepper);
        button->setIcon(symbolIcon(QString::fromLatin1(symbol)));
        button->setIconSize(QSize(16, 16));
        button->setAccessibleName(name);
        button->setToolTip(name);
        return button;
    };
    previous_ = arrow("chevron.left", tr("Previous Day"));
    next_ = arrow("chevron.right", tr("Next Day"));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    // Narrower than the day's name, the title wraps between its words and
    // stays centred, never cut on both sides.
    title_ = new OneLineFirstLabel(stepper);
    styleGanttLabel(title_, TextStyle::title3, false, QFont::DemiBold);
    count_ = new OneLineFirstLabel(stepper);
    styleGanttLabel(count_, TextStyle::caption, true);
    title_->setAlignment(Qt::AlignHCenter);
    count_->setAlignment(Qt::AlignHCenter);
    titles->addWidget(title_);
    titles->addWidget(count_);
    // Starts without text; refresh() fills in the position or hides the badge.
    badge_ = new BadgeLabel(Badge{QString(), secondaryColor(palette()), {}, true}, this);
    badge_->setObjectName(QStringLiteral("dayPosition"));
    steps->addWidget(previous_);
    steps->addLayout(titles);
    steps->addWidget(next_);
    // Takes up the spare width, so the next arrow stays beside the title and does not drift to the
    // far edge.
    steps->addStretch(1);
    row->addWidget(stepper, 1);
    row->addWidget(badge_, 0, Qt::AlignVCenter);
    // The arrows only tell the controller. The title, count and badge here change at the following
    // refresh().
    connect(previous_, &QPushButton::clicked, &controller_, &GanttChartController::goToPreviousDay);
    connect(next_, &QPushButton::clicked, &controller_, &GanttChartController::goToNextDay);
    // Comes last because refresh() writes to the buttons, labels and badge created above. Before
    // anything has loaded it leaves them blank or disabled.
    refresh();
}

void GanttDayNavigator::refresh() {
    if (!controller_.hasLoaded()) {
        // No day is chosen before the first sessions arrive: naming today (far
        // from the data) with "0 sessions" would read as a finding.
        title_->clear();
        count_->clear();
        previous_->setEnabled(false);
        next_->setEnabled(false);
        badge_->setVisible(false);
        return;
    }
    const GanttDayPosition position = controller_.dayPosition();
    previous_->setEnabled(position.canGoBack());
    next_->setEnabled(position.canGoForward());
    title_->setText(ganttDayTitle(controller_.selectedDate(), controller_.timeZone()));
    const auto n = static_cast<std::int64_t>(controller_.daySessions().size());
    // The number goes in through %1 so that formatDecimal() can format it; pluralFormCount(n)
    // serves only to choose the plural form. Zero takes the plural text too.
    count_->setText(n == 1 ? tr("1 session this day")
                           : tr("%1 sessions this day", nullptr, pluralFormCount(n)).arg(formatDecimal(n)));
    badge_->setBadge(Badge{position.text(), secondaryColor(palette()), {}, true});
    // With a single day there is no position worth telling, so the badge appears from two days on.
    badge_->setVisible(position.count >= 2);
}

// --- cards -------------------------------------------------------------------------------------

void fillGanttSummaryCards(StatCardGrid& grid, const GanttDayCounts& counts, GanttTypeFilter types) {
    // Emptied first, so that filling the grid again replaces the cards and does not add a second
    // set.
    grid.clear();
    const auto card = [&](const QString& title, const char* symbol, SystemColor color, std::int64_t value) {
        grid.addCard(title, QString::fromLatin1(symbol), paletteColor(color))->setValue(formatDecimal(value));
    };
    card(GanttSectionText::tr("Sessions"), "list.bullet", SystemColor::blue, counts.total);
    // Schedules and PSoS need both a count and their type in the filter: 12 schedules with that
    // type switched off give no card. Client sessions and errors depend on their counts alone.
    if (counts.schedules > 0 && types.contains(GanttSessionType::schedule))
        card(GanttSectionText::tr("Schedules"), "calendar.badge.clock", SystemColor::blue, counts.schedules);
    if (counts.psos > 0 && types.contains(GanttSessionType::psos))
        card(GanttSectionText::tr("PSoS"), "gearshape.2", SystemColor::cyan, counts.psos);
    if (counts.clients > 0)
        card(GanttSectionText::tr("Client Sessions"), "person.2", SystemColor::green, counts.clients);
    if (counts.errors > 0)
        card(GanttSectionText::tr("Errors"), "exclamationmark.triangle", SystemColor::red, counts.errors);
}

// --- empty state -------------------------------------------------------------------------------

GanttEmptyState::GanttEmptyState(QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    // This stretch and the equal one at the end keep the icon and texts centred vertically.
    column->addStretch(1);
    auto* icon = new QLabel(this);
    icon->setPixmap(symbolIcon(QStringLiteral("chart.bar.xaxis"), secondaryColor(palette())).pixmap(48, 48));
    icon->setAlignment(Qt::AlignHCenter);
    auto* title = ganttLabel(tr("No Sessions Found"), TextStyle::title3, this, false, QFont::Medium);
    title->setAlignment(Qt::AlignHCenter);
    // Empty until setMessage() is called; it wraps, so a long explanation does not force the page
    // wider.
    message_ = ganttLabel(QString(), TextStyle::callout, this, true);
    message_->setAlignment(Qt::AlignHCenter);
    message_->setWordWrap(true);
    column->addWidget(icon);
    column->addWidget(title);
    column->addWidget(message_);
    column->addStretch(1);
}

void GanttEmptyState::setMessage(const QString& message) {
    message_->setText(message);
}

QString GanttEmptyState::message() const {
    return message_->text();
}

// --- concurrent sessions ---------------------------------------------------------------------

GanttConcurrencySection::GanttConcurrencySection(GanttChartController& controller, QWidget* parent)
    : CardPanel(parent)
    , controller_(controller) {
    // Maximum in height: the card does not grow past its size hint, so spare height on the page is
    // not spread into it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* header = new QHBoxLayout;
    header->addWidget(ganttLabel(tr("Concurrent Sessions"), TextStyle::headline, this));
    header->addStretch(1);
    peakLabel_ = ganttLabel(QString(), TextStyle::caption, this, false, QFont::Medium);
    // A copy of the label's palette with just the text colour changed, so its other colours stay
    // as they were.
    QPalette orange = peakLabel_->palette();
    orange.setColor(QPalette::WindowText, textColor(SystemColor::orange, palette()));
    peakLabel_->setPalette(orange);
    header->addWidget(peakLabel_);
    stack()->addLayout(header);
    // The text and the chart share this place in the card; refresh() shows one or the other by the
    // peak.
    empty_ = ganttLabel(tr("No concurrent sessions this day"), TextStyle::caption, this, true);
    empty_->setFixedHeight(40);
    stack()->addWidget(empty_);
    chart_ = new ChartView(this);
    setChartExportFilename(chart_, QStringLiteral("Gantt Concurrent Sessions"));
    stack()->addWidget(chart_);
}

// Recomputes the samples from the controller and lets their peak decide what is visible. On a day
// with a peak of 0 the header still reads "Peak: 0" and the text stands in for the chart.
void GanttConcurrencySection::refresh() {
    const auto series = ganttConcurrencySeries(controller_.allSessions(), controller_.daySessions(),
                                               controller_.selectedDate());
    peak_ = ganttConcurrencyPeak(series);
    peakLabel_->setText(tr("Peak: %1").arg(formatDecimal(peak_)));
    empty_->setVisible(peak_ == 0);
    chart_->setVisible(peak_ > 0);
    chart_->setTimeZone(controller_.timeZone());
    // With a peak of 0 no chart is built, and the hidden view keeps the one it had.
    if (peak_ > 0)
        chart_->setChart(makeConcurrencyChart(series, controller_.selectedDate(), controller_.dayEnd(),
                                              isDarkPalette(palette())));
}

// --- legend ------------------------------------------------------------------------------------

namespace {
// The gaps between items on a line, between a swatch and its label, and between lines. arrange()
// reserves the swatch gap and paintEvent() draws with it, so both must use the same constant.
constexpr double kLegendGap = 12;
constexpr double kLegendSwatchGap = 4;
constexpr double kLegendLineGap = 2;
} // namespace

GanttLegend::GanttLegend(QWidget* parent)
    : QWidget(parent) {
    // Measuring and painting both start from the widget's font, so setting it here keeps the boxes
    // and the drawn labels in agreement.
    setFont(textStyleFont(TextStyle::caption2, font()));
    // Maximum in width: the legend does not grow beyond its one-line hint, though it may be made
    // narrower and wrap.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GanttLegend::setContent(const GanttLegendContent& content) {
    // Colours are fixed here for the current palette, so a change between light and dark needs
    // another setContent().
    const bool dark = isDarkPalette(palette());
    items_.clear();
    for (GanttSessionType t : content.types)
        items_.push_back({GanttGlyph::filledBar, ganttTypeColor(t, dark), rawValue(t)});
    if (content.scriptingError)
        items_.push_back({GanttGlyph::crossedBar, ganttScriptingErrorColor(), QStringLiteral("Error")});
    if (content.timeout)
        items_.push_back({GanttGlyph::filledClock, ganttStatusColor(GanttSessionStatus::timeout, dark),
                          QStringLiteral("Timeout")});
    // New items can change the size, so the layout has to ask again; the repaint is requested
    // separately because the size may turn out the same.
    updateGeometry();
    update();
}

QStringList GanttLegend::labels() const {
    QStringList out;
    for (const Item& item : items_)
        out << item.label;
    return out;
}

// Lays the items out from left to right and breaks the line before one that would pass `width`.
// With a font height of 15 and labels 34 wide, each box is 12 + 4 + 34 = 50 wide. The second would
// start at 62 and end at 112: it fits a width of 112, but at 100 it moves to x = 0, y = 17. The
// boxes keep the order of items_, which paintEvent() relies on.
std::vector<QRectF> GanttLegend::arrange(double width) const {
    const QFontMetricsF metrics(font());
    const double h = metrics.height();
    std::vector<QRectF> boxes;
    double x = 0, y = 0;
    for (const Item& item : items_) {
        const double w = h * 0.8 + kLegendSwatchGap + metrics.horizontalAdvance(item.label);
        // The first item of a line stays there even when it is too wide; otherwise a narrow width
        // would leave an empty line above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += h + kLegendLineGap;
        }
        boxes.emplace_back(x, y, w, h);
        x += w + kLegendGap;
    }
    return boxes;
}

QSize GanttLegend::sizeHint() const {
    QRectF all;
    // A width without limit never breaks the line, so the union of the boxes is the one-line
    // width, without a gap after the last item. No items give a width of 0 and the height of one
    // line.
    for (const QRectF& box : arrange(std::numeric_limits<double>::max()))
        all = all.united(box);
    return {static_cast<int>(std::ceil(all.width())),
            static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
}

QSize GanttLegend::minimumSizeHint() const {
    double widest = 0;
    // At width 0 each item gets a line of its own, and the widest box is the least width that cuts
    // nothing.
    for (const QRectF& box : arrange(0))
        widest = std::max(widest, box.width());
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
}

int GanttLegend::heightForWidth(int width) const {
    // Starts at one line so that an empty legend keeps the height its size hints give. Two lines
    // of 15 come to 17 + 15 = 32.
    double bottom = QFontMetricsF(font()).height();
    for (const QRectF& box : arrange(width))
        bottom = std::max(bottom, box.bottom());
    return static_cast<int>(std::ceil(bottom));
}

void GanttLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = secondaryColor(palette());
    // Arranged again for the actual width, by the same rule heightForWidth() used, so the lines
    // painted match the height that was asked for.
    const std::vector<QRectF> boxes = arrange(width());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const QRectF& box = boxes[i];
        const double h = box.height();
        // The swatch is a square of 0.8 of the line height, centred by leaving 0.1 above it: at a
        // height of 15, it is 12 across with 1.5 above and below. arrange() counts the same 0.8 in
        // the box's width.
        paintGanttGlyph(painter, QRectF(box.left(), box.top() + h * 0.1, h * 0.8, h * 0.8), item.glyph,
                        item.color);
        const double x = box.left() + h * 0.8 + kLegendSwatchGap;
        painter.setPen(text);
        // One unit wider than the box, so that rounding does not clip the end of the label.
        painter.drawText(QRectF(x, box.top(), box.right() - x + 1, h), Qt::AlignLeft | Qt::AlignVCenter,
                         item.label);
    }
}

// --- the 24-hour chart -----------------------------------------------------------------------

GanttTimelineSection::GanttTimelineSection(GanttChartController& controller, QWidget* parent)
    : CardPanel(parent)
    , controller_(controller) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* header = new ReflowRowLayout;
    header->addWidget(ganttLabel(tr("Timeline"), TextStyle::headline, this));
    header->addStretch(1);
    legend_ = new GanttLegend(this);
    header->addWidget(legend_);
    stack()->addLayout(header);
    empty_ = ganttLabel(tr("No sessions on this day"), TextStyle::callout, this, true);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setFixedHeight(60);
    stack()->addWidget(empty_);
    hourAxis_ = new GanttHourAxis(this);
    hourAxis_->setObjectName(QStringLiteral("hourAxis"));
    stack()->addWidget(hourAxis_);
    chart_ = new ChartView(this);
    setChartExportFilename(chart_, QStringLiteral("Gantt Timeline"));
    stack()->addWidget(chart_);
    // The view's own hit is ignored. The click is located with the chart rectangle and paint
    // context the view currently has, so it lands on the row and time seen there.
    connect(chart_, &ChartView::chartClicked, this, [this](QPointF position, std::optional<ChartHit>) {
        // There is no definition before the first refresh() or on a day without sessions, and a
        // click then does nothing.
        if (!definition_) return;
        const auto cell = definition_->cellAt(chart_->chartRect(), position, chart_->paintContext());
        if (!cell) return;
        // The controller looks the row up in bars_, so these must be the bars the definition was
        // made from. The signal follows the selection, so a receiver finds the new one already in
        // place.
        controller_.selectSessionAt(cell->row, cell->time, bars_);
        emit sessionPicked();
    });
}

void GanttTimelineSection::refresh() {
    const auto& sessions = controller_.allSessions();
    const SessionIndices& day = controller_.daySessions();
    legend_->setContent(ganttLegendContent(sessions, day));
    empty_->setVisible(day.empty());
    chart_->setVisible(!day.empty());
    hourAxis_->setVisible(!day.empty());
    chart_->setTimeZone(controller_.timeZone());
    // Rebuilt before the early return, so bars() and later clicks do not see the previous day's
    // bars even when this day is empty.
    bars_ = ganttBuildBars(sessions, day, controller_.selectedDate(), controller_.dayEnd());
    if (day.empty()) {
        // All three holders let go of the old chart together: the click handler's definition, the
        // view and the hour strip.
        definition_.reset();
        chart_->setChart(nullptr);
        hourAxis_->follow(nullptr, nullptr);
        return;
    }
    // One definition serves the view, the hour strip and the click handler, so hours, bars and
    // clicks share the same geometry.
    definition_ = makeGanttChart(sessions, bars_, controller_.selectedDate(), controller_.dayEnd(),
                                 isDarkPalette(palette()), controller_.timeZone());
    chart_->setChart(definition_);
    hourAxis_->follow(chart_, definition_);
}

// --- hour axis -----------------------------------------------------------------------------

GanttHourAxis::GanttHourAxis(QWidget* parent)
    : QWidget(parent) {
    // Fixed in height, which comes from sizeHint(); the width is whatever the layout gives.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The view is not owned and must stay alive while it is followed, whereas the chart is shared.
// Without either of them the strip has no ticks and paints nothing. The height is asked for again
// because its font comes from the view's context.
void GanttHourAxis::follow(ChartView* view, std::shared_ptr<const GanttChart> chart) {
    view_ = view;
    chart_ = std::move(chart);
    updateGeometry();
    update();
}

// Lays out the chart as the view would, with the view's rectangle and context, and takes the hours
// from that geometry, so the labels stay above the chart's own hours.
std::vector<AxisTick> GanttHourAxis::ticks() const {
    std::vector<AxisTick> out;
    if (!view_ || !chart_) return out;
    const ChartContext context = view_->paintContext();
    const GanttChart::Geometry g = chart_->layout(view_->chartRect(), context);
    // The chart's canvas and this strip may sit anywhere in the window.
    const double dx = view_->canvas()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    // mapX() answers in the canvas's coordinates, and dx is the canvas's left edge less the
    // strip's, both measured in the window. With the canvas at 40 and the strip at 24, dx is 16
    // and an hour at 100 on the canvas is at 116 here.
    for (const DateTick& t :
         hourTicks(chart_->domainStart, chart_->domainEnd, chart_->hourStride, context.zone, context.locale))
        out.push_back({g.mapX(t.ms) + dx, t.label});
    return out;
}

QSize GanttHourAxis::sizeHint() const {
    // Before a view is followed, the strip's own context gives the font, so the hint is usable
    // from the start.
    const ChartContext context = view_ ? view_->paintContext() : ChartContext::forWidget(this);
    // The tick marks, the labels below them and a little air.
    return {0,
            static_cast<int>(std::ceil(4 + QFontMetricsF(context.font(TextStyle::caption2)).height() + 2))};
}

void GanttHourAxis::paintEvent(QPaintEvent*) {
    if (!view_ || !chart_) return;
    QPainter painter(this);
    // The view's context and not the strip's, so that fonts, zone and locale match the chart.
    const ChartContext context = view_->paintContext();
    const GanttChart::Geometry g = chart_->layout(view_->chartRect(), context);
    // Must stay the same shift as in ticks(): the labels come from there and the plot's edges from
    // here, and a difference would move the hours along the base line.
    const double dx = view_->canvas()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    // A plot whose bottom edge is this strip's top: the marks and labels of
    // the chart's own axis, hanging below that edge.
    const QRectF plot(g.plot.left() + dx, -1, g.plot.width(), 1);
    // The plot runs from y = -1 to 0, so its bottom edge is the strip's top and the marks and
    // labels fall inside the strip.
    paintAxisBelow(painter, plot, ticks(), context, false);
    paintBaseLine(painter, plot, context);
}

} // namespace quorvane
