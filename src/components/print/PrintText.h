#pragma once

// Text for printed pages. Everything is measured and drawn in points: the
// layouts are made on a 72-dpi reference device, and the PDF writer and the
// printer are set to 72 dpi, so a measured page is exactly the drawn page.
// Any thread, but a layout is drawn and dropped on the thread that made it:
// it holds that thread's font engines.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

namespace quorvane {

// The 72-dpi device that printed text is laid out on.
QPaintDevice* printMetricsDevice();

// The system face at `pointSize`, or the fixed-pitch face for figures.
// Set without ligatures ("ff", "fi"), so that the PDF's text copies and
// searches as written (printTextFont).
QFont printFont(double pointSize, QFont::Weight weight = QFont::Normal, bool monospace = false);
// `font` as printed text is set: letters as written, no ligature glyphs in
// the document's text (a search for "office" or "fe80::1ff" finds it).
// Scripts that need their shapes (Arabic, Indic) keep them.
QFont printTextFont(QFont font);

// Ends a printed line where a piece of text too wide for its line was
// broken inside ("…/Layout%20(JS↩" over "ON)"): a character no address,
// name or URL holds, so the reader sees the value goes on.
inline constexpr char16_t kPrintContinuationMark = u'\u21a9';

// Height of one line of `font` on the page.
double printLineSpacing(const QFont& font);

// One paragraph of printed text, wrapped at a width and drawn in one colour.
class PrintTextLayout {
public:
    struct Options {
        double width = -1; // wrap width; below 0 the text stays on one line
        int maxLines = 0;  // 0 = no limit; otherwise the last line ends in "…" when cut
        Qt::Alignment alignment = Qt::AlignLeft;
        QColor color = Qt::black;
        // Off: lines break only between words, and a line holding a word
        // wider than `width` is cut with "…" instead of breaking the word.
        // On: such a word breaks where it fits, never inside a number or a
        // %-escape if it can be helped, and its line ends in
        // kPrintContinuationMark.
        bool breakInsideWords = true;
        // Off: each line of the text stays one line, however wide (a figure
        // in a column measured to hold it), still aligned within `width`.
        bool wrap = true;
        // On: lines also break after the marks of a path, a target or a query
        // (printBreakPositions), so that an endpoint wraps at its parts.
        bool breakAfterMarks = false;
        // With breakAfterMarks: the last this many characters stay on one
        // line (a title's " (cont.)" mark, which may still go to a line of its own).
        int unbrokenEnd = 0;
        // With maxLines: the last line shown keeps whole words and ends in
        // " …" (elideWordsForPrint), as a name gives way; otherwise it is
        // cut where "…" fits (elideForPrint).
        bool elideWholeWords = false;
    };

    // A line broken inside a word ends after a mark of its own ("example.",
    // "Desk-") where that keeps at least this share of what would fit.
    static constexpr double kLeastBrokenLineShare = 0.6;

    PrintTextLayout(const QString& text, const QFont& font, const Options& options);
    PrintTextLayout(const QString& text, const QFont& font);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    double height() const { return lineCount() * lineSpacing_; }
    double lineSpacing() const { return lineSpacing_; }
    double ascent() const { return ascent_; }
    // Width of the widest line as set (not the wrap width).
    double naturalWidth() const { return naturalWidth_; }
    // The text did not fit `maxLines` lines: the last one ends in "…".
    bool isCut() const { return cut_; }
    // Text position at which line `i` begins in the original text.
    int lineStart(int i) const { return lines_[static_cast<std::size_t>(i)].start; }

    void draw(QPainter& painter, QPointF topLeft) const;

private:
    struct Line {
        std::shared_ptr<QTextLayout> layout; // one visual line
        int start = 0;
    };
    void addLine(const QString& text, int start);
    void wrapAtMarks(const QString& hardLine, int start);

    QFont font_;
    Options options_;
    double lineSpacing_ = 0;
    double ascent_ = 0;
    double naturalWidth_ = 0;
    bool cut_ = false;
    std::vector<Line> lines_;
};

// The width `text` takes on one printed line, as PrintTextLayout sets it.
double printTextWidth(const QString& text, const QFont& font);

// Where a printed line may break inside `text` without the continuation
// mark, ascending, never at 0 or at the end: after a blank, between two
// characters of Chinese, Japanese or Korean, and after "/", "::", "?", "&",
// "=" and "_", the joints of a path, a table target or a query
// ("/fmi/data/vLatest/" | "databases/" | "Sales_" | "Orders/" | "param=" |
// "12"); never inside a number ("2024/03/05", "12 345"), a %-escape or an
// address ("fe80::1"). A line that breaks anywhere else ("-", ".", ",", a
// single ":") breaks inside a word and ends in the mark.
std::vector<qsizetype> printBreakPositions(QStringView text);
// The same without the joints: between words and ideographs only.
std::vector<qsizetype> printWordBreakPositions(QStringView text);

// A line broken at `at` would split a number ("param=1" over "2", "6." over
// "9", "12" over "345") or a %-escape ("Layout%2" over "0(JSON)").
bool breaksInsideValue(QStringView text, qsizetype at);

// `at` lies inside an address, a word of its own: "2001:db8::8a2e" in
// "[2001:db8::8a2e]:80", "192.168.10.42"; not "12::def" in "Invoices.fmp12::definitions".
bool insideAddress(QStringView text, qsizetype at);
// A text cut at `at` would end inside a %-escape ("%E6%A5%A") or an address
// ("2001:0db8:85a3:00"), and read as another value.
bool cutsInsideValue(QStringView text, qsizetype at);

// `text` in lines no wider than `width` as `measure` sets them, broken as
// a printed cell breaks (printBreakPositions), a piece no line holds broken
// where it fits and its line ending in kPrintContinuationMark. For text
// drawn without PrintTextLayout (a chart's labels).
QStringList wrapForPrint(const QString& text, double width,
                         const std::function<double(const QString&)>& measure);

// `text` cut to fit `width` on one line; `forceEllipsis` adds "…" even when
// it fits (the text goes on beyond what is shown).
QString elideForPrint(const QString& text, const QFont& font, double width, bool forceEllipsis);
// `text` that goes on beyond what is shown, cut to fit `width` after its
// last whole word that fits, with " …" after it ("Anna Keller (iPad) …"):
// a word is kept whole or left out, so an address or a figure in a name is
// never shown cut. A first word wider than `width` is cut as elideForPrint does.
QString elideWordsForPrint(const QString& text, const QFont& font, double width);

} // namespace quorvane
