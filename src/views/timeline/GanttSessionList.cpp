/*
 * Turns a day's sessions into a flat list of rows, lays those rows out for the list's width and
 * paints them. setDay builds the rows and resets the model, and the reset makes the view fix its
 * height from the row counts and the delegate's cached layout. That layout comes from the widest
 * sample items, so layOut has to run before sizeHint or paint can give real results. Painting then
 * plans each visible row with its own items but with the shared beside-or-stacked choice. A left
 * click on a session row leaves as a signal carrying the session's position.
 */
#include "views/timeline/GanttSessionList.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/cards/Badge.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "views/timeline/GanttChartStyle.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWheelEvent>

namespace quorvane {

namespace {

constexpr int kRowPadX = 8;
constexpr int kRowPadY = 6;
// Part of the session height in layOut and cut from the bottom again in paintSession, so the two
// must change together.
constexpr int kRowGap = 2;
constexpr int kLanePadY = 3;
constexpr int kItemGap = 10;
// A lower bound: timeColumnWidth widens the column when the fonts need more.
constexpr int kTimeColumn = 60;
constexpr int kLaneIndent = 14;

// Without a widget the style is built on a default QFont, and without a weight the style keeps its
// own.
QFont styleFont(const QWidget* widget, TextStyle style, std::optional<QFont::Weight> weight = std::nullopt) {
    QFont f = textStyleFont(style, widget ? widget->font() : QFont());
    if (weight) f.setWeight(*weight);
    return f;
}

QFont monoFont(const QWidget* widget, TextStyle style, QFont::Weight weight = QFont::Normal) {
    return ganttMonospacedFont(widget ? widget->font() : QFont(), style, weight);
}

} // namespace

// One has its own string. Other counts, zero included, go through the plural form and the decimal
// formatting.
QString ganttDatabaseCountText(std::size_t windows) {
    const auto n = static_cast<std::int64_t>(windows);
    return n == 1 ? GanttSessionDelegate::tr("1 db")
                  : GanttSessionDelegate::tr("%1 dbs", nullptr, pluralFormCount(n)).arg(formatDecimal(n));
}

// A window without a close time ends in the word "open". The tool tip and the painted lane both
// use this text, so they agree.
QString ganttLaneRange(const DatabaseWindow& window, const QTimeZone& zone) {
    return ganttClock(window.openTime, zone) + QStringLiteral(" \u2013 ") +
           (window.closeTime ? ganttClock(*window.closeTime, zone) : GanttSessionDelegate::tr("open"));
}

// --- model -------------------------------------------------------------------------------------

GanttSessionListModel::GanttSessionListModel(QObject* parent)
    : QAbstractListModel(parent)
    , sessions_(std::make_shared<const std::vector<GanttSession>>()) {}

// Each session gives a row with lane -1, followed by one row per database window if its id is in
// `expanded`. With day {4, 7} and session 4 open with two windows, the rows are {4,-1}, {4,0},
// {4,1}, {7,-1}, and laneCount is 4 - 2 = 2. Positions in `day` are used as indices unchecked, so
// they must lie within `sessions`.
void GanttSessionListModel::setDay(std::shared_ptr<const std::vector<GanttSession>> sessions,
                                   SessionIndices day, const QSet<GanttSessionId>& expanded,
                                   std::optional<GanttSessionId> selected) {
    beginResetModel();
    // A null list becomes an empty one, so sessions_ can be dereferenced everywhere without a
    // check.
    sessions_ = sessions ? std::move(sessions) : std::make_shared<const std::vector<GanttSession>>();
    day_ = std::move(day);
    expanded_ = expanded;
    selected_ = selected;
    rows_.clear();
    // Holds the session rows only; open lanes may make the vector grow further.
    rows_.reserve(day_.size());
    for (std::uint32_t i : day_) {
        rows_.push_back({i, -1});
        const GanttSession& s = (*sessions_)[i];
        if (!s.databaseWindows.empty() && expanded_.contains(s.id))
            for (std::size_t w = 0; w < s.databaseWindows.size(); ++w)
                rows_.push_back({i, static_cast<int>(w)});
    }
    // The view's fitHeight runs from the signal sent here and reads sessionCount and laneCount, so
    // day_ and rows_ must be complete by now.
    endResetModel();
}

int GanttSessionListModel::rowCount(const QModelIndex& parent) const {
    // A list model has no children below its rows, hence 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant GanttSessionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rowAt(index.row());
    const GanttSession& s = (*sessions_)[row.session];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: // the whole line, where the row elides a long name
        // A lane row answers with its database name and range, a session row with start time,
        // label, duration and status.
        if (row.lane >= 0) {
            const DatabaseWindow& w = s.databaseWindows[static_cast<std::size_t>(row.lane)];
            return QString(w.name + QLatin1Char(' ') + ganttLaneRange(w, zone_));
        }
        return QString(ganttClock(s.startTime, zone_) + QLatin1Char(' ') + ganttBarLabel(s) +
                       QLatin1Char(' ') + s.durationText() + QLatin1Char(' ') + rawValue(s.status));
    case SessionRole:
        return static_cast<qulonglong>(row.session);
    case LaneRole:
        return row.lane;
    default:
        return {};
    }
}

// --- delegate ----------------------------------------------------------------------------------

GanttSessionDelegate::GanttSessionDelegate(const GanttSessionListModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model_(model) {}

namespace {

// What a session row draws on its trailing side, in this order.
struct TrailingItem {
    enum class Kind { databases, type, duration, status } kind;
    QString text;
    QSizeF size;
    // Relative, so that a plan does not depend on where the row lies; paintSession adds the inner
    // rectangle's corner.
    QPointF at; // top-left, from the row's inner top-left
};

// Where a session row draws what it shows, at a width: the trailing items
// at the row's trailing edge beside the name, or, stacked, below the name
// from its leading edge, as many lines as they take.
struct SessionRowPlan {
    // All positions and sizes here count from the row's inner area: padding and the gap between
    // rows are left out, and layOut adds them to innerHeight. A subtitleHeight of 0 means the row
    // has no second line.
    int timeWidth = 0;
    int nameLeft = 0;
    int nameWidth = 0;
    int nameTop = 0;
    int titleHeight = 0;
    int subtitleHeight = 0;
    int innerHeight = 0;
    std::vector<TrailingItem> items;
};

constexpr int kLineGap = 4;

// Measuring and painting both take their fonts from here, so a text is drawn in the font its width
// was computed for.
struct RowFonts {
    explicit RowFonts(const QWidget* widget)
        : title(styleFont(widget, TextStyle::callout))
        , subtitle(styleFont(widget, TextStyle::caption2))
        , start(monoFont(widget, TextStyle::caption, QFont::Medium))
        , end(monoFont(widget, TextStyle::caption2))
        , duration(monoFont(widget, TextStyle::caption))
        , count(styleFont(widget, TextStyle::caption2)) {}
    QFont title, subtitle, start, end, duration, count;
};

// The width is rounded up to a whole pixel so that the text is not given less than its advance.
QSizeF textSize(const QFont& font, const QString& text) {
    const QFontMetricsF m(font);
    return {std::ceil(m.horizontalAdvance(text)), m.height()};
}

// What a session shows on its trailing side.
std::vector<TrailingItem> trailingItems(const GanttSession& s, const QWidget* widget, const RowFonts& fonts) {
    const ChartContext context = ChartContext::forWidget(widget);
    const bool dark = isDarkPalette(widget ? widget->palette() : QPalette());
    std::vector<TrailingItem> items;
    if (!s.databaseWindows.empty()) {
        const QString count = ganttDatabaseCountText(s.databaseWindows.size());
        items.push_back({TrailingItem::Kind::databases, count, textSize(fonts.count, count), {}});
    }
    if (isClientSessionType(s.sessionType)) {
        const Badge type{rawValue(s.sessionType), ganttTypeColor(s.sessionType, dark), {}};
        items.push_back({TrailingItem::Kind::type, type.text, type.size(context), {}});
    }
    const QString duration = s.durationText();
    items.push_back({TrailingItem::Kind::duration, duration, textSize(fonts.duration, duration), {}});
    const Badge status{rawValue(s.status), ganttStatusColor(s.status, dark), {}};
    items.push_back({TrailingItem::Kind::status, status.text, status.size(context), {}});
    return items;
}

// The widest of each trailing item any session can show: what the list's
// layout is chosen for, whatever sessions a day or a type filter leaves.
std::vector<TrailingItem> widestTrailingItems(const QWidget* widget, const RowFonts& fonts) {
    const ChartContext context = ChartContext::forWidget(widget);
    // The width comparison must come before the size grows, or the text would never be replaced.
    // Width and height grow separately, so the size may combine two samples.
    const auto widest = [](TrailingItem& item, const QString& text, QSizeF size) {
        if (size.width() > item.size.width()) item.text = text;
        item.size = size.expandedTo(item.size);
    };
    TrailingItem databases{TrailingItem::Kind::databases, {}, {}, {}};
    // Both forms are measured because a translation may make the singular the wider one.
    for (std::size_t n : {std::size_t{1}, std::size_t{999}})
        widest(databases, ganttDatabaseCountText(n), textSize(fonts.count, ganttDatabaseCountText(n)));
    TrailingItem type{TrailingItem::Kind::type, {}, {}, {}};
    for (GanttSessionType t : kAllGanttSessionTypes)
        if (isClientSessionType(t)) widest(type, rawValue(t), Badge{rawValue(t), {}, {}}.size(context));
    TrailingItem duration{TrailingItem::Kind::duration, {}, {}, {}};
    for (const char* text : {"999ms", "59.9s", "59m 59s", "999h 59m"})
        widest(duration, QLatin1String(text), textSize(fonts.duration, QLatin1String(text)));
    TrailingItem status{TrailingItem::Kind::status, {}, {}, {}};
    for (GanttSessionStatus st : kAllGanttSessionStatuses)
        widest(status, rawValue(st), Badge{rawValue(st), {}, {}}.size(context));
    // The same order as trailingItems, because in a stacked row the order decides where lines
    // break.
    return {databases, type, duration, status};
}

// The clock sample is measured in both time fonts, with one pixel to spare, and the wider result
// counts if it exceeds kTimeColumn.
int timeColumnWidth(const RowFonts& fonts) {
    const QString clock = QStringLiteral("00:00:00");
    return std::max({kTimeColumn, QFontMetrics(fonts.start).horizontalAdvance(clock) + 1,
                     QFontMetrics(fonts.end).horizontalAdvance(clock) + 1});
}

// The room a name keeps beside the trailing items before the rows stack.
int nameRoomBeside(const RowFonts& fonts) {
    // Twenty average characters of the title font, so the switch to stacked rows moves with the
    // font size.
    return 20 * QFontMetrics(fonts.title).averageCharWidth();
}

// Lays a row out `width` px wide (inside its padding) and at least
// `minimumHeight` tall, its content centred in that height.
SessionRowPlan planSessionRow(std::vector<TrailingItem> items, bool hasSubtitle, const RowFonts& fonts,
                              int width, bool stacked, int minimumHeight) {
    // Used in two ways: layOut passes the widest items with a minimum height of 0 to learn the row
    // height, and paintSession passes a session's own items with the height it was given to learn
    // the positions.
    SessionRowPlan plan;
    plan.items = std::move(items);
    plan.timeWidth = timeColumnWidth(fonts);
    const int timesHeight = QFontMetrics(fonts.start).height() + 1 + QFontMetrics(fonts.end).height();
    // The 4 is the width of the indicator bar. With the smallest time column the name starts at 4
    // + 10 + 60 + 10 = 84. layOut computes the same sum for besideWidth, and both must stay equal.
    plan.nameLeft = 4 + kItemGap + plan.timeWidth + kItemGap;
    const int room = std::max(0, width - plan.nameLeft);

    plan.titleHeight = QFontMetrics(fonts.title).height();
    plan.subtitleHeight = hasSubtitle ? QFontMetrics(fonts.subtitle).height() : 0;
    const int nameHeight = plan.titleHeight + (plan.subtitleHeight > 0 ? 1 + plan.subtitleHeight : 0);

    double trailing = 0, tallest = 0;
    for (const TrailingItem& item : plan.items) {
        // The gap goes between items only, so the first one adds none.
        trailing += item.size.width() + (trailing > 0 ? kItemGap : 0);
        tallest = std::max(tallest, item.size.height());
    }
    if (!stacked) {
        // Of a room of 516 px with trailing items of 250 px, the name gets 516 - 250 - 10 = 256.
        // In a very narrow list it gets 0 rather than a negative width.
        plan.nameWidth = std::max(0, room - static_cast<int>(std::ceil(trailing)) - kItemGap);
        plan.innerHeight =
            std::max({minimumHeight, 32, timesHeight, nameHeight, static_cast<int>(std::ceil(tallest))});
        plan.nameTop = (plan.innerHeight - nameHeight) / 2;
        // Placed from the last item back, so the row ends flush at `width`. Items 60 and 40 px
        // wide in a width of 300 land at 190 and 260.
        double x = width;
        for (auto it = plan.items.rbegin(); it != plan.items.rend(); ++it) {
            x -= it->size.width();
            it->at = QPointF(x, (plan.innerHeight - it->size.height()) / 2);
            x -= kItemGap;
        }
        return plan;
    }
    // Below the name, from its leading edge, a line broken where the next item does not fit.
    plan.nameWidth = room;
    // Here x counts from the name's left edge and y from the top of the block formed by the name
    // and its lines.
    double x = 0, y = nameHeight + kLineGap, lineHeight = 0;
    std::vector<std::size_t> line;
    // An item is centred vertically in its line, which is only possible once the line's tallest
    // item is known, so y is set when the line ends.
    const auto endLine = [&] {
        for (std::size_t i : line)
            plan.items[i].at.setY(y + (lineHeight - plan.items[i].size.height()) / 2);
        y += lineHeight + kLineGap;
        line.clear();
        x = 0;
        lineHeight = 0;
    };
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        TrailingItem& item = plan.items[i];
        // The check for an empty line lets an item wider than the room take a line of its own
        // instead of leaving a blank one. With a room of 150 and items of 60, 50 and 40, the
        // second starts at 70 and the third, at 130 + 40 = 170, opens a new line.
        if (!line.empty() && x + item.size.width() > room) endLine();
        item.at.setX(plan.nameLeft + x);
        x += item.size.width() + kItemGap;
        lineHeight = std::max(lineHeight, item.size.height());
        line.push_back(i);
    }
    // The last line has no following item to close it; without this call its items would keep y at
    // 0.
    endLine();
    // Every closed line adds a gap, so the last one is taken off. A name of 30 px and two lines of
    // 20 give y = 34, 58, 82 and a block of 78.
    const int blockHeight = static_cast<int>(std::ceil(y - kLineGap));
    plan.innerHeight = std::max({minimumHeight, 32, timesHeight, blockHeight});
    plan.nameTop = (plan.innerHeight - blockHeight) / 2;
    // The y positions counted from the block's top until now; this moves them along with the
    // centred name.
    for (TrailingItem& item : plan.items)
        item.at.ry() += plan.nameTop;
    return plan;
}

} // namespace

// Stores the result in layout_, which sizeHint and paintSession read. It must run again whenever
// the width or the font changes.
const GanttSessionDelegate::Layout& GanttSessionDelegate::layOut(const QWidget* widget, int width) {
    const RowFonts fonts(widget);
    const std::vector<TrailingItem> widest = widestTrailingItems(widget, fonts);
    double trailing = 0;
    for (const TrailingItem& item : widest)
        trailing += item.size.width() + (trailing > 0 ? kItemGap : 0);
    const int nameLeft = 4 + kItemGap + timeColumnWidth(fonts) + kItemGap;
    layout_.width = width;
    // At exactly this width, the name beside the widest items gets nameRoomBeside and no more; one
    // pixel less stacks every row.
    layout_.besideWidth =
        2 * kRowPadX + nameLeft + nameRoomBeside(fonts) + kItemGap + static_cast<int>(std::ceil(trailing));
    // One layout for every row, so that the list reads as columns.
    layout_.stacked = width < layout_.besideWidth;
    // Planned with a subtitle even though some sessions have none, so that all session rows share
    // one height.
    layout_.sessionHeight =
        planSessionRow(widest, true, fonts, width - 2 * kRowPadX, layout_.stacked, 0).innerHeight +
        2 * kRowPadY + kRowGap;
    // The extra pixel is the line paintLane leaves unfilled below each lane.
    layout_.laneHeight =
        QFontMetrics(textStyleFont(TextStyle::caption, widget ? widget->font() : QFont())).height() +
        2 * kLanePadY + 1;
    return layout_;
}

QSize GanttSessionDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    if (layout_.width < 0) return {200, 0}; // the list lays itself out before it shows
    // Only the height depends on the row; the width is a fixed hint.
    return {200, model_.rowAt(index.row()).lane >= 0 ? layout_.laneHeight : layout_.sessionHeight};
}

void GanttSessionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The row painters change font, pen and render hints, so the painter's state is put back for
    // the next row. The option's selection state is not read: the model knows which session is
    // selected.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (model_.rowAt(index.row()).lane >= 0)
        paintLane(*painter, option.rect, index.row(), option.widget);
    else
        paintSession(*painter, option.rect, index.row(), option.widget);
    painter->restore();
}

namespace {

// Draws `text` whole in `rect` and tells the screens' inspection so.
void drawFigure(QPainter& p, const QRect& rect, const QString& text) {
    // Drawn without eliding, so the rectangle has to be wide enough for the text.
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    if (paintedtext::listening()) paintedtext::report(p, rect, text, text, paintedtext::Kind::figure);
}

// Draws the start of `text` that `rect` holds, "…" after it where it ends
// early; the row's tool tip holds it whole.
void drawElided(QPainter& p, const QRect& rect, const QString& text) {
    const QString shown =
        QFontMetrics(p.font()).elidedText(elidableStart(text, rect.width()), Qt::ElideRight, rect.width());
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    // The report carries both the full text and the part shown, so a shortened name can be told
    // from a whole one.
    if (paintedtext::listening())
        paintedtext::report(p, rect, text, shown, paintedtext::Kind::text, Qt::AlignLeft | Qt::AlignVCenter,
                            true);
}

} // namespace

void GanttSessionDelegate::paintSession(QPainter& p, const QRect& full, int row,
                                        const QWidget* widget) const {
    const GanttSession& s = model_.sessionAt(row);
    const QTimeZone& zone = model_.timeZone();
    const QPalette palette = widget ? widget->palette() : QPalette();
    const bool dark = isDarkPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    const QColor colour = ganttBarColor(s.status, s.sessionType, dark);
    const QColor secondary = secondaryColor(palette);
    const QRect rect = full.adjusted(0, 0, 0, -kRowGap);
    // The colour behind the row's content, needed by the chevron and the badges. The accent is
    // blended over the base into one colour, so they are matched to what is really under them. An
    // unselected row is not filled at all.
    QColor background = base;
    if (model_.isSelected(row)) {
        background = composedOver(withOpacity(accentColor(palette), 0.1), base);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), 6, 6);
        p.fillPath(path, background);
    }
    const QRect inner = rect.adjusted(kRowPadX, kRowPadY, -kRowPadX, -kRowPadY);
    const RowFonts fonts(widget);
    // The width and height here are those layOut planned with, as padding and gap come off again:
    // a session height of 62 leaves 62 - 2 - 12 = 48. The stacked choice is taken from the layout,
    // never made per row.
    const SessionRowPlan plan =
        planSessionRow(trailingItems(s, widget, fonts), s.scheduleName || s.accountName, fonts, inner.width(),
                       layout_.stacked, inner.height());
    int x = inner.left();
    const int cy = inner.center().y();

    // Indicator: a coloured bar, or a chevron where the row has lanes.
    if (s.databaseWindows.empty()) {
        // The bar's 32 px is also the least inner height in planSessionRow, so it fits every row.
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, cy - 16, 4, 32), 2, 2);
        p.fillPath(bar, colour);
    } else {
        const QString chevron =
            model_.isExpanded(row) ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
        // The 14 px symbol is centred on the 4 px bar column and reaches 5 px beyond it on both
        // sides, into the padding on the left and the gap on the right.
        paintSymbol(p, QRectF(x + 2 - 7, cy - 7, 14, 14), chevron, readableOn(colour, background, 3.0));
    }
    x += 4 + kItemGap;

    // Times.
    const int startH = QFontMetrics(fonts.start).height(), endH = QFontMetrics(fonts.end).height();
    // Centred as two lines even if there is no end time, so start times sit at the same height in
    // every session row.
    const int timesTop = cy - (startH + 1 + endH) / 2;
    const QColor text = palette.color(QPalette::Text);
    p.setFont(fonts.start);
    p.setPen(text);
    drawFigure(p, QRect(x, timesTop, plan.timeWidth, startH), ganttClock(s.startTime, zone));
    if (s.endTime) {
        p.setFont(fonts.end);
        p.setPen(secondary);
        drawFigure(p, QRect(x, timesTop + startH + 1, plan.timeWidth, endH), ganttClock(*s.endTime, zone));
    }

    // Database count, type badge, duration and status badge.
    const ChartContext context = ChartContext::forWidget(widget);
    for (const TrailingItem& item : plan.items) {
        const QPointF at = QPointF(inner.topLeft()) + item.at;
        // The position is rounded and the width cut to whole pixels, so one pixel is added to keep
        // the text from running short.
        const QRect box(at.toPoint(),
                        QSize(static_cast<int>(item.size.width()) + 1, static_cast<int>(item.size.height())));
        switch (item.kind) {
        case TrailingItem::Kind::databases:
            p.setFont(fonts.count);
            p.setPen(secondary);
            drawFigure(p, box, item.text);
            break;
        case TrailingItem::Kind::duration:
            p.setFont(fonts.duration);
            p.setPen(secondary);
            drawFigure(p, box, item.text);
            break;
        case TrailingItem::Kind::type:
            Badge{item.text, ganttTypeColor(s.sessionType, dark), {}}.paint(p, at, context, background);
            break;
        case TrailingItem::Kind::status:
            Badge{item.text, ganttStatusColor(s.status, dark), {}}.paint(p, at, context, background);
            break;
        }
    }

    // Name: the bar label over the schedule or account.
    const std::optional<QString> subtitle = s.scheduleName ? s.scheduleName : s.accountName;
    const int nameX = inner.left() + plan.nameLeft;
    const int nameTop = inner.top() + plan.nameTop;
    p.setFont(fonts.title);
    p.setPen(text);
    drawElided(p, QRect(nameX, nameTop, plan.nameWidth, plan.titleHeight), ganttBarLabel(s));
    if (subtitle) {
        p.setFont(fonts.subtitle);
        p.setPen(secondary);
        drawElided(p, QRect(nameX, nameTop + plan.titleHeight + 1, plan.nameWidth, plan.subtitleHeight),
                   *subtitle);
    }
}

void GanttSessionDelegate::paintLane(QPainter& p, const QRect& full, int row, const QWidget* widget) const {
    const GanttSession& s = model_.sessionAt(row);
    // Valid for lane rows only: a session row's lane of -1 would turn into a huge index. paint
    // makes that choice.
    const DatabaseWindow& w = s.databaseWindows[static_cast<std::size_t>(model_.rowAt(row).lane)];
    const QPalette palette = widget ? widget->palette() : QPalette();
    const QColor colour = ganttBarColor(s.status, s.sessionType, isDarkPalette(palette));
    const QRect rect = full.adjusted(0, 0, 0, -1);
    p.fillRect(rect, withOpacity(colour, 0.04));
    const QRect inner = rect.adjusted(kRowPadX, kLanePadY, -kRowPadX, -kLanePadY);
    // Padding 8, indent 14 and another 8 put the icon 30 px from the row's left edge.
    int x = inner.left() + kLaneIndent + 8;
    const QFont iconFont = styleFont(widget, TextStyle::caption2);
    const int icon = QFontMetrics(iconFont).height();
    paintSymbol(p, QRectF(x, inner.center().y() - icon / 2.0, icon, icon), QStringLiteral("cylinder"),
                withOpacity(colour, 0.6));
    x += icon + 8;

    const QFont rangeFont = monoFont(widget, TextStyle::caption2);
    // The range is measured first and keeps its full width; the name gets what is left and is
    // elided.
    const QString range = ganttLaneRange(w, model_.timeZone());
    const int rangeW = QFontMetrics(rangeFont).horizontalAdvance(range);
    p.setFont(rangeFont);
    p.setPen(secondaryColor(palette));
    // QRect::right() is the last pixel inside, so starting rangeW before it with a width of rangeW
    // + 1 ends exactly on the inner edge.
    p.drawText(QRect(inner.right() - rangeW, inner.top(), rangeW + 1, inner.height()),
               Qt::AlignLeft | Qt::AlignVCenter, range);
    const QFont nameFont = styleFont(widget, TextStyle::caption);
    const int nameWidth = std::max(0, inner.right() - rangeW - 8 - x);
    p.setFont(nameFont);
    p.setPen(palette.color(QPalette::Text));
    p.drawText(
        QRect(x, inner.top(), nameWidth, inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(nameFont).elidedText(elidableStart(w.name, nameWidth), Qt::ElideRight, nameWidth));
}

// --- view --------------------------------------------------------------------------------------

GanttSessionList::GanttSessionList(QWidget* parent)
    : QListView(parent)
    , model_(new GanttSessionListModel(this))
    , delegate_(new GanttSessionDelegate(*model_, this)) {
    showItemToolTipsAsText(this);
    setModel(model_);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    // The widget is made as tall as its rows, so it has nothing to scroll, and a bar would take
    // width from the viewport that the layout is based on.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selected session is kept in the model by id, not in the view's selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // Every setDay ends in a reset, so this keeps the height in step with the rows.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitHeight(); });
    // No reset has happened yet; this first call gives the delegate a layout before any row is
    // asked for its size.
    fitHeight();
}

void GanttSessionList::fitHeight(bool fontChanged) {
    const int width = viewport()->width();
    // A new day at the same width reuses the layout. A font change cannot be seen from the width,
    // so the caller has to say so.
    if (fontChanged || width != delegate_->layout().width) delegate_->layOut(this, width);
    const GanttSessionDelegate::Layout& layout = delegate_->layout();
    // Three sessions of 50 px with two lanes of 24 px make 198. The sum is 64-bit so that large
    // counts cannot overflow before it is capped at Qt's largest widget size.
    const qint64 height = static_cast<qint64>(model_->sessionCount()) * layout.sessionHeight +
                          static_cast<qint64>(model_->laneCount()) * layout.laneHeight;
    setFixedHeight(static_cast<int>(std::min<qint64>(height, QWIDGETSIZE_MAX)));
}

void GanttSessionList::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        fitHeight(true);
        // The view keeps the row positions it has computed, so it must be told to read the new
        // sizes.
        scheduleDelayedItemsLayout();
    }
}

void GanttSessionList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // fitHeight changes the widget's height and so causes a resize itself. Stopping here when the
    // width is the same avoids a needless second layout.
    if (event->size().width() == event->oldSize().width()) return;
    fitHeight();
    scheduleDelayedItemsLayout(); // row sizes are read from the layout: no row is measured
}

void GanttSessionList::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || model_->rowAt(index.row()).lane >= 0) return; // lanes take no clicks
    // Sends the position in the full session list, not the row number, which shifts as lanes open
    // and close.
    emit sessionClicked(model_->rowAt(index.row()).session);
}

void GanttSessionList::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent widget. The base class is not called, as it
    // could use the event up.
    event->ignore();
}

} // namespace quorvane
