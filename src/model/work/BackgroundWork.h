#pragma once

// The one way this application runs work in the background. Work runs on the
// work pool (workPool()), the same pool runInParallel shares out, so all of it
// together never uses more threads than the machine has cores. The work
// receives a token and returns its result; the result is handed to `deliver`
// on the owner's thread, and only while it is still current:
//
//   - start(): newest only. A later start (or cancel) makes every earlier one
//     stale; its token says so and its result is dropped.
//   - add(): alongside. The work joins the current generation; each result is
//     delivered unless cancel() or start() came after it was added.
//
// isRunning() is true while a result is still coming: some work of the
// current generation has not been handled yet. Stale work never counts, so an
// owner that checks isRunning() when a result arrives (or after a start or a
// cancel) sees the truth without waiting for superseded work to end.
//
// Nothing is ever delivered once the owner or this helper is gone. The work
// runs after the caller has returned: it must capture only what it owns or
// what is shared immutably (snapshots by value), never the owner.
//
//     BackgroundWork work{this};
//     work.start([entries](const WorkToken& token) { return compute(entries, token); },
//                [this](Results&& r) { show(std::move(r)); });

#include "model/work/ParallelWork.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

namespace quorvane {

namespace detail {

// Shared between a helper, its watchers and its running work, so that each may
// outlive the others.
struct WorkState {
    std::atomic<std::uint64_t> generation{0}; // changed on the owner's thread only
    int pending = 0; // of the current generation, not yet handled (owner's thread only)
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0; // started, work not yet returned (guarded by mutex)
};

} // namespace detail

// Lets long work stop early once its result can no longer be delivered. A
// default token is never stale.
class WorkToken {
public:
    WorkToken() = default;
    bool isStale() const {
        return state_ && state_->generation.load(std::memory_order_relaxed) != generation_;
    }

private:
    friend class BackgroundWork;
    WorkToken(std::shared_ptr<const detail::WorkState> state, std::uint64_t generation)
        : state_(std::move(state))
        , generation_(generation) {}

    std::shared_ptr<const detail::WorkState> state_;
    std::uint64_t generation_ = 0;
};

class BackgroundWork {
public:
    // The owner's thread is the thread results are delivered on.
    explicit BackgroundWork(QObject* owner)
        : owner_(owner) {}
    ~BackgroundWork() { cancel(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // `work(const WorkToken&)` returns the result on a pool thread;
    // `deliver(Result&&)` receives it on the owner's thread when no newer
    // start (and no cancel) came in between.
    template <typename Work, typename Deliver> void start(Work work, Deliver deliver) {
        state_->pending = 0; // whatever runs is stale from here on
        launch(state_->generation.fetch_add(1) + 1, std::move(work), std::move(deliver));
    }

    // The same, but alongside whatever runs: every result is delivered unless
    // a cancel or a start comes after this call.
    template <typename Work, typename Deliver> void add(Work work, Deliver deliver) {
        launch(state_->generation.load(), std::move(work), std::move(deliver));
    }

    // Drops the results of whatever is running; its tokens turn stale.
    void cancel() {
        state_->generation.fetch_add(1);
        state_->pending = 0;
    }
    // True while a result is still coming: some work started or added since
    // the last start or cancel has not been handled on the owner's thread.
    // Superseded and cancelled work does not count, though it may still be
    // running (waitForDone waits for that).
    bool isRunning() const { return state_->pending > 0; }
    std::uint64_t generation() const { return state_->generation.load(); }

    // Blocks until every work started here has returned. Its results arrive
    // through the owner's event loop afterwards. For tests and shutdown.
    void waitForDone() const {
        std::unique_lock lock(state_->mutex);
        state_->idle.wait(lock, [&] { return state_->running == 0; });
    }

private:
    template <typename Work, typename Deliver>
    void launch(std::uint64_t generation, Work work, Deliver deliver) {
        using Result = std::invoke_result_t<Work&, const WorkToken&>;
        static_assert(!std::is_void_v<Result>, "background work returns its result");
        auto promise = std::make_shared<QPromise<Result>>();
        auto* watcher = new QFutureWatcher<Result>(owner_);
        ++state_->pending;
        QObject::connect(watcher, &QFutureWatcherBase::finished, owner_,
                         [state = state_, watcher, generation, deliver = std::move(deliver)]() mutable {
                             watcher->deleteLater();
                             if (state->generation.load() != generation) return;
                             --state->pending; // before delivery: the owner may look
                             if (watcher->future().resultCount() == 0) return;
                             deliver(watcher->future().takeResult());
                         });
        watcher->setFuture(promise->future());
        {
            std::lock_guard lock(state_->mutex);
            ++state_->running;
        }
        // Held by pointer: the pool copies its task, the work may be move-only.
        auto task = std::make_shared<Work>(std::move(work));
        startOnWorkPool([state = state_, promise, token = WorkToken(state_, generation), task]() mutable {
            promise->start();
            if (!token.isStale()) promise->addResult((*task)(token)); // stale before it began: skipped
            promise->finish();
            promise.reset();
            task.reset();
            std::lock_guard lock(state->mutex);
            if (--state->running == 0) state->idle.notify_all();
        });
    }

    QObject* owner_;
    std::shared_ptr<detail::WorkState> state_ = std::make_shared<detail::WorkState>();
};

} // namespace quorvane
