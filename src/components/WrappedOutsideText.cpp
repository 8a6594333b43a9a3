#include "components/WrappedOutsideText.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/table/DataTableModel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr QChar kEllipsis(0x2026);

QString withoutTrailingSpace(QString line) {
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1].isSpace() || line[end - 1] == QChar::LineSeparator))
        --end;
    line.truncate(end);
    return line;
}

} // namespace

WrappedOutsideTextLabel::WrappedOutsideTextLabel(const QString& text, int maximumLines, QWidget* parent)
    : QLabel(parent)
    , maximumLines_(std::max(1, maximumLines)) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The lines are broken here, for the width the label has: QLabel must
    // not wrap them again, nor ask for the width of the longest.
    setWordWrap(false);
    setWholeText(text);
}

void WrappedOutsideTextLabel::setWholeText(const QString& text) {
    whole_ = textStart(text, kOutsideTextShown);
    elided_ = false;
    setText({});
    setToolTip({});
    forgetLines();
    showLines();
    updateGeometry();
}

int WrappedOutsideTextLabel::textWidth(int width) const {
    const QMargins frame = contentsMargins();
    return std::max(1, width - frame.left() - frame.right() - 2 * margin());
}

int WrappedOutsideTextLabel::heightOf(const Lines& lines) const {
    const QMargins frame = contentsMargins();
    // As tall as the label draws its lines: a line's advance there is not
    // always the font's line spacing (DejaVu Sans at 10 points draws three
    // lines in 48 pixels, three line spacings are 45), and a label shorter
    // than that cuts the foot of its last line.
    const QFontMetrics metrics(font());
    const int drawn = lines.count == 0 ? 0
                                       : metrics
                                             .boundingRect(QRect(0, 0, 1'000'000, 1'000'000),
                                                           Qt::AlignLeft | Qt::AlignTop, lines.text)
                                             .height();
    return std::max(drawn, lines.count * metrics.lineSpacing()) + frame.top() + frame.bottom() + 2 * margin();
}

WrappedLines wrappedOutsideLines(const QString& whole, const QFont& font, int room, int maximumLines,
                                 bool markBrokenWords) {
    WrappedLines out;
    if (!whole.isEmpty()) {
        const QFontMetricsF metrics(font);
        const QString mark(QChar(paintedtext::kContinuationMark));
        const int markWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(mark)));
        // Lay out a start that surely fills the lines (no letter is narrower
        // than a few pixels on average); when it does not, a longer one.
        qsizetype limit = std::max<qsizetype>(256, static_cast<qsizetype>(maximumLines) * room / 4);
        for (;;) {
            const bool cut = whole.size() > limit + 8;
            QString flat = isolatedText(cut ? textStart(whole, limit) : whole);
            flat.replace(u'\n', QChar::LineSeparator);
            QTextLayout layout(flat, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            QStringList lines;
            qsizetype lastStart = 0;
            bool more = false;
            layout.beginLayout();
            for (;;) {
                QTextLine line = layout.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(room);
                if (lines.size() == maximumLines) {
                    more = true;
                    break;
                }
                lastStart = line.textStart();
                // A line that ends inside a word leaves room for the mark
                // that says the word goes on below.
                const auto endsInsideWord = [&] {
                    return paintedtext::breaksInsideWord(flat, line.textStart() + line.textLength());
                };
                bool broken = markBrokenWords && endsInsideWord();
                if (broken) {
                    line.setLineWidth(std::max(1, room - markWidth));
                    broken = endsInsideWord();
                }
                lines << withoutTrailingSpace(flat.mid(line.textStart(), line.textLength())) +
                             (broken ? mark : QString());
            }
            layout.endLayout();
            if (!more && cut) {
                limit *= 4; // the start ran out before the lines did
                continue;
            }
            if (more) {
                // The last line holds the rest, up to its line break: only the
                // start that can show is measured.
                QString rest = flat.mid(lastStart);
                const qsizetype lineEnd = rest.indexOf(QChar::LineSeparator);
                if (lineEnd >= 0) rest.truncate(lineEnd);
                rest = withoutTrailingSpace(elidableStart(rest, room));
                lines.back() = metrics.horizontalAdvance(rest + kEllipsis) <= room
                                   ? rest + kEllipsis
                                   : metrics.elidedText(rest, Qt::ElideRight, room);
            }
            out.text = lines.join(u'\n');
            out.count = static_cast<int>(lines.size());
            out.elided = more;
            break;
        }
    }
    return out;
}

WrappedOutsideTextLabel::Lines WrappedOutsideTextLabel::linesFor(int width) const {
    for (const auto& [cachedWidth, lines] : cache_)
        if (cachedWidth == width && width >= 0) return lines;

    const Lines out = wrappedOutsideLines(whole_, font(), textWidth(width), maximumLines_);
    if (width >= 0) {
        cache_[nextSlot_] = {width, out};
        nextSlot_ = (nextSlot_ + 1) % cache_.size();
    }
    return out;
}

void WrappedOutsideTextLabel::forgetLines() {
    for (auto& slot : cache_)
        slot.first = -1;
}

void WrappedOutsideTextLabel::showLines() {
    const Lines lines = linesFor(width());
    if (lines.text == text() && lines.elided == elided_) return;
    setText(lines.text);
    elided_ = lines.elided;
    // The tool tip holds at least what the lines show.
    setToolTip(elided_ ? outsideToolTip(textStart(whole_, std::max(kWrappedToolTipShown, lines.text.size())))
                       : QString());
}

int WrappedOutsideTextLabel::heightForWidth(int width) const {
    return heightOf(linesFor(width));
}

QSize WrappedOutsideTextLabel::sizeHint() const {
    // As wide as the text on one line, up to about 80 letters; as high as
    // its lines are then.
    const QFontMetrics metrics(font());
    const QMargins frame = contentsMargins();
    const int extra = frame.left() + frame.right() + 2 * margin();
    const Lines lines = linesFor(80 * metrics.averageCharWidth() + extra);
    int widest = 0;
    for (const QStringView line : QStringView(lines.text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return {widest + extra, heightOf(lines)};
}

QSize WrappedOutsideTextLabel::minimumSizeHint() const {
    // A few letters wide: the text wraps anywhere.
    const QFontMetrics metrics(font());
    const QMargins frame = contentsMargins();
    const int few =
        metrics.horizontalAdvance(QStringLiteral("MMMM\u2026")) + frame.left() + frame.right() + 2 * margin();
    const int width = std::min(few, sizeHint().width());
    return {width, heightForWidth(width)};
}

void WrappedOutsideTextLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showLines();
}

void WrappedOutsideTextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        forgetLines();
        showLines();
        updateGeometry();
    }
}

} // namespace quorvane
