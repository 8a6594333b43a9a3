#include "app/sidebar/SidebarDelegate.h"

#include "app/sidebar/SidebarModel.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/WrappedOutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace quorvane {

namespace {

constexpr int kOuterMargin = 8; // between the list's edge and the selection
constexpr int kInnerMargin = 8; // between the selection's edge and the content
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr int kDotSize = 8;
constexpr int kNameLines = 4; // a longer name ends in "…"

using Kind = SidebarRow::Kind;

struct RowColors {
    QColor primary, secondary, tertiary, icon, badgeText;
};

QColor dotColor(SidebarRow::Dot dot, const QPalette& palette) {
    switch (dot) {
    case SidebarRow::Dot::green:
        return paletteColor(SystemColor::green, isDarkPalette(palette));
    case SidebarRow::Dot::yellow:
        return paletteColor(SystemColor::yellow, isDarkPalette(palette));
    case SidebarRow::Dot::red:
        return paletteColor(SystemColor::red, isDarkPalette(palette));
    case SidebarRow::Dot::secondary:
    case SidebarRow::Dot::none:
        break;
    }
    return secondaryColor(palette);
}

// A capsule with `text`, right-aligned in `area`; returns its left edge.
int paintCapsule(QPainter& p, const QRect& area, const QString& text, const QColor& fill, const QColor& ink) {
    const QFont font = textStyleFont(TextStyle::caption, p.font());
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text) + 12;
    const int h = fm.height() + 4;
    const QRectF r(area.right() - w + 1, area.center().y() - h / 2.0 + 0.5, w, h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, h / 2.0, h / 2.0);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
    paintedtext::report(p, r, text, text, paintedtext::Kind::badge, Qt::AlignCenter, false, fill);
    p.restore();
    return static_cast<int>(r.left());
}

// Draws `text` from `x` on the line centred at `y`, elided to `right`;
// returns the x just after it.
int paintLine(QPainter& p, const QFont& font, const QColor& color, int x, int centreY, int right,
              const QString& text, const QColor& background, bool wholeInToolTip = false) {
    const QFontMetrics fm(font);
    const QString shown = fm.elidedText(text, Qt::ElideRight, std::max(0, right - x));
    const QRect r(x, centreY - fm.height() / 2, right - x, fm.height());
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
    paintedtext::report(p, r, text, shown, paintedtext::Kind::text, Qt::AlignLeft | Qt::AlignVCenter,
                        wholeInToolTip, background);
    return x + fm.horizontalAdvance(shown);
}

// The width a plain row leaves its name in a list `width` wide: after the
// margins, the icon and the count capsule.
int nameRoom(const QStyleOptionViewItem& option, const QModelIndex& index, int width) {
    int room = width - 2 * kOuterMargin - 2 * kInnerMargin;
    if (!index.data(SidebarModel::SymbolRole).toString().isEmpty()) room -= kIconSize + kIconGap;
    if (const QString badge = index.data(SidebarModel::BadgeRole).toString(); !badge.isEmpty())
        room -=
            QFontMetrics(textStyleFont(TextStyle::caption, option.font)).horizontalAdvance(badge) + 12 + 6;
    return room;
}

// The lines `text` takes in `room` pixels: broken between words, inside a
// word only where that word alone is wider than the room, and then the line
// ends in the continuation mark ("Zugriffsprot↩" over "okoll").
QStringList nameLines(const QString& text, const QFont& font, int room) {
    return wrappedOutsideLines(text, font, std::max(1, room), kNameLines, true).text.split(u'\n');
}

// Whether `text` fits `room` on one line whole: measured as it is drawn, in
// fractions of a pixel (a name 74.03 pixels wide in 74 would lose its end).
bool fitsOneLine(const QString& text, const QFont& font, int room) {
    return QFontMetricsF(font).horizontalAdvance(text) <= room;
}

// A plain row's name on its lines, and where its "(Beta)" mark goes: beside
// the name's last line where it fits there, else on a line of its own below,
// so that the mark never takes the name's room ("S↩c↩ri↩p…").
struct NameLayout {
    QStringList lines;
    bool wrapped = false;   // on more lines than one (or the mark below)
    bool markBelow = false; // the mark on a line of its own
};

NameLayout nameLayout(const QString& text, const QFont& body, const QFont& markFont, int room, bool hasMark) {
    const double markWidth =
        hasMark ? QFontMetricsF(markFont).horizontalAdvance(SidebarModel::tr("(Beta)")) + 6 : 0.0;
    NameLayout layout;
    if (QFontMetricsF(body).horizontalAdvance(text) + markWidth <= room) {
        layout.lines = QStringList{text};
        return layout;
    }
    layout.wrapped = true;
    layout.lines = fitsOneLine(text, body, room) ? QStringList{text} : nameLines(text, body, room);
    layout.markBelow =
        hasMark && QFontMetricsF(body).horizontalAdvance(layout.lines.back()) + markWidth > room;
    return layout;
}

QFont headerFontFor(const QFont& body) {
    QFont font = textStyleFont(TextStyle::subheadline, body);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

QSize SidebarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto kind = static_cast<Kind>(index.data(SidebarModel::KindRole).toInt());
    const QFontMetrics body(option.font);
    const QFontMetrics caption(textStyleFont(TextStyle::caption, option.font));
    const QFontMetrics caption2(textStyleFont(TextStyle::caption2, option.font));
    const QFontMetrics headerFont(headerFontFor(option.font));
    int height = std::max(body.height(), kIconSize) + 10;
    if (kind == Kind::header) height = headerFont.height() + 14;
    if (kind == Kind::schema || kind == Kind::status) height = caption.height() + caption2.height() + 1 + 14;
    // A name longer than its row takes as many lines as it needs rather than
    // losing its end.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    if (view && kind != Kind::header && kind != Kind::schema && kind != Kind::status) {
        const QString text = isolatedText(index.data(Qt::DisplayRole).toString());
        const NameLayout name = nameLayout(text, option.font, textStyleFont(TextStyle::caption2, option.font),
                                           nameRoom(option, index, view->viewport()->width()),
                                           index.data(SidebarModel::BetaRole).toBool());
        if (name.wrapped)
            height = std::max(static_cast<int>(name.lines.size()) * body.height() +
                                  (name.markBelow ? caption2.height() : 0),
                              kIconSize) +
                     10;
    }
    return QSize(200, height);
}

void SidebarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Headers are disabled items (so the arrow keys pass over them) but are
    // drawn in the normal colours.
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive);
    const auto kind = static_cast<Kind>(index.data(SidebarModel::KindRole).toInt());
    // Rows name models, connections and servers: outside text, drawn isolated.
    const QString text = isolatedText(index.data(Qt::DisplayRole).toString());
    const QRect cell = option.rect.adjusted(kOuterMargin, 1, -kOuterMargin, -1);

    if (kind == Kind::header) {
        const QFont font = headerFontFor(option.font);
        const QFontMetrics fm(font);
        const QRect r(cell.left() + kInnerMargin, cell.bottom() - fm.height() - 3,
                      cell.width() - kInnerMargin, fm.height());
        p.setFont(font);
        p.setPen(secondaryColor(palette));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        paintedtext::report(p, r, text, text, paintedtext::Kind::heading, Qt::AlignLeft | Qt::AlignVCenter,
                            false, palette.color(QPalette::Base));
        p.restore();
        return;
    }

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool destructive = index.data(SidebarModel::DestructiveRole).toBool();
    const bool dark = isDarkPalette(palette);
    // What the row's texts and capsule lie on.
    QColor rowBackground = palette.color(QPalette::Base);
    if (selected || hovered) {
        // The selection is dark enough for its text to read on it.
        const QColor fill = selected
                                ? readableOn(accentColor(palette), palette.color(QPalette::HighlightedText))
                                : withOpacity(palette.color(QPalette::WindowText), 0.07);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(cell), 6, 6);
        rowBackground = composedOver(fill, rowBackground);
    }
    if (option.state.testFlag(QStyle::State_HasFocus) && !selected) {
        p.setPen(QPen(withOpacity(accentColor(palette), 0.6), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

    RowColors colors;
    if (selected) {
        const QColor ink = palette.color(QPalette::HighlightedText);
        const QColor fill = readableOn(accentColor(palette), ink);
        colors = {ink, readableOn(withOpacity(ink, 0.8), fill), readableOn(withOpacity(ink, 0.65), fill), ink,
                  ink};
    } else {
        // Red deepened where needed to read on the sidebar.
        const QColor ink =
            destructive ? textColor(SystemColor::red, palette) : palette.color(QPalette::WindowText);
        // The dimmer texts deepened as far as a hovered row's tint asks.
        colors = {ink, readableOn(secondaryColor(palette), rowBackground),
                  readableOn(tertiaryColor(palette), rowBackground), destructive ? ink : accentColor(palette),
                  QColor(Qt::white)};
    }

    const QRect content = cell.adjusted(kInnerMargin, 0, -kInnerMargin, 0);
    int x = content.left();
    int right = content.right();
    const int cy = content.center().y();
    const QString symbol = index.data(SidebarModel::SymbolRole).toString();
    const auto dot = static_cast<SidebarRow::Dot>(index.data(SidebarModel::DotRole).toInt());

    // Leading icon or status dot.
    if (kind == Kind::status) {
        p.setPen(Qt::NoPen);
        p.setBrush(dotColor(dot, palette));
        p.drawEllipse(QRectF(x + (kIconSize - kDotSize) / 2.0, cy - kDotSize / 2.0, kDotSize, kDotSize));
        x += kIconSize + (kIconGap - 2);
    } else if (!symbol.isEmpty()) {
        symbolIcon(symbol, colors.icon).paint(&p, QRect(x, cy - kIconSize / 2, kIconSize, kIconSize));
        x += kIconSize + (kind == Kind::schema ? kIconGap - 2 : kIconGap);
    }

    // Trailing capsule.
    const QString badge = index.data(SidebarModel::BadgeRole).toString();
    if (!badge.isEmpty()) {
        QColor fill;
        if (kind == Kind::diagnostics)
            fill = withOpacity(paletteColor(SystemColor::orange, dark), 0.8);
        else
            fill = selected ? withOpacity(colors.primary, 0.25) : withOpacity(secondaryColor(palette), 0.5);
        // The capsule deep enough for its small text to read on it.
        fill = readableOn(composedOver(fill, rowBackground), colors.badgeText, kSmallTextContrast);
        right = paintCapsule(p, content, badge, fill, colors.badgeText) - 6;
    }

    const QFont body = option.font;
    const QFont caption = textStyleFont(TextStyle::caption, option.font);
    const QFont caption2 = textStyleFont(TextStyle::caption2, option.font);
    const QString beta = SidebarModel::tr("(Beta)");
    const bool hasBeta = index.data(SidebarModel::BetaRole).toBool();

    if (kind == Kind::schema || kind == Kind::status) {
        const QFontMetrics fm1(caption);
        const QFontMetrics fm2(caption2);
        const int total = fm1.height() + 1 + fm2.height();
        const int y1 = cy - total / 2 + fm1.height() / 2;
        const int y2 = y1 + fm1.height() / 2 + 1 + fm2.height() / 2;
        // A line cut to the row's width is whole in the row's tool tip.
        const int end = paintLine(p, caption, colors.secondary, x, y1, right, text, rowBackground, true);
        if (hasBeta) paintLine(p, caption2, colors.secondary, end + 4, y1, right, beta, rowBackground);
        paintLine(p, caption2, colors.tertiary, x, y2, right,
                  isolatedText(index.data(SidebarModel::SubtitleRole).toString()), rowBackground, true);
    } else {
        const QFontMetrics fm(body);
        const int room = nameRoom(option, index, option.rect.width());
        const NameLayout name = nameLayout(text, body, caption2, room, hasBeta);
        if (name.wrapped) {
            // On as many lines as the row was made tall for, the mark below
            // them where it does not fit beside the last.
            const QStringList& lines = name.lines;
            const int markLine = name.markBelow ? QFontMetrics(caption2).height() : 0;
            const int top = cy - (static_cast<int>(lines.size()) * fm.height() + markLine) / 2;
            p.setFont(body);
            p.setPen(colors.primary);
            int end = x;
            for (int i = 0; i < lines.size(); ++i) {
                p.drawText(QRect(x, top + i * fm.height(), room, fm.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
                end = x + fm.horizontalAdvance(lines.at(i));
            }
            paintedtext::report(p, QRect(x, top, room, int(lines.size()) * fm.height()), text,
                                lines.join(u'\n'), paintedtext::Kind::text, Qt::AlignLeft | Qt::AlignVCenter,
                                false, rowBackground);
            const int linesBottom = top + static_cast<int>(lines.size()) * fm.height();
            if (name.markBelow)
                paintLine(p, caption2, colors.secondary, x, linesBottom + markLine / 2, right, beta,
                          rowBackground);
            else if (hasBeta)
                paintLine(p, caption2, colors.secondary, end + 6, linesBottom - fm.height() / 2, right, beta,
                          rowBackground);
        } else {
            const int end = paintLine(p, body, colors.primary, x, cy, x + room, text, rowBackground);
            if (hasBeta) paintLine(p, caption2, colors.secondary, end + 6, cy, right, beta, rowBackground);
        }
    }
    p.restore();
}

} // namespace quorvane
