#include "components/print/BackgroundPages.h"

#include "model/work/BackgroundWork.h"

#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <memory>

namespace quorvane {

namespace {

constexpr int kSteps = 1000;

// One build: its work, its dialog and the ticks that move the bar. It is a
// child of the window it prints for and deletes itself once done.
class PageBuildJob : public QObject {
public:
    PageBuildJob(QWidget* parent, const QString& label, PageBuild build, PagesBuilt done)
        : QObject(parent)
        , done_(std::move(done))
        // A child of the window, not of this job: the window may delete it first.
        , dialog_(new QProgressDialog(label, QProgressDialog::tr("Cancel"), 0, kSteps, parent)) {
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        QObject::connect(dialog_, &QProgressDialog::canceled, this, [this] { cancel(); });
        QObject::connect(&tick_, &QTimer::timeout, this, [this] {
            if (dialog_) dialog_->setValue(progress_->load());
        });
        tick_.start(100);
        work_.start(
            [progress = progress_, build = std::move(build)](const WorkToken& token) {
                return build([&token, &progress](double fraction) {
                    progress->store(static_cast<int>(fraction * kSteps));
                    return !token.isStale();
                });
            },
            [this](std::optional<std::vector<PrintPage>>&& pages) { finish(std::move(pages)); });
        dialog_->show();
    }
    ~PageBuildJob() override { delete dialog_; }

private:
    void cancel() {
        // The work's token turns stale, so it stops at its next progress
        // check and its pages are dropped.
        work_.cancel();
        finish(std::nullopt);
    }
    void finish(std::optional<std::vector<PrintPage>> pages) {
        if (finished_) return;
        finished_ = true;
        tick_.stop();
        if (dialog_) dialog_->hide();
        deleteLater();
        const PagesBuilt done = std::move(done_);
        done(std::move(pages));
    }

    PagesBuilt done_;
    QPointer<QProgressDialog> dialog_;
    QTimer tick_;
    std::shared_ptr<std::atomic<int>> progress_ = std::make_shared<std::atomic<int>>(0);
    BackgroundWork work_{this};
    bool finished_ = false;
};

} // namespace

void buildPagesInBackground(QWidget* parent, const QString& label, PageBuild build, PagesBuilt done) {
    new PageBuildJob(parent, label, std::move(build), std::move(done));
}

} // namespace quorvane
