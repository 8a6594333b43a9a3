#include "components/print/BackgroundPages.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

namespace quorvane {

std::optional<std::vector<PrintPage>> buildPagesInBackground(QWidget* parent, const QString& label,
                                                             PageBuild build) {
    constexpr int kSteps = 1000;
    struct Shared {
        std::atomic<int> done{0};
        std::atomic<bool> cancelled{false};
    };
    // Shared with the worker, which may outlive this call's frame only if the
    // wait below were left early; it never is, but the state stays valid anyway.
    auto shared = std::make_shared<Shared>();
    QFutureWatcher<std::optional<std::vector<PrintPage>>> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);

    QProgressDialog dialog(label, QProgressDialog::tr("Cancel"), 0, kSteps, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [shared] { shared->cancelled = true; });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled()) shared->cancelled = true;
        dialog.setValue(shared->done.load());
    });
    tick.start(100);

    watcher.setFuture(QtConcurrent::run([shared, build = std::move(build)] {
        return build([shared](double fraction) {
            shared->done = static_cast<int>(fraction * kSteps);
            return !shared->cancelled.load();
        });
    }));
    dialog.show();
    loop.exec();
    tick.stop();
    auto pages = watcher.future().takeResult();
    if (shared->cancelled) return std::nullopt;
    return pages;
}

} // namespace quorvane
