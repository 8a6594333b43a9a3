/*
 * Runs a copy of selected rows from start to clipboard. The worker builds the bytes with
 * tsvForSelection and reports through the shared counters; the completion callback then closes the
 * progress dialog, sets the clipboard, emits finished and schedules deletion.
 */
#include "components/table/rows/TableCopy.h"

#include "components/ClipboardText.h"
#include "components/table/rows/RowWorkProgress.h"
#include "components/table/rows/TableText.h"

#include <QLocale>
#include <QWidget>

namespace quorvane {

TableCopy::TableCopy(QWidget* parent, std::size_t rowCount)
    : QObject(parent)
    , counters_(std::make_shared<RowWorkCounters>()) {
    progress_ = new RowWorkProgress(
        parent, this, QStringLiteral("tableCopyProgress"), tr("Copy"),
        tr("Copying %1 rows...").arg(QLocale().toString(static_cast<qulonglong>(rowCount))), rowCount,
        counters_);
}

TableCopy::~TableCopy() {
    counters_->cancelled = true; // a parent that goes stops the copy
}

TableCopy* TableCopy::start(QWidget* parent, ShownList shown, PositionBits selected) {
    // The count is taken here, before the selection is moved into the worker's closure.
    auto* copy = new TableCopy(parent, selected.count());
    copy->work_.start(
        [counters = copy->counters_, shown = std::move(shown),
         selected = std::move(selected)](const WorkToken& token) {
            return tsvForSelection(
                shown, selected, [&] { return counters->cancelled.load() || token.isStale(); },
                [&](std::size_t n) { counters->rowsDone.store(n, std::memory_order_relaxed); });
        },
        [copy](std::optional<QByteArray>&& text) {
            copy->progress_->close();
            // An empty optional means cancelled and leaves the clipboard alone, whereas an empty
            // text is still a result and is put there.
            if (text) setClipboardUtf8(*text);
            emit copy->finished(text.has_value());
            copy->deleteLater();
        });
    return copy;
}

} // namespace quorvane
