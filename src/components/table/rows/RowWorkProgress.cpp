/*
 * Shows how far a worker has come and passes the wish to stop back to it. Both directions go
 * through the shared atomic counters: a timer reads the row count, while a cancel or application
 * quit sets the flag. The owner calls close() when the work has ended.
 */
#include "components/table/rows/RowWorkProgress.h"

#include "components/ProgressExits.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>

namespace quorvane {

RowWorkProgress::RowWorkProgress(QWidget* parent, QObject* owner, const QString& objectName,
                                 const QString& title, const QString& label, std::size_t rowCount,
                                 std::shared_ptr<RowWorkCounters> counters)
    : QObject(owner)
    , counters_(std::move(counters))
    , rowCount_(rowCount) {
    dialog_ = new QProgressDialog(parent);
    dialog_->setObjectName(objectName);
    dialog_->setWindowTitle(title);
    dialog_->setLabelText(label);
    dialog_->setCancelButtonText(QCoreApplication::translate("CSVExport", "Cancel"));
    // A fixed scale of thousandths keeps row counts beyond the range of int out of the dialog.
    dialog_->setRange(0, 1000);
    dialog_->setMinimumDuration(0);
    // Reaching the maximum must not hide or reset the dialog, since the worker may still be
    // finishing; close() decides that.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setWindowModality(Qt::WindowModal);
    connect(dialog_, &QProgressDialog::canceled, this,
            [counters = counters_] { counters->cancelled = true; });
    // A quit or a close of the window stops the work; the process need not
    // wait for it.
    letQuitAndCloseThrough(dialog_);
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [counters = counters_] { counters->cancelled = true; });
    dialog_->setValue(0);
    dialog_->show();
    // The worker only counts; the dialog reads the count ten times a second.
    poll_ = new QTimer(this);
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, [this] {
        const std::size_t done = counters_->rowsDone.load(std::memory_order_relaxed);
        // 5000 of 20000 rows gives 250. The test above avoids dividing by zero.
        if (rowCount_ > 0 && dialog_)
            dialog_->setValue(static_cast<int>(std::min<std::size_t>(1000, done * 1000 / rowCount_)));
    });
    poll_->start();
}

void RowWorkProgress::close() {
    poll_->stop();
    // Makes a second call harmless.
    if (!dialog_) return;
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
}

} // namespace quorvane
