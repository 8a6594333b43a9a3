#include "components/OutsideText.h"

#include "components/table/DataTableModel.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace quorvane {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

bool isWordBreak(QChar c) {
    return c.isSpace() || c == kZeroWidthSpace;
}

// A break before position i would split a character: the second half of a
// surrogate pair, a combining mark or a joiner belongs to what precedes it.
bool keepsWithPrevious(QChar c) {
    if (c.isLowSurrogate()) return true;
    if (c == QChar(0x200D) || c == QChar(0x200C)) return true;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

QString withBreakOpportunities(const QString& text) {
    return withBreakOpportunities(text, kLongWord, kBreakEvery);
}

QString withBreakOpportunities(const QString& text, int longWord, int breakEvery) {
    // Most texts have no long word: return them untouched without copying.
    qsizetype run = 0;
    bool anyLong = false;
    for (const QChar c : text) {
        run = isWordBreak(c) ? 0 : run + 1;
        if (run > longWord) {
            anyLong = true;
            break;
        }
    }
    if (!anyLong) return text;

    QString out;
    out.reserve(text.size() + text.size() / std::max(1, breakEvery) + 1);
    qsizetype i = 0;
    while (i < text.size()) {
        if (isWordBreak(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !isWordBreak(text[end]))
            ++end;
        if (end - i <= longWord) {
            out += QStringView(text).mid(i, end - i);
        } else {
            qsizetype sinceBreak = 0;
            for (qsizetype k = i; k < end; ++k) {
                if (sinceBreak >= breakEvery && !keepsWithPrevious(text[k])) {
                    out += kZeroWidthSpace;
                    sinceBreak = 0;
                }
                out += text[k];
                ++sinceBreak;
            }
        }
        i = end;
    }
    return out;
}

QString withoutBreakOpportunities(const QString& text) {
    if (!text.contains(kZeroWidthSpace)) return text;
    QString out = text;
    out.remove(kZeroWidthSpace);
    return out;
}

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool isDirectionControl(char32_t point) {
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// Whether a line needs isolating: it holds a right-to-left letter, an
// Arabic number or a direction control.
bool mayReorder(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t point = line[i].unicode();
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(line[i], line[i + 1]);
            ++i;
        }
        switch (QChar::direction(point)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString isolatedLine(QStringView line) {
    if (!mayReorder(line)) return line.toString();
    // Already isolated by us: one isolate around text without controls.
    if (line.size() >= 2 && line.front() == kFirstStrongIsolate && line.back() == kPopDirectionalIsolate) {
        const QStringView inside = line.mid(1, line.size() - 2);
        if (std::none_of(inside.begin(), inside.end(),
                         [](QChar c) { return isDirectionControl(c.unicode()); }))
            return line.toString();
    }
    return kFirstStrongIsolate + withVisibleControls(line.toString(), HiddenCharacters::direction) +
           kPopDirectionalIsolate;
}

} // namespace

QString withVisibleControls(const QString& text, HiddenCharacters which) {
    if (which == HiddenCharacters::direction) {
        QString out = text;
        for (QChar& c : out)
            if (isDirectionControl(c.unicode())) c = QChar(QChar::ReplacementCharacter);
        return out;
    }
    QString out;
    out.reserve(text.size());
    const QList<uint> points = text.toUcs4();
    for (const uint point : points) {
        const QChar::Category category = QChar::category(char32_t(point));
        const bool hidden = category == QChar::Other_Format || category == QChar::Other_Control ||
                            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
                            point == 0xFFFC;
        if (hidden)
            out += QChar(QChar::ReplacementCharacter);
        else
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
    }
    return out;
}

QChar carriageReturnMark() {
    static const QChar mark = [] {
        const QFontMetrics fonts[] = {QFontMetrics(QGuiApplication::font()),
                                      QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)),
                                      QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont))};
        for (const char16_t candidate : {u'\u240D', u'\u21B5', u'\u23CE'})
            if (std::all_of(std::begin(fonts), std::end(fonts),
                            [&](const QFontMetrics& m) { return m.inFontUcs4(candidate); }))
                return QChar(candidate);
        return QChar(0x00B6);
    }();
    return mark;
}

QString withVisibleCarriageReturns(const QString& text) {
    qsizetype at = text.indexOf(QLatin1Char('\r'));
    if (at < 0) return text;
    const QChar mark = carriageReturnMark();
    QString out = text;
    // A line feed ends the line, also after the end of a run we isolated.
    const auto endsLine = [&out](qsizetype next) {
        if (next < out.size() && out[next] == kPopDirectionalIsolate) ++next;
        return next < out.size() && out[next] == QLatin1Char('\n');
    };
    for (; at >= 0; at = out.indexOf(QLatin1Char('\r'), at + 1))
        if (!endsLine(at + 1)) out[at] = mark;
    return out;
}

QString isolatedText(const QString& raw) {
    const QString text = withVisibleCarriageReturns(raw);
    if (!mayReorder(text)) return text;
    QString out;
    out.reserve(text.size() + 8);
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) out += QLatin1Char('\n');
        out += isolatedLine(lines[i]);
    }
    return out;
}

// Wider than the line in any letters a label or cell uses.
qsizetype elidableLength(double width) {
    return std::max<qsizetype>(1000, static_cast<qsizetype>(2 * width));
}

namespace {

// The part of an outside text a label or tool tip shows, isolated, with
// break opportunities.
QString shownOutsideText(const QString& text) {
    return withBreakOpportunities(isolatedText(textStart(text, kOutsideTextShown)));
}

} // namespace

QString elidableStart(const QString& text, double width) {
    return textStart(text, elidableLength(width));
}

void setOutsideText(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(shownOutsideText(text));
}

QLabel* outsideTextLabel(const QString& text, QWidget* parent) {
    return new OutsideTextLabel(text, parent);
}

QString outsideTextAsHtml(const QString& text) {
    QString html = isolatedText(textStart(text, kOutsideTextShown)).toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

QString outsideToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    // As rich text the tool tip wraps (a plain one grows to the screen's
    // width); the escaped text inside shows every character as itself. A
    // tip of a few words keeps its lines whole: a wrapping tip narrows
    // itself to some twenty characters and would break "Mar 5 (Tue) · 9:
    // 1.5 min" after the hour.
    constexpr qsizetype kOneLine = 60;
    const QString shown = shownOutsideText(text);
    qsizetype longest = 0;
    for (const QStringView line : QStringView(shown).tokenize(u'\n'))
        longest = std::max(longest, line.size());
    return (longest <= kOneLine ? QStringLiteral("<p style=\"white-space:pre\">")
                                : QStringLiteral("<p style=\"white-space:pre-wrap\">")) +
           shown.toHtmlEscaped() + QStringLiteral("</p>");
}

void setOutsideToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(outsideToolTip(text));
}

namespace {

// On an item view's viewport: answers a tool tip request with the item's tool
// tip shown literally, in place of the view's own handling.
class ItemToolTipFilter : public QObject {
public:
    ItemToolTipFilter(QAbstractItemView* view)
        : QObject(view)
        , view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || watched != view_->viewport()) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        const QString text = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), outsideToolTip(text), view_->viewport(),
                               view_->visualRect(index));
        }
        return true;
    }

private:
    QAbstractItemView* view_;
};

} // namespace

void showItemToolTipsAsText(QAbstractItemView* view) {
    view->viewport()->installEventFilter(new ItemToolTipFilter(view));
}

void showMessageAsText(QMessageBox* box) {
    box->setTextFormat(Qt::PlainText);
    // The informative text's label is made on its first use and guesses.
    for (QLabel* label : box->findChildren<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

QString outsideActionText(const QString& text) {
    QString out = isolatedText(textStart(text, kOutsideTextShown));
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return out;
}

OutsideTextLabel::OutsideTextLabel(const QString& text, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(shownOutsideText(text));
}

namespace {

// Each line of the text elided to `width`.
QString elidedLines(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(elidableStart(line, width), Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

bool OutsideTextLabel::isElided() const {
    const QString full = text();
    if (wordWrap() || full.isEmpty() || textFormat() != Qt::PlainText) return false;
    const int width = contentsRect().width() - 2 * margin();
    const QFontMetrics metrics(font());
    for (const QStringView line : QStringView(full).split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(elidableStart(line.toString(), width)) > width) return true;
    return false;
}

QString OutsideTextLabel::shownText() const {
    if (!isElided()) return text();
    return elidedLines(text(), QFontMetrics(font()), contentsRect().width() - 2 * margin());
}

std::optional<QSize> OutsideTextLabel::longTextSize() const {
    if (wordWrap() || textFormat() != Qt::PlainText) return std::nullopt;
    const QStringList lines = text().split(QLatin1Char('\n'));
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    if (longest <= elidableLength(0)) return std::nullopt;
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(elidableStart(line, 0)));
    const QMargins frame = contentsMargins();
    return QSize(width + 2 * margin() + frame.left() + frame.right(),
                 static_cast<int>(lines.size()) * metrics.height() + 2 * margin() + frame.top() +
                     frame.bottom());
}

QSize OutsideTextLabel::sizeHint() const {
    if (const std::optional<QSize> size = longTextSize()) return *size;
    return QLabel::sizeHint();
}

QSize OutsideTextLabel::minimumSizeHint() const {
    const std::optional<QSize> longSize = longTextSize();
    QSize hint = longSize ? *longSize : QLabel::minimumSizeHint();
    if (wordWrap()) return hint;
    // Never more than a few characters wide: the rest elides.
    const QFontMetrics metrics(font());
    const int few = metrics.horizontalAdvance(QStringLiteral("MMMM\u2026")) + 2 * margin() +
                    contentsMargins().left() + contentsMargins().right();
    hint.setWidth(qMin(hint.width(), few));
    return hint;
}

void OutsideTextLabel::paintEvent(QPaintEvent* event) {
    updateToolTip();
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shownText(), foregroundRole());
}

void OutsideTextLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

void OutsideTextLabel::updateToolTip() {
    const bool elided = isElided();
    if (elided && (toolTip().isEmpty() || toolTipIsOurs_)) {
        // Made again only for another text: a label paints often.
        if (!toolTipIsOurs_ || toolTipText_ != text()) {
            toolTipText_ = text();
            setToolTip(outsideToolTip(withoutBreakOpportunities(toolTipText_)));
        }
        toolTipIsOurs_ = true;
    } else if (!elided && toolTipIsOurs_) {
        setToolTip({});
        toolTipIsOurs_ = false;
    }
}

} // namespace quorvane
