#include "app/diagnostics/DiagnosticEntryDelegate.h"

#include "app/diagnostics/DiagnosticsListModel.h"
#include "app/diagnostics/DiagnosticsStyle.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/style/Palette.h"

#include <QCoreApplication>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

namespace st = diagnosticsStyle;

constexpr int kLineGap = 4; // between the badge line and the sample box
constexpr int kItemGap = 8; // between items of the badge line
constexpr int kBadgePadX = 6;
constexpr int kBadgePadY = 2;
constexpr int kSamplePad = 8;
constexpr int kTabWidthChars = 4;

struct RowFonts {
    QFont parser, reason, count, sample;
    explicit RowFonts(const QFont& base)
        : parser(st::captionFont(base, QFont::Medium))
        , reason(st::captionFont(base))
        , count(st::captionFont(base, QFont::DemiBold))
        , sample(st::monospacedCallout(base)) {}
};

struct RowGeometry {
    QRect parserBadge, reason, countBadge, sampleBox, sampleText;
    int height = 0;
};

QString countText(qint64 count) {
    return QCoreApplication::translate("DiagnosticsView", "\u00D7%1").arg(count);
}

QTextOption sampleTextOption(const QFont& font) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * kTabWidthChars);
    return option;
}

// Lays `text` out in lines of `width`; returns its height (a line's at least).
qreal layOutLines(QTextLayout& layout, const QString& text, const QFont& font, const QTextOption& option,
                  qreal width) {
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return std::max(y, QFontMetricsF(font).height());
}

// Lays the sample out at `width`; the layout's height is the text's height.
// A sample line may run to a million characters: the row shows the start that
// fills about four lines ("…" in place of the rest); its editor, for selecting
// and copying, holds the whole line.
qreal layoutSample(QTextLayout& layout, const QString& text, const QFont& font, qreal width) {
    // A carriage return the line kept shows as a mark.
    QString shown = withVisibleCarriageReturns(elidableStart(text, 4 * width));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return layOutLines(layout, shown, font, sampleTextOption(font), width);
}

// Lays the reason out at `width`, broken between words and inside a word only
// where one is wider than the line; returns its height.
qreal layoutReason(QTextLayout& layout, const QString& text, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return layOutLines(layout, text, font, option, width);
}

int availableWidth(const QStyleOptionViewItem& option) {
    if (const auto* view = qobject_cast<const QListView*>(option.widget))
        return std::max(120, view->viewport()->width() - 2 * view->spacing());
    return std::max(120, option.rect.width());
}

RowGeometry rowGeometry(const QPoint& origin, int width, const RowFonts& fonts, const QModelIndex& index) {
    const QString parser = index.data(DiagnosticsListModel::ParserRole).toString();
    const QString reason = index.data(DiagnosticsListModel::ReasonRole).toString();
    const qint64 count = index.data(DiagnosticsListModel::CountRole).toLongLong();

    const QFontMetrics parserFm(fonts.parser), countFm(fonts.count);
    const QSize parserSize(parserFm.horizontalAdvance(parser) + 2 * kBadgePadX,
                           parserFm.height() + 2 * kBadgePadY);
    const QSize countSize(countFm.horizontalAdvance(countText(count)) + 2 * kBadgePadX,
                          countFm.height() + 2 * kBadgePadY);
    const int reasonWidth = std::max(40, width - parserSize.width() - countSize.width() - 2 * kItemGap);
    QTextLayout reasonLayout;
    const int reasonHeight =
        static_cast<int>(std::ceil(layoutReason(reasonLayout, reason, fonts.reason, reasonWidth)));
    const int line1 = std::max({parserSize.height(), countSize.height(), reasonHeight});

    RowGeometry g;
    const int x = origin.x(), y = origin.y();
    g.parserBadge = QRect(QPoint(x, y + (line1 - parserSize.height()) / 2), parserSize);
    g.reason = QRect(g.parserBadge.right() + 1 + kItemGap, y + (line1 - reasonHeight) / 2, reasonWidth,
                     reasonHeight);
    g.countBadge =
        QRect(QPoint(x + width - countSize.width(), y + (line1 - countSize.height()) / 2), countSize);

    QTextLayout layout;
    const int textWidth = std::max(20, width - 2 * kSamplePad);
    const int textHeight = static_cast<int>(std::ceil(layoutSample(
        layout, index.data(DiagnosticsListModel::SampleRole).toString(), fonts.sample, textWidth)));
    g.sampleBox = QRect(x, y + line1 + kLineGap, width, textHeight + 2 * kSamplePad);
    g.sampleText = g.sampleBox.adjusted(kSamplePad, kSamplePad, -kSamplePad, -kSamplePad);
    g.height = line1 + kLineGap + g.sampleBox.height();
    return g;
}

// A tinted capsule over `background`: its text deepened (or lightened) as
// far as it takes to read on the tint.
void paintBadge(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                const QColor& color, const QColor& background) {
    painter->setPen(Qt::NoPen);
    const QColor tint = st::withAlpha(color, 0.15);
    painter->setBrush(tint);
    const qreal radius = rect.height() / 2.0;
    painter->drawRoundedRect(QRectF(rect), radius, radius);
    painter->setFont(font);
    const QColor fill = composedOver(tint, background);
    painter->setPen(readableOn(color, fill, kSmallTextContrast));
    painter->drawText(rect, Qt::AlignCenter, text);
    paintedtext::report(*painter, rect, text, text, paintedtext::Kind::badge, Qt::AlignCenter, false, fill);
}

} // namespace

QSize DiagnosticEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = availableWidth(option);
    const RowGeometry g = rowGeometry({0, 0}, width, RowFonts(option.font), index);
    return {width, g.height};
}

void DiagnosticEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const RowFonts fonts(option.font);
    const RowGeometry g = rowGeometry(option.rect.topLeft(), option.rect.width(), fonts, index);
    const QPalette& pal = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBadge(painter, g.parserBadge, index.data(DiagnosticsListModel::ParserRole).toString(), fonts.parser,
               st::blue(), pal.color(QPalette::Base));
    paintBadge(painter, g.countBadge, countText(index.data(DiagnosticsListModel::CountRole).toLongLong()),
               fonts.count, st::orange(), pal.color(QPalette::Base));

    painter->setFont(fonts.reason);
    painter->setPen(st::secondaryText(pal));
    const QString reason = index.data(DiagnosticsListModel::ReasonRole).toString();
    QTextLayout reasonLayout;
    layoutReason(reasonLayout, reason, fonts.reason, g.reason.width());
    reasonLayout.draw(painter, g.reason.topLeft());
    paintedtext::report(*painter, g.reason, reason, {}, paintedtext::Kind::text,
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter);

    // The sample box: text background, thin outline (the accent while selected).
    const QRectF box = QRectF(g.sampleBox).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setBrush(pal.color(QPalette::Base));
    painter->setPen(QPen(selected ? st::accent(pal) : st::quaternary(pal), selected ? 1.5 : 1.0));
    painter->drawRoundedRect(box, 4, 4);

    QTextLayout layout;
    layoutSample(layout, index.data(DiagnosticsListModel::SampleRole).toString(), fonts.sample,
                 g.sampleText.width());
    painter->setPen(pal.color(QPalette::Text));
    layout.draw(painter, g.sampleText.topLeft());
    painter->restore();
}

QWidget* DiagnosticEntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    auto* editor = new QPlainTextEdit(parent);
    editor->setObjectName(QStringLiteral("sampleLineEditor"));
    editor->setReadOnly(true);
    editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFont font = RowFonts(option.font).sample;
    editor->setFont(font);
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->setTabStopDistance(sampleTextOption(font).tabStopDistance());
    editor->document()->setDocumentMargin(0);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->viewport()->setContentsMargins(0, 0, 0, 0);
    return editor;
}

void DiagnosticEntryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
        text->setPlainText(index.data(DiagnosticsListModel::SampleRole).toString());
        text->selectAll();
    }
}

void DiagnosticEntryDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Read-only: the editor exists for selecting text.
}

void DiagnosticEntryDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const {
    const RowGeometry g =
        rowGeometry(option.rect.topLeft(), option.rect.width(), RowFonts(option.font), index);
    editor->setGeometry(g.sampleText);
}

} // namespace quorvane
