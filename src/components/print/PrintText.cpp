#include "components/print/PrintText.h"

#include "components/OutsideText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorvane {

namespace {

const QChar kEllipsis(0x2026);

QTextLayout* newLayout(const QString& text, const QFont& font, double wrapWidth, Qt::Alignment alignment,
                       bool breakInsideWords = true) {
    // Printed text is mostly outside text: its direction controls show as
    // marks (one character for one, so positions stay), and every paragraph
    // runs left to right, so a right-to-left text stays a run of its own.
    auto* layout =
        new QTextLayout(withVisibleControls(text, HiddenCharacters::direction), font, printMetricsDevice());
    QTextOption option(alignment);
    option.setTextDirection(Qt::LeftToRight);
    // Design metrics: fractional advances, so glyph positions do not depend on
    // hinting at the reference device's small pixel sizes.
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapWidth < 0      ? QTextOption::NoWrap
                       : breakInsideWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap);
    layout->setTextOption(option);
    return layout;
}

double singleLineWidth(const QString& text, const QFont& font) {
    const std::unique_ptr<QTextLayout> layout(newLayout(text, font, -1, Qt::AlignLeft));
    layout->beginLayout();
    QTextLine line = layout->createLine();
    double width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e7);
        width = line.naturalTextWidth();
    }
    layout->endLayout();
    return width;
}

} // namespace

QPaintDevice* printMetricsDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 dpi: QImage reports qRound(dots per metre × 0.0254).
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

QFont printFont(double pointSize, QFont::Weight weight, bool monospace) {
    QFont font = QFontDatabase::systemFont(monospace ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setItalic(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return printTextFont(font);
}

QFont printTextFont(QFont font) {
    // Shaping joins "ff", "fi", "ffi" into ligature glyphs, which the PDF's
    // text then holds as U+FB00-U+FB06: "fe80::1\ufb00" and "o\ufb03ce" copy and
    // search as something else. Without shaping where a script does not need
    // it, each letter is its own glyph.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

double printLineSpacing(const QFont& font) {
    return QFontMetricsF(font, printMetricsDevice()).lineSpacing();
}

double printTextWidth(const QString& text, const QFont& font) {
    return singleLineWidth(text, font);
}

namespace {

bool isAsciiHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Chinese, Japanese and Korean: lines break between any two characters.
bool isWrittenWithoutBlanks(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2e80 && u <= 0x9fff) || (u >= 0xac00 && u <= 0xd7af) || (u >= 0xf900 && u <= 0xfaff) ||
           (u >= 0xff00 && u <= 0xffef);
}

// Whether the mark at `at` stands between the digits of one figure: a
// decimal or grouping mark, a date's slash, a time's colon ("10:02", not
// the colon between the groups of an address, "0db8:0000").
bool joinsDigits(QStringView text, qsizetype at) {
    const QChar c = text[at];
    if (c != u':') return QStringView(u".,/").contains(c);
    qsizetype before = 0, after = 0;
    while (at - before > 0 && text[at - before - 1].isDigit())
        ++before;
    while (at + after + 1 < text.size() && text[at + after + 1].isDigit())
        ++after;
    return before >= 1 && before <= 2 && after == 2;
}

std::vector<qsizetype> breakPositions(QStringView text, bool joints) {
    std::vector<qsizetype> positions;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), text.size());
    // Only where a reader sees that the value goes on: after a blank, and
    // between two characters of a script written without blanks. The
    // others (after "-", ".", ",", a single ":") fall inside a name, an
    // address or a query, where a line breaks only with the mark.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        if (text[at - 1].isSpace() ||
            (isWrittenWithoutBlanks(text[at - 1]) && isWrittenWithoutBlanks(text[at])))
            positions.push_back(at);
    std::vector<qsizetype> marks;
    for (qsizetype i = 0; joints && i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = text[i + 1];
        // A run of the same mark ("//", "__") breaks after its last one; a
        // single colon is no joint ("10:02"), a double one is.
        if (next == c) continue;
        const bool joint = c == u'/' || c == u'?' || c == u'&' || c == u'=' || c == u'_' ||
                           (c == u':' && i > 0 && text[i - 1] == u':');
        // "::" joins a table and its field, not the groups of an address ("fe80::1").
        if (joint && !next.isSpace() && !insideAddress(text, i + 1)) marks.push_back(i + 1);
    }
    std::vector<qsizetype> all;
    all.reserve(positions.size() + marks.size());
    std::merge(positions.begin(), positions.end(), marks.begin(), marks.end(), std::back_inserter(all));
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::erase_if(all, [&](qsizetype at) { return breaksInsideValue(text, at); });
    return all;
}

} // namespace

bool breaksInsideValue(QStringView text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    // A %-escape is "%" and two hexadecimal digits.
    for (qsizetype p = std::max<qsizetype>(at - 2, 0); p < at; ++p)
        if (text[p] == u'%' && p + 2 < text.size() && isAsciiHex(text[p + 1]) && isAsciiHex(text[p + 2]))
            return true;
    const QChar before = text[at - 1];
    const QChar after = text[at];
    if (after.isDigit()) {
        if (before.isDigit()) return true;
        if (at >= 2 && joinsDigits(text, at - 1) && text[at - 2].isDigit()) return true; // "6." | "9"
        // Digits grouped by blanks ("12 345").
        qsizetype p = at - 1;
        while (p >= 0 && text[p].isSpace())
            --p;
        if (p >= 0 && p < at - 1 && text[p].isDigit()) return true;
    }
    return before.isDigit() && joinsDigits(text, at) && at + 1 < text.size() && text[at + 1].isDigit();
}

bool insideAddress(QStringView text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    const auto part = [](QChar c) { return isAsciiHex(c) || c == u':' || c == u'.'; };
    if (!part(text[at - 1]) || !part(text[at])) return false;
    qsizetype from = at, to = at;
    while (from > 0 && part(text[from - 1]))
        --from;
    while (to < text.size() && part(text[to]))
        ++to;
    // A word of its own: "fe80::1" in "[fe80::1]", not "12::def" in "Invoices.fmp12::definitions".
    if ((from > 0 && text[from - 1].isLetterOrNumber()) || (to < text.size() && text[to].isLetterOrNumber()))
        return false;
    const QStringView run = text.mid(from, to - from);
    const qsizetype colons = run.count(u':');
    if (colons >= 2) return std::any_of(run.begin(), run.end(), [](QChar c) { return isAsciiHex(c); });
    // Four numbers with dots: "192.168.10.42".
    return colons == 0 && run.count(u'.') == 3 &&
           std::all_of(run.begin(), run.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

bool cutsInsideValue(QStringView text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    for (qsizetype p = std::max<qsizetype>(at - 2, 0); p < at; ++p)
        if (text[p] == u'%' && p + 2 < text.size() && isAsciiHex(text[p + 1]) && isAsciiHex(text[p + 2]))
            return true;
    return insideAddress(text, at);
}

std::vector<qsizetype> printBreakPositions(QStringView text) {
    return breakPositions(text, true);
}

std::vector<qsizetype> printWordBreakPositions(QStringView text) {
    return breakPositions(text, false);
}

QString elideForPrint(const QString& whole, const QFont& font, double width, bool forceEllipsis) {
    // A text of a million characters is measured on the start one line can show.
    const QString text = elidableStart(whole, width);
    forceEllipsis = forceEllipsis || text.size() < whole.size();
    if (!forceEllipsis && singleLineWidth(text, font) <= width) return text;
    // Longest prefix, cut at a grapheme boundary, that fits together with "…".
    std::vector<int> cuts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        cuts.push_back(finder.position());
    std::size_t low = 0, high = cuts.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (singleLineWidth(text.left(cuts[mid]) + kEllipsis, font) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // A number is shown whole or not at all: "Tasks(5…" would read as table 5.
    qsizetype cut = cuts[low];
    const auto inNumber = [&](qsizetype at) {
        return at < text.size() && (text[at].isDigit() || (at + 1 < text.size() && text[at + 1].isDigit() &&
                                                           QStringView(u".,:").contains(text[at])));
    };
    if (inNumber(cut))
        while (cut > 0 && inNumber(cut - 1))
            --cut;
    // Nor is a %-escape or an address cut: "%E6%A5%A…" and "8a2e:03…" read
    // as other values; and the text shown never ends in a digit or a digit
    // and its mark ("-07…", "ipadpro12.…" read as a figure cut).
    const auto endsInFigure = [&](qsizetype at) {
        return text[at - 1].isDigit() ||
               (at >= 2 && QStringView(u".,:").contains(text[at - 1]) && text[at - 2].isDigit());
    };
    while (cut > 0 && (cutsInsideValue(text, cut) || endsInFigure(cut)))
        --cut;
    return text.left(cut).trimmed() + kEllipsis;
}

QString elideWordsForPrint(const QString& whole, const QFont& font, double width) {
    const QString text = elidableStart(whole, width);
    // The longest run of whole words that fits with " …" after it.
    const QString more = QStringLiteral(" ") + kEllipsis;
    if (singleLineWidth(text + more, font) <= width) return text + more;
    QString kept;
    // Words that run on without a blank ("Sales_Archive_2024") end at their joints.
    for (const qsizetype at : printBreakPositions(text)) {
        const QString words = text.left(at).trimmed();
        if (singleLineWidth(words + more, font) > width) break;
        kept = words;
    }
    // Not even the first word: it is cut.
    if (kept.isEmpty()) return elideForPrint(text, font, width, true);
    return kept + more;
}

namespace {

// Where a line that must break inside a piece of `line` from `from` (up to
// `reach`) ends, the continuation mark after it (`fitsMarked(end)`: the
// line up to `end` fits with the mark); -1 when the piece is one grapheme.
qsizetype markedBreakEnd(QStringView line, qsizetype from, qsizetype reach,
                         const std::function<bool(qsizetype)>& fitsMarked) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.data() + from, reach - from);
    std::vector<qsizetype> cuts; // before the end of the line's text
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && from + at < line.size();
         at = graphemes.toNextBoundary())
        cuts.push_back(from + at);
    if (cuts.empty()) return -1;
    std::size_t lo = 1, hi = cuts.size(); // the first grapheme always goes
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fitsMarked(cuts[mid - 1]))
            lo = mid;
        else
            hi = mid - 1;
    }
    // Where the line keeps most of what fits, after a mark that ends
    // a part ("example.", "Desk-", "(JSON)"); else the last place
    // not inside a number or a %-escape, however short the line gets
    // (the value then starts the next line); else where it must.
    const double most = PrintTextLayout::kLeastBrokenLineShare * static_cast<double>(cuts[lo - 1] - from);
    std::size_t chosen = 0;
    for (std::size_t k = lo; k > 0; --k) {
        const qsizetype at = cuts[k - 1];
        if (breaksInsideValue(line, at)) continue;
        if (!chosen) chosen = k;
        if (static_cast<double>(at - from) < most) break;
        if (QStringView(u".-,;:)]}@+").contains(line[at - 1])) {
            chosen = k;
            break;
        }
    }
    return cuts[(chosen ? chosen : lo) - 1];
}

} // namespace

QStringList wrapForPrint(const QString& text, double width,
                         const std::function<double(const QString&)>& measure) {
    const QString mark(QChar{kPrintContinuationMark});
    const auto trimmedEnd = [](QStringView part) {
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        return part.toString();
    };
    QStringList lines;
    for (const QString& hardLine : text.split(QLatin1Char('\n'))) {
        const std::vector<qsizetype> breaks = printBreakPositions(hardLine);
        qsizetype from = 0;
        while (from < hardLine.size()) {
            const QString rest = trimmedEnd(QStringView(hardLine).mid(from));
            if (measure(rest) <= width) {
                lines << rest;
                break;
            }
            qsizetype to = -1;
            for (const qsizetype at : breaks) {
                if (at <= from) continue;
                if (measure(trimmedEnd(QStringView(hardLine).mid(from, at - from))) > width) break;
                to = at;
            }
            if (to >= 0) {
                lines << trimmedEnd(QStringView(hardLine).mid(from, to - from));
            } else {
                const auto next = std::upper_bound(breaks.begin(), breaks.end(), from);
                to = markedBreakEnd(
                    hardLine, from, next != breaks.end() ? *next : hardLine.size(),
                    [&](qsizetype end) { return measure(hardLine.mid(from, end - from) + mark) <= width; });
                if (to < 0) { // a single grapheme wider than the line
                    lines << rest;
                    break;
                }
                lines << hardLine.mid(from, to - from) + mark;
            }
            from = to;
        }
        if (hardLine.isEmpty()) lines << QString();
    }
    return lines;
}

PrintTextLayout::PrintTextLayout(const QString& text, const QFont& font)
    : PrintTextLayout(text, font, Options{}) {}

PrintTextLayout::PrintTextLayout(const QString& whole, const QFont& font, const Options& options)
    : font_(font)
    , options_(options) {
    const QFontMetricsF metrics(font, printMetricsDevice());
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();

    // A text that can show only so many lines is laid out on the start
    // those lines can hold: a name of a million characters is measured as a
    // sentence is, and still ends in "…".
    // A carriage return kept inside a line prints as its mark, one for one
    // (it would print as nothing).
    const QString text = withVisibleCarriageReturns(
        options.maxLines > 0 && options.width > 0 ? elidableStart(whole, options.width * options.maxLines)
                                                  : whole);
    // Hard breaks first, then wrapping inside each hard line.
    int start = 0;
    while (true) {
        const int end = text.indexOf(QLatin1Char('\n'), start);
        const int length = (end < 0 ? text.size() : end) - start;
        QString hardLine = text.mid(start, length);
        if (hardLine.endsWith(QLatin1Char('\r'))) hardLine.chop(1);
        if (options.width < 0 || !options.wrap || hardLine.isEmpty()) {
            addLine(hardLine, start);
        } else if (options.breakAfterMarks || options.breakInsideWords) {
            // Every break inside a word goes through wrapAtMarks, which marks it.
            wrapAtMarks(hardLine, start);
        } else {
            std::unique_ptr<QTextLayout> wrapper(
                newLayout(hardLine, font, options.width, options.alignment, options.breakInsideWords));
            wrapper->beginLayout();
            for (QTextLine line = wrapper->createLine(); line.isValid(); line = wrapper->createLine()) {
                line.setLineWidth(options.width);
                QString part = hardLine.mid(line.textStart(), line.textLength());
                // A word wider than the line stays whole in the text and is cut on the page.
                if (!options.breakInsideWords && line.naturalTextWidth() > options.width)
                    part = elideForPrint(part.trimmed(), font, options.width, false);
                addLine(part, start + line.textStart());
            }
            wrapper->endLayout();
        }
        if (end < 0) break;
        start = end + 1;
    }

    const bool shortened = text.size() < whole.size();
    if (options.maxLines > 0 && (lineCount() > options.maxLines || shortened) && lineCount() > 0) {
        // The last line shown carries the rest of its hard line, cut with "…".
        cut_ = true;
        const int cutStart = lineStart(std::min(options.maxLines, lineCount()) - 1);
        int cutEnd = text.indexOf(QLatin1Char('\n'), cutStart);
        if (cutEnd < 0) cutEnd = text.size();
        lines_.resize(static_cast<std::size_t>(std::min(options.maxLines, lineCount()) - 1));
        const double width = options.width >= 0 ? options.width : 1e7;
        const QString rest = text.mid(cutStart, cutEnd - cutStart).trimmed();
        addLine(options.breakInsideWords && !options.elideWholeWords ? elideForPrint(rest, font, width, true)
                                                                     : elideWordsForPrint(rest, font, width),
                cutStart);
    }
}

void PrintTextLayout::wrapAtMarks(const QString& hardLine, int start) {
    const double width = options_.width;
    std::vector<qsizetype> breaks =
        options_.breakAfterMarks ? printBreakPositions(hardLine) : printWordBreakPositions(hardLine);
    if (options_.unbrokenEnd > 0)
        std::erase_if(breaks, [&](qsizetype at) { return at > hardLine.size() - options_.unbrokenEnd; });
    const auto fits = [&](qsizetype from, qsizetype to) {
        QStringView part = QStringView(hardLine).mid(from, to - from);
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        return singleLineWidth(part.toString(), font_) <= width;
    };
    // No line holds more characters than this: every glyph is wider than half a point.
    const qsizetype most = static_cast<qsizetype>(2 * width) + 8;
    qsizetype from = 0;
    auto next = breaks.begin();
    while (from < hardLine.size()) {
        // Lines beyond those shown are never made.
        if (options_.maxLines > 0 && lineCount() > options_.maxLines) return;
        const qsizetype reach = std::min(hardLine.size(), from + most);
        if (reach == hardLine.size() && fits(from, reach)) {
            addLine(hardLine.mid(from), start + int(from));
            break;
        }
        while (next != breaks.end() && *next <= from)
            ++next;
        // The last break within reach whose line fits.
        auto last = std::upper_bound(next, breaks.end(), reach);
        auto low = next, high = last;
        while (low < high) {
            const auto mid = low + (high - low) / 2;
            if (fits(from, *mid))
                low = mid + 1;
            else
                high = mid;
        }
        qsizetype to = low != next ? *(low - 1) : -1;
        // Whatever its width, a piece that no line of this width holds
        // breaks: cut with "…", the rest of it would read as the value
        // going on, with characters missing in between.
        if (to < 0 && options_.breakInsideWords) {
            // A piece wider than the line breaks between characters, so that
            // nothing is lost, and its line ends in the continuation mark.
            const QString mark(QChar{kPrintContinuationMark});
            to = markedBreakEnd(hardLine, from, reach, [&](qsizetype end) {
                return singleLineWidth(hardLine.mid(from, end - from) + mark, font_) <= width;
            });
            if (to < 0) { // a single grapheme wider than the line
                addLine(hardLine.mid(from), start + int(from));
                break;
            }
            addLine(hardLine.mid(from, to - from) + mark, start + int(from));
            from = to;
            continue;
        }
        if (to < 0) {
            // Words are never split: the piece is cut with "…" on its line.
            to = next != breaks.end() ? *next : hardLine.size();
            addLine(elideForPrint(hardLine.mid(from, to - from).trimmed(), font_, width, false),
                    start + int(from));
        } else {
            addLine(hardLine.mid(from, to - from), start + int(from));
        }
        from = to;
    }
}

void PrintTextLayout::addLine(const QString& text, int start) {
    // Trailing blanks at a wrap point take no room.
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    auto layout = std::shared_ptr<QTextLayout>(
        newLayout(shown, font_, options_.wrap ? options_.width : -1, options_.alignment));
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(options_.width >= 0 ? options_.width : 1e7);
        line.setPosition(QPointF(0, 0));
        naturalWidth_ = std::max(naturalWidth_, line.naturalTextWidth());
    }
    layout->endLayout();
    lines_.push_back(Line{std::move(layout), start});
}

void PrintTextLayout::draw(QPainter& painter, QPointF topLeft) const {
    painter.save();
    painter.setPen(options_.color);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QTextLayout& layout = *lines_[i].layout;
        if (layout.lineCount() == 0) continue;
        const QTextLine line = layout.lineAt(0);
        // The baseline sits one font ascent below the line's top, whatever the
        // glyphs of this particular line reach.
        const QPointF origin =
            topLeft + QPointF(0, static_cast<double>(i) * lineSpacing_ + ascent_ - line.ascent());
        line.draw(&painter, origin);
    }
    painter.restore();
}

} // namespace quorvane
