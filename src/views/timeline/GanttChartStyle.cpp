/*
 * Picks the colours, fonts and label styling that the timeline's widgets share. ganttBarColor
 * chooses between the two colour tables: completed sessions go to ganttTypeColor, the others to
 * ganttStatusColor. ganttLabel makes a label and hands it to styleGanttLabel, which can also be
 * used alone on a label that already has a parent. Nothing here keeps state.
 */
#include "views/timeline/GanttChartStyle.h"

#include "components/OutsideText.h"
#include "components/charts/ChartColors.h"
#include "components/style/Palette.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>

namespace quorvane {

QColor ganttScriptingErrorColor() {
    return QColor::fromRgbF(0.8f, 0.1f, 0.1f);
}

QColor ganttTypeColor(GanttSessionType type, bool dark) {
    switch (type) {
    case GanttSessionType::schedule:
        return chartColor(SystemColor::blue, dark);
    case GanttSessionType::psos:
        return chartColor(SystemColor::cyan, dark);
    case GanttSessionType::pro:
        return chartColor(SystemColor::green, dark);
    case GanttSessionType::go:
        return chartColor(SystemColor::mint, dark);
    case GanttSessionType::webDirect:
        return chartColor(SystemColor::orange, dark);
    case GanttSessionType::dataAPI:
        return chartColor(SystemColor::indigo, dark);
    case GanttSessionType::odbc:
        return chartColor(SystemColor::purple, dark);
    }
    // Reached only by a value that no case names; it gets the neutral gray.
    return chartGray(dark);
}

QColor ganttStatusColor(GanttSessionStatus status, bool dark) {
    switch (status) {
    case GanttSessionStatus::completed:
        return chartColor(SystemColor::blue, dark);
    case GanttSessionStatus::scriptingError:
        return ganttScriptingErrorColor();
    case GanttSessionStatus::timeout:
        return chartColor(SystemColor::brown, dark);
    case GanttSessionStatus::aborted:
        return chartGray(dark);
    case GanttSessionStatus::running:
        return chartColor(SystemColor::teal, dark);
    }
    return chartGray(dark);
}

QColor ganttBarColor(GanttSessionStatus status, GanttSessionType type, bool dark) {
    // A completed go session is mint and a running one teal; the blue that ganttStatusColor gives
    // completed sessions never reaches a bar.
    return status == GanttSessionStatus::completed ? ganttTypeColor(type, dark)
                                                   : ganttStatusColor(status, dark);
}

QString ganttClock(EpochMs ms, const QTimeZone& zone) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms, zone), QStringLiteral("HH:mm:ss"));
}

QFont ganttMonospacedFont(const QFont& base, TextStyle style, QFont::Weight weight) {
    const QFont styled = textStyleFont(style, base);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A QFont is sized in pixels or in points, and pixelSize() is -1 for one sized in points, so
    // the size is copied in the unit that is set.
    if (styled.pixelSize() > 0)
        f.setPixelSize(styled.pixelSize());
    else
        f.setPointSizeF(styled.pointSizeF());
    f.setWeight(weight);
    return f;
}

QLabel* ganttLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary,
                   QFont::Weight weight) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    styleGanttLabel(label, style, secondary, weight);
    return label;
}

void styleGanttLabel(QLabel* label, TextStyle style, bool secondary, QFont::Weight weight) {
    // The label must already have a parent: the base font and the secondary colour are both read
    // from it.
    QWidget* parent = label->parentWidget();
    QFont f = textStyleFont(style, parent->font());
    f.setWeight(weight);
    label->setFont(f);
    if (secondary) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
        label->setPalette(p);
    }
}

} // namespace quorvane
