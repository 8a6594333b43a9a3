/*
 * Draws and lays out small pieces for stats screens: table cell text, wrapping titles, two chips
 * with a clear button, and a second horizontal scroll bar for a wide table. The cell painters take
 * palette and font from the widget behind the painter. The capsule answers its minimum size, its
 * height for a width and its painting from one line-breaking routine, so layout and drawing agree.
 * The chips hide while their text is empty and only pass the button's click on; their owner
 * empties the text. The scroll bar stays in step with the table's through signals and finds its
 * place again whenever the page or the table moves.
 */
#include "views/stats/StatsScreenParts.h"

#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"
#include "views/shared/ViewHeader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr int kChipHPadding = 8;
constexpr int kChipVPadding = 3;
constexpr int kSymbolGap = 4;

} // namespace

QString cardFigureText(const QString& text, bool known) {
    return known ? text : QStringLiteral("\u2014");
}

QColor figureCellColor(std::optional<SystemColor> tone, const QPalette& palette) {
    return tone ? textColor(*tone, palette) : palette.color(QPalette::Text);
}

void paintFigureCell(QPainter& painter, const QRect& cell, const QString& text,
                     std::optional<SystemColor> tone, Qt::Alignment alignment) {
    // QPaintDevice is no QObject, so qobject_cast cannot be used here. On a device that is not a
    // widget, such as a pixmap, the cast gives null and the default palette and font stand in.
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const QPalette palette = widget ? widget->palette() : QPalette();
    const QFont font = tablestyle::monospacedCaptionFont(widget ? widget->font() : QFont());
    painter.save();
    painter.setFont(font);
    painter.setPen(figureCellColor(tone, palette));
    // The vertical centre is added here, so callers pass just the horizontal part of the
    // alignment.
    painter.drawText(cell, static_cast<int>(alignment | Qt::AlignVCenter), text);
    painter.restore();
}

// Lets QTextLayout find the break after the first line, then takes the whole rest as the second
// line and elides it. The result never holds more than two lines, and a text that fits the width
// comes back as one.
QStringList wrappedCellLines(const QString& text, const QFont& font, int width) {
    const QFontMetricsF metrics(font);
    // Two lines show: only the start of a long text that they can hold is laid out.
    QString flat = elidableStart(text, 2.0 * width);
    // Line feeds become spaces, so that the width alone decides where a line ends and the second
    // line, which takes all that is left, holds no break.
    flat.replace(u'\n', u' ');
    QTextLayout layout(flat, font);
    QTextOption option(Qt::AlignLeft);
    // A single word wider than the cell is split inside the word instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // Setting the width is what lays the line out: its start and length are known only after
        // this, and the next createLine() begins where this one ended.
        line.setLineWidth(width);
        // On the second line -1 takes everything to the end of the text, not just what fits, so
        // that elidedText has something to cut and ends in an ellipsis. Trimming drops the space
        // left at the break.
        QString part = flat.mid(line.textStart(), i == 1 ? -1 : line.textLength()).trimmed();
        if (i == 1) part = metrics.elidedText(part, Qt::ElideRight, width);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

void paintWrappedTextCell(QPainter& painter, const QRect& cell, const QString& text) {
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const QPalette palette = widget ? widget->palette() : QPalette();
    const QFont font = tablestyle::captionFont(widget ? widget->font() : QFont());
    const QStringList lines = wrappedCellLines(text, font, cell.width());
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    painter.save();
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    // Centres the block of lines. Two lines of 15 in a cell 40 high start (40 - 30) / 2 = 5 below
    // its top; in a cell 24 high the offset is -3, and the text overhangs equally above and below.
    double y = cell.top() + (cell.height() - lineHeight * static_cast<double>(lines.size())) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(cell.left(), y, cell.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += lineHeight;
    }
    painter.restore();
}

// --- capsule --------------------------------------------------------------------

CapsuleLabel::CapsuleLabel(QWidget* parent)
    : QLabel(parent) {
    setFont(textStyleFont(TextStyle::caption, font()));
    setTextFormat(Qt::PlainText);
    // Maximum lets the capsule shrink below its one-line hint but not grow past it. The
    // height-for-width flag makes layouts ask heightForWidth(), without which a broken text would
    // get the height of one line.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CapsuleLabel::setSymbol(const QString& symbolName) {
    symbol_ = symbolName;
    // A symbol moves the text to the right and so changes the size hints: the layout has to ask
    // again, a repaint alone would leave the old width.
    updateGeometry();
    update();
}

// The symbol's place is a square as wide as the font is high. With a font 14 high the text starts
// at 8 without a symbol and at 8 + 14 + 4 = 26 with one.
int CapsuleLabel::textLeft() const {
    return kChipHPadding + (symbol_.isEmpty() ? 0 : QFontMetrics(font()).height() + kSymbolGap);
}

QSize CapsuleLabel::sizeOf(const QStringList& lines) const {
    const QFontMetricsF fm(font());
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Measured as drawn, in fractions of a pixel: no end is lost.
    return {textLeft() + static_cast<int>(std::ceil(widest)) + kChipHPadding,
            static_cast<int>(lines.size()) * QFontMetrics(font()).height() + 2 * kChipVPadding};
}

// Keeps one line while the whole capsule, not just its text, fits in the width. Otherwise the text
// breaks at its first spaced en dash: in "09:00 – 17:00" the dash text is found at 5, so the lines
// are the first 7 characters, "09:00 –", and the rest from 8, "17:00". A text without such a dash
// stays on one line however narrow the space.
QStringList CapsuleLabel::linesAt(int width) const {
    const QString whole = text();
    if (width >= sizeOf({whole}).width()) return {whole};
    static const QString dash = QStringLiteral(" \u2013 ");
    const qsizetype at = whole.indexOf(dash);
    if (at < 0) return {whole};
    return {whole.left(at + 2), whole.mid(at + dash.size())};
}

QSize CapsuleLabel::sizeHint() const {
    return sizeOf({text()});
}

QSize CapsuleLabel::minimumSizeHint() const {
    // No capsule fits a width of 0, since the padding alone takes 16, so this measures the broken
    // form of each text that can break.
    return sizeOf(linesAt(0));
}

int CapsuleLabel::heightForWidth(int width) const {
    return sizeOf(linesAt(width)).height();
}

// Replaces QLabel's own drawing, which knows nothing of the capsule, the symbol or the break at
// the dash.
void CapsuleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList lines = linesAt(width());
    // Around its lines: as wide as the wider when broken.
    const QRectF box =
        QRectF(0, 0, std::min(width(), sizeOf(lines).width()), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    // The radius is capped at half the height of a one-line capsule. With a font 14 high that is
    // 20 / 2 = 10, so a two-line box 33 high gets rounded corners instead of half circles of 16.5.
    const double radius = std::min(box.height(), static_cast<double>(sizeOf({QString()}).height())) / 2;
    capsule.addRoundedRect(box, radius, radius);
    const QColor blue = paletteColor(SystemColor::blue);
    const QColor fill = withOpacity(blue, 0.1);
    painter.fillPath(capsule, fill);
    // The fill is translucent, so the contrast is judged against what is seen: the fill laid over
    // the window colour.
    const QColor ink = readableOn(blue, composedOver(fill, palette().color(QPalette::Window)));
    const QFontMetricsF fm(font());
    const double lineHeight = QFontMetrics(font()).height();
    double y = (height() - lineHeight * static_cast<double>(lines.size())) / 2;
    if (!symbol_.isEmpty()) {
        const double size = fm.height() * 0.85;
        // The symbol is centred on the first line only; with two lines it does not move to the
        // middle of the capsule.
        paintSymbol(painter, QRectF(kChipHPadding, y + (lineHeight - size) / 2, size, size), symbol_, ink);
    }
    painter.setPen(ink);
    painter.setFont(font());
    for (const QString& line : lines) {
        painter.drawText(QRectF(textLeft(), y, width() - textLeft(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

namespace {

// A title that wraps, yet asks for the width of its one line: beside a hint
// or a chip it stays whole, or the row puts them below it.
class WrappingTitle : public QLabel {
public:
    using QLabel::QLabel;
    // Measures the text on one line, rounded up so that the last fraction of a pixel does not
    // force a wrap, and adds both kinds of label margin. QLabel's own hint for wrapped text may be
    // narrower and taller, which would make a row believe that less width is enough.
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) +
                          m.left() + m.right() + 2 * margin();
        return {width, heightForWidth(width)};
    }
};

} // namespace

// The parent must not be null: the headline font is derived from its font. It also owns the new
// label.
QLabel* makeWrappingSectionTitle(const QString& text, QWidget* parent) {
    auto* title = new WrappingTitle(parent);
    setOutsideText(title, text);
    title->setFont(textStyleFont(TextStyle::headline, parent->font()));
    title->setWordWrap(true);
    return title;
}

// The layout comes back without a parent; the caller takes it over by adding it to a widget or
// another layout.
ReflowRowLayout* makeSectionHeaderRow() {
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    row->setSpacing(8);
    return row;
}

// --- chip with its button ---------------------------------------------------------

ClearableChip::ClearableChip(QWidget* parent)
    : QWidget(parent)
    , chip_(new CapsuleLabel(this))
    , clear_(new QPushButton(tr("Clear"), this)) {
    // Side by side while they fit, "Clear" below the chip otherwise.
    auto* row = new ReflowRowLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    clear_->setFont(textStyleFont(TextStyle::caption, font()));
    clear_->setAttribute(Qt::WA_MacSmallSize);
    row->addWidget(chip_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(clear_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The click is only passed on. Chip and button stay visible until the owner calls setText()
    // with an empty text.
    connect(clear_, &QPushButton::clicked, this, &ClearableChip::clearClicked);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    hide();
}

void ClearableChip::setText(const QString& text) {
    chip_->setText(text);
    chip_->updateGeometry();
    setVisible(!text.isEmpty());
}

QString ClearableChip::text() const {
    return chip_->text();
}

// --- range filter chip ------------------------------------------------------------

RangeFilterChip::RangeFilterChip(const QString& clearLabel, QWidget* parent)
    : QWidget(parent)
    , symbol_(new QLabel(this))
    , text_(new QLabel(this))
    , clear_(new QPushButton(clearLabel, this)) {
    setObjectName(QStringLiteral("rangeFilterChip"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    symbol_->setObjectName(QStringLiteral("filterSymbol"));
    text_->setObjectName(QStringLiteral("rangeText"));
    text_->setFont(textStyleFont(TextStyle::caption, font()));
    text_->setTextFormat(Qt::PlainText);
    clear_->setFont(textStyleFont(TextStyle::caption, font()));
    clear_->setAttribute(Qt::WA_MacSmallSize);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(clear_, 0, Qt::AlignVCenter);
    connect(clear_, &QPushButton::clicked, this, &RangeFilterChip::clearClicked);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Runs after the caption font is set on the text label, because the symbol is sized by that
    // font.
    applyColours();
    hide();
}

void RangeFilterChip::setText(const QString& text) {
    text_->setText(text);
    setVisible(!text.isEmpty());
}

QString RangeFilterChip::text() const {
    return text_->text();
}

// Renders the symbol as a square as high as the text and picks a text colour readable on the
// tinted background. The opacity 0.08 must stay the same as in paintEvent, or the contrast is
// worked out for a background that is not drawn.
void RangeFilterChip::applyColours() {
    const QColor blue = paletteColor(SystemColor::blue);
    const int size = QFontMetrics(text_->font()).height();
    symbol_->setPixmap(
        symbolIcon(QStringLiteral("line.3.horizontal.decrease.circle.fill"), blue).pixmap(size, size));
    QPalette ink = text_->palette();
    ink.setColor(QPalette::WindowText,
                 readableOn(blue, composedOver(withOpacity(blue, 0.08), palette().color(QPalette::Window))));
    text_->setPalette(ink);
}

void RangeFilterChip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The pixmap and the label's palette hold fixed colours, so they are made anew when the
    // palette changes. Only the child labels are altered, which does not send this widget another
    // PaletteChange.
    if (event->type() == QEvent::PaletteChange) applyColours();
}

void RangeFilterChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(box, withOpacity(paletteColor(SystemColor::blue), 0.08));
}

// --- pinned horizontal bar -------------------------------------------------------------------

PinnedHorizontalBar::PinnedHorizontalBar(QAbstractScrollArea* table, QScrollArea* page)
    : QScrollBar(Qt::Horizontal, page->viewport())
    , table_(table)
    , page_(page) {
    setObjectName(QStringLiteral("pinnedHorizontalBar"));
    hide();
    // The table's bar is taken once and connected for good, so the table has to keep this same
    // bar. Neither table nor page is owned here; the copy itself is a child of the page's viewport
    // and goes with it.
    QScrollBar* own = table_->horizontalScrollBar();
    const auto follow = [this, own] {
        // The range is set before the value, because a slider clamps its value to the range: with
        // the initial range still in place, a value of 300 would be cut down.
        setRange(own->minimum(), own->maximum());
        setPageStep(own->pageStep());
        setSingleStep(own->singleStep());
        setValue(own->value());
        place();
    };
    connect(own, &QScrollBar::rangeChanged, this, follow);
    // The two bars drive each other without looping, since setValue() emits only on a change.
    // Dragging the copy to 120 moves the table's bar to 120, whose signal sets 120 here again and
    // ends there.
    connect(own, &QScrollBar::valueChanged, this, &QScrollBar::setValue);
    connect(this, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    // Scrolling the page moves the content as a whole. The table keeps its position inside it and
    // gets no Move event, so the scroll bar's signal has to stand in for one.
    connect(page_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PinnedHorizontalBar::place);
    page_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    follow();
}

// Only watches: the event goes on to its receiver. place() moves this bar alone, which is not
// among the watched objects, so it does not call itself through here.
bool PinnedHorizontalBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return QScrollBar::eventFilter(watched, event);
}

void PinnedHorizontalBar::place() {
    QWidget* viewport = page_->viewport();
    const QScrollBar* own = table_->horizontalScrollBar();
    const int height = sizeHint().height();
    const int bottom = viewport->height();
    const QPoint tableAt = table_->mapTo(viewport, QPoint(0, 0));
    // The bottom edge of the table's own bar, where it stands when shown.
    const int ownBottom = table_->mapTo(viewport, QPoint(0, table_->height())).y();
    // The copy is needed while the table can scroll sideways, its bottom lies below the viewport
    // and more than two bar heights of space remain under its top. In a viewport 600 high with a
    // bar of 15, a table from 200 to 1100 gets the copy at 585; one that starts at 580 gets none,
    // as 580 is not below 570.
    const bool needed = table_->isVisible() && own->maximum() > own->minimum() &&
                        tableAt.y() < bottom - 2 * height && ownBottom > bottom;
    if (!needed) {
        hide();
        return;
    }
    // The table's viewport leaves out its frame and any header at the side, so the copy spans just
    // the columns that scroll.
    const QRect area = table_->viewport()->geometry();
    setGeometry(tableAt.x() + area.x(), bottom - height, area.width(), height);
    // The copy shares its parent with the page's content, which would cover it if stacked later.
    raise();
    show();
}

} // namespace quorvane
