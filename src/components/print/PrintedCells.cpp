/*
 * Passes each drawn cell to one shared listener, with the sheet number its painting thread last
 * set.
 */
#include "components/print/PrintedCells.h"

#include "components/OutsideText.h"

#include <QMutex>
#include <QPainter>
#include <atomic>

namespace quorvane::printedcells {

namespace {

QMutex mutex;
Listener current;
std::atomic<bool> anyone{false};
// Per thread, so documents painted on different threads keep separate sheet numbers.
thread_local int sheetNow = 0;

} // namespace

void setListener(Listener listener) {
    const QMutexLocker lock(&mutex);
    current = std::move(listener);
    anyone = static_cast<bool>(current);
}

bool listening() {
    return anyone.load(std::memory_order_relaxed);
}

void beginSheet(int index) {
    sheetNow = index;
}

void report(const QPainter& painter, const QRectF& rect, const QString& value) {
    if (!listening()) return;
    Cell cell{sheetNow, painter.combinedTransform().mapRect(rect),
              withVisibleControls(value, HiddenCharacters::direction)};
    const QMutexLocker lock(&mutex);
    // Tested again, since the listener may be cleared after the unlocked check; it must not call
    // setListener, which would deadlock on the held mutex.
    if (current) current(cell);
}

} // namespace quorvane::printedcells
