#pragma once

// The cells of printed tables told to whoever checks the prints: which value
// each cell shows and where on which sheet it was drawn, so that the text read
// back from the document can be compared with the value it stands for. While
// nobody listens, `report` returns at once and nothing is kept. Reports come
// from the thread that paints the sheets (a print job's own thread).

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace quorvane::printedcells {

struct Cell {
    int sheet = 0; // the sheet of its document, from 0
    QRectF rect;   // the room of the cell's text, in points from the sheet's top left
    QString value; // the whole value, its characters as the page draws them (visible controls)
};

using Listener = std::function<void(const Cell&)>;

// While a listener is set, every printed table cell is reported to it, one
// report at a time. Set it (any thread) for the prints it checks only, and
// clear it (an empty function) after.
void setListener(Listener listener);
bool listening();

// The painting thread is about to paint sheet `index` of its document.
void beginSheet(int index);

// Tells the listener, if any, that a cell showing `value` was drawn in
// `rect` (in the painter's coordinates) on the sheet begun last.
void report(const QPainter& painter, const QRectF& rect, const QString& value);

} // namespace quorvane::printedcells
