#pragma once

// What the troubleshooter's three step pages share: their labels, the back
// button, the page column, the texts of their figures and the colour of a
// bottleneck. GUI thread only.

#include "components/style/TextStyles.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quorvane::troubleshooter {

// The steps' summary cards: columns at least this wide.
inline constexpr int kStepCardColumnWidth = 160;

struct TroubleshooterStepText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TroubleshooterView)
};

// A word-wrapped label of outside text in a text style, secondary in colour if asked.
QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary = false);
QLabel* titleLabel(const QString& text, QWidget* parent);
QPushButton* makeBackButton(const QString& text, QWidget* parent);
QVBoxLayout* pageColumn(QWidget* page);
QString percentText(double value);
QString durationOf(double microseconds);
QColor bottleneckColor(const QString& bottleneck);

} // namespace quorvane::troubleshooter
