#pragma once

// A copy of many table rows as tab-separated text, made on a worker behind a
// window-modal progress dialog whose Cancel stops it (objectName
// "tableCopyProgress"); the clipboard takes the text once it is whole, and
// nothing when the copy was cancelled. Deletes itself when done.

#include "components/table/rows/TableSelection.h"
#include "model/work/BackgroundWork.h"

#include <QObject>
#include <memory>

class QWidget;

namespace quorvane {

struct RowWorkCounters;
class RowWorkProgress;

class TableCopy : public QObject {
    Q_OBJECT
public:
    // Starts copying the rows of `shown` at the set positions of `selected`.
    static TableCopy* start(QWidget* parent, ShownList shown, PositionBits selected);
    ~TableCopy() override;

signals:
    // Once: the text is on the clipboard (true), or the copy was cancelled.
    void finished(bool copied);

private:
    TableCopy(QWidget* parent, std::size_t rowCount);

    std::shared_ptr<RowWorkCounters> counters_;
    RowWorkProgress* progress_ = nullptr;
    BackgroundWork work_{this};
};

} // namespace quorvane
