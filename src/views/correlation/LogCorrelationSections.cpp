#include "views/correlation/LogCorrelationSections.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/WrappedOutsideText.h"
#include "components/cards/AdaptiveGridLayout.h"
#include "components/cards/Badge.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "views/correlation/LogCorrelationCharts.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <numeric>

namespace quorvane {

namespace {

struct CorrelationViewText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::LogCorrelationView)
};

// Lines an anomaly's detail and a key detail show at most.
constexpr int kDetailLines = 12;
constexpr int kKeyDetailLines = 4;

QColor color(SystemColor c) {
    return paletteColor(c);
}

QFont styleFont(TextStyle style, QFont::Weight weight = QFont::Normal, bool mono = false) {
    QFont f = textStyleFont(style);
    if (mono) {
        const double size = f.pointSizeF();
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(size);
    }
    if (weight != QFont::Normal) f.setWeight(weight);
    return f;
}

// A symbol and a text side by side, aligned at the top (recommendations, steps).
QWidget* symbolRow(const QString& symbol, const QColor& symbolColor, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    auto* icon = symbolLabel(symbol, symbolColor, 12, row);
    icon->setContentsMargins(0, 3, 0, 0);
    h->addWidget(icon, 0, Qt::AlignTop);
    auto* label = styledLabel(text, TextStyle::callout, QColor(), row);
    label->setWordWrap(true);
    h->addWidget(label, 1);
    return row;
}

} // namespace

QFrame* makeDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// --- panel --------------------------------------------------------------------------

TintedPanel::TintedPanel(QColor fill, QColor border, double radius, int padding, int spacing, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
    , border_(border)
    , radius_(radius) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(padding, padding, padding, padding);
    v->setSpacing(spacing);
}

QVBoxLayout* TintedPanel::stack() const {
    return static_cast<QVBoxLayout*>(layout());
}

void TintedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    painter.fillPath(path, fill_);
    if (border_.isValid() && border_.alpha() > 0) {
        painter.setPen(QPen(border_, 1));
        painter.drawPath(path);
    }
}

// --- step label -----------------------------------------------------------------------

StepLabelButton::StepLabelButton(int number, const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , number_(number) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Step %1").arg(number) + QStringLiteral(": ") + title);
    setCurrentStep(1);
}

void StepLabelButton::setCurrentStep(int step) {
    currentStep_ = step;
    setEnabled(step >= number_);
    update();
}

QSize StepLabelButton::sizeHint() const {
    const QFontMetrics small(styleFont(TextStyle::caption2));
    const QFontMetrics title(styleFont(TextStyle::callout, QFont::DemiBold));
    const int textWidth =
        std::max(small.horizontalAdvance(tr("Step %1").arg(number_)), title.horizontalAdvance(text()));
    return {28 + 6 + textWidth + 2, std::max(30, small.height() + title.height())};
}

void StepLabelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = accentColor(palette());
    const QColor secondary = secondaryColor(palette());
    const QRectF circle(0, (height() - 28) / 2.0, 28, 28);
    const bool reached = number_ <= currentStep_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(reached ? accent : withOpacity(secondary, 0.3));
    painter.drawEllipse(circle);
    if (number_ < currentStep_) {
        symbolIcon(QStringLiteral("checkmark"), Qt::white)
            .paint(&painter, circle.adjusted(7, 7, -7, -7).toRect());
    } else {
        painter.setFont(styleFont(TextStyle::caption, QFont::Bold));
        painter.setPen(number_ == currentStep_ ? QColor(Qt::white) : secondary);
        painter.drawText(circle, Qt::AlignCenter, QString::number(number_));
    }
    const QFont small = styleFont(TextStyle::caption2);
    const QFont title =
        styleFont(TextStyle::callout, number_ == currentStep_ ? QFont::DemiBold : QFont::Normal);
    const QFontMetricsF sm(small), tm(title);
    const double top = (height() - sm.height() - tm.height()) / 2;
    painter.setFont(small);
    painter.setPen(secondary);
    painter.drawText(QPointF(34, top + sm.ascent()), tr("Step %1").arg(number_));
    painter.setFont(title);
    painter.setPen(number_ > currentStep_ ? secondary : palette().color(QPalette::WindowText));
    painter.drawText(QPointF(34, top + sm.height() + tm.ascent()), text());
}

// --- incident row --------------------------------------------------------------------------

IncidentRow::IncidentRow(const Incident& incident, QWidget* parent)
    : QAbstractButton(parent)
    , severity_(incident.severity) {
    setCursor(Qt::PointingHandCursor);
    // A button keeps at least its one-line width; the row gives way to the
    // page instead and its badges wrap (its height follows its width).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    const QColor sevColor = color(severitySystemColor(incident.severity));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(severitySymbol(incident.severity, true), sevColor, 16, this));
    const QString range = incidentTimeRangeText(incident.startTime, incident.endTime);
    header->addWidget(styledLabel(range, TextStyle::headline, QColor(), this));
    header->addStretch(1);
    auto* select = styledLabel(tr("Select"), TextStyle::caption, QColor(), this);
    QFont f = select->font();
    f.setWeight(QFont::Medium);
    select->setFont(f);
    QPalette p = select->palette();
    p.setColor(QPalette::WindowText, readableOn(accentColor(p), p.color(QPalette::Base)));
    select->setPalette(p);
    header->addWidget(select);
    v->addLayout(header);

    // The badges wrap onto more lines when an incident touches many logs.
    auto* badges = new FlowLayout(8, 6);
    const auto addBadge = [&](Badge badge) {
        badgeTexts_ << badge.text;
        badges->addWidget(new BadgeLabel(std::move(badge), this));
    };
    addBadge({displayName(incident.severity), sevColor, severitySymbol(incident.severity, true)});
    addBadge({incident.durationText(), secondaryColor(palette()), {}});
    addBadge({anomalyCountText(incident.anomalies.size()), color(SystemColor::orange), {}});
    for (LogType t : logTypesByName(incident.logTypes())) {
        const auto n = std::count_if(incident.anomalies.begin(), incident.anomalies.end(),
                                     [t](const Anomaly& a) { return a.logType == t; });
        addBadge({displayName(t) + QStringLiteral(" (") + formatDecimal(static_cast<std::int64_t>(n)) +
                      QLatin1Char(')'),
                  color(quorvane::color(t)),
                  {}});
    }
    v->addLayout(badges);

    auto* summary = styledLabel(incident.summaryText(), TextStyle::caption, secondaryColor(palette()), this);
    summary->setWordWrap(true);
    v->addWidget(summary);
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(range);
}

void IncidentRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 0.5, -1, -1.5);
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    painter.fillPath(path.translated(0, 1), QColor(0, 0, 0, 20)); // the shadow below
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(withOpacity(color(severitySystemColor(severity_)), hasFocus() ? 0.8 : 0.3), 1));
    painter.drawPath(path);
}

// --- anomaly row ------------------------------------------------------------------------------

namespace {

QFont anomalyCaptionFont() {
    return styleFont(TextStyle::caption);
}
QFont anomalyMonoFont() {
    return styleFont(TextStyle::caption, QFont::Normal, true);
}
QFont anomalyHeadingFont() {
    return styleFont(TextStyle::caption, QFont::DemiBold);
}

Badge severityBadge(AnomalySeverity severity) {
    return {displayName(severity), color(severitySystemColor(severity)), {}};
}

// The widest word of a text: a text wrapped between words is never narrower.
double widestWord(const QString& text, const QFontMetricsF& metrics) {
    return tablestyle::widestHeadingWord(text, metrics);
}

} // namespace

AnomalyColumnFit::AnomalyColumnFit(const std::vector<Anomaly>& rows) {
    const QFontMetricsF caption(anomalyCaptionFont()), mono(anomalyMonoFont()), heading(anomalyHeadingFont());
    std::array<double, kColumns> cells{};
    cells[disclosure] = 24;
    cells[time] = mono.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00"));
    std::vector<Badge> badges;
    for (const Anomaly& a : rows) {
        cells[type] = std::max(cells[type], widestWord(displayName(a.anomalyType), caption));
        cells[count] = std::max(cells[count], mono.horizontalAdvance(QString::number(a.entryCount)));
        badges.push_back(severityBadge(a.severity));
    }
    cells[severity] = Badge::columnWidth(badges);
    cells[summary] = kSummaryLeast;
    constexpr std::array<double, kColumns> declared{24, 140, 120, 70, 0, 60};
    const QStringList headings = titles();
    for (std::size_t c = 0; c < kColumns; ++c) {
        // The disclosure column holds only its chevron; the summary's text is
        // cut rather than given a gap.
        const double gap = c == disclosure || c == summary ? 0 : kGap;
        const double cell = std::ceil(cells[c]) + gap;
        const double oneLine = std::ceil(heading.horizontalAdvance(headings[qsizetype(c)])) + gap;
        const double wrapped = std::ceil(widestWord(headings[qsizetype(c)], heading)) + gap;
        levels_[0][c] = std::max({declared[c], cell, oneLine});
        levels_[1][c] = std::max(cell, oneLine);
        levels_[2][c] = std::max(cell, wrapped);
        levels_[3][c] = levels_[2][c];
    }
    // Last, a timestamp breaks between its date and its time of day.
    levels_[3][time] = std::max(std::ceil(std::max(mono.horizontalAdvance(QStringLiteral("0000-00-00")),
                                                   mono.horizontalAdvance(QStringLiteral("00:00:00")))) +
                                    kGap,
                                std::ceil(widestWord(headings[time], heading)) + kGap);
}

QStringList AnomalyColumnFit::titles() {
    return {QString(),
            CorrelationViewText::tr("Time"),
            CorrelationViewText::tr("Type"),
            CorrelationViewText::tr("Severity"),
            CorrelationViewText::tr("Summary"),
            CorrelationViewText::tr("Count")};
}

namespace {

double sumOf(const std::array<double, AnomalyColumnFit::kColumns>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

} // namespace

AnomalyColumnFit::Widths AnomalyColumnFit::widthsAt(int width) const {
    if (width == cachedWidth_) return cached_;
    const double available = width - 2 * kPadX;
    // From one level to the next the columns give way in proportion to what
    // they give up, as far as it takes; below the last the table scrolls.
    std::array<double, kColumns> fitted = levels_[0];
    for (std::size_t k = 1; k < levels_.size() && sumOf(fitted) > available; ++k) {
        const double above = sumOf(levels_[k - 1]), below = sumOf(levels_[k]);
        const double share =
            below >= available || above <= below ? 1.0 : (above - available) / (above - below);
        for (std::size_t c = 0; c < kColumns; ++c)
            fitted[c] = levels_[k - 1][c] - (levels_[k - 1][c] - levels_[k][c]) * share;
    }
    Widths widths{};
    int taken = 0;
    for (std::size_t c = 0; c < kColumns; ++c) {
        widths[c] = static_cast<int>(std::floor(fitted[c] + 0.001));
        if (c != summary) taken += widths[c];
    }
    widths[summary] = std::max(widths[summary], static_cast<int>(available) - taken);
    cachedWidth_ = width;
    cached_ = widths;
    return widths;
}

std::array<QRect, AnomalyColumnFit::kColumns> AnomalyColumnFit::textRects(int width, int top,
                                                                          int height) const {
    const Widths widths = widthsAt(width);
    std::array<QRect, kColumns> rects;
    int x = kPadX;
    for (std::size_t c = 0; c < kColumns; ++c) {
        QRect r(x, top, widths[c], height);
        if (c == count)
            r.setLeft(r.left() + kGap);
        else if (c != disclosure && c != summary)
            r.setRight(r.right() - kGap);
        rects[c] = r;
        x += widths[c];
    }
    return rects;
}

int AnomalyColumnFit::leastWidth() const {
    return static_cast<int>(sumOf(levels_.back())) + 2 * kPadX;
}

int AnomalyColumnFit::preferredWidth() const {
    return static_cast<int>(sumOf(levels_.front())) + 2 * kPadX;
}

namespace {

// A line of an anomaly table, its header's or a row's: as wide as its
// columns ask, its height following its width.
class AnomalyColumnsLine : public QWidget {
public:
    AnomalyColumnsLine(std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
        : QWidget(parent)
        , columns_(std::move(columns)) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override {
        const int w = columns_->preferredWidth();
        return {w, heightForWidth(w)};
    }
    // Its least height is that of one line: a narrower width asks for more.
    QSize minimumSizeHint() const override {
        return {columns_->leastWidth(), heightForWidth(columns_->preferredWidth())};
    }
    bool hasHeightForWidth() const override { return true; }

protected:
    std::shared_ptr<const AnomalyColumnFit> columns_;
};

// The header of an anomaly table: its headings painted in the columns the
// rows share, each wrapped between its words where its column is narrower.
class AnomalyTableHeader : public AnomalyColumnsLine {
public:
    static constexpr int kPadY = 6;

    AnomalyTableHeader(std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
        : AnomalyColumnsLine(std::move(columns), parent)
        , titles_(AnomalyColumnFit::titles()) {}

    int heightForWidth(int width) const override {
        const QFontMetricsF metrics(anomalyHeadingFont());
        int lines = 1;
        for (const Heading& h : headings(width, 0))
            lines = std::max(lines, static_cast<int>(h.text.count(u'\n')) + 1);
        return static_cast<int>(std::ceil(lines * metrics.lineSpacing())) + 2 * kPadY;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor background =
            composedOver(withOpacity(secondaryColor(palette()), 0.08), palette().color(QPalette::Base));
        painter.fillRect(rect(), background);
        painter.setFont(anomalyHeadingFont());
        painter.setPen(palette().color(QPalette::WindowText));
        for (const Heading& h : headings(width(), height() - 2 * kPadY)) {
            const int flags =
                (h.column == AnomalyColumnFit::count ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            painter.drawText(h.rect, flags, h.text);
            paintedtext::report(painter, h.rect, h.text, {}, paintedtext::Kind::heading, flags, false,
                                background);
        }
    }

private:
    struct Heading {
        std::size_t column;
        QString text;
        QRect rect;
    };
    // Each heading, wrapped to its column, with its room.
    std::vector<Heading> headings(int width, int height) const {
        const QFontMetricsF metrics(anomalyHeadingFont());
        const auto rects = columns_->textRects(width, kPadY, height);
        std::vector<Heading> out;
        for (std::size_t c = AnomalyColumnFit::time; c < AnomalyColumnFit::kColumns; ++c)
            out.push_back(
                {c, tablestyle::wrappedHeading(titles_[qsizetype(c)], metrics, rects[c].width()), rects[c]});
        return out;
    }

    QStringList titles_;
};

// The line of an anomaly row, its columns painted by one widget, so that a
// table of hundreds of anomalies costs a few widgets per row to build and to
// lay out. Its height follows its width: a type name wider than its column
// takes more lines, the summary one line, cut with "…" and whole in the tool
// tip.
class AnomalyLine : public AnomalyColumnsLine {
public:
    static constexpr int kPadY = 6;

    AnomalyLine(const Anomaly& anomaly, std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
        : AnomalyColumnsLine(std::move(columns), parent)
        , time_(isolatedText(correlationTimestamp(anomaly.timestamp)))
        , type_(displayName(anomaly.anomalyType))
        , summary_(anomaly.summary)
        , count_(QString::number(anomaly.entryCount))
        , badge_(severityBadge(anomaly.severity)) {
        const QFontMetrics caption(anomalyCaptionFont()), mono(anomalyMonoFont());
        const int badge = static_cast<int>(std::ceil(badge_.size(ChartContext::forWidget(this)).height()));
        leastLineHeight_ = std::max({caption.height(), mono.height(), badge});
        setAccessibleName(summary_);
    }
    bool turned = false;

    int heightForWidth(int width) const override {
        if (width != measuredWidth_) {
            measuredWidth_ = width;
            const auto rects = columns_->textRects(width, 0, 0);
            const auto wrappedHeight = [](const QFont& font, int columnWidth, const QString& text) {
                return QFontMetrics(font)
                    .boundingRect(QRect(0, 0, std::max(1, columnWidth), 10'000),
                                  Qt::TextWordWrap | Qt::AlignLeft, text)
                    .height();
            };
            measuredHeight_ =
                std::max({leastLineHeight_,
                          wrappedHeight(anomalyCaptionFont(), rects[AnomalyColumnFit::type].width(), type_),
                          wrappedHeight(anomalyMonoFont(), rects[AnomalyColumnFit::time].width(), time_)});
        }
        return measuredHeight_ + 2 * kPadY;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        const auto rects = columns_->textRects(width(), kPadY, height() - 2 * kPadY);
        const QRect& disclosure = rects[AnomalyColumnFit::disclosure];
        painter.save();
        painter.translate(QRectF(disclosure).center());
        if (turned) painter.rotate(90);
        symbolIcon(QStringLiteral("chevron.right"), secondaryColor(palette()))
            .paint(&painter, QRect(-6, -6, 12, 12));
        painter.restore();
        const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;
        painter.setFont(anomalyMonoFont());
        const QRect& time = rects[AnomalyColumnFit::time];
        // Narrower than the whole timestamp, its time of day goes under its date.
        const int timeFlags =
            leading | (painter.fontMetrics().horizontalAdvance(time_) > time.width() ? Qt::TextWordWrap : 0);
        painter.drawText(time, timeFlags, time_);
        paintedtext::report(painter, time, time_, {}, paintedtext::Kind::figure, timeFlags);
        painter.setFont(anomalyCaptionFont());
        const QRect& type = rects[AnomalyColumnFit::type];
        painter.drawText(type, leading | Qt::TextWordWrap, type_);
        paintedtext::report(painter, type, type_, {}, paintedtext::Kind::text,
                            int(leading | Qt::TextWordWrap));
        const QRect& severity = rects[AnomalyColumnFit::severity];
        painter.save();
        painter.setClipRect(severity);
        badge_.paintInCell(painter, severity);
        painter.restore();
        const QRect& summary = rects[AnomalyColumnFit::summary];
        const QString summaryShown = painter.fontMetrics().elidedText(
            isolatedText(elidableStart(summary_, summary.width())).replace(u'\n', u' '), Qt::ElideRight,
            summary.width());
        painter.drawText(summary, leading, summaryShown);
        paintedtext::report(painter, summary, summary_, summaryShown, paintedtext::Kind::text, int(leading),
                            true);
        painter.setFont(anomalyMonoFont());
        const QRect& count = rects[AnomalyColumnFit::count];
        const int trailing = Qt::AlignRight | Qt::AlignVCenter;
        painter.drawText(count, trailing, count_);
        paintedtext::report(painter, count, count_, {}, paintedtext::Kind::figure, trailing);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QRect summary =
            columns_->textRects(width(), kPadY, height() - 2 * kPadY)[AnomalyColumnFit::summary];
        if (summary.contains(help->pos()) && !summary_.isEmpty())
            QToolTip::showText(help->globalPos(), outsideToolTip(summary_), this, summary);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QString time_;
    QString type_;
    QString summary_;
    QString count_;
    Badge badge_;
    int leastLineHeight_ = 0;
    mutable int measuredWidth_ = -1; // the width measuredHeight_ is for
    mutable int measuredHeight_ = 0; // of its tallest cell
};

} // namespace

AnomalyDisclosureRow::AnomalyDisclosureRow(const Anomaly& anomaly, QWidget* parent)
    : AnomalyDisclosureRow(anomaly, std::make_shared<const AnomalyColumnFit>(std::vector<Anomaly>{anomaly}),
                           parent) {}

AnomalyDisclosureRow::AnomalyDisclosureRow(const Anomaly& anomaly,
                                           std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
    : QWidget(parent)
    , detailText_(anomaly.detail) {
    setCursor(Qt::PointingHandCursor);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    line_ = new AnomalyLine(anomaly, std::move(columns), this);
    v->addWidget(line_);
}

QLabel* AnomalyDisclosureRow::detailLabel() {
    if (!detail_) {
        // Made when first unfolded: most rows never are.
        // An Event description or Admin Console message may run to a
        // million characters: the lines the row shows of it, the start of
        // the rest in the tool tip.
        detail_ = new WrappedOutsideTextLabel(detailText_, kDetailLines, this);
        detail_->setFont(styleFont(TextStyle::caption));
        detail_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        detail_->setContentsMargins(32, 0, 8, 8);
        QPalette p = detail_->palette();
        p.setColor(QPalette::WindowText, secondaryColor(p));
        detail_->setPalette(p);
        detail_->hide();
        layout()->addWidget(detail_);
    }
    return detail_;
}

void AnomalyDisclosureRow::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    static_cast<AnomalyLine*>(line_)->turned = expanded;
    line_->update();
    if (expanded || detail_) detailLabel()->setVisible(expanded && !detailText_.isEmpty());
    update();
}

void AnomalyDisclosureRow::paintEvent(QPaintEvent*) {
    if (!expanded_) return;
    QPainter painter(this);
    painter.fillRect(rect(), withOpacity(secondaryColor(palette()), 0.04));
}

void AnomalyDisclosureRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && line_->geometry().contains(event->position().toPoint()))
        toggle();
    QWidget::mouseReleaseEvent(event);
}

namespace {

// A table of fixed columns in a card: as tall as its rows, and scrolled
// sideways with its own scroll bar when the card is narrower than the columns
// (as a data table is), so that a narrow window cuts nothing.
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(QWidget* content, QWidget* parent)
        : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
        setWidget(content);
        content->installEventFilter(this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override {
        const QSize content = widget()->sizeHint();
        return {content.width(), heightForWidth(content.width())};
    }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int needed = widget()->minimumSizeHint().width();
        const int laidOut = std::max(width, needed);
        const int content =
            widget()->hasHeightForWidth() ? widget()->heightForWidth(laidOut) : widget()->sizeHint().height();
        return content + (needed > width ? horizontalScrollBar()->sizeHint().height() : 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        updateGeometry();
    }
};

} // namespace

// --- log block ------------------------------------------------------------------------------------

AnomalyRowFeeder::AnomalyRowFeeder(QObject* parent)
    : QObject(parent) {}

void AnomalyRowFeeder::add(QWidget* table, std::shared_ptr<const AnomalyColumnFit> columns,
                           const Anomaly& anomaly) {
    pending_.push_back({table, std::move(columns), anomaly});
}

void AnomalyRowFeeder::start() {
    buildBatch();
}

void AnomalyRowFeeder::buildBatch() {
    scheduled_ = false;
    for (std::size_t built = 0; built < kRowsPerBatch && !pending_.empty(); pending_.pop_front()) {
        const Pending& next = pending_.front();
        QWidget* table = next.table;
        if (!table) continue;
        auto* stack = static_cast<QBoxLayout*>(table->layout());
        stack->addWidget(new AnomalyDisclosureRow(next.anomaly, next.columns, table));
        stack->addWidget(makeDivider(table));
        ++built;
    }
    if (pending_.empty() || scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, &AnomalyRowFeeder::buildBatch);
}

QWidget* makeLogTypeBlock(LogType logType, const std::vector<Anomaly>& anomalies,
                          const std::vector<Anomaly>& rows, AnomalyRowFeeder& feeder, QWidget* parent) {
    const QColor logColor = color(quorvane::color(logType));
    auto* block = new TintedPanel(withOpacity(logColor, 0.03), withOpacity(logColor, 0.2), 8, 12, 8, parent);
    block->setObjectName(QStringLiteral("logBlock-") + QString::fromLatin1(rawValue(logType)));
    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(iconName(logType), logColor, 16, block));
    header->addWidget(styledLabel(displayName(logType), TextStyle::headline, QColor(), block));
    header->addWidget(new BadgeLabel({anomalyCountText(anomalies.size()), logColor, {}, true}, block));
    header->addStretch(1);
    block->stack()->addLayout(header);

    // One card per type, ordered by the English names.
    auto byType = anomaliesByType(anomalies);
    std::vector<AnomalyType> types;
    for (const auto& [type, list] : byType)
        types.push_back(type);
    std::stable_sort(types.begin(), types.end(),
                     [](AnomalyType a, AnomalyType b) { return rawValue(a) < rawValue(b); });
    auto* cards = new QWidget(block);
    std::vector<StatCard*> made;
    // The columns as wide as the widest card's whole title: the grid wraps
    // to another row before it cuts one.
    int columnWidth = 140 + 2 * StatCard::kHalo;
    for (AnomalyType t : types) {
        auto* card =
            new StatCard(displayName(t), formatDecimal(static_cast<std::int64_t>(byType[t].size())), cards);
        card->setIcon(iconName(t));
        card->setColor(logColor);
        columnWidth = std::max(columnWidth, card->minimumSizeHint().width());
        made.push_back(card);
    }
    auto* grid = new AdaptiveGridLayout(columnWidth, 8, 8, cards);
    for (StatCard* card : made)
        grid->addWidget(card);
    block->stack()->addWidget(cards);

    auto* table = new TintedPanel(block->palette().color(QPalette::Base), QColor(), 6, 0, 0, block);
    const auto columns = std::make_shared<const AnomalyColumnFit>(rows);
    // For the screen walk: the headings the table shows.
    table->setProperty("columnTitles", AnomalyColumnFit::titles().mid(1));
    table->stack()->addWidget(new AnomalyTableHeader(columns, table));
    table->stack()->addWidget(makeDivider(table));
    for (const Anomaly& a : rows)
        feeder.add(table, columns, a);
    block->stack()->addWidget(new SidewaysScroll(table, block));
    return block;
}

// --- event sequence ----------------------------------------------------------------------------------

namespace {

class SequenceMarker : public QWidget {
public:
    SequenceMarker(QColor dot, QColor upper, QColor lower, bool hasUpper, bool hasLower, QWidget* parent)
        : QWidget(parent)
        , dot_(dot)
        , upper_(upper)
        , lower_(lower)
        , hasUpper_(hasUpper)
        , hasLower_(hasLower) {
        setFixedWidth(10);
        setMinimumHeight(10 + (hasUpper ? 12 : 0) + (hasLower ? 12 : 0));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double cy = height() / 2.0;
        if (hasUpper_) painter.fillRect(QRectF(4, 0, 2, cy - 5), upper_);
        if (hasLower_) painter.fillRect(QRectF(4, cy + 5, 2, height() - cy - 5), lower_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot_);
        painter.drawEllipse(QRectF(0, cy - 5, 10, 10));
    }

private:
    QColor dot_, upper_, lower_;
    bool hasUpper_, hasLower_;
};

} // namespace

QWidget* makeEventSequence(const Incident& incident, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(styledLabel(CorrelationViewText::tr("Event Sequence"), TextStyle::headline, QColor(), box));
    auto* frame = new TintedPanel(box->palette().color(QPalette::Window).lighter(103),
                                  withOpacity(QColor(0, 0, 0), 0.08), 8, 12, 0, box);
    frame->setObjectName(QStringLiteral("eventSequence"));
    const std::vector<Anomaly> events = eventSequence(incident);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Anomaly& a = events[i];
        const QColor sev = color(severitySystemColor(a.severity));
        const QColor logColor = color(quorvane::color(a.logType));
        auto* row = new QWidget(frame);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        h->addWidget(new SequenceMarker(sev, withOpacity(sev, 0.3),
                                        withOpacity(secondaryColor(row->palette()), 0.2), i > 0,
                                        i + 1 < events.size(), row));
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        text->setContentsMargins(0, 2, 0, 2);
        auto* title = new QHBoxLayout;
        title->addWidget(symbolLabel(iconName(a.anomalyType), logColor, 12, row));
        auto* name = styledLabel(displayName(a.anomalyType), TextStyle::callout, QColor(), row);
        QFont f = name->font();
        f.setWeight(QFont::Medium);
        name->setFont(f);
        title->addWidget(name);
        title->addWidget(new BadgeLabel({displayName(a.logType), logColor, {}}, row));
        title->addStretch(1);
        text->addLayout(title);
        text->addWidget(styledLabel(correlationTimestamp(a.timestamp), TextStyle::caption2,
                                    secondaryColor(row->palette()), row));
        h->addLayout(text, 1);
        frame->stack()->addWidget(row);
    }
    v->addWidget(frame);
    return box;
}

// --- findings ---------------------------------------------------------------------------------------------

QWidget* makePatternCard(const MatchedPattern& pattern, QWidget* parent) {
    const QColor sev =
        color(pattern.severity == PatternSeverity::critical ? SystemColor::red : SystemColor::orange);
    const QColor confidence =
        color(pattern.confidence == QLatin1String("High") ? SystemColor::green : SystemColor::orange);
    auto* card = new TintedPanel(withOpacity(sev, 0.05), withOpacity(sev, 0.3), 8, 12, 8, parent);
    card->setObjectName(QStringLiteral("patternCard"));
    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(QStringLiteral("lightbulb.fill"), color(SystemColor::yellow), 16, card));
    header->addWidget(styledLabel(pattern.title, TextStyle::headline, QColor(), card));
    header->addStretch(1);
    header->addWidget(new BadgeLabel(
        {CorrelationViewText::tr("Confidence: %1").arg(localizedConfidence(pattern.confidence)),
         confidence,
         {},
         true},
        card));
    card->stack()->addLayout(header);
    auto* description =
        styledLabel(pattern.description, TextStyle::callout, secondaryColor(card->palette()), card);
    description->setWordWrap(true);
    card->stack()->addWidget(description);
    auto* heading =
        styledLabel(CorrelationViewText::tr("Recommendations"), TextStyle::subheadline, QColor(), card);
    QFont f = heading->font();
    f.setWeight(QFont::DemiBold);
    heading->setFont(f);
    heading->setContentsMargins(0, 4, 0, 0);
    card->stack()->addWidget(heading);
    for (const QString& r : pattern.recommendations)
        card->stack()->addWidget(
            symbolRow(QStringLiteral("arrow.right.circle"), accentColor(card->palette()), r, card));
    return card;
}

QWidget* makeKeyDetailsBox(const std::vector<KeyDetail>& details, QWidget* parent) {
    if (details.empty()) return nullptr;
    const QColor purple = color(SystemColor::purple);
    auto* box = new TintedPanel(withOpacity(purple, 0.03), withOpacity(purple, 0.2), 8, 12, 8, parent);
    box->setObjectName(QStringLiteral("keyDetails"));
    box->stack()->addWidget(
        styledLabel(CorrelationViewText::tr("Key Details"), TextStyle::headline, QColor(), box));
    auto* cards = new QWidget(box);
    auto* grid = new AdaptiveGridLayout(280, 8, 8, cards);
    for (const KeyDetail& d : details) {
        auto* card =
            new TintedPanel(withOpacity(secondaryColor(box->palette()), 0.05), QColor(), 6, 10, 4, cards);
        auto* label = styledLabel(d.label, TextStyle::caption, secondaryColor(card->palette()), card);
        QFont f = label->font();
        f.setWeight(QFont::DemiBold);
        label->setFont(f);
        card->stack()->addWidget(label);
        for (const QString& item : d.items) {
            // A client or script name may run to a million characters.
            auto* line = new WrappedOutsideTextLabel(item, kKeyDetailLines, card);
            line->setFont(textStyleFont(TextStyle::callout, card->font()));
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            card->stack()->addWidget(line);
        }
        card->stack()->addStretch(1);
        grid->addWidget(card);
    }
    box->stack()->addWidget(cards);
    return box;
}

QWidget* makeGeneralTroubleshootingBox(const Incident& incident, QWidget* parent) {
    auto* box = new TintedPanel(withOpacity(color(SystemColor::blue), 0.05), QColor(), 8, 12, 8, parent);
    box->setObjectName(QStringLiteral("generalTroubleshooting"));
    box->stack()->addWidget(
        styledLabel(CorrelationViewText::tr("General Troubleshooting"), TextStyle::headline, QColor(), box));
    for (const QString& step : generalTroubleshootingItems(incident))
        box->stack()->addWidget(
            symbolRow(QStringLiteral("checkmark.circle"), color(SystemColor::green), step, box));
    return box;
}

} // namespace quorvane
