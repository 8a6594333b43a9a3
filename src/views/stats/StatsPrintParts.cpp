/*
 * Supplies building blocks for printed statistics pages: text helpers, a tinted notice, charts and
 * the note on shortened tables. Most helpers append to a page passed in by the caller. A notice
 * works in two steps, since layout() prepares the text and sizes that paint() then draws.
 */
#include "views/stats/StatsPrintParts.h"

#include "components/print/PrintText.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"

#include <QPainter>

namespace quorvane {

QString printBullet() {
    return QStringLiteral(" \u2022 ");
}

QString dateRangeText(const DateRange& range) {
    return formatDateTime(range.lower) + QStringLiteral(" \u2013 ") + formatDateTime(range.upper);
}

namespace {
constexpr double kNoticePadding = 6;
constexpr double kNoticeSpacing = 2;
} // namespace

PrintNotice::PrintNotice(QString title, QString message, QColor tint)
    : title_(std::move(title))
    , message_(std::move(message))
    , tint_(std::move(tint)) {}

PrintNotice::~PrintNotice() = default;

double PrintNotice::layout(double width) {
    width_ = width;
    PrintTextLayout::Options options;
    // Keeps the text width positive on very narrow pages: a width of 8 less 12 of padding would be
    // -4, so 1 is used.
    options.width = std::max(1.0, width - 2 * kNoticePadding);
    titleLayout_ = std::make_shared<PrintTextLayout>(title_, printFont(10, QFont::DemiBold), options);
    messageLayout_ = std::make_shared<PrintTextLayout>(message_, printFont(9), options);
    // With a title 14 high and a message 22 high this gives 12 + 14 + 2 + 22 = 50.
    height_ = 2 * kNoticePadding + titleLayout_->height() + kNoticeSpacing + messageLayout_->height();
    return height_;
}

void PrintNotice::paint(QPainter& painter, QPointF topLeft) const {
    // Nothing to draw until layout() has run.
    if (!titleLayout_) return;
    // The alpha is set on a copy, leaving tint_ unchanged for repeated painting.
    QColor fill = tint_;
    fill.setAlphaF(0.15f);
    painter.fillRect(QRectF(topLeft, QSizeF(width_, height_)), fill);
    const QPointF text = topLeft + QPointF(kNoticePadding, kNoticePadding);
    titleLayout_->draw(painter, text);
    messageLayout_->draw(painter, text + QPointF(0, titleLayout_->height() + kNoticeSpacing));
}

void addPrintSectionTitle(PrintPage& page, const QString& title) {
    page.addText(title, printFont(11, QFont::DemiBold), Qt::black);
}

void addPrintLines(PrintPage& page, const QStringList& lines) {
    page.addText(lines.join(QLatin1Char('\n')), printFont(9), Qt::black);
}

PrintPage withLeadingLines(const PrintPage& page, const QStringList& lines) {
    PrintPage out = page.header() ? PrintPage(*page.header(), page.spacing()) : PrintPage();
    addPrintLines(out, lines);
    for (const PrintBlockPtr& block : page.blocks())
        out.add(block);
    return out;
}

void addPrintChart(PrintPage& page, std::shared_ptr<const Chart> chart, double height) {
    // The closure shares ownership of the chart, so it lives until the page is painted.
    page.addPainted(height, [chart = std::move(chart)](QPainter& painter, const QRectF& frame) {
        chart->paint(painter, frame, ChartContext::forExport());
    });
}

QString cutTableSubtitle(const QString& subtitle, std::size_t printed, std::size_t total,
                         const QString& cutNote) {
    // Printing 50 of 50 rows leaves the subtitle alone; 50 of 120 appends the note.
    if (printed >= total) return subtitle;
    return subtitle + printBullet() +
           cutNote.arg(QString::number(printed), formatDecimal(static_cast<std::int64_t>(total)));
}

} // namespace quorvane
