#include "components/PaintedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace quorvane::paintedtext {

namespace detail {
const Listener* listener = nullptr;
}

bool breaksInsideWord(const QString& text, qsizetype end) {
    if (end <= 0 || end >= text.size()) return false;
    const auto japanese = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
               script == QChar::Script_Katakana;
    };
    const QChar before = text[end - 1];
    const QChar after = text[end];
    return !before.isSpace() && !after.isSpace() && before != u'-' && !japanese(before) && !japanese(after);
}

void setListener(const Listener* listener) {
    detail::listener = listener;
}

void report(const QPainter& painter, const QRectF& rect, const QString& text, const QString& shown, Kind kind,
            int flags, bool wholeInToolTip, const QColor& background) {
    if (!detail::listener) return;
    Report r;
    r.widget = dynamic_cast<const QWidget*>(painter.device());
    if (!r.widget) return; // a picture or a printed page: not on screen
    const QTransform& toWidget = painter.transform();
    r.rect = toWidget.mapRect(rect);
    r.text = text;
    r.shown = shown.isNull() ? text : shown;
    r.kind = kind;
    r.wholeInToolTip = wholeInToolTip;
    r.flags = flags;
    r.font = painter.font();
    r.colour = painter.pen().color();
    r.background = background;
    const QFontMetricsF metrics(r.font);
    const QRectF needed = metrics.boundingRect(rect, flags, r.shown);
    r.ink = toWidget.mapRect(needed);
    // Glyphs reach a pixel past their advance; a line's leading is no overflow.
    r.overflows =
        needed.width() > rect.width() + 1 || needed.height() > rect.height() + metrics.leading() + 2;
    if (painter.hasClipping()) {
        const QRectF clip = painter.clipBoundingRect();
        const QRectF ink = needed.intersected(rect);
        r.overflows = r.overflows || ink.left() < clip.left() - 1 || ink.right() > clip.right() + 1 ||
                      ink.top() < clip.top() - 2 || ink.bottom() > clip.bottom() + 2;
    }
    (*detail::listener)(r);
}

} // namespace quorvane::paintedtext
