#pragma once

// A label of outside text that wraps over a few lines at most: a name or a
// message quoted from a log in an alert or a detail panel. It lays out only
// the start of its text that those lines can show, with "…" at the end of the
// last line when text is left, and the start of the text in its tool tip, so
// that a name of a million characters costs each layout what a sentence does
// (a word-wrapped QLabel lays out its whole text whenever its page lays out).
// Plain text shown through `isolatedText`; a word wider than a line breaks
// anywhere. GUI thread.

#include <QLabel>
#include <QString>
#include <array>
#include <utility>

namespace quorvane {

// A tool tip of outside text beside a cut line shows at most this many
// characters of it: about a screenful, and shown at once (a tool tip of
// 20,000 characters takes a tenth of a second to appear).
inline constexpr qsizetype kWrappedToolTipShown = 2'000;

// The lines a label shows of its text.
struct WrappedLines {
    QString text; // joined by line feeds
    int count = 0;
    bool elided = false; // the last ends in "…": text is left out
};

// The lines that `maximumLines` lines `room` pixels wide in `font` show of
// `text` (through `isolatedText`, its line feeds kept), broken between words
// or, for a word wider than a line, anywhere; only the start of the text
// that they can show is laid out. `markBrokenWords`: a line that ends inside
// a word ends in the continuation mark "\u21a9", room for it kept.
WrappedLines wrappedOutsideLines(const QString& text, const QFont& font, int room, int maximumLines,
                                 bool markBrokenWords = false);

class WrappedOutsideTextLabel : public QLabel {
    Q_OBJECT
public:
    WrappedOutsideTextLabel(const QString& text, int maximumLines, QWidget* parent = nullptr);

    // The text to show; of a longer one only its start of `kOutsideTextShown`
    // characters is kept.
    void setWholeText(const QString& text);
    // The text as given (that start of it).
    const QString& wholeText() const { return whole_; }
    int maximumLines() const { return maximumLines_; }
    // Whether the lines shown now leave text out (the last ends in "…").
    bool isElided() const { return elided_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Lines = WrappedLines;
    // The lines of the text in a label `width` pixels wide (its whole width).
    Lines linesFor(int width) const;
    int textWidth(int width) const;
    int heightOf(const Lines& lines) const;
    void showLines();
    void forgetLines();

    QString whole_;
    int maximumLines_;
    bool elided_ = false;
    // A few widths: a layout asks for several before it settles.
    mutable std::array<std::pair<int, Lines>, 4> cache_{{{-1, {}}, {-1, {}}, {-1, {}}, {-1, {}}}};
    mutable std::size_t nextSlot_ = 0;
};

} // namespace quorvane
