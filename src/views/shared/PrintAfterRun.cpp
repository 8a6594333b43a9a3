/*
 * Holds back a print until the screen's run has ended. A request prints at once when nothing runs;
 * otherwise it raises a progress dialog and waits for runChanged(). Every way out of waiting, be
 * it the end of the run, Cancel or the screen hiding, goes through cancel(), except destruction,
 * which settles the shared count itself.
 */
#include "views/shared/PrintAfterRun.h"

#include "components/ProgressExits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>

namespace quorvane {

namespace {

int& waitingPrints() {
    static int count = 0;
    return count;
}

// Leaving the screen drops the print that waits for its run.
class HideWatch : public QObject {
public:
    HideWatch(PrintAfterRun* owner, QWidget* screen)
        : QObject(owner)
        , owner_(owner) {
        screen->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) owner_->cancel();
        // The event is only observed; returning true would keep it from the screen.
        return false;
    }

private:
    PrintAfterRun* owner_;
};

} // namespace

PrintAfterRun::PrintAfterRun(QWidget* screen, std::function<bool()> running, std::function<void()> print)
    : QObject(screen)
    , screen_(screen)
    , running_(std::move(running))
    , print_(std::move(print)) {
    new HideWatch(this, screen);
}

PrintAfterRun::~PrintAfterRun() {
    if (waiting_) --waitingPrints();
    // The dialog is a child of the screen and may already be gone; the QPointer is then null and
    // the delete does nothing.
    delete progress_;
}

int PrintAfterRun::waitingCount() {
    return waitingPrints();
}

void PrintAfterRun::request() {
    if (waiting_) return;
    if (!running_()) return print_();
    waiting_ = true;
    ++waitingPrints();
    // The print's own words: this is the print being prepared; Qt's own Cancel.
    progress_ = new QProgressDialog(screen_);
    progress_->setLabelText(
        QCoreApplication::translate("PrintJob", "Preparing the pages for printing\u2026"));
    // An empty range shows a busy bar, as there is no progress to measure.
    progress_->setRange(0, 0);
    progress_->setObjectName(QStringLiteral("printProgress"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &PrintAfterRun::cancel);
    letQuitAndCloseThrough(progress_);
    progress_->show();
}

void PrintAfterRun::runChanged() {
    if (!waiting_ || running_()) return;
    // Ends the wait first, so the dialog is gone and the count is settled before printing starts.
    cancel();
    print_();
}

void PrintAfterRun::cancel() {
    // This guard keeps the count balanced when cancel() is called with nothing waiting.
    if (!waiting_) return;
    waiting_ = false;
    --waitingPrints();
    if (progress_) {
        progress_->hide();
        // Deferred because this may be running inside the dialog's own canceled signal.
        progress_->deleteLater();
        progress_ = nullptr;
    }
}

} // namespace quorvane
