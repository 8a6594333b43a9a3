#include "model/work/ParallelWork.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quorvane {

namespace {

struct Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* task = nullptr;
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0; // guarded by mutex
    std::mutex mutex;
    std::condition_variable allDone;

    // Claims tasks until none is left; `between` runs after each of them. A
    // helper that starts after the last claim touches nothing but the counter,
    // so the caller may be gone by then.
    template <typename Between> void work(Between&& between) {
        std::size_t done = 0;
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            (*task)(i);
            ++done;
            between();
        }
        if (done == 0) return;
        std::lock_guard lock(mutex);
        finished += done;
        if (finished == count) allDone.notify_all();
    }
};

// Lets the GUI thread have the processor first whenever both want it: a pool
// thread is marked so on its first task. On Linux a thread's priority is its
// nice value (QThread's priorities do nothing there).
void giveWayToTheGuiThread() {
    thread_local bool marked = false;
    if (marked) return;
    marked = true;
#if defined(Q_OS_LINUX)
    const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (now < kWorkThreadNice) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkThreadNice);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace

void startOnWorkPool(std::function<void()> task) {
    workPool().start([task = std::move(task)] {
        giveWayToTheGuiThread();
        task();
    });
}

QThreadPool& workPool() {
    static QThreadPool pool;
    static const bool waitedForAtExit = [] {
        // Work still running when the application object goes finishes first,
        // as on Qt's global pool; the pool's own destructor waits at exit too.
        qAddPostRoutine([] { workPool().waitForDone(); });
        return true;
    }();
    (void)waitedForAtExit;
    return pool;
}

std::size_t parallelWorkers() {
    return static_cast<std::size_t>(std::max(1, workPool().maxThreadCount()));
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    if (count == 1) {
        task(0);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->count = count;
    batch->task = &task;
    const std::size_t wanted = std::min(count, parallelWorkers()) - 1;
    QThreadPool* pool = &workPool();
    std::size_t helpers = 0;
    // Threads the pool has idle now, and again after each of the caller's own
    // tasks: a pool busy with other work when this started (a table's sort,
    // another screen) lends the threads it frees meanwhile.
    // One thread of the pool stays free for short work that must not wait
    // behind a long computation (a screen's figures, a table's sort).
    const auto askForHelpers = [&] {
        while (helpers < wanted && batch->next.load(std::memory_order_relaxed) < count &&
               pool->activeThreadCount() + 1 < pool->maxThreadCount()) {
            if (!pool->tryStart([batch] {
                    giveWayToTheGuiThread();
                    batch->work([] {});
                }))
                return; // busy: the caller goes on
            ++helpers;
        }
    };
    askForHelpers();
    batch->work(askForHelpers);
    std::unique_lock lock(batch->mutex);
    batch->allDone.wait(lock, [&] { return batch->finished == count; });
}

} // namespace quorvane
