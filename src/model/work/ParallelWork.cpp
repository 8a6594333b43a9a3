#include "model/work/ParallelWork.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorvane {

namespace {

struct Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* task = nullptr;
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0; // guarded by mutex
    std::mutex mutex;
    std::condition_variable allDone;

    // Claims tasks until none is left. A helper that starts after the last
    // claim touches nothing but the counter, so the caller may be gone by then.
    void work() {
        std::size_t done = 0;
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            (*task)(i);
            ++done;
        }
        if (done == 0) return;
        std::lock_guard lock(mutex);
        finished += done;
        if (finished == count) allDone.notify_all();
    }
};

} // namespace

std::size_t parallelWorkers() {
    return static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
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
    const std::size_t helpers = std::min(count, parallelWorkers()) - 1;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (std::size_t h = 0; h < helpers; ++h) {
        if (!pool->tryStart([batch] { batch->work(); })) break; // busy: the caller does the rest
    }
    batch->work();
    std::unique_lock lock(batch->mutex);
    batch->allDone.wait(lock, [&] { return batch->finished == count; });
}

} // namespace quorvane
