#pragma once

// The progress of work a worker does over many table rows (an export, a
// copy): a window-modal progress dialog that reads the worker's count of
// rows ten times a second, and whose Cancel tells the worker to stop. The
// window's Quit works from the dialog, and a quit stops the worker.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;

namespace quorvane {

// What the worker and the dialog share.
struct RowWorkCounters {
    std::atomic<std::size_t> rowsDone{0};
    std::atomic<bool> cancelled{false};
};

class RowWorkProgress : public QObject {
    Q_OBJECT
public:
    // Shows the dialog at once over `parent`; `owner` owns this helper.
    RowWorkProgress(QWidget* parent, QObject* owner, const QString& objectName, const QString& title,
                    const QString& label, std::size_t rowCount, std::shared_ptr<RowWorkCounters> counters);
    // Hides the dialog and stops reading the count.
    void close();

private:
    std::shared_ptr<RowWorkCounters> counters_;
    QProgressDialog* dialog_ = nullptr;
    QTimer* poll_ = nullptr;
    std::size_t rowCount_ = 0;
};

} // namespace quorvane
