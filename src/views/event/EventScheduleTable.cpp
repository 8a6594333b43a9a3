/*
 * Paints the schedules as a table that rearranges itself to the width it gets. setRows() turns the
 * summaries into texts once, columnWidths() fits the columns, and layoutAt() decides between one
 * line per row and a name line with the figures on lines below it. Height, painting and tool tips
 * all read that same layout, so they agree on where a cell is. Layouts and measured widths are
 * cached, and hold only for the current rows, fonts and titles: setRows() and event() drop them.
 * EventScheduleStrip wraps the table, takes its full height and scrolls sideways once the table
 * can shrink no further.
 */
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
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace quorvane {

namespace {

// Puts the texts of this file into the translation context of EventLogView, so they are looked up
// there and not under a context of their own.
struct ScheduleTableText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::EventLogView)
};

// Shown for a value that is not known: an enabled state the server did not give, or a schedule
// without a last run.
const QString kScheduleDash = QStringLiteral("\u2014");
// The least name width handed to fitColumnWidths(). When the rest still does not fit,
// columnWidths() cuts the names below it, down to the next constant.
constexpr double kLeastNameWidth = 80;
constexpr double kLeastCutNameWidth = 40; // a name cut shorter than this shows too little

QFont headerFont(const QFont& base) {
    QFont f = textStyleFont(TextStyle::caption2, base);
    f.setWeight(QFont::DemiBold);
    return f;
}

// A fixed-pitch font at the caption's size: digits line up under each other, and
// oneTierNameWidth() can count a name's width in characters.
QFont cellFont(const QFont& base) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(textStyleFont(TextStyle::caption2, base).pointSizeF());
    return f;
}

} // namespace

// Empty when the server's list is not there or does not hold the name, which is not the same as
// disabled. Names must match exactly, upper and lower case included, and the first match decides.
std::optional<bool> scheduleEnabledState(const QString& name,
                                         const std::optional<QList<ScheduleInfo>>& schedules) {
    if (!schedules) return std::nullopt;
    for (const ScheduleInfo& s : *schedules)
        if (s.name && *s.name == name) return s.enabled;
    return std::nullopt;
}

// The time is shown in the local time zone and in the patterns of the default locale.
QString scheduleLastRunText(EpochMs time) {
    const QLocale locale;
    QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    // A pattern such as "M/d/yy" becomes "M/d/yyyy". Without the test, "yyyy" would be replaced
    // too, each "yy" in it doubling, and end up with eight letters.
    if (!datePattern.contains(QStringLiteral("yyyy")))
        datePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // A shortened time: hours and minutes, as the date filter shows them
    // (some locales' short time has seconds: "22:51:51").
    QString timePattern = locale.timeFormat(QLocale::ShortFormat);
    // Removes the seconds with the separator before them: "HH:mm:ss" becomes "HH:mm" and "h:mm:ss
    // AP" becomes "h:mm AP".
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

// rows_, enabled_ and texts_ run in parallel, one element per schedule, so they are always rebuilt
// together.
void EventScheduleTable::setRows(std::vector<ScheduleSummary> rows, bool connected,
                                 std::optional<QList<ScheduleInfo>> serverSchedules) {
    rows_ = std::move(rows);
    connected_ = connected;
    enabled_.clear();
    for (const ScheduleSummary& row : rows_)
        enabled_.push_back(connected ? scheduleEnabledState(row.name, serverSchedules) : std::nullopt);
    // Written once: the layout measures them at every width it is asked about.
    texts_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ScheduleSummary& r = rows_[i];
        // The cells follow the order of columns(): six without a connection, seven with one, the
        // state then coming second. A column added there needs its text here at the same place. A
        // known state is painted as a symbol, so its word is seen only through cellTexts().
        QStringList cells{r.name};
        if (connected_)
            cells << (enabled_[i] ? (*enabled_[i] ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                                  : kScheduleDash);
        cells << formatDecimal(r.runs) << formatDecimal(r.scriptErrors) << formatDecimal(r.timeouts)
              << formatDecimal(r.aborted) << (r.lastRun ? scheduleLastRunText(*r.lastRun) : kScheduleDash);
        texts_.push_back(cells);
    }
    // The caches go first, because the size hints asked for after updateGeometry() are worked out
    // from them.
    forgetLayouts();
    updateGeometry();
    update();
}

// Width 0 marks the name column, which takes what the others leave; the other widths are only a
// starting point for the fit. The translated titles also serve as keys: cellColor(),
// columnWidths(), leastTextWidths() and paintEvent() compare with the same strings, so a title
// must be changed in all of them.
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
    return texts_;
}

// A count of zero keeps the normal text colour, so only real problems stand out. The row must
// exist; it is not checked.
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
// guide), the schedule names take the rest, as in the data tables. Without
// the names (`first` past them: a line of figures under a name) the columns
// share the whole width.
std::vector<int> EventScheduleTable::columnWidths(int total, std::size_t first, std::size_t last,
                                                  int cellPadding) const {
    // Gives the text widths of the columns [first, last), without the padding, which is only
    // counted in when comparing with `total`. A total of 0 means no limit: the steps that narrow
    // or share out are skipped, which sizeHint() uses to learn the widths the columns would like.
    const auto all = columns();
    last = std::min(last, all.size());
    const std::vector<Column> cols(all.begin() + static_cast<std::ptrdiff_t>(first),
                                   all.begin() + static_cast<std::ptrdiff_t>(last));
    const bool withName = first == 0;
    const QFontMetricsF headerMetrics(headerFont(font()));
    const QFontMetricsF cellMetrics(cellFont(font()));
    std::vector<ColumnNeed> needs(cols.size());
    // The least width from the cells alone is kept apart from need.least, because the second fit
    // lowers the part that comes from the heading but not this one.
    std::vector<double> cellLeast(cols.size(), 0);
    std::vector<double> widths;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        ColumnNeed& need = needs[c];
        need.least = std::ceil(headerMetrics.horizontalAdvance(cols[c].title));
        if (cols[c].width <= 0) continue;
        need.declared = cols[c].width;
        // The Enabled column shows a symbol, so its words do not set a least width.
        need.drawn = cols[c].title == ScheduleTableText::tr("Enabled");
        widths.clear();
        // cols starts at `first` while the texts hold every column, hence the shifted index.
        for (const QStringList& row : texts_)
            widths.push_back(cellMetrics.horizontalAdvance(
                elidableStart(row.value(static_cast<qsizetype>(first + c)), 0)));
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
    // Wider than the space it has, the names give way down to a few letters
    // (and their heading's longest word), cut names ending in "…" (whole in
    // the tooltip). Narrower still than a figure on a line of its own, the
    // columns give way in proportion, their texts ending in "…", rather than
    // the last ones running past the edge.
    const double excess = sum(fitted) - total;
    if (total > 0 && excess > 0) {
        if (withName) {
            double& name = fitted.front();
            const double least =
                std::max(kLeastCutNameWidth,
                         std::ceil(tablestyle::widestHeadingWord(cols.front().title, headerMetrics)));
            // With a name of 120, a least of 50 and an excess of 30, the name becomes 90; with an
            // excess of 100 it stops at 50 and 30 remain for the steps below. The inner maximum
            // keeps a name already below the least from growing.
            name -= std::min(excess, std::max(0.0, name - least));
        }
        // Then the other columns, down to their wrapped headings and whole texts.
        const std::size_t figures = withName ? 1 : 0;
        // Slack is what the figure columns have above their least widths. With 20 still to lose
        // and a slack of 40, the share is 0.5 and each column gives up half of its own slack; a
        // share of 1 takes them all to their least.
        double slack = 0;
        for (std::size_t c = figures; c < fitted.size(); ++c)
            slack += std::max(0.0, fitted[c] - needs[c].least);
        if (const double still = sum(fitted) - total; still > 0 && slack > 0) {
            const double share = std::min(1.0, still / slack);
            for (std::size_t c = figures; c < fitted.size(); ++c)
                fitted[c] -= std::max(0.0, fitted[c] - needs[c].least) * share;
        }
        const double contents = std::accumulate(fitted.begin(), fitted.end(), 0.0);
        // The last resort, which does cut figures. Padding does not shrink: with a total of 100,
        // 20 of padding and 160 of contents, the factor is 80 / 160 = 0.5. If the padding alone
        // exceeds the total, the widths become 0. Rounding down keeps the sum within the total.
        if (sum(fitted) > total && contents > 0) {
            const double factor = std::max(0.0, total - (sum(fitted) - contents)) / contents;
            for (double& w : fitted)
                w = std::floor(w * factor);
        }
    } else if (total > 0 && !withName && excess < 0) {
        // A line of figures has no names to take the rest: its columns share it.
        const double each = std::floor(-excess / static_cast<double>(fitted.size()));
        for (double& w : fitted)
            w += each;
    }
    std::vector<int> out;
    for (double w : fitted)
        out.push_back(static_cast<int>(std::lround(w)));
    return out;
}

std::vector<int> EventScheduleTable::columnWidths(int total) const {
    return columnWidths(total, 0, columns().size());
}

// Must be called whenever the rows, the fonts or the titles change; otherwise the table is drawn
// with widths measured for the old ones.
void EventScheduleTable::forgetLayouts() {
    layouts_.clear();
    leastTextWidths_.clear();
}

// The narrowest text width for each column, without padding. An empty cache means not yet
// measured, which works because there is always at least the name column.
std::vector<int> EventScheduleTable::leastTextWidths() const {
    if (!leastTextWidths_.empty()) return leastTextWidths_;
    const auto cols = columns();
    const QFontMetricsF headerMetrics(headerFont(font()));
    const QFontMetricsF cellMetrics(cellFont(font()));
    std::vector<int> least;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        double width = std::ceil(tablestyle::widestHeadingWord(cols[c].title, headerMetrics));
        // Names may be cut, so their texts do not count here. The Enabled column needs only its
        // heading, as it is painted with a symbol. For the others the widest text counts, rounded
        // up with one pixel to spare: 47.3 gives 49.
        if (c == 0) {
            width = std::max(width, kLeastCutNameWidth);
        } else if (cols[c].title != ScheduleTableText::tr("Enabled")) {
            for (const QStringList& row : texts_)
                width = std::max(width, std::ceil(cellMetrics.horizontalAdvance(
                                            elidableStart(row.value(static_cast<qsizetype>(c)), 0))) +
                                            1);
        }
        least.push_back(static_cast<int>(width));
    }
    leastTextWidths_ = least;
    return least;
}

// The narrowest the columns [first, last) show side by side every count and
// date whole and every heading wrapped between its words.
int EventScheduleTable::leastWidth(std::size_t first, std::size_t last, int padding) const {
    const std::vector<int> least = leastTextWidths();
    // Least widths of 60 and 70 with a padding of 8 give 76 + 86 = 162.
    int width = 0;
    for (std::size_t c = first; c < std::min(last, least.size()); ++c)
        width += least[c] + 2 * padding;
    return width;
}

// Fills lines with the figure columns in order, starting a new one when the next does not fit.
// With a total of 200 and needs of 80, 90 and 70, the first two share a line (170) and the third
// gets its own (240 would be too much). A column wider than the total still gets a line. Each line
// is a run of neighbouring columns, which layoutAt() relies on when it takes only the first and
// last.
std::vector<std::vector<std::size_t>> EventScheduleTable::figureLines(int total) const {
    const std::vector<int> least = leastTextWidths();
    std::vector<std::vector<std::size_t>> lines;
    int used = 0;
    for (std::size_t c = 1; c < least.size(); ++c) {
        const int need = least[c] + 2 * kLeastHorizontalPadding;
        if (lines.empty() || used + need > total) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(c);
        used += need;
    }
    return lines;
}

// Two reasons to stack: the columns cannot stand side by side even at their least, or they can but
// would leave the names too little room. Without rows there are no names to protect, and the
// headings stay on one line.
bool EventScheduleTable::twoTiersAt(int width) const {
    if (width <= 0 || rows_.empty()) return false;
    if (width < leastWidth(0, columns().size())) return true;
    return columnWidths(width).front() < oneTierNameWidth();
}

int EventScheduleTable::tiersAt(int width) const {
    return static_cast<int>(layoutAt(width).tiers.size());
}

// The widest name, but at most kOneTierNameCharacters characters: short names ask for no more than
// they need, and one very long name does not force the table into stacked lines.
int EventScheduleTable::oneTierNameWidth() const {
    const QFontMetricsF cellMetrics(cellFont(font()));
    double widestName = 0;
    for (const ScheduleSummary& row : rows_)
        widestName = std::max(widestName, cellMetrics.horizontalAdvance(elidableStart(row.name, 0)));
    return static_cast<int>(
        std::ceil(std::min(widestName, kOneTierNameCharacters * cellMetrics.horizontalAdvance(u'0'))));
}

// layoutAt() puts each column into exactly one tier, so the 0 at the end is not reached for a
// column that exists.
std::size_t EventScheduleTable::Layout::tierOf(std::size_t column) const {
    for (std::size_t t = 0; t < tiers.size(); ++t)
        if (std::find(tiers[t].begin(), tiers[t].end(), column) != tiers[t].end()) return t;
    return 0;
}

// Size hints, painting and tool tips ask for the same widths again and again, hence the cache. The
// entry is created before it is filled, so nothing called below may ask layoutAt() for the same
// width: it would get a half-made layout.
EventScheduleTable::Layout EventScheduleTable::layoutAt(int total) const {
    if (const auto known = layouts_.find(total); known != layouts_.end()) return known->second;
    // Dragging the window's edge asks for a new width at each step; clearing keeps the cache from
    // growing without end.
    if (layouts_.size() > 64) layouts_.clear();
    Layout& layout = layouts_[total];
    const auto cols = columns();
    const std::size_t count = cols.size();
    layout.x.assign(count, 0);
    layout.widths.assign(count, 0);
    layout.paddings.assign(count, kHorizontalPadding);
    // Places neighbouring columns from the left edge. x is where a column starts, before its
    // padding: widths of 100 and 60 with a padding of 8 start at 0 and 116.
    const auto place = [&](std::size_t first, std::size_t last, int padding) {
        const std::vector<int> widths = columnWidths(total, first, last, padding);
        int x = 0;
        for (std::size_t c = first; c < last; ++c) {
            layout.x[c] = x;
            layout.widths[c] = widths[c - first];
            layout.paddings[c] = padding;
            x += widths[c - first] + 2 * padding;
        }
    };
    if (!twoTiersAt(total)) {
        layout.tiers.emplace_back();
        for (std::size_t c = 0; c < count; ++c)
            layout.tiers.back().push_back(c);
        place(0, count, kHorizontalPadding);
    } else {
        // Stacked: the name has a line to itself with the whole width less its padding, and its x
        // stays 0.
        layout.tiers.push_back({0});
        layout.widths[0] = std::max(1, total - 2 * kHorizontalPadding);
        for (std::vector<std::size_t>& line : figureLines(total)) {
            // Narrower than the line's figures with their padding: the padding gives way first.
            const std::size_t first = line.front();
            const std::size_t last = line.back() + 1;
            const int texts = leastWidth(first, last, 0);
            // The room left over is split between both sides of each column: a total of 300 with
            // 260 of texts and four columns gives 40 / 8 = 5, then held between the two padding
            // constants. With no room left the result is 0 or less and the least padding applies.
            const int padding = std::clamp((total - texts) / (2 * static_cast<int>(line.size())),
                                           int(kLeastHorizontalPadding), int(kHorizontalPadding));
            place(first, last, padding);
            layout.tiers.push_back(std::move(line));
        }
    }
    // The heading bands are stacked in the order of the tiers. This has to come last, since a
    // heading's height depends on the width its column was given.
    int top = 0;
    for (const std::vector<std::size_t>& tier : layout.tiers) {
        layout.bandTops.push_back(top);
        layout.bandHeights.push_back(headingsHeight(cols, layout, tier));
        top += layout.bandHeights.back();
    }
    layout.headerHeight = top;
    return layout;
}

// The scroll area takes ownership of the table and, being resizable, stretches it to the viewport,
// though not below the table's minimum size. The vertical bar is off because the strip is always
// asked to be as high as the table.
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

// The height is worked out at the width the table will really have. With a minimum of 180 in a
// viewport of 150, that is 180, and the horizontal bar's height is added so that it does not cover
// the last row; in a viewport of 400 it is 400 and no bar is counted.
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
    // A small fixed width, and not the table's own, so the window can become narrower than the
    // table and the strip scrolls.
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

// Finds the cell under the mouse by undoing the arithmetic of paintEvent(), so a change to the row
// geometry there has to be made here too. Gives nothing for the header, below the last row, or for
// a text that fits.
std::optional<QString> EventScheduleTable::cutTextAt(QPoint position) const {
    const Layout layout = layoutAt(width());
    if (position.y() < layout.headerHeight) return std::nullopt;
    const int tiers = static_cast<int>(layout.tiers.size());
    const int pitch = tiers * lineHeight() + 1;
    const auto row = static_cast<std::size_t>((position.y() - layout.headerHeight) / pitch);
    if (row >= rows_.size()) return std::nullopt;
    // With a header of 24, two tiers and lines of 20, the pitch is 41: y = 90 lies 66 below the
    // header, so in row 1 with 25 left over, which is its second line. On the divider 40 is left
    // over and would give a third line; the minimum keeps it in the second.
    const int tier = std::min(tiers - 1, ((position.y() - layout.headerHeight) % pitch) / lineHeight());
    const QFontMetricsF metrics(cellFont(font()));
    const QStringList& texts = texts_[row];
    const std::vector<std::size_t>& line = layout.tiers[static_cast<std::size_t>(tier)];
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t c = line[i];
        // A column reaches up to the start of the next one, its padding included, and the last of
        // the line has no right limit.
        const int next = i + 1 < line.size() ? layout.x[line[i + 1]] : std::numeric_limits<int>::max();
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
    // New fonts or translated titles change every measured width, so the caches go before the base
    // class handles the event.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange)
        forgetLayouts();
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = cutTextAt(help->pos()))
            QToolTip::showText(help->globalPos(), outsideToolTip(*text), this);
        else
            QToolTip::hideText();
        // The event counts as handled even without a text; a tip left from another cell has then
        // been hidden.
        return true;
    }
    return QWidget::event(event);
}

// One line, or more where a heading of the tier wraps in its column.
int EventScheduleTable::headingsHeight(const std::vector<Column>& cols, const Layout& layout,
                                       const std::vector<std::size_t>& tier) const {
    // Measured with the same font and word wrap as paintEvent() uses, in a box high enough not to
    // limit the wrapping. A column narrowed to 0 is measured at 1 pixel. The 10 added is vertical
    // room around the text.
    const QFontMetrics metrics(headerFont(font()));
    int height = metrics.height();
    for (std::size_t c : tier)
        height = std::max(height, metrics
                                      .boundingRect(QRect(0, 0, std::max(1, layout.widths[c]), 1000),
                                                    Qt::TextWordWrap, cols[c].title)
                                      .height());
    return height + 10;
}

// The height of one tier of a row, without the divider. Height, tool tips and painting all build
// on it.
int EventScheduleTable::lineHeight() const {
    return QFontMetrics(cellFont(font())).height() + 6;
}

// The figures side by side with the names in one tier, as much of the names
// shown as one tier keeps.
QSize EventScheduleTable::sizeHint() const {
    // A total of 0 gives the widths before any narrowing. The height, though, is worked out for
    // the width the table has now, if it has one, because stacking and wrapped headings change it.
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
    const int tiers = static_cast<int>(layout.tiers.size());
    // Each row has its tiers and one pixel for the divider. With a header of 24, three rows, two
    // tiers and lines of 20: 24 + 3 * 41 + 2 = 149.
    return layout.headerHeight + static_cast<int>(rows_.size()) * (tiers * lineHeight() + 1) + 2;
}

// Every figure on a line of its own is the least the table needs.
QSize EventScheduleTable::minimumSizeHint() const {
    const std::vector<int> least = leastTextWidths();
    // Without rows the table does not stack, so all the headings must fit side by side. With rows,
    // the widest single column with its padding decides.
    if (rows_.empty()) return {leastWidth(0, least.size()), sizeHint().height()};
    int width = least.front() + 2 * kHorizontalPadding;
    for (std::size_t c = 1; c < least.size(); ++c)
        width = std::max(width, least[c] + 2 * kLeastHorizontalPadding);
    return {width, sizeHint().height()};
}

void EventScheduleTable::paintEvent(QPaintEvent*) {
    const Layout layout = layoutAt(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the one-pixel outline falls on whole pixels and is not cut
    // at the edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, palette().color(QPalette::Window));
    // The header's background is clipped to the outline so that it does not fill the rounded
    // corners; the clip ends before the texts are drawn.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, 0, width(), layout.headerHeight), tablestyle::controlBackground(palette()));
    painter.restore();

    const auto cols = columns();
    const QColor secondary = secondaryColor(palette());
    // Stacked, the name's column is alone in the first line of the header
    // and of each row; the figures share the lines under it.
    // Header row.
    painter.setFont(headerFont(font()));
    painter.setPen(palette().color(QPalette::Text));
    for (std::size_t t = 0; t < layout.tiers.size(); ++t)
        for (std::size_t c : layout.tiers[t]) {
            const QRect cell(layout.x[c] + layout.paddings[c], layout.bandTops[t], layout.widths[c],
                             layout.bandHeights[t]);
            // Word wrap has to stay on: headingsHeight() measured the band on the assumption that
            // the headings wrap.
            const int flags = static_cast<int>(cols[c].titleAlignment) | Qt::TextWordWrap;
            painter.drawText(cell, flags, cols[c].title);
            paintedtext::report(painter, cell, cols[c].title, {}, paintedtext::Kind::heading, flags);
        }
    // Data rows, each followed by a divider.
    const QFont mono = cellFont(font());
    const int line = lineHeight();
    int y = layout.headerHeight;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const int tier = static_cast<int>(layout.tierOf(c));
            const QRect cell(layout.x[c] + layout.paddings[c], y + tier * line, layout.widths[c], line);
            // Only a known state is drawn as a symbol; an unknown one goes on below and is drawn
            // as the dash in the texts.
            if (cols[c].title == ScheduleTableText::tr("Enabled") && enabled_[r]) {
                // At most 14 pixels, and always 4 less than the line, centred in the cell.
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
            const QString& full = texts_[r][static_cast<qsizetype>(c)];
            const QString text = painter.fontMetrics().elidedText(
                isolatedText(elidableStart(full, cell.width())), Qt::ElideRight, cell.width());
            // The whole text is prepared only when someone listens to the reports; otherwise a
            // long name costs no more than the part shown.
            const QString whole = paintedtext::listening() ? isolatedText(full) : QString();
            painter.drawText(cell, static_cast<int>(cols[c].cellAlignment), text);
            // The name's tool tip holds it whole; counts and dates are never cut.
            paintedtext::report(painter, cell, whole, text,
                                c == 0 ? paintedtext::Kind::text : paintedtext::Kind::figure,
                                int(cols[c].cellAlignment), c == 0);
        }
        // Steps over all the tiers of the row and then over the divider, the same pitch that
        // cutTextAt() and heightForWidth() count with.
        y += static_cast<int>(layout.tiers.size()) * line;
        painter.setPen(QPen(tablestyle::separator(palette()), 1));
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));
        y += 1;
    }
    // Drawn last so that the outline lies over the ends of the dividers, which run across the full
    // width.
    painter.setPen(QPen(withOpacity(secondary, 0.2), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

} // namespace quorvane
