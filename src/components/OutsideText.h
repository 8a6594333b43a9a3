#pragma once

// Text that did not come from the application's own strings (log fields,
// server replies, certificate fields, Design Report names, model names and
// answers, file names) is shown as text, never as markup. Qt guesses the
// format of a label, tool tip or message box and draws anything that looks
// like HTML as HTML, images included; these helpers take the guess away.
// Every widget that shows such text goes through them. A label that really
// shows rich text of our own sets Qt::RichText itself, explicitly.
//
// Very long words (no space for dozens of characters: a client name, a path,
// a hash) get invisible break opportunities so that a wrapping label or tool
// tip can break them instead of widening its page; `OutsideTextLabel`, which
// does not wrap, elides such a text to its width with the whole text in its
// tool tip. GUI thread.

#include <QLabel>
#include <QString>
#include <optional>

class QAbstractItemView;
class QMessageBox;

namespace quorvane {

// Runs of more than this many characters without a space get a break
// opportunity (U+200B) every `kBreakEvery` characters when shown.
inline constexpr int kLongWord = 64;
inline constexpr int kBreakEvery = 32;

// The text as shown: unchanged, except that words longer than `kLongWord`
// characters may break every `kBreakEvery` characters (never inside a
// surrogate pair or before a combining mark).
QString withBreakOpportunities(const QString& text);
// The same for a column that must never be wider than it is given (an
// answer in a side pane): runs longer than `longWord` characters may break
// every `breakEvery` characters (1: anywhere).
QString withBreakOpportunities(const QString& text, int longWord, int breakEvery);
// The text without the break opportunities `withBreakOpportunities` added
// (and without any other U+200B).
QString withoutBreakOpportunities(const QString& text);

// Which characters `withVisibleControls` makes visible.
enum class HiddenCharacters {
    // The explicit direction controls: embeddings and overrides
    // (U+202A-U+202E) and isolates (U+2066-U+2069). The one change each
    // character of a text is never a different character: a text keeps its
    // length and positions.
    direction,
    // Also the marks, zero-width characters and every other format or
    // control character, line breaks and tabs included.
    all,
};

// The text with every character that reorders or hides text made visible as
// U+FFFD. With `all`, for texts a user must be able to tell apart, such as the
// names on a certificate.
QString withVisibleControls(const QString& text, HiddenCharacters which = HiddenCharacters::all);

// A carriage return that ends no line (one no line feed follows, as a log line
// may keep inside it) shows as a mark the fonts in use can draw, on screen and
// on paper: U+240D SYMBOL FOR CARRIAGE RETURN where they have it, else U+21B5
// DOWNWARDS ARROW WITH CORNER LEFTWARDS, U+23CE RETURN SYMBOL or, failing all,
// U+00B6 PILCROW SIGN, which every text font has. Chosen once, from the
// application's font and the system's general and fixed-pitch fonts (with
// their fallbacks); GUI application only.
QChar carriageReturnMark();
// The text with each such carriage return shown as the mark, one for one.
QString withVisibleCarriageReturns(const QString& text);

// Outside text as shown among other text: its direction controls made visible
// (`HiddenCharacters::direction`), so that none flips the characters after
// it, and each line that holds a right-to-left letter or one of those
// controls isolated between U+2068 FIRST STRONG ISOLATE and U+2069 POP
// DIRECTIONAL ISOLATE, so that it cannot reorder the text around it. A line
// of left-to-right text only is already a run of its own and stays as it is.
// A carriage return inside a line shows as carriageReturnMark().
// Applying it to its own result changes nothing. Only for showing: exports and
// the clipboard keep the text as read.
QString isolatedText(const QString& text);

// A label, tool tip or menu entry shows at most this many characters of one
// outside text, "…" in place of the rest; tables, copies and exports keep the
// whole text. A log line may hold a name of a million characters.
inline constexpr qsizetype kOutsideTextShown = 20'000;

// Of a text that is elided to one line of `width` pixels, the start that line
// can show ("…" in place of the rest), so that a text of a million characters
// is measured and laid out as a sentence is. The text itself when short.
QString elidableStart(const QString& text, double width);
// How many characters of a line elided to `width` pixels can show: the
// length of that start.
qsizetype elidableLength(double width);

// The helpers below show outside text through `isolatedText`, at most
// `kOutsideTextShown` characters of it.

// Shows outside text on a label as plain text. If the label is an
// `OutsideTextLabel` its eliding applies.
void setOutsideText(QLabel* label, const QString& text);
// A new label of outside text: an `OutsideTextLabel`.
QLabel* outsideTextLabel(const QString& text, QWidget* parent = nullptr);

// A tool tip that shows outside text literally: escaped, line breaks kept,
// long words broken; an empty text gives an empty tool tip (none is shown).
QString outsideToolTip(const QString& text);
void setOutsideToolTip(QWidget* widget, const QString& text);
// Makes an item view show each item's tool tip (Qt::ToolTipRole) as outside
// text: Qt would otherwise guess its format when it shows it.
void showItemToolTipsAsText(QAbstractItemView* view);
// Makes a message box show its text and informative text as plain text (Qt
// guesses the format of both). Call it after setting the texts.
void showMessageAsText(QMessageBox* box);
// Outside text placed inside one of our own rich texts: escaped, line breaks kept.
QString outsideTextAsHtml(const QString& text);
// Outside text as a menu entry or button text: "&" shows as itself instead
// of marking a shortcut letter, a tab does not start a shortcut column.
QString outsideActionText(const QString& text);

// A label of outside text that never needs more width than a few characters:
// when its text is wider than the label, the text is elided at the end ("…")
// and the whole text is its tool tip. With word wrap on it wraps instead, long
// words included. Always plain text, also when its text is set through
// QLabel::setText (which, unlike `setOutsideText`, adds no break opportunities).
class OutsideTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit OutsideTextLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The text as painted now: elided when the label is too narrow.
    QString shownText() const;
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
    // The size of the text measured by the start of each line that can show:
    // for a line longer than any label shows, which Qt would measure whole.
    std::optional<QSize> longTextSize() const;

    bool toolTipIsOurs_ = false;
    QString toolTipText_; // the text our tool tip shows
};

} // namespace quorvane
