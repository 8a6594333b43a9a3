#include "views/correlation/LogCorrelationAnomalyTable.h"

#include "analysis/anomaly/LogCorrelation.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/WrappedOutsideText.h"
#include "components/cards/Badge.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"
#include "model/work/ParallelWork.h"
#include "views/correlation/LogCorrelationCharts.h"
#include "views/correlation/LogCorrelationSections.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>

namespace quorvane {

namespace {

struct AnomalyTableText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::LogCorrelationView)
};

// Lines an anomaly's detail shows at most.
constexpr int kAnomalyDetailLines = 12;

} // namespace

// --- columns and rows ------------------------------------------------------------------------------

namespace {

QFont anomalyCaptionFont() {
    return textStyleFont(TextStyle::caption);
}
QFont anomalyMonoFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(anomalyCaptionFont().pointSizeF());
    return f;
}
QFont anomalyHeadingFont() {
    QFont f = anomalyCaptionFont();
    f.setWeight(QFont::DemiBold);
    return f;
}

Badge severityBadge(AnomalySeverity severity) {
    return {displayName(severity), paletteColor(severitySystemColor(severity)), {}};
}

// The widest word of a text: a text wrapped between words is never narrower.
double widestWord(const QString& text, const QFontMetricsF& metrics) {
    return tablestyle::widestHeadingWord(text, metrics);
}

} // namespace

namespace {

// The room a summary needs for two lines to hold its start (summaryStart):
// so that it is never cut to "Cache hit dropped to 7…".
double summaryNeed(const QString& start, const QFontMetricsF& metrics) {
    // Two lines broken between words waste at most a word on the first.
    const double word = widestWord(start, metrics);
    return std::ceil((metrics.horizontalAdvance(start) + word) / 2.0 +
                     metrics.horizontalAdvance(QChar(paintedtext::kContinuationMark)));
}

// A summary's first words up to and with its first figure, or its first
// word when it has none.
QString summaryStart(const QString& summary) {
    const QString flat = QString(summary).replace(u'\n', u' ').simplified();
    const qsizetype digit =
        std::find_if(flat.begin(), flat.end(), [](QChar c) { return c.isDigit(); }) - flat.begin();
    qsizetype end = digit < flat.size() ? digit : 0;
    while (end < flat.size() && !flat[end].isSpace())
        ++end;
    return flat.left(end);
}

// What decides a row's line height besides the width.
QString kindKey(const Anomaly& a) {
    return QString::number(static_cast<int>(a.anomalyType)) + u'\x1f' +
           QString::number(static_cast<int>(a.severity)) + u'\x1f' + a.summary;
}

} // namespace

AnomalyTableRows::AnomalyTableRows(std::vector<Anomaly> rows)
    : AnomalyTableRows(std::make_shared<const std::vector<Anomaly>>(std::move(rows))) {}

AnomalyTableRows::AnomalyTableRows(std::shared_ptr<const std::vector<Anomaly>> shared)
    : rows(std::move(shared)) {
    // Each type, severity, count and summary start once: a crash loop's
    // thousands of rows are alike.
    std::set<AnomalyType> typeSet;
    std::set<AnomalySeverity> severitySet;
    QSet<QString> starts;
    QHash<QString, std::size_t> kinds;
    kindOf.reserve(rows->size());
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const Anomaly& a = (*rows)[r];
        typeSet.insert(a.anomalyType);
        severitySet.insert(a.severity);
        if (r == 0 || a.entryCount < leastCount) leastCount = a.entryCount;
        if (r == 0 || a.entryCount > greatestCount) greatestCount = a.entryCount;
        const QString key = kindKey(a);
        auto at = kinds.constFind(key);
        if (at == kinds.constEnd()) {
            at = kinds.insert(key, firstOfKind.size());
            firstOfKind.push_back(r);
            rowsOfKind.push_back(0);
            // Rows of one kind share their summary.
            if (const QString start = summaryStart(a.summary); !starts.contains(start)) {
                starts.insert(start);
                summaryStarts << start;
            }
        }
        kindOf.push_back(at.value());
        ++rowsOfKind[at.value()];
    }
    types.assign(typeSet.begin(), typeSet.end());
    severities.assign(severitySet.begin(), severitySet.end());
}

AnomalyColumnFit::AnomalyColumnFit(const std::vector<Anomaly>& rows)
    : AnomalyColumnFit(AnomalyTableRows(rows)) {}

AnomalyColumnFit::AnomalyColumnFit(const AnomalyTableRows& rows) {
    const QFontMetricsF caption(anomalyCaptionFont()), mono(anomalyMonoFont()), heading(anomalyHeadingFont());
    std::array<double, kColumns> cells{};
    cells[disclosure] = 24;
    cells[time] = mono.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00"));
    for (AnomalyType t : rows.types)
        cells[type] = std::max(cells[type], widestWord(displayName(t), caption));
    if (!rows.rows->empty())
        for (const std::int64_t n : {rows.leastCount, rows.greatestCount})
            cells[count] = std::max(cells[count], mono.horizontalAdvance(QString::number(n)));
    std::vector<Badge> badges;
    for (AnomalySeverity s : rows.severities)
        badges.push_back(severityBadge(s));
    cells[severity] = Badge::columnWidth(badges);
    double need = 0;
    for (const QString& start : rows.summaryStarts)
        need = std::max(need, summaryNeed(start, caption));
    const QStringList headings = titles();
    const double summaryHeading = std::ceil(widestWord(headings[summary], heading));
    // Two lines of the summary hold its first words and its figure.
    cells[summary] = std::max<double>(kSummaryLeastLetters * caption.averageCharWidth(), need);
    constexpr std::array<double, kColumns> declared{24, 140, 120, 70, 0, 60};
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
    // Then a timestamp breaks between its date and its time of day.
    levels_[3][time] = std::max(std::ceil(std::max(mono.horizontalAdvance(QStringLiteral("0000-00-00")),
                                                   mono.horizontalAdvance(QStringLiteral("00:00:00")))) +
                                    kGap,
                                std::ceil(widestWord(headings[time], heading)) + kGap);
    // Last, the summary gives up its room for 20 letters down to what shows
    // its first figure; narrower, it goes under the other columns.
    levels_[4] = levels_[3];
    levels_[4][summary] = std::max({double(kSummaryLeast), std::ceil(need), summaryHeading});
    levels_[3][summary] = std::max(levels_[3][summary], levels_[4][summary]);
}

QStringList AnomalyColumnFit::titles() {
    return {QString(),
            AnomalyTableText::tr("Time"),
            AnomalyTableText::tr("Type"),
            AnomalyTableText::tr("Severity"),
            AnomalyTableText::tr("Summary"),
            AnomalyTableText::tr("Count")};
}

namespace {

double sumOf(const std::array<double, AnomalyColumnFit::kColumns>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

} // namespace

namespace {

// The widths `levels` give way to as far as `available` asks, from one level
// to the next in proportion to what each column gives up; below the last
// they stay at the last.
std::array<double, AnomalyColumnFit::kColumns>
fittedWidths(const std::array<std::array<double, AnomalyColumnFit::kColumns>, 5>& levels, double available) {
    std::array<double, AnomalyColumnFit::kColumns> fitted = levels[0];
    for (std::size_t k = 1; k < levels.size() && sumOf(fitted) > available; ++k) {
        const double above = sumOf(levels[k - 1]), below = sumOf(levels[k]);
        const double share =
            below >= available || above <= below ? 1.0 : (above - available) / (above - below);
        for (std::size_t c = 0; c < AnomalyColumnFit::kColumns; ++c)
            fitted[c] = levels[k - 1][c] - (levels[k - 1][c] - levels[k][c]) * share;
    }
    return fitted;
}

} // namespace

AnomalyColumnFit::Widths AnomalyColumnFit::widthsAt(int width) const {
    if (width == cachedWidth_) return cached_;
    const double available = width - 2 * kPadX;
    std::array<double, kColumns> fitted = fittedWidths(levels_, available);
    const auto without = [this](std::initializer_list<Column> under) {
        auto levels = levels_;
        for (auto& level : levels)
            for (Column c : under)
                level[c] = 0;
        return levels;
    };
    const bool stacked = sumOf(levels_.back()) > available;
    bool typeUnder = false;
    if (stacked) {
        // The summary under the others: they share the width without it.
        auto others = without({summary});
        typeUnder = sumOf(others.back()) > available;
        // Narrower still, the type goes under too, above the summary.
        if (typeUnder) others = without({summary, type});
        fitted = fittedWidths(others, available);
    }
    Widths widths{};
    int taken = 0;
    for (std::size_t c = 0; c < kColumns; ++c) {
        widths[c] = static_cast<int>(std::floor(fitted[c] + 0.001));
        if (c != summary) taken += widths[c];
    }
    // Stacked, what is left lies between the severity and the count.
    widths[summary] = std::max(widths[summary], static_cast<int>(available) - taken);
    cachedWidth_ = width;
    cached_ = widths;
    cachedStacked_ = stacked;
    cachedTypeUnder_ = typeUnder;
    return widths;
}

bool AnomalyColumnFit::stackedAt(int width) const {
    widthsAt(width);
    return cachedStacked_;
}

bool AnomalyColumnFit::typeUnderAt(int width) const {
    widthsAt(width);
    return cachedTypeUnder_;
}

std::array<QRect, AnomalyColumnFit::kColumns> AnomalyColumnFit::textRects(int width, int top,
                                                                          int height) const {
    const Widths widths = widthsAt(width);
    const bool stacked = cachedStacked_, typeUnder = cachedTypeUnder_;
    std::array<QRect, kColumns> rects;
    int x = kPadX;
    for (std::size_t c = 0; c < kColumns; ++c) {
        QRect r(x, top, widths[c], height);
        if (c == count)
            r.setLeft(r.left() + kGap);
        else if (c != disclosure && c != summary)
            r.setRight(r.right() - kGap);
        if ((c == summary && stacked) || (c == type && typeUnder)) r.setWidth(0);
        rects[c] = r;
        x += widths[c];
    }
    return rects;
}

QRect AnomalyColumnFit::stackedSummaryRect(int width, int top, int height) const {
    const Widths widths = widthsAt(width);
    const int left = kPadX + widths[disclosure];
    return {left, top, std::max(1, width - kPadX - left), height};
}

int AnomalyColumnFit::leastWidth() const {
    double least = 0;
    for (std::size_t c = 0; c < kColumns; ++c)
        if (c != summary && c != type) least += levels_[3][c];
    return static_cast<int>(least) + 2 * kPadX;
}

int AnomalyColumnFit::preferredWidth() const {
    return static_cast<int>(sumOf(levels_.front())) + 2 * kPadX;
}

namespace {

constexpr int kLinePadY = 6;
constexpr int kStackGap = 2; // between a stacked line and its summary
constexpr int kSummaryLines = 2;

void paintDivider(QPainter& painter, const QWidget* widget) {
    painter.fillRect(QRect(0, widget->height() - 1, widget->width(), 1),
                     widget->palette().color(QPalette::Mid));
}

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

// The header of an anomaly table and the divider under it: its headings
// painted in the columns the rows share, each wrapped between its words
// where its column is narrower; "Summary" (and "Type") on a line of its own
// when the rows put their summaries (and types) under their other columns.
class AnomalyTableHeader : public AnomalyColumnsLine {
public:
    AnomalyTableHeader(std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
        : AnomalyColumnsLine(std::move(columns), parent)
        , titles_(AnomalyColumnFit::titles()) {}

    int heightForWidth(int width) const override {
        const QFontMetricsF metrics(anomalyHeadingFont());
        int lines = 1;
        for (const Heading& h : headings(width, 0))
            if (!h.under) lines = std::max(lines, static_cast<int>(h.text.count(u'\n')) + 1);
        const int spacing = static_cast<int>(std::ceil(metrics.lineSpacing()));
        return lines * spacing + underLines(width) * (kStackGap + spacing) + 2 * kLinePadY + 1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor background =
            composedOver(withOpacity(secondaryColor(palette()), 0.08), palette().color(QPalette::Base));
        painter.fillRect(rect(), background);
        paintDivider(painter, this);
        painter.setFont(anomalyHeadingFont());
        painter.setPen(palette().color(QPalette::WindowText));
        for (const Heading& h : headings(width(), height() - 2 * kLinePadY - 1)) {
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
        bool under = false; // on a line of its own under the others
    };
    // The headings on lines of their own: the summary's, the type's.
    int underLines(int width) const {
        return columns_->stackedAt(width) ? (columns_->typeUnderAt(width) ? 2 : 1) : 0;
    }
    // Each heading, wrapped to its column, with its room.
    std::vector<Heading> headings(int width, int height) const {
        const QFontMetricsF metrics(anomalyHeadingFont());
        const bool stacked = columns_->stackedAt(width), typeUnder = columns_->typeUnderAt(width);
        const int spacing = static_cast<int>(std::ceil(metrics.lineSpacing()));
        const int band = std::max(0, height - underLines(width) * (kStackGap + spacing));
        const auto rects = columns_->textRects(width, kLinePadY, band);
        std::vector<Heading> out;
        std::vector<std::size_t> under; // in this order: the type's line, then the summary's
        for (std::size_t c = AnomalyColumnFit::time; c < AnomalyColumnFit::kColumns; ++c) {
            if ((c == AnomalyColumnFit::type && typeUnder) || (c == AnomalyColumnFit::summary && stacked)) {
                under.push_back(c);
                continue;
            }
            out.push_back(
                {c, tablestyle::wrappedHeading(titles_[qsizetype(c)], metrics, rects[c].width()), rects[c]});
        }
        int top = kLinePadY + band + kStackGap;
        for (const std::size_t c : under) {
            const QRect room = columns_->stackedSummaryRect(width, top, spacing);
            top += spacing + kStackGap;
            out.push_back(
                {c, tablestyle::wrappedHeading(titles_[qsizetype(c)], metrics, room.width()), room, true});
        }
        return out;
    }

    QStringList titles_;
};

// What a row's line shows, and how it lies at a width.
struct LineTexts {
    explicit LineTexts(const Anomaly& anomaly)
        : time(isolatedText(correlationTimestamp(anomaly.timestamp)))
        , type(displayName(anomaly.anomalyType))
        , summary(QString(anomaly.summary).replace(u'\n', u' '))
        , count(QString::number(anomaly.entryCount))
        , badge(severityBadge(anomaly.severity)) {}
    QString time;
    QString type;
    QString summary;
    QString count;
    Badge badge;
};

struct LineShape {
    int height = 0; // the line's, padding included
    int band = 0;   // the height of the columns' texts
    bool stacked = false;
    int typeHeight = 0;   // under the line, above the summary; 0 in the line
    WrappedLines summary; // its lines
    int summaryHeight = 0;
};

// The summary's lines in a column `width` wide: the whole of it on one, the
// start on two cut with "…", a word wider than the column broken with "↩".
WrappedLines summaryLinesIn(const QString& summary, int width) {
    return wrappedOutsideLines(summary, anomalyCaptionFont(), std::max(1, width), kSummaryLines, true);
}

LineShape shapeOf(const AnomalyColumnFit& columns, const LineTexts& texts, int width, const QWidget* widget) {
    LineShape shape;
    const QFontMetrics caption(anomalyCaptionFont()), mono(anomalyMonoFont());
    const int badge = static_cast<int>(std::ceil(texts.badge.size(ChartContext::forWidget(widget)).height()));
    const auto rects = columns.textRects(width, 0, 0);
    const auto wrappedHeight = [](const QFontMetrics& metrics, int columnWidth, const QString& text) {
        return metrics
            .boundingRect(QRect(0, 0, std::max(1, columnWidth), 10'000), Qt::TextWordWrap | Qt::AlignLeft,
                          text)
            .height();
    };
    shape.stacked = columns.stackedAt(width);
    const int summaryWidth = shape.stacked ? columns.stackedSummaryRect(width, 0, 0).width()
                                           : rects[AnomalyColumnFit::summary].width();
    shape.summary = summaryLinesIn(texts.summary, summaryWidth);
    shape.summaryHeight = std::max(1, shape.summary.count) * caption.lineSpacing();
    const bool typeUnder = shape.stacked && columns.typeUnderAt(width);
    const int typeHeight =
        wrappedHeight(caption, typeUnder ? summaryWidth : rects[AnomalyColumnFit::type].width(), texts.type);
    shape.typeHeight = typeUnder ? typeHeight + kStackGap : 0;
    shape.band = std::max({caption.height(), mono.height(), badge, typeUnder ? 0 : typeHeight,
                           wrappedHeight(mono, rects[AnomalyColumnFit::time].width(), texts.time),
                           shape.stacked ? 0 : shape.summaryHeight});
    shape.height =
        shape.band + (shape.stacked ? kStackGap + shape.typeHeight + shape.summaryHeight : 0) + 2 * kLinePadY;
    return shape;
}

// The line of an anomaly row, its columns painted by one widget. Its height
// follows its width: a type name wider than its column takes more lines,
// the summary two at most, cut with "…" and whole in the tool tip.
class AnomalyLine : public AnomalyColumnsLine {
public:
    AnomalyLine(const Anomaly& anomaly, std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
        : AnomalyColumnsLine(std::move(columns), parent)
        , texts_(anomaly) {
        setAccessibleName(texts_.summary);
    }
    bool turned = false;

    void setAnomaly(const Anomaly& anomaly) {
        texts_ = LineTexts(anomaly);
        shapeWidth_ = -1;
        turned = false;
        setAccessibleName(texts_.summary);
        update();
    }

    int heightForWidth(int width) const override { return shape(width).height; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        const LineShape& line = shape(width());
        const auto rects = columns_->textRects(width(), kLinePadY, line.band);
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
            leading |
            (painter.fontMetrics().horizontalAdvance(texts_.time) > time.width() ? Qt::TextWordWrap : 0);
        painter.drawText(time, timeFlags, texts_.time);
        paintedtext::report(painter, time, texts_.time, {}, paintedtext::Kind::figure, timeFlags);
        painter.setFont(anomalyCaptionFont());
        // Under the line, above the summary, when the line is too narrow for it.
        const QRect type = line.typeHeight > 0
                               ? columns_->stackedSummaryRect(width(), kLinePadY + line.band + kStackGap,
                                                              line.typeHeight - kStackGap)
                               : rects[AnomalyColumnFit::type];
        painter.drawText(type, leading | Qt::TextWordWrap, texts_.type);
        paintedtext::report(painter, type, texts_.type, {}, paintedtext::Kind::text,
                            int(leading | Qt::TextWordWrap));
        const QRect& severity = rects[AnomalyColumnFit::severity];
        painter.save();
        painter.setClipRect(severity);
        texts_.badge.paintInCell(painter, severity);
        painter.restore();
        const QRect summary = summaryRect(line);
        painter.drawText(summary, leading, line.summary.text);
        paintedtext::report(painter, summary, texts_.summary, line.summary.text, paintedtext::Kind::text,
                            int(leading), true);
        painter.setFont(anomalyMonoFont());
        const QRect& count = rects[AnomalyColumnFit::count];
        const int trailing = Qt::AlignRight | Qt::AlignVCenter;
        painter.drawText(count, trailing, texts_.count);
        paintedtext::report(painter, count, texts_.count, {}, paintedtext::Kind::figure, trailing);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QRect summary = summaryRect(shape(width()));
        if (summary.contains(help->pos()) && !texts_.summary.isEmpty())
            QToolTip::showText(help->globalPos(), outsideToolTip(texts_.summary), this, summary);
        else
            QToolTip::hideText();
        return true;
    }

private:
    const LineShape& shape(int width) const {
        if (width != shapeWidth_) {
            shapeWidth_ = width;
            shape_ = shapeOf(*columns_, texts_, width, this);
        }
        return shape_;
    }
    QRect summaryRect(const LineShape& line) const {
        return line.stacked
                   ? columns_->stackedSummaryRect(
                         width(), kLinePadY + line.band + kStackGap + line.typeHeight, line.summaryHeight)
                   : columns_->textRects(width(), kLinePadY, line.band)[AnomalyColumnFit::summary];
    }

    LineTexts texts_;
    mutable int shapeWidth_ = -1; // the width shape_ is for
    mutable LineShape shape_;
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
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    line_ = new AnomalyLine(anomaly, std::move(columns), this);
}

void AnomalyDisclosureRow::setAnomaly(const Anomaly& anomaly) {
    setExpanded(false);
    static_cast<AnomalyLine*>(line_)->setAnomaly(anomaly);
    detailText_ = anomaly.detail;
    if (detail_) static_cast<WrappedOutsideTextLabel*>(detail_)->setWholeText(detailText_);
    placeParts();
}

void AnomalyDisclosureRow::setDividerBelow(bool divider) {
    dividerBelow_ = divider;
    update();
}

QLabel* AnomalyDisclosureRow::detailLabel() {
    if (!detail_) {
        // Made when first unfolded: most rows never are.
        // An Event description or Admin Console message may run to a
        // million characters: the lines the row shows of it, the start of
        // the rest in the tool tip.
        detail_ = new WrappedOutsideTextLabel(detailText_, kAnomalyDetailLines, this);
        detail_->setFont(anomalyCaptionFont());
        detail_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        detail_->setContentsMargins(32, 0, 8, 8);
        QPalette p = detail_->palette();
        p.setColor(QPalette::WindowText, secondaryColor(p));
        detail_->setPalette(p);
        detail_->hide();
    }
    return detail_;
}

bool AnomalyDisclosureRow::showsDetail() const {
    return expanded_ && detail_ && !detailText_.isEmpty();
}

int AnomalyDisclosureRow::lineHeightForWidth(int width) const {
    return line_->heightForWidth(width);
}

int AnomalyDisclosureRow::detailHeightForWidth(int width) const {
    return showsDetail() ? detail_->heightForWidth(width) : 0;
}

int AnomalyDisclosureRow::heightForWidth(int width) const {
    return lineHeightForWidth(width) + detailHeightForWidth(width) + (dividerBelow_ ? 1 : 0);
}

QSize AnomalyDisclosureRow::sizeHint() const {
    const int width = line_->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize AnomalyDisclosureRow::minimumSizeHint() const {
    const int width = line_->minimumSizeHint().width();
    return {width, heightForWidth(width)};
}

void AnomalyDisclosureRow::placeParts() {
    const int detail = detailHeightForWidth(width());
    // The line takes what the detail and divider leave: a table gives its
    // row the height it measured.
    const int lineHeight = std::max(0, height() - detail - (dividerBelow_ ? 1 : 0));
    line_->setGeometry(0, 0, width(), lineHeight);
    if (showsDetail()) detail_->setGeometry(0, lineHeight, width(), detail);
}

void AnomalyDisclosureRow::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    static_cast<AnomalyLine*>(line_)->turned = expanded;
    line_->update();
    if (expanded && !detailText_.isEmpty()) detailLabel();
    if (!parentWidget() || !qobject_cast<AnomalyTable*>(parentWidget())) {
        // On its own: as tall as it asks, at once.
        resize(width(), heightForWidth(width()));
    }
    placeParts();
    if (detail_) detail_->setVisible(showsDetail());
    // The table stacks its rows again at once: the line stays where it is,
    // what follows moves down by the detail's height.
    emit expandedChanged(expanded);
    updateGeometry();
    update();
}

void AnomalyDisclosureRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

void AnomalyDisclosureRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (expanded_) painter.fillRect(rect(), withOpacity(secondaryColor(palette()), 0.04));
    if (dividerBelow_) paintDivider(painter, this);
}

void AnomalyDisclosureRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && line_->geometry().contains(event->position().toPoint()))
        toggle();
    QWidget::mouseReleaseEvent(event);
}

// --- the table ----------------------------------------------------------------------------------------

namespace {

// Time spent measuring at once, before the rest is measured over the next
// turns of the event loop.
constexpr qint64 kMeasureBudgetMs = 12;

} // namespace

AnomalyTable::AnomalyTable(std::shared_ptr<const AnomalyTableRows> rows,
                           std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent,
                           AnomalyRowOpening opening)
    : QWidget(parent)
    , columns_(std::move(columns))
    , table_(std::move(rows))
    , expanded_(table_->rows->size(), 0)
    , opening_(std::move(opening)) {
    if (opening_.isOpen)
        for (std::size_t r = 0; r < expanded_.size(); ++r)
            if (opening_.isOpen(this->rows()[r])) {
                expanded_[r] = 1;
                openWithoutWidget_.push_back(r);
            }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // For the screen walk: the headings the table shows.
    setProperty("columnTitles", AnomalyColumnFit::titles().mid(1));
    header_ = new AnomalyTableHeader(columns_, this);
}

AnomalyTable::~AnomalyTable() {
    // Tens of thousands of rows take a while to free: on a worker, unless
    // someone else still shares them.
    if (table_.use_count() == 1 && table_->rows.use_count() <= 1 && table_->rows->size() > 1000)
        startOnWorkPool([held = std::move(table_)] {});
}

AnomalyTable::Heights& AnomalyTable::heightsAt(int width) const {
    Heights* slot = nullptr;
    for (Heights& h : heights_)
        if (h.width == width) slot = &h;
    if (!slot) {
        slot = &*std::min_element(heights_.begin(), heights_.end(),
                                  [](const Heights& a, const Heights& b) { return a.used < b.used; });
        *slot = Heights{};
        slot->width = width;
        slot->header = header_->heightForWidth(width);
        slot->ofKind.assign(table_->firstOfKind.size(), -1);
        // What shows first at once, the rest over the next turns.
        measure(*slot, kMeasureBudgetMs);
    }
    slot->used = ++uses_;
    return *slot;
}

bool AnomalyTable::measure(Heights& heights, qint64 budgetMs) const {
    QElapsedTimer timer;
    timer.start();
    while (heights.next < heights.ofKind.size()) {
        const bool measured = measureKind(heights, heights.next++);
        if (measured && timer.elapsed() >= budgetMs) break;
    }
    return heights.measured == heights.ofKind.size();
}

bool AnomalyTable::measureKind(Heights& heights, std::size_t kind) const {
    if (heights.ofKind[kind] >= 0) return false;
    const Anomaly& a = rows()[table_->firstOfKind[kind]];
    heights.ofKind[kind] = shapeOf(*columns_, LineTexts(a), heights.width, this).height;
    if (heights.measured == 0) heights.guess = heights.ofKind[kind];
    ++heights.measured;
    ++measurements_;
    return true;
}

int AnomalyTable::lineHeight(const Heights& heights, std::size_t row) const {
    const int h = heights.ofKind[table_->kindOf[row]];
    // Not measured yet: as the first row measured, a close guess.
    return h >= 0 ? h : heights.guess;
}

int AnomalyTable::detailHeight(std::size_t row, int width) const {
    if (!expanded_[row]) return 0;
    const auto bound = bound_.find(row);
    return bound == bound_.end() ? 0 : bound->second->detailHeightForWidth(width);
}

int AnomalyTable::heightForWidth(int width) const {
    Heights& heights = heightsAt(width);
    std::int64_t height = heights.header;
    for (std::size_t k = 0; k < heights.ofKind.size(); ++k) {
        const int h = heights.ofKind[k] >= 0 ? heights.ofKind[k] : heights.guess;
        height += table_->rowsOfKind[k] * (h + 1);
    }
    for (const auto& [row, widget] : bound_)
        if (expanded_[row]) height += widget->detailHeightForWidth(width);
    if (heights.measured < heights.ofKind.size()) const_cast<AnomalyTable*>(this)->measureLater();
    return static_cast<int>(std::min<std::int64_t>(height, QWIDGETSIZE_MAX));
}

// Heights at the width it has: its rows are measured one width at a time.
QSize AnomalyTable::sizeHint() const {
    return {columns_->preferredWidth(), heightForWidth(std::max(width(), columns_->leastWidth()))};
}

QSize AnomalyTable::minimumSizeHint() const {
    return {columns_->leastWidth(), heightForWidth(std::max(width(), columns_->leastWidth()))};
}

void AnomalyTable::measureLater() {
    if (measureScheduled_) return;
    measureScheduled_ = true;
    QTimer::singleShot(0, this, &AnomalyTable::measureMore);
}

void AnomalyTable::measureMore() {
    measureScheduled_ = false;
    Heights& heights = heightsAt(width());
    const bool done = measure(heights, kMeasureBudgetMs);
    topsValid_ = false;
    placeParts();
    updateGeometry();
    if (!done) measureLater();
}

void AnomalyTable::findRowTops() {
    if (topsValid_) return;
    const Heights& heights = heightsAt(width());
    tops_.resize(rows().size() + 1);
    int y = heights.header;
    for (std::size_t r = 0; r < rows().size(); ++r) {
        tops_[r] = y;
        y += lineHeight(heights, r) + detailHeight(r, width()) + 1;
    }
    tops_[rows().size()] = y;
    topsValid_ = true;
}

int AnomalyTable::rowTop(int index) const {
    const_cast<AnomalyTable*>(this)->findRowTops();
    return tops_[static_cast<std::size_t>(std::clamp(index, 0, rowCount()))];
}

AnomalyDisclosureRow* AnomalyTable::rowWidget(int index) const {
    const auto bound = bound_.find(static_cast<std::size_t>(index));
    return bound == bound_.end() ? nullptr : bound->second;
}

void AnomalyTable::placeParts() {
    topsValid_ = false;
    findRowTops();
    header_->setGeometry(0, 0, width(), tops_.empty() ? header_->heightForWidth(width()) : tops_[0]);
    fitWidgets();
}

QRect AnomalyTable::viewRect() const {
    // What each ancestor lets show, widened by the margin, in the table's
    // coordinates: the page's viewport among them.
    const int margin = kMarginViews * window()->height();
    QRect view(QPoint(-QWIDGETSIZE_MAX / 2, -QWIDGETSIZE_MAX / 2), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (const QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        view &= QRect(mapFrom(up, QPoint(0, 0)), up->size()).adjusted(0, -margin, 0, margin);
        if (up->isWindow()) break;
    }
    return view;
}

void AnomalyTable::fitWidgets() {
    widgetsScheduled_ = false;
    // Out of sight (a step taken out of its page and going) it makes none:
    // all of its rows would be "in view" of a page no longer scrolled.
    if (rows().empty() || !isVisible()) return;
    findRowTops();
    if (!openWithoutWidget_.empty()) {
        // Unfolded from the start: each keeps a widget, whose detail the
        // rows below make room for.
        for (std::size_t r : std::exchange(openWithoutWidget_, {})) {
            measureKind(heightsAt(width()), table_->kindOf[r]);
            bind(r);
        }
        topsValid_ = false;
        findRowTops();
        header_->setGeometry(0, 0, width(), tops_[0]);
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    const QRect view = viewRect();
    // The rows within a margin of the view; none far from it. A row given a
    // widget is measured first: an estimate would cut its line.
    std::size_t first = 0, last = 0;
    Heights& heights = heightsAt(width());
    for (int round = 0; round < 8; ++round) {
        first = last = 0;
        if (!view.isEmpty()) {
            const int top = view.top(), bottom = view.bottom();
            first = static_cast<std::size_t>(std::upper_bound(tops_.begin(), tops_.end() - 1, top) -
                                             tops_.begin());
            first = first > 0 ? first - 1 : 0;
            last = static_cast<std::size_t>(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom) -
                                            tops_.begin());
            last = std::min(last, rows().size());
        }
        bool measured = false;
        for (std::size_t r = first; r < last; ++r)
            measured = measureKind(heights, table_->kindOf[r]) || measured;
        if (!measured) break;
        // The rows move by what was measured; the page learns the height.
        topsValid_ = false;
        findRowTops();
        header_->setGeometry(0, 0, width(), tops_[0]);
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    // Widgets of rows gone from there are taken for rows come into it; an
    // unfolded row keeps its own.
    for (auto it = bound_.begin(); it != bound_.end();) {
        if ((it->first < first || it->first >= last) && !expanded_[it->first]) {
            it->second->hide();
            spare_.push_back(it->second);
            it = bound_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t r = first; r < last; ++r)
        if (!bound_.contains(r)) bind(r);
    for (const auto& [row, widget] : bound_)
        widget->setGeometry(0, tops_[row], width(), tops_[row + 1] - tops_[row]);
}

AnomalyDisclosureRow* AnomalyTable::bind(std::size_t row) {
    AnomalyDisclosureRow* widget = nullptr;
    if (!spare_.empty()) {
        widget = spare_.back();
        spare_.pop_back();
        widget->setAnomaly(rows()[row]);
        widget->setGeometry(0, tops_[row], width(), tops_[row + 1] - tops_[row]);
        widget->show();
    } else {
        widget = new AnomalyDisclosureRow(rows()[row], columns_, this);
        widget->setDividerBelow(true);
        ++widgetsMade_;
        connect(widget, &AnomalyDisclosureRow::expandedChanged, this,
                [this, widget](bool expanded) { rowToggled(widget, expanded); });
        widget->setGeometry(0, tops_[row], width(), tops_[row + 1] - tops_[row]);
        widget->show();
    }
    bound_[row] = widget;
    if (expanded_[row]) {
        // Unfolded before it had this widget: no click, nothing to hear of.
        const QSignalBlocker quiet(widget);
        widget->setExpanded(true);
    }
    return widget;
}

void AnomalyTable::rowToggled(AnomalyDisclosureRow* widget, bool expanded) {
    for (const auto& [row, bound] : bound_)
        if (bound == widget) {
            expanded_[row] = expanded ? 1 : 0;
            if (opening_.changed) opening_.changed(rows()[row], expanded);
        }
    // Stacked again at once: the row clicked stays, what follows moves.
    placeParts();
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

AnomalyDisclosureRow* AnomalyTable::showRow(int index) {
    if (index < 0 || index >= rowCount()) return nullptr;
    findRowTops();
    const auto at = static_cast<std::size_t>(index);
    // The page that scrolls up and down shows the row's line.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !area->widget()) continue;
        const QPoint inPage = mapTo(area->widget(), QPoint(0, tops_[at]));
        area->ensureVisible(inPage.x(), inPage.y() + (tops_[at + 1] - tops_[at]) / 2, 0,
                            (tops_[at + 1] - tops_[at]) / 2 + 1);
        break;
    }
    fitWidgets();
    return rowWidget(index);
}

bool AnomalyTable::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        placeParts();
        updateGeometry();
    }
    return QWidget::event(event);
}

void AnomalyTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

void AnomalyTable::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watching_) {
        // A scroll of any area around the table brings other rows in view.
        watching_ = true;
        for (QWidget* up = parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
                connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                        &AnomalyTable::scheduleWidgets);
                connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                        &AnomalyTable::scheduleWidgets);
            }
    }
    // The rows in view at once, again once the page has laid out.
    fitWidgets();
    scheduleWidgets();
}

void AnomalyTable::scheduleWidgets() {
    if (widgetsScheduled_) return;
    widgetsScheduled_ = true;
    QTimer::singleShot(0, this, &AnomalyTable::fitWidgets);
}

void AnomalyTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, palette().color(QPalette::Base));
    // A part of the table come into view without a scroll (the page above
    // it shrank, the window grew) gets its rows' widgets on the next turn.
    findRowTops();
    const QRect painted = event->rect();
    const auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, painted.top()) - tops_.begin();
    const auto last = std::lower_bound(tops_.begin(), tops_.end() - 1, painted.bottom()) - tops_.begin();
    for (auto r = std::max<std::ptrdiff_t>(0, first - 1); r < last; ++r)
        if (!bound_.contains(static_cast<std::size_t>(r))) {
            scheduleWidgets();
            break;
        }
}

namespace {

// The strip an anomaly table lies in: as tall as the table at the strip's
// width, so that it never scrolls up and down (the page does, and a wheel
// turned over the table scrolls the page); scrolled sideways when it is
// narrower than the table's least width, by its bar under the table, by a
// wheel turned sideways or with Shift over it, and, while that bar is out
// of view below a table of hundreds of rows, by a second bar at the foot of
// the part of the strip in view.
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(AnomalyTable* table, QWidget* parent)
        : QScrollArea(parent)
        , table_(table)
        , bar_(new QScrollBar(Qt::Horizontal, this)) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The table's size is set here, its height from its width.
        setWidgetResizable(false);
        viewport()->setAutoFillBackground(false);
        setWidget(table);
        table->installEventFilter(this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        bar_->hide();
        QScrollBar* own = horizontalScrollBar();
        connect(own, &QScrollBar::rangeChanged, bar_, [this](int least, int most) {
            bar_->setRange(least, most);
            placeBar();
        });
        connect(own, &QScrollBar::valueChanged, bar_, &QScrollBar::setValue);
        connect(bar_, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    }

    // Heights at the width it has: the rows measure one width at a time.
    QSize sizeHint() const override { return {table_->columns()->preferredWidth(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int least = table_->columns()->leastWidth();
        return table_->heightForWidth(std::max(width, least)) +
               (least > width ? bar_->sizeHint().height() : 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::LayoutRequest) {
            fitTable();
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fitTable();
        updateGeometry();
        placeBar();
    }
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        fitTable();
        if (!watching_) {
            watching_ = true;
            for (QWidget* up = parentWidget(); up; up = up->parentWidget())
                if (auto* area = qobject_cast<QAbstractScrollArea*>(up))
                    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                            [this] { placeBar(); });
        }
        placeBar();
    }
    void moveEvent(QMoveEvent* event) override {
        QScrollArea::moveEvent(event);
        placeBar();
    }
    // Left and Right scroll it sideways; the keys that move up and down
    // (arrows, Page Up/Down, Home, End) are the page's.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            QScrollArea::keyPressEvent(event);
        else
            event->ignore();
    }
    void wheelEvent(QWheelEvent* event) override {
        const QPoint delta = event->angleDelta();
        const bool sideways =
            std::abs(delta.x()) > std::abs(delta.y()) ||
            (event->modifiers() & Qt::ShiftModifier && horizontalScrollBar()->maximum() > 0);
        if (!sideways) {
            event->ignore(); // for the page
            return;
        }
        QScrollBar* bar = horizontalScrollBar();
        const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        bar->setValue(bar->value() - step * bar->singleStep() * QApplication::wheelScrollLines() / 120);
        event->accept();
    }

private:
    void fitTable() {
        const int width = std::max(viewport()->width(), table_->columns()->leastWidth());
        table_->resize(width, table_->heightForWidth(width));
    }
    // The second bar at the foot of what shows of the strip, while the
    // strip's own bar is out of view.
    void placeBar() {
        QRect shown = rect();
        for (const QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            shown &= QRect(mapFrom(up, QPoint(0, 0)), up->size());
            if (up->isWindow()) break;
        }
        const QScrollBar* own = horizontalScrollBar();
        const int barHeight = bar_->sizeHint().height();
        if (own->maximum() <= 0 || shown.height() < 3 * barHeight ||
            shown.contains(QRect(own->mapTo(this, QPoint(0, 0)), own->size()))) {
            bar_->hide();
            return;
        }
        bar_->setGeometry(0, shown.bottom() + 1 - barHeight, width(), barHeight);
        bar_->show();
        bar_->raise();
    }

    AnomalyTable* table_;
    QScrollBar* bar_;
    bool watching_ = false;
};

} // namespace

QWidget* makeAnomalyTable(std::shared_ptr<const AnomalyTableRows> rows, QWidget* parent,
                          AnomalyRowOpening opening) {
    auto columns = std::make_shared<const AnomalyColumnFit>(*rows);
    auto* table = new AnomalyTable(std::move(rows), std::move(columns), parent, std::move(opening));
    return new SidewaysScroll(table, parent);
}

} // namespace quorvane
