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
#include "views/correlation/LogCorrelationCharts.h"
#include "views/correlation/LogCorrelationSections.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <numeric>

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
    // Two lines of the summary hold its first words and its figure.
    cells[summary] = kSummaryLeastLetters * caption.averageCharWidth();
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
    // Then a timestamp breaks between its date and its time of day.
    levels_[3][time] = std::max(std::ceil(std::max(mono.horizontalAdvance(QStringLiteral("0000-00-00")),
                                                   mono.horizontalAdvance(QStringLiteral("00:00:00")))) +
                                    kGap,
                                std::ceil(widestWord(headings[time], heading)) + kGap);
    // Last, the summary gives up its room for 20 letters, before the table
    // scrolls sideways.
    levels_[4] = levels_[3];
    levels_[4][summary] = std::max<double>(kSummaryLeast, std::ceil(widestWord(headings[summary], heading)));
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
// takes more lines, the summary two at most, cut with "…" and whole in the
// tool tip.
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
                          wrappedHeight(anomalyMonoFont(), rects[AnomalyColumnFit::time].width(), time_),
                          summaryLines(rects[AnomalyColumnFit::summary].width()).count *
                              QFontMetrics(anomalyCaptionFont()).lineSpacing()});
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
        const QString summaryShown = summaryLines(summary.width()).text;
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
    // The summary's lines in its column, `width` wide: the whole of it on
    // one, the start on two cut with "…".
    WrappedLines summaryLines(int width) const {
        if (width != summaryWidth_) {
            summaryWidth_ = width;
            summaryLines_ = wrappedOutsideLines(QString(summary_).replace(u'\n', u' '), anomalyCaptionFont(),
                                                std::max(1, width), kSummaryLines);
        }
        return summaryLines_;
    }

    static constexpr int kSummaryLines = 2;
    int leastLineHeight_ = 0;
    mutable int summaryWidth_ = -1; // the width summaryLines_ are for
    mutable WrappedLines summaryLines_;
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
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    line_ = new AnomalyLine(anomaly, std::move(columns), this);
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

int AnomalyDisclosureRow::heightForWidth(int width) const {
    return line_->heightForWidth(width) + (showsDetail() ? detail_->heightForWidth(width) : 0);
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
    const int lineHeight = line_->heightForWidth(width());
    line_->setGeometry(0, 0, width(), lineHeight);
    if (showsDetail()) detail_->setGeometry(0, lineHeight, width(), detail_->heightForWidth(width()));
}

void AnomalyDisclosureRow::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    static_cast<AnomalyLine*>(line_)->turned = expanded;
    line_->update();
    if (expanded && !detailText_.isEmpty()) detailLabel();
    placeParts();
    if (detail_) detail_->setVisible(showsDetail());
    // The table stacks its rows again at once: the line stays where it is,
    // what follows moves down by the detail's height.
    updateGeometry();
    update();
}

void AnomalyDisclosureRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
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

// --- the table ----------------------------------------------------------------------------------------

AnomalyTable::AnomalyTable(std::shared_ptr<const AnomalyColumnFit> columns, QWidget* parent)
    : QWidget(parent)
    , columns_(std::move(columns)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // For the screen walk: the headings the table shows.
    setProperty("columnTitles", AnomalyColumnFit::titles().mid(1));
    add(new AnomalyTableHeader(columns_, this));
    add(makeDivider(this));
}

void AnomalyTable::addRow(const Anomaly& anomaly) {
    add(new AnomalyDisclosureRow(anomaly, columns_, this));
    add(makeDivider(this));
}

void AnomalyTable::add(QWidget* part) {
    parts_.push_back(part);
    part->show();
    // Stacked again, and the strip around the table told, on the next turn:
    // a batch of rows costs one pass.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

namespace {

int heightOfPart(const QWidget* part, int width) {
    return part->hasHeightForWidth() ? part->heightForWidth(width) : part->sizeHint().height();
}

} // namespace

int AnomalyTable::heightForWidth(int width) const {
    int height = 0;
    for (const QWidget* part : parts_)
        height += heightOfPart(part, width);
    return height;
}

QSize AnomalyTable::sizeHint() const {
    const int width = columns_->preferredWidth();
    return {width, heightForWidth(width)};
}

QSize AnomalyTable::minimumSizeHint() const {
    const int width = columns_->leastWidth();
    return {width, heightForWidth(width)};
}

void AnomalyTable::placeParts() {
    int y = 0;
    for (QWidget* part : parts_) {
        const int height = heightOfPart(part, width());
        part->setGeometry(0, y, width(), height);
        y += height;
    }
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

void AnomalyTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, palette().color(QPalette::Base));
}

namespace {

// The strip an anomaly table lies in: as tall as the table at the strip's
// width, so that it never scrolls up and down (the page does, and a wheel
// turned over the table scrolls the page); scrolled sideways with its own
// scroll bar when it is narrower than the table's least width (as a data
// table is), so that a narrow window cuts nothing.
class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(AnomalyTable* table, QWidget* parent)
        : QScrollArea(parent)
        , table_(table) {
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
    }

    // Heights at the width it has: the rows measure one width at a time.
    QSize sizeHint() const override { return {table_->columns()->preferredWidth(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int least = table_->columns()->leastWidth();
        return table_->heightForWidth(std::max(width, least)) +
               (least > width ? horizontalScrollBar()->sizeHint().height() : 0);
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
    }
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        fitTable();
    }
    void wheelEvent(QWheelEvent* event) override {
        if (std::abs(event->angleDelta().y()) > std::abs(event->angleDelta().x())) {
            event->ignore(); // for the page
            return;
        }
        QScrollArea::wheelEvent(event);
    }

private:
    void fitTable() {
        const int width = std::max(viewport()->width(), table_->columns()->leastWidth());
        table_->resize(width, table_->heightForWidth(width));
    }

    AnomalyTable* table_;
};

} // namespace

// --- rows a batch at a time ---------------------------------------------------------------------

AnomalyRowFeeder::AnomalyRowFeeder(QObject* parent)
    : QObject(parent) {}

void AnomalyRowFeeder::add(AnomalyTable* table, const Anomaly& anomaly) {
    pending_.push_back({table, anomaly});
}

void AnomalyRowFeeder::start() {
    buildBatch();
}

void AnomalyRowFeeder::buildBatch() {
    scheduled_ = false;
    for (std::size_t built = 0; built < kRowsPerBatch && !pending_.empty(); pending_.pop_front()) {
        AnomalyTable* table = pending_.front().table;
        if (!table) continue;
        table->addRow(pending_.front().anomaly);
        ++built;
    }
    if (pending_.empty() || scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, &AnomalyRowFeeder::buildBatch);
}

QWidget* makeAnomalyTable(const std::vector<Anomaly>& rows, AnomalyRowFeeder& feeder, QWidget* parent) {
    auto* table = new AnomalyTable(std::make_shared<const AnomalyColumnFit>(rows), parent);
    for (const Anomaly& a : rows)
        feeder.add(table, a);
    return new SidewaysScroll(table, parent);
}

} // namespace quorvane
