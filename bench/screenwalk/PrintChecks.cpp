#include "screenwalk/PrintChecks.h"

#include "components/print/PrintText.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace quorvane::inspect {

namespace {

QString runPdftotext(const QStringList& arguments, bool* ok) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One visual line of a cell or a paragraph: words on one baseline, a word
// space apart (the padding between two cells is wider).
struct Segment {
    int page = 0;
    double pageWidth = 0;
    QRectF box;
    QString text;
    double firstWord = 0; // the width of its first word
};

std::vector<Segment> segmentsOf(std::vector<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page) return a.page < b.page;
        if (std::abs(a.box.top() - b.box.top()) > 0.01) return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < words.size();) {
        // The words of one line: same page, same top and height.
        std::size_t end = i + 1;
        const double h = words[i].box.height();
        while (end < words.size() && words[end].page == words[i].page &&
               std::abs(words[end].box.top() - words[i].box.top()) < 0.2 * h &&
               std::abs(words[end].box.height() - h) < 0.15 * h)
            ++end;
        std::vector<PdfWord> line(words.begin() + static_cast<std::ptrdiff_t>(i),
                                  words.begin() + static_cast<std::ptrdiff_t>(end));
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        const auto start = [](const PdfWord& word) {
            return Segment{word.page, word.pageWidth, word.box, word.text, word.box.width()};
        };
        Segment current = start(line[0]);
        for (std::size_t k = 1; k < line.size(); ++k) {
            // A word space is a quarter (Latin) to a half (Japanese faces) of
            // the line's height; the padding between two cells is wider.
            if (line[k].box.left() - current.box.right() < 0.6 * h) {
                current.text += QLatin1Char(' ');
                current.text += line[k].text;
                current.box = current.box.united(line[k].box);
            } else {
                segments.push_back(current);
                current = start(line[k]);
            }
        }
        segments.push_back(current);
        i = end;
    }
    return segments;
}

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// What a line ending in `end` and going on with `next` broke inside, or nothing.
QString brokenInside(const QString& end, const QString& next) {
    if (end.isEmpty() || next.isEmpty()) return {};
    const QChar last = end.back();
    const QChar first = next.front();
    if (last.isDigit() && first.isDigit()) return QStringLiteral("number broken");
    // "6." over "9", "2024/" over "03/05", "10:" over "02" (not an address's
    // "0db8:" over "0000").
    if (end.size() >= 2 && QStringView(u".,/").contains(last) && end[end.size() - 2].isDigit() &&
        first.isDigit())
        return QStringLiteral("number broken");
    static const QRegularExpression hourEnd(QStringLiteral("(?<!\\d)\\d{1,2}:$"));
    static const QRegularExpression minutesStart(QStringLiteral("^\\d{2}(?!\\d)"));
    if (end.contains(hourEnd) && next.contains(minutesStart)) return QStringLiteral("time broken");
    // "Invoice%" over "20Response" (a percent sign after a figure is no escape), "Layout%2" over "0(JSON)".
    if (last == u'%' && (end.size() < 2 || !end[end.size() - 2].isDigit()) && next.size() >= 2 &&
        isHex(next[0]) && isHex(next[1]))
        return QStringLiteral("%-escape broken");
    if (end.size() >= 2 && end[end.size() - 2] == u'%' && isHex(last) && isHex(first))
        return QStringLiteral("%-escape broken");
    // "8a2e:" over "0370:7334]": an address goes on below.
    const QString lastWord = end.section(QLatin1Char(' '), -1);
    if (insideAddress(QString(lastWord + next.section(QLatin1Char(' '), 0, 0)), lastWord.size()))
        return QStringLiteral("address broken");
    return {};
}

} // namespace

std::vector<PdfWord> pdfWords(const QString& bboxXhtml) {
    std::vector<PdfWord> words;
    QXmlStreamReader xml(bboxXhtml);
    int page = 0;
    double pageWidth = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            pageWidth = xml.attributes().value(QLatin1String("width")).toDouble();
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            words.push_back(
                {page, QRectF(QPointF(x0, y0), QPointF(x1, y1)), xml.readElementText(), pageWidth});
        }
    }
    return words;
}

QStringList brokenValues(const std::vector<PdfWord>& words, int* continued) {
    const std::vector<Segment> segments = segmentsOf(words);
    QStringList faults;
    int marked = 0;
    // The line below a line of the same cell: the same font, the same left
    // edge, one line spacing lower (the next row starts lower, below its
    // padding and rule).
    std::multimap<std::pair<int, long>, const Segment*> byLeft;
    for (const Segment& s : segments)
        byLeft.emplace(std::pair{s.page, std::lround(s.box.left() * 10)}, &s);
    // Where the line of `s` had to end: before the next column to its right
    // (text of about its size that starts on its row or a row above, the
    // padding between them about 0.7 to 0.8 of a line's height) or at the
    // sheet's right margin.
    const auto lineEnd = [&](const Segment& s) {
        const double h = s.box.height();
        double nextColumn = s.pageWidth - 36 + 0.4 * h;
        for (const Segment& t : segments)
            if (t.page == s.page && t.box.left() > s.box.left() + 1 && t.box.left() < nextColumn &&
                t.box.top() > s.box.top() - 45 * h && t.box.top() < s.box.bottom() &&
                std::abs(t.box.height() - h) < 0.1 * h)
                nextColumn = t.box.left();
        return nextColumn - 0.8 * h;
    };
    for (const Segment& s : segments) {
        const double h = s.box.height();
        const Segment* below = nullptr;
        for (long dx = -2; dx <= 2 && !below; ++dx) {
            const auto [from, to] = byLeft.equal_range({s.page, std::lround(s.box.left() * 10) + dx});
            for (auto it = from; it != to; ++it) {
                const Segment& t = *it->second;
                const double step = t.box.top() - s.box.top();
                if (step > 0.8 * h && step < 1.3 * h && std::abs(t.box.height() - h) < 0.15 * h) {
                    below = &t;
                    break;
                }
            }
        }
        if (!below) continue;
        if (s.text.endsWith(QChar{kPrintContinuationMark})) {
            ++marked;
            continue;
        }
        // A line that had room for the next line's first word ended where its
        // text did (a line of its own, "0 Draco::Thread + 164" over "1
        // Draco::…"); a line broken to wrap had none.
        if (s.box.right() + 0.3 * h + below->firstWord < lineEnd(s) - 0.3 * h) continue;
        const QString what = brokenInside(s.text, below->text);
        if (!what.isEmpty())
            faults << QStringLiteral("page %1: %2: %3 / %4").arg(s.page).arg(what, s.text, below->text);
    }
    if (continued) *continued = marked;
    return faults;
}

namespace {

// What of a text a reader compares: its characters in canonical form,
// without blanks (where a line broke, and how pdftotext spaces words, is no
// part of the value) and without format characters, which draw nothing.
QString comparable(const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    for (const QChar c : composed)
        if (!c.isSpace() && c.category() != QChar::Other_Format) kept += c;
    return kept;
}

// A text shortened for a fault's line: marked by how much is left out, not
// by "…", which a printed value cut at its end carries itself.
QString excerpt(const QString& text) {
    constexpr qsizetype kMost = 160;
    return text.size() <= kMost ? text
                                : text.left(kMost) + QStringLiteral(" [+%1 chars]").arg(text.size() - kMost);
}

} // namespace

namespace {

// Chinese, Japanese and Korean, whose lines break between any two characters.
bool writtenWithoutBlanks(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2e80 && u <= 0x9fff) || (u >= 0xac00 && u <= 0xd7af) || (u >= 0xf900 && u <= 0xfaff) ||
           (u >= 0xff00 && u <= 0xffef);
}

bool skipped(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format;
}

// Where in `value` each of `lines` ends (after its last character), the
// lines read in order as the value's start, blanks and format characters
// aside; nothing when they do not.
std::optional<std::vector<qsizetype>> lineEnds(const QString& value, const QStringList& lines) {
    std::vector<qsizetype> ends;
    qsizetype v = 0;
    for (const QString& line : lines) {
        for (const QChar c : line) {
            if (skipped(c)) continue;
            while (v < value.size() && skipped(value[v]))
                ++v;
            if (v >= value.size() || value[v] != c) return std::nullopt;
            ++v;
        }
        ends.push_back(v);
    }
    return ends;
}

// A line may end at `at` without the continuation mark: at a blank, after
// the joints of a path, a query or a table target ("/", "?", "&", "=", "_",
// "::" outside an address), or between two characters of a script written
// without blanks. Anywhere else the value breaks inside a word.
bool breaksWithoutMark(const QString& value, qsizetype at) {
    if (at <= 0 || at >= value.size()) return true;
    const QChar before = value[at - 1];
    if (before.isSpace() || value[at].isSpace()) return true;
    if (QStringView(u"/?&=_").contains(before)) return true;
    if (before == u':' && at >= 2 && value[at - 2] == u':' && !insideAddress(value, at)) return true;
    return writtenWithoutBlanks(before) && writtenWithoutBlanks(value[at]);
}

} // namespace

QStringList cellFaults(const std::vector<PdfWord>& words, const std::vector<printedcells::Cell>& cells,
                       int* checked, QStringList* cut) {
    const QChar mark{kPrintContinuationMark};
    const QChar ellipsis(0x2026);
    std::map<int, std::vector<const PdfWord*>> byPage;
    for (const PdfWord& word : words)
        byPage[word.page].push_back(&word);
    QStringList faults;
    int found = 0;
    for (const printedcells::Cell& cell : cells) {
        const int page = cell.sheet + 1;
        // The words drawn in the cell's room: their middles lie in it (the
        // padding between two cells and two rows keeps others out).
        const QRectF room = cell.rect.adjusted(-1, -1, 1, 1);
        std::vector<const PdfWord*> in;
        for (const PdfWord* word : byPage[page])
            if (room.contains(word->box.center())) in.push_back(word);
        const QString where = QStringLiteral("page %1: ").arg(page);
        if (in.empty()) {
            faults << where + QStringLiteral("value not printed: ") + excerpt(cell.value);
            continue;
        }
        ++found;
        // The cell's lines from top to bottom (words whose middles lie within
        // half a word's height), each word from left to right.
        std::sort(in.begin(), in.end(), [](const PdfWord* a, const PdfWord* b) {
            return a->box.center().y() < b->box.center().y();
        });
        std::vector<std::vector<const PdfWord*>> rows;
        for (const PdfWord* word : in) {
            if (rows.empty() ||
                word->box.center().y() - rows.back().front()->box.center().y() > 0.5 * word->box.height())
                rows.emplace_back();
            rows.back().push_back(word);
        }
        QStringList lines;
        for (std::vector<const PdfWord*>& row : rows) {
            std::sort(row.begin(), row.end(),
                      [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
            QStringList texts;
            for (const PdfWord* word : row)
                texts << word->text;
            lines << texts.join(QLatin1Char(' '));
        }
        // A line that broke inside a word ends in the mark, which is no part of the value.
        QString printed;
        QStringList unmarked; // the lines without the marks
        std::vector<bool> marked;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            marked.push_back(i + 1 < lines.size() && line.endsWith(mark));
            if (marked.back()) line.chop(1);
            printed += line;
            unmarked << line.normalized(QString::NormalizationForm_C);
        }
        const QString shown = comparable(printed);
        const QString value = comparable(cell.value);
        if (shown.isEmpty()) continue;
        const bool whole = shown == value;
        // A value cut where its cell ends: what is shown is its start, then "…".
        const bool cutAtEnd =
            !whole && shown.endsWith(ellipsis) && value.startsWith(QStringView(shown).chopped(1));
        if (whole || cutAtEnd) {
            const QString full = cell.value.normalized(QString::NormalizationForm_C);
            if (cutAtEnd && unmarked.back().trimmed().endsWith(ellipsis))
                unmarked.back() = unmarked.back().trimmed().chopped(1);
            const std::optional<std::vector<qsizetype>> ends = lineEnds(full, unmarked);
            const QString lineText = excerpt(lines.join(QStringLiteral(" / ")));
            if (ends) {
                // Every line broken inside a word carries the mark.
                for (std::size_t i = 0; i + 1 < ends->size(); ++i)
                    if (!marked[i] && !breaksWithoutMark(full, (*ends)[i]))
                        faults << where + QStringLiteral("broken inside a value without the mark: ") +
                                      lineText + QStringLiteral(" | value: ") + excerpt(cell.value);
                // A value cut inside a %-escape or an address reads as another value.
                if (cutAtEnd && cutsInsideValue(full, ends->back())) {
                    const bool escape = full.lastIndexOf(u'%', ends->back() - 1) >= ends->back() - 2;
                    faults << where +
                                  (escape ? QStringLiteral("cut inside a %-escape: ")
                                          : QStringLiteral("cut inside an address: ")) +
                                  lineText + QStringLiteral(" | value: ") + excerpt(cell.value);
                    continue;
                }
            }
            if (cutAtEnd && cut)
                *cut << where + QStringLiteral("cut at its end: ") + lineText + QStringLiteral(" | value: ") +
                            excerpt(cell.value);
            continue;
        }
        QString what = QStringLiteral("characters lost");
        if (QStringView(shown).chopped(1).contains(ellipsis) && !value.contains(ellipsis))
            what = QStringLiteral("value cut with \u2026 and continued");
        else if (shown.contains(mark) && !value.contains(mark))
            what = QStringLiteral("continuation mark inside a line");
        faults << where + what + QStringLiteral(": ") + excerpt(lines.join(QStringLiteral(" / "))) +
                      QStringLiteral(" | value: ") + excerpt(cell.value);
    }
    if (checked) *checked = found;
    return faults;
}

QStringList layoutFaults(const QString& text) {
    QStringList faults;
    const QStringList lines = text.split(u'\n');
    // The text of `line` from column `at` on.
    const auto from = [](const QString& line, qsizetype at) {
        return at < line.size() ? line.mid(at) : QString();
    };
    static const QRegularExpression cut(QStringLiteral("\\d[.,:]?\u2026"));
    // "%E6%A5%A…": a cut escape reads as another character.
    static const QRegularExpression cutEscape(QStringLiteral("%[0-9A-Fa-f]?\u2026"));
    // A cell that ends where a figure or a time goes on: after a decimal mark
    // ("6." over "9 ms"), after a date (its time below), after the minutes
    // (the seconds below) or inside a Japanese time ("0時33" over "分08秒").
    static const QRegularExpression brokenEnd(QStringLiteral(
        "(?<![\\w.,:/-])(?:(?<mark>\\d+[.,])|(?<date>\\d{4}/\\d{2}/\\d{2}|\\d{1,2}\\.\\d{1,2}\\.\\d{4}|"
        "\\d{1,2}/\\d{1,2}/\\d{4}|\\d{4}-\\d{2}-\\d{2}|[A-Z][a-z]{2} \\d{1,2}, "
        "\\d{4})|(?<minutes>\\d{1,2}:\\d{2})|"
        "(?<kanji>\\d{1,2}\u6642\\d*\u5206?))(?=\\s{2,}|$)"));
    static const std::pair<const char*, QRegularExpression> continuations[] = {
        {"mark", QRegularExpression(QStringLiteral("^\\s{0,2}\\d"))},
        {"date", QRegularExpression(QStringLiteral("^\\s{0,2}\\d{1,2}[:.\u6642]\\d"))},
        {"minutes", QRegularExpression(QStringLiteral("^\\s{0,2}[:.]\\d{2}"))},
        {"kanji", QRegularExpression(QStringLiteral("^\\s{0,2}[\\d\u5206\u79d2]"))},
    };
    static const QRegularExpression splitJapaneseTime(
        QStringLiteral("\\d\u6642\\d*(?:\u5206\\d*)?(?![\\d\u5206\u79d2])"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto where = [&] { return QStringLiteral("line %1: ").arg(i + 1); };
        if (line.contains(cut)) faults << where() + QStringLiteral("cut figure: ") + line.trimmed();
        if (line.contains(cutEscape)) faults << where() + QStringLiteral("cut %-escape: ") + line.trimmed();
        if (line.contains(splitJapaneseTime))
            faults << where() + QStringLiteral("time split: ") + line.trimmed();
        if (i + 1 >= lines.size()) continue;
        for (auto match = brokenEnd.globalMatch(line); match.hasNext();) {
            const auto m = match.next();
            // Continued right below, in the same column: the cell went on to a second line.
            const qsizetype at = m.capturedStart(0);
            const QString& next = lines[i + 1];
            // A line that starts a row of its own (text in the first column) continues nothing
            // to the right of it.
            if (next.startsWith(u'\f') || (at > 0 && next.size() > at - 1 && !next[at - 1].isSpace()) ||
                (at > 0 && !next.isEmpty() && !next[0].isSpace()))
                continue;
            const QString below = from(next, std::max<qsizetype>(at - 1, 0));
            const bool continued =
                std::any_of(std::begin(continuations), std::end(continuations), [&](const auto& c) {
                    return m.capturedLength(QString::fromLatin1(c.first)) > 0 &&
                           c.second.match(below).hasMatch();
                });
            if (continued)
                faults << where() + QStringLiteral("figure or time broken: ") + line.trimmed() +
                              QStringLiteral(" / ") + lines[i + 1].trimmed();
        }
    }
    return faults;
}

int ligatureCount(const QString& text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xfb00 && c.unicode() <= 0xfb06; }));
}

std::vector<double> sheetScales(const std::vector<PdfWord>& words) {
    // The product name opens every header at the sheet's left margin, 10 pt
    // semibold; the whole sheet, header included, is drawn at one scale.
    const QFontMetricsF metrics(printFont(10, QFont::DemiBold), printMetricsDevice());
    const double full = metrics.ascent() + metrics.descent();
    std::map<int, const PdfWord*> first;
    for (const PdfWord& w : words) {
        if (std::abs(w.box.left() - 36) > 0.5) continue;
        const PdfWord*& top = first[w.page];
        if (!top || w.box.top() < top->box.top()) top = &w;
    }
    std::vector<double> scales;
    for (const auto& [page, word] : first)
        scales.push_back(std::round(word->box.height() / full * 1000) / 1000);
    return scales;
}

PrintCheck checkPrintedFile(const QString& pdfPath, const std::vector<printedcells::Cell>& cells) {
    PrintCheck check;
    bool layoutRead = false;
    bool boxesRead = false;
    const QString layout =
        runPdftotext({QStringLiteral("-layout"), pdfPath, QStringLiteral("-")}, &layoutRead);
    const QString boxes = runPdftotext({QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}, &boxesRead);
    check.read = layoutRead && boxesRead;
    if (!check.read) {
        check.faults << QStringLiteral("pdftotext could not read the file");
        return check;
    }
    check.faults = layoutFaults(layout);
    const std::vector<PdfWord> words = pdfWords(boxes);
    const QStringList broken = brokenValues(words, &check.continued);
    check.brokenValues = static_cast<int>(broken.size());
    check.faults += broken;
    const QStringList notWhole = cellFaults(words, cells, &check.cellsChecked, &check.cut);
    check.cellsNotWhole = static_cast<int>(notWhole.size());
    check.faults += notWhole;
    check.ligatures = ligatureCount(layout);
    if (check.ligatures > 0)
        check.faults << QStringLiteral("%1 ligature glyphs in the text").arg(check.ligatures);
    const std::vector<double> scales = sheetScales(words);
    check.leastScale = scales.empty() ? 0 : *std::min_element(scales.begin(), scales.end());
    return check;
}

} // namespace quorvane::inspect
