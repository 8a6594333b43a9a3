#pragma once

// Texts painted by hand (table headings and cells, badges, capsules, cards)
// told to whoever inspects the screens: where each was drawn, what was drawn
// of it, in which font and colours. While nobody listens, `report` returns at
// once and nothing is measured or kept. GUI thread only.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace quorvane::paintedtext {

// Ends a line where a value too wide for it (an address, a version) was
// broken inside a word ("fe80::4c1:↩" over "ab2f:3e4d:5a6b"): the reader
// sees that the value goes on, as on paper. A break between words (at a
// space) carries none.
inline constexpr char16_t kContinuationMark = u'\u21a9';

// Whether a line of `text` that ends before `end` ends inside a word: no
// space on either side, not after a hyphen and not beside a Japanese
// character (where lines break between any two characters).
bool breaksInsideWord(const QString& text, qsizetype end);

enum class Kind {
    text,    // a cell or line that may end in "…" when its whole text is in a tool tip
    heading, // a column heading: a reader matches it with the User Guide, so it is never cut
    figure,  // a count, size, time or date: never cut
    badge,   // a capsule's word: never cut without "…"
};

struct Report {
    const QWidget* widget = nullptr; // the widget painted on (an item view's viewport)
    QRectF rect;                     // the room the text was given, in `widget`'s coordinates
    QString text;                    // the whole text
    QString shown;                   // what was drawn of it
    Kind kind = Kind::text;
    bool wholeInToolTip = false; // a tool tip shows the whole text
    bool overflows = false;      // what was drawn is wider or taller than its room, or than the clip
    int flags = 0;               // as given to drawText
    QRectF ink;                  // where the drawn text lies, in `widget`'s coordinates
    QFont font;
    QColor colour;     // the pen
    QColor background; // what the text was drawn on; invalid: as the widget shows it
};

using Listener = std::function<void(const Report&)>;

namespace detail {
extern const Listener* listener;
}

// While a listener is set, every painted text is reported to it. Set it for
// the painting it inspects only (a render of the window) and clear it after.
void setListener(const Listener* listener);
inline bool listening() {
    return detail::listener != nullptr;
}

// Tells the listener, if any, that `shown` of `text` (empty: the whole
// text) was painted in `rect` (in the painter's coordinates) with the
// painter's font and pen, aligned by `flags` as given to drawText
// (Qt::TextWordWrap: it may wrap). `wholeInToolTip`: a tool tip shows the
// whole text. `background`: what it was painted on, when the painter knows.
void report(const QPainter& painter, const QRectF& rect, const QString& text, const QString& shown = {},
            Kind kind = Kind::text, int flags = Qt::AlignLeft | Qt::AlignVCenter, bool wholeInToolTip = false,
            const QColor& background = {});

} // namespace quorvane::paintedtext
