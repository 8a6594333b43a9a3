/*
 * Small builders for the troubleshooter's labels, back button and page layout, with helpers that
 * turn figures into text and a bottleneck into a colour. The widget builders return objects owned
 * by the parent they are given, so callers only place them. titleLabel starts from styledLabel and
 * changes just the weight, and the text helpers keep no state.
 */
#include "views/troubleshooter/TroubleshooterStepParts.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane::troubleshooter {

QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(textStyleFont(style, label->font()));
    label->setWordWrap(true);
    if (secondary) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondaryColor(p));
        label->setPalette(p);
    }
    return label;
}

QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* label = styledLabel(text, TextStyle::title2, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QPushButton* makeBackButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(symbolIcon(QStringLiteral("chevron.left")), text, parent);
    button->setFlat(true);
    button->setFont(textStyleFont(TextStyle::callout, button->font()));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

QVBoxLayout* pageColumn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    return column;
}

// The value is already a percentage: 97.5 is shown as it is, and nothing multiplies by 100.
QString percentText(double value) {
    return formatFixed(value, 1) + QLatin1Char('%');
}

QString durationOf(double microseconds) {
    return formatDuration(saturatingToInt64(microseconds));
}

// The first match wins, so a text with both "Wait" and "I/O" turns orange; an empty or unmatched
// one turns blue.
QColor bottleneckColor(const QString& bottleneck) {
    if (bottleneck.contains(QLatin1String("Wait"))) return paletteColor(SystemColor::orange);
    if (bottleneck.contains(QLatin1String("I/O"))) return paletteColor(SystemColor::red);
    return paletteColor(SystemColor::blue);
}

} // namespace quorvane::troubleshooter
