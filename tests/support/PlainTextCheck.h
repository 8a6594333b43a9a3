#pragma once

// Checks over a real window that outside text is shown as text: no label
// holding a fixture's marker guesses its format or is drawn as markup, no
// label shows a direction control that would reorder it unseen, no
// tool tip (of a widget or of an item under the mouse) draws the fixtures'
// markup, and no page is wider than its scroll area's viewport. The fixtures
// put markup right around the marker (see HostileFixtures.h), so markup that
// reaches Qt unescaped shows as "<b>QVX", "QVX … <b>" or "QVX &lt;".

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace quorvane::test {

// Every hostile fixture text holds this marker.
inline const QString kHostileMarker = QStringLiteral("QVX");

// Where a widget is, for messages: its class and object names up to the window.
inline QString widgetPath(const QWidget* widget) {
    QStringList parts;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        parts.prepend(QString::fromLatin1(w->metaObject()->className()) +
                      (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName()));
        if (w->isWindow()) break;
    }
    return parts.join(QStringLiteral(" > "));
}

// Whether Qt draws a text of this format as rich text.
inline bool drawnAsRichText(Qt::TextFormat format, const QString& text) {
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

// Fixture markup that reached a rich text unescaped.
inline bool holdsRawHostileMarkup(const QString& text) {
    static const QRegularExpression raw(
        QStringLiteral("<(b|i|u|a|img|h2)\\b[^>]*>\\s*QVX|QVX &lt;|QVX[^<>]{0,40}<(b|i|u|a|img|h2)\\b"));
    return raw.match(text).hasMatch();
}

// A tool tip text as Qt shows it: a problem when drawn as markup with a
// fixture's markup in it.
inline bool toolTipDrawsMarkup(const QString& tip) {
    return tip.contains(kHostileMarker) && Qt::mightBeRichText(tip) && holdsRawHostileMarkup(tip);
}

// An explicit direction control (embedding, override, isolate) that would
// reorder what is shown. The isolates that wrap a whole run of outside text
// (U+2068 … U+2069 around it) are ours; one inside such a run is not.
inline bool holdsDirectionControl(const QString& text) {
    QString inside = text;
    static const QRegularExpression ours(QStringLiteral("\u2068[^\u202A-\u202E\u2066-\u2069\n]*\u2069"));
    inside.remove(ours);
    static const QRegularExpression control(QStringLiteral("[\u202A-\u202E\u2066-\u2069]"));
    return inside.contains(control);
}

// The problems of one visible widget's own text and tool tip.
inline void checkWidgetText(const QWidget* widget, QStringList& problems) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = label->text();
        if (holdsDirectionControl(text))
            problems << QStringLiteral("label shows a direction control unseen: ") + widgetPath(widget);
        if (text.contains(kHostileMarker)) {
            // Outside text says what it is: a guessing label is a fault even
            // while this text does not look like markup.
            if (label->textFormat() == Qt::AutoText)
                problems << QStringLiteral("label guesses its format: ") + widgetPath(widget);
            else if (drawnAsRichText(label->textFormat(), text) && holdsRawHostileMarkup(text))
                problems << QStringLiteral("label draws outside markup: ") + widgetPath(widget);
        }
    }
    if (toolTipDrawsMarkup(widget->toolTip()))
        problems << QStringLiteral("tool tip draws outside markup: ") + widgetPath(widget);
}

// Asks an item view for the tool tips of up to `limit` visible items whose
// tool tip holds a marker, as the mouse would, and checks what is shown.
inline void checkItemToolTips(QAbstractItemView* view, QStringList& problems, int limit = 12) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    int asked = 0;
    for (int row = 0; row < model->rowCount() && asked < limit; ++row)
        for (int column = 0; column < model->columnCount() && asked < limit; ++column) {
            const QModelIndex index = model->index(row, column);
            if (!index.data(Qt::ToolTipRole).toString().contains(kHostileMarker)) continue;
            const QRect rect = view->visualRect(index);
            if (!rect.isValid() || !view->viewport()->rect().intersects(rect)) continue;
            ++asked;
            const QPoint at = rect.intersected(view->viewport()->rect()).center();
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
            if (QToolTip::isVisible()) {
                // A tool tip guesses its format.
                if (toolTipDrawsMarkup(QToolTip::text()))
                    problems << QStringLiteral("item tool tip draws outside markup: %1 row %2 column %3")
                                    .arg(widgetPath(view))
                                    .arg(row)
                                    .arg(column);
            }
            QToolTip::hideText();
        }
}

// Every visible text widget of `root` and its children, and every page.
inline QStringList plainTextProblems(QWidget* root) {
    QStringList problems;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // A shown tool tip is a child of its widget; it is checked as a tool tip.
        if (!widget->isVisible() || widget->inherits("QTipLabel")) continue;
        checkWidgetText(widget, problems);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) checkItemToolTips(view, problems);
        // A strip that scrolls sideways by design (the heat map's grid) is no page.
        if (auto* area = qobject_cast<QScrollArea*>(widget);
            area && area->widgetResizable() && area->widget() &&
            !area->property("sidewaysByDesign").toBool() &&
            area->widget()->width() > area->viewport()->width() + 1)
            problems << QStringLiteral("page %1 px wide in a %2 px viewport: %3")
                            .arg(area->widget()->width())
                            .arg(area->viewport()->width())
                            .arg(widgetPath(area));
    }
    if (root->isWindow() && root->minimumSizeHint().width() > root->width())
        problems << QStringLiteral("window needs %1 px, has %2: %3")
                        .arg(root->minimumSizeHint().width())
                        .arg(root->width())
                        .arg(widgetPath(root));
    return problems;
}

} // namespace quorvane::test
