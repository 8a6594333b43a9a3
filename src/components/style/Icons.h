#pragma once

// Icons by symbol name. Screens name their icons with the platform's symbol
// names ("chart.bar", "stethoscope"); one table maps each to a bundled SVG of
// the Tabler set under ":/icons/". The SVGs draw with "currentColor", which is
// replaced when they are rendered. GUI thread.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace quorvane {

// An icon drawn in the palette's text colour (highlighted text when selected,
// the disabled text colour when disabled); a null icon for an unknown name.
QIcon symbolIcon(const QString& symbolName);
// The same icon drawn in `color` in every mode (faded when disabled).
QIcon symbolIcon(const QString& symbolName, const QColor& color);

// The resource path of the SVG for a symbol name ("" when it has none).
QString symbolIconResource(const QString& symbolName);
// Every symbol name the table knows, in table order.
QStringList mappedSymbolNames();

} // namespace quorvane
