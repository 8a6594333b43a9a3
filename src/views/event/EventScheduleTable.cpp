#include "views/event/EventScheduleTable.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "components/table/ColumnFit.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>
#include <limits>
#include <numeric>

namespace quorvane {

namespace {

struct ScheduleTableText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::EventLogView)
};

const QString kScheduleDash = QStringLiteral("\u2014");
constexpr double kLeastNameWidth = 80;
constexpr double kLeastCutNameWidth = 40; // a name cut shorter than this shows too little

QFont headerFont(const QFont& base) {
    QFont f = textStyleFont(TextStyle::caption2, base);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont cellFont(const QFont& base) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(textStyleFont(TextStyle::caption2, base).pointSizeF());
    return f;
}

} // namespace

std::optional<bool> scheduleEnabledState(const QString& name,
                                         const std::optional<QList<ScheduleInfo>>& schedules) {
    if (!schedules) return std::nullopt;
    for (const ScheduleInfo& s : *schedules)
        if (s.name && *s.name == name) return s.enabled;
    return std::nullopt;
}

QString scheduleLastRunText(EpochMs time) {
    const QLocale locale;
    QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    if (!datePattern.contains(QStringLiteral("yyyy")))
        datePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // A shortened time: hours and minutes, as the date filter shows them
    // (some locales' short time has seconds: "22:51:51").
    QString timePattern = locale.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
    timePattern.remove(seconds);
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(time);
    return locale.toString(dt.date(), datePattern) + QStringLiteral(", ") +
           locale.toString(dt.time(), timePattern);
}

EventScheduleTable::EventScheduleTable(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EventScheduleTable::setRows(std::vector<ScheduleSummary> rows, bool connected,
                                 std::optional<QList<ScheduleInfo>> serverSchedules) {
    rows_ = std::move(rows);
    connected_ = connected;
    enabled_.clear();
    for (const ScheduleSummary& row : rows_)
        enabled_.push_back(connected ? scheduleEnabledState(row.name, serverSchedules) : std::nullopt);
    updateGeometry();
    update();
}

std::vector<EventScheduleTable::Column> EventScheduleTable::columns() const {
    const Qt::Alignment trailing = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<Column> c;
    c.push_back({ScheduleTableText::tr("Schedule"), 0, Qt::AlignLeft | Qt::AlignVCenter,
                 Qt::AlignLeft | Qt::AlignVCenter});
    if (connected_) c.push_back({ScheduleTableText::tr("Enabled"), 55, trailing, Qt::AlignCenter});
    c.push_back({ScheduleTableText::tr("Runs"), 60, trailing, trailing});
    c.push_back({ScheduleTableText::tr("Script Errors"), 90, trailing, trailing});
    c.push_back({ScheduleTableText::tr("Timeouts"), 70, trailing, trailing});
    c.push_back({ScheduleTableText::tr("Aborted"), 70, trailing, trailing});
    c.push_back(
        {ScheduleTableText::tr("Last Run"), 110 + 30, trailing, trailing}); // room for a four-digit year
    return c;
}

QStringList EventScheduleTable::columnTitles() const {
    QStringList titles;
    for (const Column& c : columns())
        titles << c.title;
    return titles;
}

std::vector<QStringList> EventScheduleTable::cellTexts() const {
    std::vector<QStringList> out;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ScheduleSummary& r = rows_[i];
        QStringList cells{r.name};
        if (connected_)
            cells << (enabled_[i] ? (*enabled_[i] ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                                  : kScheduleDash);
        cells << formatDecimal(r.runs) << formatDecimal(r.scriptErrors) << formatDecimal(r.timeouts)
              << formatDecimal(r.aborted) << (r.lastRun ? scheduleLastRunText(*r.lastRun) : kScheduleDash);
        out.push_back(cells);
    }
    return out;
}

QColor EventScheduleTable::cellColor(int row, const QString& columnTitle) const {
    const ScheduleSummary& r = rows_[static_cast<std::size_t>(row)];
    const QColor primary = palette().color(QPalette::Text);
    if (columnTitle == ScheduleTableText::tr("Script Errors"))
        return r.scriptErrors > 0 ? textColor(SystemColor::red, palette()) : primary;
    if (columnTitle == ScheduleTableText::tr("Timeouts"))
        return r.timeouts > 0 ? textColor(SystemColor::orange, palette()) : primary;
    if (columnTitle == ScheduleTableText::tr("Aborted"))
        return r.aborted > 0 ? textColor(SystemColor::red, palette()) : primary;
    return primary;
}

// The count and date columns as wide as their texts (their widths are a
// guide), the schedule names take the rest, as in the data tables. `first`
// 1: the columns after the names, sharing the whole width (a second tier).
std::vector<int> EventScheduleTable::columnWidths(int total, std::size_t first, int cellPadding) const {
    const auto all = columns();
    const std::vector<Column> cols(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    const bool withName = first == 0;
    const QFontMetricsF headerMetrics(headerFont(font()));
    const QFontMetricsF cellMetrics(cellFont(font()));
    const auto texts = cellTexts();
    std::vector<ColumnNeed> needs(cols.size());
    std::vector<double> cellLeast(cols.size(), 0);
    std::vector<double> widths;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        ColumnNeed& need = needs[c];
        need.least = std::ceil(headerMetrics.horizontalAdvance(cols[c].title));
        if (cols[c].width <= 0) continue;
        need.declared = cols[c].width;
        need.drawn = cols[c].title == ScheduleTableText::tr("Enabled");
        widths.clear();
        for (const QStringList& row : texts)
            widths.push_back(cellMetrics.horizontalAdvance(
                elidableStart(row.value(static_cast<qsizetype>(c + first)), 0)));
        measureCells(need, widths, 1);
        if (!need.drawn) cellLeast[c] = need.widest; // counts and dates stay whole
        need.least = std::max(need.least, cellLeast[c]);
    }
    const double padding = 2.0 * cellPadding;
    const auto sum = [&](const std::vector<double>& w) {
        return std::accumulate(w.begin(), w.end(), 0.0) + padding * static_cast<double>(w.size());
    };
    std::vector<double> fitted = fitColumnWidths(needs, total, padding, kLeastNameWidth);
    if (total > 0 && sum(fitted) > total) {
        // Too narrow for the headings on one line: they wrap between their
        // words, never cut; the counts and dates stay whole.
        for (std::size_t c = 0; c < cols.size(); ++c)
            needs[c].least = std::max(cellLeast[c],
                                      std::ceil(tablestyle::widestHeadingWord(cols[c].title, headerMetrics)));
        fitted = fitColumnWidths(needs, total, padding, kLeastNameWidth);
    }
    // The table does not scroll: wider than the space it has, the names give
    // way down to a few letters (and their heading's longest word), cut names
    // ending in "…" (whole in the tooltip). Narrower still than every count
    // and date, all columns give way in proportion, their texts ending in
    // "…", rather than the last ones running past the edge.
    const double excess = sum(fitted) - total;
    if (total > 0 && excess > 0) {
        if (withName) {
            double& name = fitted.front();
            const double least =
                std::max(kLeastCutNameWidth,
                         std::ceil(tablestyle::widestHeadingWord(cols.front().title, headerMetrics)));
            name -= std::min(excess, std::max(0.0, name - least));
        }
        // Then the other columns, down to their wrapped headings and whole texts.
        const std::size_t figures = withName ? 1 : 0;
        double slack = 0;
        for (std::size_t c = figures; c < fitted.size(); ++c)
            slack += std::max(0.0, fitted[c] - needs[c].least);
        if (const double still = sum(fitted) - total; still > 0 && slack > 0) {
            const double share = std::min(1.0, still / slack);
            for (std::size_t c = figures; c < fitted.size(); ++c)
                fitted[c] -= std::max(0.0, fitted[c] - needs[c].least) * share;
        }
        const double contents = std::accumulate(fitted.begin(), fitted.end(), 0.0);
        if (sum(fitted) > total && contents > 0) {
            const double factor = std::max(0.0, total - (sum(fitted) - contents)) / contents;
            for (double& w : fitted)
                w = std::floor(w * factor);
        }
    } else if (total > 0 && !withName && excess < 0) {
        // A second tier has no names to take the rest: its columns share it.
        const double each = std::floor(-excess / static_cast<double>(fitted.size()));
        for (double& w : fitted)
            w += each;
    }
    std::vector<int> out;
    for (double w : fitted)
        out.push_back(static_cast<int>(std::lround(w)));
    return out;
}

// The narrowest the columns from `first` on show every count and date whole
// and every heading wrapped between its words: the names at their least,
// every other column at its widest text or heading word.
int EventScheduleTable::leastWidth(std::size_t first, int padding) const {
    const auto cols = columns();
    const QFontMetricsF headerMetrics(headerFont(font()));
    const QFontMetricsF cellMetrics(cellFont(font()));
    const auto texts = cellTexts();
    double width = 0;
    for (std::size_t c = first; c < cols.size(); ++c) {
        double least = std::ceil(tablestyle::widestHeadingWord(cols[c].title, headerMetrics));
        if (c == 0) {
            least = std::max(least, kLeastCutNameWidth);
        } else if (cols[c].title != ScheduleTableText::tr("Enabled")) {
            for (const QStringList& row : texts)
                least = std::max(least, std::ceil(cellMetrics.horizontalAdvance(
                                            elidableStart(row.value(static_cast<qsizetype>(c)), 0))) +
                                            1);
        }
        width += least + 2 * padding;
    }
    return static_cast<int>(std::ceil(width));
}

bool EventScheduleTable::twoTiersAt(int width) const {
    if (width <= 0 || rows_.empty()) return false;
    // Two tiers only help where the figures fit beside nothing but each other.
    if (width < leastWidth(1, kLeastHorizontalPadding)) return false;
    if (width < leastWidth(0)) return true;
    return columnWidths(width).front() < oneTierNameWidth();
}

int EventScheduleTable::oneTierNameWidth() const {
    const QFontMetricsF cellMetrics(cellFont(font()));
    double widestName = 0;
    for (const ScheduleSummary& row : rows_)
        widestName = std::max(widestName, cellMetrics.horizontalAdvance(elidableStart(row.name, 0)));
    return static_cast<int>(
        std::ceil(std::min(widestName, kOneTierNameCharacters * cellMetrics.horizontalAdvance(u'0'))));
}

EventScheduleTable::Layout EventScheduleTable::layoutAt(int total) const {
    Layout layout;
    const auto cols = columns();
    layout.twoTiers = twoTiersAt(total);
    const std::size_t first = layout.twoTiers ? 1 : 0;
    if (layout.twoTiers) {
        // Narrower than the figures with their padding: the padding gives way first.
        const int count = static_cast<int>(cols.size() - first);
        const int texts = leastWidth(first, 0);
        layout.padding =
            std::clamp((total - texts) / (2 * count), int(kLeastHorizontalPadding), int(kHorizontalPadding));
    }
    const std::vector<int> widths = columnWidths(total, first, layout.padding);
    int x = 0;
    if (layout.twoTiers) {
        layout.x.push_back(0);
        layout.widths.push_back(std::max(1, total - 2 * kHorizontalPadding));
    }
    for (int w : widths) {
        layout.x.push_back(x);
        layout.widths.push_back(w);
        x += w + 2 * layout.padding;
    }
    if (layout.twoTiers) layout.nameBand = QFontMetrics(headerFont(font())).height() + 10;
    layout.headerHeight = layout.nameBand + headingsHeight(cols, layout.widths, first);
    return layout;
}

EventScheduleStrip::EventScheduleStrip(EventScheduleTable* table, QWidget* parent)
    : QScrollArea(parent)
    , table_(table) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(table);
}

int EventScheduleStrip::shownHeight() const {
    const int least = table_->minimumSizeHint().width();
    const int width = std::max(viewport()->width(), least);
    const int bar = least > viewport()->width() ? horizontalScrollBar()->sizeHint().height() : 0;
    return table_->heightForWidth(width) + bar;
}

QSize EventScheduleStrip::sizeHint() const {
    return {table_->sizeHint().width(), shownHeight()};
}

QSize EventScheduleStrip::minimumSizeHint() const {
    return {100, shownHeight()};
}

void EventScheduleStrip::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    updateGeometry(); // a wider or narrower strip wraps the headings anew
}

bool EventScheduleStrip::viewportEvent(QEvent* event) {
    // New rows ask the table's parent for a new layout: the strip follows.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::viewportEvent(event);
}

std::optional<QString> EventScheduleTable::cutTextAt(QPoint position) const {
    const Layout layout = layoutAt(width());
    if (position.y() < layout.headerHeight) return std::nullopt;
    const int tiers = layout.twoTiers ? 2 : 1;
    const int pitch = tiers * lineHeight() + 1;
    const auto row = static_cast<std::size_t>((position.y() - layout.headerHeight) / pitch);
    if (row >= rows_.size()) return std::nullopt;
    const int tier = std::min(tiers - 1, ((position.y() - layout.headerHeight) % pitch) / lineHeight());
    const QFontMetricsF metrics(cellFont(font()));
    const QStringList texts = cellTexts()[row];
    // In two tiers the first line is the name's alone.
    const std::size_t from = layout.twoTiers && tier == 1 ? 1 : 0;
    const std::size_t to = layout.twoTiers && tier == 0 ? 1 : layout.widths.size();
    for (std::size_t c = from; c < to; ++c) {
        const int next = c + 1 < to ? layout.x[c + 1] : std::numeric_limits<int>::max();
        if (position.x() < next) {
            const QString text = texts.value(static_cast<qsizetype>(c));
            if (metrics.horizontalAdvance(elidableStart(text, layout.widths[c])) > layout.widths[c])
                return text;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool EventScheduleTable::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = cutTextAt(help->pos()))
            QToolTip::showText(help->globalPos(), outsideToolTip(*text), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// One line, or more where a heading wraps in its column.
int EventScheduleTable::headingsHeight(const std::vector<Column>& cols, const std::vector<int>& widths,
                                       std::size_t first) const {
    const QFontMetrics metrics(headerFont(font()));
    int height = metrics.height();
    for (std::size_t c = first; c < cols.size() && c < widths.size(); ++c)
        height = std::max(
            height,
            metrics.boundingRect(QRect(0, 0, std::max(1, widths[c]), 1000), Qt::TextWordWrap, cols[c].title)
                .height());
    return height + 10;
}

int EventScheduleTable::lineHeight() const {
    return QFontMetrics(cellFont(font())).height() + 6;
}

// The figures side by side with the names in one tier, as much of the names
// shown as one tier keeps.
QSize EventScheduleTable::sizeHint() const {
    const std::vector<int> widths = columnWidths(0);
    int width = std::max(widths.empty() ? 0 : widths.front(), oneTierNameWidth());
    for (std::size_t c = 1; c < widths.size(); ++c)
        width += widths[c];
    width += 2 * kHorizontalPadding * static_cast<int>(widths.size());
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

bool EventScheduleTable::hasHeightForWidth() const {
    return true;
}

int EventScheduleTable::heightForWidth(int width) const {
    const Layout layout = layoutAt(width);
    const int tiers = layout.twoTiers ? 2 : 1;
    return layout.headerHeight + static_cast<int>(rows_.size()) * (tiers * lineHeight() + 1) + 2;
}

// The figures side by side in a second tier are the least the table needs.
QSize EventScheduleTable::minimumSizeHint() const {
    return {rows_.empty() ? leastWidth(0) : leastWidth(1, kLeastHorizontalPadding), sizeHint().height()};
}

void EventScheduleTable::paintEvent(QPaintEvent*) {
    const Layout layout = layoutAt(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, palette().color(QPalette::Window));
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, 0, width(), layout.headerHeight), tablestyle::controlBackground(palette()));
    painter.restore();

    const auto cols = columns();
    const QColor secondary = secondaryColor(palette());
    // In two tiers the name's column is alone in the first line of the header
    // and of each row; the others share the second.
    const auto tierOf = [&](std::size_t c) { return layout.twoTiers && c > 0 ? 1 : 0; };
    const auto paddingOf = [&](std::size_t c) {
        return layout.twoTiers && c == 0 ? int(kHorizontalPadding) : layout.padding;
    };
    // Header row.
    painter.setFont(headerFont(font()));
    painter.setPen(palette().color(QPalette::Text));
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const int top = tierOf(c) ? layout.nameBand : 0;
        const int height = layout.twoTiers && !tierOf(c) ? layout.nameBand : layout.headerHeight - top;
        const QRect cell(layout.x[c] + paddingOf(c), top, layout.widths[c], height);
        const int flags = static_cast<int>(cols[c].titleAlignment) | Qt::TextWordWrap;
        painter.drawText(cell, flags, cols[c].title);
        paintedtext::report(painter, cell, cols[c].title, {}, paintedtext::Kind::heading, flags);
    }
    // Data rows, each followed by a divider.
    const QFont mono = cellFont(font());
    const auto texts = cellTexts();
    const int line = lineHeight();
    int y = layout.headerHeight;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const QRect cell(layout.x[c] + paddingOf(c), y + tierOf(c) * line, layout.widths[c], line);
            if (cols[c].title == ScheduleTableText::tr("Enabled") && enabled_[r]) {
                const int s = std::min(cell.height() - 4, 14);
                const QRectF icon(cell.center().x() - s / 2.0, cell.center().y() - s / 2.0, s, s);
                if (*enabled_[r])
                    paintSymbol(painter, icon, QStringLiteral("checkmark.circle.fill"),
                                paletteColor(SystemColor::green));
                else
                    paintSymbol(painter, icon, QStringLiteral("xmark.circle"), secondary);
                continue;
            }
            painter.setFont(mono);
            painter.setPen(cellColor(static_cast<int>(r), cols[c].title));
            // Names come from the log: drawn as isolated runs that cannot reorder the line.
            // Only the start a cell can show is measured.
            const QString& full = texts[r][static_cast<qsizetype>(c)];
            const QString text = painter.fontMetrics().elidedText(
                isolatedText(elidableStart(full, cell.width())), Qt::ElideRight, cell.width());
            const QString whole = paintedtext::listening() ? isolatedText(full) : QString();
            painter.drawText(cell, static_cast<int>(cols[c].cellAlignment), text);
            // The name's tool tip holds it whole; counts and dates are never cut.
            paintedtext::report(painter, cell, whole, text,
                                c == 0 ? paintedtext::Kind::text : paintedtext::Kind::figure,
                                int(cols[c].cellAlignment), c == 0);
        }
        y += (layout.twoTiers ? 2 : 1) * line;
        painter.setPen(QPen(tablestyle::separator(palette()), 1));
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));
        y += 1;
    }
    painter.setPen(QPen(withOpacity(secondary, 0.2), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

} // namespace quorvane
