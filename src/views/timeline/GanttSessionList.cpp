#include "views/timeline/GanttSessionList.h"

#include "components/OutsideText.h"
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
#include <QWheelEvent>

namespace quorvane {

namespace {

constexpr int kRowPadX = 8;
constexpr int kRowPadY = 6;
constexpr int kRowGap = 2;
constexpr int kLanePadY = 3;
constexpr int kItemGap = 10;
constexpr int kTimeColumn = 60;
constexpr int kLaneIndent = 14;

QFont styleFont(const QWidget* widget, TextStyle style, std::optional<QFont::Weight> weight = std::nullopt) {
    QFont f = textStyleFont(style, widget ? widget->font() : QFont());
    if (weight) f.setWeight(*weight);
    return f;
}

QFont monoFont(const QWidget* widget, TextStyle style, QFont::Weight weight = QFont::Normal) {
    return ganttMonospacedFont(widget ? widget->font() : QFont(), style, weight);
}

} // namespace

QString ganttDatabaseCountText(std::size_t windows) {
    const auto n = static_cast<std::int64_t>(windows);
    return n == 1 ? GanttSessionDelegate::tr("1 db")
                  : GanttSessionDelegate::tr("%1 dbs", nullptr, pluralFormCount(n)).arg(formatDecimal(n));
}

QString ganttLaneRange(const DatabaseWindow& window, const QTimeZone& zone) {
    return ganttClock(window.openTime, zone) + QStringLiteral(" \u2013 ") +
           (window.closeTime ? ganttClock(*window.closeTime, zone) : GanttSessionDelegate::tr("open"));
}

// --- model -------------------------------------------------------------------------------------

GanttSessionListModel::GanttSessionListModel(QObject* parent)
    : QAbstractListModel(parent)
    , sessions_(std::make_shared<const std::vector<GanttSession>>()) {}

void GanttSessionListModel::setDay(std::shared_ptr<const std::vector<GanttSession>> sessions,
                                   SessionIndices day, const QSet<GanttSessionId>& expanded,
                                   std::optional<GanttSessionId> selected) {
    beginResetModel();
    sessions_ = sessions ? std::move(sessions) : std::make_shared<const std::vector<GanttSession>>();
    day_ = std::move(day);
    expanded_ = expanded;
    selected_ = selected;
    rows_.clear();
    rows_.reserve(day_.size());
    for (std::uint32_t i : day_) {
        rows_.push_back({i, -1});
        const GanttSession& s = (*sessions_)[i];
        if (!s.databaseWindows.empty() && expanded_.contains(s.id))
            for (std::size_t w = 0; w < s.databaseWindows.size(); ++w)
                rows_.push_back({i, static_cast<int>(w)});
    }
    endResetModel();
}

int GanttSessionListModel::rowCount(const QModelIndex& parent) const {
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

int GanttSessionDelegate::sessionRowHeight(const QFont& base) const {
    const int title = QFontMetrics(textStyleFont(TextStyle::callout, base)).height();
    const int subtitle = QFontMetrics(textStyleFont(TextStyle::caption2, base)).height();
    return std::max(32, title + 1 + subtitle) + 2 * kRowPadY + kRowGap;
}

int GanttSessionDelegate::laneRowHeight(const QFont& base) const {
    return QFontMetrics(textStyleFont(TextStyle::caption, base)).height() + 2 * kLanePadY + 1;
}

QSize GanttSessionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFont base = option.widget ? option.widget->font() : option.font;
    const bool lane = model_.rowAt(index.row()).lane >= 0;
    return {200, lane ? laneRowHeight(base) : sessionRowHeight(base)};
}

void GanttSessionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (model_.rowAt(index.row()).lane >= 0)
        paintLane(*painter, option.rect, index.row(), option.widget);
    else
        paintSession(*painter, option.rect, index.row(), option.widget);
    painter->restore();
}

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
    QColor background = base;
    if (model_.isSelected(row)) {
        background = composedOver(withOpacity(accentColor(palette), 0.1), base);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), 6, 6);
        p.fillPath(path, background);
    }
    const QRect inner = rect.adjusted(kRowPadX, kRowPadY, -kRowPadX, -kRowPadY);
    int x = inner.left();
    const int cy = inner.center().y();

    // Indicator: a coloured bar, or a chevron where the row has lanes.
    if (s.databaseWindows.empty()) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x, cy - 16, 4, 32), 2, 2);
        p.fillPath(bar, colour);
    } else {
        const QString chevron =
            model_.isExpanded(row) ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
        paintSymbol(p, QRectF(x + 2 - 7, cy - 7, 14, 14), chevron, readableOn(colour, background, 3.0));
    }
    x += 4 + kItemGap;

    // Times.
    const QFont startFont = monoFont(widget, TextStyle::caption, QFont::Medium);
    const QFont endFont = monoFont(widget, TextStyle::caption2);
    const int startH = QFontMetrics(startFont).height(), endH = QFontMetrics(endFont).height();
    const int timesTop = cy - (startH + 1 + endH) / 2;
    const QColor text = palette.color(QPalette::Text);
    p.setFont(startFont);
    p.setPen(text);
    p.drawText(QRect(x, timesTop, kTimeColumn + 10, startH), Qt::AlignLeft | Qt::AlignVCenter,
               ganttClock(s.startTime, zone));
    p.setFont(endFont);
    p.setPen(secondary);
    p.drawText(QRect(x, timesTop + startH + 1, kTimeColumn + 10, endH), Qt::AlignLeft | Qt::AlignVCenter,
               s.endTime ? ganttClock(*s.endTime, zone) : QString());
    x += kTimeColumn + kItemGap;

    // Right side, from the trailing edge: status badge, duration, type badge, database count.
    ChartContext context = ChartContext::forWidget(widget);
    int right = inner.right();
    const Badge status{rawValue(s.status), ganttStatusColor(s.status, dark), {}};
    const QSizeF statusSize = status.size(context);
    right -= static_cast<int>(statusSize.width());
    status.paint(p, QPointF(right, cy - statusSize.height() / 2), context, background);
    right -= kItemGap;
    const QFont durationFont = monoFont(widget, TextStyle::caption);
    const QString duration = s.durationText();
    const int durationW = QFontMetrics(durationFont).horizontalAdvance(duration);
    right -= durationW;
    p.setFont(durationFont);
    p.setPen(secondary);
    p.drawText(QRect(right, inner.top(), durationW + 1, inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
               duration);
    right -= kItemGap;
    if (isClientSessionType(s.sessionType)) {
        const Badge type{rawValue(s.sessionType), ganttTypeColor(s.sessionType, dark), {}};
        const QSizeF typeSize = type.size(context);
        right -= static_cast<int>(typeSize.width());
        type.paint(p, QPointF(right, cy - typeSize.height() / 2), context, background);
        right -= kItemGap;
    }
    if (!s.databaseWindows.empty()) {
        const QFont countFont = styleFont(widget, TextStyle::caption2);
        const QString count = ganttDatabaseCountText(s.databaseWindows.size());
        const int w = QFontMetrics(countFont).horizontalAdvance(count);
        right -= w;
        p.setFont(countFont);
        p.setPen(secondary);
        p.drawText(QRect(right, inner.top(), w + 1, inner.height()), Qt::AlignLeft | Qt::AlignVCenter, count);
        right -= kItemGap;
    }

    // Name: the bar label over the schedule or account.
    const QFont titleFont = styleFont(widget, TextStyle::callout);
    const QFont subtitleFont = styleFont(widget, TextStyle::caption2);
    const std::optional<QString> subtitle = s.scheduleName ? s.scheduleName : s.accountName;
    const int titleH = QFontMetrics(titleFont).height();
    const int subtitleH = subtitle ? QFontMetrics(subtitleFont).height() : 0;
    const int nameTop = cy - (titleH + (subtitle ? 1 + subtitleH : 0)) / 2;
    const int nameWidth = std::max(0, right - x);
    p.setFont(titleFont);
    p.setPen(text);
    p.drawText(QRect(x, nameTop, nameWidth, titleH), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(titleFont).elidedText(elidableStart(ganttBarLabel(s), nameWidth), Qt::ElideRight,
                                                  nameWidth));
    if (subtitle) {
        p.setFont(subtitleFont);
        p.setPen(secondary);
        p.drawText(QRect(x, nameTop + titleH + 1, nameWidth, subtitleH), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(subtitleFont)
                       .elidedText(elidableStart(*subtitle, nameWidth), Qt::ElideRight, nameWidth));
    }
}

void GanttSessionDelegate::paintLane(QPainter& p, const QRect& full, int row, const QWidget* widget) const {
    const GanttSession& s = model_.sessionAt(row);
    const DatabaseWindow& w = s.databaseWindows[static_cast<std::size_t>(model_.rowAt(row).lane)];
    const QPalette palette = widget ? widget->palette() : QPalette();
    const QColor colour = ganttBarColor(s.status, s.sessionType, isDarkPalette(palette));
    const QRect rect = full.adjusted(0, 0, 0, -1);
    p.fillRect(rect, withOpacity(colour, 0.04));
    const QRect inner = rect.adjusted(kRowPadX, kLanePadY, -kRowPadX, -kLanePadY);
    int x = inner.left() + kLaneIndent + 8;
    const QFont iconFont = styleFont(widget, TextStyle::caption2);
    const int icon = QFontMetrics(iconFont).height();
    paintSymbol(p, QRectF(x, inner.center().y() - icon / 2.0, icon, icon), QStringLiteral("cylinder"),
                withOpacity(colour, 0.6));
    x += icon + 8;

    const QFont rangeFont = monoFont(widget, TextStyle::caption2);
    const QString range = ganttLaneRange(w, model_.timeZone());
    const int rangeW = QFontMetrics(rangeFont).horizontalAdvance(range);
    p.setFont(rangeFont);
    p.setPen(secondaryColor(palette));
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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    connect(model_, &QAbstractItemModel::modelReset, this, &GanttSessionList::fitHeight);
    fitHeight();
}

void GanttSessionList::fitHeight() {
    const QFont base = font();
    const int sessionH = delegate_->sessionRowHeight(base), laneH = delegate_->laneRowHeight(base);
    qint64 height = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        height += model_->rowAt(row).lane >= 0 ? laneH : sessionH;
    setFixedHeight(static_cast<int>(std::min<qint64>(height, QWIDGETSIZE_MAX)));
}

void GanttSessionList::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || model_->rowAt(index.row()).lane >= 0) return; // lanes take no clicks
    emit sessionClicked(model_->rowAt(index.row()).session);
}

void GanttSessionList::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace quorvane
