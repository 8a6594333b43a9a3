#pragma once

// Conveniences of the shell's own screens (import screen, sample sheet) over
// the shared text styles, palette and icon table.

#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "model/LogType.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

namespace quorvane {

// The style's font from `base` with a different weight.
QFont textStyleFont(TextStyle style, const QFont& base, QFont::Weight weight);
// Sets the label's font and text colour.
void styleLabel(QLabel* label, TextStyle style, const QColor& color = QColor(),
                QFont::Weight weight = QFont::Normal);

QColor systemColor(SystemColor color);
QColor accentColor(const QWidget* widget);
QColor secondaryTextColor(const QWidget* widget); // for secondary texts
QColor tertiaryTextColor(const QWidget* widget);
QColor controlBackgroundColor(const QWidget* widget);
QColor windowBackgroundColor(const QWidget* widget);

QIcon shellSymbol(const QString& symbolName);

// A label showing a tinted symbol.
QLabel* makeSymbolLabel(const QString& symbolName, const QColor& color, int size, QWidget* parent);

} // namespace quorvane
